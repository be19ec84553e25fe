// The planet's sky at dusk, when nearly every layer is drawn (night sky, stars, gradient, sun,
// planet, clouds, strips, ship): building its batch for one view. The GPU side is left out: the
// batch is cleared, not drawn.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=EarthSky
#include <benchmark/benchmark.h>

#include "BatchBenchView.h"
#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "lighting/LightManager.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

void EarthSky_DrawAtDusk(benchmark::State& state) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("fly_ship", Atlases::FLY_SHIP.encoded(), Atlases::FLY_SHIP_XML.text());
    LightManager lights;
    Context::provideLighting(&lights);
    {
        EarthWorld world;
        Context::provideWorld(&world);
        world.create();
        world.init();
        world.gameTime = 20 * 60000 + 30000;  // 20:30: sun, night sky, stars and planet at once
        world.prepareToGame();
        view.screen->setPosition(300 * 32 - 400, 10 * 32);
        for (auto _ : state) {
            world.renderBackground(*view.batch);
            benchmark::DoNotOptimize(view.batch->vertexCount());
            state.counters["quads"] = view.batch->vertexCount() / 4;
            view.batch->clear();
        }
        world.dispose();
        Context::provideWorld(nullptr);
    }
    Context::provideLighting(nullptr);
    Context::provideAtlases(nullptr);
    atlases.dispose();
}
BENCHMARK(EarthSky_DrawAtDusk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
