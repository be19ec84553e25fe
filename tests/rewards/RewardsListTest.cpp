/*
 * Checks the list of pending rewards: ids go in, the newest comes out first, and the list survives
 * being saved to JSON and loaded back. Both tests build the progression catalogues first, because
 * the Reward, Quest and Achiev rows they compare against are shared static objects.
 */
#include "rewards/RewardsList.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProgressionGame.h"

namespace tessaly {
namespace {

TEST(RewardsListTest, NewestFirstAndEachRowGivesItsItemsWhole) {
    test::buildProgressionCatalogues();
    RewardsList list;
    list.add("quest_8_level");
    list.add("quest_kill_shadows");
    ASSERT_EQ(list.rewardCount(), 2);
    EXPECT_EQ(list.getCurrent(), Reward::QUEST_KILL_SHADOWS);
    list.removeCurrent();
    EXPECT_EQ(list.getCurrent(), Reward::QUEST_8_LEVEL);

    WarehouseInventory warehouse;
    Reward::QUEST_KILL_SHADOWS->rewardItem->give(warehouse);
    ASSERT_TRUE(warehouse.contains(Item::FLAMETHROWER));
    const ItemStackPtr& given = warehouse.items[0];
    if (Item::FLAMETHROWER->durability > 0) {
        EXPECT_EQ(given->durability(), Item::FLAMETHROWER->durability);
    }
    EXPECT_TRUE(warehouse.hasNewItem);
    // The row's own stacks are copied, never handed over.
    auto& bundle = dynamic_cast<RewardItems&>(*Reward::QUEST_KILL_SHADOWS->rewardItem);
    EXPECT_NE(bundle.itemsStacks()[0].get(), given.get());
}

TEST(RewardsListTest, APendingRewardSurvivesTheRecordAndGetsBackItsTitle) {
    test::buildProgressionCatalogues();
    RewardsList list;
    list.add("quest_shop");
    list.add("achiev_book_traveler");
    nlohmann::json another;
    list.save(another);
    EXPECT_EQ(another["rewards"], nlohmann::json({"achiev_book_traveler", "quest_shop"}));

    // Blanking the titles on the shared rows means the title checks below can pass only if load()
    // fills them in again.
    Reward::QUEST_SHOP->title.clear();
    Reward::ACHIEV_BOOK_TRAVELER->title.clear();
    RewardsList restored;
    // The saved array runs newest first, so this id without a row sits in the oldest place; load()
    // must drop it and keep the other two in order.
    another["rewards"].push_back("a_reward_of_later");
    restored.load(another);
    EXPECT_EQ(restored.ids(), (std::vector<std::string>{"achiev_book_traveler", "quest_shop"}));
    EXPECT_EQ(Reward::QUEST_SHOP->title, Quest::byId("shop")->title());
    EXPECT_EQ(Reward::ACHIEV_BOOK_TRAVELER->title, Achiev::byId("book_traveler")->name);
    EXPECT_EQ(Reward::QUEST_SHOP_EXCHANGE->id, Quest::byId("shop_exhange")->rewardId);
}

}  // namespace
}  // namespace tessaly
