// The pack: who leads whom, following, a lost bond, and the call for help.
#include <gtest/gtest.h>

#include "worlds/entities/mobs/MadGnomeEntity.h"
#include "worlds/entities/mobs/MobFamilyFixture.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"

namespace tessaly {
namespace {

// Counted in steps of 16 ms.
constexpr int DECISION_STEPS = 7;  // 112 ms: at least one decision

using CommanderMobEntityTest = test::MobFamilyFixture;

TEST_F(CommanderMobEntityTest, TheOldestMateWithinTheRadiusLeadsAndTheFollowerClosesIn) {
    auto& first = place<TinySpiderEntity>(200);
    auto& second = place<FedTinySpiderEntity>(200 + 18 + 250);  // 250 px apart: inside 8 tiles
    // The third starts at 792, 306 px past the second's right edge at 486, so it is outside the
    // 256 px radius of both older mates.
    auto& beyond = place<TinySpiderEntity>(200 + 18 + 256 + 18 + 300);
    steps(DECISION_STEPS);
    EXPECT_FALSE(first.hasCommander()) << "nobody entered the world before it";
    ASSERT_TRUE(second.hasCommander()) << "fed and hostile tiny spiders are one pack";
    EXPECT_EQ(second.commander(), &first);
    // The test accepts a range, so it holds for whatever distance the follower keeps. Even the
    // largest, 128 px, is less than the 250 px gap, which is why the follow state must be on
    // below.
    EXPECT_GE(second.distanceBetweenCommander(), 32);
    EXPECT_LE(second.distanceBetweenCommander(), 128);
    EXPECT_FALSE(beyond.hasCommander()) << "its box is not within 8 tiles of an older mate";

    // Farther off than its distance, it follows until it stands within the distance.
    EXPECT_EQ(second.state, CommanderMobEntity::FOLLOW_STATE);
    steps(120);
    // The centres start 268 px apart if both bodies are 18 px wide, so a result under 218 means
    // the follower closed more than 50 px.
    EXPECT_LT(std::abs(second.center.x - first.center.x), 250 - 32) << "it walked toward its leader";
}

TEST_F(CommanderMobEntityTest, ALostBondStandsTheFollowerAndTheSameLeaderBackDoesNotBindItAgain) {
    auto& leader = place<TinySpiderEntity>(200);
    auto& follower = place<TinySpiderEntity>(300);
    steps(DECISION_STEPS);
    ASSERT_EQ(follower.commander(), &leader);

    standOnFloor(leader, 1500);  // far out of the radius
    steps(DECISION_STEPS);
    EXPECT_FALSE(follower.hasCommander());
    EXPECT_EQ(follower.state, CommanderMobEntity::IDLE_STATE);
    // A non-null commander() therefore does not prove a bond; hasCommander() has to be asked
    // first.
    EXPECT_EQ(follower.commander(), &leader) << "the old reference stays";

    standOnFloor(leader, 200);
    standOnFloor(follower, 300);
    steps(DECISION_STEPS);
    EXPECT_FALSE(follower.hasCommander()) << "the same creature back in range binds nothing";

    // A leader that dies sends it searching: with nobody older in range it stays unbound.
    auto& other = place<TinySpiderEntity>(320);
    steps(DECISION_STEPS);
    // The newcomer at 320 binds to the leader at 200 although the follower at 300 is nearer: age
    // decides, not distance.
    ASSERT_EQ(other.commander(), &leader);
    leader.setHealth(0);
    leader.alive = false;
    steps(DECISION_STEPS);
    EXPECT_FALSE(present(&leader));
    EXPECT_FALSE(follower.hasCommander());
    // With the leader gone, the follower is the oldest mate left, so it has nobody to follow
    // itself.
    EXPECT_EQ(other.commander(), &follower) << "the oldest living mate in range leads now";
}

TEST_F(CommanderMobEntityTest, AHitCallsEveryTinySpiderWithinEightTilesAgainstTheAttacker) {
    auto& struck = place<FedTinySpiderEntity>(400);
    auto& nearFed = place<FedTinySpiderEntity>(400 + 18 + 200);
    auto& nearHostile = place<TinySpiderEntity>(400 - 18 - 200);
    // The gap from the struck spider's right edge at 418 is 300 px, more than the 256 px of 8
    // tiles, while both near ones stand 200 px off.
    auto& farFed = place<FedTinySpiderEntity>(400 + 18 + 300);
    auto& lone = place<FedSpiderEntity>(400 + 60);
    auto& loneMate = place<FedSpiderEntity>(400 + 120);
    struck.creatureAttacking(5, player);
    for (const CreatureEntity* c : {static_cast<CreatureEntity*>(&struck), static_cast<CreatureEntity*>(&nearFed),
                                    static_cast<CreatureEntity*>(&nearHostile)})
        EXPECT_TRUE(c->isEnemy(player)) << c->name;
    EXPECT_FALSE(farFed.isEnemy(player)) << "beyond the radius";
    EXPECT_FALSE(lone.isEnemy(player)) << "single spiders are no pack";

    lone.creatureAttacking(5, player);
    // The mate is well inside the radius, so distance cannot explain its silence.
    EXPECT_FALSE(loneMate.isEnemy(player)) << "and never call for help";

    // The fed ones, who hunt nothing, now chase the shooter at any distance.
    steps(DECISION_STEPS);
    EXPECT_EQ(nearFed.state, CombatMobEntity::CHASE_STATE);
    EXPECT_EQ(nearFed.target(), &player);
    EXPECT_NE(farFed.state, CombatMobEntity::CHASE_STATE);
}

TEST_F(CommanderMobEntityTest, AMadGnomeNeverJoinsAPackNorAnswersACall) {
    auto& first = place<MadGnomeEntity>(200);
    // Two tiny spiders placed at these same positions do bind in the test above, so the missing
    // bond comes from the kind of mob.
    auto& second = place<MadGnomeEntity>(300);
    steps(DECISION_STEPS);
    EXPECT_FALSE(second.hasCommander());
    first.creatureAttacking(1, player);
    EXPECT_TRUE(first.isEnemy(player));
    EXPECT_TRUE(second.enemies.empty()) << "no call reached it";
}

}  // namespace
}  // namespace tessaly
