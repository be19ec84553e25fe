/*
 * Checks the static collision probes against small hand-built grids of 32-pixel tiles. Each test
 * fills cells, calls a probe and compares its return value, the velocity or position it changed,
 * and the results it leaves in Collision's static fields. Those fields and the grid carry over
 * from call to call, so tables of cases clear the grid before each case and flags are read
 * straight after the probe. Most boxes are 28 x 60, a little narrower than a tile and a little
 * lower than two.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Collision.h"
#include "support/WorldFixture.h"
#include "worlds/blocks/DoorBlocks.h"

namespace tessaly {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class CollisionTest : public test::WorldFixture {
protected:
    // Adds to what the grid already holds; cells of an earlier call stay until clearGrid.
    void fill(const Cells& cells, const Block& block, int data = 0) {
        for (auto [c, r] : cells) {
            world.tileAt(c, r).setBlockId(block.id);
            world.tileAt(c, r).setBlockData(data);
        }
    }
    // Both ends are included: column(4, 0, 15) gives 16 cells.
    static Cells column(int c, int from, int to) {
        Cells cells;
        for (int r = from; r <= to; ++r) cells.emplace_back(c, r);
        return cells;
    }
    static Cells row(int r, int from, int to) {
        Cells cells;
        for (int c = from; c <= to; ++c) cells.emplace_back(c, r);
        return cells;
    }
    void liquid(int c, int r, int id, int level) {
        world.tileAt(c, r).setLiquidId(id);
        world.tileAt(c, r).setLiquidState(level);
    }
    // Resets every tile but keeps the grid's size.
    void clearGrid() { world.tiles.assign(world.tiles.size(), Tile{}); }
    // The letters come in the fixed order T, B, L, R, so an expected string must be written that
    // way: "BR", not "RB".
    static std::string flags() {
        std::string s;
        if (Collision::top) s += "T";
        if (Collision::bottom) s += "B";
        if (Collision::left) s += "L";
        if (Collision::right) s += "R";
        return s;
    }

    LadderBlock ladder{244, Material::WOOD};
};

// The expected point is the velocity left after the sweep, not a position; the flags are in the
// order of flags().
struct SweepCase {
    std::string what;
    Cells hard;
    Point position;
    int w, h;
    Point velocity;
    Point expected;
    std::string flags;
};

// Cell (c, r) covers x from 32c and y from 32r. A box at (100, 100) has its right edge at 128 and
// its bottom at 160, so it touches column 4 and row 5 without overlapping them. In the tunnelling
// pair the wall starts at 160: from 99 the right edge at 127 is still in column 3 and column 5 is
// not looked at, while from 100 the edge is in column 4, the wall is met and 34 is cut to 32. A
// set B does not mean the fall was stopped: along the bare wall the speed stays 3.
TEST_F(CollisionTest, SweptBoxIsClassifiedByWhereItWasBeforeTheMove) {
    Cells column4 = column(4, 0, 15);
    Cells column4AndFloor = column4;
    for (auto cell : row(5, 0, 3)) column4AndFloor.push_back(cell);
    const SweepCase cases[] = {
        {"dead zone even in open space", {}, {300, 300}, 28, 60, {0.09, -0.05}, {0, 0}, ""},
        {"a tenth is no longer dead", {}, {300, 300}, 28, 60, {0.1, -0.1}, {0.1, -0.1}, ""},
        {"the world's left edge", {}, {10, 100}, 28, 60, {-15, 0}, {-10, 0}, "L"},
        {"the world's right edge", {}, {19200 - 33, 100}, 28, 60, {10, 0}, {5, 0}, "R"},
        {"the world's top edge", {}, {100, 3}, 28, 60, {0, -5}, {0, -3}, "T"},
        {"the world's bottom edge", {}, {100, 16000 - 62}, 28, 60, {0, 5}, {0, 2}, "B"},
        {"touching the ground is no overlap", row(10, 2, 5), {100, 260}, 28, 60, {0, 0}, {0, 0}, ""},
        {"sinking into the ground lands", row(10, 2, 5), {100, 260}, 28, 60, {0, 0.5}, {0, 0}, "B"},
        {"falling onto a lone corner lands", {{4, 5}}, {100, 100}, 28, 60, {3, 3}, {3, 0}, "B"},
        {"rising into a lone corner stops sideways", {{4, 2}}, {100, 100}, 28, 60, {3, -5}, {0, -5}, "R"},
        {"falling along a wall keeps falling", column4, {100, 100}, 28, 60, {1.4, 3}, {0, 3}, "BR"},
        {"a floor under the wall stops both", column4AndFloor, {100, 100}, 28, 60, {1.4, 3}, {0, 0}, "BR"},
        {"a ceiling keeps the sideways speed", {{3, 2}, {4, 2}}, {100, 100}, 28, 60, {3, -5}, {3, -4}, "TR"},
        {"a cell past the window is tunnelled", column(5, 0, 10), {99, 100}, 28, 60, {34, 0}, {34, 0}, ""},
        {"the next column but one is met", column(5, 0, 10), {100, 100}, 28, 60, {34, 0}, {32, 0}, "R"},
    };
    for (const auto& c : cases) {
        clearGrid();
        fill(c.hard, stone);
        // The sweep shortens the velocity in place, so it gets a copy of the case's.
        Point v = c.velocity;
        Collision::tileCollision(c.position, v, c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x) << c.what;
        EXPECT_EQ(v.y, c.expected.y) << c.what;
        EXPECT_EQ(flags(), c.flags) << c.what;
    }
}

// A plate fills half of its cell. In row 10, from 320 to 352, a bottom plate covers 336 to 352 and
// a top plate 320 to 336. Falling from 270 the box's bottom is at 330, so a speed of 10 is cut to
// 6 to stop at 336.
TEST_F(CollisionTest, PlatesStopSweptBoxesByTheirHalf) {
    struct Case {
        std::string what;
        int data;
        double y;
        double vy;
        double edge;  // the edge the box stops at: its bottom when falling, its top when rising
    } cases[] = {
        {"falling onto a bottom plate", 0, 270, 10, 336},
        {"rising into a bottom plate", 0, 360, -10, 352},
        {"falling onto a top plate", PlateBlock::TOP_BIT, 250, 15, 320},
        {"rising into a top plate", PlateBlock::TOP_BIT, 345, -15, 336},
    };
    for (const auto& c : cases) {
        clearGrid();
        fill({{3, 10}}, plate, c.data);
        Point v{0, c.vy};
        Collision::tileCollisionEx({100, c.y}, v, 28, 60);
        // The leading edge after the move: the bottom when falling, the top when rising.
        const double stop = c.vy > 0 ? c.y + 60 + v.y : c.y + v.y;
        EXPECT_EQ(stop, c.edge) << c.what;
        // The same move through the plain sweep keeps its full speed.
        Point through{0, c.vy};
        Collision::tileCollision({100, c.y}, through, 28, 60);
        EXPECT_EQ(through.y, c.vy) << c.what << ": plates are no hard cells";
    }
}

TEST_F(CollisionTest, GroundAndCeilingProbes) {
    fill(row(10, 0, 10), stone);
    struct Case {
        double bottomEdge;
        bool expected;
    } ground[] = {{319.5, false}, {320, true}, {321, true}};
    for (const auto& c : ground) {
        EXPECT_EQ(Collision::bottomCollision({100, c.bottomEdge - 60}, 28, 60), c.expected) << c.bottomEdge;
        // A miss also clears the tile, so no pointer from an earlier probe remains.
        EXPECT_EQ(Collision::bottomTileCollided, c.expected ? &world.tileAt(3, 10) : nullptr);
    }
    // The world's lower border holds a box like ground, but there is no tile to report.
    EXPECT_TRUE(Collision::bottomCollision({100, 16000 - 60}, 28, 60));
    EXPECT_EQ(Collision::bottomTileCollided, nullptr);
    EXPECT_FALSE(Collision::bottomCollision({100, -200}, 28, 60)) << "above the grid nothing holds it";

    EXPECT_TRUE(Collision::topCollision({100, 32.5}, 28, 60)) << "row 0 counts as a ceiling";
    EXPECT_FALSE(Collision::topCollision({100, 33}, 28, 60));
    // The box at 33 that was free a moment ago now meets row 1, while at 32.5 it was row 0 that
    // counted.
    fill({{3, 1}}, stone);
    EXPECT_TRUE(Collision::topCollision({100, 33}, 28, 60));
    // The ceiling probe reports its tile through bottomTileCollided as well.
    EXPECT_EQ(Collision::bottomTileCollided, &world.tileAt(3, 1));
}

TEST_F(CollisionTest, PlateWalkersStepUpLandAndHold) {
    fill(row(10, 0, 10), stone);
    fill({{4, 9}}, plate);
    for (bool submerged : {false, true}) {
        // The box stands on row 10 with its bottom at 320, and its right edge at 128 touches the
        // plate in column 4, whose surface is at 304. Walking right asks for a step up.
        Point p{100, 260}, v{2, 0};
        // A stale flag, set so that the check below can see it go.
        Collision::left = true;
        EXPECT_TRUE(Collision::plateCollision(p, v, 28, 60, submerged));
        EXPECT_EQ(v.y, submerged ? -9 : -4.5);
        EXPECT_EQ(p.y, 260) << "the kick changes the velocity only";
        EXPECT_EQ(Collision::bottomTileCollided, &world.tileAt(4, 9));
        EXPECT_EQ(flags(), "") << "the probe's flags replace the earlier ones";
    }
    // Stone right above the plate takes the room the box would step into, so there is no kick and
    // the velocity stays as it was.
    fill({{4, 8}}, stone);
    Point p{100, 260}, v{2, 0};
    EXPECT_FALSE(Collision::plateCollision(p, v, 28, 60)) << "no room to step up";
    EXPECT_EQ(v.y, 0);

    clearGrid();
    fill({{3, 9}}, plate);  // surface at 304
    // The bottom goes from 302 to 305 and so passes the surface at 304. Here the probe moves the
    // box itself, to 304 - 60 = 244, and clears the speed.
    Point falling{100, 242}, fallSpeed{0, 3};
    EXPECT_TRUE(Collision::plateCollision(falling, fallSpeed, 28, 60));
    EXPECT_EQ(falling.y, 244);
    EXPECT_EQ(fallSpeed.y, 0);
    // Resting exactly on the surface without any speed still counts as held.
    Point standing = falling, still{0, 0};
    EXPECT_TRUE(Collision::plateCollision(standing, still, 28, 60));
    Point below{100, 245}, slow{0, 3};
    EXPECT_FALSE(Collision::plateCollision(below, slow, 28, 60)) << "a box below the surface is not held";

    fill({{3, 11}}, plate, PlateBlock::TOP_BIT);  // a top plate's surface at 352
    // The bottom goes from 350 to 354, past 352, and the box is set at 292. The plate of row 9 is
    // still in the grid and lies within the box's height, yet it does not take hold.
    Point onTop{100, 290}, drop{0, 4};
    EXPECT_TRUE(Collision::plateCollision(onTop, drop, 28, 60));
    EXPECT_EQ(onTop.y, 292);
}

TEST_F(CollisionTest, ReversedPlateWalkerKicksTheSameWhateverTheLiquid) {
    // The mirror of the walking case: the box hangs under row 4 with its top at 160, and the top
    // plate of column 4 reaches down to 176, so the kick is downward.
    fill(row(4, 0, 10), stone);
    fill({{4, 5}}, plate, PlateBlock::TOP_BIT);
    Point p{100, 160}, v{2, 0};
    EXPECT_TRUE(Collision::plateReverseCollision(p, v, 28, 60));
    EXPECT_EQ(v.y, 4.5);
    EXPECT_EQ(Collision::bottomTileCollided, &world.tileAt(4, 5));

    // The top would go from 180 to 175, past the underside, so the box is set at 176.
    Point hanging{100, 180}, rising{0, -5};  // under the top plate of column 3, underside 176
    fill({{3, 5}}, plate, PlateBlock::TOP_BIT);
    EXPECT_TRUE(Collision::plateReverseCollision(hanging, rising, 28, 60));
    EXPECT_EQ(hanging.y, 176);
    EXPECT_EQ(rising.y, 0);
}

TEST_F(CollisionTest, LiquidMagmaAndLadderContact) {
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) liquid(c, r, Liquids::WATER_ID, 7);
    // The box covers x 10 to 38 and y 10 to 70, which is exactly the six cells filled above.
    const Point box{10, 10};
    EXPECT_TRUE(Collision::liquidCollision(box, 28, 60));
    EXPECT_EQ(Collision::liquidId, Liquids::WATER_ID);
    // One shallow cell at the bottom is enough to fail the test.
    liquid(1, 2, Liquids::WATER_ID, 1);
    EXPECT_FALSE(Collision::liquidCollision(box, 28, 60));
    liquid(1, 2, Liquids::WATER_ID, 7);
    // A shallow top cell fails it too, but the liquid's id is still reported; with that cell empty
    // the id becomes -1.
    liquid(0, 0, Liquids::WATER_ID, 1);
    EXPECT_FALSE(Collision::liquidCollision(box, 28, 60));
    EXPECT_EQ(Collision::liquidId, Liquids::WATER_ID);
    liquid(0, 0, 0, 0);
    EXPECT_FALSE(Collision::liquidCollision(box, 28, 60));
    EXPECT_EQ(Collision::liquidId, -1) << "rising out of the water at its top";

    // Magma needs just one touched cell, even at level 0.
    liquid(1, 1, Liquids::MAGMA_ID, 0);
    EXPECT_TRUE(Collision::magmaCollision(box, 28, 60));
    EXPECT_FALSE(Collision::magmaCollision({100, 100}, 28, 60));

    // The ladder covers x 160 to 192. In these cases a box holds while it sticks out by at most 8
    // on either side: 152 and 172 + 28 = 200 are the limits, and 48 is the widest box that fits
    // between them.
    fill(column(5, 0, 10), ladder);
    struct Case {
        double x;
        int w;
        bool holds;
    } ladders[] = {{152, 28, true}, {172, 28, true}, {151.5, 28, false}, {172.5, 28, false},
                   {152, 48, true},  {152, 49, false}, {144, 49, false}};
    for (const auto& c : ladders) {
        EXPECT_EQ(Collision::ladderCollision({c.x, 100}, c.w, 60), c.holds) << c.x << " width " << c.w;
    }
}

// The start cell is not tested for itself: a hard one blocks when the first step lands in it
// again, as from x 40, but not from x 63, where the step already crosses 64. The end point is
// tested, and x 64 belongs to column 2.
TEST_F(CollisionTest, LinesOfSightTestEachCellTheyEnterOnce) {
    struct Case {
        std::string what;
        Cells hard;
        Point a, b;
        bool blocked;
    } cases[] = {
        {"the first step stays in the hard start cell", {{1, 1}}, {40, 40}, {200, 40}, true},
        {"the first step leaves the hard start cell", {{1, 1}}, {63, 40}, {200, 40}, false},
        {"the end lies on the hard cell's edge", {{2, 0}}, {10, 10}, {64, 10}, true},
        {"the end stops short of it", {{2, 0}}, {10, 10}, {63.9, 10}, false},
        {"both ends in one hard cell", {{1, 1}}, {33, 33}, {60, 60}, false},
        {"a diagonal through a wall", column(3, 0, 10), {10, 10}, {200, 150}, true},
        {"a line from outside the grid", {}, {-300, -40}, {40, 40}, false},
        {"a line leaving the grid", {}, {19190, 15990}, {19400, 16300}, false},
    };
    for (const auto& c : cases) {
        clearGrid();
        fill(c.hard, stone);
        EXPECT_EQ(Collision::lineCollision(c.a.x, c.a.y, c.b.x, c.b.y), c.blocked) << c.what;
    }
    clearGrid();
    fill({{3, 1}}, plate);
    // The line at y 40 passes over the plate's solid half, which starts at 48, yet the second
    // probe is blocked: a plate's whole cell counts.
    EXPECT_FALSE(Collision::lineCollision(10, 40, 200, 40));
    EXPECT_TRUE(Collision::lineAndPlateCollision(10, 40, 200, 40));
}

TEST_F(CollisionTest, OverlapsAreStrict) {
    Entity a(0, 0, 10, 10), b(10, 0, 10, 10), c(9.5, 9.5, 10, 10);
    EXPECT_FALSE(Collision::entityWithEntityCollision(a, b)) << "sharing an edge";
    EXPECT_TRUE(Collision::entityWithEntityCollision(a, c));
    EXPECT_FALSE(Collision::entityWithRectangleCollision(a, 0, 10, 10, 10));
    EXPECT_TRUE(Collision::rectWithRectCollision(0, 0, 10, 10, 5, 5, 1, 1));
    EXPECT_FALSE(Collision::entityWithPointCollision(a, 10, 5)) << "a point on the edge is outside";
    EXPECT_TRUE(Collision::entityWithPointCollision(a, 9.9, 0.1));

    Entity near(100, 0, 10, 10);
    EXPECT_TRUE(Collision::entityWithEllipticCollision(near, 100, 50, 50)) << "a corner exactly at the radius";
    // The nearest corner, (100, 10), is 40 away from the centre, just out of reach of 39.9.
    EXPECT_FALSE(Collision::entityWithEllipticCollision(near, 100, 50, 39.9));
    // The box covers the circle's centre, but its corners are about 212 away.
    Entity huge(-150, -150, 300, 300);
    EXPECT_FALSE(Collision::entityWithEllipticCollision(huge, 0, 0, 128)) << "only corners count";
}

}  // namespace
}  // namespace tessaly
