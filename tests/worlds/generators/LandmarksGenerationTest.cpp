// A whole planet from a fixed seed: every landmark present, counted from the world's tile
// entities, and every chest filled.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "support/GeneratedPlanet.h"
#include "support/PlanetMap.h"
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

// Both tests read one planet, generated once for the suite, and neither may change it, since their
// order shouldn't matter.
class LandmarksGenerationTest : public ::testing::Test {
protected:
    // release() hands the planet over to the raw static pointer, so TearDownTestSuite() has to
    // delete it.
    static void SetUpTestSuite() { planet = test::generatePlanet(51).release(); }
    static void TearDownTestSuite() {
        delete planet;
        planet = nullptr;
    }
    // Tallies tile entities by type. A kind that is absent reads as 0 through operator[], so a
    // missing landmark fails its comparison and nothing more.
    static std::map<int, int> kinds() {
        std::map<int, int> n;
        for (const auto& e : planet->tilesEntities) ++n[e->type];
        return n;
    }
    static EarthWorld* planet;
};
EarthWorld* LandmarksGenerationTest::planet = nullptr;

TEST_F(LandmarksGenerationTest, EveryLandmarkStandsInTheGeneratedPlanet) {
    // Stops the test if generation didn't finish, as the counts below would mean nothing.
    ASSERT_TRUE(planet->created);
    test::savePlanetMap(*planet, "generated_landmarks.png", 0, 0, 600, 140, 2);
    auto n = kinds();
    EXPECT_EQ(n[TileEntity::GARGOYLE_TYPE], 1) << "the catacombs";
    EXPECT_EQ(n[TileEntity::ARROW_TRAP_TYPE], 3 + 2) << "the catacombs' and one in each underground house 1";
    EXPECT_EQ(n[TileEntity::GNOME_TYPE], 1) << "the village";
    EXPECT_EQ(n[TileEntity::GNOME_ALCHEMIST_TYPE], 1);
    // Four underground houses, two of each kind, with two warriors each make the 8.
    EXPECT_EQ(n[TileEntity::GNOME_WARRIOR_TYPE], 4 + 8) << "the village's and two in each underground house";
    EXPECT_EQ(n[TileEntity::GNOME_MINER_TYPE], 2);
    // Unique mobs share one tile entity that holds their spawn points, so the kind counts once
    // however many places there are. This has to stop the test on failure, because the next line
    // dereferences the entity.
    ASSERT_EQ(n[TileEntity::STONE_GOLEM_TYPE], 1) << "the sky islands";
    EXPECT_EQ(planet->getUniqueMobSpawn(TileEntity::STONE_GOLEM_TYPE)->_pointsForSpawn.size(), 3u);
    // Lighthouse, catacombs, three houses, three islands, three fire mines, the ship's two, the
    // laboratories' eleven, and each underground house's one time in two.
    EXPECT_GE(n[TileEntity::CHEST_TYPE], 24);
    // The certain chests are 1 + 1 + 3 + 3 + 3 + 2 + 11 = 24, and the four underground houses add
    // between none and four.
    EXPECT_LE(n[TileEntity::CHEST_TYPE], 24 + 4);
    EXPECT_EQ(n[TileEntity::TREASURE_CHEST_TYPE], 10) << "nine and the first fire mine's";
    ASSERT_EQ(n[TileEntity::BIG_SPIDER_TYPE], 1) << "the spider-boss houses";
    // One point from each of four spider-boss houses, which have no lower storeys here.
    EXPECT_EQ(planet->getUniqueMobSpawn(TileEntity::BIG_SPIDER_TYPE)->_pointsForSpawn.size(), 4u);
    ASSERT_EQ(n[TileEntity::ZOMBIE_TYPE], 1) << "the fire mines";
    EXPECT_EQ(planet->getUniqueMobSpawn(TileEntity::ZOMBIE_TYPE)->_pointsForSpawn.size(), 4u);
    int crystals = 0;
    for (int x = 0; x < 600; ++x)
        for (int y = 120; y < 380; ++y) crystals += planet->blockAt(x, y) == Block::CRYSTAL_LIFE;
    EXPECT_EQ(crystals, 2) << "the mystical ruins";
    EXPECT_EQ(n[TileEntity::SPIDER_NEST_TYPE], 10);
    // The lighthouse may be on either side. The two ranges mirror each other across 600 columns:
    // 23 to 39 against 560 to 576, as 599 - 23 = 576.
    const bool left = planet->generator->leftPerform;
    int lamps = 0;
    for (int x = left ? 23 : 560; x < (left ? 40 : 577); ++x)
        for (int y = 0; y < 30; ++y) lamps += planet->blockAt(x, y) == Block::LIGHTHOUSE_LAMP;
    EXPECT_EQ(lamps, 9) << "the lighthouse lamp at the coin's edge";
    EXPECT_EQ(planet->generator->bannedYIslandsCoord.size(), 3u);
}

// One walk over the tile entities checks chests, treasure chests and spider nests by type, and the
// totals are compared after it.
TEST_F(LandmarksGenerationTest, EveryChestIsFilledAndTenHoldAKeyEach) {
    int keys = 0, swords = 0;
    for (const auto& e : planet->tilesEntities) {
        if (e->type == TileEntity::CHEST_TYPE) {
            // The type was tested just before, which is what makes the static cast valid.
            const auto& chest = static_cast<const ChestTileEntity&>(*e);
            int stacks = 0, chestKeys = 0;
            for (const auto& s : chest.items) {
                stacks += s != nullptr;
                // The slot is tested first because empty slots are null.
                chestKeys += s && s->item == Item::TREASURE_KEY;
            }
            EXPECT_GE(stacks, 2) << e->x << "," << e->y;
            EXPECT_LE(chestKeys, 1);
            // With at most one key per chest, the total at the end also gives the number of chests
            // that hold one.
            keys += chestKeys;
        } else if (e->type == TileEntity::TREASURE_CHEST_TYPE) {
            EXPECT_TRUE(e->y >= 150 && e->y <= 490) << e->y;
            const auto& chest = static_cast<const TreasureChestTileEntity&>(*e);
            // Stops the test on an empty first slot, which the next lines dereference.
            ASSERT_TRUE(chest.items[0]);
            swords += chest.items[0]->item == Item::DEMONIC_SWORD;
            EXPECT_TRUE(chest.items[0]->item == Item::GOLD_BAR || chest.items[0]->item == Item::DEMONIC_SWORD);
        } else if (e->type == TileEntity::SPIDER_NEST_TYPE) {
            EXPECT_TRUE(e->y >= 120 && e->y <= 360) << e->y;
            // A nest's tile entity must still have its web block; a later pass that dug through it
            // would show up here.
            EXPECT_EQ(planet->blockAt(e->x, e->y), Block::BIG_WEB);
        }
    }
    EXPECT_EQ(keys, ChestFillGenerator::TREASURE_KEYS);
    // One treasure chest has the sword in its first slot, and the others have gold bars there.
    EXPECT_EQ(swords, 1);
}

}  // namespace
}  // namespace tessaly
