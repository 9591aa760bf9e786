// File tests and the Escape key, by way of the platform layer.
#include <vorn/MyFunc.h>

#include "Platform.h"

namespace vorn {

bool FileExist(const std::u16string& fn) {
  return !fn.empty() && platform::FileExists(fn);
}

bool FileDelete(const std::u16string& fn) {
  return !fn.empty() && platform::RemoveFile(fn);
}

bool EscPressed() {
  return platform::EscapeHeld();
}

}  // namespace vorn
