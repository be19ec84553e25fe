#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "App.h"
#include "Context.h"
#include "Program.h"
#include "platform/LocalStore.h"

namespace {

// From the program's first object to the first frame that shows the lobby. Frames run as fast
// as they come here; a paced run adds the loading frame's 101 frames at 60 a second.
void BM_StartToLobby(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path store = fs::temp_directory_path() / ("tessaly-bench-" + std::to_string(getpid()));
    tessaly::platform::LocalStore::setRoot(store);
    long frames = 0;
    for (auto _ : state) {
        auto config = tessaly::Program::defaultConfig();
        config.hidden = true;
        tessaly::Program program(config);
        auto app = [] { return static_cast<tessaly::App*>(tessaly::Context::app); };
        frames = 0;
        while (!(app() && app()->lobby)) {
            program.runtime().runFrame();
            ++frames;
        }
        program.runtime().runFrame();
    }
    state.counters["frames"] = double(frames);
    fs::remove_all(store);
}
// Once: the catalogues bind once per process.
BENCHMARK(BM_StartToLobby)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
