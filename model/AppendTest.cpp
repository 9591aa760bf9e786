/*
 * Checks which values the A_ operations accept, replace or refuse, and what they leave in the
 * model. Setters are judged by the pending w_ values, with t_Mem expected to stay empty; entity
 * operations by the count in EntN, the reading order in EntNo and the record in the array of its
 * kind. Tables of cases pair an append with its expected result, and a second table repeats the
 * operations with an explicit attribute record. Later tests cover arguments taken from an array
 * that grows during the call, and the last follows an appended entity through to the written
 * lines.
 */
#include <gtest/gtest.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

using test::Lines;
using test::PrintTo;

// Flattens the attributes into one array, so a single EXPECT_EQ compares all seven values. The
// order is the one to read a failure by: IPNo, LGrp, Lay, Col, Ltp, Wid, Attr.
std::array<int, 7> Fields(const TEntAttr& a) {
  return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}

TEST(AppendSetters, ReplaceOutOfRangeValuesAndWriteNothing) {
  TJGdata jg;
  jg.S_Init();
  // The current width and font get recognisable values, so a fallback to them can be told from a
  // reset to zero or to a default.
  jg.CurWid = 3;
  jg.CurFont = u"<Cur>";

  // The two ends are treated differently: a negative width falls back to CurWid, here 3, while
  // 40000 becomes 0 and 30000 is kept.
  jg.A_Wid(-1);
  EXPECT_EQ(jg.w_Wid, 3);
  jg.A_Wid(40000);
  EXPECT_EQ(jg.w_Wid, 0);
  jg.A_Wid(30000);
  EXPECT_EQ(jg.w_Wid, 30000);
  // A base point past 8 becomes 0, with no fallback to a current value.
  jg.A_Mbs(9);
  EXPECT_EQ(jg.w_Mbs, 0);
  jg.A_Mbs(8);
  EXPECT_EQ(jg.w_Mbs, 8);
  jg.A_Font(u"<>");
  EXPECT_EQ(jg.w_Font, u"<Cur>");
  // Setting another font first makes the next check meaningful: without it w_Font would still hold
  // the fallback from the call before.
  jg.A_Font(u"<Other>");
  jg.A_Font(u"");
  EXPECT_EQ(jg.w_Font, u"<Cur>");
  // 24 is 16 + 8, and the 8 is dropped when 16 is present, which leaves 16. In 32 + 8 + 1 there is
  // no 16, so the 8 stays, and only the 32 is dropped, which leaves 9.
  jg.A_Attr(24);
  EXPECT_EQ(jg.w_Attr, 16);
  jg.A_Attr(32 + 8 + 1);
  EXPECT_EQ(jg.w_Attr, 9);
  EXPECT_FALSE(jg.A_LGrp(99));  // refused: the file carries one hexadecimal digit
  EXPECT_EQ(jg.w_LGrp, 0);

  // The second argument chooses how the number is read. With mode 1, 12 is a running number and is
  // stored as code 103; with mode 0 it is the code itself and stays 12. aCol follows the resulting
  // code, not the argument.
  jg.A_Col(12, 1);
  EXPECT_EQ(jg.w_Col, 103);
  EXPECT_EQ(jg.aCol, 255 * 256);  // code 103 is green
  jg.A_Col(12, 0);
  EXPECT_EQ(jg.w_Col, 12);
  EXPECT_EQ(jg.aCol, 0);
  // Line types are converted in the same way, but by their own mapping: running number 10 is
  // stored as 11.
  jg.A_Ltp(10, 1);
  EXPECT_EQ(jg.w_Ltp, 11);
  jg.A_PCol(0, 1);  // running number 0 is the host's current colour
  EXPECT_EQ(jg.w_PtCol, jg.CurCol);
  EXPECT_EQ(jg.aCol, jg.GetColorDisp(jg.CurCol));

  // One component out of range makes the whole colour 0; 300 is not clamped to 255. Green is the
  // second byte of the packed value, so (0, 1, 0) gives 1 * 256 = 256.
  jg.A_SColRGB(300, 0, 0);
  EXPECT_EQ(jg.w_SlCol, 0);
  jg.A_SColRGB(0, 1, 0);
  EXPECT_EQ(jg.w_SlCol, 256);
  EXPECT_EQ(jg.aSCol, 256);
  // 0x1000000 is the first value that no longer fits in 24 bits, and it is replaced by 0. Any
  // change to the solid colour has to reach aSCol too, as the checks below require.
  jg.A_SCol(0x1000000);
  EXPECT_EQ(jg.w_SlCol, 0);
  jg.A_SCol(0x123456);
  EXPECT_EQ(jg.w_SlCol, 0x123456);
  EXPECT_EQ(jg.aSCol, 0x123456);

  EXPECT_EQ(jg.t_Mem.size(), 0u);
  // The setters assign no w_Flg member themselves, so these flags must still read true after all
  // the calls above.
  for (bool flag : {jg.w_FlgLGrp, jg.w_FlgLay, jg.w_FlgCol, jg.w_FlgLtp, jg.w_FlgWid, jg.w_FlgMjs,
                    jg.w_FlgMbs, jg.w_FlgFont, jg.w_FlgPCol, jg.w_FlgSCol}) {
    EXPECT_TRUE(flag);
  }
}

