/*
 * Checks both directions of the code point helpers: reading one out of UTF-16 text, and writing
 * one as UTF-8 or UTF-16. Reading is tested on pairs and on surrogates that lack a partner,
 * writing at the code points where the encoded length changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Utf16.h"

namespace vorn {
namespace {

TEST(Utf16, CodePointAtPairsOnlyAHighSurrogateFollowedByALowOne) {
  struct Case {
    std::u16string_view text;
    // Counts code units: in the text of two pairs, 2 is where the second one starts.
    std::size_t at;
    CodePoint expected;
  };
  const Case cases[] = {
      {u"a", 0, {U'a', 1}},
      {u"\uFFFF", 0, {0xFFFF, 1}},
      {u"\U0001F600", 0, {0x1F600, 2}},             // 😀 as D83D DE00
      {u"\U00010000\U0010FFFF", 2, {0x10FFFF, 2}},  // the first and the last pair
      {u"\xD800", 0, {0xD800, 1, true}},            // a high surrogate at the end
      {u"\xD800x", 0, {0xD800, 1, true}},           // a high surrogate before no low one
      {u"\xDC00\xD800", 0, {0xDC00, 1, true}},      // low before high is no pair
      {u"\xD83D\xDE00", 1, {0xDE00, 1, true}},      // the second half read alone
  };
  for (const Case& c : cases) {
    const CodePoint got = CodePointAt(c.text, c.at);
    EXPECT_EQ(got.value, c.expected.value) << static_cast<unsigned>(c.expected.value);
    EXPECT_EQ(got.units, c.expected.units) << static_cast<unsigned>(c.expected.value);
    EXPECT_EQ(got.lone, c.expected.lone) << static_cast<unsigned>(c.expected.value);
  }
}

TEST(Utf16, PutWritesEachLengthUpToItsLastCodePoint) {
  // U+0000 needs an explicit length of 1, as a view made from the bare literal would be empty.
  const std::pair<char32_t, std::string_view> utf8[] = {{0x00, std::string_view("\0", 1)},
                                                        {0x7F, "\x7F"},
                                                        {0x80, "\xC2\x80"},
                                                        {0x7FF, "\xDF\xBF"},
                                                        {0x800, "\xE0\xA0\x80"},
                                                        {0xFFFF, "\xEF\xBF\xBF"},
                                                        {0x10000, "\xF0\x90\x80\x80"},
                                                        {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
  for (const auto& [c, bytes] : utf8) {
    // Four bytes is the longest form; PutUtf8 neither checks the room nor adds a terminator.
    char out[4];
    // The returned end position sets the view's length, so a wrong byte count fails as surely as a
    // wrong byte.
    EXPECT_EQ(std::string_view(out, PutUtf8(out, c)), bytes) << static_cast<unsigned>(c);
  }
  // U+10FFFF less 0x10000 is 0xFFFFF, ten set bits for each half: DBFF and DFFF.
  const std::pair<char32_t, std::u16string_view> utf16[] = {
      {0xFFFF, u"\uFFFF"}, {0x10000, u"\xD800\xDC00"}, {0x10FFFF, u"\xDBFF\xDFFF"}};
  for (const auto& [c, units] : utf16) {
    char16_t out[2];
    EXPECT_EQ(std::u16string_view(out, PutUtf16(out, c)), units) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace vorn
