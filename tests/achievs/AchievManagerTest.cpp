/*
 * Runs the achievement manager inside a test::ProgressionGame and checks when achievements open,
 * what is announced and what is saved. A test changes the statistics or the player directly, then
 * calls update(), which polls those values and opens the rows that have reached their threshold.
 * Openings appear as strings in game.banners, and the book achievement also queues a reward. An
 * open row stays open, while its value keeps following the game.
 */
#include "achievs/AchievManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProgressionGame.h"

namespace tessaly {
namespace {

class AchievManagerTest : public ::testing::Test {
protected:
    test::ProgressionGame game;
    // Both references point into game, so it has to be declared before them.
    AchievManager& achievs = game._achievs;
    Statistics& stats = game._statistics;
};

TEST_F(AchievManagerTest, EachOpensWhenItsValueReachesTheThresholdAndNotBefore) {
    struct Case {
        const char* id;
        // A pointer to member lets one loop drive a different counter for each row.
        int Statistics::*field;
        int required;
    };
    const Case cases[] = {
        {"hero", &Statistics::killedEnemyMobCount, 500},      {"auror", &Statistics::killedEnemyUniqueMobCount, 10},
        {"digger", &Statistics::minedBlockCount, 3000},       {"doer", &Statistics::crystalLifeFound, 3},
        {"dwarf_soul", &Statistics::openedTreasureChests, 10}, {"alchemist", &Statistics::createdPotionCount, 30},
        {"master_fire", &Statistics::meltedOreCount, 150},    {"smith", &Statistics::craftedMetallicItemCount, 20},
        {"gardener", &Statistics::grownFlowerCount, 30},
    };
    for (const Case& c : cases) {
        // One below the threshold must stay closed and the exact threshold must open, so the
        // comparison includes equality.
        stats.*c.field = c.required - 1;
        achievs.update(16);
        EXPECT_FALSE(achievs.isOpen(c.id)) << c.id;
        stats.*c.field = c.required;
        achievs.update(16);
        EXPECT_TRUE(achievs.isOpen(c.id)) << c.id;
    }
    // Rows opened early in the loop are polled again by every later update, yet each leaves a
    // single banner.
    EXPECT_EQ(game.banners.size(), std::size(cases));
    EXPECT_TRUE(game.bubbles.empty());
}

TEST_F(AchievManagerTest, TravelerOpensAtTheDeepestTenRowsAndItsValueFollowsThePlayer) {
    // 15680 is 490 * 32, the top of the last ten rows in a world 500 tiles deep; 15679 still lies
    // in the row above.
    game._player.center.y = 15679;
    achievs.update(16);
    EXPECT_FALSE(achievs.isOpen("traveler"));
    game._player.center.y = 15680;
    achievs.update(16);
    EXPECT_TRUE(achievs.isOpen("traveler"));
    game._player.center.y = 100;
    achievs.update(16);
    nlohmann::json saved;
    achievs.save(saved);
    EXPECT_EQ(saved["achievs"]["traveler"], (nlohmann::json{{"open", true}, {"value", 0}})) << "open for good";
}

TEST_F(AchievManagerTest, SeveralOpeningInOneStepNotifyInCatalogueOrder) {
    // The counters are set in a different order from the banners expected below, so that order can
    // only come from the catalogue.
    stats.grownFlowerCount = 30;
    stats.killedEnemyMobCount = 500;
    stats.meltedOreCount = 150;
    achievs.update(16);
    EXPECT_EQ(game.banners, (std::vector<std::string>{"achiev:hero", "achiev:master_fire", "achiev:gardener"}));
    achievs.update(16);
    EXPECT_EQ(game.banners.size(), 3u) << "an open row never notifies again";
}

TEST_F(AchievManagerTest, BookTravelerOpensTheStepAfterTheSixteenthQuestAndQueuesItsReward) {
    for (const char* id : {"first_night", "spawn_point", "health_and_protection", "level_up", "mine_ores",
                           "metall_items", "ranged_attack", "gardener", "alchemist", "pet", "book_shadows",
                           "planet_core", "kill_gargoyle", "shop", "shop_exhange"})
        game._quests.load({{"quests", {{id, true}}}});
    // Matches the fifteen quests marked as done above; the one completed through experience makes
    // it sixteen.
    game._quests.completedQuestCount = 15;
    game._player.setExperience(1'000'000);  // the eighth-level quest completes now
    game._player.center.x = 5000;
    // The step's order: achievements, then quests.
    achievs.update(16);
    game._quests.update(16);
    EXPECT_EQ(game._quests.completedQuestCount, 16) << "8_level completes now";
    EXPECT_FALSE(achievs.isOpen("book_traveler")) << "quests are polled after the achievements";
    // Only this second poll sees the count of 16 that the quests left behind after the first.
    achievs.update(16);
    ASSERT_TRUE(achievs.isOpen("book_traveler"));
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_GE(game._rewards.rewardCount(), 1);
    EXPECT_EQ(game._rewards.ids().front(), "achiev_book_traveler");
    EXPECT_EQ(Reward::ACHIEV_BOOK_TRAVELER->title, Achiev::byId("book_traveler")->name);
}

TEST_F(AchievManagerTest, AStoredOpenRowStaysQuietAndKeepsBeingPolled) {
    // The stored row is already open, so passing 500 announces nothing. The unknown id is ignored
    // on loading: it is not saved again, and asking for it throws.
    achievs.load({{"achievs", {{"hero", {{"open", true}, {"value", 3}}}, {"a_later_one", {{"open", true}}}}}});
    stats.killedEnemyMobCount = 600;
    achievs.update(16);
    EXPECT_TRUE(game.banners.empty());
    nlohmann::json saved;
    achievs.save(saved);
    // The stored 3 has been replaced by the polled 600.
    EXPECT_EQ(saved["achievs"]["hero"]["value"], 600);
    EXPECT_FALSE(saved["achievs"].contains("a_later_one"));
    EXPECT_EQ(saved["achievs"]["auror"], (nlohmann::json{{"open", false}, {"value", 0}}));
    EXPECT_THROW((void)achievs.isOpen("a_later_one"), std::out_of_range);
}

TEST(AchievTest, DescriptionsGroupTheRequiredValuesDigits) {
    // There is no fixture here, so the catalogues must be built before the rows are walked.
    test::buildProgressionCatalogues();
    for (const auto& row : Achiev::ACHIEVS) row->reinitLanguage();
    // The digits are grouped in threes with a dot, so 3000 reads 3.000.
    EXPECT_EQ(Achiev::byId("digger")->description, "Mine 3.000 blocks.");
}

}  // namespace
}  // namespace tessaly
