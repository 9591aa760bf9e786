// Comma texts field by field without a string for each field, for the conversion of many
// texts in a row. Internal to the library.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// What DelSpace removes: full-width spaces, spaces and control code units.
constexpr bool IsSpaceUnit(char16_t c) {
  return c == u'\u3000' || c <= u' ';
}

// Room for what a scan of s may copy: a quoted field with a doubled quote, and the field once
// more without its spaces, never more than twice the text. Reserved once, before the first
// copy, so that the views handed out before it stay valid.
inline void ReserveCopies(std::u16string& scratch, std::u16string_view s) {
  if (scratch.capacity() < 2 * s.size()) scratch.reserve(2 * s.size());
}

// Hands each field of s, in order, to take(field) and stops early when take returns false:
// the fields of SplitFields (commas or blanks separate them, double quotes group them, U+0000
// ends the text). A field is a view of s where it is one run of it, else of scratch.
template <class Take>
void ScanFields(std::u16string_view s, std::u16string& scratch, Take&& take) {
  const std::u16string_view whole = s;
  s = s.substr(0, s.find(u'\0'));
  const auto blank = [](char16_t c) { return c <= u' '; };
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < s.size() && blank(s[i])) ++i;
  };
  skipBlanks();
  while (i < s.size()) {
    std::u16string_view field;
    if (s[i] == u'"') {
      // Runs to the first quote that is not doubled, or to the end when none closes it; a
      // doubled quote stands for one, which only a copy can show.
      const std::size_t start = ++i;
      std::size_t copied = std::u16string::npos;  // where the copy starts in scratch
      for (; i < s.size(); ++i) {
        if (s[i] != u'"') {
          if (copied != std::u16string::npos) scratch += s[i];
        } else if (i + 1 < s.size() && s[i + 1] == u'"') {
          if (copied == std::u16string::npos) {
            ReserveCopies(scratch, whole);
            copied = scratch.size();
            scratch.append(s.substr(start, i - start));
          }
          scratch += u'"';
          ++i;
        } else {
          break;
        }
      }
      field = copied == std::u16string::npos ? s.substr(start, i - start)
                                             : std::u16string_view(scratch).substr(copied);
      if (i < s.size()) ++i;  // the closing quote
    } else {
      const std::size_t start = i;
      while (i < s.size() && !blank(s[i]) && s[i] != u',') ++i;
      field = s.substr(start, i - start);
    }
    if (!take(field)) return;
    skipBlanks();
    if (i < s.size() && s[i] == u',') {
      // Only a comma that ends the text opens one more, empty, field here; any other
      // comma's field is found by the next turn of the loop.
      if (i + 1 == s.size() && !take(std::u16string_view())) return;
      ++i;
      skipBlanks();
    }
  }
}

// DelSpace(field) as a view: the field itself when it holds no space unit, else its other
// units copied to scratch. The field is one that ScanFields(s, scratch, ...) handed out.
std::u16string_view DelSpaceView(std::u16string_view field, std::u16string_view s,
                                 std::u16string& scratch);

}  // namespace vorn
