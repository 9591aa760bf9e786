#include <gtest/gtest.h>
#include <vorn/Utf8.h>

#include <string>

namespace vorn {
namespace {

TEST(Utf8, BothWaysAsTheFileCodecConverts) {
  // あ (U+3042), 😀 (U+1F600) and "x".
  EXPECT_EQ(ToUtf8(u"\u3042\U0001F600x"), "\xE3\x81\x82\xF0\x9F\x98\x80x");
  EXPECT_EQ(FromUtf8("\xE3\x81\x82\xF0\x9F\x98\x80x"), u"\u3042\U0001F600x");
  // A lone surrogate has no UTF-8 form and is printed as U+FFFD.
  EXPECT_EQ(ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
  // Not UTF-8: a cut sequence, an overlong "/", an encoded surrogate.
  for (const std::string bad : {"\xE3\x81", "\xC0\xAF", "\xED\xA0\x80"})
    EXPECT_EQ(FromUtf8(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace vorn
