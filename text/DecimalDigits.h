// The significant digits of a Double by the 15-digit rule of DblStr: the exact value taken to
// 18 significant digits, then rounded half up at the 16th. Internal to the library.
#pragma once

#include <array>

namespace vorn::digits {

// A positive value as 0.d1d2...dn x 10^e: n from 1 to 15, d1 not '0', no trailing zeros.
struct Decimal {
  std::array<char, 18> d{};
  int n = 0;
  int e = 0;
};

// The rule by way of the standard library's exact decimal expansion; any positive finite
// magnitude.
Decimal RoundExact(double magnitude);

// The rule in whole-number arithmetic, for normal magnitudes from 10^-13 to below 10^15 (the
// whole range of drawing values); false, and nothing done, for any other magnitude.
bool RoundWhole(double magnitude, Decimal& out);

// RoundWhole where it applies, else RoundExact.
Decimal Round15(double magnitude);

}  // namespace vorn::digits
