// The reasons a save fails, read off the error codes the system gives for creating, writing
// and moving a file.
#include "SaveError.h"

#include <windows.h>

#include <string>

namespace vorn::platform {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's text is UTF-16");

TSaveFailure FailureOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return TSaveFailure::ReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return TSaveFailure::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return TSaveFailure::NoSpace;
    case ERROR_PATH_NOT_FOUND:
      return TSaveFailure::NoFolder;
    default:
      return TSaveFailure::Other;
  }
}

// The system's message for the code, without the line break it ends with.
std::u16string SystemText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::u16string text;
  if (buffer) text.assign(reinterpret_cast<const char16_t*>(buffer), length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' '))
    text.pop_back();
  return text;
}

}  // namespace

TSaveResult SaveErrorOf(unsigned long error) {
  return {FailureOf(error), SystemText(error)};
}

}  // namespace vorn::platform
