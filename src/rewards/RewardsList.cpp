/*
 * Queues earned rewards by id and looks the row up through Reward::byId whenever one is needed.
 * New ids go in at the front, where getCurrent reads and removeCurrent erases. save writes the ids
 * front to back and load appends them in that order, so the queue keeps its order across a save.
 */
#include "rewards/RewardsList.h"

#include <nlohmann/json.hpp>

#include "Text.h"
#include "records/RecordRepairs.h"
#include "achievs/Achiev.h"
#include "quests/Quest.h"
#include "rewards/Reward.h"

namespace tessaly {

Reward* RewardsList::add(const std::string& id) {
    Reward* row = Reward::byId(id);
    if (row) _rewardsIds.insert(_rewardsIds.begin(), id);
    return row;
}

Reward* RewardsList::getCurrent() const { return _rewardsIds.empty() ? nullptr : Reward::byId(_rewardsIds.front()); }

void RewardsList::removeCurrent() {
    if (!_rewardsIds.empty()) _rewardsIds.erase(_rewardsIds.begin());
}

// Achievements are searched before quests, so an id carried by both yields the achievement's name.
std::string RewardsList::earnerTitle(const std::string& rewardId) {
    for (const auto& achiev : Achiev::ACHIEVS)
        if (achiev->rewardId == rewardId) return achiev->name;
    for (const auto& quest : Quest::QUESTS)
        if (quest->rewardId == rewardId) return quest->title();
    return {};
}

void RewardsList::load(const nlohmann::json& another, RecordRepairs* repairs) {
    const nlohmann::json* stored =
        readSection(another, KEY, nlohmann::json::value_t::array, repairs, "repair_what_rewards");
    if (!stored) return;
    for (const auto& entry : *stored) {
        // An entry that is not a string also ends as a null row, so the conversion further down
        // only meets strings.
        Reward* row = entry.is_string() ? Reward::byId(entry.get<std::string>()) : nullptr;
        if (!row) {
            if (repairs) repairs->dropped("repair_what_rewards", {}, entry);
            continue;
        }
        const std::string id = entry.get<std::string>();
        if (row->title.empty()) row->title = earnerTitle(id);
        _rewardsIds.push_back(id);
    }
}

void RewardsList::save(nlohmann::json& another) const { another[KEY] = _rewardsIds; }

}  // namespace tessaly
