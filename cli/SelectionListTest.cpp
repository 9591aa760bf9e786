#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionList.h"

namespace vorn::cli {
namespace {

// The flags a list gives for `count` items, or the number named as outside, or the syntax
// error: one text to compare per case.
std::string Outcome(const std::string& list, std::size_t count) {
  const SelectionParse parsed = ParseSelectionList(list);
  if (!parsed.ok) return "syntax: " + parsed.error;
  std::string outside;
  const auto flags = SelectionFlags(parsed.ranges, count, outside);
  if (!flags) return "outside: " + outside;
  std::string s;
  // Item 1 comes first: "1,3-5" over five items gives "10111".
  for (bool f : *flags) s += f ? '1' : '0';
  return s;
}

TEST(SelectionList, ParsesNumbersAndRanges) {
  // "007" is valid syntax with value 7, which exceeds five, and the message keeps the zeros as
  // typed. "05" has value 5 and sets the last flag.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1", "10000"},
      {"1,3-5", "10111"},
      {"2-2", "01000"},
      {"5,1,5,1-2", "11001"},  // repeats and any order are harmless
      {"007", "outside: 007"},
      {"05", "00001"},
      {"0", "outside: 0"},
      {"6", "outside: 6"},
      {"1-6", "outside: 6"},
      {"99999999999999999999999", "outside: 99999999999999999999999"},
      {"", "syntax: empty item"},
      {"1,", "syntax: empty item"},
      {",1", "syntax: empty item"},
      {"1,,2", "syntax: empty item"},
      {"3-1", "syntax: malformed item \"3-1\""},
      {"1 ", "syntax: malformed item \"1 \""},
      {" 1", "syntax: malformed item \" 1\""},
      {"1-", "syntax: malformed item \"1-\""},
      {"-1", "syntax: malformed item \"-1\""},
      {"1-2-3", "syntax: malformed item \"1-2-3\""},
      {"+1", "syntax: malformed item \"+1\""},
      {"a", "syntax: malformed item \"a\""},
      {"\xEF\xBC\x91", "syntax: malformed item \"\xEF\xBC\x91\""},  // full-width 1
  };
  for (const auto& [list, outcome] : cases) EXPECT_EQ(Outcome(list, 5), outcome) << list;
}

TEST(SelectionList, NoItemMakesEveryNumberOutside) {
  // With no items the upper bound is 0, so even 1 exceeds it.
  EXPECT_EQ(Outcome("1", 0), "outside: 1");
}

}  // namespace
}  // namespace vorn::cli

namespace vorn::cli {
namespace {

// Entries of the reading order, numbered from 0 as check and diff print them.
TEST(SelectionList, NumberedFromZero) {
  std::string outside;
  const SelectionParse parsed = ParseSelectionList("0,2-3");
  EXPECT_EQ(SelectionFlags(parsed.ranges, 4, outside, 0),
            (std::vector<bool>{true, false, true, true}));
  EXPECT_FALSE(SelectionFlags(parsed.ranges, 3, outside, 0));
  EXPECT_EQ(outside, "3");
}

}  // namespace
}  // namespace vorn::cli
