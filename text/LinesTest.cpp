#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lines.h"

namespace vorn {
namespace {

std::vector<std::u16string> Lines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  ForEachLine(text, [&](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

using L = std::vector<std::u16string>;

TEST(ForEachLine, EndsLinesAtCrLfCrAndLf) {
  EXPECT_EQ(Lines(u"a\r\nb\rc\nd"), (L{u"a", u"b", u"c", u"d"}));
  // An ending at the very end adds no empty line; blank lines between endings count.
  EXPECT_EQ(Lines(u"a\r\n"), (L{u"a"}));
  EXPECT_EQ(Lines(u"\r\n\n\r"), (L{u"", u"", u""}));
  // LF CR is two line ends, CR LF only one.
  EXPECT_EQ(Lines(u"a\n\rb"), (L{u"a", u"", u"b"}));
  EXPECT_EQ(Lines(u""), L{});
}

TEST(ForEachLine, ANulEndsTheText) {
  EXPECT_EQ(Lines(std::u16string_view(u"a\nb\0c\nd", 7)), (L{u"a", u"b"}));
  EXPECT_EQ(Lines(std::u16string_view(u"\0a", 2)), L{});
}

TEST(ForEachLine, KeepsOtherControlCharactersInTheLine) {
  EXPECT_EQ(Lines(u"a\tb\x0B\x0C"
                  u"c\x1A"),
            (L{u"a\tb\x0B\x0C"
               u"c\x1A"}));
}

// Code units are looked at four at a time: every line end, NUL and other control character must
// count at every place in a word, next to units that share its low byte (U+800D, U+FF0A) or
// lie just above it.
TEST(ForEachLine, FindsEveryEndAtEveryPlace) {
  // The rule one unit at a time, to compare with.
  const auto oneByOne = [](std::u16string_view text) {
    L lines;
    std::u16string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != u'\0'; ++i) {
      if (text[i] == u'\r' || text[i] == u'\n') {
        lines.push_back(line);
        line.clear();
        open = false;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      } else {
        line += text[i];
        open = true;
      }
    }
    if (open) lines.push_back(line);
    return lines;
  };
  const std::u16string base = u"ab\u800D\uFF0A\u000Ecd\uFFFF\u8000xyz";
  for (const std::u16string_view end : {u"\r", u"\n", u"\r\n", u"\n\r", u"\t"}) {
    for (std::size_t at = 0; at <= base.size(); ++at) {
      std::u16string text = base;
      text.insert(at, end);
      EXPECT_EQ(Lines(text), oneByOne(text)) << at;
      text.insert(at, 1, u'\0');
      EXPECT_EQ(Lines(text), oneByOne(text)) << at;
    }
  }
}

}  // namespace
}  // namespace vorn
