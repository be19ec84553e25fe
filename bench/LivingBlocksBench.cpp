// One tile tick over a tick band where every other row is a living surface: grass with
// mushrooms, crops on wet soil and saplings on it, so every tile the band holds draws its
// chances. tessaly_bench --benchmark_filter=LivingBlocks
#include <benchmark/benchmark.h>

#include "Context.h"
#include "KazruScreen.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/FarmBlocks.h"

namespace tessaly {
namespace {

void LivingBlocks_TileTickOverAGrownBand(benchmark::State& state) {
    Context::provideAtlases(nullptr);
    Context::provideLighting(nullptr);
    Block::staticInit();
    {
        World world;
        KazruScreen screen;
        Context::provideWorld(&world);
        world.create();
        Context::provideScreen(&screen);
        screen.setPosition(300 * Tile::SIZE, 250 * Tile::SIZE);
        world.update(0);
        const int left = screen.tileX - World::RADIUS_TILES_UPDATE, right = screen.endTileX + World::RADIUS_TILES_UPDATE;
        const int top = screen.tileY - World::RADIUS_TILES_UPDATE, bottom = screen.endTileY + World::RADIUS_TILES_UPDATE;
        int living = 0;
        for (int y = top + 1; y < bottom; y += 2)
            for (int x = left; x < right; ++x) {
                const int kind = (x - left) % 8;
                world.setBlock(x, y, kind < 5 ? *Block::GRASS : *Block::PLOWED_DIRT, kind < 5 ? 0 : 1);
                if (kind == 2) world.setBlock(x, y - 1, *Block::RED_MUSHROOM);
                if (kind == 5) world.setBlock(x, y - 1, *Block::CARROT_SEEDLING, 0);
                if (kind == 6) world.setBlock(x, y - 1, *Block::FLOWER_SEEDLING, 0);
                if (kind == 7) world.setBlock(x, y - 1, *Block::TREE_SEEDLING, 0);
                living += 2;
            }
        for (auto _ : state) world.update(World::TIME_TILES);
        state.counters["living tiles"] = living;
        Context::provideScreen(nullptr);
        Context::provideWorld(nullptr);
    }
}
BENCHMARK(LivingBlocks_TileTickOverAGrownBand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
