// Entry of vorn-cli. Arguments reach the commands as UTF-8; standard output and error carry
// bytes exactly as written (no newline translation on Windows).
#include <vorn/Gaibu.h>

#include <iostream>
#include <string>
#include <vector>

#include "Cli.h"
#include "Interrupts.h"

namespace {

// The model of a run lives as long as the process. A large drawing is millions of small
// blocks; freeing them one by one would cost a tenth of the run, while the system takes the
// memory back at once when the process ends.
vorn::TJGdata& ProcessModel() {
  static vorn::TJGdata* const model = new vorn::TJGdata;
  return *model;
}

}  // namespace

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::string ToUtf8(const wchar_t* arg) {
  const int len = static_cast<int>(wcslen(arg));
  if (len == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, arg, len, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, arg, len, s.data(), size, nullptr, nullptr);
  return s;
}

}  // namespace

// wmain receives the arguments as UTF-16, so Japanese file names arrive intact whatever the
// ANSI code page.
int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  vorn::cli::RemoveTempFilesOnInterrupt();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(ToUtf8(argv[i]));
  return vorn::cli::RunCli(args, ProcessModel(), std::cout, std::cerr);
}

#else

int main(int argc, char** argv) {
  vorn::cli::RemoveTempFilesOnInterrupt();
  std::vector<std::string> args(argv + 1, argv + argc);
  return vorn::cli::RunCli(args, ProcessModel(), std::cout, std::cerr);
}

#endif
