#pragma once
// The real program, headless, with an empty store of its own: started as far as the lobby, and
// on into play on the default planet; frames run as fast as they come or paced as the program
// paces them, and the CPU-seconds the whole process spends per second over them.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ctime>
#include <string>
#include <unistd.h>

#include "App.h"
#include "BriefRun.h"
#include "Context.h"
#include "DailyBonus.h"
#include "Game.h"
#include "GameProcess.h"
#include "KazruScreen.h"
#include "Key.h"
#include "Program.h"
#include "platform/Events.h"
#include "platform/FramePacer.h"
#include "platform/LocalStore.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly::bench {

namespace fs = std::filesystem;

// User and system time of every thread of the process, in seconds, to the nanosecond: the
// clock ticks of /proc round a quiet second to nothing.
inline double processCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The fewest frames a second a paced figure is taken at: below it the process was starved of
// the processor, and what it spent per second says how little it got, not how little it needs.
constexpr double PACED_MINIMUM_FPS = 55;

// Reports the CPU-seconds per second of paced frames, or refuses to. A starved run refuses with
// an error. The suite's brief run is there for crashes and impossible figures, and on a busy
// machine any paced run may be starved: there it reports no figure, only a label saying so, and
// does not fail. A figure of zero cannot be true for frames that ran, and is refused either way.
// The label, when given, tells what was measured, and stays.
inline void reportPaced(benchmark::State& state, double cpuPerSecond, double framesPerSecond,
                        const std::string& label = {}) {
    state.counters["frames_per_s"] = framesPerSecond;
    if (!label.empty()) state.SetLabel(label);
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.1f", framesPerSecond);
    if (framesPerSecond < PACED_MINIMUM_FPS) {
        const std::string why = std::string("starved: paced frames ran at ") + fps + " fps, below " +
                                std::to_string(int(PACED_MINIMUM_FPS)) + "; no CPU figure";
        if (briefRun()) state.SetLabel(label.empty() ? why : label + "; " + why);
        else state.SkipWithError(why.c_str());
        return;
    }
    if (cpuPerSecond <= 0) {
        state.SkipWithError("the process spent no CPU time over paced frames: the clock cannot be read");
        return;
    }
    state.counters["cpu_s_per_s"] = cpuPerSecond;
}

// A program with an empty store of its own, started as far as the lobby.
class ProgramScene {
public:
    // The window at the program's own size unless another is given.
    explicit ProgramScene(benchmark::State& state, int width = 0, int height = 0)
        : _store(fs::temp_directory_path() / ("tessaly-bench-program-" + std::to_string(getpid()))) {
        fs::remove_all(_store);
        platform::LocalStore::setRoot(_store);
        auto config = Program::defaultConfig();
        config.hidden = true;
        if (width > 0 && height > 0) config.width = width, config.height = height;
        program = std::make_unique<Program>(config);
        if (!runUntil([&] { return app() && app()->lobby; })) state.SkipWithError("the lobby never opened");
    }
    ~ProgramScene() {
        program.reset();
        fs::remove_all(_store);
        platform::LocalStore::setRoot({});
    }
    ProgramScene(const ProgramScene&) = delete;
    ProgramScene& operator=(const ProgramScene&) = delete;

    static App* app() { return static_cast<App*>(Context::app); }

    // Play on the default planet with the player standing at the spawn point, under the sky; or,
    // with `load` false, on the planet the caller started already.
    bool startPlay(benchmark::State& state, bool load = true) {
        if (load) app()->startGame();
        if (!runUntil([&] { return app()->gameProcess && app()->gameProcess->gameLoopRuns; })) {
            state.SkipWithError("the game never started");
            return false;
        }
        // A key skips the intro, as a player would.
        platform::KeyNotice skip{Key::ENTER, 0, false};
        program->runtime().events().keys.dispatch(skip);
        if (!runUntil([&] {
                const PlayerEntity* p = Context::game ? Context::game->player : nullptr;
                return p && p->onGround && p->velocity.y == 0;
            })) {
            state.SkipWithError("the player never landed");
            return false;
        }
        bench::takeDailyBonus(program->runtime());
        if (!runUntil([&] { return !Context::game->gameLoopPause(); })) {
            state.SkipWithError("the game stays paused: the frame would time nothing");
            return false;
        }
        // What the frame is meant to hold: ground and sky in one view.
        const World* world = Context::world;
        if (!world || !Context::screen || Context::screen->tileY >= world->skyBorderTileX()) {
            state.SkipWithError("the view holds no sky: the frame no longer measures a whole frame of play");
            return false;
        }
        return true;
    }

    bool runUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            program->runtime().runFrame();
            if (done()) return true;
        }
        return false;
    }

    // One frame; walking, the player walks as a player does, by a held key: D for 120 frames,
    // then A for as many, and again, so that the walk and the view follow the game's own moves
    // (its pace, the ground's steps that stop it) and never reach the world's edge.
    void runFrame(bool walking) {
        if (walking && _walked % WALK_FRAMES == 0) {
            const bool right = _walked / WALK_FRAMES % 2 == 0;
            holdKey(right ? Key::A : Key::D, false);
            holdKey(right ? Key::D : Key::A, true);
        }
        if (walking) ++_walked;
        program->runtime().runFrame();
    }
    static constexpr long WALK_FRAMES = 120;

    // Frames paced to 60 a second, as the program runs them, for the given time after the
    // settling ones; the process's CPU-seconds per second over them, and the frames a second it
    // kept up.
    double pacedCpuPerSecond(double seconds, double& framesPerSecond, bool walking = false, int settleFrames = 30) {
        platform::FramePacer pacer;
        for (int i = 0; i < settleFrames; ++i) {
            runFrame(walking);
            pacer.wait();
        }
        const double cpu0 = processCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        double elapsed = 0;
        long frames = 0;
        while (elapsed < seconds) {
            runFrame(walking);
            pacer.wait();
            ++frames;
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        framesPerSecond = double(frames) / elapsed;
        return (processCpuSeconds() - cpu0) / elapsed;
    }

    std::unique_ptr<Program> program;

private:
    void holdKey(int key, bool down) {
        platform::KeyNotice notice{key, 0, down};
        program->runtime().events().keys.dispatch(notice);
    }

    fs::path _store;
    long _walked = 0;
};

}  // namespace tessaly::bench
