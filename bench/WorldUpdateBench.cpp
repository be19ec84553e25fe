// The world's fixed step and its liquids: one tile tick over the tick band full of flowing water,
// the settle of a cave world with 2,000 sources, and whole fixed steps of a busy world.
// tessaly_bench --benchmark_filter=WorldUpdate
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "WorldScene.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

// A world whose atmospheric slots can be filled from here.
struct BenchWorld : World {
    using World::_atmoEffects;
};

// The world's scene, whose first step's tile tick has run.
struct Scene : WorldScene<BenchWorld> {
    Scene() { world.update(0); }
    // The tick band around the view.
    int left() const { return screen.tileX - World::RADIUS_TILES_UPDATE; }
    int right() const { return screen.endTileX + World::RADIUS_TILES_UPDATE; }
    int top() const { return screen.tileY - World::RADIUS_TILES_UPDATE; }
    int bottom() const { return screen.endTileY + World::RADIUS_TILES_UPDATE; }

    // Terraces over the whole band: every other row a floor with a gap now and then, the rows
    // between them water fed by a source every 14 tiles, falling through the gaps. Settled, so
    // every tick steps every water tile without the picture changing.
    void floodBand() {
        for (int y = top(); y < bottom(); ++y) {
            for (int x = left(); x < right(); ++x) {
                if ((y - top()) % 2 == 1) {
                    if ((x - left()) % 23 != 11) world.setBlock(x, y, *Block::STONE);
                } else if ((x - left()) % 14 == 0) {
                    world.setLiquid(x, y, Liquids::WATER_ID);
                }
            }
        }
        world.prepareToGame();
    }
};

void BM_WorldUpdateTileTickOfFloodedBand(benchmark::State& state) {
    Scene scene;
    scene.floodBand();
    int waterTiles = 0;
    for (int y = scene.top(); y < scene.bottom(); ++y)
        for (int x = scene.left(); x < scene.right(); ++x) waterTiles += scene.world.tileAt(x, y).liquidId() != 0;
    for (auto _ : state) {
        // One step of a whole tile period runs exactly one tile tick.
        scene.world.update(World::TIME_TILES);
        benchmark::ClobberMemory();
    }
    state.counters["water_tiles"] = waterTiles;
}
BENCHMARK(BM_WorldUpdateTileTickOfFloodedBand)->Unit(benchmark::kMicrosecond);

// A cave world: two fifths stone, the rest open, 2,000 sources of both liquids in it.
void BM_WorldUpdatePrepareToGame2000Sources(benchmark::State& state) {
    Scene scene;
    BenchWorld& world = scene.world;
    std::mt19937 random(7);
    for (int y = 0; y < world.tilesY; ++y)
        for (int x = 0; x < world.tilesX; ++x)
            if (random() % 5 < 2) world.setBlock(x, y, *Block::STONE);
    for (int placed = 0; placed < 2000;) {
        const int x = static_cast<int>(random() % world.tilesX), y = static_cast<int>(random() % world.tilesY);
        if (world.tileAt(x, y).data != 0) continue;
        world.setLiquid(x, y, placed % 4 == 0 ? Liquids::MAGMA_ID : Liquids::WATER_ID);
        ++placed;
    }
    const std::vector<Tile> start = world.tiles;
    int liquidTiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.tiles = start;
        state.ResumeTiming();
        world.prepareToGame();
        benchmark::ClobberMemory();
    }
    for (const Tile& t : world.tiles) liquidTiles += t.liquidId() != 0;
    state.counters["liquid_tiles"] = liquidTiles;
}
BENCHMARK(BM_WorldUpdatePrepareToGame2000Sources)->Unit(benchmark::kMillisecond);

// Something of everything in and around the view: mobs, drops, particles, arrows, traps,
// decorations, ticking tile entities, atmospheric slots, growing and animated blocks and the
// flooded band. The time is the mean over whole steps of 16 ms, tile ticks included.
void BM_WorldUpdateFixedStepOfBusyWorld(benchmark::State& state) {
    Scene scene;
    scene.floodBand();
    BenchWorld& world = scene.world;
    std::mt19937 random(3);
    auto inView = [&](int size) {
        return Point{static_cast<double>(scene.screen.x + static_cast<int>(random() % 800) - size),
                     static_cast<double>(scene.screen.y + static_cast<int>(random() % 640) - size)};
    };
    struct Drifter : ParticleEntity {
        Drifter(double x, double y) : ParticleEntity(x, y, LEFT_ACCELERATION_TYPE, nullptr) { setSize(4, 4); }
        void update(int) override { setPosition(position.x + 0.5, position.y); }
    };
    constexpr size_t CREATURES = 60;
    for (size_t i = 0; i < CREATURES; ++i) {
        const Point p = inView(32);
        auto mob = std::make_unique<MobEntity>(p.x, p.y, 32, 48);
        // A creature is made with no health and would die on its first step; this much outlives
        // every drowning and fall of the run. The maximum goes first: regeneration cuts the health
        // down to it.
        mob->setMaxHealth(1 << 30);
        mob->setHealth(1 << 30);
        world.addCreature(std::move(mob));
    }
    for (int i = 0; i < 400; ++i) {
        const Point p = inView(4);
        world.addParticle(std::make_unique<Drifter>(p.x, p.y));
    }
    for (int i = 0; i < 150; ++i) {
        const Point p = inView(16);
        world.entitiesOnGround.emplace_back(new Entity(p.x, p.y, 16, 16));
    }
    for (int i = 0; i < 30; ++i) {
        const Point p = inView(8);
        world.addProjectile(std::make_unique<ProjectileEntity>(p.x, p.y, 8, 8));
    }
    for (int i = 0; i < 20; ++i) {
        const Point p = inView(64);
        world.addCollider(std::make_unique<ColliderEntity>(p.x, p.y, 64, 64));
        world.addDecor(std::make_unique<DecorEntity>(p.x, p.y, 32, 32));
    }
    for (int i = 0; i < 100; ++i)
        world.addTileEntity(scene.left() + static_cast<int>(random() % 65), scene.top() + static_cast<int>(random() % 60),
                            TileEntity::createTileEntity(TileEntity::FURNACE_TYPE));
    for (int i = 0; i < 15; ++i) world._atmoEffects.push_back(std::make_unique<AtmoEffect>());
    for (int y = scene.screen.tileY; y < scene.screen.endTileY; y += 2)
        for (int x = scene.screen.tileX; x < scene.screen.endTileX; x += 3) world.setBlock(x, y, *Block::TORCH);

    world.update(16);
    if (world.creatures.size() != CREATURES) {
        state.SkipWithError("creatures were lost on the first step: the world is no longer busy");
        return;
    }
    for (auto _ : state) {
        world.update(16);
        benchmark::ClobberMemory();
    }
    if (world.creatures.size() != CREATURES) {
        state.SkipWithError("creatures were lost while timing: the time is not of a busy world");
        return;
    }
    state.counters["creatures"] = static_cast<double>(world.creatures.size());
}
BENCHMARK(BM_WorldUpdateFixedStepOfBusyWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
