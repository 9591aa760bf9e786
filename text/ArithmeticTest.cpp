/*
 * Pins rounding, distance and colour packing to worked values; the table loops print a failing
 * row's inputs.
 */
#include <gtest/gtest.h>
#include <vorn/MyFunc.h>

#include <cmath>
#include <limits>

namespace vorn {
namespace {

TEST(RoundDec, RoundsTheMagnitudeAndKeepsTheSign) {
  // Mode 1 adds 0.9 before truncating: 1.03125 scales to 10.3125, becomes 11.2125 and gives 1.1,
  // while 1.00390625 reaches only 10.939 and gives 1. Modes 7 and -1 take the same branch as 2.
  const struct {
    int decimals, mode;
    double value, rounded;
  } cases[] = {
      {2, 0, 1.239, 1.23},    {2, 0, -1.239, -1.23},
      {1, 2, 1.25, 1.3},      {1, 2, -1.25, -1.3},
      {1, 2, 1.24, 1.2},      {1, 7, 1.25, 1.3},
      {1, -1, 1.25, 1.3},     {1, 1, 1.03125, 1.1},
      {1, 1, -1.03125, -1.1}, {1, 1, 1.00390625, 1},
      {0, 0, 2.9, 2},         {0, 1, 2.5, 3},
      {0, 2, 2.5, 3},         {0, 2, -2.5, -3},
      {0, 2, 2.4, 2},         {14, 0, 0.123456789012345678, 0.12345678901234},
      {15, 2, 1.5, 2},        {-3, 0, 1234.5, 1234},
      {3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundDec(c.decimals, c.mode, c.value), c.rounded)
        << c.decimals << " " << c.mode << " " << c.value;
  }
  // The result is -0.0, which compares equal to 0, so the sign bit has to be tested.
  EXPECT_TRUE(std::signbit(RoundDec(2, 0, -0.001)));
  EXPECT_TRUE(std::isnan(RoundDec(2, 2, std::numeric_limits<double>::quiet_NaN())));
}

TEST(PointDist, IsTheEuclideanDistance) {
  EXPECT_EQ(PointDist(0, 0, 3, 4), 5);
  EXPECT_EQ(PointDist(1, 1, -2, -3), 5);
  EXPECT_EQ(PointDist(2.5, -1, 2.5, -1), 0);
  EXPECT_EQ(PointDist(0, 0, 1, 1), std::sqrt(2.0));
}

TEST(ColorRGB, PacksWithoutMasking) {
  // Oversized channels carry into the next: 300 equals 44 + 1 * 256. Blue 32768 gives 2^31, the
  // lowest int; 65536 gives 2^32, which wraps to 0.
  const struct {
    int r, g, b, colour;
  } cases[] = {
      {0, 0, 0, 0},
      {0, 1, 0, 256},
      {0, 0, 1, 65536},
      {255, 255, 255, 0xFFFFFF},
      {300, 0, 0, 300},
      {44, 1, 0, 300},
      {-1, 0, 0, -1},
      {0, 0, 32768, -2147483647 - 1},
      {2147483647, 1, 0, -2147483647 - 1 + 255},
      {0, 0, 65536, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorRGB(c.r, c.g, c.b), c.colour) << c.r << " " << c.g << " " << c.b;
  }
}

}  // namespace
}  // namespace vorn
