#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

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

static_assert(std::endian::native == std::endian::little, "digits are stored as words");

// The eight digits of v < 10^8, leading zeros included, as the bytes of a word in the order
// they are written. Each step splits every lane of the word at once: the two fours into pairs,
// then the four pairs into single digits, dividing by a multiplication (for x below 10^4,
// x / 100 is x 10486 / 2^20; for x below 100, x / 10 is x 103 / 2^10).
std::uint64_t EightDigits(std::uint32_t v) {
  const std::uint64_t fours = v / 10000 | std::uint64_t{v % 10000} << 32;
  const std::uint64_t hundreds = (fours * 10486 >> 20) & 0x0000007F0000007F;
  const std::uint64_t pairs = hundreds | (fours - hundreds * 100) << 16;
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000F;
  const std::uint64_t ones = pairs - tens * 10;
  return tens | ones << 8 | 0x3030303030303030;
}

// Writes the 15 digits of m, 10^14 <= m < 10^15, and returns how many are left without the
// zeros they end in.
int WriteDigits(std::uint64_t m, char* d) {
  constexpr std::uint64_t kZeros = 0x3030303030303030;
  // The first seven digits: the leading zero of eight dropped, the eighth byte left 0.
  const std::uint64_t high = EightDigits(static_cast<std::uint32_t>(m / 100000000)) >> 8;
  const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(m % 100000000));
  std::memcpy(d, &high, 8);
  std::memcpy(d + 7, &low, 8);
  // A digit '0' is a zero byte after the exclusive or; the last digits are the highest bytes.
  if (low != kZeros) return 15 - std::countl_zero(low ^ kZeros) / 8;
  return 7 - std::countl_zero(high ^ (kZeros >> 8)) / 8 + 1;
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
  out.n = WriteDigits(m, out.d.data());
  return true;
}

Decimal Round15(double magnitude) {
  Decimal r;
  if (!RoundWhole(magnitude, r)) r = RoundExact(magnitude);
  return r;
}

}  // namespace vorn::digits
