// The writer: every stored entity written back into the buffer, and the buffer turned into
// the file's bytes in each output encoding.
#include <benchmark/benchmark.h>
#include <vorn/WriteBack.h>

#include "BenchInput.h"

namespace vorn::bench {
namespace {

void BM_WriteBack(benchmark::State& state) {
  TJGdata jg;
  ReadModel(jg, "sjis");
  for (auto _ : state) {
    jg.S_Init();
    jg.SendMem(u"hd");
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    benchmark::DoNotOptimize(jg.t_Mem.size());
    jg.StopGaibu();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * jg.EntN));
}
BENCHMARK(BM_WriteBack);

// The write-back of a tool, report of its losses included, against the check of the losses
// alone, which must cost a small part of it.
void BM_WriteEntities(benchmark::State& state) {
  TJGdata jg;
  ReadModel(jg, "sjis");
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteEntities(jg, {.pollEscape = false}).losses.leftOut);
    jg.StopGaibu();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * jg.EntN));
}
BENCHMARK(BM_WriteEntities);

void BM_CheckWriteBack(benchmark::State& state) {
  TJGdata jg;
  ReadModel(jg, "sjis");
  for (auto _ : state) benchmark::DoNotOptimize(CheckWriteBack(jg).losses.leftOut);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * jg.EntN));
}
BENCHMARK(BM_CheckWriteBack);

void BM_OutputBytes(benchmark::State& state, const std::string& encoding) {
  TJGdata jg;
  ReadModel(jg, encoding);
  jg.SendMem(u"hd");
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string bytes = jg.OutputBytes();
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK_CAPTURE(BM_OutputBytes, sjis, std::string("sjis"));
BENCHMARK_CAPTURE(BM_OutputBytes, utf8, std::string("utf8"));

}  // namespace
}  // namespace vorn::bench
