#pragma once
#include <gtest/gtest.h>

#include "Context.h"
#include "KazruScreen.h"
#include "support/BlockCatalogueFixture.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly::test {

// A creature of a known box that the spawner's test kinds make.
struct Critter : CreatureEntity {
    Critter() : CreatureEntity(0, 0, 20, 30) {
        setMaxHealth(10);
        setHealth(10);
    }
};

inline const MobClass CRITTER{"Critter", &MobClass::make<Critter>};
inline const MobClass OTHER_CRITTER{"OtherCritter", &MobClass::make<Critter>};
inline const MobClass FISH{MobClass::FISH, &MobClass::make<Critter>};
// A kind whose creature is not built yet.
inline const MobClass PENDING{"Pending", nullptr};

// A current world of a small grid (60 by 50 tiles unless a test asks for another) with the real
// blocks and walls, seen without a screen: the default view at the origin.
class SmallGridWorld : public BlockCatalogueFixture {
protected:
    static void SetUpTestSuite() {
        BlockCatalogueFixture::SetUpTestSuite();
        Wall::staticInit();
    }
    void SetUp() override {
        KazruScreen::resetStatics();
        previousWorld = Context::world;
        previousScreen = Context::screen;
        Context::provideWorld(&world);
        Context::provideScreen(nullptr);
        world.create();
        grid(60, 50);
    }
    void TearDown() override {
        world.removeAllCreatures(true);
        Context::provideScreen(previousScreen);
        Context::provideWorld(previousWorld);
    }

    void grid(int width, int height) {
        world.tiles.assign(size_t(width * height), Tile{});
        world.tilesX = width;
        world.tilesY = height;
        world.borderX = width * Tile::SIZE;
        world.borderY = height * Tile::SIZE;
    }
    // A floor of the block along the row, across the whole grid.
    void floor(int row, const Block& block) {
        for (int x = 0; x < world.tilesX; ++x) world.setBlock(x, row, block);
    }
    void water(int x, int y) { world.setLiquid(x, y, Liquids::WATER_ID); }

    World* previousWorld = nullptr;
    KazruScreen* previousScreen = nullptr;
    World world;
};

}  // namespace tessaly::test
