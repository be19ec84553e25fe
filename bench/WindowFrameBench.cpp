// The real program, headless, in play with a window or a dialog open over the standing world:
// one frame with it open, seconds of such frames paced as the program paces them (the frames a
// second it keeps up), and the first frame, from the opening to the frame that shows it.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=ProgramWindow
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BriefRun.h"
#include "ProgramScene.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/LightingIconUI.h"

namespace tessaly {
namespace {

using bench::ProgramScene;

enum class Window { INVENTORY, WAREHOUSE, PAUSE, BOOK_TRAVELER, SHOP_EXCHANGE };

void open(Window which) {
    Game& game = *Context::game;
    switch (which) {
        case Window::INVENTORY: game.showInventory(); break;
        case Window::WAREHOUSE: game.showInventory_Warehouse(); break;
        case Window::PAUSE: game.showPause(); break;
        case Window::BOOK_TRAVELER: game.showBookTraveler(); break;
        case Window::SHOP_EXCHANGE: game.showShopExchange(); break;
    }
}

// Its exit key closes every one of them, as a player closes it.
void close(ProgramScene& scene) {
    platform::KeyNotice up{Key::E, 0, false};
    scene.program->runtime().events().keys.dispatch(up);
}

// Play with the window open and its first frames gone. The day's bonus went to the warehouse,
// whose button beneath glows: a small picture that changes 30 times a second.
bool openOverPlay(ProgramScene& scene, benchmark::State& state, Window which) {
    if (!scene.program || !scene.startPlay(state)) return false;
    if (!Context::game->_gameScreen || !Context::game->_gameScreen->notifyLighting().visible()) {
        state.SkipWithError("nothing glows beneath: the frame no longer measures a window over a moving display");
        return false;
    }
    open(which);
    if (!Context::game->currentDialog()) {
        state.SkipWithError("the window did not open");
        return false;
    }
    for (int i = 0; i < 10; ++i) scene.runFrame(false);
    return true;
}

// Frames paced as the program paces them, so that what moves beneath moves as in play; the
// wait between them is not counted.
void BM_ProgramWindowFrame(benchmark::State& state, Window which) {
    ProgramScene scene(state, int(state.range(0)), int(state.range(1)));
    if (!openOverPlay(scene, state, which)) return;
    platform::FramePacer pacer;
    double worst = 0;
    for (auto _ : state) {
        pacer.wait();
        const auto t0 = std::chrono::steady_clock::now();
        scene.runFrame(false);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        worst = std::max(worst, s);
    }
    state.counters["worst_ms"] = worst * 1000;
}

void BM_ProgramWindowPaced(benchmark::State& state, Window which) {
    ProgramScene scene(state, int(state.range(0)), int(state.range(1)));
    if (!openOverPlay(scene, state, which)) return;
    double cpu = 0, fps = 0;
    for (auto _ : state) cpu = scene.pacedCpuPerSecond(bench::steadySeconds(3), fps);
    bench::reportPaced(state, cpu, fps);
}

// From the opening to the end of the frame that first shows it; closed again and a few frames
// of play run between, untimed.
void BM_ProgramWindowFirstFrame(benchmark::State& state, Window which) {
    ProgramScene scene(state, int(state.range(0)), int(state.range(1)));
    if (!scene.program || !scene.startPlay(state)) return;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        open(which);
        scene.runFrame(false);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!Context::game->currentDialog()) {
            state.SkipWithError("the window did not open");
            return;
        }
        close(scene);
        for (int i = 0; i < 5; ++i) scene.runFrame(false);
        if (Context::game->currentDialog()) {
            state.SkipWithError("the window did not close");
            return;
        }
    }
}

// At the program's own window size and at a full-HD one.
void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({800, 640})->Args({1920, 1080});
}

#define WINDOW_BENCHMARKS(name, which)                                                                                \
    BENCHMARK_CAPTURE(BM_ProgramWindowFrame, name, which)->Apply(sizes)->Apply(bench::steadyFor<2>)->UseManualTime()->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_ProgramWindowPaced, name, which)->Apply(sizes)->Iterations(1)->Unit(benchmark::kSecond);     \
    BENCHMARK_CAPTURE(BM_ProgramWindowFirstFrame, name, which)->Apply(sizes)->UseManualTime()->Iterations(bench::briefRun() ? 2 : 20)->Unit(benchmark::kMillisecond)

WINDOW_BENCHMARKS(inventory, Window::INVENTORY);
WINDOW_BENCHMARKS(warehouse, Window::WAREHOUSE);
WINDOW_BENCHMARKS(pause, Window::PAUSE);
WINDOW_BENCHMARKS(book_traveler, Window::BOOK_TRAVELER);
WINDOW_BENCHMARKS(shop_exchange, Window::SHOP_EXCHANGE);

}  // namespace
}  // namespace tessaly
