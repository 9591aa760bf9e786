// The cores the process may run on: those of its affinity mask.
#include <windows.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "Platform.h"

namespace vorn::platform {

namespace {

unsigned CountCores() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

unsigned UsableCores() {
  static const unsigned cores = CountCores();
  return cores;
}

}  // namespace vorn::platform
