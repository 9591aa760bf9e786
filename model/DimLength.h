// The length a dimension shows when it is given no text of its own.
#pragma once

#include <cstdint>

namespace vorn {

// The rounding step: 1e-10 to 64 significant bits, kDimStepMantissa * 2^kDimStepExponent.
inline constexpr std::uint64_t kDimStepMantissa = 0xDBE6FECEBDEDD5BF;
inline constexpr int kDimStepExponent = -97;

// The length brought to the nearest multiple of 1e-10, halves upward:
// trunc(length / step + 0.5) * step, each of the division, the addition and the product
// rounded to 64 significant bits (the 80-bit extended format's mantissa), to nearest with
// ties to even, and the result then to a double the same way (infinity past the largest
// double). In double precision the quotient would itself be rounded, which pushes a length
// lying just below a half up to the next multiple.
//
// The steps run on integers, not on long double: long double operations round to the x87
// precision control, which programs loading the library often set to 53 bits, and the
// digits written would then depend on the caller; integers give the same bits whatever its
// control word. The length is not negative; 0 gives 0, infinity itself, a NaN the same NaN
// made quiet.
double RoundDimLength(double length);

// RoundDimLength of the distance between (x1, y1) and (x2, y2).
double DimLength(double x1, double y1, double x2, double y2);

}  // namespace vorn
