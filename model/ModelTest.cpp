/*
 * Checks a new model's defaults, the block growth of its entity arrays and the stamping of pending
 * attributes on a record.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>

#include "TestSupport.h"

namespace vorn {
namespace {

// Every field of a new model, in the form of the model dump; the fixture lists the defaults.
TEST(Model, NewModelHasItsDefaults) {
  EXPECT_EQ(ModelJson(TJGdata()), test::FixtureBytes("new-model.json"));
}

TEST(Model, GrowthIsInBlocksOfAThousand) {
  TJGdata jg;
  for (int k = 0; k < 1000; ++k) {
    // The entry must be made before GrowAppend raises EntLineN, so that it names the slot the line
    // is about to take.
    jg.SetEntNo(kLine, jg.EntLineN);
    GrowAppend(jg.EntLine, jg.EntLineN).x1 = k;
  }
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  GrowAppend(jg.EntLine, jg.EntLineN).x1 = 1000;
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  EXPECT_EQ(jg.EntLine[999].x1, 999);
  EXPECT_EQ(jg.EntLine[1000].x1, 1000);
  EXPECT_EQ(jg.EntLine[1001].x1, 0);  // grown slots are zero
  // The last append skipped SetEntNo, so the order holds 1000 entries and still fits one block.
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
  // Changing the model after the stamp shows that the record holds its own values.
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