// A layer group or layer outside 0..15 is refused, and the pending one stays; 0 and 15 are
// taken.
TEST(AppendSetters, LayerOutside0To15IsRefusedAndThePendingOneStays) {
  // Pointers to members let one loop run the same checks on both setters, each against the pending
  // value it owns.
  struct Setter {
    const char* name;
    bool (TJGdata::*set)(int);
    int TJGstate::*pending;
  };
  const Setter setters[] = {{"A_LGrp", &TJGdata::A_LGrp, &TJGstate::w_LGrp},
                            {"A_Lay", &TJGdata::A_Lay, &TJGstate::w_Lay}};
  for (const Setter& s : setters) {
    SCOPED_TRACE(s.name);
    TJGdata jg;
    // Starts from 7, which is neither refused below nor an end of the range, so a refused call
    // that stored something would show.
    ASSERT_TRUE((jg.*s.set)(7));
    // -1 and 16 are the nearest values outside the range; the two extremes of int guard against a
    // check that narrows or overflows.
    for (const int refused : {-1, 16, 0x7FFFFFFF, INT_MIN}) {
      EXPECT_FALSE((jg.*s.set)(refused)) << refused;
      EXPECT_EQ(jg.*s.pending, 7) << refused;
    }
    for (const int taken : {0, 15}) {
      EXPECT_TRUE((jg.*s.set)(taken));
      EXPECT_EQ(jg.*s.pending, taken);
    }
    EXPECT_EQ(jg.t_Mem.size(), 0u);
  }
}

// A font with a control character, NUL included, is refused and the pending font stays; a
// blank or a character from U+0020 up is taken.
TEST(AppendSetters, FontWithAControlCharacterIsRefusedAndThePendingOneStays) {
  using namespace std::string_literals;
  TJGdata jg;
  ASSERT_TRUE(jg.A_Font(u"<F>"));
  // The s suffix matters for the strings with NUL: it keeps their full length, whereas building a
  // u16string from the plain literal would stop at the first NUL and test "<A" or an empty font
  // instead.
  for (const std::u16string& font :
       {u"<A\0B>"s, u"\0"s, u"<F>\t"s, u"\n<F>"s, u"<F\r>"s, u"\x1F"s}) {
    SCOPED_TRACE(testing::PrintToString(font));
    EXPECT_FALSE(jg.A_Font(font));
    EXPECT_EQ(jg.w_Font, u"<F>");
  }
  // U+007F lies above the limit and is taken, although ASCII counts DEL among its control
  // characters.
  for (const std::u16string& font : {u"<F G>"s, u"<\x7F>"s, std::u16string(kDefaultFont)}) {
    EXPECT_TRUE(jg.A_Font(font));
    EXPECT_EQ(jg.w_Font, font);
  }
}

TEST(AppendSetters, TextSizeOutsideTheTableFallsBackToTheCurrentOne) {
  TJGdata jg;
  // Kind 0 carries its own sizes, so when 11 is rejected the whole current set 4, 5, 6, 7 is taken
  // and the arguments, all 1, are dropped.
  jg.CurMjs = 0;
  jg.CurMjsW = 4;
  jg.CurMjsH = 5;
  jg.CurMjsD = 6;
  jg.CurMjsC = 7;
  jg.A_Mjs(11, 1, 1, 1, 1, 0);
  EXPECT_EQ(jg.w_Mjs, 0);
  // The colour is cast to double so that it fits in one array with the three sizes.
  EXPECT_EQ((std::array<double, 4>{jg.w_MjsW, jg.w_MjsH, jg.w_MjsD, double(jg.w_MjsC)}),
            (std::array<double, 4>{4, 5, 6, 7}));

  jg.CurMjs = 4;  // a standard kind keeps the sizes given
  // Only the kind is replaced here: -1 becomes 4, the sizes 1, 2, 3 stay, and running colour 12
  // still becomes code 103, which aCol then shows.
  jg.A_Mjs(-1, 1, 2, 3, 12, 1);
  EXPECT_EQ(jg.w_Mjs, 4);
  EXPECT_EQ((std::array<double, 4>{jg.w_MjsW, jg.w_MjsH, jg.w_MjsD, double(jg.w_MjsC)}),
            (std::array<double, 4>{1, 2, 3, 103}));
  EXPECT_EQ(jg.aCol, 255 * 256);
}

// One append call and its expected outcome. Kind 0 can stand for nothing because no entity kind
// has that code.
struct AcceptCase {
  const char* name;
  std::function<void(TJGdata&)> append;
  int kind;  // the kind appended, 0 for nothing
};

class AppendAcceptance : public testing::TestWithParam<AcceptCase> {};

