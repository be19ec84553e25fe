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

class LandmarksGenerationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { planet = test::generatePlanet(51).release(); }
    static void TearDownTestSuite() {
        delete planet;
        planet = nullptr;
    }
    static std::map<int, int> kinds() {
        std::map<int, int> n;
        for (const auto& e : planet->tilesEntities) ++n[e->type];
        return n;
    }
    static EarthWorld* planet;
};
EarthWorld* LandmarksGenerationTest::planet = nullptr;

TEST_F(LandmarksGenerationTest, EveryLandmarkStandsInTheGeneratedPlanet) {
    ASSERT_TRUE(planet->created);
    test::savePlanetMap(*planet, "generated_landmarks.png", 0, 0, 600, 140, 2);
    auto n = kinds();
    EXPECT_EQ(n[TileEntity::GARGOYLE_TYPE], 1) << "the catacombs";
    EXPECT_EQ(n[TileEntity::ARROW_TRAP_TYPE], 3);
    EXPECT_EQ(n[TileEntity::GNOME_TYPE], 1) << "the village";
    EXPECT_EQ(n[TileEntity::GNOME_ALCHEMIST_TYPE], 1);
    EXPECT_EQ(n[TileEntity::GNOME_WARRIOR_TYPE], 4);
    EXPECT_EQ(n[TileEntity::GNOME_MINER_TYPE], 2);
    ASSERT_EQ(n[TileEntity::STONE_GOLEM_TYPE], 1) << "the sky islands";
    EXPECT_EQ(planet->getUniqueMobSpawn(TileEntity::STONE_GOLEM_TYPE)->_pointsForSpawn.size(), 3u);
    EXPECT_EQ(n[TileEntity::CHEST_TYPE], 8) << "lighthouse, catacombs, three houses, three islands";
    EXPECT_EQ(n[TileEntity::TREASURE_CHEST_TYPE], 9);
    EXPECT_EQ(n[TileEntity::SPIDER_NEST_TYPE], 10);
    const bool left = planet->generator->leftPerform;
    int lamps = 0;
    for (int x = left ? 23 : 560; x < (left ? 40 : 577); ++x)
        for (int y = 0; y < 30; ++y) lamps += planet->blockAt(x, y) == Block::LIGHTHOUSE_LAMP;
    EXPECT_EQ(lamps, 9) << "the lighthouse lamp at the coin's edge";
    EXPECT_EQ(planet->generator->bannedYIslandsCoord.size(), 3u);
}

TEST_F(LandmarksGenerationTest, EveryChestIsFilledAndEachHoldsAKeyWhileThereAreFewerThanTen) {
    int keys = 0;
    for (const auto& e : planet->tilesEntities) {
        if (e->type == TileEntity::CHEST_TYPE) {
            const auto& chest = static_cast<const ChestTileEntity&>(*e);
            int stacks = 0, chestKeys = 0;
            for (const auto& s : chest.items) {
                stacks += s != nullptr;
                chestKeys += s && s->item == Item::TREASURE_KEY;
            }
            EXPECT_GT(stacks, 2) << e->x << "," << e->y;
            EXPECT_EQ(chestKeys, 1);
            keys += chestKeys;
        } else if (e->type == TileEntity::TREASURE_CHEST_TYPE) {
            EXPECT_TRUE(e->y >= 150 && e->y <= 490) << e->y;
            const auto& chest = static_cast<const TreasureChestTileEntity&>(*e);
            ASSERT_TRUE(chest.items[0]);
            EXPECT_EQ(chest.items[0]->item, Item::GOLD_BAR);
        } else if (e->type == TileEntity::SPIDER_NEST_TYPE) {
            EXPECT_TRUE(e->y >= 120 && e->y <= 360) << e->y;
            EXPECT_EQ(planet->blockAt(e->x, e->y), Block::BIG_WEB);
        }
    }
    EXPECT_EQ(keys, 8);
}

}  // namespace
}  // namespace tessaly
