#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace vorn::digits {
namespace {

// Why any decimal s of at most 15 significant digits that reads back as a normal Double x
// (x is the Double nearest s) is what RoundExact gives. Let 10^(e-1) <= x < 10^e, so that the
// 15-digit rounding works on a grid of step u = 10^(e-15) in x's decade.
//  1. s lies within half the spacing of the Doubles around x: |x - s| <= 2^-53 x
//     < 1.12e-16 * 10^e, because a normal Double carries 53 bits.
//  2. s lies on x's grid. It has at most 15 digits, so it is a point of the grid of its own
//     decade. Were s below 10^(e-1), it would be at most 10^(e-1) - 10^(e-16), the top point
//     of the grid below, while x >= 10^(e-1) lies within 2^-53 x of s by 1.: that keeps x
//     below 1.000001 * 10^(e-1) and so |x - s| below 1.2e-17 * 10^e, short of the 10^(e-16)
//     between s and 10^(e-1). And s = 10^e, the upper end, is a point of x's grid too.
//  3. RoundExact first takes x to 18 digits, r, with |r - x| <= 5e-19 * 10^e; so
//     |r - s| < 1.13e-16 * 10^e, less than u / 2 = 5e-16 * 10^e. The grid point nearest r
//     is then s, whatever the rule for ties: rounding r at the 16th digit gives s (also
//     when r itself reached 10^e, as only s = 10^e is that close to it).
//  4. Without trailing zeros, and counting e alike, the digits and e agree.
// Subnormal Doubles carry fewer bits and 1. fails for them (the smallest one reads back from
// "5e-324" but is 4.94065645841247E-324 by the rule), so they always take the exact way.
bool IsNormal(double magnitude) {
  return magnitude >= std::numeric_limits<double>::min() &&
         magnitude <= std::numeric_limits<double>::max();
}

constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kFifteenDigits = 1e15;
constexpr std::array<std::uint64_t, 15> kWhole = {
    1,           10,           100,           1000,           10000,
    100000,      1000000,      10000000,      100000000,      1000000000,
    10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

// Reads "d.ddd...e±x" as printed by to_chars in scientific form: the digits into out (at
// most `limit` of them), and the exponent. False when there are more digits than that.
bool ParseScientific(const char* p, const char* end, int limit, Decimal& out) {
  out.n = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (out.n == limit) return false;
    out.d[static_cast<std::size_t>(out.n++)] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
  out.e = exponent + 1;
  return true;
}

}  // namespace

Decimal RoundExact(double magnitude) {
  // "d.ddddddddddddddddde±x": the exact value rounded to the nearest 18-digit decimal.
  char buffer[40];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17)
          .ptr;
  Decimal r;
  ParseScientific(buffer, end, 18, r);
  const bool roundUp = r.d[15] >= '5';
  r.n = 15;
  if (roundUp) {
    int k = 15;
    while (k > 0 && r.d[static_cast<std::size_t>(k - 1)] == '9') --k;
    if (k == 0) {
      // 999999999999999 rounded up is 1 in the next place.
      r.d[0] = '1';
      r.n = 1;
      ++r.e;
      return r;
    }
    ++r.d[static_cast<std::size_t>(k - 1)];
    r.n = k;
  }
  while (r.d[static_cast<std::size_t>(r.n - 1)] == '0') --r.n;
  return r;
}

// A decimal s of at most 15 digits near x, with 10^(E-1) <= x < 10^E, has at most 15 - E
// decimals, so it is m / 10^k for the k that takes x * 10^k just below 10^15, with m a whole
// number below 10^15. If s reads back as x, it lies within 2^-53 x of x, so x * 10^k (one
// rounding off) lies within 0.2 of m, and m is the whole number nearest it. m / 10^k, both
// exact, divides to the Double nearest s: comparing it with x tells exactly whether s reads
// back as x. (Should the product misjudge the k, the comparison fails and nothing is lost.)
bool RoundScaled(double magnitude, Decimal& out) {
  if (!IsNormal(magnitude) || magnitude >= kFifteenDigits) return false;
  // From the binary exponent, floor(e2 log10 2) is floor(log10 x) or one less; the loops
  // settle the k for which 10^14 <= x * 10^k < 10^15 (or the nearest that the table holds).
  const int e2 = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int k = std::clamp(14 - ((e2 * 78913) >> 18), 0, static_cast<int>(kPowers.size()) - 1);
  while (k > 0 && magnitude * kPowers[static_cast<std::size_t>(k)] >= kFifteenDigits) --k;
  while (k + 1 < static_cast<int>(kPowers.size()) &&
         magnitude * kPowers[static_cast<std::size_t>(k + 1)] < kFifteenDigits) {
    ++k;
  }
  const double power = kPowers[static_cast<std::size_t>(k)];
  // Exact: below 2^50 a Double's step is at most 1/8, so adding one half rounds nothing.
  const auto m = static_cast<std::uint64_t>(magnitude * power + 0.5);
  if (static_cast<double>(m) / power != magnitude) return false;
  // m >= 1, as it divides to the magnitude: its n digits, then without the zeros it ends in
  // (at most 14, stripped 8, 4, 2 and 1 at a time).
  int n = 15;
  while (m < kWhole[static_cast<std::size_t>(n - 1)]) --n;
  out.e = n - k;
  std::uint64_t rest = m;
  for (int zeros = 8; zeros > 0; zeros /= 2) {
    if (rest % kWhole[static_cast<std::size_t>(zeros)] == 0) {
      rest /= kWhole[static_cast<std::size_t>(zeros)];
      n -= zeros;
    }
  }
  out.n = n;
  for (int i = n - 1; i >= 0; --i, rest /= 10)
    out.d[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
  return true;
}

bool RoundShortest(double magnitude, Decimal& out) {
  if (!IsNormal(magnitude)) return false;
  char buffer[40];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
  return ParseScientific(buffer, end, 15, out);
}

Decimal Round15(double magnitude) {
  Decimal r;
  // Scaling takes one division; it does not reach magnitudes of 10^15 and more, where the
  // shortest form serves instead.
  if (magnitude < kFifteenDigits ? RoundScaled(magnitude, r) : RoundShortest(magnitude, r)) {
    return r;
  }
  return RoundExact(magnitude);
}

}  // namespace vorn::digits
