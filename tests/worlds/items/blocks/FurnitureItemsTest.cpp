/*
 * Places furniture through its items and checks the data written to the tiles, the item dropped
 * when one tile is mined, and the spawn point as beds are used and removed. A tile's data holds
 * its part and its facing together, so any mined part can lead back to the object's origin, where
 * the drop is expected. Ground is laid first, directly under the object's lowest row, using the
 * fixture's helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

class FurnitureItemsTest : public test::HomeObjectsFixture {};

// Every layout's data and the origin found back from one of its tiles, facing right.
TEST_F(FurnitureItemsTest, EachLayoutKeepsItsPartAndFacingAndLeadsBackToItsOrigin) {
    struct Case {
        Item* item;
        int w, h;
        int tileDx, tileDy;  // the tile mined
        // Part and facing share one number. The chair's lower tile is 1 and facing right adds 2,
        // giving 3; the bookcase's tile in column 1, row 2 is 1 + 2 * 4, and the same 2 for right
        // makes 11.
        int expectedData;
    } cases[] = {
        {Item::CHAIR, 1, 2, 0, 1, 3},
        {Item::IRON_SOFA, 3, 2, 1, 1, 13},
        {Item::BED, 3, 1, 2, 0, 6},
        {Item::GREAT_BED, 3, 3, 1, 1, 17},
        {Item::BOOKCASE, 2, 3, 1, 2, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->nameKey);
        // A fresh world for each layout keeps earlier drops out of the exact list compared below.
        world.reset();
        world.create();
        ground(10, 20 + c.h, c.w);
        auto& item = blockItem(c.item);
        EXPECT_TRUE(item.hasDirection);
        EXPECT_EQ(item.defaultDirection(), Direction::LEFT);
        ASSERT_TRUE(item.canPlaceDir(10, 20, Direction::RIGHT));
        item.setItemDir(10, 20, Direction::RIGHT);
        EXPECT_EQ(data(10 + c.tileDx, 20 + c.tileDy), c.expectedData);
        mine(10 + c.tileDx, 20 + c.tileDy);
        EXPECT_TRUE(world.onlyEmptyBlocks(10, 20, c.w, c.h));
        EXPECT_EQ(drops(), std::vector<std::string>{at(item, 10, 20)});
        // Placed by setItem, every catalogue kind faces left.
        item.setItem(10, 20);
        EXPECT_EQ(data(10, 20) & (c.item == Item::BOOKCASE ? 2 : 0), 0);
    }
    EXPECT_FALSE(blockItem(Item::IRON_SOFA).interactive);
    EXPECT_TRUE(blockItem(Item::BOOKCASE).interactive);
}

TEST_F(FurnitureItemsTest, TemplateVariantsFaceTheirWayAndMineAsTheCatalogueItem) {
    ground(10, 22, 4);
    RightChairItem right(Block::IRON_CHAIR);
    LeftChairItem left(Block::CHAIR);
    RightBookcaseItem shelf(Block::BOOKCASE);
    EXPECT_EQ(right.id, 255);
    right.setItem(10, 20);
    left.setItem(11, 20);
    // Three tiles tall, so it starts a row above the chairs to rest on the same ground.
    shelf.setItem(12, 19);
    EXPECT_EQ(data(10, 20), 2);
    EXPECT_EQ(data(11, 20), 0);
    EXPECT_EQ(data(12, 19), 2);
    // Building a variant must leave the block tied to its catalogue item, which is what mining
    // drops.
    EXPECT_EQ(Block::IRON_CHAIR->item, Item::IRON_CHAIR);
    mine(10, 21);
    EXPECT_EQ(drops(), std::vector<std::string>{at(*Item::IRON_CHAIR, 10, 20)});
}

TEST_F(FurnitureItemsTest, BedsMoveTheSpawnPointAndABedRemovedGivesItBack) {
    ground(10, 51, 3);
    auto& bed = blockItem(Item::BED);
    bed.setItem(10, 50);
    world.spawnPlayerX = 300;
    world.spawnPlayerY = 100;
    EXPECT_TRUE(bed.canInteract(11, 50, data(11, 50), &player));
    bed.interact(11, 50, data(11, 50), &player);
    EXPECT_EQ(world.spawnPlayerX, 11);
    EXPECT_EQ(world.spawnPlayerY, 49);

    // Another bed's removal leaves the point; this one's gives back the world's default.
    ground(20, 51, 3);
    bed.setItem(20, 50);
    const int before = world.defaultSpawns;
    mine(20, 50);
    EXPECT_EQ(world.spawnPlayerX, 11);
    EXPECT_EQ(world.defaultSpawns, before);
    // The point lies in column 11, but mining column 12 must still give it back: the match covers
    // the whole bed.
    mine(12, 50);
    EXPECT_TRUE(world.onlyEmptyBlocks(10, 50, 3, 1));
    EXPECT_EQ(world.defaultSpawns, before + 1);
    EXPECT_EQ(world.spawnPlayerX, 0);

    auto& great = blockItem(Item::GREAT_BED);
    ground(30, 53, 3);
    great.setItem(30, 50);
    for (int row = 0; row < 3; ++row) {
        great.interact(31, 50 + row, data(31, 50 + row), &player);
        EXPECT_EQ(world.spawnPlayerX, 31);
        EXPECT_EQ(world.spawnPlayerY, 49 + row);
    }
    mine(30, 52);
    EXPECT_EQ(world.spawnPlayerY, 51);  // the great bed never gives the point back

    // From row 0 the point would land in row -1, above the world, so the bed refuses.
    ground(40, 1, 3);
    bed.setItem(40, 0);
    EXPECT_FALSE(bed.canInteract(40, 0, data(40, 0), &player));
}

}  // namespace
}  // namespace tessaly
