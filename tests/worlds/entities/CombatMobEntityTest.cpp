// The fighting base: target choice, the delayed blow on every enemy in reach, cool-downs, the
// stuck-chase escape, and targets that leave the world mid-chase and mid-blow.
#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"
#include "worlds/entities/MobTestSupport.h"

namespace tessaly {
namespace {

using test::Brute;

class CombatMobEntityTest : public test::MobFixture {
protected:
    Brute& brute(double x) { return *add<Brute>(x, FLOOR_TOP - 56); }
    // Steps until the mob starts an attack; the step count, or -1.
    static int untilAttack(Brute& b, int bound = 100) {
        for (int i = 1; i <= bound; ++i) {
            b.update(16);
            if (b.state == CombatMobEntity::ATTACK_STATE) return i;
        }
        return -1;
    }
};

TEST_F(CombatMobEntityTest, TheBlowLandsFifteenStepsAfterTheAttackStartsOnEveryEnemyInTheBox) {
    Brute& b = brute(300);
    CreatureEntity* near = sheepAt(300 + 30 + 4);  // both within 16 px right of the box
    CreatureEntity* behind = sheepAt(300 + 30 + 10);
    CreatureEntity* otherSide = sheepAt(300 - 28 - 4);  // as near, but left of it
    near->setPosition(near->position.x - 1, near->position.y);  // the nearest: the target
    ASSERT_EQ(untilAttack(b), 7) << "the first decision finds the target and the attack starts";
    EXPECT_EQ(b.target(), near);
    EXPECT_EQ(b.direction, 1);
    for (int i = 1; i < 15; ++i) {
        b.update(16);
        ASSERT_EQ(near->health, 100) << "no blow yet after " << i << " steps";
    }
    b.update(16);
    EXPECT_EQ(near->health, 93);
    EXPECT_EQ(behind->health, 93);
    EXPECT_EQ(otherSide->health, 100) << "the box lies on the target's side";
    EXPECT_EQ(b._attackDelay, 1400 - 15 * 16) << "the cool-down runs from the attack's start";
}

TEST_F(CombatMobEntityTest, CriticalBlowsDoubleAndKnockbackPushesTheWayTheMobFaces) {
    Brute& b = brute(300);
    CreatureEntity* victim = sheepAt(334);
    b._crit = 0.05;
    b._knockback = 2;
    {
        test::ScriptedRandom draws{0.04, 0.05};
        b.attackCreature(*victim);
        EXPECT_EQ(victim->health, 100 - 14);
        EXPECT_DOUBLE_EQ(victim->velocity.x, 11);
        b.attackCreature(*victim);
        EXPECT_EQ(victim->health, 100 - 14 - 7);
    }
}

TEST_F(CombatMobEntityTest, ATargetRemovedMidChaseEndsTheChase) {
    Brute& b = brute(300);
    CreatureEntity* prey = sheepAt(500);
    for (int i = 0; i < 7; ++i) b.update(16);
    ASSERT_EQ(b.state, CombatMobEntity::CHASE_STATE);
    ASSERT_EQ(b.target(), prey);
    world.removeCreature(prey);
    EXPECT_EQ(b.target(), nullptr) << "the handle reads empty at once";
    b.update(16);
    EXPECT_EQ(b.state, CombatMobEntity::IDLE_STATE);
}

TEST_F(CombatMobEntityTest, ATargetRemovedMidBlowTakesNoBlowAndNobodyElseDoes) {
    Brute& b = brute(300);
    CreatureEntity* prey = sheepAt(334);
    ASSERT_GT(untilAttack(b), 0);
    ASSERT_TRUE(b.hitPending());
    for (int i = 0; i < 5; ++i) b.update(16);
    world.removeCreature(prey);
    CreatureEntity* late = sheepAt(334);  // in the box, but the target is gone
    for (int i = 0; i < 60; ++i) b.update(16);
    EXPECT_EQ(late->health, 100);
    EXPECT_FALSE(b.hitPending());
    EXPECT_NE(b.state, CombatMobEntity::ATTACK_STATE);
}

TEST_F(CombatMobEntityTest, NothingWhollyBelowTheMobIsStruckAndNoAttackStartsOnALadder) {
    Brute& b = brute(300);
    CreatureEntity* prey = sheepAt(334);
    for (int i = 0; i < 6; ++i) b.update(16);
    b.onLadder = true;  // for the next step's attack test
    b.canUseLadders = false;
    b.update(16);
    EXPECT_EQ(b.state, CombatMobEntity::CHASE_STATE);
    prey->setPosition(prey->position.x, b.position.y + b.height);  // its top on the mob's bottom edge
    b.onLadder = false;
    EXPECT_EQ(untilAttack(b, 20), -1);
}

TEST_F(CombatMobEntityTest, TheCoolDownStretchesUnderWaterAndWhenSlowed) {
    Brute& b = brute(300);
    b._attackSpeed = 12;
    sheepAt(334);
    fillLiquid(0, 0, 30, 19, Liquids::WATER_ID);
    b.canSwim = false;
    b.needOxygen = false;
    b.update(16);  // it learns it is under water
    ASSERT_TRUE(b.underliquid);
    ASSERT_GT(untilAttack(b), 0);
    EXPECT_EQ(b._attackDelay, 1800);
}

TEST_F(CombatMobEntityTest, AChaseThatGetsNowhereForSixSecondsEndsInThreeSecondsOfWandering) {
    Brute& b = brute(300);
    CreatureEntity* prey = sheepAt(310);
    prey->setPosition(310, FLOOR_TOP - 60 - 5 * 32);  // straight above, out of reach
    column(9, 0, 19, &stone);                          // walls on both sides pen the mob in
    column(11, 0, 19, &stone);
    b.setPosition(9 * 32 + 32, FLOOR_TOP - 56);
    prey->setPosition(b.position.x, FLOOR_TOP - 60 - 5 * 32);
    prey->gravity = false;
    test::ScriptedRandom draws;
    int steps = 0;
    while (b.state != MobEntity::MOVE_STATE && steps < 1000) b.update(16), ++steps;
    EXPECT_NEAR(steps * 16, 100 + 6000, 2 * 16 + 100);
    EXPECT_EQ(b._forcedNeutralDelay, 3000);
    for (int i = 0; i < 150; ++i) b.update(16);
    EXPECT_NE(b.state, CombatMobEntity::CHASE_STATE) << "it picks no target while neutral";
    b.attacking(prey);
    EXPECT_EQ(b._forcedNeutralDelay, 0) << "an attack ends the neutrality";
}

TEST_F(CombatMobEntityTest, AnAttackerIsChasedWhereverItIs) {
    Brute& b = brute(300);
    CreatureEntity* far = sheepAt(3000);
    far->type = CreatureEntity::UNDEAD_TYPE;  // not prey
    EXPECT_EQ(b.getTarget(256), nullptr);
    b.creatureAttacking(1, *far);
    EXPECT_EQ(b.getTarget(256), far);
    for (int i = 0; i < 7; ++i) b.update(16);
    EXPECT_EQ(b.state, CombatMobEntity::CHASE_STATE);
    EXPECT_EQ(b.target(), far);
}

// Which way the chase walks, row after row on one mob: toward the target, except while the target
// is almost straight above or below, when it keeps the side it last had the target on.
TEST_F(CombatMobEntityTest, TheChaseWalksTowardTheTargetAndKeepsItsSideBelowAndAbove) {
    Brute& b = brute(300);
    CreatureEntity* prey = sheepAt(500);
    for (int i = 0; i < 7; ++i) b.update(16);
    ASSERT_EQ(b.target(), prey);
    struct Row {
        int dx;  // the target's centre less the mob's
        int side;
    } rows[] = {
        {-200, -1}, {200, 1},
        {0, 1},     // straight above with no side yet: right
        {-17, -1},  // just left: that side is kept...
        {10, -1},   // ...while the target is almost straight above
        {-19, -1},  {19, 1},
        {16, 1},    {-10, 1}, {-18, -1}, {18, 1}, {0, 1},
    };
    for (const Row& row : rows) {
        prey->setPosition(b.center.x + row.dx - prey->width / 2.0, FLOOR_TOP - 60 - 3 * 32);
        b.velocity.x = 0;
        b.updateChase(16);
        EXPECT_EQ(b.direction, row.side) << "dx " << row.dx;
        EXPECT_DOUBLE_EQ(b.velocity.x, row.side * 1.0) << "dx " << row.dx;
    }
}

}  // namespace
}  // namespace tessaly
