/*
 * Builds the table of rewards, which owns them, and publishes each row through a static pointer as
 * well. The item catalogue must be filled before staticInit runs, because the bundles take the
 * item pointers at that moment and addItem throws on null.
 */
#include "rewards/Reward.h"

#include "worlds/Item.h"

namespace tessaly {

Reward* Reward::byId(const std::string& id) {
    // Uses find because operator[] would insert an empty row for an unknown id.
    auto found = REWARDS.find(id);
    return found == REWARDS.end() ? nullptr : found->second.get();
}

Reward& Reward::addReward(const std::string& id) {
    auto& slot = REWARDS[id];
    // Adding an id a second time destroys the earlier reward, and pointers to it dangle.
    slot = std::make_unique<Reward>(id);
    return *slot;
}

Reward& Reward::setType(int kind) {
    type = kind;
    return *this;
}

// Takes ownership of the bundle and destroys any set before.
Reward& Reward::setRewardItem(std::unique_ptr<IRewardItem> item) {
    rewardItem = std::move(item);
    return *this;
}

void Reward::staticInit() {
    // Destroys all rows, so pointers from an earlier byId call become invalid; the static ones are
    // assigned anew below.
    REWARDS.clear();
    auto items = [](std::initializer_list<const Item*> list) {
        auto bundle = std::make_unique<RewardItems>();
        for (const Item* item : list) bundle->addItem(item);
        return bundle;
    };
    ACHIEV_BOOK_TRAVELER = &addReward("achiev_book_traveler")
                                .setType(RewardType::ACHIEV)
                                .setRewardItem(items({Item::GRINDOL_CROWN, Item::THRONE, Item::MECHANICAL_GUARD}));
    QUEST_SHOP = &addReward("quest_shop").setType(RewardType::QUEST).setRewardItem(items({Item::SHOP_EXCHANGE}));
    QUEST_SHOP_EXCHANGE =
        &addReward("quest_shop_exchange").setType(RewardType::QUEST).setRewardItem(items({Item::BLASTER}));
    QUEST_8_LEVEL = &addReward("quest_8_level")
                         .setType(RewardType::QUEST)
                         .setRewardItem(items({Item::STICK_SHADOW, Item::BOOK_OF_MEMORIES_PART2}));
    QUEST_KILL_SHADOWS =
        &addReward("quest_kill_shadows").setType(RewardType::QUEST).setRewardItem(items({Item::FLAMETHROWER}));
    QUEST_REGISTRATION_RATE = &addReward("quest_registration_rate")
                                   .setType(RewardType::REGISTRATION)
                                   .setRewardItem(items({Item::PIRATE_HELMET, Item::PIRATE_JACKET, Item::PIRATE_SKIRT,
                                                         Item::PURPLE_HOME, Item::DRAGON_HELMET}));
}

}  // namespace tessaly
