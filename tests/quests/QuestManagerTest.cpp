/*
 * Drives the quest manager by setting the world's clock, the player's place, the item stores and
 * the kill counts by hand, then calling update, which is where quests complete. Results are read
 * from the manager and from the banners and rewards that the game double collects.
 */
#include "quests/QuestManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProgressionGame.h"
#include "worlds/World.h"

namespace tessaly {
namespace {

class QuestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.world = &world;
        game._player.center = {5000, 100};  // far from the west edge
    }
    bool done(const char* id) const { return game._quests.isQuestCompleted(id); }

    test::ProgressionGame game;
    World world;
    // Both references point into `game`, which must therefore be declared before them.
    QuestManager& quests = game._quests;
    Statistics& stats = game._statistics;
};

TEST_F(QuestManagerTest, TheFirstNightEndsAtEightOnASecondDayNeverOnTheFirst) {
    struct Case {
        int day, hour;
        bool done;
    };
    // Day and hour must both fit: day 3 at hour 0 fails although the day is late enough.
    for (Case c : {Case{1, 23, false}, Case{1, 8, false}, Case{2, 7, false}, Case{2, 8, true}, Case{3, 0, false}}) {
        // A completed quest stays completed, so one shared manager would carry day 2, hour 8 over
        // into the day 3 case.
        QuestManager fresh(game);
        world.day = c.day;
        world.setGameTime(c.hour, 0);
        fresh.update(16);
        EXPECT_EQ(fresh.isQuestCompleted("first_night"), c.done) << "day " << c.day << " hour " << c.hour;
    }
}

TEST_F(QuestManagerTest, KillShadowsWaitsForAllThreeInAnyOrder) {
    int Statistics::*kills[] = {&Statistics::shadowTyrantKilledCount, &Statistics::shadowImperatorKilledCount,
                                &Statistics::shadowMosquitonKilledCount};
    for (int last = 0; last < 3; ++last) {
        Statistics& s = stats;
        s.shadowTyrantKilledCount = s.shadowImperatorKilledCount = s.shadowMosquitonKilledCount = 0;
        QuestManager fresh(game);
        // With `last` at 0 the other two counts become 1 and the quest must still wait; the
        // tyrant's count then completes it.
        for (int i = 0; i < 3; ++i)
            if (i != last) s.*kills[i] = 1;
        fresh.update(16);
        EXPECT_FALSE(fresh.isQuestCompleted("kill_shadows"));
        // 2 rather than 1 shows that a count past the first kill also serves.
        s.*kills[last] = 2;
        fresh.update(16);
        EXPECT_TRUE(fresh.isQuestCompleted("kill_shadows"));
    }
}

TEST_F(QuestManagerTest, SeveralInOneStepNotifyInBookOrderEachWithItsReward) {
    stats.uniqueZombieKilledCount = 1;
    stats.uniqueBigSpiderKilledCount = 1;
    stats.activeSpawnPoint = true;
    quests.update(16);
    // The spawn point was set last yet is announced first, so the order is not that of the
    // assignments. It brings a banner but no reward, hence three banners and two rewards.
    EXPECT_EQ(game.banners, (std::vector<std::string>{"quest:spawn_point", "quest:shop", "quest:shop_exhange"}));
    // Newest first: the exchange's reward is shown before the shop's.
    EXPECT_EQ(game._rewards.ids(), (std::vector<std::string>{"quest_shop_exchange", "quest_shop"}));
    EXPECT_EQ(Reward::QUEST_SHOP->title, Quest::byId("shop")->title());
    EXPECT_EQ(quests.completedQuestCount, 3);
}

TEST_F(QuestManagerTest, TheSwordCountsInTheInventoryOnlyAndTheWestEdgeIsAColumnTest) {
    game._warehouse.add(std::make_shared<ItemStack>(Item::GROMON));
    quests.update(16);
    EXPECT_FALSE(done("sword_depths"));
    game._inventory.items[30] = std::make_shared<ItemStack>(Item::GROMON);
    // At 32 pixels a tile, x 960 is column 30, while SetUp's 5000 is column 156.
    game._player.center = {960, 15000};
    quests.update(16);
    EXPECT_TRUE(done("sword_depths"));
    EXPECT_TRUE(done("planet_core"));
}

TEST_F(QuestManagerTest, StoredQuestsStayQuietAndTheLastOneStopsThePollForGood) {
    nlohmann::json stored = {{"quests", {{"completed_quest_count", 17}, {"all_quests_completed", false}, {"a_later_quest", true}}}};
    // Leaves exactly one quest open, matching the stored count of 17.
    for (const auto& q : Quest::QUESTS)
        if (q->id != "kill_shadows") stored["quests"][q->id] = true;
    quests.load(stored);
    // Meets the condition of a quest already stored as done, which must not be announced again.
    stats.activeSpawnPoint = true;
    quests.update(16);
    EXPECT_TRUE(game.banners.empty());
    stats.shadowTyrantKilledCount = stats.shadowImperatorKilledCount = stats.shadowMosquitonKilledCount = 1;
    // The one open quest takes the count from 17 to 18 and sets the flag for all.
    quests.update(16);
    EXPECT_EQ(game.banners, (std::vector<std::string>{"quest:kill_shadows"}));
    EXPECT_EQ(quests.completedQuestCount, 18);
    EXPECT_TRUE(quests.allQuestsCompleted);
    nlohmann::json saved;
    // `saved` starts empty, so the unknown id can only come from what load kept.
    quests.save(saved);
    EXPECT_EQ(saved["quests"]["completed_quest_count"], 18);
    EXPECT_EQ(saved["quests"]["all_quests_completed"], true);
    EXPECT_EQ(saved["quests"]["a_later_quest"], true) << "an id of a later book is carried";
    EXPECT_EQ(game._statistics.completedQuestCount(), 18);
}

}  // namespace
}  // namespace tessaly
