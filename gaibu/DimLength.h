// The length a dimension shows when it is given no text of its own.
#pragma once

namespace vorn {

// The distance between (x1, y1) and (x2, y2) brought to the nearest multiple of 1e-10,
// halves upward. The rounding runs in extended precision: in double precision the
// quotient by 1e-10 is itself rounded, which pushes a length lying just below a half
// up to the next multiple.
double DimLength(double x1, double y1, double x2, double y2);

}  // namespace vorn