TEST_P(AppendAcceptance, AppendsOneEntryOrNothing) {
  const AcceptCase& c = GetParam();
  TJGdata jg;
  jg.A_Circle(0, 0, 1);  // an entity before, so the new entry's index is checked too
  c.append(jg);
  // A refused append must leave just the circle stored above.
  if (c.kind == 0) {
    EXPECT_EQ(jg.EntN, 1);
    return;
  }
  ASSERT_EQ(jg.EntN, 2);
  EXPECT_EQ(jg.EntNo[1].yn, c.kind);
  // The index in EntNo counts within the array of the record's own kind, not over all entities. A
  // second circle is therefore number 1, while the first record of another kind is number 0 even
  // though it comes second in the reading order.
  EXPECT_EQ(jg.EntNo[1].no, c.kind == kCircle ? 1 : 0);
}

// The limits are probed at a tolerance of 1e-10. The line to (9e-11, -9e-11) is about 1.27e-10
// long and still refused, so the points are compared by coordinate, not by distance. A difference
// of exactly 1e-10 makes a line, but a radius must exceed 1e-10. A zero ratio is replaced for an
// arc but refused for the circular solids. Blank text is refused for a text and accepted for a
// dimension. A_SolidD stores its record as kSolidE.
INSTANTIATE_TEST_SUITE_P(
    Append, AppendAcceptance,
    testing::Values(
        AcceptCase{"LineEqualPoints", [](TJGdata& jg) { jg.A_Line(5, 5, 5, 5); }, 0},
        AcceptCase{"LinePointsCloserThanTolerance",
                   [](TJGdata& jg) { jg.A_Line(0, 0, 9e-11, -9e-11); }, 0},
        AcceptCase{"LineExactlyToleranceApart", [](TJGdata& jg) { jg.A_Line(0, 0, 1e-10, 0); },
                   kLine},
        AcceptCase{"Point", [](TJGdata& jg) { jg.A_Ten(0, 0); }, kPoint},
        AcceptCase{"Mark", [](TJGdata& jg) { jg.A_Mark(0, 0, 0, 0, 99); }, kMark},
        AcceptCase{"CircleZeroRadius", [](TJGdata& jg) { jg.A_Circle(0, 0, 0); }, 0},
        AcceptCase{"CircleNegativeRadius", [](TJGdata& jg) { jg.A_Circle(0, 0, -5); }, 0},
        AcceptCase{"CircleRadiusAtTolerance", [](TJGdata& jg) { jg.A_Circle(0, 0, 1e-10); }, 0},
        AcceptCase{"Circle", [](TJGdata& jg) { jg.A_Circle(0, 0, 2e-10); }, kCircle},
        AcceptCase{"ArcZeroRadius", [](TJGdata& jg) { jg.A_Arc(0, 0, 0, 0, 90, 1, 0); }, 0},
        AcceptCase{"ArcZeroRatio", [](TJGdata& jg) { jg.A_Arc(0, 0, 1, 0, 90, 1e-10, 0); }, kArc},
        AcceptCase{"Arc", [](TJGdata& jg) { jg.A_Arc(0, 0, 1, 0, 90, -2e-10, 0); }, kArc},
        AcceptCase{"TextOfBlanks", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u" \u3000 "); }, 0},
        AcceptCase{"TextZeroVector", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 0, 0, u"a"); }, 0},
        AcceptCase{"Text", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 0, -1, u"a"); }, kText},
        AcceptCase{"DimZeroLine", [](TJGdata& jg) { jg.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"a"); }, 0},
        AcceptCase{"DimZeroTextVector", [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 1, 0, 0, 0, 0, u"a"); },
                   0},
        AcceptCase{"Dim", [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, u""); }, kDim},
        // A control character breaks the text's line: refused in every place, also where the
        // text would otherwise count as blank.
        AcceptCase{"TextWithNul",
                   [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, std::u16string(u"a\0b", 3)); }, 0},
        AcceptCase{"TextWithTab", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u"a\tb"); }, 0},
        AcceptCase{"TextEndingInLineFeed", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u"ab\n"); },
                   0},
        AcceptCase{"TextWithUnitSeparator",
                   [](TJGdata& jg) {
                     // The literal is split because a hexadecimal escape takes every hex digit
                     // that follows: "\x1Fab" would be the single character U+1FAB, with no
                     // control character in it.
                     jg.A_Text(0, 0, 0, 1, 0,
                               u"\x1F"
                               u"ab");
                   },
                   0},
        AcceptCase{"TextWithSpaceAndDel", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u"a b\x7F"); },
                   kText},
        AcceptCase{"DimWithCarriageReturn",
                   [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, u"1\r2"); }, 0},
        AcceptCase{"DimOfATabAlone", [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, u"\t"); },
                   0},
        AcceptCase{"DimWithNul",
                   [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, std::u16string(1, u'\0')); },
                   0},
        AcceptCase{"Solid2EqualPoints", [](TJGdata& jg) { jg.A_Solid2(1, 1, 1, 1); }, 0},
        AcceptCase{"Solid2", [](TJGdata& jg) { jg.A_Solid2(0, 0, 1, 0); }, kSolid2},
        AcceptCase{"Solid3ThirdOnFirst", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 0); }, 0},
        AcceptCase{"Solid3ThirdOnSecond", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 1, 0); }, 0},
        AcceptCase{"Solid3", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 1); }, kSolid3},
        AcceptCase{"SolidCCode1", [](TJGdata& jg) { jg.A_SolidC(0, 0, 5, 1, 0, 0, 360, 1); }, 0},
        AcceptCase{"SolidCZeroRatio", [](TJGdata& jg) { jg.A_SolidC(0, 0, 5, 0, 0, 0, 360, 5); },
                   0},
        AcceptCase{"SolidCCodeMinus1", [](TJGdata& jg) { jg.A_SolidC(0, 0, 5, 1, 0, 0, 360, -1); },
                   kSolidC},
        AcceptCase{"SolidDCode5", [](TJGdata& jg) { jg.A_SolidD(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
        AcceptCase{"SolidDCode100", [](TJGdata& jg) { jg.A_SolidD(0, 0, 5, 1, 0, 0, 360, 100); },
                   kSolidE},
        AcceptCase{"SolidOInnerEqualsOuter",
                   [](TJGdata& jg) { jg.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
        AcceptCase{"SolidOInnerZero", [](TJGdata& jg) { jg.A_SolidO(0, 0, 5, 1, 0, 0, 360, 0); },
                   0},
        AcceptCase{"SolidO", [](TJGdata& jg) { jg.A_SolidO(0, 0, 5, 1, 0, 0, 360, 2); }, kSolidO},
        AcceptCase{"SolidGZeroRatio", [](TJGdata& jg) { jg.A_SolidG(0, 0, 5, 0, 0, 0, 360, 2); },
                   0},
        AcceptCase{"SolidG", [](TJGdata& jg) { jg.A_SolidG(0, 0, 5, -1, 0, 0, 360, 2); }, kSolidG}),
    test::CaseName());

// An arc appended with ratio zero is kept with ratio 1, and so written; a zero ratio given to
// the writer directly still draws nothing.
TEST(Append, ArcOfZeroRatioIsStoredWithRatioOne) {
  TJGdata jg;
  // The append replaces the ratio before it checks the shape, so the record already holds 1 and
  // the writer has no zero to drop.
  jg.A_Arc(1, 2, 3, 0, 90, 0, 0.5);
  ASSERT_EQ(jg.EntArcN, 1);
  EXPECT_EQ(jg.EntArc[0].he, 1);
  jg.S_Init();
  // Writes the stored arc from the model; the S_Arc call after it goes straight to the writer with
  // ratio 0.
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  jg.S_Arc(1, 2, 3, 0, 90, 0, 0.5);
  const auto lines = test::BufferedLines(jg);
  // Two counts are needed. The first finds the stored arc with its ratio of 1; the second shows
  // that no other arc line was written, so the direct call left nothing, whatever ratio it might
  // have used.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), u"ci 1 2 3 0 90 1 0.5"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::u16string& l) { return l.starts_with(u"ci "); }),
            1);
}

// For a triangle only the first six numbers of expected are compared, and for kind 0 none are, so
// those cases can leave the rest out.
struct Solid4Case {
  const char* name;
  std::array<double, 8> p;
  int kind;                        // 0: nothing appended
  std::array<double, 8> expected;  // corners of the stored solid (x1, y1, ...)
};

class AppendSolid4 : public testing::TestWithParam<Solid4Case> {};

// When two neighbouring corners coincide, one of them is dropped and the other three keep their
// order: A, B, B, D becomes A, B, D. When opposite corners coincide, or two pairs do, no area is
// left and nothing is stored. P4 and P1 count as neighbours, so A, B, C, A becomes A, B, C.
TEST_P(AppendSolid4, CoincidingCornersLeaveATriangleOrNothing) {
  const Solid4Case& c = GetParam();
  TJGdata jg;
  const auto& p = c.p;
  jg.A_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
  if (c.kind == 0) {
    EXPECT_EQ(jg.EntN, 0);
    return;
  }
  ASSERT_EQ(jg.EntN, 1);
  ASSERT_EQ(jg.EntNo[0].yn, c.kind);
  // The triangle is stored by A_Solid3, so it has to be looked up in EntSld3; EntSld4 has no
  // record for it.
  if (c.kind == kSolid3) {
    const TEntSld3& s = jg.EntSld3[0];
    EXPECT_EQ((std::array<double, 6>{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}),
              (std::array<double, 6>{c.expected[0], c.expected[1], c.expected[2], c.expected[3],
                                     c.expected[4], c.expected[5]}));
  } else {
    const TEntSld4& s = jg.EntSld4[0];
    EXPECT_EQ((std::array<double, 8>{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}), c.expected);
  }
}

// Corners: A (0, 0), B (10, 0), C (10, 10), D (0, 10).
INSTANTIATE_TEST_SUITE_P(
    Append, AppendSolid4,
    testing::Values(
        Solid4Case{"Distinct", {0, 0, 10, 0, 10, 10, 0, 10}, kSolid4, {0, 0, 10, 0, 10, 10, 0, 10}},
        Solid4Case{"P1OnP2", {0, 0, 0, 0, 10, 10, 0, 10}, kSolid3, {0, 0, 10, 10, 0, 10}},
        Solid4Case{"P1OnP3", {0, 0, 10, 0, 0, 0, 0, 10}, 0, {}},
        Solid4Case{"P1OnP4", {0, 0, 10, 0, 10, 10, 0, 0}, kSolid3, {0, 0, 10, 0, 10, 10}},
        Solid4Case{"P2OnP3", {0, 0, 10, 0, 10, 0, 0, 10}, kSolid3, {0, 0, 10, 0, 0, 10}},
        Solid4Case{"P2OnP4", {0, 0, 10, 0, 10, 10, 10, 0}, 0, {}},
        Solid4Case{"P3OnP4", {0, 0, 10, 0, 10, 10, 10, 10}, kSolid3, {0, 0, 10, 0, 10, 10}},
        Solid4Case{"TwoPairs", {0, 0, 0, 0, 10, 10, 10, 10}, 0, {}}),
    test::CaseName());

TEST(Append, RecordsTakeThePendingValuesAndAdjustments) {
  TJGdata jg;
  // Set directly, so that the check of IPNo below does not compare a default with a default.
  jg.w_IPNo = 4;
  jg.A_LGrp(1);
  jg.A_Lay(2);
  jg.A_Col(3, 0);
  jg.A_Ltp(4, 0);
  jg.A_Wid(5);
  jg.A_Attr(1);
  // Line colour 3, point colour 6 and the solid colour all differ, so a record that took the wrong
  // one would show.
  jg.A_PCol(6, 0);
  jg.A_SCol(0xABCDEF);

  jg.A_Line(0, 0, 1, 0);
  jg.A_Circle(0, 0, 1);
  // Both the ratio and the code are adjusted on the way in: ratio 0 is stored as 1 and code 12 as
  // -3.
  jg.A_Mark(1, 2, 0, 45, 12);
  jg.A_Arc(0, 0, 1, 0, 90, 0.5, 7);
  jg.A_Solid2(0, 0, 1, 0);

  const auto pending =
      Fields(TEntAttr{.IPNo = 4, .LGrp = 1, .Lay = 2, .Col = 3, .Ltp = 4, .Wid = 5, .Attr = 1});
  EXPECT_EQ(Fields(jg.EntLine[0].att), pending);  // IPNo and Attr are not cleared
  EXPECT_EQ(jg.EntLine[0].CrvNo, 0);
  EXPECT_EQ(Fields(jg.EntCirc[0].att), pending);
  EXPECT_EQ(Fields(jg.EntSld2[0].att), pending);
  // A solid has two colours: att.Col keeps the pending line colour 3, while Color holds the solid
  // colour.
  EXPECT_EQ(jg.EntSld2[0].Color, 0xABCDEF);

  const TEntMark& m = jg.EntMark[0];
  EXPECT_EQ(m.att.Col, 6);
  EXPECT_EQ((std::array<double, 4>{m.px, m.py, m.bai, m.ang}),
            (std::array<double, 4>{1, 2, 1, 45}));
  EXPECT_EQ(m.cod, -3);

  const TEntArc& a = jg.EntArc[0];
  EXPECT_EQ((std::array<double, 7>{a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}),
            (std::array<double, 7>{0, 0, 1, 0, 90, 0.5, 7}));

  // The solid was appended last of five, so its entry is at index 4.
  EXPECT_EQ(jg.EntN, 5);
  EXPECT_EQ(jg.EntNo[4].yn, kSolid2);
}

TEST(Append, TextSizeComesFromTheTableOnlyForKinds1To10) {
  TJGdata jg;
  jg.Mojisyu[3] = TMojisyu{4, 5, 0.5, 6};
  jg.A_Mbs(7);
  jg.A_Font(u"<F>");
  // These fields are written directly because A_Mjs would replace a kind such as 12 or -2 before
  // the text could see it.
  jg.w_MjsW = 1;
  jg.w_MjsH = 2;
  jg.w_MjsD = 3;
  jg.w_MjsC = 9;
  for (int kind : {3, 0, 12, -2}) {
    jg.w_Mjs = kind;  // values an input may have left behind
    // The text kind number 10 is out of range and is stored as 0. The leading blanks and the
    // quotation mark must come back unchanged.
    jg.A_Text(10, 1, 2, 3, 0, u"  a\"b");
  }
  ASSERT_EQ(jg.EntTextN, 4);
  for (int k = 0; k < 4; ++k) {
    const TEntText& t = jg.EntText[static_cast<std::size_t>(k)];
    EXPECT_EQ(t.no, 0);
    EXPECT_EQ(t.cc, 7);
    EXPECT_EQ(t.fo, u"<F>");
    EXPECT_EQ(t.st, u"  a\"b");
    EXPECT_EQ((std::array<double, 4>{t.x1, t.y1, t.x2, t.y2}), (std::array<double, 4>{1, 2, 3, 0}));
    // The text's colour belongs to its size, not to the pending line colour, so it is compared
    // along with the three measurements.
    const auto size = std::array<double, 4>{t.mw, t.mh, t.md, double(t.att.Col)};
    // Record 0 was stored with kind 3 and takes 4, 5, 0.5, 6 from the table. Kinds 0, 12 and -2
    // are not table kinds, so those records take the pending 1, 2, 3, 9, and the table is never
    // indexed with them.
    EXPECT_EQ(size,
              k == 0 ? (std::array<double, 4>{4, 5, 0.5, 6}) : (std::array<double, 4>{1, 2, 3, 9}))
        << "size kind " << t.cn;
  }
}

TEST(Append, DimensionWithBlankTextShowsItsLength) {
  TJGdata jg;
  jg.A_Col(5, 0);
  jg.A_Mjs(2, 0, 0, 0, 0, 0);
  jg.A_Dim(0, 0, 3, 4, 1, 1, 10, 0, u" ");
  ASSERT_EQ(jg.EntDimN, 1);
  const TEntDim& d = jg.EntDim[0];
  // The blank is replaced by the length of the line from (0, 0) to (3, 4), which is sqrt(9 + 16) =
  // 5, written without decimals.
  EXPECT_EQ(d.txt.st, u"5");
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.cn, 2);
  // A dimension has three attribute records. Its own and the one of its line take the pending
  // colour 5, but the text, being of size kind 2, takes the colour from the table.
  EXPECT_EQ(d.txt.att.Col, jg.Mojisyu[2].MjsC);
  EXPECT_EQ(d.att.Col, 5);
  EXPECT_EQ(d.lin.att.Col, 5);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ((std::array<double, 4>{d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2}),
            (std::array<double, 4>{0, 0, 3, 4}));
  EXPECT_EQ((std::array<double, 4>{d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2}),
            (std::array<double, 4>{1, 1, 10, 0}));
}

// stored picks out the attribute record to check, because the array depends on what was really
// stored: A_SolidD fills EntSldE, and a collapsed quadrilateral ends up in EntSld3.
struct OverloadCase {
  const char* name;
  std::function<void(TJGdata&, TEntAttr)> append;
  std::function<TEntAttr(const TJGdata&)> stored;  // attributes of the record appended
};

class AppendWithAttributes : public testing::TestWithParam<OverloadCase> {};

// The record carries `at` in full: points, marks and texts take at.Col as their colour.
TEST_P(AppendWithAttributes, RecordCarriesTheGivenAttributes) {
  const OverloadCase& c = GetParam();
  TJGdata jg;
  // Points and texts normally take these pending colours, both 8, so finding 4 in the record
  // proves that the given attributes were put over them. Size kind 0 matters for the dimension:
  // with a table kind its text would not take at.Col.
  jg.A_PCol(8, 0);
  jg.A_Mjs(0, 1, 1, 0, 8, 0);
  // The values differ from one another, so two swapped fields would not go unnoticed.
  const TEntAttr at{.IPNo = 1, .LGrp = 2, .Lay = 3, .Col = 4, .Ltp = 5, .Wid = 6, .Attr = 16};
  c.append(jg, at);
  ASSERT_EQ(jg.EntN, 1);
  EXPECT_EQ(Fields(c.stored(jg)), Fields(at));
}

INSTANTIATE_TEST_SUITE_P(
    Append, AppendWithAttributes,
    testing::Values(
        OverloadCase{"Line", [](TJGdata& jg, TEntAttr at) { jg.A_Line(at, 0, 0, 1, 0); },
                     [](const TJGdata& jg) { return jg.EntLine[0].att; }},
        OverloadCase{"Point", [](TJGdata& jg, TEntAttr at) { jg.A_Ten(at, 0, 0); },
                     [](const TJGdata& jg) { return jg.EntPnt[0].att; }},
        OverloadCase{"Mark", [](TJGdata& jg, TEntAttr at) { jg.A_Mark(at, 0, 0, 1, 0, 1); },
                     [](const TJGdata& jg) { return jg.EntMark[0].att; }},
        OverloadCase{"Circle", [](TJGdata& jg, TEntAttr at) { jg.A_Circle(at, 0, 0, 1); },
                     [](const TJGdata& jg) { return jg.EntCirc[0].att; }},
        OverloadCase{"Arc", [](TJGdata& jg, TEntAttr at) { jg.A_Arc(at, 0, 0, 1, 0, 90, 1, 0); },
                     [](const TJGdata& jg) { return jg.EntArc[0].att; }},
        OverloadCase{"Text", [](TJGdata& jg, TEntAttr at) { jg.A_Text(at, 9, 0, 0, 1, 0, u"a"); },
                     [](const TJGdata& jg) { return jg.EntText[0].att; }},
        OverloadCase{"DimensionOwnRecord",
                     [](TJGdata& jg, TEntAttr at) { jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"a"); },
                     [](const TJGdata& jg) { return jg.EntDim[0].att; }},
        OverloadCase{"DimensionLine",
                     [](TJGdata& jg, TEntAttr at) { jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"a"); },
                     [](const TJGdata& jg) { return jg.EntDim[0].lin.att; }},
        OverloadCase{"DimensionFreeSizeText",
                     [](TJGdata& jg, TEntAttr at) { jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"a"); },
                     [](const TJGdata& jg) { return jg.EntDim[0].txt.att; }},
        OverloadCase{"Solid2", [](TJGdata& jg, TEntAttr at) { jg.A_Solid2(at, 0, 0, 1, 0); },
                     [](const TJGdata& jg) { return jg.EntSld2[0].att; }},
        OverloadCase{"Solid3", [](TJGdata& jg, TEntAttr at) { jg.A_Solid3(at, 0, 0, 1, 0, 0, 1); },
                     [](const TJGdata& jg) { return jg.EntSld3[0].att; }},
        OverloadCase{"Solid4",
                     [](TJGdata& jg, TEntAttr at) { jg.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1); },
                     [](const TJGdata& jg) { return jg.EntSld4[0].att; }},
        OverloadCase{"Solid4StoredAsTriangle",
                     [](TJGdata& jg, TEntAttr at) { jg.A_Solid4(at, 0, 0, 0, 0, 1, 1, 0, 1); },
                     [](const TJGdata& jg) { return jg.EntSld3[0].att; }},
        OverloadCase{"SolidC",
                     [](TJGdata& jg, TEntAttr at) { jg.A_SolidC(at, 0, 0, 5, 1, 0, 0, 360, 0); },
                     [](const TJGdata& jg) { return jg.EntSldC[0].att; }},
        OverloadCase{"SolidD",
                     [](TJGdata& jg, TEntAttr at) { jg.A_SolidD(at, 0, 0, 5, 1, 0, 0, 360, 0); },
                     [](const TJGdata& jg) { return jg.EntSldE[0].att; }},
        OverloadCase{"SolidO",
                     [](TJGdata& jg, TEntAttr at) { jg.A_SolidO(at, 0, 0, 5, 1, 0, 0, 360, 2); },
                     [](const TJGdata& jg) { return jg.EntSldO[0].att; }},
        OverloadCase{"SolidG",
                     [](TJGdata& jg, TEntAttr at) { jg.A_SolidG(at, 0, 0, 5, 1, 0, 0, 360, 2); },
                     [](const TJGdata& jg) { return jg.EntSldG[0].att; }}),
    test::CaseName());

