// The conversion rule on the 2.5D texts of the generated file (every class).
#include <benchmark/benchmark.h>
#include <vorn/Conversion.h>

#include "BenchInput.h"

namespace vorn::bench {
namespace {

void BM_ConvertText(benchmark::State& state) {
  TJGdata jg;
  ReadModel(jg, "sjis");
  const std::vector<std::u16string> items = ListTexts(jg);
  for (auto _ : state)
    for (const std::u16string& s : items) benchmark::DoNotOptimize(ConvertText(s));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * items.size()));
}
BENCHMARK(BM_ConvertText);

}  // namespace
}  // namespace vorn::bench
