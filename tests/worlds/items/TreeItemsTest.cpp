/*
 * Exercises the items of trunks, crowns, branches, leaves, saplings, water plants and flowers on a
 * strip of dirt. canPlace asks whether a tile is allowed, setItem puts the block there, removeItem
 * plays a finished hit, and checkPlaced tells a block that its surroundings changed, which may
 * bring it down. A trunk tile's data holds its look in the low two bits and the felling steps
 * above them, so a step adds 4. Chance is scripted where leaves fall, which makes drops and
 * effects exact numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/EffectDefinitions.h"
#include "support/LivingWorldFixture.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/blocks/TableItem.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;

// Throws std::bad_cast when the item does not place a block, so a wrong item stops the test at the
// cast.
BlockItem& blockItem(Item* item) { return dynamic_cast<BlockItem&>(*item); }

// A strip of dirt along row G with walls in it; trees stand with their trunk in column X.
class TreeItemsTest : public test::LivingWorldFixture {
protected:
    static constexpr int X = 30;
    static constexpr int G = 60;

    // A static function of this name hides the one in the base class, so the base version has to
    // be called by hand. The effect definitions are loaded once for the suite, as several tests
    // count effects.
    static void SetUpTestSuite() {
        LivingWorldFixture::SetUpTestSuite();
        test::loadEffectDefinitions();
    }
    // The walls stand in row G only. Tiles above the strip have no wall behind them, so what a
    // test builds there is not held up by accident.
    void SetUp() override {
        LivingWorldFixture::SetUp();
        for (int x = 0; x < 60; ++x) {
            put(x, G, Block::DIRT);
            world.setWall(x, G, *Wall::DIRT);
        }
    }

    // A trunk of height h on (X, G) with both roots and a crown, all of even look; a left
    // branch L1 (3 x 2) with its stub beside the trunk tile `branchRow`, when given.
    void tree(int h, Item* crown, int branchRow = -1) {
        // For h = 6 the trunk fills rows 59 down to 54. The crown, 9 x 6 with its corner at (26,
        // 48), then covers rows 48 to 53, and the middle of its bottom row sits in column 30,
        // right on the trunk.
        for (int r = G - 1; r >= G - h; --r) putExact(X, r, Block::TREE, 0);
        putExact(X - 1, G - 1, Block::TREE, TreeBlock::LEFT_ROOT);
        putExact(X + 1, G - 1, Block::TREE, TreeBlock::RIGHT_ROOT);
        blockItem(crown).setItem(X - 4, G - h - 6);
        if (branchRow >= 0) blockItem(Item::BRANCH_TREE_SMALL_L1).setItem(X - 3, branchRow - 1);
    }
    // One finished mining hit, as the controller gives it.
    void hit(int x, int y) { blockItem(Item::TREE).removeItem(x, y, dataAt(x, y), true); }
    // Adds 1 for an entity whatever the size of its stack, so the numbers in these tests are
    // drops, not items.
    std::map<const Item*, int> dropCounts() const {
        std::map<const Item*, int> counts;
        for (const auto& e : world.entitiesOnGround)
            if (const auto* drop = dynamic_cast<const ItemEntity*>(e.get())) ++counts[drop->itemStack->item];
        return counts;
    }
    int drops(const Item* item) const {
        const auto counts = dropCounts();
        const auto found = counts.find(item);
        return found == counts.end() ? 0 : found->second;
    }
    // The tile a drop lies on.
    static std::pair<int, int> tileOf(const ItemEntity& drop) {
        // A drop lies one tile lower than the tile it is credited to, so one tile height comes off
        // before dividing. With tiles of 32 pixels, a drop at (864, 1760) gives 864 / 32 = 27 and
        // (1760 - 32) / 32 = 54.
        return {int(drop.position.x) / Tile::SIZE, (int(drop.position.y) - Tile::SIZE) / Tile::SIZE};
    }
    // Empties every tile above the strip.
    void clearAbove() {
        // Works on the world directly, not through an item's removeItem, passing the block that is
        // found on the tile.
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < G; ++y) world.removeBlock(x, y, world.blockAt(x, y));
    }
};

TEST_F(TreeItemsTest, ATrunkTileTakesFourStepsEachWithOneWoodKeepingItsLook) {
    putExact(X, G - 5, Block::TREE, 2);
    putExact(X, G - 6, Block::STONE, 0);  // holds it, so only the hits fell it
    for (int step = 1; step <= 3; ++step) {
        blockItem(Item::TREE).removeItem(X, G - 5, dataAt(X, G - 5), step != 2);  // drop false changes nothing
        EXPECT_EQ(idAt(X, G - 5), Block::TREE->id) << step;
        // The data runs 6, 10, 14: the step count grows while the low two bits stay 2. There is no
        // value for a fourth step, as that hit clears the tile.
        EXPECT_EQ(dataAt(X, G - 5), 2 + 4 * step) << step;
        EXPECT_TRUE(TreeItem::isTrunk(dataAt(X, G - 5)));
        EXPECT_EQ(drops(Item::WOOD), step);
    }
    hit(X, G - 5);
    EXPECT_EQ(idAt(X, G - 5), 0);
    EXPECT_EQ(drops(Item::WOOD), 4);
    EXPECT_EQ(idAt(X, G - 6), Block::STONE->id);
}

TEST_F(TreeItemsTest, FellingTheLowestTileBringsDownTreesOfEveryHeightWhole) {
    struct Case {
        int height;
        Item* crown;
    } cases[] = {{6, Item::BRANCH_TREE_SMALL_T1}, {12, Item::BRANCH_TREE_SMALL_T3}, {19, Item::BRANCH_TREE_SMALL_T4}};
    // The tree is rebuilt at the same place, so drops and leftover blocks of the previous height
    // have to go first or the sums below would be off.
    for (const auto& c : cases) {
        world.removeAllEntitiesOnGround();
        clearAbove();
        tree(c.height, c.crown, G - 4);
        // Nothing falls from the crown's leaves in this draw.
        ScriptedRandom script;
        script.repeat(0.99, 200);
        hit(X, G - 1);
        EXPECT_EQ(idAt(X - 1, G - 1), 0) << c.height << ": the roots go at the first hit";
        EXPECT_EQ(idAt(X + 1, G - 1), 0) << c.height;
        // One wood for the hit itself and one for each of the two roots that go with it.
        EXPECT_EQ(drops(Item::WOOD), 3) << c.height;
        EXPECT_EQ(dataAt(X, G - 1), 4) << c.height;
        // With the hit above these make four, which clears the lowest tile; everything over it
        // then loses its hold in the same call.
        for (int i = 0; i < 3; ++i) hit(X, G - 1);
        // The area is nine columns wide, from the crown's top row down to the one above the dirt,
        // so it takes in the crown, the branch, the trunk and both roots.
        EXPECT_TRUE(world.onlyEmptyBlocks(X - 4, G - c.height - 6, 9, c.height + 6)) << c.height;
        // Two roots, four a trunk tile, one the branch; the crown gives none.
        EXPECT_EQ(drops(Item::WOOD), 2 + 4 * c.height + 1) << c.height;
        EXPECT_EQ(drops(Item::APPLE), 1) << c.height << ": the branch's one apple part";
        EXPECT_EQ(drops(Item::TREE_SEEDLING), 0) << c.height;
        EXPECT_EQ(idAt(X, G), Block::DIRT->id) << c.height;
    }
}

TEST_F(TreeItemsTest, AMiddleTileClearedLeavesTheTrunkBelowAndTheBranchFallsAtTheFirstHitBesideIt) {
    // Trunk in rows 52 to 59, branch in rows 54 and 55, crown in rows 46 to 51.
    tree(8, Item::BRANCH_TREE_SMALL_T3, G - 5);
    ScriptedRandom script;
    script.repeat(0.99, 100);
    // Effects are compared with this starting count, so whatever was already running does not
    // matter.
    const int effectsBefore = effects.effectCount();
    hit(X, G - 5);
    // The branch is gone with its leaf puffs (four leafy parts of L1), its apple and its wood.
    EXPECT_TRUE(world.onlyEmptyBlocks(X - 3, G - 6, 3, 2));
    // Two effects for each of the four leafy parts.
    EXPECT_EQ(effects.effectCount() - effectsBefore, 2 * 4);
    // One wood for the step and one for the branch; the trunk tile itself still stands at this
    // point.
    ASSERT_EQ(drops(Item::WOOD), 2);
    ASSERT_EQ(drops(Item::APPLE), 1);
    for (const auto& e : world.entitiesOnGround) {
        const auto& drop = dynamic_cast<const ItemEntity&>(*e);
        if (drop.itemStack->item == Item::APPLE) EXPECT_EQ(tileOf(drop), std::make_pair(X - 3, G - 6)) << "apple part (0, 0)";
    }
    for (int i = 0; i < 3; ++i) hit(X, G - 5);
    for (int r = G - 4; r < G; ++r) EXPECT_EQ(idAt(X, r), Block::TREE->id) << r;
    EXPECT_EQ(idAt(X - 1, G - 1), Block::TREE->id) << "the roots only go with the lowest tile";
    // Ten rows, from the crown's top at 46 to the cleared tile at 55. The trunk above the gap
    // falls along with the crown, while the part below keeps its ground.
    EXPECT_TRUE(world.onlyEmptyBlocks(X - 4, G - 14, 9, 10));
}

TEST_F(TreeItemsTest, AWallOrSideBlockRemovedFellsOneStep) {
    putExact(X, G - 3, Block::TREE, 0);
    world.setWall(X, G - 3, *Wall::DIRT);
    // The tile hangs free, and taking its wall away is the only thing that happens. That notice
    // costs it one step, from 0 to 4, not the whole tile.
    world.removeWall(X, G - 3);
    EXPECT_EQ(dataAt(X, G - 3), 4);
    EXPECT_EQ(drops(Item::WOOD), 1);
    // A hard block beside it that goes.
    putExact(X + 1, G - 3, Block::STONE, 0);
    // The false holds back the stone's own drop only. The trunk beside it is still told, moves
    // from 4 to 8 and pays its wood.
    blockItem(Item::STONE).removeItem(X + 1, G - 3, 0, false);
    EXPECT_EQ(dataAt(X, G - 3), 8);
    EXPECT_EQ(drops(Item::WOOD), 2);
}

TEST_F(TreeItemsTest, AHardBlockOverTheTrunkHoldsItTwoAboveForOddLooks) {
    // stoneAbove is the distance from the tested tile to the stone. An even look is held by a
    // stone 1 above, an odd one by a stone 2 above with air between; with look 1, distance 1 falls
    // and distance 2 stands.
    struct Case {
        int look;
        int stoneAbove;
        bool stands;
    } cases[] = {{0, 1, true}, {2, 1, true}, {1, 1, false}, {3, 1, false}, {1, 2, true}, {0, 2, false}};
    for (const auto& c : cases) {
        clearAbove();
        putExact(X, G - 1, Block::TREE, 0);
        putExact(X, G - 2, Block::TREE, c.look);
        putExact(X, G - 2 - c.stoneAbove, Block::STONE, 0);
        // Four hits remove the tile underneath, which leaves the stone as the one thing that can
        // hold the tested tile.
        for (int i = 0; i < 4; ++i) hit(X, G - 1);
        // Standing also means unchanged data, so a tile that is still there but has lost a step
        // counts as fallen.
        EXPECT_EQ(idAt(X, G - 2) == Block::TREE->id && dataAt(X, G - 2) == c.look, c.stands)
            << "look " << c.look << ", stone " << c.stoneAbove << " above";
    }
}

TEST_F(TreeItemsTest, CrownsShedApplesOnlyWhenTheyBearThemAndSeedlingsAlwaysNeverWood) {
    struct Case {
        Item* crown;
        int apples;
    } cases[] = {{Item::BRANCH_TREE_SMALL_T1, 29}, {Item::BRANCH_TREE_SMALL_T2, 29},
                 {Item::BRANCH_TREE_SMALL_T3, 0}, {Item::BRANCH_TREE_SMALL_T4, 0}};
    for (const auto& c : cases) {
        world.removeAllEntitiesOnGround();
        blockItem(c.crown).setItem(10, 10);
        ScriptedRandom script;
        // A draw of 0.0 makes each chance come true. The 58 draws are enough for two on each of
        // the crown's 29 leafy parts.
        script.repeat(0.0, 58);
        const int effectsBefore = effects.effectCount();
        // Told from its support part, with nothing hard under it.
        blockItem(c.crown).checkPlaced(14, 15, dataAt(14, 15));
        EXPECT_TRUE(world.onlyEmptyBlocks(10, 10, 9, 6));
        EXPECT_EQ(effects.effectCount() - effectsBefore, 2 * 29);
        EXPECT_EQ(drops(Item::APPLE), c.apples);
        EXPECT_EQ(drops(Item::TREE_SEEDLING), 29);
        EXPECT_EQ(drops(Item::WOOD), 0);
        // Shows that an apple is drawn for only in crowns that bear them: T1 uses 29 + 29 draws
        // and leaves 0, while T3 uses 29 and leaves 29.
        EXPECT_EQ(script.remaining(), size_t(58 - 29 - c.apples));
    }
}

TEST_F(TreeItemsTest, PartsFallOnlyWhenTheirSupportPartIsToldAndNothingHardHoldsIt) {
    Item* crown = Item::BRANCH_TREE_SMALL_T3;
    blockItem(crown).setItem(10, 10);
    // Nothing holds this crown, yet a notice on an ordinary part must not bring it down.
    blockItem(crown).checkPlaced(11, 12, dataAt(11, 12));
    EXPECT_EQ(idAt(10 + 4, 15), Block::BRANCH_TREE_SMALL_T3->id) << "not its support part";
    // Directly below the support part at (14, 15), so the same notice now finds a hold.
    putExact(14, 16, Block::STONE, 0);
    blockItem(crown).checkPlaced(14, 15, dataAt(14, 15));
    EXPECT_EQ(idAt(14, 15), Block::BRANCH_TREE_SMALL_T3->id) << "held by stone";
    // Right branch R2 (4 x 3) with its stub at (0, 2) beside a stone on its left.
    blockItem(Item::BRANCH_TREE_SMALL_R2).setItem(31, 20);
    putExact(30, 22, Block::STONE, 0);
    blockItem(Item::BRANCH_TREE_SMALL_R2).checkPlaced(31, 22, dataAt(31, 22));
    EXPECT_EQ(idAt(31, 22), Block::BRANCH_TREE_SMALL_R2->id);
    // Removing the stone through its item tells the neighbours, so the branch falls without a call
    // to checkPlaced. The crown is still standing, and the drops counted below are the branch's
    // alone.
    blockItem(Item::STONE).removeItem(30, 22, 0, false);
    EXPECT_TRUE(world.onlyEmptyBlocks(31, 20, 4, 3));
    EXPECT_EQ(drops(Item::WOOD), 1);
    EXPECT_EQ(drops(Item::APPLE), 2);
}

TEST_F(TreeItemsTest, LeavesHoldByWallHardBlockOrLeavesAndReTestOnlyWhenTold) {
    BlockItem& leaves = blockItem(Item::LEAVES);
    EXPECT_FALSE(leaves.canPlace(10, 10)) << "in the air";
    putExact(10, 11, Block::STONE, 0);
    ASSERT_TRUE(leaves.canPlace(10, 10));
    leaves.setItem(10, 10);
    EXPECT_FALSE(leaves.canPlace(10, 10)) << "taken";
    ASSERT_TRUE(leaves.canPlace(10, 9)) << "on other leaves";
    leaves.setItem(10, 9);
    leaves.setItem(10, 8);
    // Takes the middle of a column of three. The top leaves at (10, 8) now touch nothing that
    // holds them, but stay until they are told.
    leaves.removeItem(10, 9, 0, false);
    EXPECT_EQ(idAt(10, 8), Block::LEAVES->id) << "removing leaves tells nobody";
    leaves.checkPlaced(10, 8, 0);
    EXPECT_EQ(idAt(10, 8), 0);
    world.setWall(12, 10, *Wall::DIRT);
    EXPECT_TRUE(leaves.canPlace(12, 10)) << "on its wall";
    EXPECT_TRUE(leaves.canPlace(13, 10)) << "beside a wall";
    // Unlike leaves, a stone does notify. The wall at (12, 10) is two columns away and cannot hold
    // the leaves at (10, 10).
    blockItem(Item::STONE).removeItem(10, 11, 0, false);
    EXPECT_EQ(idAt(10, 10), 0) << "its hard neighbour went";
}

TEST_F(TreeItemsTest, ASaplingGoesOnlyOnWetPlowedDirtInTheDryAndFallsWithItsGround) {
    BlockItem& sapling = blockItem(Item::TREE_SEEDLING);
    struct Case {
        const char* what;
        const Block* ground;
        int data;
        bool water;
        bool placeable;
    } cases[] = {
        {"wet plowed dirt", Block::PLOWED_DIRT, 1, false, true},
        {"dry plowed dirt", Block::PLOWED_DIRT, 0, false, false},
        {"dirt", Block::DIRT, 0, false, false},
        {"under water", Block::PLOWED_DIRT, 1, true, false},
    };
    for (const auto& c : cases) {
        putExact(20, G, c.ground, c.data);
        // Clears water left by an earlier case, so that `water` alone decides whether the tile is
        // wet.
        world.removeLiquid(20, G - 1);
        if (c.water) world.setLiquid(20, G - 1, Liquids::WATER_ID);
        EXPECT_EQ(sapling.canPlace(20, G - 1), c.placeable) << c.what;
    }
    world.removeLiquid(20, G - 1);
    EXPECT_FALSE(sapling.canPlace(20, world.tilesY - 1)) << "nothing under the bottom row";
    // A tall sapling told from its top tile tests under its bottom tile, and falls whole.
    putExact(20, G, Block::STONE, 0);
    // The first argument marks the bottom tile of a tall sapling, the second is its growth level,
    // which both tiles share.
    putExact(20, G - 1, Block::TREE_SEEDLING, TreeSeedlingBlock::setBlockData(true, 4));
    putExact(20, G - 2, Block::TREE_SEEDLING, TreeSeedlingBlock::setBlockData(false, 4));
    // Staying asks for less than planting: stone would be refused by canPlace, yet it keeps a
    // sapling that already stands.
    sapling.checkPlaced(20, G - 2, dataAt(20, G - 2));
    EXPECT_EQ(idAt(20, G - 2), Block::TREE_SEEDLING->id) << "any hard block keeps it";
    world.removeBlock(20, G, Block::STONE);
    sapling.checkPlaced(20, G - 2, dataAt(20, G - 2));
    EXPECT_EQ(idAt(20, G - 1), 0);
    EXPECT_EQ(idAt(20, G - 2), 0);
    // Two tiles fall but one sapling drops, credited to the tile that was told. The assertion
    // guards the read of element 0.
    ASSERT_EQ(drops(Item::TREE_SEEDLING), 1);
    EXPECT_EQ(tileOf(dynamic_cast<const ItemEntity&>(*world.entitiesOnGround[0])), std::make_pair(20, G - 2));
    // A bottom tile at the tall levels that never got its top clears itself only.
    putExact(22, G - 1, Block::TREE_SEEDLING, TreeSeedlingBlock::setBlockData(true, 4));
    putExact(22, G - 2, Block::STONE, 0);
    // The data says there should be a second tile above, but a stone is there. Removing the
    // sapling must look at what is really in that tile before clearing it.
    sapling.removeItem(22, G - 1, dataAt(22, G - 1), false);
    EXPECT_EQ(idAt(22, G - 1), 0);
    EXPECT_EQ(idAt(22, G - 2), Block::STONE->id);
}

TEST_F(TreeItemsTest, GilliweedWantsWaterOverItsSoilAndDropsItsCropWhenRipe) {
    BlockItem& gilliweed = blockItem(Item::GILLIWEED_SEEDLING);
    struct Case {
        const Block* soil;
        bool water;
        bool placeable;
    } cases[] = {{Block::SAND, true, true},  {Block::DIRT, true, true},   {Block::PLOWED_DIRT, true, true},
                 {Block::CLAY, true, true},  {Block::STONE, true, false}, {Block::GRASS, true, false},
                 {Block::SAND, false, false}};
    for (const auto& c : cases) {
        putExact(20, G, c.soil, 0);
        world.removeLiquid(20, G - 1);
        if (c.water) world.setLiquid(20, G - 1, Liquids::WATER_ID);
        EXPECT_EQ(gilliweed.canPlace(20, G - 1), c.placeable) << c.soil->id << (c.water ? " under water" : " dry");
    }
    putExact(20, G, Block::SAND, 0);
    // The last case left this tile dry, and the plant is set all the same: setItem does not ask
    // the question that canPlace answers, so callers have to ask it first.
    gilliweed.setItem(20, G - 1);
    EXPECT_EQ(dataAt(20, G - 1), 1);
    // Ripe and tall: a notice on the top tile tests the soil under the bottom and keeps it.
    putExact(20, G - 1, Block::GILLIWEED_SEEDLING, GilliweedSeedlingBlock::setBlockData(true, 7));
    putExact(20, G - 2, Block::GILLIWEED_SEEDLING, GilliweedSeedlingBlock::setBlockData(false, 7));
    // The tile is still dry here, so what keeps a standing plant is its soil and not the water.
    gilliweed.checkPlaced(20, G - 2, dataAt(20, G - 2));
    ASSERT_EQ(idAt(20, G - 2), Block::GILLIWEED_SEEDLING->id);
    ScriptedRandom script{0.1};  // the second seed
    // Hitting the bottom tile clears both, and the pair gives one crop and one seed, plus the seed
    // won by the draw of 0.1.
    gilliweed.removeItem(20, G - 1, dataAt(20, G - 1), true);
    EXPECT_EQ(idAt(20, G - 1), 0);
    EXPECT_EQ(idAt(20, G - 2), 0);
    EXPECT_EQ(drops(Item::GILLIWEED_SEED), 2);
    EXPECT_EQ(drops(Item::GILLIWEED), 1);
}

TEST_F(TreeItemsTest, FlowersGrowOnGrassDirtAndPlowedDirtAndDropTheirSeed) {
    BlockItem& rose = blockItem(Item::ROSE);
    TableItem& table = dynamic_cast<TableItem&>(*Item::TABLE);
    struct Case {
        const char* what;
        const Block* ground;
        bool placeable;
    } cases[] = {{"grass", Block::GRASS, true}, {"dirt", Block::DIRT, true}, {"plowed dirt", Block::PLOWED_DIRT, true},
                 {"stone", Block::STONE, false}, {"sand", Block::SAND, false}};
    for (const auto& c : cases) {
        putExact(20, G, c.ground, 0);
        EXPECT_EQ(rose.canPlace(20, G - 1), c.placeable) << c.what;
    }
    table.setItem(24, G - 1);
    EXPECT_FALSE(rose.canPlace(24, G - 2)) << "on a table";
    // The loop ended on sand, so grass goes back under the flower before it is set.
    putExact(20, G, Block::GRASS, 0);
    rose.setItem(20, G - 1);
    rose.removeItem(20, G - 1, dataAt(20, G - 1), true);
    EXPECT_EQ(drops(Item::ROSE), 1);
    EXPECT_EQ(drops(Item::ROSE_SEED), 1);
}

}  // namespace
}  // namespace tessaly
