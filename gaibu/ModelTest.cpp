/*
 * Checks the state a new model starts in, the growth of its arrays and the stamping of attributes.
 * Each test builds its own TJGdata, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

namespace vorn {
namespace {

TEST(Model, NewModelHasItsDefaults) {
  TJGdata jg;
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.EntLineN + jg.EntCircN + jg.EntTextN + jg.EntSldGN, 0);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.ZumenYsize, 841.0);
  for (double s : jg.LGrpScale) EXPECT_EQ(s, 1.0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(jg.Mojisyu[k].MjsW, 3.0);
    EXPECT_EQ(jg.Mojisyu[k].MjsH, 3.0);
    EXPECT_EQ(jg.Mojisyu[k].MjsD, 0.0);
    EXPECT_EQ(jg.Mojisyu[k].MjsC, 2);
  }
  EXPECT_EQ(jg.w_Font, u"<ＭＳ ゴシック>");
  // Nine UTF-16 code units: two brackets, two wide letters, a space and four kana, one unit each.
  EXPECT_EQ(jg.w_Font.size(), 9u);
  EXPECT_TRUE(jg.w_FlgLGrp && jg.w_FlgMjs && jg.w_FlgSCol);
  EXPECT_EQ(jg.w_Col, 1);
  EXPECT_EQ(jg.CurMjsW, 2.0);
  EXPECT_EQ(jg.EntSunLine.x2, 1.0);
  EXPECT_EQ(jg.EntSunLine.att.Col, 1);
  EXPECT_TRUE(jg.CurFont.empty());
  EXPECT_EQ(jg.RGB[356], 0);
}

TEST(Model, GrowthIsInBlocksOfAThousand) {
  TJGdata jg;
  for (int k = 0; k < 1000; ++k) {
    // Comes before the append, while EntLineN is still the index the new line will get.
    jg.SetEntNo(kLine, jg.EntLineN);
    GrowAppend(jg.EntLine, jg.EntLineN).x1 = k;
  }
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  // The 1001st line finds the array full and brings the next block of 1000.
  GrowAppend(jg.EntLine, jg.EntLineN).x1 = 1000;
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  EXPECT_EQ(jg.EntLine[999].x1, 999);
  EXPECT_EQ(jg.EntLine[1000].x1, 1000);
  EXPECT_EQ(jg.EntLine[1001].x1, 0);  // grown slots are zero
  // Still one block, since the 1001st line was appended without an entry in the reading order.
  EXPECT_EQ(jg.EntNo.size(), 1000u);
}

TEST(Model, FreshTextSlotIsEmpty) {
  TJGdata jg;
  TEntText& t = GrowAppend(jg.EntText, jg.EntTextN);
  EXPECT_TRUE(t.fo.empty());
  EXPECT_TRUE(t.st.empty());
  EXPECT_EQ(jg.EntText[1].mw, 0);
}

TEST(Model, SetEntAttrCopiesThePendingValuesOfThatMoment) {
  TJGdata jg;
  jg.w_IPNo = 5;
  jg.w_Attr = 3;
  jg.w_LGrp = 2;
  TEntAttr at;
  jg.SetEntAttr(at);
  // Changing the pending values after the stamp shows that the record holds copies of them.
  jg.w_IPNo = 0;
  jg.w_Attr = 0;
  EXPECT_EQ(at.IPNo, 5);
  EXPECT_EQ(at.Attr, 3);
  EXPECT_EQ(at.LGrp, 2);
  EXPECT_EQ(at.Col, 1);
  TEntAttr copy;
  TJGdata::CopyEntAttr(copy, at);
  EXPECT_EQ(copy.IPNo, 5);
  EXPECT_EQ(copy.Ltp, 1);
}

}  // namespace
}  // namespace vorn
