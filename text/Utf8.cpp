// The public UTF-8 helpers: the codec that reads and writes the exchange file's UTF-8 too,
// so a tool converts exactly as the library does.
#include <vorn/Utf8.h>

#include "Codec.h"

namespace vorn {

std::string ToUtf8(std::u16string_view text) {
  return codec::ToUtf8(text);
}

std::optional<std::u16string> FromUtf8(std::string_view bytes) {
  return codec::FromUtf8(bytes);
}

}  // namespace vorn
