/*
 * Converts between total experience and level through one table, which the death penalty also
 * reads. The reward for a kill is a separate formula on the levels of player and creature.
 */
#include "worlds/Experience.h"

#include <algorithm>
#include <cmath>

#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

namespace {

constexpr double CURVE_POWER = 2.05;
constexpr int KILL_SPREAD = 3;
constexpr int UNIQUE_FACTOR = 3;

double coefficient(int level) {
    if (level <= 6) return 25;
    if (level == 7) return 32;
    if (level == 8) return 36;
    return 38;
}

// Entries 0 and 1 stay 0, so level 1 begins with no experience. Level 2 begins at 25 * 3^2.05 =
// 237.7, cut to 237.
std::array<int32_t, Experience::MAX_LEVEL + 1> buildCurve() {
    std::array<int32_t, Experience::MAX_LEVEL + 1> t{};
    for (int level = 2; level <= Experience::MAX_LEVEL; ++level)
        t[size_t(level)] = int32_t(std::trunc(coefficient(level) * std::pow(level + 1, CURVE_POWER)));
    return t;
}

}  // namespace

// The table is a pure function of the level, so it is built on first use as well; staticInit
// keeps the catalogue order of start-up.
const std::array<int32_t, Experience::MAX_LEVEL + 1>& Experience::levels() {
    static const auto curve = buildCurve();
    return curve;
}

void Experience::staticInit() { levels(); }

int Experience::correctExperience(int experience) { return std::clamp(experience, 0, maxExperience()); }

// Searches from the top, so 0 experience finds level 1 before level 0, which begins at the same
// value. 236 gives level 1 and 237 gives level 2; only a negative value falls through to 0.
int Experience::experienceToLevel(int experience) {
    for (int level = MAX_LEVEL; level >= 0; --level)
        if (levels()[size_t(level)] <= experience) return level;
    return 0;
}

int Experience::levelToExperience(int level) { return levels()[size_t(std::clamp(level, 0, MAX_LEVEL))]; }

int Experience::getExperienceForKilled(int playerLevel, const CreatureEntity& creature) {
    const int mobLevel = creature.getLevel();
    if (mobLevel == 0) return 0;
    int base = 26;
    if (playerLevel <= 2) base = 8;
    else if (playerLevel <= 5) base = 13 + 2 * (playerLevel - 3);
    // A level 4 player killing a level 5 mob has base 15, so 15 * (3 + 5 - 4) / (3 + 4) = 8.57,
    // rounded to 9, or 27 for a unique mob.
    const double raw = double(base) * (KILL_SPREAD + mobLevel - playerLevel) / (KILL_SPREAD + playerLevel);
    int value = static_cast<int>(std::floor(raw + 0.5));
    // A creature far below the player gives zero or less, raised to 1 before the unique factor, so
    // a unique mob is worth at least 3.
    if (value < 1) value = 1;
    if (const auto* mob = dynamic_cast<const MobEntity*>(&creature); mob && mob->unique) value *= UNIQUE_FACTOR;
    return value;
}

int Experience::getExperienceAfterDeath(int experience) {
    // Past this line the level is at most 98, so level + 1 has its own table entry.
    if (experience >= maxExperience()) return experience;
    const int level = experienceToLevel(experience);
    const int start = levelToExperience(level);
    const int span = levelToExperience(level + 1) - start;
    // At 200 experience the level 1 span is 237, so 23.7 is lost and 176 kept. At 10 the result is
    // negative and the level's start, 0, is returned.
    const int kept = static_cast<int>(std::trunc(experience - 0.1 * span));
    return std::max(kept, start);
}

}  // namespace tessaly
