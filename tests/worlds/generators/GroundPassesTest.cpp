/*
 * Runs the passes for lakes, sand and clay, ores and grass over ground laid by hand, then reads
 * the tiles and liquids they leave. The tests share one way of shaping the land: a wide flat
 * stretch is laid first, and narrower calls over it lower parts of the surface. That order
 * matters, since a later call replaces what an earlier one laid. A pass works on the world as it
 * stands, so the land has to be finished before generate() is called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "worlds/Item.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/ClusterGenerators.h"
#include "worlds/generators/GrassGenerator.h"
#include "worlds/generators/LakesGenerator.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {
namespace {

class GroundPassesTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        test::PassQueue::install(world);
    }
    // Dirt from row g for ten rows, stone under it, over columns beg .. end.
    void ground(int beg, int end, int g) {
        for (int x = beg; x <= end; ++x) {
            // Clearing down to the new surface is what turns a second call into a dip: after
            // ground(100, 499, 45), ground(149, 155, 49) empties rows 45 to 48.
            for (int y = 30; y < g; ++y) world.removeBlock(x, y, nullptr);
            for (int y = g; y < g + 10; ++y) put(x, y, Block::DIRT);
            for (int y = g + 10; y < 100; ++y) put(x, y, Block::STONE);
        }
    }
    // Both row limits are included, over the full 600 columns.
    int count(int blockId, int y0, int y1) const {
        int n = 0;
        for (int x = 0; x < 600; ++x)
            for (int y = y0; y <= y1; ++y) n += idAt(x, y) == blockId;
        return n;
    }
};

TEST_F(GroundPassesTest, ADipFourDeepComingBackToItsRimIsALake) {
    ground(100, 499, 45);
    ground(149, 155, 49);  // four rows deep; the lake opened at 148 closes at 156
    ground(201, 207, 48);  // three rows deep: no lake
    LakesGenerator lakes(world);
    lakes.generate();
    for (int x = 149; x <= 155; ++x) {
        // Water fills the four rows 45 to 48. A column where a gilliweed seedling grew at row 47
        // isn't plain water any more and is accepted too.
        EXPECT_TRUE(world.onlyLiquids(x, 45, 1, 4, Liquids::WATER_ID) || idAt(x, 47) == Block::GILLIWEED_SEEDLING->id) << x;
        EXPECT_EQ(world.tileAt(x, 44).liquidId(), 0) << "the surface is the rim's row";
        // The bed replaces the dirt from the bottom down: sand in rows 49 to 51, clay in 52 and
        // 53, dirt again from 54.
        EXPECT_TRUE(world.onlyBlocks(x, 49, 1, 3, Block::SAND->id)) << x;
        EXPECT_TRUE(world.onlyBlocks(x, 52, 1, 2, Block::CLAY->id)) << x;
        EXPECT_EQ(idAt(x, 54), Block::DIRT->id);
    }
    for (int x : {148, 156}) {
        EXPECT_FALSE(world.hasLiquids(x, 40, 1, 20)) << "the rims get a bed but no water";
        EXPECT_TRUE(world.onlyBlocks(x, 45, 1, 3, Block::SAND->id)) << x;
    }
    // Stops at column 147, just short of the rim at 148; the next check starts at 157, just past
    // the other rim, and takes in the shallow dip at 201.
    EXPECT_FALSE(world.hasLiquids(100, 40, 48, 20));
    EXPECT_FALSE(world.hasLiquids(157, 40, 343, 20)) << "flat ground and a shallow dip stay dry";
}

TEST_F(GroundPassesTest, TheSpawnStretchNeverOpensOrClosesALake) {
    ground(100, 499, 45);
    // Five rows deep and back to its rim on both sides, so only its place keeps it dry. The
    // untouched dirt at row 50 shows that no bed was laid either.
    ground(290, 298, 50);  // a lake's dip anywhere else
    LakesGenerator lakes(world);
    lakes.generate();
    EXPECT_FALSE(world.hasLiquids(270, 40, 60, 20));
    EXPECT_TRUE(world.onlyBlocks(290, 50, 9, 1, Block::DIRT->id));
}

TEST_F(GroundPassesTest, SandAndClayClustersUnderTheSurfaceAndOresInTheirBands) {
    ground(0, 599, 45);
    for (int x = 0; x < 600; ++x)
        for (int y = 100; y < 403; ++y) put(x, y, Block::STONE);
    // The magma rows hold no blocks, so a block found there later was put in by the ore pass.
    for (int x = 0; x < 600; ++x)
        for (int y = 403; y < 493; ++y) world.setLiquid(x, y, Liquids::MAGMA_ID);
    SandsAndClaysGenerator sands(world);
    sands.generate();
    EXPECT_GE(count(Block::SAND->id, 0, 499), 400);
    // The pass places whole clusters until it has enough, so the last one may carry the count a
    // little past 400.
    EXPECT_LE(count(Block::SAND->id, 0, 499), 411);
    // Equal counts for the band and for the whole height mean that no sand lies outside rows 53 to
    // 82.
    EXPECT_EQ(count(Block::SAND->id, 53, 82), count(Block::SAND->id, 0, 499));
    EXPECT_GE(count(Block::CLAY->id, 53, 82), 400);
    EXPECT_EQ(count(Block::CLAY->id, 53, 82), count(Block::CLAY->id, 0, 499));
    OresGenerator ores(world);
    ores.generate();
    EXPECT_GE(count(Block::FIRE_IRON_ORE->id, 403, 499), 1) << "fire-iron ore takes the place of magma";
    for (int x = 0; x < 600; ++x)
        for (int y = 403; y < 493; ++y) {
            const int id = idAt(x, y);
            ASSERT_TRUE(id == 0 || id == Block::FIRE_IRON_ORE->id) << x << "," << y;
            // An ore tile must have lost its magma, as a tile shouldn't hold both.
            if (id) ASSERT_EQ(world.tileAt(x, y).liquidId(), 0);
        }
}

TEST_F(GroundPassesTest, ABandWithNothingToConvertGivesUpInsteadOfDrawingForever) {
    // No ground is laid here, so the pass finds nothing to turn into sand or clay.
    SandsAndClaysGenerator sands(world);
    EXPECT_THROW(sands.generate(), GenerationError);
}

TEST_F(GroundPassesTest, GrassTakesTheTopDirtOfEveryColumnInItsRows) {
    ground(10, 19, 50);
    ground(20, 20, 66);  // too deep for grass
    // Stone at row 49 covers the dirt at row 50. The scan then tries row 51, which has dirt over
    // it, so the column ends without grass.
    put(12, 49, Block::STONE);  // a hard block over the top dirt: the scan goes on down
    world.setBlock(14, 49, *Block::TREE);  // a trunk is no hard block
    GrassGenerator grass(world);
    grass.generate();
    EXPECT_EQ(idAt(10, 50), Block::GRASS->id);
    EXPECT_EQ(idAt(12, 50), Block::DIRT->id);
    EXPECT_EQ(idAt(12, 51), Block::DIRT->id) << "dirt under dirt has a hard block above it too";
    EXPECT_EQ(idAt(14, 50), Block::GRASS->id);
    EXPECT_EQ(idAt(14, 49), Block::TREE->id) << "nothing grows on a covered grass tile";
    EXPECT_EQ(idAt(20, 66), Block::DIRT->id);
    // Columns 12 and 14 are left out because their row 49 is already taken by stone and a trunk.
    for (int x : {10, 11, 13, 15, 16}) EXPECT_NE(idAt(x, 49), 0) << "a flower, a seedling or tall grass at " << x;
}

}  // namespace
}  // namespace tessaly
