#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "DecimalDigits.h"

namespace vorn::digits {
namespace {

std::string Text(const Decimal& r) {
  return std::string(r.d.data(), static_cast<std::size_t>(r.n)) + "e" + std::to_string(r.e);
}

// Wherever the whole-number way applies, it must give what the exact expansion gives.
// Returns whether it applied.
bool ExpectSameDigits(double v) {
  if (!(v > 0) || !std::isfinite(v)) return false;  // the functions take positive finite values
  const std::string exact = Text(RoundExact(v));
  Decimal whole;
  const bool taken = RoundWhole(v, whole);
  if (taken) {
    EXPECT_EQ(Text(whole), exact) << std::bit_cast<std::uint64_t>(v);
  }
  EXPECT_EQ(Text(Round15(v)), exact) << std::bit_cast<std::uint64_t>(v);
  return taken;
}

double Parse(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

TEST(DecimalDigits, WholeNumberWayAgreesWithExactExpansion) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digits(1, 17);
  // Mostly around the whole-number way's range of 10^-13 to 10^15, sometimes anywhere.
  std::uniform_int_distribution<int> nearExponent(-32, 0);
  std::uniform_int_distribution<int> anyExponent(-340, 310);
  int taken = 0;
  for (int k = 0; k < 100000; ++k) {
    // A decimal of 1 to 17 random digits: Doubles with short and with long shortest forms.
    std::string text = std::to_string(random() % 9 + 1);
    for (int d = digits(random); d > 1; --d) text += static_cast<char>('0' + random() % 10);
    const int exponent = k % 10 == 0 ? anyExponent(random) : nearExponent(random);
    const double v = Parse(text + "e" + std::to_string(exponent));
    if (v == 0 || !std::isfinite(v)) continue;
    taken += ExpectSameDigits(v);
    // Its neighbours lie just off the decimal, where the rounding is decided.
    ExpectSameDigits(std::nextafter(v, 0.0));
    ExpectSameDigits(std::nextafter(v, std::numeric_limits<double>::infinity()));
  }
  // Most of them fall in its range; otherwise the test would show little.
  EXPECT_GT(taken, 50000);
}

TEST(DecimalDigits, WholeNumberWayAgreesAtDecadeEnds) {
  for (int e = -307; e <= 308; ++e) {
    const double power = Parse("1e" + std::to_string(e));
    const double nines = Parse("999999999999999e" + std::to_string(e - 15));
    for (const double v : {power, nines}) {
      double below = v, above = v;
      for (int step = 0; step < 4; ++step) {
        ExpectSameDigits(below);
        ExpectSameDigits(above);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
      }
    }
  }
}

TEST(DecimalDigits, WholeNumberWayDecidesTheSixteenthDigit) {
  // The 16th digit rounds half up after the 18-digit step: a fraction of 0.4995 (in units of
  // the 15th digit) or more goes up, where rounding to nearest would keep it. The first two
  // are Doubles whose fractions are 0.49952 and 0.49953, the next two 0.49908 and 0.49932.
  for (const auto& [text, digits] : {std::pair{"1234.567800000425", "123456780000043e4"},
                                     {"44196.56320004585", "441965632000459e5"},
                                     {"1234.567800000415", "123456780000041e4"},
                                     {"44196.56320000485", "441965632000048e5"},
                                     {"0.30000000000000004", "3e0"},
                                     {"999999999999999.4", "999999999999999e15"},
                                     {"999999999999999.6", "1e16"},
                                     {"44196.563223556506", "441965632235565e5"},
                                     {"1e-13", "1e-12"},
                                     {"9.99999999999999e14", "999999999999999e15"},
                                     {"0.1", "1e0"},
                                     {"1200", "12e4"}}) {
    const double v = Parse(text);
    Decimal r;
    ASSERT_TRUE(RoundWhole(v, r)) << text;
    EXPECT_EQ(Text(r), digits) << text;
    EXPECT_EQ(Text(RoundExact(v)), digits) << text;
  }
}

TEST(DecimalDigits, WholeNumberWayLeavesOtherMagnitudesToTheExpansion) {
  Decimal r;
  for (const double v :
       {1e15, 1.5e20, 9e-14, 1e-310, std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(), -1.0, 0.0, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(RoundWhole(v, r)) << v;
  }
  EXPECT_EQ(Text(Round15(std::numeric_limits<double>::denorm_min())), "494065645841247e-323");
  EXPECT_EQ(Text(Round15(1.5e20)), "15e21");
}

}  // namespace
}  // namespace vorn::digits
