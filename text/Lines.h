// Splitting a text into its lines, the one rule every reader of the library's texts follows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vorn {

// The first code unit from p on that is at most CR (every line end and the NUL are), or end.
// Lines are mostly printable: four code units are looked at together, as the lanes of a word,
// while none of them is below 0x0E. Subtracting 0x0E from every lane sets bit 15 of a lane
// below it that is itself below 0x8000; no lane borrows unless one below it is such a lane.
inline const char16_t* FindLineControl(const char16_t* p, const char16_t* end) {
  constexpr std::uint64_t kLanes = 0x0001000100010001;
  for (; end - p >= 4; p += 4) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    if (((w - 0x000E * kLanes) & ~w & 0x8000 * kLanes) != 0) break;
  }
  while (p != end && *p > u'\r') ++p;
  return p;
}

// Calls f(line) for every line of text, in order, without its line end. CR LF, a lone CR and a
// lone LF end a line; a last line without an ending counts; a NUL ends the text.
template <class F>
void ForEachLine(std::u16string_view text, F&& f) {
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  const char16_t* line = p;
  for (; (p = FindLineControl(p, end)) != end; ++p) {
    const char16_t c = *p;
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
