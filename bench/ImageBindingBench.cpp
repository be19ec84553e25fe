#include <benchmark/benchmark.h>

#include "assets/Images.h"

// The start-up pass over every interface picture: read, decode, store.
static void BM_ImageBinding(benchmark::State& state) {
    for (auto _ : state) tessaly::Images::bind();
    state.counters["pictures"] = 921;
}
BENCHMARK(BM_ImageBinding)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
