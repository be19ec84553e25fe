#pragma once
// The suite runs the whole list once to see every benchmark run to its end, not for figures.
// With TESSALY_BENCH_BRIEF set, the benchmarks that hold on for seconds of their own, whatever
// --benchmark_min_time says, are cut short.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace tessaly::bench {

inline bool briefRun() {
    static const bool brief = std::getenv("TESSALY_BENCH_BRIEF") != nullptr;
    return brief;
}

// The seconds a steady figure wants, or a quarter of one in a brief run.
inline double steadySeconds(double seconds) { return briefRun() ? 0.25 : seconds; }

// For Apply: a minimum time of its own, or in a brief run a few hundred iterations in one go,
// where each of the library's ramping runs would set the scene up anew.
template <int Seconds>
void steadyFor(benchmark::internal::Benchmark* b) {
    if (briefRun()) b->Iterations(300);
    else b->MinTime(Seconds);
}

}  // namespace tessaly::bench
