#include "DimLength.h"

#include <vorn/MyFunc.h>

#include <cmath>

namespace vorn {

double DimLength(double x1, double y1, double x2, double y2) {
  // long double is the 80-bit format with GCC on x86-64, natively and with mingw-w64.
  const long double length = PointDist(x1, y1, x2, y2);
  return static_cast<double>(std::trunc(length / 1e-10L + 0.5L) * 1e-10L);
}

}  // namespace vorn
