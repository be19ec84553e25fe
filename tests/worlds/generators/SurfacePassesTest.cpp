/*
 * Checks tile by tile the rows laid from a ground line, the ship set down at column 300, and the
 * helpers that collect and filter building sites. The fixture puts a pass queue into the world; a
 * test then either replaces the queue's noise through line() or lays stone through ground(), and
 * only afterwards runs a pass. The site helpers are called directly on the world, without a pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "worlds/Item.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/StartPointGenerator.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/generators/SurfaceSites.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {
namespace {

using Spot = SurfaceSites::Spot;
using Rule = SurfaceSites::TakeRule;

class SurfacePassesTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        queue = &test::PassQueue::install(world);
    }
    // The ground line the surface pass reads: column x's value.
    void line(std::vector<double> values) {
        // Columns without a given value get 0.5, so each of the world's 600 columns has one. The
        // lambda keeps its own copy and returns it whatever arguments it is called with.
        values.resize(600, 0.5);
        queue->noiseField = [values](int, int, int, int, double, int) { return values; };
    }
    // Stone from row `ground` down over the columns given.
    void ground(int beg, int end, int row) {
        // Here `end` is included, unlike the end bounds of fillPoints, and the stone reaches the
        // world's last row, 499.
        for (int x = beg; x <= end; ++x)
            for (int y = row; y < 500; ++y) put(x, y, Block::STONE);
    }
    test::PassQueue* queue = nullptr;
};

TEST_F(SurfacePassesTest, TheSurfaceLaysFifteenDirtRowsStoneBedrockAndTheCoreRow) {
    line({0.0, 1.0, 0.5});
    SurfaceGenerator surface(world);
    surface.generate();
    // The ground row is 40 plus 15 times the column's value, cut to a whole number: 0.5 gives 47.5
    // and so row 47.
    for (auto [x, g] : {std::pair{0, 40}, std::pair{1, 55}, std::pair{2, 47}}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(world.onlyEmptyBlocks(x, 0, 1, g) && world.onlyEmptyWalls(x, 0, 1, g)) << "open sky above";
        EXPECT_TRUE(world.onlyBlocks(x, g, 1, 15, Block::DIRT->id));
        // With ground at 40 these are the 437 rows from 55 to 491, ending just above row 492,
        // where stone and bedrock mix.
        EXPECT_TRUE(world.onlyBlocks(x, g + 15, 1, 492 - g - 15, Block::STONE->id));
        EXPECT_EQ(idAt(x, 496), Block::CORE->id);
        EXPECT_TRUE(world.onlyBlocks(x, 493, 1, 3, Block::BEDROCK->id) && world.onlyBlocks(x, 497, 1, 3, Block::BEDROCK->id));
        EXPECT_TRUE(world.onlyWalls(x, g, 1, 500 - g));
    }
    int bedrockAt492 = 0;
    for (int x = 0; x < 600; ++x) bedrockAt492 += idAt(x, 492) == Block::BEDROCK->id;
    // An even share of the 600 columns would be 300; the limits leave 100 either way for chance.
    EXPECT_GT(bedrockAt492, 200);
    EXPECT_LT(bedrockAt492, 400);
    // The band borders are ragged over the four rows above them and clean from the border down.
    struct Border {
        int row;
        const Wall *above, *below;
    };
    for (const Border& b : {Border{70, Wall::DIRT, Wall::EARTH_BEDROCK_3}, Border{220, Wall::EARTH_BEDROCK_3, Wall::EARTH_BEDROCK_2},
                            Border{400, Wall::EARTH_BEDROCK_2, Wall::EARTH_BEDROCK_1}}) {
        int mixed[2] = {0, 0};
        for (int x = 0; x < 600; ++x) {
            // The comparison picks the counter: 1 for the lower band's wall, 0 for anything else.
            // Four rows of 600 are 2400 cells, 1200 each in an even split, so the bound of 900
            // leaves room for chance.
            for (int y = b.row - 4; y < b.row; ++y) ++mixed[world.tileAt(x, y).wallId() == b.below->id];
            EXPECT_EQ(world.tileAt(x, b.row).wallId(), b.below->id);
            EXPECT_EQ(world.tileAt(x, b.row - 5).wallId(), b.above->id);
        }
        EXPECT_GT(mixed[0], 900) << b.row;
        EXPECT_GT(mixed[1], 900) << b.row;
    }
}

TEST_F(SurfacePassesTest, TheStartPointPutsTheShipOnTheGroundOfColumn300) {
    // The first and last rows in which the pass accepts ground; the player spawns two rows above
    // it.
    for (auto [g, spawn] : {std::pair{40, 38}, std::pair{54, 52}}) {
        SCOPED_TRACE(g);
        world.reset();
        ground(280, 320, g);
        for (int x = 280; x <= 320; ++x)
            for (int y = g - 16; y < g; ++y) world.setWall(x, y, *Wall::DIRT);
        // A hill to the upper left, and a chest half inside the furrow.
        for (int x = 287; x < 296; ++x)
            for (int y = g - 14; y < g; ++y) put(x, y, Block::STONE);
        world.setLiquid(290, g - 14, Liquids::WATER_ID);
        // The chest covers columns 293 and 294, and the furrow's top row ends at 293. Clearing
        // tile by tile would leave the right half standing.
        dynamic_cast<BlockItem*>(Item::CHEST)->setItem(293, g - 14);
        StartPointGenerator start(world);
        start.generate();
        EXPECT_EQ(world.spawnPlayerY, spawn);
        EXPECT_EQ(idAt(298, g - 1), Block::SPACE_SHIP->id);
        EXPECT_EQ(idAt(296, g - 5), Block::SPACE_SHIP->id);
        EXPECT_TRUE(world.onlyBlocks(280, g, 41, 1, Block::STONE->id)) << "the ground row is never touched";
        EXPECT_EQ(idAt(287, g - 14), 0) << "the furrow starts at the top-left corner";
        EXPECT_EQ(world.tileAt(290, g - 14).liquidId(), 0);
        EXPECT_EQ(world.tileAt(287, g - 14).wallId(), Wall::DIRT->id) << "walls stay";
        EXPECT_EQ(idAt(287, g - 1), Block::STONE->id) << "the bottom-left of the furrow's square stays";
        EXPECT_EQ(idAt(294, g - 14), 0) << "the chest went whole, though only its left tile lay in the furrow";
        EXPECT_EQ(idAt(295, g - 14), Block::STONE->id);
    }
    // Without this reset the ground of the last case would still be found and nothing would be
    // thrown.
    world.reset();
    StartPointGenerator start(world);
    EXPECT_THROW(start.generate(), GenerationError) << "no ground in rows 40 to 54 of column 300";
}

TEST_F(SurfacePassesTest, TheCollectorsTakeRules) {
    ground(100, 109, 45);
    ground(120, 120, 45);
    ground(121, 121, 54);
    std::vector<Spot> village, houses, catacombs, column;
    SurfaceSites::fillPoints(world, 100, 110, 40, 55, village, Rule::FIRST_OF_EACH_COLUMN);
    // Each column gives its first ground row that differs from the row taken before it: 45, then
    // 46, then 45 again. The bounds 110 and 55 are exclusive.
    SurfaceSites::fillPoints(world, 100, 110, 40, 55, houses, Rule::ONE_PER_COLUMN_NEW_ROW);
    // Column 120 alone gives all ten spots, rows 45 to 54.
    SurfaceSites::fillPoints(world, 120, 122, 40, 55, catacombs, Rule::EVERY_NEW_ROW);
    SurfaceSites::fillPoints(world, 100, 110, 40, 55, column, Rule::FIRST_OF_ONE_COLUMN);
    ASSERT_EQ(village.size(), 10u);
    ASSERT_EQ(houses.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(village[i], (Spot{int(100 + i), 45}));
        EXPECT_EQ(houses[i], (Spot{int(100 + i), i % 2 ? 46 : 45})) << "level ground alternates two rows";
    }
    // Column 121's only cell lies in the row taken last in column 120, and is skipped.
    EXPECT_EQ(catacombs.size(), 10u);
    EXPECT_EQ(catacombs.back(), (Spot{120, 54}));
    EXPECT_EQ(column, (std::vector<Spot>{{100, 45}}));

    std::vector<Spot> deep = {{1, 40}, {2, 50}, {3, 45}};
    // The comparison must be strict, as std::sort requires that equal spots do not precede each
    // other. Deeper rows sort first.
    std::sort(deep.begin(), deep.end(), [](const Spot& a, const Spot& b) { return SurfaceSites::comparePoints(a, b) < 0; });
    EXPECT_EQ(deep.front().y, 50);
}

TEST_F(SurfacePassesTest, RunsOfGroundAndTheDistanceWindow) {
    for (int x = 0; x < 600; ++x) put(x, 60, Block::STONE);
    for (int x = 0; x < 10; ++x) put(x, 61, Block::STONE);
    EXPECT_EQ(SurfaceSites::findBlocksRange(world, 300, 60).length, 600);
    // Both ends of a range are included, so columns 0 to 9 make a run of ten that stops at the
    // world's edge.
    const Range left = SurfaceSites::findBlocksRange(world, 0, 61);
    EXPECT_EQ(left.beg, 0);
    EXPECT_EQ(left.end, 9);
    EXPECT_EQ(SurfaceSites::findBlocksRange(world, 599, 61).length, 1) << "the start tile itself is not tested";
    const std::vector<int> banned = {200};
    // An entry is shifted by 30 before the comparison: 200 becomes 230, and everything from 230 -
    // 60 = 170 to 230 + 60 = 290 is too close, both limits included.
    for (int c : {170, 230, 290}) EXPECT_TRUE(SurfaceSites::tooClose(c, banned, 60, 1)) << c;
    for (int c : {169, 291}) EXPECT_FALSE(SurfaceSites::tooClose(c, banned, 60, 1)) << c;
    EXPECT_FALSE(SurfaceSites::tooClose(230, banned, 60, 0)) << "only the entries asked for";
    EXPECT_FALSE(SurfaceSites::tooClose(230, {}, 60, 2)) << "a missing entry imposes nothing";
}

}  // namespace
}  // namespace tessaly
