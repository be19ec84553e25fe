/*
 * Checks where block and wall items may be placed, and what placing and removing them does to the
 * world. The placement tests walk through tables of small scenes: the world is reset, a lambda
 * builds the surroundings of tile (5, 5), and the item is asked about that tile. The removal test
 * sets blocks through their items, takes them out again and looks at what lies on the ground.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldFixture.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/entities/Entities.h"
#include "worlds/items/WallItem.h"

namespace tessaly {
namespace {

class BlockItemTest : public test::WorldFixture {
protected:
    // Has to stay above treeItem, whose constructor is given this block's address.
    TreeBlock tree{244, Material::WOOD};
    BlockItem treeItem{1004, &tree};
};

TEST_F(BlockItemTest, PlacementNeedsAWallOrASideThatCarries) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        BlockItem* item;
        bool expected;
    } cases[] = {
        {"nothing around", [] {}, &dirtItem, false},
        {"own wall", [&] { world.setWall(5, 5, *Wall::STONE); }, &dirtItem, true},
        {"wall beside", [&] { world.setWall(4, 5, *Wall::STONE); }, &dirtItem, true},
        {"hard block above", [&] { world.setBlock(5, 4, stone); }, &dirtItem, true},
        {"soft block below", [&] { world.setBlock(5, 6, dirt); }, &dirtItem, false},
        {"plate beside", [&] { world.setBlock(6, 5, plate); }, &dirtItem, false},
        {"trunk beside", [&] { world.setBlock(6, 5, tree, 2 << 2); }, &dirtItem, true},
        {"root beside", [&] { world.setBlock(6, 5, tree, TreeBlock::LEFT_ROOT); }, &dirtItem, false},
        {"tile taken", [&] { world.setWall(5, 5, *Wall::STONE); world.setBlock(5, 5, dirt); }, &dirtItem, false},
        {"unstable into liquid, wall or not",
         [&] { world.setWall(5, 5, *Wall::STONE); world.setLiquid(5, 5, 1); }, &torchItem, false},
        {"stable into liquid", [&] { world.setWall(5, 5, *Wall::STONE); world.setLiquid(5, 5, 1); }, &dirtItem, true},
    };
    // With the block itself not hard, its data decides whether it carries a neighbour: 2 << 2 is
    // 8, a trunk value, and passes, while LEFT_ROOT on the same block is refused.
    tree.hard = false;
    for (const auto& c : cases) {
        world.reset();
        c.arrange();
        EXPECT_EQ(c.item->canPlace(5, 5), c.expected) << c.what;
        EXPECT_EQ(c.item->canPlaceDir(5, 5, Direction::RIGHT), c.expected) << c.what;
    }
}

TEST_F(BlockItemTest, TheGridsEdgeNeverWrapsToTheOtherSide) {
    world.setBlock(599, 4, stone);  // index 599 + 4 * 600 is the wrapped left of (0, 5)
    EXPECT_FALSE(dirtItem.canPlace(0, 5));
    // The same trap at the opposite corner: 599 + 499 * 600 is 299999, and one step further,
    // wrapped round 300000 tiles, is index 0, where this wall stands.
    world.setWall(0, 0, *Wall::STONE);
    EXPECT_FALSE(dirtItem.canPlace(599, 499));
}

TEST_F(BlockItemTest, PlacingAndRemovingGoThroughTheWorld) {
    dirtItem.setItem(3, 3);
    EXPECT_TRUE(world.hasBlock(3, 3, dirt));
    EXPECT_EQ(world.tileAt(3, 3).blockData() & 63, 0);
    dirtItem.removeItem(3, 3, world.tileAt(3, 3).blockData(), false);
    EXPECT_TRUE(world.hasEmptyBlock(3, 3));
    EXPECT_TRUE(world.entitiesOnGround.empty());

    struct TwoDrops : Block {
        using Block::Block;
        // Promises two drops, of which getDroppedItem answers null for index 0 and the block's own
        // item for index 1, so removeItem meets both answers.
        int getDroppedItemCount(int) const override { return 2; }
        Item* getDroppedItem(int, int index) const override { return index == 1 ? item : nullptr; }
    } flower{245};
    struct NoDrop : Block {
        using Block::Block;
        int getDroppedItemCount(int) const override { return 0; }
    } web{246};
    BlockItem flowerItem(1005, &flower);
    BlockItem webItem(1006, &web);
    flowerItem.setItem(4, 3);
    webItem.setItem(5, 3);
    flowerItem.removeItem(4, 3, 0);
    webItem.removeItem(5, 3, 0);
    // The total covers both removals, and the ground was empty before them. A wrong count must
    // stop the test here, because the next line reads element 0.
    ASSERT_EQ(world.entitiesOnGround.size(), 2u);
    EXPECT_EQ(static_cast<ItemEntity*>(world.entitiesOnGround[0].get())->itemStack->item, &flowerItem);
}

TEST_F(BlockItemTest, WallPlacement) {
    WallItem stoneWall(3);   // opaque
    WallItem glassWall(9);   // not opaque
    struct Case {
        std::string what;
        std::function<void()> arrange;
        WallItem* item;
        bool expected;
    } cases[] = {
        {"empty air", [] {}, &stoneWall, false},
        {"beside a wall", [&] { world.setWall(5, 6, *Wall::DIRT); }, &stoneWall, true},
        {"beside a hard block", [&] { world.setBlock(4, 5, stone); }, &stoneWall, true},
        {"own block only", [&] { world.setBlock(5, 5, stone); }, &stoneWall, false},
        {"over a wall", [&] { world.setWall(5, 5, *Wall::DIRT); }, &stoneWall, false},
        {"opaque over bedrock", [&] { world.setWall(5, 5, *Wall::EARTH_BEDROCK_2); }, &stoneWall, true},
        {"glass over bedrock", [&] { world.setWall(5, 5, *Wall::EARTH_BEDROCK_2); }, &glassWall, false},
    };
    for (const auto& c : cases) {
        world.reset();
        c.arrange();
        EXPECT_EQ(c.item->canPlace(5, 5), c.expected) << c.what;
    }
    // The Wall objects are shared and outlive this test, while stoneWall and glassWall are locals.
    // Clearing the pointers keeps later tests from reaching items that are gone.
    Wall::STONE->item = nullptr;
    Wall::GLASS->item = nullptr;
}

}  // namespace
}  // namespace tessaly
