#include <gtest/gtest.h>

#include <iterator>
#include <random>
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
      {u"ab\"c d", {u"abc d"}},      // a quote inside a token joins the rest to it
      {u"a =b c", {u"a", u"=b c"}},  // "=" opening a token
      {u"a b\x02"
       u"c \"d",
       {u"a", u"bc", u"d"}},             // a control character before the quote
      {u"a \"b\x03 c", {u"a", u"b c"}},  // and in the quoted rest
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.line), c.tokens);
}

// Tokens that are unbroken runs of the line are kept in place; a control character inside a
// token sends the line the copying way. A control character dropped wherever it stands leaves
// the tokens as they were, whichever way they are kept.
TEST(Tokens, InPlaceAndCopyingAgree) {
  constexpr char16_t kAlphabet[] = {u'a', u'1',  u' ',      u' ',   u'"',
                                    u'=', u'\t', u'\uFF71', 0xD83D, 0xDE00};
  std::mt19937 random(3);
  for (int k = 0; k < 5000; ++k) {
    std::u16string line;
    for (auto length = random() % 24; length > 0; --length)
      line += kAlphabet[random() % std::size(kAlphabet)];
    std::u16string withControl = line;
    withControl.insert(random() % (line.size() + 1), 1, u'\x01');
    EXPECT_EQ(Split(line), Split(withControl)) << k;
  }
}

TEST(Tokens, KeepsAtMostFourHundredTokens) {
  std::u16string line;
  for (int k = 0; k < 450; ++k) line += u"t" + std::u16string(1, u'0' + k % 10) + u" ";
  // With and without a control character, which only the 450th token holds.
  for (const std::u16string& s : {line, line + u"\x01"}) {
    Tokens t;
    t.Split(s);
    EXPECT_EQ(t.n(), 400);
    EXPECT_EQ(t[399], u"t9");
    EXPECT_TRUE(t[400].empty());
  }
}

}  // namespace
}  // namespace vorn