TEST(Append, WithAttributesRejectedInputChangesNothing) {
  TJGdata jg;
  const TEntAttr at{.IPNo = 1, .LGrp = 1, .Lay = 1, .Col = 1, .Ltp = 1, .Wid = 1, .Attr = 1};
  jg.A_Line(at, 0, 0, 0, 0);
  // The first and third corners coincide, so the solid collapses and there is no record that could
  // take the attributes.
  jg.A_Solid4(at, 0, 0, 1, 0, 0, 0, 0, 1);
  jg.A_SolidC(at, 0, 0, 5, 1, 0, 0, 360, 1);
  EXPECT_EQ(jg.EntN, 0);
  // The array has not even been enlarged, so the shape is checked before a record is made.
  EXPECT_EQ(jg.EntLine.size(), 0u);
}

// An attribute record whose layer group or layer lies outside 0..15 stores nothing, in every
// kind; 0 and 15 are stored.
TEST(Append, WithAttributesOutside0To15StoresNothing) {
  // The quadrilateral in this list collapses to a triangle, which also covers an append that hands
  // over to another one.
  const std::function<void(TJGdata&, TEntAttr)> appends[] = {
      [](TJGdata& jg, TEntAttr at) { jg.A_Line(at, 0, 0, 1, 0); },
      [](TJGdata& jg, TEntAttr at) { jg.A_Ten(at, 0, 0); },
      [](TJGdata& jg, TEntAttr at) { jg.A_Text(at, 0, 0, 0, 1, 0, u"a"); },
      [](TJGdata& jg, TEntAttr at) { jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"a"); },
      [](TJGdata& jg, TEntAttr at) { jg.A_Solid4(at, 0, 0, 0, 0, 1, 1, 0, 1); },
      [](TJGdata& jg, TEntAttr at) { jg.A_SolidG(at, 0, 0, 5, 1, 0, 0, 360, 2); },
  };
  struct Case {
    int group, layer;
    bool stored;
  };
  // In the refused cases one of the two values is often valid, so checking only the other would
  // not be enough.
  const Case cases[] = {{16, 0, false}, {0, 16, false},         {-1, 3, false},
                        {3, -1, false}, {0x7FFFFFFF, 0, false}, {0, INT_MIN, false},
                        {0, 0, true},   {15, 15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << ", " << c.layer);
    TJGdata jg;
    for (const auto& append : appends) append(jg, TEntAttr{.LGrp = c.group, .Lay = c.layer});
    // 6 is the number of appends in the list above; it must change when a kind is added there.
    EXPECT_EQ(jg.EntN, c.stored ? 6 : 0);
    if (c.stored) {
      ForEachEntity(jg, [&](EntKind, const TEntAttr& att, const auto&) {
        EXPECT_EQ(att.LGrp, c.group);
        EXPECT_EQ(att.Lay, c.layer);
      });
    }
  }
}

