#include <gtest/gtest.h>
#include <vorn/Edit.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
#include <vorn/WriteBack.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Entries that come back when the output is read again: what a tool would otherwise learn by
// reading its own output back.
int EntriesReadBack(TJGdata& jg) {
  WriteEntities(jg, {.pollEscape = false});
  TJGdata back;
  back.ReadBytes(jg.OutputBytes());
  jg.t_Mem.clear();
  return back.EntN;
}

struct Case {
  const char* name;
  std::u16string_view line;  // read after "lc1", with a block-free writer state
  EntKind kind;
  TLeftOut rule;
};

// One entry left out by each rule the reader lets through; every one of them draws nothing.
const Case kLeftOut[] = {
    {"zero line", u"5 5 5 5", kLine, TLeftOut::LineShape},
    {"circle of no radius", u"ci 1 1 0", kCircle, TLeftOut::CircleShape},
    {"arc of no ratio", u"ci 1 1 5 0 90 0 0", kArc, TLeftOut::ArcShape},
    {"text of blanks", u"ch 0 0 1 0 \"   ", kText, TLeftOut::TextShape},
    {"text of no direction", u"ch 0 0 0 0 \"x", kText, TLeftOut::TextShape},
    {"dimension of no length", u"msg\n3 3 3 3\ncs 0 0 1 0 \"7", kDim, TLeftOut::DimShape},
    {"block reference", u"BL 0 0 door", kBlock, TLeftOut::BlockReference},
    {"two-corner solid", u"lc10 255\nsl 1 1 1 1", kSolid2, TLeftOut::Solid2Shape},
    {"sc of an unknown code", u"sc 0 0 5 1 0 0 360 7", kSolidC, TLeftOut::SolidCShape},
    {"se of an unknown code", u"se 0 0 5 1 0 0 360 5", kSolidE, TLeftOut::SolidEShape},
    {"ring too wide", u"so 0 0 5 1 0 0 360 5", kSolidO, TLeftOut::RingShape},
    {"ring of no inner radius", u"sg 0 0 5 1 0 0 360 0", kSolidG, TLeftOut::RingShape},
};

TEST(Losses, EachRuleIsCountedByKindAtItsPosition) {
  for (const Case& c : kLeftOut) {
    TJGdata jg;
    std::u16string text = u"lc1\n0 0 1 1\n";
    text += c.line;
    text += u"\npt 2 2\n";
    jg.ReadText(text);
    ASSERT_EQ(jg.EntN, 3) << c.name;
    const TLossReport losses = FindLosses(jg);
    EXPECT_EQ(losses.leftOut, 1) << c.name;
    EXPECT_EQ(losses.Count(c.kind, c.rule), 1) << c.name;
    EXPECT_EQ(losses.Count(c.rule), 1) << c.name;
    EXPECT_EQ(losses.firstLeftOut, std::vector<int>{1}) << c.name;
    EXPECT_EQ(EntriesReadBack(jg), 2) << c.name;
  }
}

