#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <string>

#include "TestSupport.h"

namespace vorn {
namespace {

// The bundled sample, kept once beside the fixtures' folder.
constexpr const char* kSample = "../../samples/JWC_TEMP.TXT";

// The sample is Shift-JIS without a mark: read through the ANSI code page (932).
TEST(FixtureRead, ShiftJisSampleReadsToTheExpectedModel) {
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(test::FixturePath16(kSample)));
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.ZumenFile, u"C:\\drw\\図面\\敷地計画.drw");
  EXPECT_EQ(jg.LGrpName[0], u" 敷地");
  EXPECT_EQ(jg.LayName[3], u" 高さ");
  EXPECT_EQ(jg.CurFont, u"<ＭＳ ゴシック>");
  ASSERT_EQ(jg.EntTextN, 4);
  EXPECT_EQ(jg.EntText[0].st, u"1.2,3.4V");
  EXPECT_EQ(jg.EntText[3].st, u"敷地境界線");
  EXPECT_EQ(jg.EntText[3].no, 0);
  EXPECT_EQ(jg.EntLineN, 4);
  EXPECT_EQ(jg.EntLine[1].CrvNo, 1);
  EXPECT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntSld4N, 1);
  EXPECT_EQ(jg.EntSld4[0].Color, 16711680);
  EXPECT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntArcN, 1);
  EXPECT_EQ(jg.EntPntN, 1);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 3);
  EXPECT_EQ(jg.EntN, 13);
}

// Every prefix of a valid file, with each kind of line ending, reads without fault.
TEST(FixtureRead, EveryTruncationReadsSafely) {
  const std::string bytes = test::FixtureBytes(kSample);
  ASSERT_FALSE(bytes.empty());
  for (const std::string& ending : {std::string("\r\n"), std::string("\n"), std::string("\r")}) {
    std::string text;
    for (char c : bytes) {
      if (c == '\r') continue;
      if (c == '\n') {
        text += ending;
      } else {
        text += c;
      }
    }
    for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
      for (std::size_t len = 0; len <= text.size(); ++len) {
        TJGdata jg;
        jg.ReadBytes(mark + text.substr(0, len));
        EXPECT_LE(jg.EntN, 13);
      }
    }
    TJGdata whole;
    EXPECT_TRUE(whole.ReadBytes(text));
    EXPECT_EQ(whole.EntN, 13);
  }
}

}  // namespace
}  // namespace vorn
