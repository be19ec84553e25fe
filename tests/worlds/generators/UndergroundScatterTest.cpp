// The passes that scatter things through the underground: spider nests in the caves and
// treasure chests on cave floors, each drawn on a small fixture of stone with a seeded source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "support/ScriptedRandom.h"
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/SpiderNestGenerator.h"
#include "worlds/generators/TreasureChestsGenerator.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {
namespace {

class UndergroundScatterTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        test::PassQueue::install(world);
        for (int x = 0; x < 600; ++x)
            for (int y = 60; y < 500; ++y) put(x, y, Block::STONE);
    }
    // An open cave: air from (x, y), w by h.
    void cave(int x, int y, int w, int h) {
        for (int tx = x; tx < x + w; ++tx)
            for (int ty = y; ty < y + h; ++ty) world.removeBlock(tx, ty, Block::STONE);
    }
    std::vector<TileEntity*> entities(int type) const {
        std::vector<TileEntity*> found;
        for (const auto& e : world.tilesEntities)
            if (e->type == type) found.push_back(e.get());
        return found;
    }
    test::ScriptedRandom seeded;
};

TEST_F(UndergroundScatterTest, NestsHangInTheOpenCavesOfTheMiddleDepthsWithCobwebsAround) {
    cave(100, 200, 12, 8);  // room for nests
    cave(400, 110, 30, 20);  // reaches above row 120: only its lower part may take a nest's top
    cave(300, 380, 20, 10);  // below row 360: too deep
    world.setLiquid(105, 203, Liquids::WATER_ID);
    SpiderNestGenerator pass(world);
    // Each nest fills its 4 x 4 box, with cobwebs round it: the two caves hold a few.
    for (int i = 0; i < 4; ++i) pass.generate();
    const auto nests = entities(TileEntity::SPIDER_NEST_TYPE);
    ASSERT_EQ(nests.size(), 4u);
    for (TileEntity* nest : nests) {
        EXPECT_TRUE(nest->y >= 120 && nest->y <= 360) << nest->y;
        EXPECT_EQ(world.blockAt(nest->x, nest->y), Block::BIG_WEB);
        const bool inFirst = nest->x >= 100 && nest->x + 3 < 112 && nest->y >= 200 && nest->y + 3 < 208;
        const bool inSecond = nest->x >= 400 && nest->x + 3 < 430 && nest->y + 3 < 130;
        EXPECT_TRUE(inFirst || inSecond) << nest->x << "," << nest->y << ": in a cave";
        EXPECT_FALSE(nest->x <= 105 && nest->x + 3 >= 105 && nest->y <= 203 && nest->y + 3 >= 203) << "not in water";
    }
    int webs = 0;
    for (int x = 0; x < 600; ++x)
        for (int y = 0; y < 500; ++y)
            if (world.blockAt(x, y) == Block::WEB) {
                ++webs;
                EXPECT_EQ(world.tileAt(x, y).liquidId(), 0);
            }
    EXPECT_GT(webs, 0);
    EXPECT_EQ(world.tileAt(105, 203).liquidId(), Liquids::WATER_ID) << "no cobweb in the water";
}

TEST_F(UndergroundScatterTest, NestsWithoutACaveGiveUpAndTheQueueStartsAgain) {
    SpiderNestGenerator pass(world);
    for (int x = 0; x < 600; ++x)
        for (int y = 0; y < 60; ++y) put(x, y, Block::STONE);
    EXPECT_THROW(pass.generate(), GenerationError);
}

TEST_F(UndergroundScatterTest, TreasureChestsLieOnCaveFloorsFromRow150ApartFromEachOther) {
    cave(0, 140, 600, 4);   // a long tunnel, floor at row 144, but its tiles above row 150
    cave(0, 300, 600, 3);   // floor at row 303
    cave(200, 480, 50, 15); // floor at row 495: beyond row 490
    world.setLiquid(10, 302, Liquids::WATER_ID);
    TreasureChestsGenerator pass(world);
    ChestFillGenerator fill(world);
    pass.chestFill = &fill;
    for (int i = 0; i < 9; ++i) pass.generate();
    const auto chests = fill.treasureChests();
    ASSERT_EQ(chests.size(), 9u);
    for (size_t i = 0; i < chests.size(); ++i) {
        const TreasureChestTileEntity* c = chests[i];
        EXPECT_TRUE(c->y >= 150 && c->y <= 490) << c->y;
        EXPECT_EQ(c->y, 302) << "on the floor of the second tunnel";
        EXPECT_TRUE(world.hasHardSolidBlock(c->x, c->y + 1));
        EXPECT_NE(c->x, 10) << "not in the water";
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(chests[j]->x > c->x - 20 && chests[j]->x < c->x + 20) << "too near";
    }
    const int x = chests[0]->x;
    EXPECT_TRUE(pass.hasChestInRegion(x - 20, 290, 40, 40));
    EXPECT_FALSE(pass.hasChestInRegion(x - 19, 290, 19, 40) || pass.hasChestInRegion(x + 1, 290, 19, 40))
        << "no other within the spacing box";
}

TEST_F(UndergroundScatterTest, TreasureChestsWithoutAFloorGiveUp) {
    TreasureChestsGenerator pass(world);
    EXPECT_THROW(pass.generate(), GenerationError);
}

}  // namespace
}  // namespace tessaly
