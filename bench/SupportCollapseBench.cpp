// A collapse as the support rules run it: a tower of 200 hard objects, each standing on the one
// below and carrying a lamp on either side, loses the stone under it; every object and lamp
// re-tests, falls and drops.
// tessaly_bench --benchmark_filter=SupportCollapse
#include <benchmark/benchmark.h>

#include "Context.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/blocks/LightFixtureItems.h"
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {
namespace {

constexpr int HEIGHT = 200;
constexpr int X = 300, GROUND = 450;

struct Scene {
    Scene() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Block::staticInit();
        Context::provideWorld(&world);
        world.create();
        ground.hard = ground.solid = true;
        brick.hard = brick.solid = brick.opaque = true;
    }
    ~Scene() {
        world.removeAllEntitiesOnGround();
        Context::provideWorld(nullptr);
    }
    World world;
    Block ground{250};
    Block brick{251};
    Block lamp{252};
    BlockItem groundItem{1020, &ground};
    OnHardBlockItem brickItem{1021, &brick};
    LampItem lampItem{1022, &lamp};
};

void BM_SupportCollapseOfATowerWithLamps(benchmark::State& state) {
    Scene scene;
    World& world = scene.world;
    for (auto _ : state) {
        state.PauseTiming();
        world.removeAllEntitiesOnGround();
        world.setBlock(X, GROUND, scene.ground);
        for (int i = 1; i <= HEIGHT; ++i) {
            scene.brickItem.setItem(X, GROUND - i);
            scene.lampItem.setItem(X - 1, GROUND - i);
            scene.lampItem.setItem(X + 1, GROUND - i);
        }
        state.ResumeTiming();
        scene.groundItem.removeItem(X, GROUND, world.tileAt(X, GROUND).blockData(), true);
    }
    state.counters["drops"] = static_cast<double>(world.entitiesOnGround.size());
}
BENCHMARK(BM_SupportCollapseOfATowerWithLamps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