TEST(Append, DimensionWithAttributesKeepsTheTableColourOfAStandardSize) {
  TJGdata jg;
  // The table colour 9 differs from the 4 in the given record, so the check below shows which of
  // them won.
  jg.Mojisyu[4].MjsC = 9;
  jg.A_Mjs(4, 0, 0, 0, 0, 0);
  jg.A_Dim(TEntAttr{.IPNo = 1, .LGrp = 2, .Lay = 3, .Col = 4, .Ltp = 5, .Wid = 6, .Attr = 1}, 0, 0,
           1, 0, 0, 0, 1, 0, u"a");
  ASSERT_EQ(jg.EntDimN, 1);
  // Only the colour of the text comes from the table; the other six fields are those of the given
  // record.
  EXPECT_EQ(
      Fields(jg.EntDim[0].txt.att),
      Fields(TEntAttr{.IPNo = 1, .LGrp = 2, .Lay = 3, .Col = 9, .Ltp = 5, .Wid = 6, .Attr = 1}));
}

// `at` may lie in the array the append grows: the copy is taken before anything moves.
TEST(Append, AttributesTakenFromTheGrowingArray) {
  TJGdata jg;
  const TEntAttr at{.IPNo = 1, .LGrp = 2, .Lay = 3, .Col = 4, .Ltp = 5, .Wid = 6, .Attr = 1};
  jg.A_Line(at, 0, 0, 1, 0);
  jg.A_LGrp(9);  // pending values differ from the copied record
  // Each call reads record 0 of the very array it appends to. A reference parameter would dangle
  // once the vector moved its records.
  for (int i = 1; i < 1500; ++i) jg.A_Line(jg.EntLine[0].att, 0, 0, i + 1, 0);
  ASSERT_EQ(jg.EntLineN, 1500);
  // The array is enlarged ahead of need: it holds 2000 records for 1500 lines. EntLineN, not
  // size(), tells how many are in use.
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  // Records 999 and 1000 lie on either side of the point where the first thousand is full, and
  // 1499 is the last one stored.
  EXPECT_EQ(Fields(jg.EntLine[999].att), Fields(at));
  EXPECT_EQ(Fields(jg.EntLine[1000].att), Fields(at));
  EXPECT_EQ(Fields(jg.EntLine[1499].att), Fields(at));
  EXPECT_EQ(jg.EntLine[1499].x2, 1500);
}

