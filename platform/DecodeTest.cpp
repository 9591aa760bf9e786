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

}  // namespace
}  // namespace vorn::platform
