/*
 * Checks the exact text the JSON writer produces. Two helpers each write a single value with a
 * fresh writer, so no comma or line break state carries over between checks. The last test nests
 * objects and arrays to exercise that state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "JsonWriter.h"

namespace vorn {
namespace {

std::string NumberText(double v) {
  JsonWriter w;
  w.Number(v);
  return w.Text();
}

std::string StringText(std::u16string_view s) {
  JsonWriter w;
  w.String(s);
  return w.Text();
}

TEST(JsonWriter, NumbersAreShortestRoundTripAndValidJson) {
  EXPECT_EQ(NumberText(0.1), "0.1");
  EXPECT_EQ(NumberText(1200), "1200");
  EXPECT_EQ(NumberText(-2.25), "-2.25");
  // std::to_chars takes the shorter of fixed and scientific form: 1e+20 has 5 characters against
  // 21 digits, while 1200 stays fixed.
  EXPECT_EQ(NumberText(1e20), "1e+20");
  EXPECT_EQ(NumberText(1e-5), "1e-05");
  // The sum is not the double nearest 0.3, so 17 digits are needed to read it back.
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(JsonWriter, StringsEscapeWhatJsonRequires) {
  EXPECT_EQ(StringText(u"a\"b\\c"), R"("a\"b\\c")");
  EXPECT_EQ(StringText(u"\t\n\r\x01\x1f"), R"("\t\n\r\u0001\u001f")");
  EXPECT_EQ(StringText(u"\u30B4\uFF2D"), "\"\xE3\x82\xB4\xEF\xBC\xAD\"");  // ゴＭ as UTF-8
  EXPECT_EQ(StringText(u"\U00020B9F"), "\"\xF0\xA0\xAE\x9F\"");            // a pair as one
  EXPECT_EQ(StringText(u"x\xD842y"), R"("x\ud842y")");                     // lone high
  EXPECT_EQ(StringText(u"\xDFB7"), R"("\udfb7")");                         // lone low
  // A low surrogate before a high one forms no pair, so each is escaped alone.
  EXPECT_EQ(StringText(u"\xDFB7\xD842"), R"("\udfb7\ud842")");             // reversed pair
}

TEST(JsonWriter, SeparatesMembersAndElements) {
  JsonWriter w;
  w.BeginObject();
  w.Key("a");
  w.Int(-3);
  // Asked for before the key, the break still lands after the comma that Key writes.
  w.LineBreak();
  w.Key("b");
  w.BeginArray();
  w.Bool(true);
  w.BeginObject();
  w.EndObject();
  w.String(u"");
  w.EndArray();
  w.Key("c");
  w.BeginArray();
  w.EndArray();
  // With no member following, the break goes before the closing brace and no comma is added.
  w.LineBreak();
  w.EndObject();
  EXPECT_EQ(w.Text(), "{\"a\":-3,\n\"b\":[true,{},\"\"],\"c\":[]\n}");
}

}  // namespace
}  // namespace vorn
