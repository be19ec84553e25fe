// One frame's light of the default window (29 x 24 cells) over a busy cave scene: rock with
// winding tunnels, open sky above, a magma vein, 20 torches on the tunnel floors and 20 coloured
// lights carried through it. Measured whole (the manager's scan and pack plus the pass), the pass
// alone, and against a plain breadth-first flood fill of the same flags and lights.
// The last benchmark is a frame of play with light on: the default planet's fixed step, the light
// and the world's batch, the GPU left out.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter='Lighting|PlayFrame'
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BatchBenchView.h"
#include "Context.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "lighting/BigEndian.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "platform/ByteBuffer.h"
#include "support/DefaultPlanet.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {


namespace be = big_endian;

constexpr int SX = 300, SY = 250;  // the screen's first tile

// The catalogues, the world and the manager of the cave scene, provided for the run.
struct CaveScene {
    CaveScene() {
        KazruScreen::resetStatics();
        Context::provideScreen(&view);
        Context::provideAtlases(nullptr);
        Context::provideLighting(&lights);
        Wall::staticInit();
        Block::staticInit();
        Liquids::staticInit();
        Context::provideWorld(&world);
        world.create();
        view.setPosition(SX * Tile::SIZE, SY * Tile::SIZE);
        lights.naturalRadius = 8, lights.naturalLightness = 1;
        lights.coreRadius = 15, lights.coreColor = 0xFFCF77, lights.coreLightness = 1;
        for (int y = SY - 8; y < SY + 40; ++y)
            for (int x = SX - 20; x < SX + 50; ++x) {
                Tile& t = world.tileAt(x, y);
                t.setWallId(Wall::STONE->id);
                const double tunnel = std::sin(x * 0.23) * 4 + std::cos(y * 0.31) * 3 + std::sin((x + y) * 0.11) * 3;
                if (std::abs(tunnel) > 2.2) t.setBlockId(Block::STONE->id);
                if (std::abs(tunnel) <= 2.2 && y > SY + 14 && (x + y) % 5 == 0) {
                    t.setLiquidId(Liquids::MAGMA_ID);
                    t.setLiquidState(Liquids::SOURCE_STATE);
                }
            }
        int torches = 0;
        for (int y = SY; y < SY + 20 && torches < 20; y += 3)
            for (int x = SX - 2; x < SX + 27 && torches < 20; x += 4)
                if (!world.tileAt(x, y).blockId() && world.tileAt(x, y + 1).blockId()) {
                    world.tileAt(x, y).setBlockId(Block::TORCH->id);
                    ++torches;
                }
        const uint32_t colors[] = {0xFF4040, 0x40FF40, 0x4080FF, 0xFFD040, 0xE479FF};
        for (int i = 0; i < 40 - torches; ++i) {
            auto light = std::make_shared<PulsedLightEffect>(6 + i % 9, colors[i % 5], 0.5, 0.9, 0.01);
            light->setPosition(SX - 2 + (i * 7) % 29, SY - 2 + (i * 5) % 24);
            carried.push_back(light);
            lights.addEffect(light);
        }
        lights.update(16);
    }
    ~CaveScene() {
        lights.clear();
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        Context::provideScreen(nullptr);
        Wall::staticInit();
        Block::staticInit();
        Liquids::staticInit();
    }

    KazruScreen view;
    LightManager lights;
    World world;
    std::vector<std::shared_ptr<LightEffect>> carried;
};

void Lighting_CaveFrame(benchmark::State& state) {
    CaveScene scene;
    for (auto _ : state) {
        scene.lights.update(16);
        benchmark::DoNotOptimize(scene.lights.result().data());
    }
    state.counters["lights"] = double(scene.lights.lightsInfo().size() / Lighting::RECORD_SIZE);
}
BENCHMARK(Lighting_CaveFrame)->Unit(benchmark::kMicrosecond);

void Lighting_CavePassOnly(benchmark::State& state) {
    CaveScene scene;
    // Straight to the computation: the manager copies the last field for the same inputs.
    Lighting& pass = *scene.lights._lighting;
    for (auto _ : state) {
        pass.calculateLight();
        benchmark::DoNotOptimize(pass.lightsResult.data());
    }
}
BENCHMARK(Lighting_CavePassOnly)->Unit(benchmark::kMicrosecond);

// The reference: each light, and each kind of special light from all its sources at once,
// spreads breadth-first through the rectangle, losing 1 / radius of its strength per step, and
// each cell keeps the strongest of each kind and blends the coloured lights in order.
class FloodFill {
public:
    FloodFill(const std::vector<uint8_t>& flags, int width, int height)
        : _flags(flags), _w(width), _h(height), _seen(size_t(width) * size_t(height), 0),
          _queue(size_t(width) * size_t(height)) {}

