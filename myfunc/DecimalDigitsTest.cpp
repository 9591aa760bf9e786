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

// Wherever a fast way is taken, it must give what rounding the exact value gives. Returns
// how many of the two fast ways were taken.
int ExpectSameDigits(double v) {
  if (!(v > 0) || !std::isfinite(v)) return 0;  // the functions take positive finite values
  const std::string exact = Text(RoundExact(v));
  int taken = 0;
  Decimal fast;
  if (RoundScaled(v, fast)) {
    ++taken;
    EXPECT_EQ(Text(fast), exact) << "scaled " << std::bit_cast<std::uint64_t>(v);
  }
  if (RoundShortest(v, fast)) {
    ++taken;
    EXPECT_EQ(Text(fast), exact) << "shortest " << std::bit_cast<std::uint64_t>(v);
  }
  EXPECT_EQ(Text(Round15(v)), exact) << std::bit_cast<std::uint64_t>(v);
  return taken;
}

double Parse(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

TEST(DecimalDigits, FastWaysAgreeWithExactRounding) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digits(1, 17);
  std::uniform_int_distribution<int> exponent(-330, 310);
  int taken = 0;
  for (int k = 0; k < 100000; ++k) {
    // A decimal of 1 to 17 random digits at any exponent: the Doubles whose shortest form has
    // 15 digits or fewer, and those just beyond, across the whole range.
    std::string text = std::to_string(random() % 9 + 1);
    for (int d = digits(random); d > 1; --d) text += static_cast<char>('0' + random() % 10);
    const double v = Parse(text + "e" + std::to_string(exponent(random)));
    if (v == 0 || !std::isfinite(v)) continue;
    taken += ExpectSameDigits(v);
    // Its neighbours have long shortest forms, or short ones of their own.
    ExpectSameDigits(std::nextafter(v, 0.0));
    ExpectSameDigits(std::nextafter(v, std::numeric_limits<double>::infinity()));
  }
  // The fast ways are taken for most of them; otherwise the test would show little.
  EXPECT_GT(taken, 50000);
}

TEST(DecimalDigits, FastWaysAgreeAtDecadeEnds) {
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

TEST(DecimalDigits, FastWaysAreTakenOnlyForShortDecimalsOfNormalDoubles) {
  Decimal r;
  for (const auto& [v, text] : {std::pair{0.1, "1e0"},
                                {12345.678, "12345678e5"},
                                {1200.0, "12e4"},
                                {0.00012, "12e-3"},
                                {999999999999999.0, "999999999999999e15"}}) {
    EXPECT_TRUE(RoundScaled(v, r)) << v;
    EXPECT_EQ(Text(r), text);
    EXPECT_TRUE(RoundShortest(v, r)) << v;
    EXPECT_EQ(Text(r), text);
  }
  // From 10^15 on, scaling gives up; the shortest form serves.
  EXPECT_FALSE(RoundScaled(1e15, r));
  EXPECT_TRUE(RoundShortest(1.5e20, r));
  EXPECT_EQ(Text(r), "15e21");
  // Subnormals read back from short forms that the 15-digit rule does not give.
  EXPECT_FALSE(RoundShortest(std::numeric_limits<double>::denorm_min(), r));
  EXPECT_FALSE(RoundScaled(std::numeric_limits<double>::denorm_min(), r));
  EXPECT_EQ(Text(Round15(std::numeric_limits<double>::denorm_min())), "494065645841247e-323");
  EXPECT_FALSE(RoundShortest(1e-310, r));
  // Seventeen digits: only the exact way.
  EXPECT_FALSE(RoundScaled(0.1 + 0.2, r));
  EXPECT_FALSE(RoundShortest(0.1 + 0.2, r));
  EXPECT_EQ(Text(Round15(0.1 + 0.2)), "3e0");
  for (const double v :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(RoundScaled(v, r));
    EXPECT_FALSE(RoundShortest(v, r));
  }
}

}  // namespace
}  // namespace vorn::digits
