// Comma texts on arbitrary UTF-16: SplitComma into a caller's array of any size stores the
// leading fields that SplitFields finds, never writes past the array, and touches nothing
// behind the fields it reports.
#include <vorn/MyFunc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorn;
  if (size == 0) return 0;
  // The first byte sizes the array (1 to 256 elements); the rest is the text.
  const int highIndex = data[0];
  const std::u16string text = fuzz::Utf16Of(data + 1, size - 1);

  const std::vector<std::u16string> all = SplitFields(text);
  // An exactly sized heap array, so that a store past its end is an address error.
  const auto fields = std::make_unique<std::u16string[]>(std::size_t(highIndex) + 1);
  const std::u16string untouched = u"\uFFFFuntouched";
  for (int k = 0; k <= highIndex; ++k) fields[std::size_t(k)] = untouched;

  const int n = SplitComma(text, fields.get(), highIndex);
  const std::size_t expected = std::min(all.size(), std::size_t(highIndex) + 1);
  fuzz::Require(n >= 0 && std::size_t(n) == expected, "SplitComma stores what fits");
  for (std::size_t k = 0; k < expected; ++k)
    fuzz::Require(fields[k] == all[k], "SplitComma and SplitFields agree field by field");
  for (std::size_t k = expected; k <= std::size_t(highIndex); ++k)
    fuzz::Require(fields[k] == untouched, "elements behind the fields stay as they were");

  // A NUL ends the text, so no field can hold one.
  for (const std::u16string& f : all)
    fuzz::Require(f.find(u'\0') == std::u16string::npos, "a NUL ends the text");
  return 0;
}