// A text taken from the array the append grows is copied at the call as well.
TEST(Append, TextsTakenFromTheGrowingArray) {
  TJGdata jg;
  const std::u16string text(100, u'x');  // beyond any short-string storage
  jg.A_Text(1, 0, 0, 1, 0, text);
  jg.A_Dim(0, 0, 5, 0, 0, 1, 1, 0, text);
  for (int i = 1; i <= 1000; ++i) {
    // The string is passed by value, so its characters are copied before the array can move; the
    // append then moves that copy into the new record. Text and attributes both come from record
    // 0, which is read again after the growth.
    jg.A_Text(jg.EntText[0].att, 1, i, 0, 1, 0, jg.EntText[0].st);
    jg.A_Dim(jg.EntDim[0].att, 0, 0, 5, i, 0, 1, 1, 0, jg.EntDim[0].txt.st);
  }
  // One record from before the loop and 1000 from inside it, just enough to pass the first
  // thousand and make both arrays grow.
  ASSERT_EQ(jg.EntTextN, 1001);
  ASSERT_EQ(jg.EntDimN, 1001);
  EXPECT_EQ(jg.EntText.size(), 2000u);
  EXPECT_EQ(jg.EntDim.size(), 2000u);
  EXPECT_EQ(jg.EntText[1000].st, text);
  EXPECT_EQ(jg.EntDim[1000].txt.st, text);
  jg.A_Font(jg.EntText[1000].fo);
  EXPECT_EQ(jg.w_Font, jg.EntText[1000].fo);
}

TEST(Append, AppendedEntityIsWrittenAfterTheEntitiesRead) {
  TJGdata jg;
  jg.ReadText(u"lg1\r\nly2\r\n0 0 10 0\r\n");
  // Prepares the writer after the text has been read; the setters that follow only change pending
  // values, so nothing is written until SendMem.
  jg.S_Init();
  jg.A_LGrp(3);
  jg.A_Lay(4);
  jg.A_Col(5, 0);
  jg.A_Ltp(1, 0);
  jg.A_Circle(0, 0, 5);
  jg.SendMem(u"hd");
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  const Lines written = test::BufferedLines(jg);
  // The entity that was read comes first, with its own attributes, and the circle follows with
  // only those that changed: its line type is still 1, so no second lt1 appears. The closing lg1
  // and ly2 go back to the layer group and layer of the text that was read, not to the 3 and 4 of
  // the append.
  EXPECT_EQ(written, (Lines{u"hd", u"lg1", u"ly2", u"lc1", u"lt1", u"0 0 10 0", u"lg3", u"ly4",
                            u"lc5", u"ci 0 0 5", u"lg1", u"ly2"}));
}

}  // namespace
}  // namespace vorn
