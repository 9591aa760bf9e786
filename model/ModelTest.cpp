#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>

#include <climits>
#include <string>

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

// A layer group or layer is one hexadecimal digit of the file: 0..15, and no other number has a
// slot in the layer tables.
TEST(Model, LayerNumbersRunFrom0To15) {
  struct Case {
    int n;
    bool taken;
  };
  const Case cases[] = {{0, true},   {15, true},          {7, true},    {-1, false},
                        {16, false}, {0x7FFFFFFF, false}, {255, false}, {INT_MIN, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(LayerNumber(c.n), c.taken);
    EXPECT_EQ(LayerSlot(c.n, 3) >= 0, c.taken);
    EXPECT_EQ(LayerSlot(3, c.n) >= 0, c.taken);
  }
  EXPECT_EQ(LayerSlot(15, 15), 255);
  EXPECT_EQ(LayerSlot(1, 2), 18);
}

// Every code unit below U+0020 breaks the line a text stands on, NUL included; blanks, DEL and
// the other code units from U+0020 up do not.
TEST(Model, NoTextHoldingAControlCharacterIsCarried) {
  using namespace std::string_literals;
  for (char16_t c = 0; c < 0x20; ++c) {
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_FALSE(HoldsNoControl(std::u16string(1, c)));
    EXPECT_FALSE(HoldsNoControl(u"ab"s + c + u"cd"));
  }
  for (const std::u16string& text : {u""s, u" "s, u"a b"s, u"\u3000\u65E5"s, u"\x7F"s, u"\xFFFF"s,
                                     u"\xD800"s, std::u16string(kDefaultFont)}) {
    EXPECT_TRUE(HoldsNoControl(text));
  }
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
