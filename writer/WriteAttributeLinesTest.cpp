/*
 * Checks the text of the setting lines that a TJGdata writer puts in its output buffer, and when a
 * line is left out because it would repeat what already holds. The table cases run a few S_ calls
 * on a new model right after S_Init and compare the whole buffer. Behind the suppression cases
 * stands one idea: the writer remembers the last value of a setting and a force flag, and writes
 * when the flag is set or the value differs. Earlier calls therefore decide whether later ones
 * write, so the order within a case matters. The tests at the end read the remembered fields
 * directly, compare S_Init with a new model, and check the screen colour lookup.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

using test::BufferedLines;
using test::Lines;
using test::PrintTo;

// One row of the tables below. A call that is expected to write nothing shows only as a line
// absent from the list, so count the calls against the lines when changing a case.
struct CommandCase {
  const char* name;
  std::function<void(TJGdata&)> run;  // runs right after S_Init
  // The complete output in order; an empty list means that nothing at all may be written.
  Lines lines;
};

class AttributeLines : public testing::TestWithParam<CommandCase> {};

TEST_P(AttributeLines, AreWrittenExactly) {
  // Each case gets its own model, so remembered values and force flags cannot leak from one case
  // into the next.
  TJGdata jg;
  jg.S_Init();
  GetParam().run(jg);
  EXPECT_EQ(BufferedLines(jg), GetParam().lines);
}

// Values, ranges and the running-number mappings, one command kind per case.
INSTANTIATE_TEST_SUITE_P(
    Values, AttributeLines,
    testing::Values(
        CommandCase{"LayerGroupAndLayerInUpperCaseHex",
                    [](TJGdata& jg) {
                      jg.S_LGrp(10);
                      jg.S_Lay(3);
                      jg.S_Lay(255);
                      // Negative numbers come out as their 32-bit two's complement pattern: -2
                      // gives FFFFFFFE. The layer group is not range-checked here.
                      jg.S_LGrp(-2);
                      jg.S_LGrp(INT_MIN);
                    },
                    {u"lgA", u"ly3", u"lyFF", u"lgFFFFFFFE", u"lg80000000"}},
        CommandCase{
            "PenColourCodesAndRunningNumbers",
            [](TJGdata& jg) {
              // The fallback for a negative running number: S_Col(-3, 1) below writes lc7.
              jg.CurCol = 7;
              jg.S_Col(5, 0);
              jg.S_Col(10, 0);
              // With the second argument 1 the number is a running number: up to 9 it stays, from
              // 10 on 91 is added, so 12 becomes 103 and 26 becomes 117. With 0 the code is
              // written as given.
              jg.S_Col(12, 1);
              jg.S_Col(9, 1);
              jg.S_Col(-3, 1);
              jg.S_Col(26, 1);
              // The added 91 wraps around in 32 bits instead of failing: INT_MAX + 91 comes out as
              // -2147483558.
              jg.S_Col(INT_MAX, 1);
              jg.S_Col(12, 0);
            },
            {u"lc5", u"lc10", u"lc103", u"lc9", u"lc7", u"lc117", u"lc-2147483558", u"lc12"}},
        CommandCase{"LineTypeCodesAndRunningNumbers",
                    [](TJGdata& jg) {
                      jg.CurLtp = 5;
                      // Running line types have two offsets: 10 to 18 gain 1 (18 becomes 19), and
                      // from 19 on 12 is added (19 becomes 31). 3 stays as it is, and 0 takes
                      // CurLtp.
                      jg.S_Ltp(10, 1);
                      jg.S_Ltp(18, 1);
                      jg.S_Ltp(19, 1);
                      jg.S_Ltp(3, 1);
                      jg.S_Ltp(0, 1);
                      // Wraps like the pen colour, here with the offset 12: INT_MAX + 12 is
                      // -2147483637.
                      jg.S_Ltp(INT_MAX, 1);
                      jg.S_Ltp(10, 0);
                    },
                    {u"lt11", u"lt19", u"lt31", u"lt3", u"lt5", u"lt-2147483637", u"lt10"}},
        CommandCase{"WidthRange",
                    [](TJGdata& jg) {
                      jg.WidF = true;
                      jg.CurWid = 4;
                      // The accepted widths end at 30000. One more falls to 0, while -1 means the
                      // current width, 4 here; -2 is merely out of range and gives 0 again.
                      jg.S_Wid(30001);
                      jg.S_Wid(-1);
                      jg.S_Wid(30000);
                      jg.S_Wid(-2);
                    },
                    {u"lw0", u"lw4", u"lw30000", u"lw0"}},
        CommandCase{"NoWidthLineWithoutWidthInTheInput",
                    [](TJGdata& jg) {
                      // WidF decides before the force flag does: even the first width after
                      // S_Init, which would otherwise be forced, writes nothing.
                      jg.WidF = false;
                      jg.S_Wid(5);
                      jg.S_Wid(-1);
                    },
                    {}},
        CommandCase{"TextSizeKinds",
                    [](TJGdata& jg) {
                      // A kind other than 0 is written alone; the four 9s are dropped.
                      jg.S_Mjs(3, 9, 9, 9, 9, 0);
                      jg.S_Mjs(0, 2.5, 3, 0.5, 2, 0);
                      // The last argument maps the colour of a free size just as S_Col maps a pen
                      // colour: 12 + 91 = 103.
                      jg.S_Mjs(0, 2, 2, 0, 12, 1);
                    },
                    {u"cn3", u"cn0 2.5 3 0.5 2", u"cn0 2 2 0 103"}},
        CommandCase{"TextSizeKindOutOfRangeTakesTheCurrentFreeSizeUnmapped",
                    [](TJGdata& jg) {
                      jg.CurMjs = 0;
                      jg.CurMjsW = 1.5;
                      jg.CurMjsH = 2.5;
                      jg.CurMjsD = 0.25;
                      jg.CurMjsC = 12;
                      // Kind 11 is out of range, so all the values come from the Cur fields and
                      // the arguments are ignored. The colour stays 12 although mapping is asked
                      // for, because mapping applies only to a colour passed in.
                      jg.S_Mjs(11, 9, 9, 9, 5, 1);
                    },
                    {u"cn0 1.5 2.5 0.25 12"}},
        CommandCase{"TextSizeKindOutOfRangeTakesTheCurrentKind",
                    [](TJGdata& jg) {
                      jg.CurMjs = 4;
                      jg.S_Mjs(-1, 9, 9, 9, 5, 0);
                    },
                    {u"cn4"}},
        CommandCase{"BasePointRange",
                    [](TJGdata& jg) {
                      jg.S_Mbs(8);
                      // Out-of-range base points become 0 before the comparison. 9 therefore
                      // writes cc0, and the -1 after it is a repeat and writes nothing.
                      jg.S_Mbs(9);
                      jg.S_Mbs(-1);
                      jg.S_Mbs(4);
                    },
                    {u"cc8", u"cc0", u"cc4"}},
        CommandCase{"DefaultFont",
                    [](TJGdata& jg) { jg.S_Font(std::u16string(kDefaultFont)); },
                    {u"cn\"$<ＭＳ ゴシック>"}},
        CommandCase{"BlankFontTakesTheCurrentOneAndCaseCounts",
                    [](TJGdata& jg) {
                      jg.CurFont = u"<Foo>";
                      jg.S_Font(u"");
                      // Resolved to the current font before it is compared, so it counts as a
                      // repeat of <Foo>.
                      jg.S_Font(u"<>");
                      jg.S_Font(u"<foo>");
                      jg.S_Font(u"Bar");
                    },
                    {u"cn\"$<Foo>", u"cn\"$<foo>", u"cn\"$Bar"}},
        // The prefix alone, or "<>", would read back as a font that a later file names
        // otherwise: the default font is written in their place.
        CommandCase{"NoFontAtAllWritesTheDefaultFont",
                    [](TJGdata& jg) {
                      jg.CurFont.clear();
                      // What is remembered is the default font actually written, not the argument,
                      // so the two calls that follow resolve to the same name and stay silent.
                      jg.S_Font(u"<>");
                      jg.S_Font(u"");
                      jg.CurFont = u"<>";
                      jg.S_Font(u"");
                    },
                    {u"cn\"$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"}},
        CommandCase{"PointColour",
                    [](TJGdata& jg) {
                      jg.S_PCol(3, 0);
                      // The mapped code is what is remembered: 10 becomes 101, and the plain 101
                      // on the next line is then a repeat.
                      jg.S_PCol(10, 1);
                      jg.S_PCol(101, 0);
                    },
                    {u"pn3", u"pn101"}},
        CommandCase{"SolidColourRange",
                    [](TJGdata& jg) {
                      jg.S_SCol(255);
                      jg.S_SCol(255);
                      // Solid colours run from 0 to 16777215 (0xFFFFFF). Both -1 and 16777216 turn
                      // into 0, so the two calls give one line.
                      jg.S_SCol(-1);
                      jg.S_SCol(16777216);
                      jg.S_SCol(16777215);
                    },
                    {u"lc10 255", u"lc10 0", u"lc10 16777215"}},
        CommandCase{"SolidColourFromComponents",
                    [](TJGdata& jg) {
                      // Red is the lowest byte: 255 + 128 * 256 = 33023.
                      jg.S_SColRGB(255, 128, 0);
                      // A component out of range becomes 0 and is not clamped to 255. The others
                      // keep their values: (0, 1, -5) below is still 256 and therefore a repeat.
                      jg.S_SColRGB(300, 0, 0);
                      jg.S_SColRGB(0, 1, 0);
                      jg.S_SColRGB(0, 1, -5);
                    },
                    {u"lc10 33023", u"lc10 0", u"lc10 256"}},
        CommandCase{"AttributeBitsHaveNoMemory",
                    [](TJGdata& jg) {
                      jg.S_Attr(8);
                      // When bits 8 and 16 are both set only z5 is written, not z4. So 24 gives
                      // z5, and 31 gives z1, z2, z3, z5; that second z5 also shows that repeats
                      // are not suppressed.
                      jg.S_Attr(24);
                      jg.S_Attr(31);
                      // A bit above the five known ones writes nothing, and neither does 0.
                      jg.S_Attr(32);
                      jg.S_Attr(0);
                      jg.S_Attr(true, false, true, true, false);
                      // Nonzero numbers serve as flags here. The fourth and fifth are both set, so
                      // again only z5 appears, after z2.
                      jg.S_Attr(0, 5, 0, -1, 7);
                    },
                    {u"z4", u"z5", u"z1", u"z2", u"z3", u"z5", u"z1", u"z3", u"z4", u"z2", u"z5"}},
        CommandCase{"AreaIsAlwaysWritten",
                    [](TJGdata& jg) {
                      jg.AreaX2 = 841;
                      jg.AreaY2 = 594;
                      jg.S_Area();
                      jg.AreaX1 = -0.5;
                      jg.S_Area();
                    },
                    {u"hn 0 0 841 594", u"hn -0.5 0 841 594"}}),
    test::CaseName());

// Change suppression and force flags across commands.
INSTANTIATE_TEST_SUITE_P(
    Suppression, AttributeLines,
    testing::Values(
        CommandCase{"FirstLineIsForcedTheRepeatIsNot",
                    [](TJGdata& jg) {
                      // The value 0 equals what the writer remembers after S_Init, so only the
                      // force flag brings this line out. Without it a file could start with no
                      // group line.
                      jg.S_LGrp(0);
                      jg.S_LGrp(0);
                      jg.S_Lay(0);
                      jg.S_Lay(0);
                      jg.S_Col(1, 0);
                      jg.S_Col(1, 0);
                      jg.S_Ltp(1, 0);
                      jg.S_Ltp(1, 0);
                      jg.S_Mbs(0);
                      jg.S_Mbs(0);
                      jg.S_PCol(1, 0);
                      jg.S_PCol(1, 0);
                    },
                    {u"lg0", u"ly0", u"lc1", u"lt1", u"cc0", u"pn1"}},
        CommandCase{"GroupLineForcesTheNextLayerLine",
                    [](TJGdata& jg) {
                      jg.S_LGrp(2);
                      jg.S_Lay(5);
                      jg.S_LGrp(3);
                      // The layer number is unchanged, but the lg3 just written forces it out
                      // again. The next S_LGrp(3) writes nothing and so forces nothing.
                      jg.S_Lay(5);
                      jg.S_LGrp(3);
                      jg.S_Lay(5);
                    },
                    {u"lg2", u"ly5", u"lg3", u"ly5"}},
        CommandCase{"TwoLinesWithEqualAttributes",
                    [](TJGdata& jg) {
                      jg.WidF = false;
                      // The second pass adds only its coordinates: every setting matches the first
                      // pass, and coordinates are not subject to suppression.
                      for (int k = 0; k < 2; ++k) {
                        jg.S_LGrp(0);
                        jg.S_Lay(1);
                        jg.S_Col(2, 0);
                        jg.S_Ltp(1, 0);
                        jg.S_Wid(0);
                        jg.S_Attr(0);
                        jg.S_Line(0, 0, 100, 50);
                      }
                    },
                    {u"lg0", u"ly1", u"lc2", u"lt1", u"0 0 100 50", u"0 0 100 50"}},
        CommandCase{"SolidColourAfterAnotherPenColour",
                    [](TJGdata& jg) {
                      jg.S_Col(5, 0);
                      jg.S_SCol(0);
                    },
                    {u"lc5", u"lc10 0"}},
        CommandCase{"SolidColourSetsPenColourTen",
                    [](TJGdata& jg) {
                      jg.S_SCol(255);
                      jg.S_Col(10, 0);
                      jg.S_Col(5, 0);
                      // 255 is still the remembered solid colour, but the pen has moved to 5 in
                      // between, so the line is needed to bring the solid colour back.
                      jg.S_SCol(255);
                    },
                    {u"lc10 255", u"lc5", u"lc10 255"}},
        CommandCase{"PenColourTenClearsTheSolidForce",
                    [](TJGdata& jg) {
                      // A bare lc10 leaves the pen at 10 and clears the force flag of the solid
                      // colour. As the remembered solid colour is 0 after S_Init, S_SCol(0) then
                      // has nothing to write.
                      jg.S_Col(10, 0);
                      jg.S_SCol(0);
                    },
                    {u"lc10"}},
        CommandCase{"SolidColourFromComponentsKeepsThePenColourInStep",
                    [](TJGdata& jg) {
                      jg.S_Col(5, 0);
                      jg.S_SColRGB(0, 0, 0);
                      jg.S_Col(5, 0);
                      jg.S_SColRGB(0, 0, 0);
                      jg.S_SColRGB(0, 0, 0);
                      jg.S_Col(10, 0);
                    },
                    {u"lc5", u"lc10 0", u"lc5", u"lc10 0"}},
        CommandCase{"FreeSizeComparesEveryValue",
                    [](TJGdata& jg) {
                      jg.S_Mjs(0, 2, 2, 0, 1, 0);
                      jg.S_Mjs(0, 2, 2, 0, 1, 0);
                      jg.S_Mjs(0, 2, 2, 0.5, 1, 0);
                      jg.S_Mjs(0, 2, 2, 0.5, 3, 0);
                      // The nearest double above 2. Sizes are compared exactly, not by their text,
                      // so the line is written again although it reads the same as the one before.
                      jg.S_Mjs(0, 2.0000000000000004, 2, 0.5, 3, 0);
                      jg.S_Mjs(0, 2.0000000000000004, 2, 0.5, 3, 0);
                    },
                    {u"cn0 2 2 0 1", u"cn0 2 2 0.5 1", u"cn0 2 2 0.5 3", u"cn0 2 2 0.5 3"}},
        CommandCase{"SizeKindOtherThanZeroIgnoresTheSizes",
                    [](TJGdata& jg) {
                      jg.S_Mjs(4, 2, 2, 0, 1, 0);
                      jg.S_Mjs(4, 9, 9, 9, 9, 0);
                    },
                    {u"cn4"}},
        CommandCase{"FreeSizeSurvivesAnotherKind",
                    [](TJGdata& jg) {
                      jg.S_Mjs(0, 5, 5, 0, 1, 0);
                      jg.S_Mjs(3, 9, 9, 9, 9, 0);
                      // The 9s passed with kind 3 did not overwrite the free size. The line
                      // returns because the kind changed from 3 to 0, and the call after it is a
                      // plain repeat.
                      jg.S_Mjs(0, 5, 5, 0, 1, 0);
                      jg.S_Mjs(0, 5, 5, 0, 1, 0);
                    },
                    {u"cn0 5 5 0 1", u"cn3", u"cn0 5 5 0 1"}},
        CommandCase{"InitForcesEveryKindAgain",
                    [](TJGdata& jg) {
                      jg.WidF = true;
                      jg.S_LGrp(0);
                      jg.S_Wid(0);
                      jg.S_Font(u"F");
                      jg.S_SCol(0);
                      jg.S_Init();
                      jg.S_LGrp(0);
                      jg.S_Wid(0);
                      jg.S_Font(u"F");
                      jg.S_SCol(0);
                    },
                    {u"lg0", u"lw0", u"cn\"$F", u"lc10 0", u"lg0", u"lw0", u"cn\"$F", u"lc10 0"}}),
    test::CaseName());

// One setting of each kind, none of them a new model's value.
void WriteEverySetting(TJGdata& jg) {
  jg.S_LGrp(7);
  jg.S_Lay(9);
  jg.S_Col(5, 0);
  jg.S_Ltp(3, 0);
  jg.S_Wid(12);
  jg.S_Mjs(0, 4, 5, 6, 7, 0);
  jg.S_Mbs(8);
  jg.S_Font(u"<X>");
  jg.S_PCol(4, 0);
  // Red 1, green 2, blue 3 give 1 + 2 * 256 + 3 * 65536 = 197121. This must stay after S_Col(5,
  // 0), since it moves the pen to 10, which makes both lines appear again on a second run.
  jg.S_SColRGB(1, 2, 3);
}

// S_Init makes every setting write again, even one the writer just wrote. The values it
// remembers are replaced by the first setting of each kind, so they are not checked one by one.
// S_Init writes nothing itself and keeps the attribute bits, the indicated point and WidF.
TEST(AttributeMemory, InitMakesEverySettingWriteAgainAndKeepsTheRest) {
  const Lines written = {u"lg7",         u"ly9", u"lc5",      u"lt3", u"lw12",
                         u"cn0 4 5 6 7", u"cc8", u"cn\"$<X>", u"pn4", u"lc10 197121"};
  TJGdata jg;
  jg.S_Init();
  jg.WidF = true;
  WriteEverySetting(jg);
  ASSERT_EQ(BufferedLines(jg), written);
  // Set by hand because WriteEverySetting touches neither field; the checks at the end can then
  // show that S_Init leaves them alone.
  jg.w_Attr = 3;
  jg.w_IPNo = 2;
  jg.t_Mem.clear();
  WriteEverySetting(jg);
  // The same settings again write only the two that share "lc": pen and solid colour.
  EXPECT_EQ(BufferedLines(jg), (Lines{u"lc5", u"lc10 197121"}));

  jg.t_Mem.clear();
  jg.S_Init();
  EXPECT_EQ(jg.t_Mem.size(), 0u);
  WriteEverySetting(jg);
  EXPECT_EQ(BufferedLines(jg), written);
  EXPECT_TRUE(jg.WidF);
  EXPECT_EQ(jg.w_Attr, 3);
  EXPECT_EQ(jg.w_IPNo, 2);
}

// The writer's starting values stand twice, as a new model's and as what S_Init restores: they
// must agree.
TEST(AttributeMemory, InitRestoresTheWriterStateOfANewModel) {
  TJGdata jg;
  // Without this S_Wid would be dropped, and the remembered width would never leave its starting
  // value, so its reset would go unchecked.
  jg.WidF = true;
  WriteEverySetting(jg);
  jg.S_Init();
  // S_Init restores neither WidF nor the buffer. Both are put back by hand so that a difference in
  // the JSON points to a value S_Init should have restored.
  jg.WidF = false;
  jg.t_Mem.clear();
  EXPECT_EQ(ModelJson(jg), ModelJson(TJGdata{}));
}

TEST(AttributeMemory, SuppressedCommandsChangeNothing) {
  TJGdata jg;
  jg.S_Init();
  jg.WidF = false;
  jg.S_Wid(5);
  // The dropped width neither used up the force flag nor replaced the remembered 0, so the first
  // width after WidF is turned on will still be written.
  EXPECT_TRUE(jg.w_FlgWid);
  EXPECT_EQ(jg.w_Wid, 0);

  jg.S_Mjs(0, 5, 6, 7, 8, 0);
  jg.S_Mjs(3, 9, 9, 9, 9, 0);
  EXPECT_EQ(jg.w_Mjs, 3);
  EXPECT_EQ(jg.w_MjsW, 5.0);  // sizes of the free kind stay for its next use
  EXPECT_EQ(jg.w_MjsC, 8);
}

// The lookup takes pen codes as they are written, not running numbers. Codes with no colour, such
// as 10, 100, 117 and negative ones down to INT_MIN, return 0; so do 2 and 101, so a result of 0
// does not tell a caller that a code is unknown.
TEST(AttributeMemory, ScreenColoursOfPenColours) {
  TJGdata jg;
  const struct {
    int code;
    int bgr;  // 0xBBGGRR: red in the lowest byte
  } cases[] = {{1, 0xC0C000},   {2, 0},          {8, 0x8000FF},   {9, 0xFF80FF},   {101, 0},
               {102, 0x0000FF}, {104, 0xFF0000}, {109, 0x8000C0}, {110, 0x4080C0}, {111, 0x0080FF},
               {114, 0xFF4080}, {116, 0x808080}, {0, 0},          {10, 0},         {100, 0},
               {117, 0},        {-1, 0},         {INT_MIN, 0}};
  for (const auto& c : cases) EXPECT_EQ(jg.GetColorDisp(c.code), c.bgr) << "code " << c.code;
  // The same value as 0xC0C000 in decimal: 192 * 65536 + 192 * 256, that is, blue and green at 192
  // and no red.
  EXPECT_EQ(jg.GetColorDisp(1), 12632064);
}

}  // namespace
}  // namespace vorn
