// Building the sprite batch for one full default view (25 x 20 tiles, plus the partly visible
// column and row) of the densest world there is: every cell a see-through wall, a glowing torch
// and water, so each draws its rear liquid, wall, block, glow and front liquid, and writes its
// shadow classes. The GPU side is left out: the batch is cleared, not drawn.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=WorldRender
#include <benchmark/benchmark.h>

#include "BatchBenchView.h"
#include "Context.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/Shaders.h"
#include "graphics/SpriteBatch.h"
#include "platform/GpuContext.h"
#include "platform/Runtime.h"
#include "lighting/LightManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {
namespace {

void WorldRender_DenseDefaultView(benchmark::State& state) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
    KazruScreen& screen = *view.screen;
    SpriteBatch& batch = *view.batch;
    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
    LightManager lights;
    Context::provideLighting(&lights);
    {
        World world;
        Context::provideWorld(&world);
        world.create();
        screen.setPosition(100 * Tile::SIZE + 7, 100 * Tile::SIZE + 5);  // not on a tile boundary
        for (int y = screen.tileY; y <= screen.endTileY; ++y)
            for (int x = screen.tileX; x <= screen.endTileX; ++x) {
                Tile& t = world.tileAt(x, y);
                t.setWallId(Wall::GLASS->id);
                t.setBlockId(Block::TORCH->id);
                t.setBlockData((x + y) % 9 << 2);
                t.setLiquidId(Liquids::WATER_ID);
                t.setLiquidState(Liquids::SOURCE_STATE);
            }
        for (auto _ : state) {
            world.render(batch);
            benchmark::DoNotOptimize(batch.vertexCount());
            state.counters["quads"] = batch.vertexCount() / 4;
            batch.clear();
        }
        Context::provideWorld(nullptr);
    }
    Context::provideLighting(nullptr);
    Context::provideAtlases(nullptr);
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
    atlases.dispose();
}
BENCHMARK(WorldRender_DenseDefaultView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
