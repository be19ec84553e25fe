/*
 * Checks how caves are cut from a noise field, how their liquid is settled, and how puddles fill
 * stone basins. The cutting tests build one noise value per tile and compare the tiles afterwards
 * with the window and depth each value falls in. The settling tests lay out stone and water by
 * hand, call beginSettling once the tiles are in place, and only then drain pockets or run the
 * sweep. One of them replays the sweep tile by tile on a copy of the world and demands the same
 * liquid everywhere.
 */
#include <gtest/gtest.h>

#include <vector>

#include "utils/Random.h"

#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "worlds/generators/CavesGenerator.h"

namespace tessaly {
namespace {

class CavesGeneratorTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        test::PassQueue::install(world);
        caves = std::make_unique<CavesGenerator>(world);
    }
    void fill(int x, int y, int w, int h, const Block* block) {
        for (int cx = x; cx < x + w; ++cx)
            for (int cy = y; cy < y + h; ++cy) put(cx, cy, block);
    }
    // The block is taken out before the liquid goes in, so a pocket can be hollowed straight out
    // of solid stone.
    void water(int x, int y, int w, int h) {
        for (int cx = x; cx < x + w; ++cx)
            for (int cy = y; cy < y + h; ++cy) {
                world.removeBlock(cx, cy, nullptr);
                world.setLiquid(cx, cy, Liquids::WATER_ID);
            }
    }
    int liquidAt(int x, int y) const { return world.tileAt(x, y).liquidId(); }
    // The field is laid out like the world's tiles, row after row, so the value for (x, y) sits at
    // y * 600 + x.
    std::vector<double> field(double value) const { return std::vector<double>(world.tiles.size(), value); }
    // Both bounding rows are included, and each row is set over its whole width.
    void setNoise(std::vector<double>& noise, int y0, int y1, double v) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 600; ++x) noise[size_t(y) * 600 + x] = v;
    }

    std::unique_ptr<CavesGenerator> caves;
};

TEST_F(CavesGeneratorTest, TheZonesCutOnlyStoneDirtAndGrass) {
    fill(0, 30, 600, 470, Block::STONE);
    fill(10, 60, 1, 1, Block::DIRT);
    fill(11, 60, 1, 1, Block::GRASS);
    fill(20, 90, 5, 1, Block::SAND);
    fill(20, 91, 5, 1, Block::CLAY);
    // 0.6 lies outside all the noise windows, so rows that are not set explicitly below stay
    // solid.
    auto noise = field(0.6);
    setNoise(noise, 40, 80, 0.49);
    setNoise(noise, 81, 139, 0.5);
    setNoise(noise, 140, 370, 0.8);
    setNoise(noise, 200, 200, 0.7);  // a bound is not inside its window
    setNoise(noise, 400, 489, 0.2);
    caves->cutThroughCaves(noise);
    EXPECT_EQ(idAt(5, 40), Block::STONE->id) << "tunnels start under row 40";
    // The area is columns 10 and 11, rows 41 to 80, which holds the dirt tile, the grass tile and
    // the stone under them.
    EXPECT_TRUE(world.onlyEmptyBlocks(10, 41, 2, 40)) << "dirt, grass and stone are cut";
    // The value 0.5 in these rows does open stone, as row 100 shows, so sand and clay remain
    // because of what they are.
    EXPECT_TRUE(world.onlyBlocks(20, 90, 5, 1, Block::SAND->id) && world.onlyBlocks(20, 91, 5, 1, Block::CLAY->id));
    EXPECT_EQ(idAt(5, 100), 0);
    EXPECT_EQ(liquidAt(5, 145), 0) << "the dry roof of the water caverns";
    EXPECT_EQ(liquidAt(5, 150), Liquids::WATER_ID);
    EXPECT_EQ(liquidAt(5, 370), Liquids::WATER_ID);
    EXPECT_EQ(idAt(5, 200), Block::STONE->id);
    EXPECT_EQ(idAt(5, 371), Block::STONE->id);
    // Joining the two ids with a bitwise or gives 0 only when the tile has neither block nor
    // liquid.
    EXPECT_EQ(idAt(5, 405) | liquidAt(5, 405), 0) << "the dry roof of the magma caverns";
    EXPECT_EQ(liquidAt(5, 410), Liquids::MAGMA_ID);
    EXPECT_EQ(idAt(5, 490), Block::STONE->id);
}