    void run(const std::vector<uint8_t>& records, int windowX, int windowY, int windowW, int windowH,
             std::vector<uint32_t>& out) {
        const size_t cells = size_t(_w) * size_t(_h);
        _colour.assign(cells, 0);
        for (auto& k : _kind) k.assign(cells, 0);
        const int radii[] = {8, 9, 15};
        const double lightness[] = {1, 0.8, 1};
        for (int k = 0; k < 3; ++k) {
            beginFill();
            for (int i = 0; i < int(cells); ++i)
                if (_flags[size_t(i)] & (1 << k)) push(i % _w, i / _w, 0);
            spread(radii[k], [&](int i, int d) {
                _kind[k][size_t(i)] = std::max(_kind[k][size_t(i)], lightness[k] * (1 - double(d) / radii[k]));
            });
        }
        for (size_t r = 0; r + Lighting::RECORD_SIZE <= records.size(); r += Lighting::RECORD_SIZE) {
            const int x = be::readI16(&records[r]), y = be::readI16(&records[r + 2]), radius = int8_t(records[r + 4]);
            const uint32_t colour = be::readU32(&records[r + 5]);
            const double l = be::readDouble(&records[r + 9]);
            beginFill();
            if (x >= 0 && x < _w && y >= 0 && y < _h) push(x, y, 0);
            spread(radius, [&](int i, int d) {
                _colour[size_t(i)] = MathExLight::interpolateColor(_colour[size_t(i)], colour, l * (1 - double(d) / radius));
            });
        }
        out.resize(size_t(windowW) * size_t(windowH));
        for (int j = 0; j < windowH; ++j)
            for (int i = 0; i < windowW; ++i) {
                const size_t c = size_t(windowX + i) + size_t(windowY + j) * size_t(_w);
                uint32_t v = MathExLight::interpolateColor(_colour[c], 0xFF8000, _kind[1][c]);
                v = MathExLight::interpolateColor(v, 0xFFCF77, _kind[2][c]);
                out[size_t(i) + size_t(j) * size_t(windowW)] = MathExLight::interpolateColor(v, 0xFFFFFF, _kind[0][c]);
            }
    }

private:
    struct Step {
        int x, y, d;
    };
    void beginFill() {
        ++_stamp;
        _head = _tail = 0;
    }
    void push(int x, int y, int d) {
        const size_t i = size_t(x) + size_t(y) * size_t(_w);
        if (_seen[i] == _stamp) return;
        _seen[i] = _stamp;
        _queue[_tail++] = {x, y, d};
    }
    template <class Visit>
    void spread(int radius, Visit visit) {
        while (_head < _tail) {
            const Step s = _queue[_head++];
            visit(s.x + s.y * _w, s.d);
            if (s.d + 1 >= radius) continue;
            if (s.x > 0) push(s.x - 1, s.y, s.d + 1);
            if (s.x + 1 < _w) push(s.x + 1, s.y, s.d + 1);
            if (s.y > 0) push(s.x, s.y - 1, s.d + 1);
            if (s.y + 1 < _h) push(s.x, s.y + 1, s.d + 1);
        }
    }

    const std::vector<uint8_t>& _flags;
    int _w, _h;
    std::vector<uint32_t> _seen;
    uint32_t _stamp = 0;
    std::vector<Step> _queue;
    size_t _head = 0, _tail = 0;
    std::vector<uint32_t> _colour;
    std::vector<double> _kind[3];
};

void Lighting_CaveFloodFillReference(benchmark::State& state) {
    CaveScene scene;
    const LightManager& l = scene.lights;
    FloodFill fill(l.specialLightsInfo(), LightManager::LIGHTS_RECT_WIDTH, LightManager::LIGHTS_RECT_HEIGHT);
    std::vector<uint32_t> out;
    for (auto _ : state) {
        fill.run(l.lightsInfo(), l.lightTilesPos().x, l.lightTilesPos().y, LightManager::LIGHT_TILES_WIDTH,
                 LightManager::LIGHT_TILES_HEIGHT, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(Lighting_CaveFloodFillReference)->Unit(benchmark::kMicrosecond);

// A frame of play on the default planet in the cave under the spawn side with a torch: the
// world's fixed step, the light and the world's sprite batch.
void PlayFrame_CaveWithLight(benchmark::State& state) {
    BatchBenchView view(state, 800, 640);
    if (!view.ready()) return;
    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
    atlases.createAtlas("fly_ship", Atlases::FLY_SHIP.encoded(), Atlases::FLY_SHIP_XML.text());
    atlases.createAtlas("effects", Atlases::EFFECTS.encoded(), Atlases::EFFECTS_XML.text());
    // The planet's spawners and nests bring creatures, drawn from these.
    for (const auto& [name, image, xml] : {std::tuple{"items", &Atlases::ITEMS, &Atlases::ITEMS_XML},
                                            {"projectiles", &Atlases::PROJECTILES, &Atlases::PROJECTILES_XML},
                                            {"npc", &Atlases::NPC, &Atlases::NPC_XML},
                                            {"general_mobs", &Atlases::GENERAL_MOBS, &Atlases::GENERAL_MOBS_XML},
                                            {"colliders", &Atlases::COLLIDERS, &Atlases::COLLIDERS_XML}})
        atlases.createAtlas(name, image->encoded(), xml->text());
    {
        LightManager lights;
        Context::provideLighting(&lights);
        Wall::staticInit();
        Block::staticInit();
        Liquids::staticInit();
        EarthWorld world;
        Context::provideWorld(&world);
        platform::ByteBuffer file(test::defaultPlanetFile());
        world.load(file);
        world.init();
        world.prepareToGame();
        int floor = 205;
        while (!world.hasHardBlock(205, floor)) ++floor;
        world.setBlock(205, floor - 1, *Block::TORCH);
        view.screen->setPosition(205 * Tile::SIZE - 400, (floor - 3) * Tile::SIZE - 320);
        for (auto _ : state) {
            world.update(16);
            lights.update(16);
            world.render(*view.batch);
            benchmark::DoNotOptimize(view.batch->vertexCount());
            view.batch->clear();
        }
        world.dispose();
        lights.clear();
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
    }
    Context::provideAtlases(nullptr);
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
    atlases.dispose();
}
BENCHMARK(PlayFrame_CaveWithLight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