// A number that is not finite is told apart from a shape rule, for every kind that has one.
TEST(Losses, NonFiniteNumbersAreTheirOwnRule) {
  TJGdata jg;
  jg.A_Line(0, 0, kInf, 1);
  jg.A_Ten(1, 1);
  jg.EntPnt[0].py = std::nan("");
  jg.A_Mark(1, 1, 1, 0, 1);
  jg.EntMark[0].ang = -kInf;
  jg.A_Text(9, 0, 0, 1, 0, u"1.5");
  jg.EntText[0].y2 = kInf;
  jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
  jg.EntSld4[0].y4 = kInf;
  jg.A_Circle(0, 0, 1);  // kept
  const TLossReport losses = FindLosses(jg);
  EXPECT_EQ(losses.leftOut, 4);  // A_Line refused the infinite line: nothing was stored
  EXPECT_EQ(losses.Count(TLeftOut::NonFinite), 4);
  for (const EntKind k : {kPoint, kMark, kText, kSolid4})
    EXPECT_EQ(losses.Count(k, TLeftOut::NonFinite), 1) << KindName(k);
  EXPECT_EQ(losses.firstLeftOut, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(EntriesReadBack(jg), jg.EntN - losses.leftOut);
}

// On whole files the report's count is exactly what does not come back, and a damaged entry
// that names no record counts too.
TEST(Losses, CountEqualsWhatReadingTheOutputBackMisses) {
  for (const char* fixture : {"every-kind-but-blocks.txt", "../e2e/cli/fixtures/every-kind.txt"}) {
    TJGdata jg;
    ASSERT_TRUE(jg.ReadBytes(test::FixtureBytes(fixture))) << fixture;
    jg.EntNo[1].no = 999;
    const TLossReport losses = FindLosses(jg);
    EXPECT_EQ(losses.Count(jg.EntNo[1].yn, TLeftOut::NoRecord), 1) << fixture;
    EXPECT_EQ(EntriesReadBack(jg), jg.EntN - losses.leftOut) << fixture;
  }
}

// More losses than are listed: every one counted, the first ten listed in order.
TEST(Losses, ListsTheFirstTen) {
  TJGdata jg;
  for (int i = 0; i < 30; ++i) {
    jg.A_Ten(i, i);
    if (i % 2 == 1) jg.EntPnt[static_cast<std::size_t>(i)].px = kInf;
  }
  const TLossReport losses = FindLosses(jg);
  EXPECT_EQ(losses.leftOut, 15);
  EXPECT_EQ(losses.firstLeftOut, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
}

// Texts whose characters the encoding cannot hold come back changed: counted apart from the
// entries left out, by the encoding the file is written in.
TEST(Losses, TextsTheEncodingCannotHold) {
  struct Held {
    const char* name;
    std::u16string content;
    std::u16string font;
    bool utf8;
    bool held;
  };
  const Held cases[] = {
      {"ASCII", u"1.5m", u"", false, true},
      {"Japanese in Shift-JIS", u"\u65E5\u672C", u"<\uFF2D\uFF33 \u660E\u671D>", false, true},
      {"e acute in Shift-JIS", u"caf\u00E9", u"", false, false},
      {"e acute in UTF-8", u"caf\u00E9", u"", true, true},
      {"a font Shift-JIS lacks", u"x", u"<Caf\u00E9>", false, false},
      {"beyond the BMP in Shift-JIS", u"\U0001F600", u"", false, false},
      {"beyond the BMP in UTF-8", u"\U0001F600", u"", true, true},
      {"a lone surrogate in UTF-8", u"a\xD800", u"", true, false},
      {"a tab, which no line carries", u"a\tb", u"", true, false},
  };
  for (const Held& c : cases) {
    TJGdata jg;
    jg.MojiCode = c.utf8;
    jg.A_Ten(0, 0);
    jg.A_Font(c.font);
    jg.A_Text(0, 0, 0, 1, 0, u"x");
    jg.A_Dim(0, 0, 5, 0, 0, 1, 1, 0, u"x");
    // Set in place, as a tool may: the append operations refuse a control character.
    jg.EntText[0].st = c.content;
    jg.EntDim[0].txt.st = c.content;
    const TLossReport losses = FindLosses(jg);
    EXPECT_EQ(losses.leftOut, 0) << c.name;
    EXPECT_EQ(losses.textsNotHeld, c.held ? 0 : 2) << c.name;
    const std::vector<int> listed = c.held ? std::vector<int>{} : std::vector<int>{1, 2};
    EXPECT_EQ(losses.firstTextsNotHeld, listed) << c.name;
    EXPECT_EQ(losses.Lossless(), c.held) << c.name;
  }
}

// refuseLosses writes nothing at all when anything would be lost; the check alone touches
// neither the buffer nor the writer.
TEST(Losses, RefuseLossesAndTheCheckLeaveEverythingAlone) {
  TJGdata jg;
  jg.ReadText(u"lg1\n0 0 1 1\n2 2 2 2\nch 0 0 1 0 \"caf\u00E9\n");
  jg.SendMem(u"before");
  const TJGstate state = jg.State();

  const WriteBackReport checked = CheckWriteBack(jg, {.refuseLosses = true});
  EXPECT_TRUE(checked.refused);
  EXPECT_EQ(checked.losses.leftOut, 1);
  EXPECT_EQ(checked.losses.textsNotHeld, 1);
  EXPECT_FALSE(CheckWriteBack(jg).refused);

  const WriteBackReport written = WriteEntities(jg, {.refuseLosses = true});
  EXPECT_TRUE(written.refused);
  EXPECT_EQ(written.losses.firstLeftOut, std::vector<int>{1});
  EXPECT_EQ(test::BufferedLines(jg), test::Lines{u"before"});
  EXPECT_EQ(jg.w_LGrp, state.w_LGrp);
  EXPECT_EQ(jg.w_FlgLGrp, state.w_FlgLGrp);

  // Once the tool removes what would be lost, the same options write.
  const int lost[] = {1, 2};
  ASSERT_TRUE(RemoveEntries(jg, lost));
  EXPECT_FALSE(WriteEntities(jg, {.refuseLosses = true}).refused);
}

// The words a tool shows its user: block references lead, each count with its noun.
TEST(Losses, Text) {
  TJGdata jg;
  jg.ReadText(u"0 0 1 1\nBL 0 0 door\nBL 1 1 window\n");
  EXPECT_EQ(LossText(FindLosses(jg)), "2 block references are left out of the output");
  jg.ReadText(u"3 3 3 3\nch 0 0 1 0 \"caf\u00E9\npt 1 1 1 0 2\n");
  jg.EntMark[0].bai = kInf;
  EXPECT_EQ(LossText(FindLosses(jg)),
            "2 block references are left out of the output, and 1 entity by NonFinite, 1 entity "
            "by LineShape; 1 text loses characters that the output's encoding cannot hold");
  TJGdata lines;
  lines.ReadText(u"3 3 3 3\n4 4 4 4\n");
  EXPECT_EQ(LossText(FindLosses(lines)), "2 entities by LineShape are left out of the output");
  EXPECT_EQ(LossText(TLossReport{}), "");
}

TEST(Losses, RuleNames) {
  EXPECT_EQ(LeftOutName(TLeftOut::NonFinite), "NonFinite");
  EXPECT_EQ(LeftOutName(TLeftOut::Solid4Shape), "Solid4Shape");
  EXPECT_EQ(LeftOutName(TLeftOut::RingShape), "RingShape");
  EXPECT_EQ(LeftOutName(static_cast<TLeftOut>(kLeftOutRules)), "");
}

// What the output's encoding can hold, asked before a text is set: the first character it
// cannot hold, by its first code unit.
TEST(Losses, FirstNotHeldNamesTheFirstCharacterTheEncodingLacks) {
  TJGdata ansi;
  TJGdata utf8;
  utf8.MojiCode = true;
  const std::u16string smile = u"a\U0001F600";
  const std::u16string lone = std::u16string(u"ab") + char16_t{0xD800} + u"c";
  EXPECT_EQ(FirstNotHeld(ansi, u"漢字 abc"), std::nullopt);
  EXPECT_EQ(FirstNotHeld(ansi, u"caf\u00E9!"), 3u);
  EXPECT_EQ(FirstNotHeld(utf8, u"caf\u00E9!"), std::nullopt);
  EXPECT_EQ(FirstNotHeld(ansi, u"a\tb"), 1u);
  EXPECT_EQ(FirstNotHeld(utf8, u"a\tb"), 1u);
  EXPECT_EQ(FirstNotHeld(ansi, smile), 1u);
  EXPECT_EQ(FirstNotHeld(utf8, smile), std::nullopt);
  EXPECT_EQ(FirstNotHeld(utf8, lone), 2u);
}

}  // namespace
}  // namespace vorn
