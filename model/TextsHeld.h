// Whether the file can hold the texts of a record. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform.h"
#include "Utf16.h"

namespace vorn {

// The file holds every character of text: no control character, which would break its line,
// and nothing its encoding lacks. Plain ASCII needs no table.
inline bool FileHolds(std::u16string_view text, bool utf8) {
  bool ascii = true;
  for (const char16_t c : text) {
    if (c < u' ') return false;
    ascii = ascii && c < 0x80;
  }
  if (ascii) return true;
  return utf8 ? WellFormed(text) : platform::AnsiHolds(text);
}

// The position of the first character of text the file cannot hold (its first code unit), or
// text.size() when it holds them all. A character is a code point: a surrogate pair, or a lone
// surrogate, which UTF-8 cannot hold.
inline std::size_t FirstNotHeld(std::u16string_view text, bool utf8) {
  for (std::size_t i = 0; i < text.size();) {
    const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] < 0xDC00 &&
                      text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    const std::size_t n = pair ? 2 : 1;
    if (!FileHolds(text.substr(i, n), utf8)) return i;
    i += n;
  }
  return text.size();
}

// Whether the file holds the texts of records: a text's content and font, a dimension's.
// Texts of a drawing mostly share one font, whose answer is kept.
class TextsHeld {
 public:
  explicit TextsHeld(bool utf8) : utf8_(utf8) {}

  template <class R>
  bool operator()(const R& r) {
    if constexpr (std::is_same_v<R, TEntText>) {
      return FileHolds(r.st, utf8_) && FontHeld(r.fo);
    } else if constexpr (std::is_same_v<R, TEntDim>) {
      return (*this)(r.txt);
    } else {
      return true;
    }
  }

 private:
  bool FontHeld(const std::u16string& font) {
    if (font != font_) {
      font_ = font;
      fontHeld_ = FileHolds(font, utf8_);
    }
    return fontHeld_;
  }

  bool utf8_;
  std::u16string font_;
  bool fontHeld_ = true;  // the empty font is held
};

}  // namespace vorn
