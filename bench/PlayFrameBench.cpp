// The real program, headless, in play and in the idle lobby: one whole frame of play (input,
// fixed steps, the world with its sky, the interface, the compose and the swap), and seconds of
// frames paced as the program paces them, as the CPU-seconds the whole process (the renderer's
// threads included) spends per second, read from /proc.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=Program
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "App.h"
#include "BriefRun.h"
#include "DailyBonus.h"
#include "Context.h"
#include "GameProcess.h"
#include "KazruScreen.h"
#include "Program.h"
#include "platform/FramePacer.h"
#include "platform/LocalStore.h"
#include "Game.h"
#include "Key.h"
#include "platform/Events.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/World.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// User and system time of every thread of the process, in seconds.
double processCpuSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields are counted from the bracket that ends it.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(stat.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A program with an empty store of its own, started as far as the lobby.
class ProgramScene {
public:
    explicit ProgramScene(benchmark::State& state)
        : _store(fs::temp_directory_path() / ("tessaly-bench-program-" + std::to_string(getpid()))) {
        fs::remove_all(_store);
        platform::LocalStore::setRoot(_store);
        auto config = Program::defaultConfig();
        config.hidden = true;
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

    // Play on the default planet with the player standing at the spawn point, under the sky.
    bool startPlay(benchmark::State& state) {
        app()->startGame();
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

    // One frame; walking, the player is first carried three pixels along, the view with it, back
    // and forth so that it never reaches the world's edge.
    void runFrame(bool walking) {
        if (walking) {
            PlayerEntity& p = *Context::game->player;
            p.setPosition(p.position.x + (_walked++ / 120 % 2 ? -3 : 3), p.position.y);
        }
        program->runtime().runFrame();
    }

    // Frames paced to 60 a second, as the program runs them, for the given time; the process's
    // CPU-seconds per second over them, and the frames a second it kept up.
    double pacedCpuPerSecond(double seconds, double& framesPerSecond, bool walking = false) {
        platform::FramePacer pacer;
        for (int i = 0; i < 30; ++i) {  // settle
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
    fs::path _store;
    long _walked = 0;
};

// One frame of play as fast as frames come, standing or walking.
void BM_ProgramPlayFrame(benchmark::State& state, bool walking) {
    ProgramScene scene(state);
    if (!scene.program || !scene.startPlay(state)) return;
    for (auto _ : state) scene.runFrame(walking);
}
// The calling thread, and the whole process (the renderer's threads included).
BENCHMARK_CAPTURE(BM_ProgramPlayFrame, main_thread, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramPlayFrame, all_threads, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ProgramPlayFrame, walking_all_threads, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

enum class Paced { PLAY, WALKING, IDLE_LOBBY };

// Paced seconds of play standing and walking, and of the lobby left alone.
void BM_ProgramPacedCpuPerSecond(benchmark::State& state, Paced what) {
    ProgramScene scene(state);
    if (!scene.program || (what != Paced::IDLE_LOBBY && !scene.startPlay(state))) return;
    double cpu = 0, fps = 0;
    for (auto _ : state) cpu = scene.pacedCpuPerSecond(bench::steadySeconds(4), fps, what == Paced::WALKING);
    state.counters["cpu_s_per_s"] = cpu;
    state.counters["frames_per_s"] = fps;
}
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, play, Paced::PLAY)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, walking, Paced::WALKING)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, idle_lobby, Paced::IDLE_LOBBY)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaly
