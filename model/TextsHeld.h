// Whether the file can hold the texts of a record. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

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
