/*
 * Pins down how comma text splits into UTF-16 fields. SplitFields returns a vector as long as the
 * text needs, while SplitComma fills the caller's array up to a highest index and returns a count.
 * A table fixes the quoting and blank rules, and the array tests put known values past the limit
 * to show those slots stay as they were.
 */
#include <gtest/gtest.h>
#include <vorn/MyFunc.h>

#include <array>
#include <string>
#include <vector>

namespace vorn {
namespace {

using Fields = std::vector<std::u16string>;

TEST(SplitFields, FollowsCommaTextRules) {
  const struct {
    std::u16string_view text;
    Fields fields;
  } cases[] = {
      {u"1,2,3", {u"1", u"2", u"3"}},
      {u"1, 2 ,3", {u"1", u"2", u"3"}},
      {u"1,,3", {u"1", u"", u"3"}},
      {u"1,", {u"1", u""}},
      {u"1, ", {u"1"}},
      {u",1", {u"", u"1"}},
      {u",", {u"", u""}},
      {u" , ", {u""}},
      {u",,", {u"", u"", u""}},
      {u"\"a,b\",c", {u"a,b", u"c"}},
      {u"\"a\"\"b\"", {u"a\"b"}},
      {u"\"\"", {u""}},
      {u"\"\"\"\"", {u"\""}},
      {u"\"a b", {u"a b"}},
      {u"\"", {u""}},
      {u"\"a\"b", {u"a", u"b"}},
      {u"\"a\",", {u"a", u""}},
      {u"a\"b c", {u"a\"b", u"c"}},
      {u"a b", {u"a", u"b"}},
      {u"1.2 3.4", {u"1.2", u"3.4"}},
      {u"  1\t\r\n2  ", {u"1", u"2"}},
      {u"1.2,3.4V", {u"1.2", u"3.4V"}},
      {u"\u3000a", {u"\u3000a"}},  // a full-width space is not a blank
      {u"", {}},
      {u"  \t ", {}},
  };
  for (const auto& c : cases) {
    // Narrowing keeps only ASCII readable in the failure message; U+3000 becomes a zero byte.
    EXPECT_EQ(SplitFields(c.text), c.fields) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(SplitFields, StopsAtNul) {
  // The explicit length carries the NUL into the string, since a bare literal would end there. The
  // comma before it still adds an empty field.
  EXPECT_EQ(SplitFields(std::u16string(u"1,\0,3", 5)), (Fields{u"1", u""}));
  EXPECT_EQ(SplitFields(std::u16string(u"\"a\0b\"", 5)), (Fields{u"a"}));
  EXPECT_EQ(SplitFields(std::u16string(u"\0a", 2)), Fields{});
}

TEST(SplitComma, FillsTheArrayAndCountsFields) {
  std::array<std::u16string, 4> fields;
  // The last argument is the highest index, not a size: 3 offers four slots.
  EXPECT_EQ(SplitComma(u"1,,3", fields.data(), 3), 3);
  EXPECT_EQ(fields, (std::array<std::u16string, 4>{u"1", u"", u"3", u""}));
  EXPECT_EQ(SplitComma(u"  ", fields.data(), 3), 0);
}

TEST(SplitComma, NeverStoresPastTheHighIndex) {
  std::array<std::u16string, 4> fields{u"", u"", u"", u"untouched"};
  // The result counts stored fields, three of the five here.
  EXPECT_EQ(SplitComma(u"a,b,c,d,e", fields.data(), 2), 3);
  EXPECT_EQ(fields, (std::array<std::u16string, 4>{u"a", u"b", u"c", u"untouched"}));
  // The empty field a closing comma adds counts against the limit too.
  EXPECT_EQ(SplitComma(u"x,y,", fields.data(), 1), 2);
  // Slot 2 keeps the previous call's value.
  EXPECT_EQ(fields[2], u"c");

  std::u16string many;
  for (int k = 0; k < 150; ++k) many += u"7,";
  std::array<std::u16string, 101> hundred;
  hundred[100] = u"sentinel";
  EXPECT_EQ(SplitComma(many, hundred.data(), 99), 100);
  EXPECT_EQ(hundred[99], u"7");
  EXPECT_EQ(hundred[100], u"sentinel");
  // 150 closing commas make 151 fields, the last one empty.
  EXPECT_EQ(SplitFields(many).size(), 151u);
}

TEST(SplitComma, StoresNothingWithoutRoom) {
  std::u16string only = u"untouched";
  // A high index of -1 describes an empty array.
  EXPECT_EQ(SplitComma(u"a,b", &only, -1), 0);
  EXPECT_EQ(only, u"untouched");
  EXPECT_EQ(SplitComma(u"a,b", nullptr, 5), 0);
  EXPECT_EQ(SplitComma(u"a,b", &only, 0), 1);
  EXPECT_EQ(only, u"a");
}

}  // namespace
}  // namespace vorn
