/*
 * Tests the appending of a text in the current style: where its values come from, what is refused
 * and how the angle becomes a direction. The first test reads settings from a short input, gives
 * the pending attributes other values, then follows each value from CurrentTextStyle into the
 * stored record. The other two append to an empty drawing and check the status returned or the
 * direction stored.
 */
#include <gtest/gtest.h>
#include <vorn/Append.h>
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace vorn {
namespace {

// A text appended in the current style takes the settings the file gave first, whatever the
// pending attributes hold, and leaves those as they are.
TEST(AppendText, TakesTheCurrentStyleAndLeavesThePendingOnes) {
  struct Case {
    const char* name;
    std::u16string_view input;
    TTextStyle style;
  };
  const std::u16string defaultFont(kDefaultFont);
  const Case cases[] = {
      {"the free size",
       u"lg2\nly5\nlt3\nlw2\ncn0 2.5 3 0.5 6\ncn\"$<F>\ncc4\ncc7\ncn2\n",
       {0, 2.5, 3, 0.5, 6, 4, u"<F>", 2, 5}},
      {"a kind of the size table",
       u"hcw 1 2 3 4 5 6 7 8 9 10\nhcc 1 2 3 4 5 6 7 8 9 10\ncn3\n",
       {3, 3, 3, 0, 3, 0, defaultFont, 0, 0}},
      {"a kind outside the table", u"cn15\n", {1, 3, 3, 0, 2, 0, defaultFont, 0, 0}},
      {"no settings at all", u"", {1, 3, 3, 0, 2, 0, defaultFont, 0, 0}},
      {"the font \"<>\"", u"cn\"$<>\n", {1, 3, 3, 0, 2, 0, defaultFont, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    jg.ReadText(c.input);
    jg.S_Init();
    // The group, base point, font and sizes set here differ from what every row expects, such as
    // group 9 against 2 or 0, so a style taken from the pending attributes would fail below.
    jg.A_LGrp(9);
    jg.A_Mbs(1);
    jg.A_Font(u"<Pending>");
    jg.A_Mjs(0, 7, 7, 7, 7, 0);
    jg.A_Attr(16);
    const TTextStyle s = CurrentTextStyle(jg);
    EXPECT_EQ(s.sizeKind, c.style.sizeKind);
    EXPECT_EQ(s.width, c.style.width);
    EXPECT_EQ(s.height, c.style.height);
    EXPECT_EQ(s.spacing, c.style.spacing);
    EXPECT_EQ(s.colour, c.style.colour);
    EXPECT_EQ(s.basePoint, c.style.basePoint);
    EXPECT_EQ(s.font, c.style.font);
    EXPECT_EQ(s.layerGroup, c.style.layerGroup);
    EXPECT_EQ(s.layer, c.style.layer);

    ASSERT_EQ(AppendText(jg, u"label", 10, 20, 90).status, TAppendStatus::Stored);
    ASSERT_EQ(jg.EntTextN, 1);
    const TEntText& t = jg.EntText[0];
    EXPECT_EQ(t.st, u"label");
    EXPECT_EQ(t.no, 0);
    // A turn of 90 degrees gives the direction (cos, sin) = (0, 1). The comparison is exact, so a
    // cosine with a rounding error would fail.
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2}), (std::array{10.0, 20.0, 0.0, 1.0}));
    EXPECT_EQ((std::array{t.cn, t.cc}), (std::array{s.sizeKind, s.basePoint}));
    EXPECT_EQ((std::array{t.mw, t.mh, t.md}), (std::array{s.width, s.height, s.spacing}));
    EXPECT_EQ(t.fo, s.font);
    // Line type and width are no part of the style and come straight from the drawing; the flags
    // are 0 although 16 is pending.
    EXPECT_EQ((std::array{t.att.IPNo, t.att.LGrp, t.att.Lay, t.att.Col, t.att.Ltp, t.att.Wid,
                          t.att.Attr}),
              (std::array{0, s.layerGroup, s.layer, s.colour, jg.CurLtp, jg.CurWid, 0}));
    EXPECT_EQ((std::array{jg.w_LGrp, jg.w_Mbs, jg.w_Mjs, jg.w_Attr}), (std::array{9, 1, 0, 16}));
    EXPECT_EQ(jg.w_Font, u"<Pending>");
  }
}

TEST(AppendText, RefusesWhatTheWriterWouldLeaveOut) {
  struct Case {
    const char* name;
    std::u16string text;
    double x, angle;
    TAppendStatus status;
    TLeftOut rule;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"empty", u"", 0, 0, TAppendStatus::LeftOut, TLeftOut::TextShape},
      {"blanks", u"   ", 0, 0, TAppendStatus::LeftOut, TLeftOut::TextShape},
      {"a tab", u"a\tb", 0, 0, TAppendStatus::ControlText, TLeftOut::NonFinite},
      {"no number", u"a", nan, 0, TAppendStatus::LeftOut, TLeftOut::NonFinite},
      {"no angle", u"a", 0, inf, TAppendStatus::LeftOut, TLeftOut::NonFinite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    const TAppended done = AppendText(jg, c.text, c.x, 0, c.angle);
    EXPECT_EQ(done.status, c.status);
    // The rule is compared only for LeftOut; in the tab's row it merely fills the field.
    if (c.status == TAppendStatus::LeftOut) {
      EXPECT_EQ(done.rule, c.rule);
    }
    // AppendText returns on a refusal before it looks up the last text: with none stored, EntTextN
    // - 1 is no valid index.
    EXPECT_EQ(jg.EntN, 0);
  }
}

TEST(AppendText, TurnsByTheAngle) {
  TJGdata jg;
  ASSERT_EQ(AppendText(jg, u"a", 0, 0, 30).status, TAppendStatus::Stored);
  ASSERT_EQ(AppendText(jg, u"b", 0, 0, -180).status, TAppendStatus::Stored);
  // 30 degrees is pi / 6, with acos(-1) as pi. This cosine is rounded, so a tiny difference is
  // allowed, while the half turn below must give exactly (-1, 0).
  EXPECT_DOUBLE_EQ(jg.EntText[0].x2, std::cos(std::acos(-1.0) / 6));
  EXPECT_DOUBLE_EQ(jg.EntText[0].y2, 0.5);
  EXPECT_EQ((std::array{jg.EntText[1].x2, jg.EntText[1].y2}), (std::array{-1.0, 0.0}));
}

}  // namespace
}  // namespace vorn
