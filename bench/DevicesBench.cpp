// The devices near the view: a fixed step of the world in which a block is set or mined inside
// one of 40 energy beams, so every emitter in the region measures its beam again, and a fixed
// step with 40 spikes, saws and fire jets working over creatures standing on them.
// tessaly_bench --benchmark_filter=Devices
#include <benchmark/benchmark.h>

#include <memory>

#include "Context.h"
#include "KazruScreen.h"
#include "support/Catalogues.h"
#include "worlds/Direction.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/colliders/traps/TrapEntity.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

// A creature that stays where it is put.
struct Standing : MobEntity {
    Standing(double x, double y) : MobEntity(0, 0, 20, 20) {
        setMaxHealth(1 << 30);
        setHealth(1 << 30);
        setPosition(x, y);
    }
    void update(int) override {}
};

struct Scene {
    Scene() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Context::provideSounds(nullptr);
        Context::provideEffects(nullptr);
        test::buildItemCatalogues();
        Context::provideWorld(&world);
        world.create();
        Context::provideScreen(&screen);
        screen.setPosition(100 * Tile::SIZE, 100 * Tile::SIZE);
        world.spawnMobsEnabled = false;
        world.update(0);
    }
    ~Scene() {
        world.removeAllCreatures(true);
        Context::provideScreen(nullptr);
        Context::provideWorld(nullptr);
    }
    World world;
    KazruScreen screen;
};

void BM_DevicesBeamsFollowABlockEdit(benchmark::State& state) {
    Scene scene;
    World& w = scene.world;
    // Forty emitters on one floor, each facing a ceiling ten tiles up.
    for (int i = 0; i < 40; ++i) {
        const int x = 95 + i, y = 125;
        w.setBlock(x, y - 11, *Block::STONE);
        dynamic_cast<BlockItem&>(*Item::ENERGY_BEAM_BLUE).setItemDir(x, y, Direction::UP);
    }
    w.update(16);
    bool placed = false;
    for (auto _ : state) {
        if (placed) w.removeBlock(110, 120, Block::STONE);
        else w.setBlock(110, 120, *Block::STONE);
        placed = !placed;
        w.update(16);
    }
    benchmark::DoNotOptimize(w.colliders.size());
}
BENCHMARK(BM_DevicesBeamsFollowABlockEdit);

void BM_DevicesTrapsOverCreatures(benchmark::State& state) {
    Scene scene;
    World& w = scene.world;
    Item* const kinds[] = {Item::SPIKES_TRAP, Item::SAW_TRAP, Item::FIRE_TRAP};
    for (int i = 0; i < 40; ++i) {
        const int x = 92 + (i % 10) * 4, y = 105 + (i / 10) * 4;
        auto& item = dynamic_cast<BlockItem&>(*kinds[i % 3]);
        item.setItemDir(x, y, Direction::UP);
        w.addCreature(std::make_unique<Standing>(x * Tile::SIZE + 6, (y - 1) * Tile::SIZE + 6));
    }
    w.update(16);
    for (auto& tileEntity : w.tilesEntities)
        if (auto* trap = dynamic_cast<ColliderTrapTileEntity*>(tileEntity.get())) trap->time = 1;
    for (auto _ : state) w.update(16);
    benchmark::DoNotOptimize(w.creatures.size());
}
BENCHMARK(BM_DevicesTrapsOverCreatures);

}  // namespace
}  // namespace tessaly
