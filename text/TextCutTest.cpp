/*
 * Checks the text helpers that cut, search and classify by UTF-16 code units, mostly through
 * tables of input and expected result. The emphasis is on the edges: empty texts, negative and
 * extreme positions, characters made of two code units, and the values on both sides of each range
 * limit. The blank test works differently, holding two functions against each other instead of
 * against fixed answers.
 */
#include <gtest/gtest.h>
#include <vorn/MyFunc.h>

#include <climits>
#include <string>

namespace vorn {
namespace {

TEST(TextLen, CountsCodeUnits) {
  EXPECT_EQ(TextLen(u""), 0);
  EXPECT_EQ(TextLen(u"abc"), 3);
  EXPECT_EQ(TextLen(u"\u6587\U0001F600"), 3);  // one BMP character and a surrogate pair
}

TEST(CharAt, GivesOneCodeUnitOrNothingOutsideTheText) {
  const std::u16string_view s = u"a\U0001F600";
  EXPECT_EQ(CharAt(s, 0), u"a");
  // U+1F600 takes units 1 and 2 of s, so each index must return its half unpaired, and 3 is
  // already past the end.
  EXPECT_EQ(CharAt(s, 1), std::u16string(1, s[1]));
  EXPECT_EQ(CharAt(s, 2), std::u16string(1, s[2]));
  EXPECT_EQ(CharAt(s, 3), u"");
  EXPECT_EQ(CharAt(s, -1), u"");
  EXPECT_EQ(CharAt(s, INT_MAX), u"");
  EXPECT_EQ(CharAt(u"", 0), u"");
}

TEST(FindStr, GivesTheFirstPositionOrMinusOne) {
  const struct {
    std::u16string_view piece, text;
    int position;
  } cases[] = {
      {u"lg", u"lgn", 0},  {u"lg", u"xlg", 1},
      {u"lg", u"ly", -1},  {u"", u"lg", -1},
      {u"lg", u"", -1},    {u"", u"", -1},
      {u"ab", u"a", -1},   {u"a", u"bab a", 1},
      {u"LG", u"lg", -1},  {u"\u3000", u"1\u30002", 1},
      {u"abc", u"abc", 0},
  };
  for (const auto& c : cases) {
    // The message narrows each unit to a char, so U+3000 prints wrongly there; the comparison
    // itself uses the full texts.
    EXPECT_EQ(FindStr(c.piece, c.text), c.position)
        << std::string(c.piece.begin(), c.piece.end()) << " in "
        << std::string(c.text.begin(), c.text.end());
  }
}

TEST(CopyFrom, ClampsTheStart) {
  EXPECT_EQ(CopyFrom(u"abc", 0), u"abc");
  EXPECT_EQ(CopyFrom(u"abc", 1), u"bc");
  EXPECT_EQ(CopyFrom(u"abc", 2), u"c");
  EXPECT_EQ(CopyFrom(u"abc", 3), u"");
  EXPECT_EQ(CopyFrom(u"abc", INT_MAX), u"");
  EXPECT_EQ(CopyFrom(u"abc", -2), u"abc");
  // INT_MIN has no positive counterpart in int, so this also rules out handling the start by
  // negating it.
  EXPECT_EQ(CopyFrom(u"abc", INT_MIN), u"abc");
  EXPECT_EQ(CopyFrom(u"", 0), u"");
}

TEST(CopyStr, ClampsStartAndCount) {
  // A start of -1 with count 2 expects "ab", not "a": the start moves to 0 but the count is not
  // shortened by the distance.
  const struct {
    int start, count;
    std::u16string_view copy;
  } cases[] = {
      {0, 3, u"abc"},     {1, 5, u"bc"},
      {1, 1, u"b"},       {3, 1, u""},
      {3, 0, u""},        {0, -1, u""},
      {1, 0, u""},        {-1, 2, u"ab"},
      {-5, 2, u"ab"},     {INT_MIN, INT_MAX, u"abc"},
      {2, INT_MAX, u"c"}, {INT_MAX, 1, u""},
      {0, INT_MIN, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyStr(u"abc", c.start, c.count), c.copy) << c.start << ", " << c.count;
  }
  EXPECT_EQ(CopyStr(u"", 0, 1), u"");
}

TEST(DelSpace, RemovesBlanksEverywhere) {
  EXPECT_EQ(DelSpace(u"\u30001\t 2"), u"12");
  // The length 8 is given because the text holds a U+0000, where a plain literal would end. The
  // literal is split after \x1F since the following c would otherwise be read as another
  // hexadecimal digit.
  EXPECT_EQ(DelSpace(std::u16string(u" a\0b\x1F"
                                    u"c\r\n",
                                    8)),
            u"abc");
  EXPECT_EQ(DelSpace(u" \u3000\t"), u"");
  EXPECT_EQ(DelSpace(u""), u"");
  // Only U+0000..U+0020 and U+3000 go; DEL, no-break space and others stay.
  EXPECT_EQ(DelSpace(u"\x7F\u00A0\u2003!"), u"\x7F\u00A0\u2003!");
}

TEST(IsBlank, IsTrueExactlyWhenDelSpaceLeavesNothing) {
  // The third text needs its length of 3 for the same reason: it begins with U+0000 and would
  // otherwise be empty.
  for (const std::u16string_view s :
       {std::u16string_view(u""), std::u16string_view(u" \u3000\t\r\n"),
        std::u16string_view(u"\0 \x1F", 3), std::u16string_view(u" a "),
        std::u16string_view(u"\x7F"), std::u16string_view(u"\u00A0"),
        std::u16string_view(u"\u3000\uFF11"), std::u16string_view(u"\xD800")}) {
    EXPECT_EQ(IsBlank(s), DelSpace(s).empty()) << std::string(s.begin(), s.end());
  }
}

TEST(IsHalfWidth, AcceptsPrintableAsciiAndHalfWidthKatakana) {
  for (const std::u16string_view c : {u" ", u"A", u"~", u"\uFF61", u"\uFF71", u"\uFF9F"}) {
    EXPECT_TRUE(IsHalfWidth(c)) << static_cast<int>(c[0]);
  }
  for (const std::u16string_view c : {u"", u"\x1F", u"\x7F", u"\u00A0", u"\u3000", u"\u3042",
                                      u"\uFF21", u"\uFF60", u"\uFFA0", u"\U0001F600"}) {
    // The empty text has no c[0] to read, so the message prints -1 for it.
    EXPECT_FALSE(IsHalfWidth(c)) << (c.empty() ? -1 : static_cast<int>(c[0]));
  }
}

TEST(SurrogateKind, ClassifiesTheFirstCodeUnit) {
  // The units sit just inside and just outside the limits: D7FF and E000 enclose the surrogates,
  // DBFF and DC00 are where high turns into low.
  const struct {
    char16_t unit;
    int kind;
  } cases[] = {{u'a', 0},   {0xD7FF, 0}, {0xD800, 1}, {0xDBFF, 1},
               {0xDC00, 2}, {0xDFFF, 2}, {0xE000, 0}, {0xFFFF, 0}};
  for (const auto& c : cases) {
    // The x that follows shows that only the first unit decides: D800 gives 1 even though no low
    // surrogate comes after it.
    EXPECT_EQ(SurrogateKind(std::u16string(1, c.unit) + u"x"), c.kind) << static_cast<int>(c.unit);
  }
  EXPECT_EQ(SurrogateKind(u""), 0);
}

}  // namespace
}  // namespace vorn
