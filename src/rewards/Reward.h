#pragma once
#include <map>
#include <memory>
#include <string>

#include "rewards/RewardItems.h"
#include "rewards/RewardType.h"

namespace tessaly {

// A bundle of items the player earns once, by an achievement or a quest. The id is what the
// player record keeps of a pending reward.
class Reward final {
public:
    static void staticInit();
    static inline std::map<std::string, std::unique_ptr<Reward>> REWARDS;
    // The row of an id, or null.
    static Reward* byId(const std::string& id);

    static inline Reward* ACHIEV_BOOK_TRAVELER = nullptr;
    static inline Reward* QUEST_SHOP = nullptr;
    static inline Reward* QUEST_SHOP_EXCHANGE = nullptr;
    static inline Reward* QUEST_8_LEVEL = nullptr;
    static inline Reward* QUEST_KILL_SHADOWS = nullptr;
    // Named by no achievement or quest, so nothing queues it; kept for its own dialog wording.
    static inline Reward* QUEST_REGISTRATION_RATE = nullptr;

    explicit Reward(std::string rewardId) : id(std::move(rewardId)) {}

    std::string id;
    int type = 0;
    std::unique_ptr<IRewardItem> rewardItem;
    // The name of what earned it, set each time it is earned; empty until then.
    std::string title;

private:
    static Reward& addReward(const std::string& id);
    Reward& setType(int kind);
    Reward& setRewardItem(std::unique_ptr<IRewardItem> item);
};

}  // namespace tessaly
