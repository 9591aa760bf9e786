// Rounding, distance and colour packing.
#include <vorn/MyFunc.h>

#include <cmath>
#include <cstdint>

namespace vorn {

double RoundDec(int decimals, int mode, double v) {
  // Outside 1 to 14 decimals the value is rounded to a whole number.
  double factor = 1;
  if (decimals >= 1 && decimals <= 14) {
    for (int k = 0; k < decimals; ++k) factor *= 10;
  }
  const double a = std::fabs(v) * factor;
  double kept = 0;
  if (mode == 0) {
    kept = std::trunc(a);
  } else if (mode == 1) {
    kept = std::trunc(a + 0.9);  // up, unless less than a tenth of the last place is cut off
  } else {
    kept = std::trunc(a + 0.5);
  }
  const double magnitude = kept / factor;
  return v < 0 ? -magnitude : magnitude;
}

double PointDist(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

int ColorRGB(int r, int g, int b) {
  // Unsigned arithmetic wraps modulo 2^32; the conversion back keeps the bits.
  const auto u = [](int c) { return static_cast<std::uint32_t>(c); };
  return static_cast<int>(u(r) + u(g) * 256u + u(b) * 65536u);
}

}  // namespace vorn
