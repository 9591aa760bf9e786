// The reader: the tokenizer alone, decoding alone, and decoding with parsing.
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "Tokens.h"

namespace vorn::bench {
namespace {

// The lines are loaded and decoded before the loop starts, so the timing covers splitting alone,
// with one Tokens object reused for every line.
void BM_Tokenize(benchmark::State& state) {
  const auto& lines = InputLines();
  Tokens tokens;
  std::size_t units = 0;
  for (auto _ : state) {
    for (const std::u16string& line : lines) {
      tokens.Split(line);
      benchmark::DoNotOptimize(tokens.n());
      // Adds up over all iterations, as the rate counter divides the total by the elapsed time: 2
      // iterations over 3 lines of 10 units give 60 units, beside 6 items.
      units += line.size();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
  state.counters["units/s"] = benchmark::Counter(double(units), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Tokenize);

void BM_DecodeText(benchmark::State& state, const std::string& encoding) {
  const std::string& bytes = InputBytes(encoding);
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeText(bytes));
  // Counts encoded input bytes, so each encoding's rate is relative to its own file size.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_DecodeText, sjis, std::string("sjis"));
BENCHMARK_CAPTURE(BM_DecodeText, utf8, std::string("utf8"));

void BM_ReadBytes(benchmark::State& state, const std::string& encoding) {
  const std::string& bytes = InputBytes(encoding);
  for (auto _ : state) {
    // A new model each time keeps one read from building on the last; its construction and
    // destruction are therefore timed too.
    TJGdata jg;
    benchmark::DoNotOptimize(jg.ReadBytes(bytes));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_ReadBytes, sjis, std::string("sjis"));
BENCHMARK_CAPTURE(BM_ReadBytes, utf8, std::string("utf8"));

}  // namespace
}  // namespace vorn::bench
