/*
 * Reports kills, crafts, mined and placed items, life crystals and visits to a Statistics object
 * and checks which counters and flags move. One event may touch several of them, so the tests also
 * pin down what must stay unchanged. The fixture builds the item catalogues before a test uses an
 * Item, and gives Context a world with a player, whose type decides which mobs count as enemies.
 * Saving and loading go through a JSON object, with keys taken from the INT_KEYS and BOOL_KEYS
 * tables plus separately handled values such as the crystal indices.
 */
#include "Statistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Context.h"
#include "support/Catalogues.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

// Bosses are told apart by class name; these stand for the real ones.
class UTransformerEntity : public MobEntity {
public:
    UTransformerEntity() : MobEntity(0, 0, 10, 10) { unique = true; }
};
// Its kills go to shadowImperatorKilledCount, while those of UTransformerEntity go to
// gargoyleKilledCount, so renaming either class would break the match.
class UfoShadowEntity : public MobEntity {
public:
    UfoShadowEntity() : MobEntity(0, 0, 10, 10) { unique = true; }
};

class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::buildItemCatalogues();
        // Remembered so that TearDown can put back whatever world was provided before this test.
        previous = Context::world;
        Context::provideWorld(&world);
        world.setPlayer(&player);
    }
    void TearDown() override {
        // player is declared after world and so is destroyed before it. Detaching it here keeps
        // the world from holding a dead player.
        world.setPlayer(nullptr);
        Context::provideWorld(previous);
    }
    World* previous = nullptr;
    World world;
    PlayerEntity player;
    Statistics statistics;
};

TEST_F(StatisticsTest, KillsCountByUniquenessKindAndEnmity) {
    MobEntity hare(0, 0, 10, 10);
    MobEntity wolf(0, 0, 10, 10);
    // A mob is an enemy when its enemiesTypes covers the player's type. Hare, golem and ufo keep
    // the default and are not counted as enemies.
    wolf.enemiesTypes = player.type;
    MobEntity golem(0, 0, 10, 10);
    golem.unique = true;
    UTransformerEntity gargoyle;
    gargoyle.enemiesTypes = player.type;
    UfoShadowEntity ufo;

    for (const MobEntity* mob : {static_cast<const MobEntity*>(&hare), static_cast<const MobEntity*>(&wolf),
                                 static_cast<const MobEntity*>(&golem), static_cast<const MobEntity*>(&gargoyle),
                                 static_cast<const MobEntity*>(&ufo)})
        statistics.addKilledMob(*mob);
    // Ordinary and unique kills are kept apart: hare and wolf make 2, while golem, gargoyle and
    // ufo make 3. The enemy counters take only the wolf in the first group and the gargoyle in the
    // second.
    EXPECT_EQ(statistics.killedMobCount, 2);
    EXPECT_EQ(statistics.killedEnemyMobCount, 1);
    EXPECT_EQ(statistics.killedUniqueMobCount, 3);
    EXPECT_EQ(statistics.killedEnemyUniqueMobCount, 1);
    EXPECT_EQ(statistics.gargoyleKilledCount, 1);
    EXPECT_EQ(statistics.shadowImperatorKilledCount, 1);
    EXPECT_EQ(statistics.uniqueStoneGolemKilledCount, 0) << "nothing in play counts the stone golem";
}

TEST_F(StatisticsTest, CraftsCountOncePerCraftAndSetTheirFlags) {
    // The amount goes to the potion count, 3, while the call itself counts as one craft.
    statistics.addCraftedItem(*Item::HEALING_POTION, 3);
    EXPECT_EQ(statistics.craftedItemCount, 1);
    EXPECT_EQ(statistics.createdPotionCount, 3);
    EXPECT_TRUE(statistics.healingPotionCrafted);

    statistics.addCraftedItem(*Item::IRON_HELMET);
    EXPECT_FALSE(statistics.ironHelmetCrafted) << "the iron pieces set nothing";
    EXPECT_EQ(statistics.craftedMetallicItemCount, 1);
    // The bronze helmet is the item that raises ironHelmetCrafted; the iron one above only added
    // to the craft counts.
    statistics.addCraftedItem(*Item::BRONZE_HELMET);
    EXPECT_TRUE(statistics.ironHelmetCrafted);
    statistics.addCraftedItem(*Item::LEATHER_GREAVES);
    EXPECT_TRUE(statistics.leatherGreavesCrafted);
    EXPECT_EQ(statistics.craftedItemCount, 4);
}

