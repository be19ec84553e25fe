/*
 * Pins the experience rules to tables of known values: level to total and back, the loss on death
 * and the reward for a kill. Only the reward needs an entity, a bare MobEntity whose fields are
 * set by hand, so there is no fixture.
 */
#include "worlds/Experience.h"

#include <gtest/gtest.h>

#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

TEST(ExperienceTest, TheCurveAndItsEnds) {
    // Levels 99 and 100 give the same total: the curve ends at 99.
    const std::pair<int, int> starts[] = {{1, 0},       {2, 237},     {3, 428},     {6, 1350},    {7, 2272},
                                          {8, 3254},    {9, 4263},    {10, 5183},   {20, 19513},  {50, 120310},
                                          {90, 394292}, {98, 468636}, {99, 478391}, {100, 478391}};
    for (auto [level, total] : starts) EXPECT_EQ(Experience::levelToExperience(level), total) << level;
    // A level begins exactly at its total, so 236 is still level 1 and 237 is level 2.
    const std::pair<int, int> levels[] = {{0, 1}, {236, 1}, {237, 2}, {478390, 98}, {478391, 99}};
    for (auto [xp, level] : levels) EXPECT_EQ(Experience::experienceToLevel(xp), level) << xp;
    EXPECT_EQ(Experience::correctExperience(500000), 478391);
    EXPECT_EQ(Experience::correctExperience(-5), 0);
}

TEST(ExperienceTest, ADeathTakesATenthOfTheLevelButNeverTheLevel) {
    // Level 2 spans 237 to 428, so a tenth is about 19; 250 less 19 would be 231, below the
    // level's start, and the result stops at 237. At the top level nothing is lost.
    const std::pair<int, int> deaths[] = {{250, 237}, {100, 76}, {10, 0}, {237, 237}, {478391, 478391}};
    for (auto [before, after] : deaths) EXPECT_EQ(Experience::getExperienceAfterDeath(before), after) << before;
}

TEST(ExperienceTest, AKillIsWorthMoreTheStrongerTheMobAndThriceForABoss) {
    struct Case {
        int player, mob, plain;
    };
    const Case cases[] = {{1, 1, 6}, {1, 3, 10}, {1, 6, 16}, {2, 2, 5},  {3, 3, 7},
                          {5, 8, 13}, {6, 6, 9},  {10, 10, 6}, {10, 5, 1}, {20, 20, 3}};
    for (const auto& c : cases) {
        MobEntity mob;
        mob.level = c.mob;
        EXPECT_EQ(Experience::getExperienceForKilled(c.player, mob), c.plain) << c.player << "/" << c.mob;
        mob.unique = true;
        EXPECT_EQ(Experience::getExperienceForKilled(c.player, mob), 3 * c.plain) << c.player << "/" << c.mob;
    }
    // A mob whose level was not set is worth nothing.
    MobEntity nobody;
    EXPECT_EQ(Experience::getExperienceForKilled(1, nobody), 0);
}

}  // namespace
}  // namespace tessaly
