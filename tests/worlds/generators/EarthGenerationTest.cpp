/*
 * Generates a whole planet from a fixed seed and checks the finished world: its bottom layers,
 * liquids, ore bands, spawn area and the spacing of cave plants. The planet is built once for the
 * suite and shared by the tests, which only read it. One test generates a second planet from the
 * same seed and compares the two tile by tile. The last test needs no finished planet and looks at
 * the table of passes, their order and the number of steps each takes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <memory>
#include <vector>

#include "Context.h"
#include "support/Catalogues.h"
#include "support/GeneratedPlanet.h"
#include "support/PlanetMap.h"
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/generators/EarthWorldGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/generators/TreesGenerator.h"

namespace tessaly {
namespace {

using test::generatePlanet;

class EarthGenerationTest : public ::testing::Test {
protected:
    // Ownership passes from the smart pointer to the raw static one, so the teardown has to delete
    // it. A test that changed this planet would affect those that run after it.
    static void SetUpTestSuite() { planet = generatePlanet(20261229).release(); }
    static void TearDownTestSuite() {
        delete planet;
        planet = nullptr;
    }
    static int idAt(int x, int y) { return planet->tileAt(x, y).blockId(); }
    static EarthWorld* planet;
};
EarthWorld* EarthGenerationTest::planet = nullptr;

TEST_F(EarthGenerationTest, TheQueueMakesAPlanetAndSavesItsMap) {
    ASSERT_TRUE(planet && planet->created);
    test::savePlanetMap(*planet, "generated_planet.png");
    test::savePlanetMap(*planet, "generated_start_area.png", 260, 20, 80, 60, 6);
    for (int x = 0; x < 600; ++x) {
        ASSERT_EQ(idAt(x, 496), Block::CORE->id) << x;
        for (int y : {493, 494, 495, 497, 498, 499}) ASSERT_EQ(idAt(x, y), Block::BEDROCK->id) << x << "," << y;
        // The open sky: the lighthouse's roof reaches row 4 at the highest, the sky islands row 5.
        for (int y = 0; y < 4; ++y) ASSERT_EQ(planet->tileAt(x, y).wallId(), 0) << x;
    }
    int water = 0, magma = 0;
    // A tile without liquid also ends up selecting the water counter, but it adds 0 there, so only
    // real liquid is counted.
    for (const Tile& t : planet->tiles) (t.liquidId() == Liquids::WATER_ID ? water : t.liquidId() == Liquids::MAGMA_ID ? magma : water) += t.liquidId() ? 1 : 0;
    EXPECT_GT(water, 1000);
    EXPECT_GT(magma, 1000);
}

TEST_F(EarthGenerationTest, TheOresLieInTheirBands) {
    struct Band {
        const Block* ore;
        int beg, end, count;
    };
    // Each entry gives the first row, the last row and the least number of ore tiles.
    const Band bands[] = {{Block::COAL_ORE, 80, 360, 450},    {Block::BRONZE_ORE, 50, 150, 320},
                          {Block::IRON_ORE, 120, 210, 320},   {Block::GOLD_ORE, 200, 300, 320},
                          {Block::DIAMOND_ORE, 290, 400, 320}, {Block::FIRE_IRON_ORE, 390, 490, 320}};
    for (const Band& band : bands) {
        int count = 0;
        for (int x = 0; x < 600; ++x)
            for (int y = 0; y < 500; ++y)
                if (idAt(x, y) == band.ore->id) {
                    ++count;
                    // Ore may lie up to two rows beyond its band, so coal with the band 80 to 360
                    // is accepted from row 78 to row 362.
                    EXPECT_GE(y, band.beg - 2);
                    EXPECT_LE(y, band.end + 2);
                }
        EXPECT_GE(count, band.count) << band.ore->id;
        // The amount may run over by at most nine tiles: coal must come to between 450 and 459.
        EXPECT_LE(count, band.count + 9) << band.ore->id;
    }
}

TEST_F(EarthGenerationTest, TheShipStandsOnTheGroundOfTheSpawnColumn) {
    EXPECT_EQ(planet->spawnPlayerX, 300);
    // The ground row is two below the spawn row, and the hull is checked upwards from there, with
    // ground - 1 as its lowest row.
    const int ground = planet->spawnPlayerY + 2;
    EXPECT_TRUE(planet->hasHardBlock(300, ground));
    EXPECT_EQ(idAt(296, ground - 1), 0) << "the hull leaves its bottom-left corner empty";
    EXPECT_EQ(idAt(298, ground - 1), Block::SPACE_SHIP->id);
    EXPECT_EQ(idAt(301, ground - 2), Block::SPACE_SHIP->id);
    EXPECT_EQ(idAt(301, ground - 5), 0) << "nor its top-right one";
    // Trees are kept out of a strip wider than the hull, which is probed here between columns 296
    // and 301.
    for (int x = 294; x <= 305; ++x)
        for (int y = 20; y < 60; ++y) EXPECT_NE(idAt(x, y), Block::TREE->id) << x << "," << y;
}

TEST_F(EarthGenerationTest, CaveFloraKeepsItsSpacingAndNoSeedlingGrowsNearTheSpawn) {
    struct Spacing {
        std::vector<int> ids;
        int apart;
    };
    // Both corals share one entry, so the distance of five also holds between a blue and a green
    // one.
    for (const Spacing& s : {Spacing{{Block::BLUE_CORAL->id, Block::GREEN_CORAL->id}, 5}, Spacing{{Block::FIREFLOWER->id}, 3},
                             Spacing{{Block::PERESVET->id}, 4}}) {
        std::vector<std::pair<int, int>> found;
        for (int x = 0; x < 600; ++x)
            for (int y = 80; y < 490; ++y)
                for (int id : s.ids)
                    if (idAt(x, y) == id) found.emplace_back(x, y);
        // Without this check a planet with none of these plants would pass the pair loop without
        // comparing anything.
        EXPECT_FALSE(found.empty()) << s.ids.front();
        for (size_t i = 0; i < found.size(); ++i)
            for (size_t j = i + 1; j < found.size(); ++j)
                EXPECT_FALSE(std::abs(found[i].first - found[j].first) <= s.apart &&
                             std::abs(found[i].second - found[j].second) <= s.apart)
                    << s.ids.front() << " at " << found[i].first << "," << found[i].second;
    }
    for (int x = 285; x <= 312; ++x)
        for (int y = 30; y < 70; ++y) EXPECT_NE(idAt(x, y), Block::TREE_SEEDLING->id) << x << "," << y;
}

TEST_F(EarthGenerationTest, TheSameSeedGivesTheSamePlanetByteForByte) {
    auto again = generatePlanet(20261229);
    ASSERT_TRUE(again && again->created);
    // The sizes must match before the loop, which uses one index for both planets.
    ASSERT_EQ(again->tiles.size(), planet->tiles.size());
    size_t differing = 0;
    // Both data words of each tile are compared, but tile entities only by their number further
    // down, so a difference in a chest's contents would not show here.
    for (size_t i = 0; i < planet->tiles.size(); ++i)
        differing += planet->tiles[i].data != again->tiles[i].data ||
                     planet->tiles[i].additionalData != again->tiles[i].additionalData;
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(again->spawnPlayerY, planet->spawnPlayerY);
    EXPECT_EQ(again->tilesEntities.size(), planet->tilesEntities.size());
}

// Fifty-six calls, and two more for the caves, which take three steps so that none passes a
// frame's budget.
TEST(EarthPassTableTest, TwentyThreePassesMakeFiftyEightCalls) {
    test::buildItemCatalogues();
    EarthWorld world;
    // The context is global, so the world that was set before is remembered and put back at the
    // end, or later tests would be left with a pointer to this local one.
    World* before = Context::world;
    Context::provideWorld(&world);
    {
        EarthWorldGenerator table(world);
        table.init();
        table.generate();
        EXPECT_EQ(table.items().size(), 23u);
        EXPECT_EQ(table.callsTotal(), 58);
        EXPECT_EQ(table.items()[7].generationTotal, 3) << "the caves eighth, in three steps";
        EXPECT_EQ(table.items()[9].generationTotal, 4) << "the fire mines tenth";
        // Comparing the generator's address pins down which pass holds the place, where the step
        // count alone could fit another.
        EXPECT_EQ(table.items()[10].generator, table.trees.get()) << "the trees eleventh";
        EXPECT_EQ(table.items()[12].generationTotal, 8) << "the laboratories thirteenth";
        EXPECT_EQ(table.items().back().generator, table.chestFill.get()) << "the chest loot last";
    }
    Context::provideWorld(before);
}

}  // namespace
}  // namespace tessaly
