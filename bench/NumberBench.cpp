// Numbers both ways: DblStr on values of the kinds the writer meets, ValDbl on the number
// tokens of the input.
#include <benchmark/benchmark.h>
#include <vorn/MyFunc.h>

#include <random>
#include <string>
#include <vector>

#include "BenchInput.h"
#include "NumberText.h"

namespace vorn::bench {
namespace {

// short: a few decimals, as read from the host; long: full-precision results of arithmetic;
// tiny and huge: the scientific form.
std::vector<double> Values(const std::string& kind) {
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> coordinate(-50000, 50000);
  std::vector<double> values(4096);
  for (double& v : values) {
    const double c = coordinate(rng);
    if (kind == "short") v = double(static_cast<long long>(c * 1000)) / 1000;
    if (kind == "long") v = c / 3;
    if (kind == "tiny") v = c * 1e-12;
    if (kind == "huge") v = c * 1e17;
  }
  return values;
}

void BM_DblStr(benchmark::State& state, const std::string& kind) {
  const std::vector<double> values = Values(kind);
  for (auto _ : state)
    for (const double v : values) benchmark::DoNotOptimize(DblStr(v));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK_CAPTURE(BM_DblStr, short, std::string("short"));
BENCHMARK_CAPTURE(BM_DblStr, long, std::string("long"));
BENCHMARK_CAPTURE(BM_DblStr, tiny, std::string("tiny"));
BENCHMARK_CAPTURE(BM_DblStr, huge, std::string("huge"));

// As the writer uses it: appended to a line that is reused.
void BM_AppendDblStr(benchmark::State& state, const std::string& kind) {
  const std::vector<double> values = Values(kind);
  std::u16string line;
  for (auto _ : state) {
    for (const double v : values) {
      line.clear();
      AppendDblStr(line, v);
      benchmark::DoNotOptimize(line.data());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK_CAPTURE(BM_AppendDblStr, short, std::string("short"));
BENCHMARK_CAPTURE(BM_AppendDblStr, long, std::string("long"));

void BM_ValDbl(benchmark::State& state) {
  std::vector<std::u16string> tokens;
  for (const double v : Values("short")) tokens.push_back(DblStr(v));
  for (const double v : Values("long")) tokens.push_back(DblStr(v));
  for (auto _ : state)
    for (const std::u16string& t : tokens) benchmark::DoNotOptimize(ValDbl(t));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tokens.size()));
}
BENCHMARK(BM_ValDbl);

}  // namespace
}  // namespace vorn::bench
