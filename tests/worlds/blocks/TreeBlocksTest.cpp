/*
 * Follows a sapling from its first level to a tree, and then checks how tree tiles store their
 * look and what they drop. The bottom half grows alone up to level 3 and then puts a top half
 * above itself; from there the top half's updates raise both, until at level 5 a successful draw
 * tries to grow the tree. Scripted draws decide each step, so their order matters: chance, then
 * tree size, then height.
 */
#include <gtest/gtest.h>

#include "support/LivingWorldFixture.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/EarthWorldGenerator.h"
#include "worlds/generators/TreesGenerator.h"
#include "worlds/items/TreeItems.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;
using S = TreeSeedlingBlock;

// A sapling on a strip of ground at row G, its trunk column X.
class TreeBlocksTest : public test::LivingWorldFixture {
protected:
    static constexpr int X = 20;
    static constexpr int G = 30;

    void SetUp() override {
        LivingWorldFixture::SetUp();
        world.generator = std::make_unique<EarthWorldGenerator>(world);
        world.generator->init();
        // Three columns of dirt on either side of the trunk, backed by dirt walls.
        for (int x = X - 3; x <= X + 3; ++x) {
            put(x, G, Block::DIRT);
            world.setWall(x, G, *Wall::DIRT);
        }
        // Data 1 is wet plowed dirt and 0 is dry; the moisture sets the sapling's chance to grow.
        putExact(X, G, Block::PLOWED_DIRT, 1);
    }
    // A two-tile sapling at level `level`.
    void tallSapling(int level) {
        // Both halves carry the same level, and the flag tells the bottom (true) from the top
        // (false).
        putExact(X, G - 1, Block::TREE_SEEDLING, S::setBlockData(true, level));
        putExact(X, G - 2, Block::TREE_SEEDLING, S::setBlockData(false, level));
    }
};

TEST_F(TreeBlocksTest, TheBottomGrowsToThreeAndRaisesItsTopWetSoilFaster) {
    putExact(X, G - 1, Block::TREE_SEEDLING, 0);
    // Between the dry and the wet chance: a success on wet plowed dirt only.
    ScriptedRandom script{0.06, 0.06, 0.06};
    // Three successes take the level from 0 to 3, and the last of them also creates the top half,
    // already at level 3.
    for (int i = 0; i < 3; ++i) update(X, G - 1);
    EXPECT_EQ(S::level(dataAt(X, G - 1)), 3);
    ASSERT_EQ(idAt(X, G - 2), Block::TREE_SEEDLING->id);
    EXPECT_EQ(dataAt(X, G - 2), S::setBlockData(false, 3));
    EXPECT_TRUE(S::isBig(dataAt(X, G - 1)));

    putExact(X, G, Block::PLOWED_DIRT, 0);  // dried out: the top part now fails the same draw
    script.then({0.06});
    update(X, G - 2);
    // The same 0.06 that succeeded on wet soil misses on dry soil, so the level stays.
    EXPECT_EQ(S::level(dataAt(X, G - 2)), 3);
    script.then({0.0});
    update(X, G - 2);
    EXPECT_EQ(dataAt(X, G - 2), S::setBlockData(false, 4));
    // The top half writes the new level into the bottom one, which no longer grows by itself.
    EXPECT_EQ(dataAt(X, G - 1), S::setBlockData(true, 4));
    EXPECT_EQ(script.remaining(), 0u);
}

TEST_F(TreeBlocksTest, ASaplingUnderAnOverhangStaysOneTileForever) {
    putExact(X, G - 1, Block::TREE_SEEDLING, S::setBlockData(true, 2));
    // Occupies the place of the top half. The bottom still reaches level 3, but the stone isn't
    // replaced, and without a top nothing carries the growth further.
    put(X, G - 2, Block::STONE);
    ScriptedRandom script{0.0};
    update(X, G - 1);
    EXPECT_EQ(S::level(dataAt(X, G - 1)), 3);
    update(X, G - 1);  // from level 3 the bottom draws nothing
    EXPECT_EQ(S::level(dataAt(X, G - 1)), 3);
    EXPECT_EQ(idAt(X, G - 2), Block::STONE->id);
}

