#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Codec.h"

namespace vorn::codec {
namespace {

using namespace std::string_view_literals;

TEST(Utf8Test, DecodesEveryLengthAtItsLimits) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"\0"sv, u"\0"sv},
      {"\x7F"sv, u"\x7F"},
      {"\xC2\x80"sv, u"\x80"},
      {"\xDF\xBF"sv, u"\x7FF"},
      {"\xE0\xA0\x80"sv, u"\x800"},
      {"\xED\x9F\xBF"sv, u"\xD7FF"},
      {"\xEE\x80\x80"sv, u"\xE000"},
      {"\xEF\xBF\xBF"sv, u"\xFFFF"},
      {"\xF0\x90\x80\x80"sv, u"\U00010000"},
      {"\xF4\x8F\xBF\xBF"sv, u"\U0010FFFF"},
      {"\xE6\xBC\xA2\xE5\xAD\x97"sv, u"\u6F22\u5B57"},  // 漢字
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    EXPECT_EQ(FromUtf8(bytes), std::u16string(text));
    EXPECT_EQ(ToUtf8(text), bytes);
  }
}

TEST(Utf8Test, RejectsMalformedSequences) {
  const std::string_view cases[] = {
      "\x80"sv,              // continuation byte without a lead
      "\xBF"sv,              // likewise
      "\xC0\x80"sv,          // overlong NUL
      "\xC1\xBF"sv,          // overlong U+007F
      "\xE0\x9F\xBF"sv,      // overlong U+07FF
      "\xF0\x8F\xBF\xBF"sv,  // overlong U+FFFF
      "\xED\xA0\x80"sv,      // high surrogate U+D800 encoded
      "\xED\xBF\xBF"sv,      // low surrogate U+DFFF encoded
      "\xF4\x90\x80\x80"sv,  // U+110000, above the last code point
      "\xF5\x80\x80\x80"sv,  // lead byte beyond U+10FFFF
      "\xFF"sv,              // never valid
      "\xE3\x81"sv,          // cut short at the end
      "\xE3\x41\x82"sv,      // second byte is no continuation
      "\xF0\x9F\x98\x41"sv,  // last byte is no continuation
      "ok\xC3"sv,            // cut after valid text
  };
  for (const auto bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    EXPECT_FALSE(FromUtf8(bytes).has_value());
    // A file with the sequence anywhere among ASCII, which is passed over in words of eight
    // bytes, cannot be decoded; the same file with a valid character there can.
    for (std::size_t before = 0; before < 18; ++before) {
      const std::string ascii(before, 'a');
      const std::string bad = "\xEF\xBB\xBF" + ascii + std::string(bytes) + " 1 2\r\n";
      EXPECT_FALSE(Decodable(SplitMark(bad))) << before;
      EXPECT_FALSE(FromUtf8(ascii + std::string(bytes) + " 1 2\r\n").has_value()) << before;
      const std::string good = "\xEF\xBB\xBF" + ascii + "\xE3\x81\x82\xF0\x9F\x98\x80 1";
      const EncodedText valid = SplitMark(good);
      ASSERT_TRUE(Decodable(valid)) << before;
      EXPECT_EQ(FromUtf8(valid.body), std::u16string(before, u'a') + u"\u3042\U0001F600 1");
    }
  }
}

TEST(Utf8Test, LoneSurrogateBecomesReplacementCharacter) {
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"a\xD800"
       u"b",
       "a\xEF\xBF\xBD"
       "b"sv},
      {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"sv},            // low before high is no pair
      {u"a\xDBFF", "a\xEF\xBF\xBD"sv},                            // high surrogate at the end
      {u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80\xEF\xBF\xBD"sv},  // pair, then a lone low
  };
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(ToUtf8(text), bytes);
  }
}

TEST(Utf8Test, EveryCodePointSurvivesTheRoundTrip) {
  std::u16string all;
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c < 0x10000) {
      all.push_back(static_cast<char16_t>(c));
    } else {
      all.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      all.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

}  // namespace
}  // namespace vorn::codec
