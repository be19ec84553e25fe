// The ground list's share of a fixed step: dropped stacks lying on a floor and sinking in water
// near the view, experience orbs bobbing beside them, no player in reach.
// tessaly_bench --benchmark_filter=GroundEntities
#include <benchmark/benchmark.h>

#include <memory>

#include "WorldScene.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/Entities.h"

namespace tessaly {
namespace {

struct Scene : WorldScene<> {
    Scene() {
        item.texture = std::make_shared<Texture2D>();
        item.texture->width = item.texture->height = 32;
    }
    ~Scene() { world.removeAllEntitiesOnGround(); }
    Item item{-1};
};

void BM_GroundEntitiesStepOf2000StacksAnd500Orbs(benchmark::State& state) {
    Scene scene;
    World& world = scene.world;
    Random::setSeed(7);
    const int floor = 265;
    for (int x = 280; x < 340; ++x) world.setBlock(x, floor, *Block::STONE);
    for (int x = 310; x < 340; ++x)
        for (int y = floor - 6; y < floor; ++y) world.setLiquid(x, y, Liquids::WATER_ID);
    for (int i = 0; i < 2000; ++i)
        world.dropLoot((280 + i % 60) * Tile::SIZE, (floor - 8) * Tile::SIZE, std::make_shared<ItemStack>(&scene.item));
    for (int i = 0; i < 500; ++i) world.dropExperience((280 + i % 60) * Tile::SIZE, (floor - 8) * Tile::SIZE, 5, 1, false);
    for (int i = 0; i < 200; ++i) world.update(16);  // everything settles first
    for (auto _ : state) world.update(16);
    state.counters["ground_entities"] = static_cast<double>(world.entitiesOnGround.size());
}
BENCHMARK(BM_GroundEntitiesStepOf2000StacksAnd500Orbs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