// Each window's bounds, a value just inside and one just outside each, one column a case.
TEST_F(CavesGeneratorTest, EachNoiseWindowOpensJustInsideItsBoundsAndNotOutside) {
    enum Outcome { STONE, OPEN, WATER, MAGMA };
    struct Case {
        int row;
        double value;
        Outcome expected;
    };
    const Case cases[] = {
        // tunnels, 0.47 to 0.51, under the ground line
        {60, 0.465, STONE}, {60, 0.475, OPEN}, {60, 0.505, OPEN}, {60, 0.515, STONE},
        // caves, 0.46 to 0.57, through the stone below the tunnels
        {100, 0.455, STONE}, {100, 0.465, OPEN}, {100, 0.565, OPEN}, {100, 0.575, STONE},
        {450, 0.455, STONE}, {450, 0.465, OPEN}, {450, 0.565, OPEN}, {450, 0.575, STONE},
        // water, 0.7 to 1
        {200, 0.695, STONE}, {200, 0.705, WATER}, {200, 0.995, WATER}, {200, 1.005, STONE},
        // magma, 0 to 0.35 and 0.7 to 0.8
        {450, -0.005, STONE}, {450, 0.005, MAGMA}, {450, 0.345, MAGMA}, {450, 0.355, STONE},
        {450, 0.695, STONE}, {450, 0.705, MAGMA}, {450, 0.795, MAGMA}, {450, 0.805, STONE},
    };
    fill(0, 30, 600, 470, Block::STONE);
    auto noise = field(0.6);
    int x = 10;
    // The column advances inside the index, so the cases land in columns 13, 16, 19 and so on,
    // with untouched stone between them. The checking loop must step in the same way to find them.
    for (const Case& c : cases) noise[size_t(c.row) * 600 + size_t(x += 3)] = c.value;
    caves->cutThroughCaves(noise);
    x = 10;
    for (const Case& c : cases) {
        x += 3;
        // Stone is tested first and the liquids next, so OPEN means a tile with neither.
        const Outcome got = idAt(x, c.row) == Block::STONE->id            ? STONE
                            : liquidAt(x, c.row) == Liquids::WATER_ID ? WATER
                            : liquidAt(x, c.row) == Liquids::MAGMA_ID ? MAGMA
                                                                      : OPEN;
        EXPECT_EQ(got, c.expected) << "row " << c.row << ", noise " << c.value;
    }
}

// The pocket is 5 columns by 20 rows, from (100, 200) to (104, 219), closed in by stone on every
// side.
TEST_F(CavesGeneratorTest, ASealedPocketDrainsDownToItsFirstSampledRow) {
    fill(90, 190, 30, 40, Block::STONE);
    water(100, 200, 5, 20);
    caves->beginSettling();
    caves->normalizeLiquid(102, 215);  // twelve liquid tiles straight above: no roof in reach
    EXPECT_EQ(caves->drains(), 0);
    EXPECT_EQ(liquidAt(102, 200), Liquids::WATER_ID);
    caves->normalizeLiquid(102, 203);  // the pocket's fourth row
    // Sampling row 203 empties rows 200 to 203 over the pocket's full width and leaves row 204 and
    // everything below filled.
    EXPECT_EQ(caves->drains(), 1);
    for (int x = 100; x < 105; ++x) {
        EXPECT_EQ(liquidAt(x, 203), 0) << x;
        EXPECT_EQ(liquidAt(x, 200), 0) << x;
        EXPECT_EQ(liquidAt(x, 204), Liquids::WATER_ID) << x;
        EXPECT_EQ(liquidAt(x, 219), Liquids::WATER_ID) << x;
    }
    caves->normalizeLiquid(102, 209);  // deeper samples find the top drained
    EXPECT_EQ(caves->drains(), 1);
}

TEST_F(CavesGeneratorTest, APocketWithLiquidBesideItsEdgeIsLeft) {
    fill(90, 190, 30, 40, Block::STONE);
    water(100, 200, 5, 20);
    // One liquid tile outside the pocket, next to its top row, is enough to keep the whole pocket
    // from being drained.
    water(99, 200, 1, 1);
    caves->beginSettling();
    caves->normalizeLiquid(102, 203);
    EXPECT_EQ(caves->drains(), 0);
    EXPECT_EQ(liquidAt(100, 203), Liquids::WATER_ID);
}

