#include <gtest/gtest.h>
#include <vorn/Entities.h>
#include <vorn/Extents.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "ShapeExtents.h"
#include "TestSupport.h"

namespace vorn {
namespace {

struct ExtentsCase {
  const char* name;
  const char16_t* lines;  // the file; its last entry is measured
  double minX, minY, maxX, maxY;
};

class ExtentsOfEachKind : public ::testing::TestWithParam<ExtentsCase> {};

TEST_P(ExtentsOfEachKind, AreExact) {
  const ExtentsCase& c = GetParam();
  TJGdata jg;
  jg.ReadText(c.lines);
  ASSERT_GT(jg.EntN, 0);
  const TExtents box = EntryExtents(jg, jg.EntNo[static_cast<std::size_t>(jg.EntN - 1)]);
  ASSERT_FALSE(box.empty);
  EXPECT_NEAR(box.minX, c.minX, 1e-9);
  EXPECT_NEAR(box.minY, c.minY, 1e-9);
  EXPECT_NEAR(box.maxX, c.maxX, 1e-9);
  EXPECT_NEAR(box.maxY, c.maxY, 1e-9);
}

const double kSin10 = std::sin(std::numbers::pi / 18), kCos10 = std::cos(std::numbers::pi / 18);
const double kSqrtHalf = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    Table, ExtentsOfEachKind,
    ::testing::Values(
        ExtentsCase{"Line", u"1 2 30 -4", 1, -4, 30, 2},
        ExtentsCase{"Circle", u"ci 5 5 2", 3, 3, 7, 7},
        ExtentsCase{"QuarterArc", u"ci 50 50 25 0 90 1 0", 50, 50, 75, 75},
        // From 270 on through 360 to 90: the right half, with its extreme point at t = 0.
        ExtentsCase{"ArcThrough360", u"ci 0 0 10 270 90 1 0", 0, -10, 10, 10},
        // On a circle the tilt turns where t is counted from: t = 0..90 from 90 degrees.
        ExtentsCase{"TiltedCircleArc", u"ci 0 0 10 0 90 1 90", -10, 0, 0, 10},
        // A whole ellipse standing upright: its semi-axis 10 along y, 5 along x.
        ExtentsCase{"UprightEllipse", u"ci 0 0 10 0 360 0.5 90", -5, -10, 5, 10},
        // The half of that ellipse from t = 0 (at the top) to 180: the left half.
        ExtentsCase{"HalfEllipse", u"ci 0 0 10 0 180 0.5 90", -5, -10, 0, 10},
        // A whole ellipse at 45 degrees: the extremes lie between its axes, at
        // sqrt(a² cos² k + b² sin² k) from the centre.
        ExtentsCase{"TiltedEllipse", u"ci 0 0 10 0 360 0.5 45", -std::sqrt(62.5), -std::sqrt(62.5),
                    std::sqrt(62.5), std::sqrt(62.5)},
        // Clockwise (a negative ratio): t = 0..90 runs below the axis.
        ExtentsCase{"ClockwiseArc", u"ci 0 0 10 0 90 -1 0", 0, -10, 10, 0},
        ExtentsCase{"Point", u"pt 3 4", 3, 4, 3, 4},
        ExtentsCase{"Mark", u"pt 3 4 2 45 3", 3, 4, 3, 4},
        // Three characters of width 2 with 1 between: 8 long, 3 high.
        ExtentsCase{"Text", u"cn0 2 3 1 1\nch 10 20 1 0 \"abc", 10, 20, 18, 23},
        // Upwards: along +y, its height towards -x.
        ExtentsCase{"TextUpwards", u"cn0 2 3 0 1\nch 10 20 0 5 \"ab", 7, 20, 10, 24},
        ExtentsCase{"TextAt45", u"cn0 1 1 0 1\nch 0 0 1 1 \"a", -kSqrtHalf, 0, kSqrtHalf,
                    2 * kSqrtHalf},
        // A character beyond U+FFFF is one character.
        ExtentsCase{"TextSurrogatePair", u"cn0 2 3 1 1\nch 0 0 1 0 \"\U0001F600x", 0, 0, 5, 3},
        // The line from (0, 0) to (30, 40) and the text "50" of the default size 3 by 3.
        ExtentsCase{"Dimension", u"msg\n0 0 30 40\ncs 28 39 1 0 \"50", 0, 0, 34, 42},
        ExtentsCase{"Block", u"BL 7 8 door", 7, 8, 7, 8},
        ExtentsCase{"Solid2", u"sl 0 0 10 5", 0, 0, 10, 5},
        ExtentsCase{"Solid3", u"sl 0 0 10 0 3 -7", 0, -7, 10, 0},
        ExtentsCase{"Solid4", u"sl 0 0 10 0 12 10 -1 9", -1, 0, 12, 10},
        // A quarter sector: its centre and the arc.
        ExtentsCase{"SectorQuarter", u"sc 2 2 5 1 0 0 90 5", 2, 2, 7, 7},
        ExtentsCase{"SectorWhole", u"se 1 1 5 1 0 0 360 0", -4, -4, 6, 6},
        // From t = 10 to 90: the ring's inner edge, not its centre, is the lowest point.
        ExtentsCase{"RingPiece", u"so 0 0 5 1 0 10 80 2", 0, 2 * kSin10, 5 * kCos10, 5},
        // A negative sweep runs clockwise from the start: t = 270..360.
        ExtentsCase{"RingNegativeSweep", u"sg 0 0 5 1 0 0 -90 2", 0, -5, 5, 0},
        ExtentsCase{"RingWhole", u"so 0 0 5 0.5 0 0 360 2", -5, -2.5, 5, 2.5}),
    test::CaseName{});

// The extremes of ellipse arcs agree with the curve sampled finely, whatever the tilt, ratio,
// start and sweep: no sampled point lies outside, and every side is reached.
TEST(Extents, EllipseArcsHoldTheirSampledCurve) {
  for (const double tilt : {0.0, 17.0, 90.0, 135.0, -60.0}) {
    for (const double he : {1.0, 0.3, -0.5, 2.0}) {
      for (const auto& [sa, ea] :
           {std::pair{0.0, 90.0}, {300.0, 45.0}, {10.0, 350.0}, {-30.0, 200.0}, {100.0, 100.5}}) {
        const render::TEllipsePiece piece{3, -2, 7, 7 * he, tilt, sa, render::ArcSweep(sa, ea)};
        TExtents box;
        render::AddPiece(box, piece);
        TExtents sampled;
        for (int k = 0; k <= 20000; ++k) {
          const render::TPoint p = piece.At(sa + piece.sweep * k / 20000);
          sampled.Add(p.x, p.y);
        }
        const std::string what = "tilt " + std::to_string(tilt) + " he " + std::to_string(he) +
                                 " from " + std::to_string(sa) + " to " + std::to_string(ea);
        EXPECT_LE(box.minX, sampled.minX + 1e-12) << what;
        EXPECT_LE(box.minY, sampled.minY + 1e-12) << what;
        EXPECT_GE(box.maxX, sampled.maxX - 1e-12) << what;
        EXPECT_GE(box.maxY, sampled.maxY - 1e-12) << what;
        EXPECT_NEAR(box.minX, sampled.minX, 1e-5) << what;
        EXPECT_NEAR(box.minY, sampled.minY, 1e-5) << what;
        EXPECT_NEAR(box.maxX, sampled.maxX, 1e-5) << what;
        EXPECT_NEAR(box.maxY, sampled.maxY, 1e-5) << what;
      }
    }
  }
}

TEST(Extents, OfChosenEntriesAndOfTheModel) {
  TJGdata jg;
  jg.ReadText(u"0 0 1 1\nci 10 10 1\npt -5 3\n");
  const std::vector<int> chosen = {1, 2, 7, -1};
  const TExtents some = EntriesExtents(jg, chosen);
  EXPECT_EQ((std::vector{some.minX, some.minY, some.maxX, some.maxY}),
            (std::vector{-5.0, 3.0, 11.0, 11.0}));
  const TExtents all = ModelExtents(jg);
  EXPECT_EQ((std::vector{all.minX, all.minY, all.maxX, all.maxY}),
            (std::vector{-5.0, 0.0, 11.0, 11.0}));
  EXPECT_TRUE(EntriesExtents(jg, std::vector<int>{}).empty);
  EXPECT_TRUE(ModelExtents(TJGdata{}).empty);
}

TEST(Extents, NoneForNumbersThatAreNotFiniteOrEntriesWithoutRecord) {
  TJGdata jg;
  jg.ReadText(u"0 0 1 1\nci 0 0 1e308 0 90 1e308 0\n");
  jg.EntLine[0].x2 = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(EntryExtents(jg, jg.EntNo[0]).empty);
  // Finite numbers whose curve overflows.
  EXPECT_TRUE(EntryExtents(jg, jg.EntNo[1]).empty);
  EXPECT_TRUE(EntryExtents(jg, TEntNo{kCircle, 5}).empty);
  EXPECT_TRUE(EntryExtents(jg, TEntNo{99, 0}).empty);
  EXPECT_TRUE(ModelExtents(jg).empty);
}

}  // namespace
}  // namespace vorn
