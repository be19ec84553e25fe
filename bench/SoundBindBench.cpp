// The start-up binding of every sound: reading and checking all 568 files. The decoded size is
// what every clip would hold once played.
// tessaly_bench --benchmark_filter=BindSounds
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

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

void BindSounds(benchmark::State& state) {
    // Memory is that of the first pass, as at start-up; later passes also hold the clips they
    // replace until they finish.
    const double before = residentMegabytes();
    Sounds::bind();
    const double growth = residentMegabytes() - before;
    for (auto _ : state) Sounds::bind();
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
    state.counters["sounds"] = static_cast<double>(count);
    state.counters["audio_s"] = seconds;
    state.counters["decoded_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["rss_growth_MB"] = growth;
}
BENCHMARK(BindSounds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tessaly
