#include <gtest/gtest.h>
#include <vorn/Append.h>
#include <vorn/Entities.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Each kind's form is its A_ operation's: the numbers of its arguments and whether it takes
// a text; block references and codes of no kind have none.
TEST(AppendEntity, EachKindHasTheFormOfItsOperation) {
  const std::vector<std::pair<int, TAppendForm>> forms = {
      {kLine, {true, 4, false}},
      {kCircle, {true, 3, false}},
      {kArc, {true, 7, false}},
      {kText, {true, 5, true}},
      {kPoint, {true, 2, false}},
      {kMark, {true, 5, false}},
      {kDim, {true, 8, true}},
      {kBlock, {}},
      {kSolid2, {true, 4, false}},
      {kSolid3, {true, 6, false}},
      {kSolid4, {true, 8, false}},
      {kSolidC, {true, 8, false}},
      {kSolidE, {true, 8, false}},
      {kSolidO, {true, 8, false}},
      {kSolidG, {true, 8, false}},
      {0, {}},
      {16, {}},
      {-1, {}},
  };
  for (const auto& [kind, form] : forms) {
    SCOPED_TRACE(kind);
    const TAppendForm got = AppendForm(kind);
    EXPECT_EQ(got.appendable, form.appendable);
    EXPECT_EQ(got.numbers, form.numbers);
    EXPECT_EQ(got.text, form.text);
  }
}

// Stored, or not and why: the rule as the loss report names it, a count of another kind, an
// int argument that is not whole, a text with a control character, a kind without an
// operation. Nothing is stored but the first text and the line.
TEST(AppendEntity, SaysWhetherItStoredAndWhyNot) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int kind;
    std::vector<double> values;
    std::u16string text;
    TAppendStatus status;
    TLeftOut rule = TLeftOut::NonFinite;
  };
  const std::vector<Case> cases = {
      {kText, {0, 1, 2, 1, 0}, u"abc", TAppendStatus::Stored},
      {kLine, {1, 1, 1, 1}, u"", TAppendStatus::LeftOut, TLeftOut::LineShape},
      {kLine, {nan, 1, 2, 1}, u"", TAppendStatus::LeftOut, TLeftOut::NonFinite},
      {kCircle, {0, 0, 0}, u"", TAppendStatus::LeftOut, TLeftOut::CircleShape},
      {kArc, {0, 0, 0, 0, 90, 1, 0}, u"", TAppendStatus::LeftOut, TLeftOut::ArcShape},
      {kPoint, {0, INFINITY}, u"", TAppendStatus::LeftOut, TLeftOut::NonFinite},
      {kText, {0, 1, 2, 1, 0}, u"   ", TAppendStatus::LeftOut, TLeftOut::TextShape},
      {kSolidC, {0, 0, 5, 1, 0, 0, 360, 3}, u"", TAppendStatus::LeftOut, TLeftOut::SolidCShape},
      {kSolidE, {0, 0, 5, 1, 0, 0, 360, 5}, u"", TAppendStatus::LeftOut, TLeftOut::SolidEShape},
      {kSolidO, {0, 0, 5, 1, 0, 0, 360, 6}, u"", TAppendStatus::LeftOut, TLeftOut::RingShape},
      {kText, {0.5, 1, 2, 1, 0}, u"abc", TAppendStatus::NotWhole},
      {kMark, {0, 0, 1, 0, 1e10}, u"", TAppendStatus::NotWhole},
      {kText, {0, 1, 2, 1, 0}, std::u16string(u"a\0b", 3), TAppendStatus::ControlText},
      {kText, {0, 1, 2, 1, 0}, u"a\nb", TAppendStatus::ControlText},
      {kDim, {0, 0, 5, 0, 0, 1, 1, 0}, u"\t", TAppendStatus::ControlText},
      {kText, {0, 1, 2, 0, 0}, u"\x1F", TAppendStatus::ControlText},  // before the shape
      {kText, {0.5, 1, 2, 1, 0}, u"\t", TAppendStatus::NotWhole},     // after the int argument
      {kLine, {0, 0, 1, 1}, u"\t", TAppendStatus::Stored},  // a kind without a text ignores it
      {kLine, {0, 0, 1}, u"", TAppendStatus::WrongCount},
      {kBlock, {0, 0}, u"", TAppendStatus::NotAppendable},
      {16, {0, 0}, u"", TAppendStatus::NotAppendable},
  };
  TJGdata jg;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const TAppended done = AppendEntity(jg, c.kind, c.values, c.text);
    EXPECT_EQ(done.status, c.status);
    if (c.status == TAppendStatus::LeftOut) {
      EXPECT_EQ(done.rule, c.rule);
    }
  }
  ASSERT_EQ(jg.EntN, 2);
  EXPECT_EQ(jg.EntNo[1].yn, kLine);
  const TEntText& text = Records<kText>(jg)[0];
  EXPECT_EQ(text.st, u"abc");
  EXPECT_EQ(text.x1, 1);
}

}  // namespace
}  // namespace vorn
