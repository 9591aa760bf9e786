// Measuring, cutting, searching and classifying texts by UTF-16 code-unit positions.
#include <vorn/MyFunc.h>

#include <algorithm>
#include <climits>
#include <string>

#include "CommaText.h"
#include "Utf16.h"

namespace vorn {

int TextLen(std::u16string_view s) {
  // Clamped before the cast: a size above INT_MAX would not fit an int and could come out
  // negative.
  return static_cast<int>(std::min<size_t>(s.size(), INT_MAX));
}

std::u16string CharAt(std::u16string_view s, int i) {
  // Indexes count code units, so an index inside a surrogate pair yields that half alone.
  if (i < 0 || static_cast<size_t>(i) >= s.size()) return {};
  return std::u16string(1, s[static_cast<size_t>(i)]);
}

int FindStr(std::u16string_view piece, std::u16string_view s) {
  // find would report an empty piece at 0; here nothing is found in or by an empty text.
  if (piece.empty() || s.empty()) return -1;
  const size_t position = s.find(piece);
  return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

std::u16string CopyFrom(std::u16string_view s, int start) {
  if (start < 0) return std::u16string(s);
  // substr throws for a start past the end, so such starts must be caught first.
  if (static_cast<size_t>(start) >= s.size()) return {};
  return std::u16string(s.substr(static_cast<size_t>(start)));
}

std::u16string CopyStr(std::u16string_view s, int start, int count) {
  // Cast to size_t, a negative count would become huge and copy the whole rest.
  if (count < 0) return {};
  // A negative start counts from 0 with the count unchanged.
  const size_t first = start < 0 ? 0 : static_cast<size_t>(start);
  if (first >= s.size()) return {};
  // substr cuts the count to what is left: start 1, count 5 of "abc" gives "bc".
  return std::u16string(s.substr(first, static_cast<size_t>(count)));
}

std::u16string DelSpace(std::u16string_view s) {
  std::u16string kept;
  kept.reserve(s.size());
  for (const char16_t c : s) {
    if (!IsSpaceUnit(c)) kept += c;
  }
  return kept;
}

// The result views either field itself or the tail of scratch, so it lives no longer than the one
// it views, and a later reallocation of scratch invalidates it.
std::u16string_view DelSpaceView(std::u16string_view field, std::u16string_view s,
                                 std::u16string& scratch) {
  if (std::none_of(field.begin(), field.end(), IsSpaceUnit)) return field;
  ReserveCopies(scratch, s);
  // Taken before appending, so that text already in scratch stays out of the result.
  const std::size_t start = scratch.size();
  for (const char16_t c : field) {
    if (!IsSpaceUnit(c)) scratch += c;
  }
  return std::u16string_view(scratch).substr(start);
}

bool IsBlank(std::u16string_view s) {
  // An empty text counts as blank, since all_of holds for an empty range.
  return std::all_of(s.begin(), s.end(), IsSpaceUnit);
}

// A character of more than one code unit is a surrogate pair, never half-width, which its
// first code unit already tells.
bool IsHalfWidth(std::u16string_view c) {
  if (c.empty()) return false;
  return (c[0] >= u'\u0020' && c[0] <= u'\u007E') || (c[0] >= u'\uFF61' && c[0] <= u'\uFF9F');
}

int SurrogateKind(std::u16string_view s) {
  if (s.empty()) return 0;
  if (IsHighSurrogate(s[0])) return 1;
  if (IsLowSurrogate(s[0])) return 2;
  return 0;
}

}  // namespace vorn
