#pragma once
#include <array>
#include <cstdint>

namespace tessaly {

class CreatureEntity;

// The level curve: the total experience at which each level from 1 to 99 begins, and what a
// kill is worth and a death costs. No per-game state.
class Experience final {
public:
    Experience() = delete;

    static constexpr int VERSION = 1;
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 99;

    // Fills the curve; later calls change nothing.
    static void staticInit();
    static int correctExperience(int experience);
    // 1 for any experience of 0 or more.
    static int experienceToLevel(int experience);
    // Levels above 99 read as 99.
    static int levelToExperience(int level);
    static int getExperienceForKilled(int playerLevel, const CreatureEntity& creature);
    // Takes a tenth of the current level's span, never below the level's start.
    static int getExperienceAfterDeath(int experience);
    static int maxExperience() { return levels()[MAX_LEVEL]; }

private:
    static const std::array<int32_t, MAX_LEVEL + 1>& levels();
};

}  // namespace tessaly
