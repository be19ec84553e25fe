// The real program, headless, in play and in the idle lobby: one whole frame of play (input,
// fixed steps, the world with its sky, the interface, the compose and the swap), and seconds of
// frames paced as the program paces them, as the CPU-seconds the whole process (the renderer's
// threads included) spends per second, read from /proc.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=Program
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BriefRun.h"
#include "App.h"
#include "Context.h"
#include "GameProcess.h"
#include "ProgramScene.h"
#include "graphics/SpriteBatch.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/mobs_spawn/MobClass.h"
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

// The creatures the night holds at its worst: every rule of the spawner that may fire at this
// hour in the rows its passes search around the view, run at spots inside the view until the
// caps of its families stop it (its own checkers judge each spot; ground rules stand on ground,
// the fish in water). Each family, by class name, with how many of it the spawner counts; the
// families a rule names but the view gives no spot for (no water in view) count 0.
std::map<std::string, int> nightAtTheCaps() {
    std::map<std::string, int> families;
    EarthWorld* world = earth();
    MobsSpawner* spawner = world ? world->mobsSpawner() : nullptr;
    if (!spawner) return families;
    world->setGameTime(23, 0);
    MobSpawnPosition& searched = spawner->spawnPosition();
    searched.init();
    const KazruScreen& view = *Context::screen;
    const int lastX = std::min(view.endTileX, world->tilesX) - 1, lastY = std::min(view.endTileY, world->tilesY) - 1;
    for (const auto& rule : spawner->spawnList()) {
        if (!rule->overlapsRows(searched.minSpawnY, searched.maxSpawnY) || !rule->allowsTime(world->gameTime)) continue;
        const int w = rule->requiredWidth, h = rule->requiredHeight;
        const bool water = rule->search() == SpawnSearch::FISH;
        std::vector<std::pair<int, int>> spots;
        for (int x = std::max(0, view.tileX); x + w - 1 <= lastX; x += w)
            for (int y = std::max(0, view.tileY); y + h <= lastY; ++y)
                if (!world->hasHardBlocks(x, y, w, h) && !world->hasHouseWalls(x, y, w, h) &&
                    (water || world->hasHardBlocks(x, y + h, w, 1)) && rule->check(*world, x, y, w, h)) {
                    spots.emplace_back(x, y);
                    break;  // the top spot of the column: the ground, or the water's surface
                }
        for (const MobClass* family : rule->classes()) families.try_emplace(std::string(family->name), 0);
        // Spread across the view; a rule whose caps are full makes nothing more.
        for (size_t i = 0; i < spots.size() * 2 && !spots.empty(); ++i) {
            const auto& [x, y] = spots[(i * 7) % spots.size()];
            rule->spawn(*spawner, x, y);
        }
    }
    for (auto& [name, count] : families) count = spawner->count(MobClass::named(name));
    return families;
}

// Paced seconds of play standing and walking, at night among the spawner's creatures, and of
// the lobby left alone.
void BM_ProgramPacedCpuPerSecond(benchmark::State& state, Paced what) {
    ProgramScene scene(state);
    if (!scene.program || (what != Paced::IDLE_LOBBY && !scene.startPlay(state))) return;
    if (what == Paced::NIGHT && !nightAlone()) return state.SkipWithError("no planet to be night on");
    std::string label;
    if (what == Paced::NIGHT_CREATURES) {
        const std::map<std::string, int> families = nightAtTheCaps();
        int creatures = 0;
        for (const auto& [name, count] : families) {
            creatures += count;
            label += (label.empty() ? "" : " ") + name + "=" + std::to_string(count);
        }
        if (creatures == 0) return state.SkipWithError("the spawner placed no creature at night");
        state.counters["creatures"] = creatures;
    }
    double cpu = 0, fps = 0;
    // The walk is timed as scripts/measure-play.sh times the real game's: from its second second
    // for twenty, most of which the player spends where the first steps took it.
    const bool walking = what == Paced::WALKING;
    for (auto _ : state)
        cpu = walking ? scene.pacedCpuPerSecond(bench::steadySeconds(20), fps, true, 60)
                      : scene.pacedCpuPerSecond(bench::steadySeconds(4), fps);
    bench::reportPaced(state, cpu, fps, label);
}
// The CPU of one whole frame of play standing, the renderer's threads included, each frame
// finished by the renderer before the next, by day, at night alone and at night at the
// spawner's caps: the frames compared in one process, unpaced, so that a busy machine slows them
// without hiding their cost.
void BM_ProgramFinishedFrameCpu(benchmark::State& state, Paced what) {
    ProgramScene scene(state);
    if (!scene.program || !scene.startPlay(state)) return;
    if (what != Paced::PLAY && !nightAlone()) return state.SkipWithError("no planet to be night on");
    if (what == Paced::NIGHT_CREATURES) {
        int creatures = 0;
        for (const auto& [name, count] : nightAtTheCaps()) creatures += count;
        if (creatures == 0) return state.SkipWithError("the spawner placed no creature at night");
        state.counters["creatures"] = creatures;
    }
    for (int i = 0; i < 60; ++i) scene.runFrame(false);  // the kept bands and the light settle
    // The world's draws, quads and pixels a frame: the software renderer pays a setup for each
    // draw, and for each quad and pixel whatever the draws they come in.
    GameProcess* process = Context::app ? Context::app->gameProcess : nullptr;
    SpriteBatch* batch = process ? process->drawingBatch() : nullptr;
    if (batch) batch->countPixels = true;
    const SpriteBatch::Stats before = batch ? batch->stats() : SpriteBatch::Stats{};
    long frames = 0;
    for (auto _ : state) {
        scene.runFrame(false);
        glFinish();
        ++frames;
    }
    if (batch && frames > 0) {
        state.counters["draw_calls"] = double(batch->stats().drawCalls - before.drawCalls) / double(frames);
        state.counters["flushes"] = double(batch->stats().flushes - before.flushes) / double(frames);
        state.counters["quads"] = double(batch->stats().quads - before.quads) / double(frames);
        state.counters["kpixels"] = (batch->stats().pixels - before.pixels) / 1000 / double(frames);
        batch->countPixels = false;
    }
}
BENCHMARK_CAPTURE(BM_ProgramFinishedFrameCpu, day, Paced::PLAY)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ProgramFinishedFrameCpu, night, Paced::NIGHT)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ProgramFinishedFrameCpu, night_spawner_at_caps, Paced::NIGHT_CREATURES)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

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
