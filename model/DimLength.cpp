#include "DimLength.h"

#include <vorn/MyFunc.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace vorn {
namespace {

__extension__ using U128 = unsigned __int128;

// A positive number m * 2^e with 64 significant bits: the top bit of m is set. The exponent
// has no limits; the values here stay far inside those of the 80-bit format.
struct Ext {
  std::uint64_t m;
  int e;
};

constexpr Ext kStep{kDimStepMantissa, kDimStepExponent};
constexpr Ext kHalf{std::uint64_t{1} << 63, -64};

int BitWidth(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

// v * 2^e rounded to 64 significant bits, to nearest, ties to even; v > 0. `inexact` tells
// that a nonzero fraction below the last bit of v was dropped; then v has more than 64 bits,
// so that fraction only breaks what would otherwise be a tie.
Ext Round64(U128 v, int e, bool inexact) {
  const int width = BitWidth(v);
  if (width <= 64) return {static_cast<std::uint64_t>(v) << (64 - width), e - (64 - width)};
  const int drop = width - 64;
  auto m = static_cast<std::uint64_t>(v >> drop);
  const U128 rest = v & ((U128{1} << drop) - 1);
  const U128 half = U128{1} << (drop - 1);
  if (rest > half || (rest == half && (inexact || (m & 1) != 0))) {
    if (++m == 0) return {std::uint64_t{1} << 63, e + drop + 1};  // carried up to 2^64
  }
  return {m, e + drop};
}

Ext FromDouble(double x) {  // x positive and finite
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto field = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = field != 0 ? fraction | std::uint64_t{1} << 52 : fraction;
  const int shift = std::countl_zero(m);
  return {m << shift, (field != 0 ? field - 1075 : -1074) - shift};
}

// Rounded to a double, to nearest, ties to even; past the largest double it is infinity. The
// values here are at least the step, far above the subnormal doubles.
double ToDouble(Ext a) {
  std::uint64_t m = a.m >> 11;
  const std::uint64_t rest = a.m & 0x7FF;
  int exponent = a.e + 63;  // a lies in [2^exponent, 2^(exponent + 1))
  if (rest > 0x400 || (rest == 0x400 && (m & 1) != 0)) {
    if (++m == std::uint64_t{1} << 53) {
      m >>= 1;
      ++exponent;
    }
  }
  if (exponent > 1023) return std::numeric_limits<double>::infinity();
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52 |
                               (m & ((std::uint64_t{1} << 52) - 1)));
}

Ext Divide(Ext a, Ext b) {
  // a.m * 2^64 / b.m lies in (2^63, 2^65); two more quotient bits put the rounding position
  // above the last bit, and the remainder tells whether anything lies below it.
  const U128 n = U128{a.m} << 64;
  U128 q = n / b.m;
  U128 r = n % b.m;
  q = q << 2 | (r << 2) / b.m;
  r = (r << 2) % b.m;
  return Round64(q, a.e - b.e - 66, r != 0);
}

Ext Multiply(Ext a, Ext b) {
  return Round64(U128{a.m} * b.m, a.e + b.e, false);
}

Ext Add(Ext a, Ext b) {
  if (a.e < b.e) std::swap(a, b);
  // a's mantissa on bits 63 to 126, b shifted to the same scale; bits of b shifted out
  // below bit 0 only make the sum inexact.
  const int gap = a.e - b.e;
  U128 sum = U128{a.m} << 63;
  bool inexact = false;
  if (gap <= 63) {
    sum += U128{b.m} << (63 - gap);
  } else if (gap < 127) {
    sum += b.m >> (gap - 63);
    inexact = (b.m & ((std::uint64_t{1} << (gap - 63)) - 1)) != 0;
  } else {
    inexact = true;
  }
  return Round64(sum, a.e - 63, inexact);
}

}  // namespace

double RoundDimLength(double length) {
  if (length == 0) return 0;
  if (std::isinf(length)) return length;
  if (std::isnan(length)) {  // returned quiet, payload kept, as the x87 unit returns it
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(length) | std::uint64_t{1} << 51);
  }
  // trunc(length / step + 1/2) * step, each operation rounded to 64 significant bits.
  Ext n = Add(Divide(FromDouble(length), kStep), kHalf);
  if (n.e <= -64) return 0;                       // below 1
  if (n.e < 0) n.m &= ~std::uint64_t{0} << -n.e;  // the fraction dropped
  return ToDouble(Multiply(n, kStep));
}

double DimLength(double x1, double y1, double x2, double y2) {
  return RoundDimLength(PointDist(x1, y1, x2, y2));
}

}  // namespace vorn
