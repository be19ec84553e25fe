/*
 * Grows trees on a strip of dirt and reads back the tiles of trunk, roots, crown and branches. A
 * ScriptedRandom is never handed to the generator; it governs the draws while it is in scope, so a
 * test can dictate height and looks. A refused tree has to leave the grid unchanged. The final
 * test runs the whole pass over a prepared surface without the fixture, so it sets up its own
 * catalogues, world and context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/Catalogues.h"
#include "support/LivingWorldFixture.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/TreesGenerator.h"
#include "worlds/items/TreeItems.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;

class TreesGeneratorTest : public test::LivingWorldFixture {
protected:
    // X is the trunk's column and G the ground row, so the lowest trunk tile stands at G - 1.
    static constexpr int X = 30;
    static constexpr int G = 40;

    void SetUp() override {
        LivingWorldFixture::SetUp();
        for (int x = 0; x < 60; ++x) {
            put(x, G, Block::DIRT);
            world.setWall(x, G, *Wall::DIRT);
        }
    }
    std::vector<int32_t> cells() const {
        std::vector<int32_t> words;
        for (const Tile& t : world.tiles) words.push_back(t.data);
        return words;
    }

    TreesGenerator trees{world};
};

TEST_F(TreesGeneratorTest, NoRoomLeavesTheWorldAsItWasButWritesTheBox) {
    // For a trunk of six the crown reaches four columns to each side and up to row g - 12. So x =
    // 3 needs column -1, x = 596 needs column 600, and g = 10 needs row -2.
    struct Case {
        std::string what;
        int x, g;
        std::function<void()> arrange;
    } cases[] = {
        {"near the left edge", 3, G, [] {}},
        {"near the right edge", 596, G, [] {}},
        {"crown above the top row", X, 10, [] {}},
        {"water among the roots", X, G, [&] { world.setLiquid(X + 1, G - 1, Liquids::WATER_ID); }},
        {"stone among the roots", X, G, [&] { put(X - 1, G - 1, Block::STONE); }},
        {"leaves four columns left", X, G, [&] { put(X - 4, G - 2, Block::LEAVES); }},
        {"something in the trunk", X, G, [&] { put(X, G - 5, Block::TORCH); }},
        {"something in the crown", X, G, [&] { put(X + 4, G - 12, Block::TORCH); }},
        // Below the box over the trunk, but a six-tall tree's crown reaches it.
        {"something in the crown's lowest row", X, G, [&] { put(X + 3, G - 7, Block::TORCH); }},
        {"ground below the grid", X, 500, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.create();
        c.arrange();
        // The snapshot is taken after the obstacle is placed, so the comparison sees nothing but
        // what the attempt itself writes.
        const auto before = cells();
        ScriptedRandom script{6};
        EXPECT_FALSE(trees.tryAddSmallTree(c.x, c.g));
        EXPECT_EQ(cells(), before);
        // The box is stored even when the tree is refused, so it is no sign of success. It spans
        // three columns to each side of the trunk, and its height is the trunk's plus 3, here 6 +
        // 3 = 9.
        EXPECT_EQ(trees.lastTreeX, c.x - 3);
        EXPECT_EQ(trees.lastTreeY, c.g - 9);
        EXPECT_EQ(trees.lastTreeWidth, 7);
        EXPECT_EQ(trees.lastTreeHeight, 9);
    }
}

TEST_F(TreesGeneratorTest, ASmallTreeWithBranchesOnAlternatingSides) {
    put(X - 1, G - 1, Block::TALL_GRASS);  // soft: cleared without a drop
    put(X - 2, G - 6, Block::STONE);       // refuses the left branch of row g - 5
    // Height 6, crown T1, the roots' and trunk tiles' looks 0, and per branch row its kind (and
    // on the first its side: right).
    ScriptedRandom script{6, 0.9, 0, 0, 0, 0, 0, 0, 0, 0.1, 0, 1, 0, 0};
    ASSERT_TRUE(trees.tryAddSmallTree(X, G));
    // An empty script pins the number of draws. One draw more or less would shift the meaning of
    // every value after it.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_TRUE(world.entitiesOnGround.empty());

    for (int r = G - 6; r <= G - 1; ++r) EXPECT_EQ(world.tileAt(X, r).blockData(), 0) << r;
    EXPECT_EQ(dataAt(X - 1, G - 1), TreeBlock::LEFT_ROOT);
    EXPECT_EQ(dataAt(X + 1, G - 1), TreeBlock::RIGHT_ROOT);
    // The crown's part (4, 5) stands on the top trunk tile.
    EXPECT_EQ(idAt(X, G - 7), Block::BRANCH_TREE_SMALL_T1->id);
    // The low four bits hold the part's column and the next ones its row. Column 4, row 5 at (X, G
    // - 7) puts the crown's top left part at (X - 4, G - 12), which is checked next.
    EXPECT_EQ(dataAt(X, G - 7), 4 | 5 << 4);
    EXPECT_EQ(idAt(X - 4, G - 12), Block::BRANCH_TREE_SMALL_T1->id);
    // Row g - 4: a right branch of kind 0 (3 by 2) whose lowest row is g - 3.
    EXPECT_EQ(idAt(X + 1, G - 4), Block::BRANCH_TREE_SMALL_R1->id);
    EXPECT_EQ(idAt(X + 3, G - 3), Block::BRANCH_TREE_SMALL_R1->id);
    // Branches pack their part with two bits for the column: column 2, row 1 gives 2 + 4 = 6, the
    // far lower corner of a 3 by 2 branch.
    EXPECT_EQ(dataAt(X + 3, G - 3), 2 | 1 << 2);
    // Row g - 5 was the left side's turn and had no room; row g - 6 is right again.
    EXPECT_EQ(idAt(X - 1, G - 6), 0);
    // This branch fills rows G - 6 and G - 5 and so ends right above the first one, which starts
    // at G - 4.
    EXPECT_EQ(idAt(X + 1, G - 6), Block::BRANCH_TREE_SMALL_R1->id);
    EXPECT_EQ(idAt(X + 1, G - 5), Block::BRANCH_TREE_SMALL_R1->id);
    // Soil: dirt walls and dirt under the roots.
    for (int x = X - 1; x <= X + 1; ++x) EXPECT_EQ(idAt(x, G), Block::DIRT->id);
}

TEST_F(TreesGeneratorTest, BigTreesUseTheBareBranchesAndTryARowOfBranchesPerTrunkRowAboveTheThird) {
    ScriptedRandom fixedStream;
    ASSERT_TRUE(trees.tryAddBigTree(X, G));
    // The height is not scripted here, so it is worked back from the box, which is 3 taller than
    // the trunk.
    const int h = trees.lastTreeHeight - 3;
    EXPECT_GE(h, TreesGenerator::MIN_HEIGHT_BIG_TREE);
    EXPECT_LE(h, TreesGenerator::MAX_HEIGHT_BIG_TREE);
    const int crown = idAt(X, G - h - 1);
    EXPECT_TRUE(crown == Block::BRANCH_TREE_SMALL_T3->id || crown == Block::BRANCH_TREE_SMALL_T4->id);
    // The scan starts at the crown's top row, five above its lowest row G - h - 1, and runs down
    // to the foot of the trunk.
    for (int y = G - h - 6; y < G; ++y)
        for (int x = X - 5; x <= X + 5; ++x) {
            const int id = idAt(x, y);
            for (const Block* small : {Block::BRANCH_TREE_SMALL_R1, Block::BRANCH_TREE_SMALL_L1, Block::BRANCH_TREE_SMALL_T1})
                EXPECT_NE(id, small->id) << x << "," << y;
        }
}

TEST(TreesPassTest, ThePassPlantsTheSurfaceButNotTheSpawnNorUnderWallsNorDeepDirt) {
    test::buildItemCatalogues();
    World world;
    Context::provideWorld(&world);
    world.create();
    for (int x = 0; x < 600; ++x) {
        // Columns 400 to 449 get their surface at row 59, one row past the deepest that is
        // planted. The wall over columns 100 to 149 hangs two rows above the ground, not in it.
        const int g = x >= 400 && x < 450 ? 59 : 50;
        for (int y = g; y < g + 5; ++y) world.setBlock(x, y, *Block::DIRT);
        if (x >= 100 && x < 150) world.setWall(x, g - 2, *Wall::DIRT);
    }
    ScriptedRandom seeded;
    TreesGenerator trees(world);
    trees.generate();
    auto trunks = [&](int beg, int end) {
        int n = 0;
        for (int x = beg; x <= end; ++x)
            for (int y = 0; y < 60; ++y) n += world.tileAt(x, y).blockId() == Block::TREE->id && world.tileAt(x, y).blockData() < 16;
        return n;
    };
    // This count must be positive, or the zeros below would also hold for a pass that plants
    // nothing.
    EXPECT_GT(trunks(0, 99), 0);
    EXPECT_EQ(trunks(100, 149), 0) << "under a wall";
    EXPECT_EQ(trunks(294, 305), 0) << "around the spawn";
    EXPECT_EQ(trunks(400, 449), 0) << "dirt deeper than row 58";
    // The world is a local of this test, so the context must let go of it before it is destroyed.
    Context::provideWorld(nullptr);
}

}  // namespace
}  // namespace tessaly
