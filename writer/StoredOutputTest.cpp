/*
 * Checks the command lines that S_EntAll and S_EntAllp put in the buffer for a stored model: the
 * first goes in reading order, the second writes curve lines last, in "pl" ... "#" groups. Helpers
 * append a record and its index entry straight into a TJGdata, while some tests feed ReadText
 * instead; the walk then runs after S_Init and the buffer is compared with a list of lines. Those
 * lists depend on the writer's memory of what it last wrote, so a setting that has not changed is
 * expected to be absent. Tests that count polls or press Escape replace the EscPoll callback.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

using test::BufferedLines;
using test::Lines;
using test::PrintTo;

using Walk = void (TJGdata::*)(int, int, int, int, int, int, int, int);

// Stores a blank record of one kind with its index entry, as the reader does.
template <class T>
T& Store(TJGdata& jg, int kind, std::vector<T>& a, int& n) {
  // The index entry takes n before the append, because the old count is the position the new
  // record gets: the first record of a kind is number 0.
  jg.SetEntNo(kind, n);
  // The reference points into the vector, so fill the record before storing another of the same
  // kind; growth may move the elements.
  return GrowAppend(a, n);
}

// A positive crv makes the line part of that curve; 0 or a negative number leaves it free, which
// matters only to S_EntAllp.
void StoreLine(TJGdata& jg, const TEntAttr& att, double x1, double y1, double x2, double y2,
               int crv = 0) {
  TEntLine& r = Store(jg, kLine, jg.EntLine, jg.EntLineN);
  r.att = att;
  r.CrvNo = crv;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
}

void StoreCircle(TJGdata& jg, const TEntAttr& att) {
  TEntCircle& r = Store(jg, kCircle, jg.EntCirc, jg.EntCircN);
  r.att = att;
  r.cx = 1;
  r.cy = 2;
  r.cr = 3;
}

// The attribute record of the forcing table: group 3, layer 4, colour 5, type 2, width 6.
const TEntAttr kStored{.IPNo = 7, .LGrp = 3, .Lay = 4, .Col = 5, .Ltp = 2, .Wid = 6};

// With cn = 3 the text has a standard size kind and is written as "cn3", without mw, mh and md.
// Those values show up only when a forced text colour makes the writer spell the size out.
TEntText SampleText() {
  TEntText t;
  t.att = kStored;
  t.no = 9;
  t.cc = 4;
  t.cn = 3;
  t.mw = 2.5;
  t.mh = 3;
  t.md = 0.5;
  t.x1 = 100;
  t.y1 = 50;
  t.x2 = 300;
  t.fo = u"ABC";
  t.st = u"1.5m";
  return t;
}

// Serves the four circular solids. The type decides the last number of the line: a TEntSldD gives
// its ri, here 2, and the other type gives its fl. A col of 10 makes the writer use color; with
// another col the value in color must not appear.
template <class T>
void StoreCircularSolid(TJGdata& jg, int kind, std::vector<T>& a, int& n, int col, int color) {
  T& r = Store(jg, kind, a, n);
  r.att = kStored;
  r.att.Col = col;
  r.Color = color;
  r.cr = 5;
  r.he = 1;
  r.da = 360;
  if constexpr (std::is_same_v<T, TEntSldD>) {
    r.ri = 2;
  } else {
    // The "sc" line needs a code its writer accepts, and 5 is one; with code 1 the solid is
    // dropped, as DroppedEntitiesWriteNoFlagLines expects.
    r.fl = kind == kSolidC ? 5 : 0;
  }
}

// One row of the forcing table: store puts a single entity into a fresh model, args are a1..a8 in
// order, and lines is the whole buffer expected afterwards, closing lines included.
struct ForceCase {
  const char* name;
  std::function<void(TJGdata&)> store;
  std::array<int, 8> args;
  Lines lines;
};

class ForcingArguments : public testing::TestWithParam<ForceCase> {};

// One entity, written right after S_Init with widths enabled; the host's current group and
// layer equal the stored ones, so a closing line appears only after a forced group.
TEST_P(ForcingArguments, ChooseStoredOrForcedValues) {
  const ForceCase& c = GetParam();
  TJGdata jg;
  jg.S_Init();
  // S_Wid returns at once while WidF is false, so without this none of the expected "lw" lines
  // would be written.
  jg.WidF = true;
  jg.CurLGrp = 3;
  jg.CurLay = 4;
  c.store(jg);
  const auto& a = c.args;
  jg.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  EXPECT_EQ(BufferedLines(jg), c.lines);
}

void LineEntity(TJGdata& jg) {
  StoreLine(jg, kStored, 0, 0, 10, 0);
}

// Forces nothing. The last value, a8, is a solid's colour value and counts only when a3 forces
// colour 10, so its 0 does not replace a stored one: the two-point solid below still writes "lc10
// 255".
constexpr std::array<int, 8> kKeep{-1, -1, -1, -1, -1, -1, -1, 0};

// Each expected list runs in writing order: group, layer, pen or text settings, flags, then the
// drawing line. Group and layer appear even where they equal the host's current ones, because
// nothing has been written since S_Init.
INSTANTIATE_TEST_SUITE_P(
    StoredOutput, ForcingArguments,
    testing::Values(
        ForceCase{"LineKeepsStoredValues",
                  LineEntity,
                  kKeep,
                  {u"lg3", u"ly4", u"lc5", u"lt2", u"lw6", u"0 0 10 0"}},
        ForceCase{"GroupAndLayerOutsideRangeKeepStored",
                  LineEntity,
                  {16, -5, -1, -1, -1, -1, -1, 0},
                  {u"lg3", u"ly4", u"lc5", u"lt2", u"lw6", u"0 0 10 0"}},
        ForceCase{
            "LineForcedEverywhereAndAttrBits",
            [](TJGdata& jg) {
              // Attr 31 sets the bits 1, 2, 4, 8 and 16, yet the expected flags are z1, z2, z3 and
              // z5, with no z4. Colour -2 is a real forced value; only -1 keeps the stored one.
              // Since group 1 and layer 2 were forced, the walk has to close with the host's "lg3"
              // and "ly4".
              StoreLine(
                  jg,
                  TEntAttr{
                      .IPNo = 7, .LGrp = 3, .Lay = 4, .Col = 5, .Ltp = 2, .Wid = 6, .Attr = 31},
                  0, 0, 10, 0);
            },
            {1, 2, -2, 9, 7, -1, -1, 0},
            {u"lg1", u"ly2", u"lc-2", u"lt9", u"lw7", u"z1", u"z2", u"z3", u"z5", u"0 0 10 0",
             u"lg3", u"ly4"}},
        ForceCase{"ColourTenOnALineIsTheBarePenColour",
                  LineEntity,
                  {-1, -1, 10, -1, -1, -1, -1, 255},
                  {u"lg3", u"ly4", u"lc10", u"lt2", u"lw6", u"0 0 10 0"}},
        ForceCase{"Circle",
                  [](TJGdata& jg) { StoreCircle(jg, kStored); },
                  {-1, -1, 8, -1, -1, -1, -1, 0},
                  {u"lg3", u"ly4", u"lc8", u"lt2", u"lw6", u"ci 1 2 3"}},
        ForceCase{"Arc",
                  [](TJGdata& jg) {
                    TEntArc& r = Store(jg, kArc, jg.EntArc, jg.EntArcN);
                    r.att = kStored;
                    r.cr = 10;
                    r.ea = 90;
                    // The ratio must not be zero, or the arc is dropped and no line is written.
                    r.he = 1;
                  },
                  kKeep,
                  {u"lg3", u"ly4", u"lc5", u"lt2", u"lw6", u"ci 0 0 10 0 90 1 0"}},
        ForceCase{"PointTakesColourTenAsPointColour",
                  [](TJGdata& jg) {
                    // A point's colour goes through S_PCol, so forced 10 gives "pn10" rather than
                    // "lc10", and the forced line type 9 leaves no trace because a point writes no
                    // "lt" line.
                    TEntPnt& r = Store(jg, kPoint, jg.EntPnt, jg.EntPntN);
                    r.att = kStored;
                    r.px = 1;
                    r.py = 2;
                  },
                  {-1, -1, 10, 9, -1, -1, -1, 0},
                  {u"lg3", u"ly4", u"pn10", u"lw6", u"pt 1 2"}},
        ForceCase{"Mark",
                  [](TJGdata& jg) {
                    TEntMark& r = Store(jg, kMark, jg.EntMark, jg.EntMarkN);
                    r.att = kStored;
                    r.px = 1;
                    r.py = 2;
                    r.bai = 2;
                    r.ang = 45;
                    r.cod = 3;
                  },
                  kKeep,
                  {u"lg3", u"ly4", u"pn5", u"lw6", u"pt 1 2 2 45 3"}},
        ForceCase{"TextWithStandardSizeKind",
                  [](TJGdata& jg) {
                    // The pen values forced to 9 through a3, a4 and a5 must not reach a text,
                    // which writes only its size, base point and font.
                    GrowAppend(jg.EntText, jg.EntTextN) = SampleText();
                    jg.SetEntNo(kText, 0);
                  },
                  {-1, -1, 9, 9, 9, -1, -1, 0},
                  {u"lg3", u"ly4", u"cn3", u"cc4", u"cn\"$ABC", u"c2 100 50 300 0 \"1.5m"}},
        ForceCase{
            "ForcedTextColourWritesTheExplicitSize",
            [](TJGdata& jg) {
              // A standard kind is written as its number alone and cannot carry a colour. Forcing
              // text colour 7 therefore turns "cn3" into kind 0 with the stored 2.5, 3 and 0.5
              // followed by 7; a7 = 2 replaces the base point 4.
              GrowAppend(jg.EntText, jg.EntTextN) = SampleText();
              jg.SetEntNo(kText, 0);
            },
            {-1, -1, -1, -1, -1, 7, 2, 0},
            {u"lg3", u"ly4", u"cn0 2.5 3 0.5 7", u"cc2", u"cn\"$ABC", u"c2 100 50 300 0 \"1.5m"}},
        ForceCase{"DimensionTakesPenFromItsLineAndTextSettingsFromItsText",
                  [](TJGdata& jg) {
                    // Three attribute records compete here. The dimension's own gives group, layer
                    // and flags, and its 9s for colour, type and width must not appear; the line
                    // gives "lc6", "lt3" and "lw8"; the text gives colour 1 at the end of "cn0 2 2
                    // 0 1".
                    TEntDim& r = Store(jg, kDim, jg.EntDim, jg.EntDimN);
                    r.att = TEntAttr{
                        .IPNo = 7, .LGrp = 3, .Lay = 4, .Col = 9, .Ltp = 9, .Wid = 9, .Attr = 1};
                    r.lin.att = TEntAttr{.IPNo = 7, .Col = 6, .Ltp = 3, .Wid = 8};
                    // Together with y2 = 4 this makes a line of length 5, the "5" expected as the
                    // dimension's text although no text was stored.
                    r.lin.x2 = 3;
                    r.lin.y2 = 4;
                    r.txt.att = TEntAttr{.IPNo = 7, .Col = 1, .Ltp = 1};
                    r.txt.no = 2;
                    r.txt.mw = 2;
                    r.txt.mh = 2;
                    r.txt.fo = u"F";
                    r.txt.x1 = 1;
                    r.txt.y1 = 1;
                    r.txt.x2 = 10;
                  },
                  kKeep,
                  // The dimension's own flags stand before its text, where they come back to it.
                  {u"lg3", u"ly4", u"lc6", u"lt3", u"lw8", u"cn0 2 2 0 1", u"cc0", u"cn\"$F",
                   u"msg", u"0 0 3 4", u"z1", u"cs 1 1 10 0 \"5"}},
        ForceCase{"TwoPointSolidOfColourTenWritesItsOwnValueAndWidth",
                  [](TJGdata& jg) {
                    // Stored colour 10 means the colour is in Color, so pen and value go out as
                    // one line, "lc10 255". This solid also writes a width, unlike the three-point
                    // and four-point ones below.
                    TEntSld2& r = Store(jg, kSolid2, jg.EntSld2, jg.EntSld2N);
                    r.att = kStored;
                    r.att.Col = 10;
                    r.Color = 255;
                    r.x2 = 10;
                  },
                  kKeep,
                  {u"lg3", u"ly4", u"lc10 255", u"lw6", u"sl 0 0 10 0"}},
        ForceCase{"ThreePointSolidOfAPenColour",
                  [](TJGdata& jg) {
                    TEntSld3& r = Store(jg, kSolid3, jg.EntSld3, jg.EntSld3N);
                    r.att = kStored;
                    // Must stay out of the output: the pen colour is 5, and Color counts only with
                    // pen colour 10.
                    r.Color = 255;
                    r.x2 = 10;
                    r.y3 = 10;
                  },
                  kKeep,
                  {u"lg3", u"ly4", u"lc5", u"sl 0 0 10 0 0 10"}},
        ForceCase{"FourPointSolidForcedToAColourValue",
                  [](TJGdata& jg) {
                    // The corners form a 10 by 10 square, since a solid with collapsed corners
                    // would be dropped. Forced colour 10 takes its value from a8, giving "lc10
                    // 65280" in place of the stored pen 5.
                    TEntSld4& r = Store(jg, kSolid4, jg.EntSld4, jg.EntSld4N);
                    r.att = kStored;
                    r.x2 = 10;
                    r.x3 = 10;
                    r.y3 = 10;
                    r.y4 = 10;
                  },
                  {-1, -1, 10, -1, -1, -1, -1, 65280},
                  {u"lg3", u"ly4", u"lc10 65280", u"sl 0 0 10 0 10 10 0 10"}},
        ForceCase{
            "CircularSolidForcedToAPenColourWritesNoWidth",
            [](TJGdata& jg) { StoreCircularSolid(jg, kSolidC, jg.EntSldC, jg.EntSldCN, 10, 1); },
            {-1, -1, 7, -1, -1, -1, -1, 0},
            {u"lg3", u"ly4", u"lc7", u"sc 0 0 5 1 0 0 360 5"}},
        ForceCase{
            "CircularSolidSeWritesWidth",
            [](TJGdata& jg) { StoreCircularSolid(jg, kSolidE, jg.EntSldE, jg.EntSldEN, 10, 1); },
            kKeep,
            {u"lg3", u"ly4", u"lc10 1", u"lw6", u"se 0 0 5 1 0 0 360 0"}},
        ForceCase{
            "RingSolidSo",
            [](TJGdata& jg) { StoreCircularSolid(jg, kSolidO, jg.EntSldO, jg.EntSldON, 5, 1); },
            kKeep,
            {u"lg3", u"ly4", u"lc5", u"so 0 0 5 1 0 0 360 2"}},
        ForceCase{
            "RingSolidSg",
            [](TJGdata& jg) { StoreCircularSolid(jg, kSolidG, jg.EntSldG, jg.EntSldGN, 5, 1); },
            kKeep,
            {u"lg3", u"ly4", u"lc5", u"sg 0 0 5 1 0 0 360 2"}}),
    test::CaseName());

TEST(StoredOutput, WorkedExampleWritesOnlyChangedSettings) {
  TJGdata jg;
  jg.S_Init();
  // Matches the layer of both lines, so the closing layer line changes nothing and is suppressed;
  // with layer 0 current, the output would end in "ly0".
  jg.CurLay = 1;
  StoreLine(jg, TEntAttr{.IPNo = 7, .Lay = 1, .Col = 2, .Ltp = 1}, 0, 0, 100, 0);
  StoreLine(jg, TEntAttr{.IPNo = 7, .Lay = 1, .Col = 2, .Ltp = 1}, 100, 0, 100, 50);
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferedLines(jg),
            (Lines{u"lg0", u"ly1", u"lc2", u"lt1", u"0 0 100 0", u"100 0 100 50"}));
}

// The curve's lines sit at positions 0 and 2 with a free line between them. The free line comes
// out first, and both curve lines then share one group, with no settings repeated because the
// attributes are equal.
TEST(StoredOutput, WorkedExampleWritesCurvesAfterFreeEntities) {
  TJGdata jg;
  jg.S_Init();
  jg.CurLay = 1;
  StoreLine(jg, TEntAttr{.IPNo = 7, .Lay = 1, .Col = 2, .Ltp = 1}, 0, 0, 100, 0, 1);
  StoreLine(jg, TEntAttr{.IPNo = 7, .Lay = 1, .Col = 2, .Ltp = 1}, 0, 0, 0, 50);
  StoreLine(jg, TEntAttr{.IPNo = 7, .Lay = 1, .Col = 2, .Ltp = 1}, 100, 0, 100, 50, 1);
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferedLines(jg), (Lines{u"lg0", u"ly1", u"lc2", u"lt1", u"0 0 0 50", u"pl",
                                      u"0 0 100 0", u"100 0 100 50", u"#"}));
}

// Curves in ascending number after everything else, each line's changed settings inside its
// group; a missing curve number writes nothing and is not polled.
TEST(StoredOutput, CurvesGroupByNumberWithGapsAndScatteredLines) {
  TJGdata jg;
  jg.S_Init();
  int polls = 0;
  jg.EscPoll = [&polls] {
    ++polls;
    return false;
  };
  const TEntAttr plain{.IPNo = 7, .Col = 1, .Ltp = 1};
  StoreLine(jg, plain, 0, 0, 1, 0, 3);  // the only line of curve 3
  StoreCircle(jg, plain);               //
  StoreLine(jg, plain, 0, 0, 2, 0, 1);  // curve 1, first
  StoreLine(jg, plain, 0, 0, 3, 0);     // free
  StoreLine(jg, plain, 5, 5, 5, 5, 1);  // curve 1, zero length
  // The change to colour 3 is written inside the open group, just before this line. Curve 3 then
  // needs colour 1 again, and as that belongs to its first line, "lc1" stands ahead of its "pl".
  StoreLine(jg, TEntAttr{.IPNo = 7, .Col = 3, .Ltp = 1}, 0, 0, 4, 0, 1);  // curve 1, other colour
  StoreLine(jg, plain, 0, 0, 5, 0, -2);  // a negative curve number is a free line
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferedLines(jg),
            (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 1 2 3", u"0 0 3 0", u"0 0 5 0",  //
                   u"pl", u"0 0 2 0", u"lc3", u"0 0 4 0", u"#",                          //
                   u"lc1", u"pl", u"0 0 1 0", u"#"}));
  EXPECT_EQ(polls, 3);  // position 0, then curves 1 and 3
}

// The walk costs what the groups cost, not what their numbers are: a tool's curve number of
// 2^31 - 1 is one group and one poll.
TEST(StoredOutput, TheLargestCurveNumberIsOneGroup) {
  TJGdata jg;
  jg.S_Init();
  int polls = 0;
  jg.EscPoll = [&polls] {
    ++polls;
    return false;
  };
  const TEntAttr plain{.IPNo = 7, .Col = 1, .Ltp = 1};
  // Stored ahead of curve 2 but written after it, because groups follow the curve number and not
  // the reading order.
  StoreLine(jg, plain, 0, 0, 1, 0, std::numeric_limits<int>::max());
  StoreLine(jg, plain, 0, 0, 2, 0, 2);
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferedLines(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 2 0", u"#",
                                      u"pl", u"0 0 1 0", u"#"}));
  EXPECT_EQ(polls, 3);  // position 0, then the two groups
}

// Runs each test once per walk. Where a model has curve lines or none, the expected lines must
// therefore hold for both output orders.
class BothWalks : public testing::TestWithParam<Walk> {
 protected:
  void Run(TJGdata& jg) { (jg.*GetParam())(-1, -1, -1, -1, -1, -1, -1, 0); }
};

// With no entries there is no position 0 to poll at. What remains is "bz" when Zusun is set, then
// the closing group and layer, written because neither has been told since S_Init.
TEST_P(BothWalks, EmptyModelWritesOnlyTheFrameLinesWithoutPolling) {
  for (bool zusun : {false, true}) {
    TJGdata jg;
    jg.S_Init();
    jg.Zusun = zusun;
    jg.EscPoll = [] {
      ADD_FAILURE() << "polled";
      return false;
    };
    Run(jg);
    EXPECT_EQ(BufferedLines(jg), zusun ? (Lines{u"bz", u"lg0", u"ly0"}) : (Lines{u"lg0", u"ly0"}));
  }
}

// Blocks, unknown kinds and entries naming no stored record write nothing; the walk goes on.
TEST_P(BothWalks, SkipsEntriesWithoutAWriter) {
  TJGdata jg;
  jg.S_Init();
  TEntBlk& blk = Store(jg, kBlock, jg.EntBlk, jg.EntBlkN);
  blk.nam = u"B";
  StoreLine(jg, TEntAttr{.IPNo = 7, .Col = 1, .Ltp = 1}, 0, 0, 1, 0);
  for (TEntNo e : {TEntNo{0, 0}, TEntNo{-1, 0}, TEntNo{16, 0}, TEntNo{kLine, 1}, TEntNo{kLine, -1},
                   TEntNo{kCircle, 1}, TEntNo{kSolidG, 1000}}) {
    jg.SetEntNo(e.yn, e.no);
  }
  StoreCircle(jg, TEntAttr{.IPNo = 7, .Col = 1, .Ltp = 1});
  Run(jg);
  EXPECT_EQ(BufferedLines(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ci 1 2 3"}));
}

// Flag lines go only with an entity whose line is written: the host gives them to the next
// entity it draws, so those of a dropped entity would mark another one.
TEST_P(BothWalks, DroppedEntitiesWriteNoFlagLines) {
  TJGdata jg;
  jg.ReadText(
      u"z4\n0 0 0 0\n"                       // a line of zero length
      u"z1\nci 1 1 0\n"                      // a circle of no radius
      u"z2\nci 1 1 1 0 90 0 0\n"             // an arc of ratio zero
      u"z3\nc2 0 0 1 0 \"  \n"               // a text of blanks
      u"z5\nsl 0 0 1 1 1 1 0 0 0 0\n"        // a solid whose corners collapse
      u"z5\nsc 0 0 5 1 0 0 360 1\n"          // a circular solid of a code it does not take
      u"msg\n0 0 0 0\nz3\ncs 0 0 1 0 \"x\n"  // a dimension of a line of zero length
      u"10 10 20 20\n");                     // drawn, with no flag of its own
  jg.S_Init();
  Run(jg);
  const Lines lines = BufferedLines(jg);
  // Counts flag lines over the whole output, so a flag that slipped onto a later entity is caught
  // as well as one left standing alone.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::u16string& l) { return l.starts_with(u"z"); }),
            0)
      << testing::PrintToString(lines);
  // The closing group and layer equal the last ones written and add nothing, so the drawn line
  // must be the last.
  EXPECT_EQ(lines.back(), u"10 10 20 20");
}

// A flagged entity that is drawn keeps its flags right before its line.
TEST_P(BothWalks, DrawnEntitiesKeepTheirFlagLines) {
  TJGdata jg;
  // The z4 belongs to the zero-length line and must vanish with it, not pass to the circle, whose
  // own flags are z1 and z3.
  jg.ReadText(u"z4\n0 0 0 0\nz1\nz3\nci 1 1 2\n");
  jg.S_Init();
  Run(jg);
  const Lines lines = BufferedLines(jg);
  // Stops the test on a short output, where end() - 3 would point before the beginning.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ((Lines(lines.end() - 3, lines.end())), (Lines{u"z1", u"z3", u"ci 1 1 2"}));
}

TEST_P(BothWalks, EscapeAtTheStartLeavesOnlyTheClosingLines) {
  TJGdata jg;
  jg.S_Init();
  jg.Zusun = true;
  // Group 3 and layer 4 differ from the host's 0 and 0, so any entity written before the stop
  // would show. The line belongs to curve 1, so a single poll also proves that S_EntAllp does not
  // go on to its curves.
  StoreLine(jg, TEntAttr{.IPNo = 7, .LGrp = 3, .Lay = 4, .Col = 1, .Ltp = 1}, 0, 0, 1, 0, 1);
  StoreCircle(jg, TEntAttr{.IPNo = 7, .LGrp = 3, .Lay = 4, .Col = 1, .Ltp = 1});
  int polls = 0;
  jg.EscPoll = [&polls] {
    ++polls;
    return true;
  };
  // Stands for output already in the buffer before the walk; Escape discards it too, along with
  // the "bz" that Zusun asks for.
  jg.SendMem(u"hd");
  Run(jg);
  EXPECT_EQ(BufferedLines(jg), (Lines{u"lg0", u"ly0"}));
  EXPECT_EQ(polls, 1);
}

// Escape pressed while position 150 is written is seen at 200, the third poll: entries 0..199
// were written and go with the whole buffer.
TEST_P(BothWalks, EscapeSeenAtPosition200DiscardsEverything) {
  TJGdata jg;
  jg.S_Init();
  // The end point i + 1 keeps the first line from having zero length. With 250 entries the polls
  // fall at positions 0, 100 and 200.
  for (int i = 0; i < 250; ++i)
    StoreLine(jg, TEntAttr{.IPNo = 7, .Col = 1, .Ltp = 1}, 0, 0, i + 1, 0);
  int polls = 0;
  jg.EscPoll = [&] { return ++polls == 3; };
  jg.SendMem(u"hd");
  Run(jg);
  EXPECT_EQ(polls, 3);
  // Emptying the buffer does not reset the writer's memory: it still holds group 0 and layer 0
  // from the discarded lines, so the closing commands find no change.
  EXPECT_EQ(jg.t_Mem.size(), 0u);  // the closing group and layer equal the last ones written
}

INSTANTIATE_TEST_SUITE_P(StoredOutput, BothWalks,
                         testing::Values(&TJGdata::S_EntAll, &TJGdata::S_EntAllp),
                         [](const testing::TestParamInfo<Walk>& info) {
                           // The names follow the order of the Values list above and must be
                           // changed together with it.
                           return info.index == 0 ? "EntAll" : "EntAllp";
                         });

TEST(StoredOutput, EscapeBetweenCurvesDiscardsTheCurvesWritten) {
  TJGdata jg;
  jg.S_Init();
  for (int crv = 1; crv <= 3; ++crv)
    StoreLine(jg, TEntAttr{.IPNo = 7, .Col = 1, .Ltp = 1}, 0, 0, crv, 0, crv);
  std::vector<int> linesAtPoll;
  jg.EscPoll = [&] {
    // Records the buffer size before answering, so the third entry shows curve 1 complete at the
    // moment Escape is reported. Curve 3 is never polled, which keeps the list at three entries.
    linesAtPoll.push_back(static_cast<int>(jg.t_Mem.size()));
    return linesAtPoll.size() == 3;  // position 0, curve 1, curve 2
  };
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(linesAtPoll, (std::vector<int>{0, 0, 7}));  // curve 1: four settings, pl, line, #
  EXPECT_EQ(jg.t_Mem.size(), 0u);
}

}  // namespace
}  // namespace vorn
