#include <gtest/gtest.h>
#include <vorn/LineStore.h>

#include <string>
#include <vector>

#include "LineBlocks.h"

namespace vorn {
namespace {

std::vector<std::u16string> All(const TLineStore& store) {
  return {store.begin(), store.end()};
}

// Plain ASCII lines and others (Japanese, control characters, DEL, lone surrogates, blanks
// only, empty) come back as they went in, across blocks and around a line longer than a block.
TEST(LineStore, LinesComeBackAsTheyWentIn) {
  TLineStore store;
  std::vector<std::u16string> want{u"first",     u"",          u"\u65E5\u672C 1 2",
                                   u"tab\there", u"del\u007F", u"\xD800 lone",
                                   u"   ",       u"~ }"};
  want.push_back(std::u16string(200000, u'\u3042'));
  want.push_back(std::u16string(300000, u'x'));
  for (int k = 0; k < 30000; ++k) {
    want.push_back(std::u16string(static_cast<std::size_t>(k % 13), u'a' + k % 26));
    if (k % 7 == 0) want.back() += u'\u00E9';
  }
  for (const std::u16string& line : want) store.push_back(line);
  EXPECT_GT(TLineBlocks::Of(store).size(), 3u);
  ASSERT_EQ(store.size(), want.size());
  EXPECT_EQ(All(store), want);
  for (std::size_t i = 0; i < want.size(); i += 997) EXPECT_EQ(store[i], want[i]) << i;
  EXPECT_EQ(store[8], want[8]);
  EXPECT_EQ(store[9], want[9]);
}

// Which lines are kept as their own bytes: exactly those of U+0020 to U+007E only.
TEST(LineStore, OnlyPrintableAsciiIsKeptAsBytes) {
  TLineStore store;
  for (const std::u16string_view line : {u"0 1.5 -2 3e4", u"", u"a\u007F", u"\u00A0", u"\t"})
    store.push_back(line);
  std::vector<bool> plain;
  TLineBlocks::ForEachStored(TLineBlocks::Of(store)[0],
                             [&](TLineBlocks::Stored line) { plain.push_back(line.plain); });
  EXPECT_EQ(plain, (std::vector<bool>{true, true, false, false, false}));
}

// A run of plain lines is handed out as the file's bytes, each line with its CR LF; the other
// lines one by one.
TEST(LineStore, RunsOfPlainLinesComeWithTheirLineEnds) {
  TLineStore store;
  for (const std::u16string_view line : {u"a 1", u"", u"\u65E5", u"b 2", u"c", u"\t", u"d"})
    store.push_back(line);
  std::vector<std::string> pieces;
  TLineBlocks::ForEachRun(
      TLineBlocks::Of(store)[0], [&](std::string_view lines) { pieces.emplace_back(lines); },
      [&](TLineBlocks::Stored line) {
        EXPECT_FALSE(line.plain);
        const std::u16string text = TLineBlocks::TextOf(line);
        pieces.push_back("other " + std::to_string(text.size()) + " " +
                         std::to_string(static_cast<int>(text[0])));
      });
  EXPECT_EQ(pieces, (std::vector<std::string>{"a 1\r\n\r\n", "other 1 26085", "b 2\r\nc\r\n",
                                              "other 1 9", "d\r\n"}));
}

TEST(LineStore, AppendMovesTheOtherStoresLinesAfterItsOwn) {
  TLineStore head, tail;
  for (int k = 0; k < 50000; ++k) head.push_back(u"head line");
  for (int k = 0; k < 70000; ++k)
    tail.push_back(std::u16string(static_cast<std::size_t>(k % 5), u'\u30C6'));
  head.append(std::move(tail));
  EXPECT_TRUE(tail.empty());
  ASSERT_EQ(head.size(), 120000u);
  EXPECT_EQ(head[49999], u"head line");
  EXPECT_EQ(head[50000], u"");
  EXPECT_EQ(head[119999], u"\u30C6\u30C6\u30C6\u30C6");
  EXPECT_EQ(All(head).size(), 120000u);
  head.push_back(u"after");
  EXPECT_EQ(head[120000], u"after");
}

// A copy holds lines of its own; a store moved from is empty and takes new lines.
TEST(LineStore, CopiesAreApartAndAStoreMovedFromStartsAgain) {
  TLineStore store;
  store.push_back(u"a 1");
  store.push_back(u"\u65E5");
  TLineStore copy(store);
  copy.push_back(u"copy only");
  TLineStore assigned;
  assigned.push_back(u"replaced");
  assigned = store;
  store.push_back(u"store only");
  EXPECT_EQ(All(copy), (std::vector<std::u16string>{u"a 1", u"\u65E5", u"copy only"}));
  EXPECT_EQ(All(assigned), (std::vector<std::u16string>{u"a 1", u"\u65E5"}));

  TLineStore moved(std::move(store));
  EXPECT_EQ(moved.size(), 3u);
  EXPECT_TRUE(store.empty());
  EXPECT_EQ(All(store), std::vector<std::u16string>{});
  store.push_back(u"again");
  EXPECT_EQ(All(store), std::vector<std::u16string>{u"again"});
  EXPECT_EQ(store[0], u"again");
  assigned = std::move(moved);
  EXPECT_EQ(assigned[2], u"store only");
  EXPECT_EQ(moved.capacity(), 0u);
}

}  // namespace
}  // namespace vorn
