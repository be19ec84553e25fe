#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedRandom.h"
#include "worlds/mobs_spawn/MobSpawnPosition.h"
#include "worlds/mobs_spawn/SmallGridWorld.h"

namespace tessaly {
namespace {

using Side = MobSpawnPosition::Side;

class MobSpawnPositionTest : public test::SmallGridWorld {
protected:
    // A rule of the given rectangle over every row of the grid.
    MobSpawn& rule(int width, int height, int firstRow = 0, int lastRow = 49) {
        rules.push_back(std::make_unique<MobSpawn>(1, firstRow, lastRow));
        rules.back()->setSize(width, height);
        return *rules.back();
    }
    // The search with the side (its index among the usable ones), column and start row drawn.
    bool findDrawn(const MobSpawnBase& r, int sideIndex, int x, int y, SpawnSearch search = SpawnSearch::ONE) {
        test::ScriptedRandom drawn{double(sideIndex), double(x), double(y)};
        return position.find(r, search);
    }

    MobSpawnPosition position{world};
    std::vector<std::unique_ptr<MobSpawn>> rules;
};

TEST_F(MobSpawnPositionTest, WindowsLieBeyondTheViewAndAreUsableOnlyWhenFiveTilesWide) {
    grid(600, 500);
    struct Case {
        int tileX, tileY;
        std::vector<Side> sides;
        int minY, maxY;
    };
    using M = MobSpawnPosition;
    const Case cases[] = {
        {0, 0, {M::RIGHT_SIDE, M::BOTTOM_SIDE}, 0, 35},  // the world's top-left corner
        {14, 9, {M::RIGHT_SIDE, M::BOTTOM_SIDE}, 0, 44},
        {15, 10, {M::LEFT_SIDE, M::RIGHT_SIDE, M::TOP_SIDE, M::BOTTOM_SIDE}, 0, 45},
        {559, 469, {M::LEFT_SIDE, M::RIGHT_SIDE, M::TOP_SIDE, M::BOTTOM_SIDE}, 454, 499},  // ends at 584, 489
        {560, 470, {M::LEFT_SIDE, M::TOP_SIDE}, 455, 499},
    };
    for (const Case& c : cases) {
        position.init(c.tileX, c.tileY, c.tileX + 25, c.tileY + 20);
        EXPECT_EQ(position.availableSides(), c.sides) << c.tileX;
        EXPECT_EQ(position.minSpawnY, c.minY) << c.tileX;
        EXPECT_EQ(position.maxSpawnY, c.maxY) << c.tileX;
    }
}

// The view covers columns 20 to 44 and rows 15 to 34 of the 60 by 50 grid: the left window is
// columns 5 to 10, the upper rows 0 to 10, the lower rows 40 to 49; the right one (55 to 59) is
// too narrow. Stone lies along row 30.
class GroundSearchTest : public MobSpawnPositionTest {
protected:
    void SetUp() override {
        MobSpawnPositionTest::SetUp();
        lay();
    }
    void lay() {
        grid(60, 50);
        floor(30, *Block::STONE);
        position.init(20, 15, 45, 35);
    }
    void pit(int column, int depth) {
        for (int r = 30; r < 30 + depth; ++r) world.removeBlock(column, r, Block::STONE);
        world.setBlock(column, 30 + depth, *Block::STONE);
    }
    static constexpr int LEFT = 0, TOP = 1;
};

TEST_F(GroundSearchTest, TheRectangleStandsOnTheFirstGroundUnderTheDrawnRow) {
    using M = MobSpawnPosition;
    ASSERT_EQ(position.availableSides(), (std::vector<Side>{M::LEFT_SIDE, M::TOP_SIDE, M::BOTTOM_SIDE}));
    EXPECT_EQ(position.minSpawnY, 0);
    EXPECT_EQ(position.maxSpawnY, 49);
    ASSERT_TRUE(findDrawn(rule(2, 2), LEFT, 6, 12));
    EXPECT_EQ(position.resultX, 6);
    EXPECT_EQ(position.resultY, 28);
    // The band bounds where the search starts; the ground may lie below it.
    ASSERT_TRUE(findDrawn(rule(2, 2, 25, 26), LEFT, 6, 2));
    EXPECT_EQ(position.resultY, 28);
    // A column is drawn so the rectangle ends inside its window.
    ASSERT_TRUE(findDrawn(rule(3, 1), LEFT, 10, 12));
    EXPECT_EQ(position.resultX, 7);
}

TEST_F(GroundSearchTest, SpotsTheSearchTurnsDown) {
    struct Case {
        std::string what;
        int width, side, x, y;
        int pitColumn = -1, pitDepth = 0, waterAbove = 0;
        bool found;
    };
    const Case cases[] = {
        {"the drawn row is already solid", 2, LEFT, 6, 30, -1, 0, 0, false},
        {"no ground down to the last row", 2, LEFT, 6, 31, -1, 0, 0, false},
        {"beside a pit three deep", 2, LEFT, 6, 12, 7, 3, 0, true},
        {"beside a pit four deep", 2, LEFT, 6, 12, 7, 4, 0, false},
        {"a one-wide rectangle over a pit three deep lands on its floor", 1, LEFT, 7, 12, 7, 3, 0, true},
        {"two tiles of water above the ground", 2, LEFT, 6, 12, -1, 0, 2, true},
        {"three tiles of water above the ground", 2, LEFT, 6, 12, -1, 0, 3, false},
        {"ground that lies inside the view", 2, TOP, 30, 2, -1, 0, 0, false},
        {"ground above the view, beside it", 2, TOP, 8, 2, -1, 0, 0, true},
    };
    for (const Case& c : cases) {
        lay();
        if (c.pitColumn >= 0) pit(c.pitColumn, c.pitDepth);
        for (int i = 1; i <= c.waterAbove; ++i) water(7, 30 - i);
        EXPECT_EQ(findDrawn(rule(c.width, 2), c.side, c.x, c.y), c.found) << c.what;
    }
}

TEST_F(GroundSearchTest, AFishIsPutJustAboveTheDrawnRowWithoutAnyGround) {
    ASSERT_TRUE(findDrawn(rule(1, 1), LEFT, 6, 12, SpawnSearch::FISH));
    EXPECT_EQ(position.resultX, 6);
    EXPECT_EQ(position.resultY, 11);
    // Even inside the rock: the spawner's own tests turn that down.
    ASSERT_TRUE(findDrawn(rule(1, 1), LEFT, 6, 31, SpawnSearch::FISH));
    EXPECT_EQ(position.resultY, 30);
}

TEST_F(GroundSearchTest, NoSideToSpawnOnOrNoRoomInAWindowFindsNothingWithoutDrawing) {
    // A view as large as the grid leaves no window.
    position.init(0, 0, 60, 50);
    EXPECT_TRUE(position.availableSides().empty());
    test::ScriptedRandom drawn{0, 0, 0};
    EXPECT_FALSE(position.find(rule(1, 1), SpawnSearch::ONE));
    EXPECT_EQ(drawn.remaining(), 3u);
    // A rectangle wider than the narrowest window, its size set past the builder's refusal.
    position.init(20, 15, 45, 35);
    MobSpawn& wide = rule(1, 1);
    wide.requiredWidth = 7;
    EXPECT_FALSE(findDrawn(wide, LEFT, 5, 12));
}

}  // namespace
}  // namespace tessaly
