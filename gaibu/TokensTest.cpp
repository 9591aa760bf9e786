#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tokens.h"

namespace vorn {
namespace {

std::vector<std::u16string> Split(std::u16string_view s) {
  Tokens t;
  t.Split(s);
  std::vector<std::u16string> out;
  for (int k = 0; k < t.n(); ++k) out.emplace_back(t[k]);
  return out;
}

using V = std::vector<std::u16string>;

TEST(Tokens, SplitsLikeTheHostWrites) {
  struct Case {
    std::u16string line;
    V tokens;
  };
  const Case cases[] = {
      {u"ci 1 2 3", {u"ci", u"1", u"2", u"3"}},
      {u"  ci   1  2", {u"ci", u"1", u"2"}},           // repeated and leading blanks
      {u"ci 1 2 3 ", {u"ci", u"1", u"2", u"3", u""}},  // a trailing blank adds a token
      {u"c2 1 2 3 4 \"a \"b\" c", {u"c2", u"1", u"2", u"3", u"4", u"a \"b\" c"}},
      {u"file=C:\\My Dir\\a.drw", {u"file=C:\\My Dir\\a.drw"}},  // "=" opens quoted mode
      {u"cn\"$<ＭＳ ゴシック>", {u"cn$<ＭＳ ゴシック>"}},
      {u"a\tb", {u"a", u"b"}},       // tab outside quotes: a blank
      {u"x \"a\tb", {u"x", u"ab"}},  // tab in quotes: dropped
      {u"a\x01"
       u"b",
       {u"ab"}},  // control characters dropped
      {u"\"", {u""}},
      {u"\xD83D\xDE00 \xD83D", {u"\xD83D\xDE00", u"\xD83D"}},  // pair whole, lone kept
      {u"ｱｲ ｳ", {u"ｱｲ", u"ｳ"}},                                // half-width katakana
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.line), c.tokens);
}

TEST(Tokens, KeepsAtMostFourHundredTokens) {
  std::u16string line;
  for (int k = 0; k < 450; ++k) line += u"t" + std::u16string(1, u'0' + k % 10) + u" ";
  Tokens t;
  t.Split(line);
  EXPECT_EQ(t.n(), 400);
  EXPECT_EQ(t[399], u"t9");
  EXPECT_TRUE(t[400].empty());
}

}  // namespace
}  // namespace vorn
