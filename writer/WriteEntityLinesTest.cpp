/*
 * Pins down, line by line, the text a TJGdata buffers for drawing calls, and which calls it drops
 * without a line. Table cases share one test body: a fresh object is set up with S_Init, the case
 * makes its calls, and the buffer is compared whole with the expected lines. A dropped call
 * therefore shows only as a gap in the expected list, and order matters as much as content. The
 * polyline tests at the end work on the object directly, because they also check the pending
 * segments and how these outlive or leave the buffer.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

using test::BufferedLines;
using test::Lines;
using test::PrintTo;

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores, as GoogleTest requires. The lines are the complete output of
// run, not a selection.
struct EntityCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  Lines lines;
};

class EntityLines : public testing::TestWithParam<EntityCase> {};

TEST_P(EntityLines, AreWrittenExactly) {
  TJGdata jg;
  jg.S_Init();
  // The expected lists start with the first entity's line, so nothing from this set-up may show up
  // among the buffered lines.
  GetParam().run(jg);
  EXPECT_EQ(BufferedLines(jg), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EntityLines,
    testing::Values(
        EntityCase{"LinesAndTheirTolerance",
                   [](TJGdata& jg) {
                     jg.S_Line(0, 0, 100, 50);
                     jg.S_Line(5, 5, 5, 5);
                     // Both differences are 5e-11, under the 1e-10 tolerance, so no line comes
                     // out. The next two calls differ by exactly 1e-10 along one axis and are
                     // written: for lines the limit itself still counts as length, and the sign of
                     // the difference doesn't matter.
                     jg.S_Line(0, 0, 5e-11, -5e-11);
                     jg.S_Line(0, 0, 1e-10, 0);
                     jg.S_Line(0, 0, 0, -1e-10);
                     jg.S_Line(-1.5, 2, 3, 4);
                   },
                   {u"0 0 100 50", u"0 0 1E-10 0", u"0 0 0 -1E-10", u"-1.5 2 3 4"}},
        // A line that begins where the one before it ended starts with that line's end as
        // written; any other line in between, or a dropped line, starts afresh.
        EntityCase{"LinesThatContinueTheOneBefore",
                   [](TJGdata& jg) {
                     // Negative zero is written as plain 0, and the next line, starting at
                     // positive 0, must show the same text.
                     jg.S_Line(0, 0, 1.25, -0.0);
                     // A third comes out with 15 significant digits, both as this line's end and
                     // as the next line's start.
                     jg.S_Line(1.25, 0, 1.0 / 3, 7);
                     jg.S_Line(1.0 / 3, 7, 2, 2);
                     jg.S_Line(2, 2, 2, 2);  // dropped: no length
                     jg.S_Line(2, 2, 3, 3);
                     jg.S_Ten(3, 3);
                     jg.S_Line(3, 3, 4, 4);
                     // Only x matches the previous end of 4 4, so y has to be written from this
                     // call's own value.
                     jg.S_Line(4, 5, 6, 7);
                     jg.S_PLineStart();
                     jg.S_Line(6, 7, 8, 9);
                     // The previous end was 8 9; the same two numbers swapped are not a
                     // continuation.
                     jg.S_Line(9, 8, 6, 7);
                   },
                   {u"0 0 1.25 0", u"1.25 0 0.333333333333333 7", u"0.333333333333333 7 2 2",
                    u"2 2 3 3", u"pt 3 3", u"3 3 4 4", u"4 5 6 7", u"pl", u"6 7 8 9", u"9 8 6 7"}},
        EntityCase{"PointsAndMarks",
                   [](TJGdata& jg) {
                     jg.S_Ten(10, 20.5);
                     // A third number of zero, or within the tolerance of it like -1e-11 below, is
                     // written as 1. Other values stay, including -2 and 1e-9.
                     jg.S_Mark(10, 20, 0, 45, 3);
                     // The last number is kept at -7 and at 11, but 12 and -8 just outside are
                     // both written as -3.
                     jg.S_Mark(10, 20, 2, 0, 12);
                     jg.S_Mark(1, 2, -1e-11, 0, -8);
                     jg.S_Mark(1, 2, -2, 0, -7);
                     jg.S_Mark(1, 2, 1e-9, 0, 11);
                   },
                   {u"pt 10 20.5", u"pt 10 20 1 45 3", u"pt 10 20 2 0 -3", u"pt 1 2 1 0 -3",
                    u"pt 1 2 -2 0 -7", u"pt 1 2 1E-9 0 11"}},
        EntityCase{"CirclesAndArcs",
                   [](TJGdata& jg) {
                     jg.S_Circle(0, 0, 25);
                     jg.S_Circle(0, 0, 0);
                     jg.S_Circle(0, 0, -5);
                     // Unlike a line's length, a radius of exactly 1e-10 is dropped; 2e-10 is the
                     // one that gets through. Zero and negative radii are dropped too.
                     jg.S_Circle(0, 0, 1e-10);
                     jg.S_Circle(0, 0, 2e-10);
                     jg.S_Arc(0, 0, 10, 0, 90, 1, 0);
                     // The sixth number may be negative but not zero within the tolerance: 0 and
                     // -1e-10 drop the arc, -1 is written as it is.
                     jg.S_Arc(0, 0, 10, 0, 90, 0, 0);
                     jg.S_Arc(0, 0, 10, 0, 90, -1e-10, 0);
                     jg.S_Arc(0, 0, 10, 0, 90, -1, 0);
                     jg.S_Arc(0, 0, -10, 0, 90, 1, 0);
                     jg.S_Arc(1, 2, 3, 4.5, 5, 0.5, 30);
                   },
                   {u"ci 0 0 25", u"ci 0 0 2E-10", u"ci 0 0 10 0 90 1 0", u"ci 0 0 10 0 90 -1 0",
                    u"ci 1 2 3 4.5 5 0.5 30"}},
        EntityCase{"TextKindsAndContent",
                   [](TJGdata& jg) {
                     jg.S_Text(9, 100, 50, 300, 0, u"1.5m");
                     // Runs one step past both ends of the range: 0 to 9 each have their own
                     // prefix, from ch to c2, while -1 and 10 fall back to ch.
                     for (int no = -1; no <= 10; ++no) jg.S_Text(no, 0, 0, 1, 0, u"x");
                     // The content follows the opening quote unchanged. Inner quotes are not
                     // escaped, outer spaces stay and no closing quote is added.
                     jg.S_Text(2, 0, 0, 0, -2, u"  a \"b\" ");
                   },
                   {u"c2 100 50 300 0 \"1.5m", u"ch 0 0 1 0 \"x", u"ch 0 0 1 0 \"x",
                    u"cv 0 0 1 0 \"x", u"cs 0 0 1 0 \"x", u"cr 0 0 1 0 \"x", u"co 0 0 1 0 \"x",
                    u"cp 0 0 1 0 \"x", u"ct 0 0 1 0 \"x", u"ck 0 0 1 0 \"x", u"cz 0 0 1 0 \"x",
                    u"c2 0 0 1 0 \"x", u"ch 0 0 1 0 \"x", u"cs 0 0 0 -2 \"  a \"b\" "}},
        EntityCase{"TextsWithoutDirectionOrContent",
                   [](TJGdata& jg) {
                     jg.S_Text(9, 100, 50, 0, 0, u"1.5m");
                     // Both direction components sit exactly at 1e-10, which is still too small;
                     // one component of 2e-10 is enough in the last call.
                     jg.S_Text(9, 100, 50, 1e-10, -1e-10, u"1.5m");
                     jg.S_Text(9, 100, 50, 1, 0, u"");
                     // The ideographic space U+3000 and the tab count as blank, just like an
                     // ordinary space.
                     jg.S_Text(9, 100, 50, 1, 0, u" \u3000\t ");
                     jg.S_Text(9, 100, 50, 0, 2e-10, u"v");
                   },
                   {u"c2 100 50 0 2E-10 \"v"}},
        EntityCase{"DimensionWithBlankTextShowsItsLength",
                   [](TJGdata& jg) {
                     jg.S_Dim(0, 0, 3, 4, 1, 1, 10, 0, u"");
                     // Blank text is replaced by the distance between the two points, here the
                     // root of 2, rounded to ten decimals: 1.41421356237... becomes 1.4142135624.
                     jg.S_Dim(0, 0, 1, 1, 0, 0, 0, 1, u" \u3000");
                   },
                   {u"msg", u"0 0 3 4", u"cs 1 1 10 0 \"5", u"msg", u"0 0 1 1",
                    u"cs 0 0 0 1 \"1.4142135624"}},
        // The exact lengths lie just below a half of 1e-10 (256.56383221334999689... and
        // 307.17584540454998887...): rounding the quotient in double precision would
        // push them up to ...134 and ...046.
        EntityCase{"DimensionLengthJustBelowAHalf",
                   [](TJGdata& jg) {
                     // The squares sum to 65825 here and to 94357 in the next call; the rounding
                     // has to be decided from those roots.
                     jg.S_Dim(0, 0, 215, 140, 0, 0, 1, 0, u"");
                     jg.S_Dim(0, 0, 234, 199, 0, 0, 1, 0, u"");
                   },
                   {u"msg", u"0 0 215 140", u"cs 0 0 1 0 \"256.5638322133", u"msg", u"0 0 234 199",
                    u"cs 0 0 1 0 \"307.1758454045"}},
        EntityCase{"DimensionKeepsItsTextAndDropsDegenerateOnes",
                   [](TJGdata& jg) {
                     jg.S_Dim(0, 0, 3, 4, 1, 1, 10, 0, u" 12 m");
                     // Coinciding end points drop the whole group, msg line included, and so does
                     // the zero text direction in the next call. No half-written dimension may
                     // remain.
                     jg.S_Dim(2, 2, 2, 2, 1, 1, 10, 0, u"x");
                     jg.S_Dim(0, 0, 3, 4, 1, 1, 0, 0, u"x");
                   },
                   {u"msg", u"0 0 3 4", u"cs 1 1 10 0 \" 12 m"}},
        EntityCase{"TwoAndThreePointSolids",
                   [](TJGdata& jg) {
                     jg.S_Solid2(0, 0, 10, 0);
                     jg.S_Solid2(0, 0, 0, 5e-11);
                     // A triangle with two coinciding corners is dropped, not reduced to a
                     // two-point solid. The three calls from here cover the three possible pairs.
                     jg.S_Solid3(0, 0, 10, 0, 0, 0);
                     jg.S_Solid3(0, 0, 10, 0, 10, 0);
                     jg.S_Solid3(0, 0, 0, 0, 10, 0);
                     jg.S_Solid3(0, 0, 10, 0, 10, 10);
                   },
                   {u"sl 0 0 10 0", u"sl 0 0 10 0 10 10"}},
        // Each step of the cascade, in its order; the triangle left is always 0 0 10 0 5 9.
        EntityCase{"FourPointSolidCascade",
                   [](TJGdata& jg) {
                     jg.S_Solid4(0, 0, 0, 0, 10, 0, 5, 9);   // P1 on P2
                     jg.S_Solid4(0, 0, 10, 0, 0, 0, 5, 9);   // P3 on P1
                     jg.S_Solid4(0, 0, 10, 0, 5, 9, 0, 0);   // P4 on P1
                     jg.S_Solid4(0, 0, 10, 0, 10, 0, 5, 9);  // P3 on P2
                     jg.S_Solid4(0, 0, 10, 0, 5, 9, 10, 0);  // P4 on P2
                     jg.S_Solid4(0, 0, 10, 0, 5, 9, 5, 9);   // P4 on P3
                     // Only two distinct points are left, (0,0) and (5,9), so nothing is written.
                     jg.S_Solid4(0, 0, 0, 0, 5, 9, 5, 9);    // two pairs
                     jg.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10);
                   },
                   {u"sl 0 0 10 0 5 9", u"sl 0 0 10 0 5 9", u"sl 0 0 10 0 5 9", u"sl 0 0 10 0 5 9",
                    u"sl 0 0 10 0 10 10 0 10"}},
        EntityCase{"CircularSolids",
                   [](TJGdata& jg) {
                     // The accepted last numbers differ between the two calls: S_SolidC writes 5
                     // but gives no line for 1, while S_SolidD below gives none for 5.
                     for (int cod : {-1, 0, 1, 5, 100}) jg.S_SolidC(0, 0, 5, 1, 0, 0, 360, cod);
                     jg.S_SolidC(0, 0, 0, 1, 0, 0, 360, 5);
                     jg.S_SolidC(0, 0, 5, 0, 0, 0, 360, 5);
                     for (int cod : {0, 5, 100}) jg.S_SolidD(0, 0, 5, 1, 0, 0, 360, cod);
                     jg.S_SolidD(0, 0, 5, -1e-10, 0, 0, 360, 0);
                   },
                   {u"sc 0 0 5 1 0 0 360 -1", u"sc 0 0 5 1 0 0 360 0", u"sc 0 0 5 1 0 0 360 5",
                    u"sc 0 0 5 1 0 0 360 100", u"se 0 0 5 1 0 0 360 0", u"se 0 0 5 1 0 0 360 100"}},
        EntityCase{"RingSolids",
                   [](TJGdata& jg) {
                     jg.S_SolidO(0, 0, 5, 1, 0, 0, 360, 2);
                     jg.S_SolidO(0, 0, 5, 1, 0, 0, 360, 5);
                     // This is 5e-11 short of the third number, 5, so it counts as equal and is
                     // dropped. The last number must be clearly smaller: 4.9 passes below, 6 does
                     // not.
                     jg.S_SolidO(0, 0, 5, 1, 0, 0, 360, 4.99999999995);
                     jg.S_SolidO(0, 0, 5, 1, 0, 0, 360, 0);
                     jg.S_SolidO(0, 0, 5, 0, 0, 0, 360, 2);
                     jg.S_SolidO(0, 0, 0, 1, 0, 0, 360, -2);
                     jg.S_SolidG(1, 2, 5, -1, 10, 20, 90, 4.9);
                     jg.S_SolidG(1, 2, 5, -1, 10, 20, 90, 6);
                   },
                   {u"so 0 0 5 1 0 0 360 2", u"sg 1 2 5 -1 10 20 90 4.9"}},
        // A NaN or an infinity in any number of the geometry drops the entity; a dimension
        // whose blank text would show an infinite length too.
        EntityCase{"NonFiniteGeometryIsDropped",
                   [](TJGdata& jg) {
                     // Comparisons such as less-than are false for a NaN, so a tolerance check
                     // alone may let one through.
                     constexpr double nan = std::numeric_limits<double>::quiet_NaN();
                     constexpr double inf = std::numeric_limits<double>::infinity();
                     jg.S_Line(0, 0, nan, 1);
                     jg.S_Line(-inf, 0, 1, 1);
                     jg.S_Ten(inf, 0);
                     jg.S_Mark(0, 0, nan, 0, 1);
                     jg.S_Mark(0, 0, 1, -inf, 1);
                     jg.S_Circle(1, 2, nan);
                     jg.S_Circle(1, 2, inf);
                     jg.S_Arc(1, 2, 3, 0, nan, 1, 0);
                     jg.S_Arc(1, 2, 3, 0, 90, 1, inf);
                     jg.S_Text(0, nan, 0, 1, 0, u"a");
                     jg.S_Text(0, 0, 0, inf, 0, u"a");
                     jg.S_Dim(0, 0, 1, 0, 0, nan, 1, 0, u"a");
                     // The coordinates are finite, but the distance of 3e308 exceeds the largest
                     // double, about 1.8e308. The last call has the same span with its own text
                     // and is kept, since no length has to be shown.
                     jg.S_Dim(-1.5e308, 0, 1.5e308, 0, 0, 0, 1, 0, u" ");
                     jg.S_Solid2(0, 0, 1, nan);
                     jg.S_Solid3(0, 0, 1, 0, inf, 1);
                     jg.S_Solid4(0, 0, 1, 0, 1, 1, nan, 1);
                     jg.S_Solid4(0, 0, 0, 0, 1, 1, nan, 1);  // non-finite before the cascade
                     jg.S_SolidC(0, 0, 5, 1, 0, nan, 360, 0);
                     jg.S_SolidD(0, 0, 5, inf, 0, 0, 360, 0);
                     jg.S_SolidO(0, 0, inf, 1, 0, 0, 360, 2);
                     jg.S_SolidG(0, 0, 5, 1, 0, 0, 360, nan);
                     jg.S_Dim(-1.5e308, 0, 1.5e308, 0, 0, 0, 1, 0, u"huge");
                   },
                   {u"msg", u"-1.5E308 0 1.5E308 0", u"cs 0 0 1 0 \"huge"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Polyline, PendingSegmentsAreWrittenAsOneGroup) {
  TJGdata jg;
  jg.S_PLine();
  EXPECT_EQ(jg.t_Mem.size(), 0u);

  jg.S_PLineSet(0, 0, 10, 0);
  EXPECT_EQ(jg.t_PLine.size(), 1u);
  jg.S_PLine();
  EXPECT_EQ(BufferedLines(jg), (Lines{u"0 0 10 0"}));  // one segment: no brackets

  // Empties the buffered lines but not the pending segments, so the first segment reappears in the
  // group below.
  jg.StopGaibu();
  // A segment without length is stored and counted, hence 3 pending, but it is skipped on writing,
  // which leaves two lines between the brackets.
  jg.S_PLineSet(10, 0, 10, 0);
  jg.S_PLineSet(10, 0, 10, 10);
  EXPECT_EQ(jg.t_PLineN, 3);
  EXPECT_EQ(jg.t_PLine.size(), 3u);  // exactly the count, no blocks
  jg.S_PLine();
  jg.S_PLine();  // the segments stay pending until reset
  const Lines group = {u"pl", u"0 0 10 0", u"10 0 10 10", u"#"};
  Lines twice = group;
  twice.insert(twice.end(), group.begin(), group.end());
  EXPECT_EQ(BufferedLines(jg), twice);

  jg.S_PLineReset();
  EXPECT_EQ(jg.t_PLineN, 0);
  // The reset gives the memory back as well; clearing the vector alone would leave its capacity.
  EXPECT_EQ(jg.t_PLine.capacity(), 0u);
  jg.S_PLine();
  // Still the two groups of four lines from before: with nothing pending, S_PLine adds neither
  // segments nor brackets.
  EXPECT_EQ(jg.t_Mem.size(), 8u);
}

// The brackets can also be written by hand around ordinary S_Line calls, without the pending list.
// Here even a single segment gets them, whereas S_PLine leaves them out for one.
TEST(Polyline, BracketsAlone) {
  TJGdata jg;
  jg.S_PLineStart();
  jg.S_Line(0, 0, 1, 1);
  jg.S_PLineEnd();
  EXPECT_EQ(BufferedLines(jg), (Lines{u"pl", u"0 0 1 1", u"#"}));
}

}  // namespace
}  // namespace vorn
