// The real program, headless, in play and in the idle lobby: one whole frame of play (input,
// fixed steps, the world with its sky, the interface, the compose and the swap), and seconds of
// frames paced as the program paces them, as the CPU-seconds the whole process (the renderer's
// threads included) spends per second, read from /proc.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=Program
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BriefRun.h"
#include "ProgramScene.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/mobs_spawn/MobsSpawner.h"

namespace tessaly {
namespace {

using bench::ProgramScene;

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

enum class Paced { PLAY, WALKING, IDLE_LOBBY, NIGHT, NIGHT_CREATURES };

EarthWorld* earth() { return dynamic_cast<EarthWorld*>(Context::world); }

// Night on the planet with no creature and the spawner off: what the night itself costs.
bool nightAlone() {
    EarthWorld* world = earth();
    if (!world) return false;
    world->setGameTime(23, 0);
    world->spawnMobsEnabled = false;
    world->removeAllCreatures(false);
    return true;
}

// Night on the planet, with the spawner's passes run until its counts stop growing: every rule
// the view's rows allow at its cap. Then the creatures are brought into the view, spread across
// it above the player's feet, so that every one of them is stepped and drawn. Returns how many.
int nightAtTheCaps() {
    EarthWorld* world = earth();
    MobsSpawner* spawner = world ? world->mobsSpawner() : nullptr;
    if (!spawner) return 0;
    world->setGameTime(23, 0);
    for (size_t pass = 0, still = 0, last = 0; pass < 5000 && still < 500; ++pass) {
        spawner->update(World::TIME_SPAWN_MOBS);
        const size_t now = world->creatures.size();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    const PlayerEntity& player = *Context::game->player;
    const KazruScreen& view = *Context::screen;
    int placed = 0;
    for (const auto& creature : world->creatures) {
        if (creature.get() == &player) continue;
        const double across = view.x + 32 + (placed * 97) % std::max(1, view.endX - view.x - 64 - creature->width);
        creature->setPosition(across, player.position.y + player.height - creature->height - 64);
        ++placed;
    }
    return placed;
}

// Paced seconds of play standing and walking, at night among the spawner's creatures, and of
// the lobby left alone.
void BM_ProgramPacedCpuPerSecond(benchmark::State& state, Paced what) {
    ProgramScene scene(state);
    if (!scene.program || (what != Paced::IDLE_LOBBY && !scene.startPlay(state))) return;
    if (what == Paced::NIGHT && !nightAlone()) return state.SkipWithError("no planet to be night on");
    if (what == Paced::NIGHT_CREATURES) {
        const int creatures = nightAtTheCaps();
        if (creatures == 0) return state.SkipWithError("the spawner placed no creature at night");
        state.counters["creatures"] = creatures;
    }
    double cpu = 0, fps = 0;
    for (auto _ : state) cpu = scene.pacedCpuPerSecond(bench::steadySeconds(4), fps, what == Paced::WALKING);
    state.counters["cpu_s_per_s"] = cpu;
    state.counters["frames_per_s"] = fps;
}
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, play, Paced::PLAY)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, walking, Paced::WALKING)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, idle_lobby, Paced::IDLE_LOBBY)->Iterations(1)->Unit(benchmark::kSecond);
// Every creature family is held to the figure of the night alone as it lands.
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, night, Paced::NIGHT)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramPacedCpuPerSecond, night_spawner_at_caps, Paced::NIGHT_CREATURES)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaly
