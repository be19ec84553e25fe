// The planet's sky at dusk, when nearly every layer is drawn (night sky, stars, gradient, sun,
// planet, clouds, strips, ship), for one view with no ground in it: building its batch alone (the
// batch is cleared, not drawn), and building and drawing it, the renderer's threads included.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=EarthSky
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BatchBenchView.h"
#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "lighting/LightManager.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

void EarthSky_DrawAtDusk(benchmark::State& state, bool onTheRenderer) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("fly_ship", Atlases::FLY_SHIP.encoded(), Atlases::FLY_SHIP_XML.text());
    // The planet's atmospheric effects take their pictures from these when it is made.
    atlases.createAtlas("effects", Atlases::EFFECTS.encoded(), Atlases::EFFECTS_XML.text());
    atlases.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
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
        world.skyHiddenFrom = KazruScreen::HEIGHT;
        for (auto _ : state) {
            world.renderBackground(*view.batch);
            benchmark::DoNotOptimize(view.batch->vertexCount());
            state.counters["quads"] = view.batch->vertexCount() / 4;
            if (onTheRenderer) {
                view.batch->render();
                glFinish();
            } else {
                view.batch->clear();
            }
        }
        world.dispose();
        Context::provideWorld(nullptr);
    }
    Context::provideLighting(nullptr);
    Context::provideAtlases(nullptr);
    atlases.dispose();
}
BENCHMARK_CAPTURE(EarthSky_DrawAtDusk, batch, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EarthSky_DrawAtDusk, on_the_renderer, true)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace tessaly
