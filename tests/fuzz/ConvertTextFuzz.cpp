// The conversion rule on arbitrary UTF-16 contents: it must finish cleanly, give the same
// result for the same content, hand back a blank content unchanged, and otherwise build a
// result of cleaned fields that keeps the closing letter of its class.
#include <vorn/Conversion.h>
#include <vorn/MyFunc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"

namespace {

bool IsClosingLetter(char16_t c) {
  return std::u16string_view(u"VvHhDdTtGg").find(c) != std::u16string_view::npos;
}

bool IsVH(char16_t c) {
  return std::u16string_view(u"VvHh").find(c) != std::u16string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorn;
  const std::u16string s = fuzz::Utf16Of(data, size);
  const std::u16string result = ConvertText(s);
  fuzz::Require(ConvertText(s) == result, "the same content gives the same result");

  const std::u16string cleaned = DelSpace(s);
  if (cleaned.empty() || SplitFields(s).empty()) {
    fuzz::Require(result == s, "a content with nothing to convert comes back unchanged");
    return 0;
  }
  fuzz::Require(!result.empty(), "a content that is not blank never converts to nothing");
  fuzz::Require(DelSpace(result) == result, "the result is made of cleaned fields");
  const char16_t letter = cleaned.back();
  if (IsClosingLetter(letter)) {
    fuzz::Require(result.back() == letter, "the closing letter is kept as found");
    if (IsVH(letter))
      fuzz::Require(std::count(result.begin(), result.end(), u',') <= 1,
                    "a V/H text keeps at most two fields");
  }
  return 0;
}
