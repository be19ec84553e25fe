// The start-up binding of every sound: reading and checking all 568 files. The decoded size is
// what every clip would hold once played.
// tessaly_bench --benchmark_filter=BindSounds
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "FreshProcess.h"
#include "assets/Sounds.h"
#include "platform/AudioMixer.h"

namespace tessaly {
namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// In a fresh process: what the first binding adds, as at start-up, and what every clip holds
// once read (which reads them all, so it is no figure for a process that goes on).
bench::Figures firstBinding() {
    bench::Figures figures;
    const double before = residentMegabytes();
    Sounds::bind();
    figures["rss_growth_MB"] = residentMegabytes() - before;
    size_t bytes = 0, count = 0;
    double seconds = 0;
    auto add = [&](const Sound& s) {
        bytes += s.clip()->byteSize();
        seconds += s.clip()->seconds();
        ++count;
    };
    for (const Sound* s : Sounds::singles()) add(*s);
    for (const SoundVector* v : Sounds::vectors())
        for (const Sound& s : *v) add(s);
    figures["sounds"] = static_cast<double>(count);
    figures["audio_s"] = seconds;
    figures["decoded_MB"] = static_cast<double>(bytes) / 1e6;
    return figures;
}

void BindSounds(benchmark::State& state) {
    if (bench::freshFiguresFile()) {
        for (auto _ : state) {
        }
        return bench::writeFreshFigures(firstBinding());
    }
    const bench::Figures figures = bench::figuresOfFreshProcess(state, "BindSounds");
    if (figures.empty()) return;
    if (figures.at("rss_growth_MB") < 0) return state.SkipWithError("rss_growth_MB came out below zero");
    for (auto _ : state) Sounds::bind();
    for (const auto& [name, value] : figures) state.counters[name] = value;
}
BENCHMARK(BindSounds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tessaly
