// Surrogates of UTF-16 and the code points they pair into, and the UTF-8 form of a code
// point: the one place in the library that knows these encodings' bit layouts.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorn {

constexpr bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
constexpr bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// The code point that starts at text[i] (i < text.size()).
struct CodePoint {
  char32_t value;     // the code point; a lone surrogate is its own code unit
  std::size_t units;  // 2 for a surrogate pair, else 1
  bool lone = false;  // a surrogate without its partner: no character
};

constexpr CodePoint CodePointAt(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (!IsSurrogate(c)) return {c, 1};
  if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    return {0x10000 + ((char32_t{c} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00), 2};
  }
  return {c, 1, true};
}

// No lone surrogate: every character of text has a UTF-8 form.
constexpr bool WellFormed(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); i += CodePointAt(text, i).units) {
    if (CodePointAt(text, i).lone) return false;
  }
  return true;
}

// Writes c (at most U+10FFFF) as UTF-8 at out, one to four bytes, and returns the position
// after it.
constexpr char* PutUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Writes c as UTF-16 at out, one code unit or a surrogate pair, and returns the position
// after it.
constexpr char16_t* PutUtf16(char16_t* out, char32_t c) {
  if (c < 0x10000) {
    *out++ = static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 | (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
  }
  return out;
}

}  // namespace vorn
