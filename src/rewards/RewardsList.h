#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tessaly {

class Reward;
class RecordRepairs;

// The running game's pending rewards, newest first; the front one is shown next.
class RewardsList final {
public:
    static constexpr const char* KEY = "rewards";

    int rewardCount() const { return int(_rewardsIds.size()); }
    // Inserts at the front; the row of the id, or null for an id without one (nothing is queued).
    Reward* add(const std::string& id);
    // The front row, or null when none is pending.
    Reward* getCurrent() const;
    void removeCurrent();
    const std::vector<std::string>& ids() const { return _rewardsIds; }

    // Appends the stored ids in order. An id that names no reward is dropped, since nothing could
    // show it; a restored reward gets back the title of what earns it. Whatever is dropped is
    // noted in `repairs`.
    void load(const nlohmann::json& another, RecordRepairs* repairs = nullptr);
    void save(nlohmann::json& another) const;

    // The name of the achievement or the title of the quest that earns a reward; empty for none.
    static std::string earnerTitle(const std::string& rewardId);

private:
    std::vector<std::string> _rewardsIds;
};

}  // namespace tessaly
