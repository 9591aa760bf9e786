// Random drawings under random maps: a rotation, an unequal scale, a mirror, a skew or any six
// numbers, for every entry or for chosen ones. No map may crash, leave the model inconsistent
// or change it when it refuses; the written file holds no number that is not finite and reads
// again with exactly the entries the loss report did not count.
#include <fuzzer/FuzzedDataProvider.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>
#include <vorn/Transform.h>
#include <vorn/WriteBack.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"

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
  for (const char* word : {"nan", "inf", "NaN", "Inf"})
    Require(out.find(word) == std::string::npos || before.find(word) != std::string::npos,
            "no number that is not finite is written");
  TJGdata again;
  Require(again.ReadBytes(out), "the written file reads again");
  Require(again.EntN == jg.EntN - written.losses.leftOut, "the loss report counts what is lost");
  return 0;
}
