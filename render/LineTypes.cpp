#include "LineTypes.h"

#include <array>
#include <vector>

namespace vorn::render {

namespace {

// Codes 2..9, and the same patterns twice as long for 12..19; the table stands in
// docs/library.md.
const std::array<std::vector<double>, 10> kPatterns = {{
    {},                   // 0: no code
    {},                   // 1: solid
    {8, 4},               // 2: dashed
    {16, 4},              // 3: long dashes
    {1, 3},               // 4: dotted
    {12, 3, 1, 3},        // 5: dash dot
    {12, 3, 1, 3, 1, 3},  // 6: dash dot dot
    {8, 3, 8, 3, 1, 3},   // 7: dash dash dot
    {16, 3, 4, 3},        // 8: long dash short dash
    {1, 3, 1, 3, 8, 3},   // 9: dot dot dash
}};

const std::array<std::vector<double>, 10> kLong = [] {
  std::array<std::vector<double>, 10> doubled = kPatterns;
  for (auto& pattern : doubled)
    for (double& step : pattern) step *= 2;
  return doubled;
}();

}  // namespace

std::span<const double> DashPattern(int ltp) {
  if (ltp >= 2 && ltp <= 9) return kPatterns[static_cast<std::size_t>(ltp)];
  if (ltp >= 12 && ltp <= 19) return kLong[static_cast<std::size_t>(ltp - 10)];
  return {};
}

}  // namespace vorn::render
