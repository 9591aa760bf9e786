// The item list of "--select": item numbers as "list" prints them (1-based), separated by
// commas, each a number "N" or an inclusive range "A-B" with A <= B.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::cli {

struct SelectionNumber {
  std::string text;     // the digits as typed, for messages
  std::uint64_t value;  // saturated at the largest value for over-long numbers
};

struct SelectionRange {
  SelectionNumber first, last;  // equal for a single number
};

struct SelectionParse {
  bool ok = false;
  std::vector<SelectionRange> ranges;
  std::string error;  // names the first malformed item when not ok
};

// Reads the list's syntax only; whether the numbers name existing items is checked later.
SelectionParse ParseSelectionList(std::string_view list);

// One flag per item of `count` items numbered from `first`, set for every number the ranges
// cover. nullopt when a number lies outside first..first + count - 1; `outside` then holds the
// first such number as typed.
std::optional<std::vector<bool>> SelectionFlags(const std::vector<SelectionRange>& ranges,
                                                std::size_t count, std::string& outside,
                                                std::uint64_t first = 1);

}  // namespace vorn::cli
