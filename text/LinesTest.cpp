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

}  // namespace
}  // namespace vorn
