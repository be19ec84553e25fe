/*
 * Builds a small real world and checks which tile each search picks for digging, building, felling
 * a tree and using a workbench. The searches take the world and the player's top-left corner in
 * pixels, two of them also a view in tiles, and give a tile or nothing.
 */
#include "tutorial/watchers/TutorialTargets.h"

#include <gtest/gtest.h>

#include "Context.h"
#include "effects/EffectManager.h"
#include "support/Catalogues.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {
namespace {

using namespace tutorial_targets;

// Flat grass at row 20 over dirt, a player standing on it at column 100.
class TutorialTargetsTest : public ::testing::Test {
protected:
    static constexpr int SURFACE = 20;
    static void SetUpTestSuite() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        test::buildItemCatalogues();
    }
    void SetUp() override {
        // The world and effects are handed to the context before the first block is set; TearDown
        // takes them back because both die with the fixture.
        Context::provideWorld(&world);
        Context::provideEffects(&effects);
        world.create();
        for (int x = 80; x < 130; ++x) {
            world.setBlock(x, SURFACE, *Block::GRASS);
            for (int y = SURFACE + 1; y < SURFACE + 6; ++y) world.setBlock(x, y, *Block::DIRT);
        }
    }
    void TearDown() override {
        Context::provideWorld(nullptr);
        Context::provideEffects(nullptr);
    }
    // The top-left corner of a player two tiles tall standing at the column.
    static Point standingAt(int column) { return {column * 32.0, SURFACE * 32.0 - 48}; }
    // Fills the rows directly above the ground: height 3 gives rows 17 to 19, row 19 being the
    // foot.
    void tree(int column, int height) {
        for (int y = SURFACE - height; y < SURFACE; ++y) world.setBlock(column, y, *Block::TREE, 0);
    }

    World world;
    EffectManager effects;
    TileView view{85, 5, 110, 25};
};

TEST_F(TutorialTargetsTest, OnFlatGroundTheDigTargetIsTheRegionsLeftEdgeAndTheBuildTargetAboveIt) {
    EXPECT_EQ(digTarget(world, standingAt(100)), (TileTarget{98, SURFACE}));
    EXPECT_EQ(buildTarget(world, standingAt(100)), (TileTarget{98, SURFACE - 1}));
    // Nothing to dig or build on in the open sky.
    EXPECT_FALSE(digTarget(world, {100 * 32.0, 3 * 32.0}));
    EXPECT_FALSE(buildTarget(world, {100 * 32.0, 3 * 32.0}));
}

TEST_F(TutorialTargetsTest, GroundUnderATreeIsNeverDugAndTheTreeTargetIsTheTrunkAboveItsFoot) {
    tree(98, 3);
    // Column 98 would be the pick on bare ground; the tree on it moves the pick one column right.
    EXPECT_EQ(digTarget(world, standingAt(100)), (TileTarget{99, SURFACE}));
    EXPECT_EQ(treeTarget(world, view, standingAt(100)), (TileTarget{98, SURFACE - 2}));
    // This view begins at column 100, so the tree at column 98 falls outside it.
    EXPECT_FALSE(treeTarget(world, TileView{100, 5, 110, 25}, standingAt(100))) << "no tree in view";
}

TEST_F(TutorialTargetsTest, TheNearestWorkbenchColumnWinsTheLeftOneOnATie) {
    world.setBlock(95, SURFACE - 1, *Block::WORKBENCH);
    world.setBlock(96, SURFACE - 1, *Block::WORKBENCH);
    EXPECT_EQ(workbenchTarget(world, view, standingAt(100)), (TileTarget{96, SURFACE - 1}));
    world.setBlock(97, SURFACE - 2, *Block::WORKBENCH);
    world.setBlock(97, SURFACE - 1, *Block::WORKBENCH);
    EXPECT_EQ(workbenchTarget(world, view, standingAt(97)), (TileTarget{97, SURFACE - 2})) << "the column's topmost";
    // Columns 97 and 99 are both one away from 98; the left one's topmost bench is in row 18.
    world.setBlock(99, SURFACE - 1, *Block::WORKBENCH);
    EXPECT_EQ(workbenchTarget(world, view, standingAt(98)), (TileTarget{97, SURFACE - 2})) << "a tie goes left";
}

}  // namespace
}  // namespace tessaly
