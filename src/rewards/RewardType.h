#pragma once

namespace tessaly {

// What earned a reward. Only achievements and quests have rows; the rest are kept for the
// stored kinds they name.
struct RewardType {
    static constexpr int LEVEL_UP = 1;
    static constexpr int ACHIEV = 2;
    static constexpr int QUEST = 3;
    static constexpr int BOSS = 4;
    static constexpr int REGISTRATION = 5;
};

}  // namespace tessaly
