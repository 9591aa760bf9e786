// The start of a temporary file's name beside its target, within the folder's limit on names.
#include "Platform.h"
#include "Utf16.h"

namespace vorn::platform {
namespace {

// How many units of a name of size units leave room for suffix more within limit.
std::size_t Room(std::size_t size, std::size_t suffix, std::size_t limit) {
  if (size + suffix <= limit) return size;
  return limit > suffix ? limit - suffix : 0;
}

}  // namespace

std::string TempStem(std::string_view name, std::size_t suffix, std::size_t limit) {
  std::size_t keep = Room(name.size(), suffix, limit);
  // A cut before a continuation byte would leave half a UTF-8 sequence.
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
    --keep;
  return std::string(name.substr(0, keep));
}

std::u16string TempStem(std::u16string_view name, std::size_t suffix, std::size_t limit) {
  std::size_t keep = Room(name.size(), suffix, limit);
  // A cut after a high surrogate would leave half a pair.
  if (keep > 0 && keep < name.size() && IsHighSurrogate(name[keep - 1])) --keep;
  return std::u16string(name.substr(0, keep));
}

}  // namespace vorn::platform