TEST_F(TreeBlocksTest, AGrownSaplingBecomesATreeWithGrassAroundItsFoot) {
    tallSapling(5);
    putExact(X, G, Block::PLOWED_DIRT, 0);  // dry soil draws nothing of its own in the tick
    // Different ground on each side of the trunk: stone to the right, a hole to the left, plowed
    // dirt in the middle.
    put(X + 1, G, Block::STONE);
    world.removeBlock(X - 1, G, nullptr);
    ScriptedRandom script{0.0, 1};  // a good tick, a small tree
    tick();
    // The height isn't scripted here, so only the six lowest trunk tiles can be relied on.
    for (int r = G - 6; r <= G - 1; ++r) EXPECT_EQ(idAt(X, r), Block::TREE->id) << r;  // 6 at least
    EXPECT_TRUE(TreeItem::isRoot(dataAt(X - 1, G - 1)));
    EXPECT_TRUE(TreeItem::isRoot(dataAt(X + 1, G - 1)));
    EXPECT_EQ(idAt(X - 1, G), Block::GRASS->id);  // it was empty
    EXPECT_EQ(idAt(X, G), Block::GRASS->id);      // the plowed dirt
    EXPECT_EQ(idAt(X + 1, G), Block::STONE->id);  // stone stays
    EXPECT_EQ(statistics.grownTreeCount, 1);
}

TEST_F(TreeBlocksTest, ABlockedTreeLeavesTheSaplingToRetryWithANewSize) {
    tallSapling(5);
    // Two columns aside and 17 rows above the ground, it is reached by the big tree of height 15
    // but not by the small one of height 6.
    put(X + 2, G - 17, Block::STONE);  // in the way of a big tree only
    {
        // Chance, size and height are all drawn before the obstacle makes the attempt fail.
        ScriptedRandom script{0.0, 3, 15};
        update(X, G - 2);
        EXPECT_EQ(script.remaining(), 0u);
    }
    // A failed attempt must leave both halves at level 5, or the sapling couldn't try again.
    EXPECT_EQ(dataAt(X, G - 2), S::setBlockData(false, 5));
    EXPECT_EQ(dataAt(X, G - 1), S::setBlockData(true, 5));
    EXPECT_EQ(statistics.grownTreeCount, 0);

    ScriptedRandom script{0.0, 1, 6};
    update(X, G - 2);
    // With height 6 the trunk ends at row G - 6 and the crown sits on G - 7, in either of two
    // forms.
    EXPECT_EQ(idAt(X, G - 6), Block::TREE->id);
    EXPECT_TRUE(idAt(X, G - 7) == Block::BRANCH_TREE_SMALL_T1->id || idAt(X, G - 7) == Block::BRANCH_TREE_SMALL_T2->id);
    EXPECT_EQ(statistics.grownTreeCount, 1);
}

TEST_F(TreeBlocksTest, TreeTilesKeepTheirLookThroughTheCuts) {
    ScriptedRandom script{2, 1, 3};
    // Fresh trunk and root tiles draw a look, which is added to their base value; the three draws
    // serve these three calls.
    EXPECT_EQ(Block::TREE->initBlockData(0), 2);
    EXPECT_EQ(Block::TREE->initBlockData(TreeBlock::LEFT_ROOT), TreeBlock::LEFT_ROOT + 1);
    EXPECT_EQ(Block::TREE->initBlockData(TreeBlock::RIGHT_ROOT), TreeBlock::RIGHT_ROOT + 3);
    // Each cut stage adds 4, so look 2 after one cut is 6. Drawing again would change the trunk's
    // look while it is being chopped.
    EXPECT_EQ(Block::TREE->initBlockData(2 + 4), 6);  // a cut stage draws nothing
    EXPECT_EQ(script.remaining(), 0u);
    const TextureCell cell = Block::TREE->textureCell(TreeBlock::RIGHT_ROOT + 3);
    EXPECT_EQ(cell.x, 3);
    EXPECT_EQ(cell.y, 5);
    for (int data = 0; data < 24; ++data) {
        // Values 0 to 15 are trunks, four cut stages of four looks each; the roots follow from 16.
        EXPECT_EQ(TreeItem::isTrunk(data), data <= 15) << data;
        EXPECT_EQ(TreeItem::isRoot(data), data >= 16) << data;
    }
}

TEST_F(TreeBlocksTest, DropsOfTrunksAndLeaves) {
    // 0.29 hits the trunk's extra drop and 4 is then the count, while 0.3 misses and gives the
    // plain 2 without a further draw. For leaves 0.04 hits and 0.05 misses.
    ScriptedRandom script{0.29, 4, 0.3, 0.04, 0.05};
    EXPECT_EQ(Block::TREE->getDroppedItemCount(0), 4);
    EXPECT_EQ(Block::TREE->getDroppedItemCount(0), 2);
    EXPECT_EQ(Block::TREE->getDroppedItem(0, 2), Item::WOOD);
    // The piece number picks the item: the second is still wood, the third is resin, so a plain
    // drop of two holds no resin.
    EXPECT_EQ(Block::TREE->getDroppedItem(0, 3), Item::RESIN);
    EXPECT_EQ(Block::LEAVES->getDroppedItemCount(0), 1);
    EXPECT_EQ(Block::LEAVES->getDroppedItemCount(0), 0);
    EXPECT_EQ(Block::LEAVES->getDroppedItem(0, 1), Item::TREE_SEEDLING);
}

}  // namespace
}  // namespace tessaly