TEST_F(CavesGeneratorTest, TheSettleSweepEmptiesLiquidThatCouldRunOff) {
    fill(40, 301, 40, 1, Block::STONE);
    // The sweep goes from left to right. Column 50 empties because 49 is open, which opens 51, and
    // so on up to 55, although stone stands at 56.
    water(50, 300, 6, 1);  // open on the left: the whole run empties to the right
    put(56, 300, Block::STONE);
    put(59, 300, Block::STONE);
    // Column 62 empties because 63 is open, but by then 61 has been passed with liquid still on
    // both sides, so it stays.
    water(60, 300, 3, 1);  // open on the right only: just the last tile goes
    water(70, 300, 1, 1);
    put(69, 300, Block::STONE);
    put(71, 300, Block::STONE);  // resting on stone between stone: stays
    water(75, 200, 1, 1);        // hanging over air
    caves->beginSettling();
    caves->settle();
    for (int x = 50; x < 56; ++x) EXPECT_EQ(liquidAt(x, 300), 0) << x;
    EXPECT_EQ(liquidAt(60, 300), Liquids::WATER_ID);
    EXPECT_EQ(liquidAt(61, 300), Liquids::WATER_ID) << "a tile already visited is not looked at again";
    EXPECT_EQ(liquidAt(62, 300), 0);
    EXPECT_EQ(liquidAt(70, 300), Liquids::WATER_ID);
    EXPECT_EQ(liquidAt(75, 200), 0);
}

TEST_F(CavesGeneratorTest, TheQuickSweepLeavesWhatATileByTileSweepLeaves) {
    test::ScriptedRandom seeded;
    for (int x = 0; x < 600; ++x)
        for (int y = 70; y < 500; ++y) {
            // The shares come to 40 % stone, 35 % water and 5 % dirt, and the remaining 20 % of
            // the tiles stay empty.
            const double draw = Random::probability();
            if (draw < 0.4) put(x, y, Block::STONE);
            else if (draw < 0.75) world.setLiquid(x, y, Liquids::WATER_ID);
            else if (draw < 0.8) put(x, y, Block::DIRT);
        }
    // The sweep as written: every tile of the rows in turn, against the tiles themselves.
    std::vector<Tile> expected = world.tiles;
    // Dirt counts as open here: only stone or liquid holds a neighbour back. It reads the copy
    // while that is being changed, so a tile emptied a moment ago already counts as open.
    auto open = [&](int x, int y) {
        const Tile& t = expected[size_t(x + y * 600)];
        return t.liquidId() == 0 && t.blockId() != Block::STONE->id;
    };
    for (int x = 0; x < 600; ++x)
        for (int y = 80; y <= 489; ++y) {
            Tile& t = expected[size_t(x + y * 600)];
            // The world's left and right edges count as closed, so the outermost columns do not
            // drain outwards.
            if (t.liquidId() && ((x > 0 && open(x - 1, y)) || (x < 599 && open(x + 1, y)) || open(x, y + 1))) t.setLiquidId(0);
        }
    caves->beginSettling();
    caves->settle();
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) differing += expected[i].liquidId() != world.tiles[i].liquidId();
    EXPECT_EQ(differing, 0u);
}

TEST_F(CavesGeneratorTest, StoneBasinsUpToTenWideFillWithTheLiquidOfTheirDepth) {
    // A basin of `width` columns at (x, y): a stone floor and two stone walls.
    auto basin = [&](int x, int y, int width) {
        fill(x - 1, y + 1, width + 2, 2, Block::STONE);
        put(x - 1, y, Block::STONE);
        put(x + width, y, Block::STONE);
    };
    basin(100, 200, 10);
    basin(150, 200, 11);
    basin(200, 370, 4);
    basin(250, 400, 4);
    basin(300, 380, 4);
    // Each search starts at the basin's leftmost column, a few rows above its surface: row 190 for
    // a surface at 200, and 396 for one at 400.
    for (int x : {100, 150, 200, 250, 300}) caves->addPuddles(x, x == 200 ? 360 : x == 250 ? 396 : x == 300 ? 376 : 190);
    EXPECT_TRUE(world.onlyLiquids(100, 200, 10, 1, Liquids::WATER_ID));
    EXPECT_FALSE(world.hasLiquids(150, 200, 11, 1)) << "eleven wide is too wide";
    EXPECT_TRUE(world.onlyLiquids(200, 370, 4, 1, Liquids::WATER_ID));
    EXPECT_TRUE(world.onlyLiquids(250, 400, 4, 1, Liquids::MAGMA_ID));
    EXPECT_FALSE(world.hasLiquids(300, 380, 4, 1)) << "no surface in rows 371 to 399";
}

}  // namespace
}  // namespace tessaly
