/*
 * Checks where plates, a mushroom, ladders, pillars and statues may be placed and what becomes of
 * them once their support goes. The tests lay stone or walls in the fixture's world, ask canPlace,
 * place with setItem or setItemDir, then mine a tile or take the wall away and read back blocks,
 * tile data and drops. Asking and placing are separate calls, so a test that depends on a legal
 * spot asserts canPlace itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/items/blocks/SupportTestSupport.h"

namespace tessaly {
namespace {

class BuildingItemsTest : public test::SupportFixture {
protected:
    void SetUp() override {
        SupportFixture::SetUp();
        mushroom.unstable = true;
    }
    // Blocks come before the items because members are constructed in declaration order and each
    // item is handed its block's address.
    Block mushroom{249};
    Block ladder{250};
    Block pillar{251};
    Block statue{252};
    OnHardBlockItem mushroomItem{1012, &mushroom};
    LadderItem ladderItem{1013, &ladder};
    PillarItem pillarItem{1014, &pillar};
    StatueItem statueItem{1015, &statue};
};

TEST_F(BuildingItemsTest, APlateFacesDownUnlessToldAndGoesWhereItHasSomethingToHoldTo) {
    EXPECT_TRUE(woodPlateItem.hasDirection);
    EXPECT_EQ(woodPlateItem.acceptedDirections, (std::vector<int>{Direction::DOWN, Direction::UP}));
    world.setBlock(4, 5, stone);
    ASSERT_TRUE(woodPlateItem.canPlace(5, 5));
    woodPlateItem.setItem(5, 5);
    EXPECT_TRUE(PlateBlock::isBottom(world.tileAt(5, 5).blockData()));
    woodPlateItem.setItemDir(6, 5, Direction::UP);
    EXPECT_TRUE(PlateBlock::isTop(world.tileAt(6, 5).blockData()));

    // A plate holds another only sideways: (7, 5) is beside the one at (6, 5), while (6, 4) and
    // (6, 6) are straight above and below it.
    EXPECT_TRUE(woodPlateItem.canPlace(7, 5)) << "sideways from a plate into open air";
    EXPECT_FALSE(woodPlateItem.canPlace(6, 4)) << "not upward from a plate";
    EXPECT_FALSE(woodPlateItem.canPlace(6, 6)) << "nor downward";
    EXPECT_FALSE(woodPlateItem.canPlace(6, 5)) << "the tile is taken";
    world.setWall(20, 20, *Wall::STONE);
    EXPECT_TRUE(woodPlateItem.canPlace(20, 20)) << "a wall behind is enough";
}

TEST_F(BuildingItemsTest, AnUpperPlateCarriesAMushroomAndTakesItAlongWhenMined) {
    world.setBlock(4, 6, stone);
    woodPlateItem.setItemDir(5, 6, Direction::UP);
    woodPlateItem.setItemDir(7, 6, Direction::DOWN);
    EXPECT_TRUE(mushroomItem.canPlace(5, 5));
    EXPECT_FALSE(mushroomItem.canPlace(7, 5)) << "a lower-half plate carries nothing";
    mushroomItem.setItem(5, 5);
    mine(5, 6);
    EXPECT_TRUE(world.hasEmptyBlock(5, 5));
    EXPECT_EQ(drops(), (std::vector<std::string>{at(mushroomItem, 5, 5), at(woodPlateItem, 5, 6)}));
    // The tile is already empty here, so a second removal must leave the count at the mushroom and
    // the plate.
    woodPlateItem.removeItem(5, 6, 0, true);
    EXPECT_EQ(drops().size(), 2u) << "a plate removed twice drops once";
}

TEST_F(BuildingItemsTest, LaddersHangFromEachOtherAndNeverFall) {
    EXPECT_FALSE(ladderItem.canPlace(5, 5)) << "open air with nothing";
    world.setWall(5, 5, *Wall::STONE);
    ladderItem.setItem(5, 5);
    world.removeWall(5, 5);
    EXPECT_TRUE(world.hasItem(5, 5, &ladderItem)) << "its wall gone, it stays";
    EXPECT_TRUE(ladderItem.canPlace(5, 6));
    EXPECT_TRUE(ladderItem.canPlace(5, 4));
    EXPECT_FALSE(ladderItem.canPlace(6, 5)) << "beside a ladder is not enough";
    ladderItem.setItem(5, 4);
    // With the wall gone and the upper ladder mined, (5, 5) has nothing left to hold to and must
    // still stand.
    mine(5, 4);
    EXPECT_TRUE(world.hasItem(5, 5, &ladderItem));
}

TEST_F(BuildingItemsTest, PillarsStackOnStatuesAndStayWhenTheirBlockGoes) {
    world.setBlock(5, 2, stone);
    ASSERT_TRUE(pillarItem.canPlace(5, 3)) << "under a hard block";
    pillarItem.setItem(5, 3);
    mine(5, 2);
    EXPECT_TRUE(world.hasItem(5, 3, &pillarItem)) << "a pillar never falls";

    world.setBlock(10, 9, stone);
    // The statue covers rows 6 to 8 over the stone at row 9, so row 5 is directly on its head.
    statueItem.setItem(10, 6);
    EXPECT_TRUE(pillarItem.canPlace(10, 5)) << "on top of a statue";
    EXPECT_FALSE(pillarItem.canPlace(12, 5));
}

TEST_F(BuildingItemsTest, AStatueStandsHangsOrStacksAndGoesWholeWithOneDrop) {
    world.setBlock(5, 1, stone);
    ASSERT_TRUE(statueItem.canPlace(5, 2)) << "under a ceiling";
    statueItem.setItem(5, 2);
    // The mask keeps the row number plus the facing bit of 4, so a left-facing statue reads 0, 1,
    // 2 from the top.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(world.tileAt(5, 2 + r).blockData() & 7, r) << "row " << r << ", facing left";
    mine(5, 1);
    EXPECT_TRUE(world.hasItem(5, 2, &statueItem)) << "a statue never re-tests";
    EXPECT_TRUE(statueItem.canPlace(5, 5)) << "under another statue";
    EXPECT_FALSE(statueItem.canPlace(5, 3)) << "its tiles are taken";

    world.setBlock(10, 20, stone);
    pillarItem.setItem(10, 19);
    EXPECT_TRUE(statueItem.canPlace(10, 16)) << "on a pillar";
    statueItem.setItemDir(10, 16, Direction::RIGHT);
    EXPECT_EQ(world.tileAt(10, 18).blockData() & 7, 2 | 4);

    // Earlier drops are cleared so that the comparison below sees only this statue.
    world.entitiesOnGround.clear();
    mine(10, 18);
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(world.hasEmptyBlock(10, 16 + r));
    EXPECT_EQ(drops(), std::vector<std::string>{at(statueItem, 10, 16)}) << "one statue, at its top tile";
}

}  // namespace
}  // namespace tessaly