TEST_F(StatisticsTest, MiningPlacingSmeltingAndPickingUp) {
    statistics.addMinedItem(*Item::WALL_DIRT);
    // Mining and destroying are separate tallies: after one call of each, both counters stand at
    // 1.
    statistics.addDestroyedItem(*Item::WALL_DIRT);
    EXPECT_EQ(statistics.minedItemCount, 1);
    EXPECT_EQ(statistics.destroyedItemCount, 1);
    EXPECT_EQ(statistics.minedBlockCount, 0) << "a wall is no block";
    statistics.addMinedItem(*Item::DIRT);
    EXPECT_EQ(statistics.minedBlockCount, 1);

    statistics.addPlacedItem(*Item::TORCH);
    statistics.addPlacedItem(*Item::WORKBENCH);
    // The chicken house is the item behind surinotHomePlaced.
    statistics.addPlacedItem(*Item::CHICKEN_HOUSE);
    EXPECT_EQ(statistics.placedItemCount, 3);
    EXPECT_EQ(statistics.placedTorchCount, 1);
    EXPECT_TRUE(statistics.workbenchBeenPlaced);
    EXPECT_TRUE(statistics.surinotHomePlaced);

    // Of the three items only the bar counts as ore and only the roast as roast; the wood adds to
    // neither.
    statistics.addMeltedItem(*Item::IRON_BAR);
    statistics.addMeltedItem(*Item::ROAST);
    statistics.addMeltedItem(*Item::WOOD);
    EXPECT_EQ(statistics.meltedOreCount, 1);
    EXPECT_EQ(statistics.meltedRoastCount, 1);

    statistics.addPickedUpItem(*Item::WOOD);
    EXPECT_FALSE(statistics.bookShadowsPickedUp);
    statistics.addPickedUpItem(*Item::BOOK_SHADOWS);
    EXPECT_TRUE(statistics.bookShadowsPickedUp);
}

TEST_F(StatisticsTest, EachLifeCrystalCountsOnceAndThreeAtMost) {
    statistics.foundCrystalLife(10, 20);
    statistics.foundCrystalLife(10, 20);
    EXPECT_EQ(statistics.crystalLifeFound, 1);
    // A position is stored as x + y * world width, here 10 + 20 * 600 = 12010. The same position
    // again gives the same index, so the second find adds nothing.
    EXPECT_EQ(statistics.crystalLifeIndices, std::vector<int>{10 + 20 * 600});
    statistics.foundCrystalLife(1, 1);
    statistics.foundCrystalLife(2, 2);
    // Three crystals are already known, so a new position changes neither the count nor the list.
    statistics.foundCrystalLife(3, 3);
    EXPECT_EQ(statistics.crystalLifeFound, 3);
    EXPECT_EQ(statistics.crystalLifeIndices.size(), 3u);
}

TEST_F(StatisticsTest, TheDayCounterOnTheClock) {
    constexpr double HOUR = 3'600'000;
    struct Visit {
        double hour;
        int day;
        bool newDay;
    };
    // The first visit ever is day 1; under 24 hours, or a clock set back, gives nothing; a gap
    // of many days still adds one.
    const Visit visits[] = {{1000, 1, true},  {1023.5, 1, false}, {1024, 2, true},  {1000, 2, false},
                            {1047.9, 2, false}, {1048, 3, true}, {5000, 4, true}};
    double now = 0;
    // The clock reads now by reference, so each assignment in the loop below moves the time that
    // Statistics sees.
    statistics.clock = [&now] { return now; };
    for (const Visit& v : visits) {
        // Visits that give nothing do not move the starting point. Hour 1024 counts from 1000, not
        // from 1023.5, and 1047.9 counts from 1024, which is only 23.9 hours, although the clock
        // showed 1000 in between.
        now = v.hour * HOUR;
        statistics.setCounterDays();
        EXPECT_EQ(statistics.rewardDayCounter, v.day) << v.hour;
        EXPECT_EQ(statistics.newDay, v.newDay) << v.hour;
    }
}

TEST_F(StatisticsTest, EveryStoredKeyRoundTripsAndTheGameFlagsDoNot) {
    nlohmann::json fresh = nlohmann::json::object();
    // A new object already writes its full set of keys, defaults included. NaN in the visit time
    // means there has been no visit yet.
    Statistics().save(fresh);
    EXPECT_EQ(fresh.size(), 42u);
    EXPECT_TRUE(std::isnan(fresh["reward_last_enterance_hours"].get<double>()));

    // Each integer key its own value, each flag set, so a swapped pair shows.
    nlohmann::json stored = nlohmann::json::object();
    int n = 1;
    for (const auto& [key, field] : Statistics::INT_KEYS) stored[key] = n++;
    for (const auto& [key, field] : Statistics::BOOL_KEYS) stored[key] = true;
    // Set by hand, after the loop, so that the count agrees with the two indices on the next line.
    stored["crystal_life_found"] = 2;
    stored["crystal_life_indices"] = {5, 6};
    stored["reward_last_enterance_hours"] = 491234.25;
    statistics.workbenchBeenPlaced = statistics.bookShadowsPickedUp = true;
    Statistics loaded;
    loaded.load(stored);
    EXPECT_FALSE(loaded.workbenchBeenPlaced);
    // Checked directly, because two fields swapped in the key table would be swapped back on
    // saving and would still pass the round trip below.
    EXPECT_EQ(loaded.shadowMosquitonKilledCount, stored["shadow_mosquiton_killed_count"].get<int>());
    EXPECT_EQ(loaded.shadowTyrantKilledCount, stored["shadow_tyrant_killed_count"].get<int>());
    nlohmann::json again = nlohmann::json::object();
    loaded.save(again);
    EXPECT_EQ(again, stored);

    // Missing keys give a new game's values, mistyped ones too.
    Statistics partial;
    // A string in place of a number and a number in place of a flag are passed over like missing
    // keys, without an exception.
    partial.load(nlohmann::json{{"killed_mob_count", "many"}, {"saved_planet", 1}});
    EXPECT_EQ(partial.killedMobCount, 0);
    EXPECT_FALSE(partial.savedPlanet);
    EXPECT_TRUE(std::isnan(partial.rewardLastEnteranceHours));
}

}  // namespace
}  // namespace tessaly
