// Syntax and range checks of the "--select" item list.
#include "SelectionList.h"

#include <charconv>
#include <limits>

namespace vorn::cli {

namespace {

// A run of ASCII digits, nothing else.
std::optional<SelectionNumber> ReadNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  SelectionNumber n{std::string(s), 0};
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n.value);
  // On overflow from_chars leaves the value untouched, which would be 0 here; the largest value
  // makes an over-long number fail the range check instead of passing as entry 0.
  if (ec == std::errc::result_out_of_range) n.value = std::numeric_limits<std::uint64_t>::max();
  return n;
}

std::optional<SelectionRange> ReadItem(std::string_view item) {
  // Splitting at the first dash is enough: "1-2-3" leaves "2-3" and "-1" leaves an empty first
  // half, and ReadNumber refuses both.
  const std::size_t dash = item.find('-');
  if (dash == std::string_view::npos) {
    const auto n = ReadNumber(item);
    if (!n) return std::nullopt;
    return SelectionRange{*n, *n};
  }
  const auto a = ReadNumber(item.substr(0, dash));
  const auto b = ReadNumber(item.substr(dash + 1));
  if (!a || !b || a->value > b->value) return std::nullopt;
  return SelectionRange{*a, *b};
}

}  // namespace

SelectionParse ParseSelectionList(std::string_view list) {
  SelectionParse result;
  std::size_t start = 0;
  // The body runs once even for an empty list and once more after a closing comma, so "" and "1,"
  // both end in an empty item, which is an error.
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view item = list.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto range = ReadItem(item);
    if (!range) {
      result.ranges.clear();
      result.error = item.empty() ? "empty item" : "malformed item \"" + std::string(item) + "\"";
      return result;
    }
    result.ranges.push_back(*range);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  result.ok = true;
  return result;
}

std::optional<std::vector<bool>> SelectionFlags(const std::vector<SelectionRange>& ranges,
                                                std::size_t count, std::string& outside,
                                                std::uint64_t first) {
  for (const SelectionRange& r : ranges) {
    for (const SelectionNumber* n : {&r.first, &r.last}) {
      // Subtracting after the first test cannot wrap, and no sum of first and count is formed that
      // could overflow. With first 1 and count 5, 5 gives 4 and passes, 6 gives 5 and is outside;
      // a count of 0 refuses every number.
      if (n->value < first || n->value - first >= count) {
        outside = n->text;
        return std::nullopt;
      }
    }
  }
  std::vector<bool> flags(count, false);
  // Both ends were checked above, so each index stays below count and the loop is never longer
  // than the list of items. Overlapping ranges just set a flag again.
  for (const SelectionRange& r : ranges)
    for (std::uint64_t k = r.first.value; k <= r.last.value; ++k) flags[k - first] = true;
  return flags;
}

}  // namespace vorn::cli
