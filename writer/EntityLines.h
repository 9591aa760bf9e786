// Entity lines that the output of stored entities writes with more than the public commands
// take. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <string_view>

namespace vorn {

// A dimension's line (lx1, ly1)-(lx2, ly2) and its text at (tx1, ty1) with direction (tx2, ty2).
struct TDimGeometry {
  double lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2;
};

// S_Dim's three lines, with the flag lines of the dimension itself ("z1" .. "z5" of flags)
// between its line and its text: the reader gives the flags before the line to the line, and
// those before the text to the dimension.
void WriteDimension(TJGdata& jg, const TDimGeometry& g, std::u16string_view m, int flags);

}  // namespace vorn
