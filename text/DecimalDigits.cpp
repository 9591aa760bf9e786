#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace vorn::digits {
namespace {

__extension__ using Wide = unsigned __int128;

// Reads "d.ddd...e±x" as printed by to_chars in scientific form: the digits into out, and
// the exponent.
void ParseScientific(const char* p, const char* end, Decimal& out) {
  out.n = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') out.d[static_cast<std::size_t>(out.n++)] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
  out.e = exponent + 1;
}

constexpr int kMaxScale = 27;  // 5^27 is the largest power of five below 2^64

constexpr std::array<std::uint64_t, kMaxScale + 1> kFives = [] {
  std::array<std::uint64_t, kMaxScale + 1> fives{};
  fives[0] = 1;
  for (std::size_t k = 1; k < fives.size(); ++k) fives[k] = fives[k - 1] * 5;
  return fives;
}();

constexpr std::uint64_t kLow = 100000000000000;    // 10^14
constexpr std::uint64_t kHigh = 1000000000000000;  // 10^15

// "00" to "99".
constexpr std::array<char, 200> kPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t k = 0; k < 100; ++k) {
    pairs[2 * k] = static_cast<char>('0' + k / 10);
    pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

void WritePair(std::uint32_t v, char* d) {
  d[0] = kPairs[2 * v];
  d[1] = kPairs[2 * v + 1];
}

void WriteFour(std::uint32_t v, char* d) {
  WritePair(v / 100, d);
  WritePair(v % 100, d + 2);
}

// The 15 digits of m < 10^15, leading zeros included. The number is cut in halves, quarters
// and pairs, so the divisions do not wait on each other as peeling off one pair after the
// other would.
void WriteDigits(std::uint64_t m, char* d) {
  const auto high = static_cast<std::uint32_t>(m / 100000000);  // 7 digits
  const auto low = static_cast<std::uint32_t>(m % 100000000);   // 8 digits
  d[0] = static_cast<char>('0' + high / 1000000);
  WritePair(high / 10000 % 100, d + 1);
  WriteFour(high % 10000, d + 3);
  WriteFour(low / 10000, d + 7);
  WriteFour(low % 10000, d + 11);
}

// The whole part and the rounding of v = M 2^E 10^k = (M 5^k) 2^(E+k), exactly.
struct Scaled {
  std::uint64_t whole = 0;
  bool roundUp = false;
};

// False when the shift leaves the range the arithmetic holds.
bool Scale(std::uint64_t mantissa, int exponent2, int k, Scaled& out) {
  const Wide p = static_cast<Wide>(mantissa) * kFives[static_cast<std::size_t>(k)];
  const int shift = -(exponent2 + k);
  if (shift <= 0) {
    // A whole number already; below 2^54 here, since v stays below 10^16.
    if (-shift > 10) return false;
    out.whole = static_cast<std::uint64_t>(p << -shift);
    out.roundUp = false;
    return true;
  }
  if (shift > 100) return false;
  out.whole = static_cast<std::uint64_t>(p >> shift);
  const Wide fraction = p & ((Wide{1} << shift) - 1);
  // Taking v to three decimals (its 18 digits) and then rounding half up at the first one
  // rounds up exactly when the fraction is 0.4995 or more. A fraction of 2^-shift units is
  // never exactly 0.4995 = 999/2000, so how the 18-digit step breaks ties does not matter.
  out.roundUp = fraction * 2000 > (Wide{999} << shift);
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
  ParseScientific(buffer, end, r);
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

// With magnitude = M 2^E (M of 53 bits) and 10^(d-1) <= magnitude < 10^d, scaling by 10^k,
// k = 15 - d, puts the 15 significant digits before the point: v = magnitude 10^k lies in
// [10^14, 10^15). M 5^k fits 128 bits for k up to 27, and the shift by E + k then splits v
// exactly into its whole part and its fraction.
bool RoundWhole(double magnitude, Decimal& out) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || biased >= 0x7FF || (bits >> 63) != 0) return false;  // not normal positive
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const int exponent2 = biased - 1075;
  // floor((biased - 1023) log10 2) is floor(log10 magnitude) or one less, so k is right or
  // one too large; at the low end of the range it is cut to what the table holds and checked.
  int k = std::min(14 - (((biased - 1023) * 78913) >> 18), kMaxScale);
  if (k < 0) return false;
  Scaled v;
  if (!Scale(mantissa, exponent2, k, v)) return false;
  if (v.whole >= kHigh) {
    if (--k < 0 || !Scale(mantissa, exponent2, k, v)) return false;
  }
  if (v.whole < kLow) return false;
  std::uint64_t m = v.whole + (v.roundUp ? 1 : 0);
  out.e = 15 - k;
  if (m == kHigh) {  // 999999999999999.4995 and up is 1 in the next place
    m = kLow;
    ++out.e;
  }
  // m >= 10^14: its 15 digits, then without the zeros it ends in.
  WriteDigits(m, out.d.data());
  int n = 15;
  while (out.d[static_cast<std::size_t>(n - 1)] == '0') --n;
  out.n = n;
  return true;
}

Decimal Round15(double magnitude) {
  Decimal r;
  if (!RoundWhole(magnitude, r)) r = RoundExact(magnitude);
  return r;
}

}  // namespace vorn::digits
