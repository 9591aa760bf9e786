// Random drawings under random maps: a rotation, an unequal scale, a mirror, a skew or any six
// numbers, for every entry or for chosen ones. No map may crash, leave the model inconsistent
// or change it when it refuses; the written file holds no number that is not finite and reads
// again with exactly the entries the loss report did not count.
#include <fuzzer/FuzzedDataProvider.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/Transform.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Platform.h"

namespace {

using vorn::fuzz::Require;

vorn::TMatrix AnyMap(FuzzedDataProvider& in) {
  const auto number = [&in] {
    return in.ConsumeBool() ? in.ConsumeFloatingPoint<double>()
                            : in.ConsumeFloatingPointInRange<double>(-1000, 1000);
  };
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return vorn::RotateBy(number(), number(), number());
    case 1:
      return vorn::ScaleBy(number(), number(), number(), number());
    case 2:
      return vorn::MirrorAbout(number(), number(), number(), number());
    case 3:
      return vorn::Then(vorn::ScaleBy(1, 1), {1, number(), number(), 1, number(), number()});
    default:
      return {number(), number(), number(), number(), number(), number()};
  }
}

// No number of the written file is a NaN or an infinity: outside the texts (what follows a
// line's first double quote), no line holds the words a non-finite number is written with.
void RequireFiniteNumbers(std::string_view out) {
  const auto decoded = vorn::platform::DecodeText(out);
  Require(decoded.has_value(), "the written file decodes");
  std::u16string_view text = decoded->text;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(u'\n'), text.size());
    std::u16string line(text.substr(0, std::min(end, text.substr(0, end).find(u'"'))));
    for (char16_t& c : line) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    Require(line.find(u"nan") == std::u16string::npos && line.find(u"inf") == std::u16string::npos,
            "no number that is not finite is written");
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorn;
  FuzzedDataProvider in(data, size);
  const TMatrix map = AnyMap(in);
  const bool refuse = in.ConsumeBool();
  std::vector<int> chosen(in.ConsumeIntegralInRange<std::size_t>(0, 4));
  for (int& p : chosen) p = in.ConsumeIntegralInRange(0, 30);
  const std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();

  TJGdata jg;
  if (!jg.ReadBytes(fuzz::WithChosenMark(bytes.data(), bytes.size()))) return 0;
  const std::string before = ModelJson(jg);
  const TTransformReport report = chosen.empty()
                                      ? Transform(jg, map, {.refuseInexact = refuse})
                                      : Transform(jg, map, chosen, {.refuseInexact = refuse});
  fuzz::RequireConsistentModel(jg);
  if (report.invalid || report.refused) {
    Require(ModelJson(jg) == before, "a map that changes nothing leaves the model as it was");
    return 0;
  }
  Require(report.transformed <= jg.EntN, "no more entries transformed than there are");

  const WriteBackReport written = WriteEntities(jg, {.pollEscape = false});
  const std::string out = jg.OutputBytes();
  RequireFiniteNumbers(out);
  TJGdata again;
  Require(again.ReadBytes(out), "the written file reads again");
  fuzz::RequireComesBack(jg, written.losses, again);
  return 0;
}
