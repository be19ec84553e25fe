// The running game on the default planet with the player walking to and fro: one fixed step of
// the game (its three phases), and one whole displayed frame (steps, the variable step, the
// world's drawing and present, the interface's redraw and composition).
// tessaly_bench --benchmark_filter=RunningGame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "App.h"
#include "BriefRun.h"
#include "DailyBonus.h"
#include "Context.h"
#include "Game.h"
#include "GameProcess.h"
#include "Input.h"
#include "Key.h"
#include "Program.h"
#include "platform/Events.h"
#include "platform/LocalStore.h"
#include "platform/Runtime.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The program from its start to play on the default planet, the intro skipped by a key.
struct Playing {
    Playing() {
        store = fs::temp_directory_path() / ("tessaly-bench-game-" + std::to_string(getpid()));
        fs::remove_all(store);
        platform::LocalStore::setRoot(store);
        auto config = Program::defaultConfig();
        config.hidden = true;
        program = std::make_unique<Program>(config);
        auto app = [] { return static_cast<App*>(Context::app); };
        while (!(app() && app()->lobby)) program->runtime().runFrame();
        app()->startGame();
        while (!app()->gameProcess->gameLoopRuns) program->runtime().runFrame();
        frames(3);
        press(Key::ENTER, true);
        press(Key::ENTER, false);
        while (Context::game->cutsceneMode() || !Context::game->player->active) program->runtime().runFrame();
        bench::takeDailyBonus(program->runtime());
        frames(60);  // the player lands and the black screen fades
    }
    // A paused game's frame draws a still world under a dialog: not the frame of play meant.
    bool playing(benchmark::State& state, const char* when) {
        if (!Context::game->gameLoopPause()) return true;
        state.SkipWithError((std::string("the game is paused ") + when).c_str());
        return false;
    }
    ~Playing() {
        program.reset();
        fs::remove_all(store);
        platform::LocalStore::setRoot({});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) program->runtime().runFrame();
    }
    void press(int code, bool down) {
        platform::KeyNotice n{code, 0, down};
        program->runtime().events().keys.dispatch(n);
    }
    // Right for two seconds, then left for two, and so on.
    void walk(long step) {
        const bool right = (step / 125) % 2 == 0;
        if (step % 125 != 0) return;
        press(right ? Key::A : Key::D, false);
        press(right ? Key::D : Key::A, true);
    }

    fs::path store;
    std::unique_ptr<Program> program;
};

void BM_RunningGameFixedStep(benchmark::State& state) {
    Playing playing;
    if (!playing.playing(state, "before timing")) return;
    Game& game = *Context::game;
    long step = 0;
    const double startX = game.player->position.x;
    double farthest = 0;
    for (auto _ : state) {
        playing.walk(step++);
        game.preUpdate(16);
        game.update(16);
        game.postUpdate(16);
        Context::input->release();
        farthest = std::max(farthest, std::abs(game.player->position.x - startX));
    }
    state.counters["walked_px"] = farthest;
}
BENCHMARK(BM_RunningGameFixedStep)->Unit(benchmark::kMicrosecond)->Apply(bench::steadyFor<3>);

void BM_RunningGameWholeFrame(benchmark::State& state) {
    Playing playing;
    if (!playing.playing(state, "before timing")) return;
    long frame = 0;
    for (auto _ : state) {
        playing.walk(frame++);
        playing.program->runtime().runFrame();
    }
    playing.playing(state, "after timing");
}
BENCHMARK(BM_RunningGameWholeFrame)->Unit(benchmark::kMicrosecond)->Apply(bench::steadyFor<3>);

}  // namespace
}  // namespace tessaly
