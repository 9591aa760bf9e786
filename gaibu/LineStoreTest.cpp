#include <gtest/gtest.h>
#include <vorn/LineStore.h>

#include <string>
#include <vector>

namespace vorn {
namespace {

std::vector<std::u16string> All(const TLineStore& store) {
  return {store.begin(), store.end()};
}

// A line longer than a block gets a block of its own; the lines around it keep their order,
// and views taken earlier still read the same text after later lines were added.
TEST(LineStore, LongLinesAndManyLinesKeepTheirOrderAndTheirViews) {
  TLineStore store;
  store.push_back(u"first");
  const std::u16string_view first = store[0];
  const std::u16string longLine(200000, u'\u3042');
  store.push_back(longLine);
  std::vector<std::u16string> want{u"first", longLine};
  for (int k = 0; k < 30000; ++k) {
    want.push_back(std::u16string(static_cast<std::size_t>(k % 13), u'a' + k % 26));
    store.push_back(want.back());
  }
  EXPECT_EQ(first, u"first");
  EXPECT_GT(store.blocks().size(), 3u);
  ASSERT_EQ(store.size(), want.size());
  EXPECT_EQ(All(store), want);
  for (std::size_t i = 0; i < want.size(); i += 997) EXPECT_EQ(store[i], want[i]) << i;
}

TEST(LineStore, AppendMovesTheOtherStoresLinesAfterItsOwn) {
  TLineStore head, tail;
  for (int k = 0; k < 5000; ++k) head.push_back(u"head line");
  for (int k = 0; k < 7000; ++k)
    tail.push_back(std::u16string(static_cast<std::size_t>(k % 5), u't'));
  const std::u16string_view moved = tail[6999];
  head.append(std::move(tail));
  EXPECT_TRUE(tail.empty());
  ASSERT_EQ(head.size(), 12000u);
  EXPECT_EQ(head[4999], u"head line");
  EXPECT_EQ(head[5000], u"");
  EXPECT_EQ(head[11999], u"tttt");
  EXPECT_EQ(moved, u"tttt");  // the text did not move
  EXPECT_EQ(All(head).size(), 12000u);
  head.push_back(u"after");
  EXPECT_EQ(head[12000], u"after");
}

}  // namespace
}  // namespace vorn
