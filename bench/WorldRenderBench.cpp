// Building the sprite batch for one full default view (25 x 20 tiles, plus the partly visible
// column and row) of the densest world there is: every cell a see-through wall, a glowing torch
// and water, so each draws its liquid body, block, glow and front liquid, and writes its shadow
// classes. The batch is cleared, not drawn; the water's opaque body covers the whole view, so
// from the third frame on the ground is put back from the one before (on the renderer) rather
// than drawn.
// The second is a view as a player meets liquids: a wide pond under the sky, half of it before an
// earth wall, and a magma lake in a cave below, half before stone, under a light that fades with
// depth; its batch is built alone, and built and drawn on the renderer, its threads included,
// with the view at rest (the ground below the first row that it covers is put back from the
// frame before) and walking (the view three pixels along a frame, back and forth, so that
// nothing can be put back).
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=WorldRender
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <functional>

#include "BatchBenchView.h"
#include "Context.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "lighting/LightManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {
namespace {

// The "tiles" atlas, the catalogues, a light manager and a world made current for one run, the
// world laid out by `lay`, then each step of `frame` timed (it tells the quads it drew); all of it
// put back afterwards.
void runScene(benchmark::State& state, const std::function<void(World&, KazruScreen&, LightManager&)>& lay,
              const std::function<int(World&, KazruScreen&, SpriteBatch&)>& frame) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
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
        lay(world, *view.screen, lights);
        for (auto _ : state) state.counters["quads"] = frame(world, *view.screen, *view.batch);
        Context::provideWorld(nullptr);
    }
    Context::provideLighting(nullptr);
    Context::provideAtlases(nullptr);
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
    atlases.dispose();
}

void WorldRender_DenseDefaultView(benchmark::State& state) {
    runScene(
        state,
        [](World& world, KazruScreen& screen, LightManager&) {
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
        },
        [](World& world, KazruScreen&, SpriteBatch& batch) {
            world.render(batch);
            const int quads = batch.vertexCount() / 4;
            batch.clear();
            return quads;
        });
}
BENCHMARK(WorldRender_DenseDefaultView)->Unit(benchmark::kMicrosecond);

constexpr int X0 = 100, Y0 = 100;  // the pond view's first tile

void layPond(World& world, KazruScreen& screen, LightManager& lights) {
    screen.setPosition(X0 * Tile::SIZE, Y0 * Tile::SIZE);
    for (int y = screen.tileY; y <= screen.endTileY; ++y)
        for (int x = screen.tileX; x <= screen.endTileX; ++x) {
            const int i = x - X0, j = y - Y0;
            Tile& t = world.tileAt(x, y);
            const bool pond = j >= 3 && j < 9 && i >= 1 && i < 24;
            const bool lake = j >= 12 && j < 19 && i >= 2 && i < 23;
            if (j >= 4) t.setWallId(j < 10 ? Wall::DIRT->id : Wall::STONE->id);
            if (i >= 12 && (pond || lake)) t.setWallId(0);
            t.setWallTextureIndex((x + y) % 4);
            if (pond || lake) {
                t.setLiquidId(pond ? Liquids::WATER_ID : Liquids::MAGMA_ID);
                t.setLiquidState(Liquids::SOURCE_STATE);
            } else if (j >= 3) {
                t.setBlockId(j < 10 ? Block::DIRT->id : Block::STONE->id);
                t.setBlockData(((x * 7 + y * 13) % 4) << 6);
            }
        }
    // Daylight at the top fading into the cave's gloom, one step a row.
    auto& cells = lights.mutableResult();
    for (int j = 0; j < LightManager::LIGHT_TILES_HEIGHT; ++j)
        for (int i = 0; i < LightManager::LIGHT_TILES_WIDTH; ++i) {
            uint8_t* p = &cells[(size_t(i) + size_t(j) * LightManager::LIGHT_TILES_WIDTH) * 4];
            const auto level = uint8_t(std::max(60, 255 - 9 * std::max(0, j - lights.offsetLightY - 3)));
            p[0] = 0xFF, p[1] = p[2] = p[3] = level;
        }
}

void WorldRender_PondAndMagmaLake(benchmark::State& state, bool onTheRenderer, bool walking) {
    int step = 0;
    runScene(state, layPond, [&](World& world, KazruScreen& screen, SpriteBatch& batch) {
        if (walking) screen.setPosition(X0 * Tile::SIZE + 3 * (step++ % 2), Y0 * Tile::SIZE);
        world.render(batch);
        const int quads = batch.vertexCount() / 4;
        if (onTheRenderer) {
            batch.render();
            glFinish();
        } else {
            batch.clear();
        }
        return quads;
    });
}
BENCHMARK_CAPTURE(WorldRender_PondAndMagmaLake, batch, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldRender_PondAndMagmaLake, on_the_renderer, true, false)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(WorldRender_PondAndMagmaLake, walking_on_the_renderer, true, true)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace tessaly
