// UTF-8 at the edges of a tool: file names from argv, texts to print or hand to other
// libraries. The model itself holds UTF-16 throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// UTF-16 to UTF-8. A lone surrogate, which no UTF-8 text can hold, becomes U+FFFD, as
// vorn-cli prints it.
std::string ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; nullopt when the bytes are not valid UTF-8 (overlong forms, encoded
// surrogates and values above U+10FFFF included).
std::optional<std::u16string> FromUtf8(std::string_view bytes);

}  // namespace vorn
