// The significant digits of a Double by the 15-digit rule of DblStr. The rule rounds the
// exact value; where a short decimal reads back as the Double, that decimal is the result
// and is found faster. Internal to the library.
#pragma once

#include <array>

namespace vorn::digits {

// A positive value as 0.d1d2...dn x 10^e: n from 1 to 15, d1 not '0', no trailing zeros.
struct Decimal {
  std::array<char, 18> d{};
  int n = 0;
  int e = 0;
};

// The exact value of a positive finite magnitude taken to 18 significant digits, then
// rounded half up at the 16th.
Decimal RoundExact(double magnitude);

// The fast ways, each true only when it found a decimal of at most 15 significant digits that
// reads back as the magnitude, a normal Double; that decimal is what RoundExact gives.
// Scaled: the magnitude, below 10^15, times a power of ten up to 10^22 is a whole number.
bool RoundScaled(double magnitude, Decimal& out);
// Shortest: the shortest form that reads back as the magnitude.
bool RoundShortest(double magnitude, Decimal& out);

// The first of the fast ways that applies, else RoundExact.
Decimal Round15(double magnitude);

}  // namespace vorn::digits
