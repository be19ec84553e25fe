// The particle system and the block edge shadows, each over one full default view: 2,000 live
// particles in 40 emitters updated and drawn, and the shadow pieces of a busy wall of blocks and
// plates. The GPU side is left out: the batch is cleared, not drawn.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter='Effects|Shadows'
#include <benchmark/benchmark.h>

#include "BatchBenchView.h"
#include "Context.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "effects/EffectManager.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "lighting/LightManager.h"
#include "utils/Random.h"
#include "worlds/blocks_shadow/BlocksShadowRender.h"

namespace tessaly {
namespace {

struct Holder : IEffectTarget {
    EffectList& getEffects(bool rear) override { return lists.get(rear); }
    void disposeEffects() override { lists.endAll(); }
    EffectLists lists;
};

void Effects_TwoThousandParticlesUpdateAndDraw(benchmark::State& state) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("effects", Atlases::EFFECTS.encoded(), Atlases::EFFECTS_XML.text());
    LightManager lights;
    Context::provideLighting(&lights);
    {
        // Fifty a second living a second each: fifty live per emitter once it runs steadily.
        EffectInfo smoke;
        smoke.textureId = 3;
        smoke.blendMode = 1;
        smoke.particlesPerSecond = 50;
        smoke.lifeTime = Effect::CONTINUOUS_AGE;
        smoke.particleLifeMin = smoke.particleLifeMax = 1;
        smoke.offsetXMin = smoke.offsetYMin = -10;
        smoke.offsetXMax = smoke.offsetYMax = 10;
        smoke.spread = 6.28;
        smoke.speedMin = 10, smoke.speedMax = 40;
        smoke.gravityMin = -20, smoke.gravityMax = -40;
        smoke.radialAccelMin = 5, smoke.radialAccelMax = 10;
        smoke.tangentialAccelMin = -5, smoke.tangentialAccelMax = 5;
        smoke.sizeStart = 0.8, smoke.sizeEnd = 0.2;
        smoke.spinStart = 1, smoke.spinEnd = 2;
        smoke.rStart = smoke.gStart = smoke.bStart = smoke.aStart = 1;
        smoke.aEnd = 0;
        EffectManager effects;
        Holder world;
        Random::setSeed(7);
        for (int i = 0; i < 40; ++i)
            effects.addEffect(smoke)->setTarget(world).setBaseColorDynamic().setPosition(60 + (i % 8) * 90, 80 + (i / 8) * 110);
        for (int i = 0; i < 80; ++i) effects.update(0.016);
        for (auto _ : state) {
            effects.update(0.016);
            effects.renderEffects(*view.batch, world.getEffects(false));
            benchmark::DoNotOptimize(view.batch->vertexCount());
            state.counters["particles"] = effects.particleCount();
            view.batch->clear();
        }
    }
    Context::provideLighting(nullptr);
    Context::provideAtlases(nullptr);
    atlases.dispose();
}
BENCHMARK(Effects_TwoThousandParticlesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void Shadows_FullViewOfBlocksAndPlates(benchmark::State& state) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
    {
        BlocksShadowRender shadows;
        Random::setSeed(11);
        // Every cell walled; two in five solid and one in ten a plate: many open edges.
        for (BlockShadowInfo& c : shadows.infos) {
            c.wall = BlocksShadowRender::WALL;
            const double roll = Random::probability();
            c.block = roll < 0.4   ? BlocksShadowRender::SOLID_BLOCK
                      : roll < 0.45 ? BlocksShadowRender::TOP_PLATE
                      : roll < 0.5  ? BlocksShadowRender::BOTTOM_PLATE
                                    : BlocksShadowRender::EMPTY;
        }
        for (auto _ : state) {
            shadows.render(*view.batch);
            benchmark::DoNotOptimize(view.batch->vertexCount());
            state.counters["pieces"] = view.batch->vertexCount() / 4;
            view.batch->clear();
        }
    }
    Context::provideAtlases(nullptr);
    atlases.dispose();
}
BENCHMARK(Shadows_FullViewOfBlocksAndPlates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
