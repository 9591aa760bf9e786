#include <gtest/gtest.h>

#include <span>
#include <string>

#include "Platform.h"

namespace vorn::platform {
namespace {

using namespace std::string_view_literals;

struct DecodeCase {
  std::string_view bytes;
  TextEncoding encoding;
  std::u16string_view text;
};

// Each case decodes to its encoding and text.
void ExpectDecoded(std::span<const DecodeCase> cases) {
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    const auto decoded = DecodeText(c.bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->encoding, c.encoding);
    EXPECT_EQ(decoded->text, c.text);
  }
}

TEST(DecodeTextTest, ByteOrderMarkChoosesTheEncodingAndIsRemoved) {
  const DecodeCase cases[] = {
      {"\xEF\xBB\xBF"
       "A\xE3\x81\x82"sv,  // あ (U+3042) in UTF-8
       TextEncoding::Utf8, u"A\u3042"},
      {"\xFF\xFE"
       "A\0\x42\x30"sv,  // あ (U+3042) in UTF-16LE
       TextEncoding::Utf16LE, u"A\u3042"},
      {"\xFE\xFF"
       "\0A\x30\x42"sv,  // あ (U+3042) in UTF-16BE
       TextEncoding::Utf16BE, u"A\u3042"},
      {"A\x82\x60"sv,  // Ａ (U+FF21) in Shift-JIS
       TextEncoding::Ansi, u"A\uFF21"},
      {"\xEF\xBB\xBF"sv, TextEncoding::Utf8, u""},
      {"\xFF\xFE"sv, TextEncoding::Utf16LE, u""},
      {""sv, TextEncoding::Ansi, u""},
      {"\x83\x5C"sv,  // ソ (U+30BD) in Shift-JIS: its trail byte is a backslash
       TextEncoding::Ansi, u"\u30BD"},
      {"\xB1"sv,  // ｱ (U+FF71), half-width, one byte in Shift-JIS
       TextEncoding::Ansi, u"\uFF71"},
  };
  ExpectDecoded(cases);
}

TEST(DecodeTextTest, Utf16KeepsEveryCodeUnitAndDropsAnOddTrailingByte) {
  const DecodeCase cases[] = {
      {"\xFF\xFE"
       "A\0B"sv,
       TextEncoding::Utf16LE, u"A"},
      {"\xFE\xFF"
       "\0AB"sv,
       TextEncoding::Utf16BE, u"A"},
      {"\xFF\xFE"
       "\x00\xD8"
       "A\0"sv,  // lone high surrogate U+D800
       TextEncoding::Utf16LE,
       u"\xD800"
       u"A"},
      {"\xFE\xFF"
       "\xDC\x00"sv,  // lone low surrogate U+DC00
       TextEncoding::Utf16BE, u"\xDC00"},
      {"\xFF\xFE"
       "\x3D\xD8\x00\xDE"sv,  // 😀 (U+1F600) as a surrogate pair
       TextEncoding::Utf16LE, u"\U0001F600"},
      {"\xFF\xFE"
       "B\0\0\0A\0"sv,  // a NUL code unit ends the text
       TextEncoding::Utf16LE, u"B"},
      {"\xFE\xFF"
       "\0B\x01\0\0\0A"sv,  // U+0100 holds a zero byte but is no NUL
       TextEncoding::Utf16BE, u"B\u0100"},
  };
  ExpectDecoded(cases);
}

TEST(DecodeTextTest, OnlyInvalidUtf8AfterItsMarkIsUndecodable) {
  EXPECT_FALSE(
      DecodeText("\xEF\xBB\xBF"
                 "A\xC0\x80"sv));  // UTF-8 mark, then an overlong NUL
  EXPECT_FALSE(
      DecodeText("\xEF\xBB\xBF"
                 "\x82\x60"sv));  // UTF-8 mark, then Shift-JIS Ａ
}

// A NUL ends the text before it is decoded: bytes after it can never make it unreadable.
TEST(DecodeTextTest, TextEndsAtTheFirstNul) {
  const DecodeCase cases[] = {
      {"\xEF\xBB\xBF"
       "A\0\xC0\x80"sv,  // invalid UTF-8 only after the NUL
       TextEncoding::Utf8, u"A"},
      {"A\0\x82\x60"sv, TextEncoding::Ansi, u"A"},
      {"\x82\0A"sv,  // a NUL is never a trail byte: the lead byte alone is unmapped
       TextEncoding::Ansi, u"\u30FB"},
      {"\0A"sv, TextEncoding::Ansi, u""},
  };
  ExpectDecoded(cases);
}

// Without a mark, no byte refuses the file: what the code page does not map reads as ・
// (U+30FB), and a lead byte takes only a trail byte along.
TEST(DecodeTextTest, AnsiBytesAreReadLeniently) {
  constexpr auto kAnsi = TextEncoding::Ansi;
  const DecodeCase cases[] = {
      {"\x80"sv, kAnsi, u"\u0080"},
      {"\xA0"sv, kAnsi, u"\uF8F0"},
      {"\xFD\xFE\xFF"sv, kAnsi, u"\uF8F1\uF8F2\uF8F3"},
      {"\xF0\x40"sv, kAnsi, u"\uE000"},  // the first user-defined character
      {"A\x82"sv, kAnsi, u"A\u30FB"},    // lead byte at the end
      {"\x85\x40"
       "A"sv,
       kAnsi,
       u"\u30FB"
       u"A"},  // unmapped pair, taken whole
      {"\x82 A"sv, kAnsi, u"\u30FB A"},
      {"\x82\"A"sv, kAnsi, u"\u30FB\"A"},
      {"\x82\r\nA"sv, kAnsi, u"\u30FB\r\nA"},
      {"\x82\nA"sv, kAnsi, u"\u30FB\nA"},
      {"\x82\x7F"sv, kAnsi, u"\u30FB\x7F"},
      {"\x82\xFD"sv, kAnsi, u"\u30FB\uF8F1"},
      {"\x81\x82\xA0"sv, kAnsi, u"\u2260\uF8F0"},  // 81 82 is a pair (≠); A0 then stands alone
  };
  ExpectDecoded(cases);
}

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
      EXPECT_FALSE(DecodeText("\xEF\xBB\xBF" + ascii + std::string(bytes) + " 1 2\r\n")) << before;
      const auto valid = DecodeText("\xEF\xBB\xBF" + ascii + "\xE3\x81\x82\xF0\x9F\x98\x80 1");
      ASSERT_TRUE(valid.has_value()) << before;
      EXPECT_EQ(valid->text, std::u16string(before, u'a') + u"\u3042\U0001F600 1");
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
}  // namespace vorn::platform
