/*
 * Checks what a world answers about its tiles: how the grid is laid out, what area queries do at
 * and beyond the edges, and how unusual tile contents are read. The tests write a few tiles into
 * the fixture's world, through setBlock and setWall or straight through tileAt, and compare the
 * answers. The house wall test also replaces the screen in Context, because the answer depends on
 * the row the view starts at.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KazruScreen.h"
#include "support/WorldFixture.h"

namespace tessaly {
namespace {

class WorldQueriesTest : public test::WorldFixture {};

// Tiles are stored row after row, so the index is y * 600 + x: (599, 499) gives 499 * 600 + 599 =
// 299999. The borders are in pixels, 600 * 32 and 500 * 32.
TEST_F(WorldQueriesTest, GridIsIndexedByRowsOfSixHundred) {
    EXPECT_EQ(world.tiles.size(), 300000u);
    EXPECT_EQ(&world.tileAt(599, 499), &world.tiles[299999]);
    EXPECT_EQ(&world.tileAt(0, 1), &world.tiles[600]);
    EXPECT_EQ(world.borderX, 19200);
    EXPECT_EQ(world.borderY, 16000);
    EXPECT_EQ(19199 / Tile::SIZE, 599);
}

struct BoundCase {
    std::string what;
    std::function<bool(const World&)> query;
    bool expected;
};

// Stone stands in the four corners' columns at row 10 and rows at column 10 and on the edges;
// each case names the bound rule it checks.
TEST_F(WorldQueriesTest, ThreeBoundRulesAtEveryEdge) {
    // The left stone stands in column 1, not 0, so the area at -3 with width 2 finds it only when
    // moved whole to columns 0 and 1; cutting off the part outside would leave nothing.
    for (auto [x, y] : {std::pair{1, 10}, {599, 10}, {10, 0}, {10, 499}}) world.setBlock(x, y, stone);
    // Single queries say no outside the grid, "has" areas are shifted back inside, and "only"
    // areas are refused once they leave it: 498 + 3 = 501 passes the 500 rows and fails, 497 + 3 =
    // 500 holds. An area without size is false for "has" and true for "only", but an end of 5 - 6
    // = -1 is refused.
    const BoundCase cases[] = {
        {"single left of the grid", [](const World& w) { return w.hasHardBlock(-1, 10); }, false},
        {"single right of the grid", [](const World& w) { return w.hasHardBlock(600, 10); }, false},
        {"single above the grid", [](const World& w) { return w.hasHardBlock(10, -1); }, false},
        {"single below the grid", [](const World& w) { return w.hasHardBlock(10, 500); }, false},
        {"single on the last column", [](const World& w) { return w.hasHardBlock(599, 10); }, true},
        {"area left is moved in", [](const World& w) { return w.hasHardBlocks(-3, 10, 2, 2); }, true},
        {"area wholly right tests the last column", [](const World& w) { return w.hasHardBlocks(650, 10, 2, 2); }, true},
        {"area above is moved in", [](const World& w) { return w.hasHardBlocks(10, -9, 1, 1); }, true},
        {"area wholly below tests the last row", [](const World& w) { return w.hasHardBlocks(10, 900, 1, 1); }, true},
        {"area of no width finds nothing", [](const World& w) { return w.hasHardBlocks(1, 10, 0, 3); }, false},
        {"area of negative height finds nothing", [](const World& w) { return w.hasHardBlocks(1, 10, 1, -2); }, false},
        {"only: end past the right edge", [](const World& w) { return w.onlyEmptyBlocks(597, 20, 4, 1); }, false},
        {"only: end at the right edge", [](const World& w) { return w.onlyEmptyBlocks(596, 20, 3, 1); }, true},
        {"only: end past the bottom", [](const World& w) { return w.onlyEmptyBlocks(20, 498, 1, 3); }, false},
        {"only: end at the bottom", [](const World& w) { return w.onlyEmptyBlocks(20, 497, 1, 3); }, true},
        {"only: start left of the grid", [](const World& w) { return w.onlyEmptyBlocks(-1, 20, 3, 1); }, false},
        {"only: start above the grid", [](const World& w) { return w.onlyEmptyBlocks(20, -1, 1, 3); }, false},
        {"only: empty area", [](const World& w) { return w.onlyEmptyBlocks(5, 5, 0, 0); }, true},
        {"only: negative end", [](const World& w) { return w.onlyEmptyBlocks(5, 5, -6, 1); }, false},
        {"only: every tile hard", [](const World& w) { return w.onlyHardBlocks(599, 10, 1, 1); }, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.query(world), c.expected) << c.what;
    EXPECT_FALSE(world.hasLiquids(5, 5, 0, 3));
}

TEST_F(WorldQueriesTest, SupportFromSolidBlocksAndPlatesByHalf) {
    // A plate supports one way at a time: with TOP_BIT it counts as lower support only, without it
    // as upper support only.
    struct Case {
        const Block* block;
        int data;
        bool lower;
        bool upper;
    } cases[] = {
        {&stone, 0, true, true},
        {&plate, PlateBlock::TOP_BIT, true, false},
        {&plate, 0, false, true},
        {&torch, 0, false, false},
    };
    for (const auto& c : cases) {
        // All cases share this tile, so id and data are both written each time, or a plate's data
        // would carry over.
        world.tileAt(3, 3).setBlockId(c.block->id);
        world.tileAt(3, 3).setBlockData(c.data);
        EXPECT_EQ(world.hasLowerSupportBlock(3, 3), c.lower) << c.block->id << " data " << c.data;
        EXPECT_EQ(world.hasUpperSupportBlock(3, 3), c.upper) << c.block->id << " data " << c.data;
        EXPECT_EQ(world.onlyLowerSupportBlocks(3, 3, 1, 1), c.lower);
    }
}

TEST_F(WorldQueriesTest, IdsWithoutARowReadAsEmpty) {
    Tile& t = world.tileAt(7, 7);
    t.setBlockId(300);  // no row; a damaged file
    t.setWallId(200);
    EXPECT_TRUE(world.hasEmptyBlock(7, 7));
    EXPECT_TRUE(world.hasEmptyWall(7, 7));
    EXPECT_FALSE(world.hasOpaqueWall(7, 7));
    EXPECT_FALSE(world.hasWallOrHardBlock(7, 7));
    EXPECT_TRUE(world.onlyEmptyBlocks(7, 7, 1, 1));
    // The tile stores 300, yet it passes as block 0 and is not found under 300: an id without a
    // row counts as no block at all.
    EXPECT_TRUE(world.onlyBlocks(7, 7, 1, 1, 0));
    EXPECT_FALSE(world.hasBlocks(7, 7, 1, 1, 300));
    EXPECT_FALSE(world.hasNotUnstableBlocks(7, 7, 1, 1));
    EXPECT_TRUE(world.onlyEmptyWalls(7, 7, 1, 1));
    // The calls that change the tile come last, since the queries above need the unknown ids still
    // in place.
    EXPECT_NO_THROW(world.removeItem(7, 7, true));
    EXPECT_NO_THROW(world.removeWall(7, 7));
    EXPECT_NO_THROW(world.setLiquid(7, 7, 1));
}

TEST_F(WorldQueriesTest, OnlyBlocksAndLiquidsWithZeroMeanNone) {
    EXPECT_TRUE(world.onlyBlocks(10, 10, 3, 3, 0));
    EXPECT_TRUE(world.onlyLiquids(10, 10, 3, 3, 0));
    // The area covers 10 to 12 both ways, so this is its last corner, which a loop ending one tile
    // early would miss.
    world.setBlock(12, 12, dirt);
    world.tileAt(11, 11).setLiquidId(2);
    EXPECT_FALSE(world.onlyBlocks(10, 10, 3, 3, 0));
    EXPECT_FALSE(world.onlyLiquids(10, 10, 3, 3, 0));
    EXPECT_TRUE(world.hasBlocks(10, 10, 3, 3, dirt.id));
    EXPECT_TRUE(world.hasLiquids(10, 10, 3, 3));
}

TEST_F(WorldQueriesTest, HouseWallsDependOnTheViewsTopRow) {
    KazruScreen* previousScreen = Context::screen;
    KazruScreen screen;
    // Context keeps pointing at this local screen until the last line puts the previous one back.
    Context::provideScreen(&screen);
    struct EarthSky : World {
        int skyBorderTileX() const override { return 70; }
    };
    world.setWall(5, 100, *Wall::WOOD);
    world.setWall(6, 100, *Wall::STONE_BRICK);
    world.setWall(7, 100, *Wall::DIRT);
    struct Case {
        int viewRow;
        int skyBorder;
        int column;
        bool expected;
    } cases[] = {
        {400, 0, 6, false},  // deep below, never
        {100, 0, 5, true},   // below the sky: a wooden wall is a house wall
        {100, 0, 7, false},  // natural walls never count
        {10, 70, 5, false},  // in the sky: wood does not count
        {10, 70, 6, true},   // but stone brick does
    };
    // The walls stay at row 100 throughout; what varies is the view's row, the sky border and the
    // kind of wall.
    for (const auto& c : cases) {
        screen.tileY = c.viewRow;
        EarthSky sky;
        // The case's border only picks the world: any value but 0 selects the sky world, whose
        // override supplies the 70.
        const World& w = c.skyBorder ? static_cast<const World&>(sky) : world;
        if (c.skyBorder) {
            sky.create();
            // The sky world is new for each case and has none of the walls set above, so the tile
            // under test is copied to the same place.
            sky.tileAt(c.column, 100) = world.tileAt(c.column, 100);
        }
        EXPECT_EQ(w.hasHouseWalls(c.column, 100, 1, 1), c.expected) << "row " << c.viewRow << " column " << c.column;
    }
    Context::provideScreen(previousScreen);
}

}  // namespace
}  // namespace tessaly
