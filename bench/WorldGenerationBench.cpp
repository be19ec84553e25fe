// A whole planet made by the generation queue, one pass call per poll as the frames make them,
// with the longest single call beside the total (the aim: one call within a frame's 50 ms, the
// whole planet within 3 s of CPU).
// tessaly_bench --benchmark_filter='WorldGeneration'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "BriefRun.h"
#include "Context.h"
#include "platform/Timer.h"
#include "support/Catalogues.h"
#include "utils/PerlinNoise.h"
#include "utils/Random.h"
#include "worlds/TileEntity.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/generators/CavesGenerator.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {
namespace {

double cpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_WorldGenerationWholePlanet(benchmark::State& state) {
    test::buildItemCatalogues();
    double longest = 0;
    std::string longestPass;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<EarthWorld>();
        Context::provideWorld(world.get());
        Random::setSeed(seed++);
        state.ResumeTiming();
        world->create();
        for (int frame = 0; frame < 1000 && !world->created && world->generator->running(); ++frame) {
            const auto& items = world->generator->items();
            const int done = world->generator->callsDone();
            std::string pass = "end";
            for (int i = 0, calls = 0; i < int(items.size()); calls += items[size_t(i)].generationTotal, ++i)
                if (done < calls + items[size_t(i)].generationTotal) {
                    pass = items[size_t(i)].generator->name();
                    break;
                }
            const double before = cpuMilliseconds();
            platform::Timers::shared().poll();
            const double took = cpuMilliseconds() - before;
            if (took > longest) {
                longest = took;
                longestPass = pass;
            }
        }
        if (!world->created) {
            state.SkipWithError("the planet was not made");
            break;
        }
        state.PauseTiming();
        Context::provideWorld(nullptr);
        world.reset();
        state.ResumeTiming();
    }
    state.counters["longest_call_ms"] = longest;
    state.SetLabel("longest call: " + longestPass);
}
// Enough planets for a steady figure; a brief run makes two.
BENCHMARK(BM_WorldGenerationWholePlanet)->Unit(benchmark::kMillisecond)->Apply([](benchmark::internal::Benchmark* b) {
    if (bench::briefRun()) b->Iterations(2);
    else b->MinTime(2);
});

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// The caves' noise field alone: the grid's 300,000 cells, four octaves; the argument is the number
// of smoothing sweeps (the caves take 25).
void BM_WorldGenerationCavesNoise(benchmark::State& state) {
    for (auto _ : state) {
        auto field = PerlinNoise::getNoise(600, 500, 4, 7, 1, int(state.range(0)), Random::platformUniform);
        benchmark::DoNotOptimize(field.data());
    }
}
BENCHMARK(BM_WorldGenerationCavesNoise)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// The caves' call step by step on a fresh surface, each step's CPU time a counter of its own,
// with the number of pockets drained (each followed by a whole settle sweep).
void BM_WorldGenerationCavesSteps(benchmark::State& state) {
    test::buildItemCatalogues();
    double noiseMs = 0, cutMs = 0, pocketsMs = 0, puddlesMs = 0, floraMs = 0, drains = 0;
    uint32_t seed = 7;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<EarthWorld>();
        Context::provideWorld(world.get());
        Random::setSeed(seed++);
        world->create();
        platform::Timers::shared().clearAll();
        SurfaceGenerator(*world).generate();
        CavesGenerator caves(*world);
        state.ResumeTiming();
        double t = cpuMilliseconds();
        const auto noise = world->generator->noise(600, 500, 4, 7, 1, 25);
        double now = cpuMilliseconds();
        noiseMs += now - t;
        t = now;
        caves.cutThroughCaves(noise);
        now = cpuMilliseconds();
        cutMs += now - t;
        t = now;
        caves.beginSettling();
        for (int x = 0; x < 600; x += 4) {
            const int start = Random::nextInt(150, 170);
            for (int y = start; y < 500; y += 6) caves.normalizeLiquid(x, y);
        }
        now = cpuMilliseconds();
        pocketsMs += now - t;
        t = now;
        drains += caves.drains();
        for (int x = 0; x < 600; x += 2)
            for (int y = 80; y < 500; y += 2)
                if (y <= 370 || y >= 400) caves.addPuddles(x, y);
        now = cpuMilliseconds();
        puddlesMs += now - t;
        t = now;
        caves.addFlora(noise);
        floraMs += cpuMilliseconds() - t;
        state.PauseTiming();
        Context::provideWorld(nullptr);
        world.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["noise_ms"] = noiseMs / n;
    state.counters["cut_ms"] = cutMs / n;
    state.counters["pockets_ms"] = pocketsMs / n;
    state.counters["puddles_ms"] = puddlesMs / n;
    state.counters["flora_ms"] = floraMs / n;
    state.counters["drains"] = drains / n;
}
BENCHMARK(BM_WorldGenerationCavesSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Planets from the seeds 1 to 100, each run to its end: how many ended without reaching the
// restart bound, the fewest registered chests among them, and the restarts seen per pass (a
// counter "restarts: <pass>" each).
// tessaly_bench --benchmark_filter='WorldGenerationHundredSeeds'
void BM_WorldGenerationHundredSeeds(benchmark::State& state) {
    test::buildItemCatalogues();
    std::map<std::string, int> restarts;
    int ended = 0, fewestChests = 1 << 30, seeds = 0;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            ++seeds;
            auto world = std::make_unique<EarthWorld>();
            Context::provideWorld(world.get());
            Random::setSeed(seed);
            world->create();
            world->generator->latticeSource = [] { return Random::probability(); };
            for (int frame = 0; frame < 1000 && !world->created && world->generator->running(); ++frame) {
                std::string pass;
                const auto& items = world->generator->items();
                for (int i = 0, calls = 0, done = world->generator->callsDone(); i < int(items.size());
                     calls += items[size_t(i)].generationTotal, ++i)
                    if (done < calls + items[size_t(i)].generationTotal) {
                        pass = items[size_t(i)].generator->name();
                        break;
                    }
                const int before = world->generator->restarts();
                platform::Timers::shared().poll();
                if (world->generator->restarts() > before) ++restarts[pass];
            }
            if (world->created) {
                ++ended;
                int chests = 0;
                for (const auto& e : world->tilesEntities) chests += e->type == TileEntity::CHEST_TYPE;
                fewestChests = std::min(fewestChests, chests);
            }
            platform::Timers::shared().clearAll();
            Context::provideWorld(nullptr);
        }
    }
    state.counters["ended"] = double(ended) / std::max(1, seeds / 100);
    state.counters["fewest_chests"] = fewestChests;
    for (const auto& [pass, n] : restarts) state.counters["restarts: " + pass] = n;
}
BENCHMARK(BM_WorldGenerationHundredSeeds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tessaly
