// The dash patterns of the host's line types, in pixels of the picture: dash, gap, dash, ...
#pragma once

#include <span>

namespace vorn::render {

// The pattern of the line type code ltp; empty for a solid line (codes 1, 31 on and every code
// without a pattern).
std::span<const double> DashPattern(int ltp);

}  // namespace vorn::render
