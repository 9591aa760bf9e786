// Interrupts during a save: the temporary file goes, the target stays as it was.
#include "Interrupts.h"

#include <vorn/TempFiles.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>

#include <initializer_list>
#endif

namespace vorn::cli {
namespace {

#ifdef _WIN32

// Runs on a thread of its own while the program may be writing; the system's own handler,
// which ends the process, comes next.
BOOL WINAPI OnConsoleEvent(DWORD) {
  RemoveTempFiles();
  return FALSE;
}

#else

// The handler was installed to run once: the signal, raised again, ends the process as it
// would have without it, once the handler returns.
extern "C" void OnSignal(int signal) {
  RemoveTempFiles();
  raise(signal);
}

#endif

}  // namespace

void RemoveTempFilesOnInterrupt() {
#ifdef _WIN32
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
    action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
#endif
}

}  // namespace vorn::cli
