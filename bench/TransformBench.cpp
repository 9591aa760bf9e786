// A transform of every entity, beside the write-back it comes before (WriterBench.cpp).
#include <benchmark/benchmark.h>
#include <vorn/Transform.h>

#include "BenchInput.h"

namespace vorn::bench {
namespace {

// A turn that is no quarter turn and an unequal scale: every kind takes its general road,
// circles become arcs.
void BM_Transform(benchmark::State& state, const TMatrix& map) {
  TJGdata jg;
  ReadModel(jg, "sjis");
  for (auto _ : state) {
    state.PauseTiming();
    TJGdata model;
    ReadModel(model, "sjis");
    state.ResumeTiming();
    benchmark::DoNotOptimize(Transform(model, map).transformed);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * jg.EntN));
}
BENCHMARK_CAPTURE(BM_Transform, rotate, RotateBy(30, 5, 5));
BENCHMARK_CAPTURE(BM_Transform, scale, ScaleBy(2, 0.5));

}  // namespace
}  // namespace vorn::bench
