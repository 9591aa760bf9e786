// Splitting a text into its lines, the one rule every reader of the library's texts follows.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorn {

// Calls f(line) for every line of text, in order, without its line end. CR LF, a lone CR and a
// lone LF end a line; a last line without an ending counts; a NUL ends the text.
template <class F>
void ForEachLine(std::u16string_view text, F&& f) {
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  const char16_t* line = p;
  for (; p != end; ++p) {
    const char16_t c = *p;
    if (c > u'\r') continue;
    if (c == u'\0') break;
    if (c == u'\r' || c == u'\n') {
      f(std::u16string_view(line, static_cast<std::size_t>(p - line)));
      if (c == u'\r' && p + 1 != end && p[1] == u'\n') ++p;
      line = p + 1;
    }
  }
  if (p != line) f(std::u16string_view(line, static_cast<std::size_t>(p - line)));
}

}  // namespace vorn
