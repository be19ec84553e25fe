// The home's objects in a busy world: one tile tick of 400 burning furnaces, each smelting ore
// with coal, and the lookup of an object's tile entity by its tile and kind among 2,000 tile
// entities, as every use of a chest, a furnace or a station makes.
// tessaly_bench --benchmark_filter=HomeObjects
#include <benchmark/benchmark.h>

#include <memory>

#include "Context.h"
#include "worlds/Buff.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Wall.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

struct Scene {
    Scene() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Context::provideSounds(nullptr);
        if (!Wall::STONE) Wall::staticInit();
        if (!Block::STONE) Block::staticInit();
        Modification::staticInit();
        Buff::staticInit();
        Item::staticInit();
        Context::provideWorld(&world);
        world.create();
    }
    ~Scene() { Context::provideWorld(nullptr); }
    World world;
};

void BM_HomeObjectsFurnaceTick(benchmark::State& state) {
    Scene scene;
    World& w = scene.world;
    auto& furnaceItem = dynamic_cast<BlockItem&>(*Item::FURNACE);
    std::vector<FurnaceTileEntity*> furnaces;
    for (int i = 0; i < 400; ++i) {
        const int x = 10 + (i % 100) * 5, y = 20 + (i / 100) * 4;
        for (int dx = 0; dx < 3; ++dx) w.setBlock(x + dx, y + 2, *Block::STONE);
        furnaceItem.setItem(x, y);
        furnaces.push_back(w.getTileEntity<FurnaceTileEntity>(x + 1, y + 1));
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (FurnaceTileEntity* f : furnaces) {
            if (!f->items[0]) f->items[0] = std::make_shared<ItemStack>(Item::IRON_ORE, 0, 50);
            if (!f->items[1]) f->items[1] = std::make_shared<ItemStack>(Item::COAL, 0, 50);
            f->items[2] = nullptr;
        }
        state.ResumeTiming();
        for (FurnaceTileEntity* f : furnaces) f->update(0);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(furnaces.size()));
}
BENCHMARK(BM_HomeObjectsFurnaceTick);

void BM_HomeObjectsTileEntityLookup(benchmark::State& state) {
    Scene scene;
    World& w = scene.world;
    for (int i = 0; i < 2000; ++i)
        w.addTileEntity(i % 600, i / 600 * 7, TileEntity::createTileEntity(i % 2 ? TileEntity::CHEST_TYPE : TileEntity::MARKER_TYPE));
    int i = 0;
    for (auto _ : state) {
        const int k = (i++ * 7919) % 2000;
        benchmark::DoNotOptimize(w.getTileEntity(k % 600, k / 600 * 7, TileEntity::CHEST_TYPE));
    }
}
BENCHMARK(BM_HomeObjectsTileEntityLookup);

}  // namespace
}  // namespace tessaly
