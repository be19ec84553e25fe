// Stone golems: the brattle's box on both sides, blows keyed to the fifth frame, the colours,
// and what stone shrugs off.
#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/FamilyTestSupport.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"

namespace tessaly {
namespace {

// Golem opens the base's animations and brattle chance to the tests and fixes the attack radius at
// 48, so a test can choose the kind of blow and watch its frames. The fight tests place a golem
// with golem(), set the chance to 1 or 0, step it into its attack and on until the blow is no
// longer pending, then compare the health of the creatures around it. The other tests call the
// golem directly, without stepping it.
struct Golem : StoneGolemEntity {
    Golem(double x, double y) : StoneGolemEntity(x, y, EVIL_IDEOLOGY) { _radiusAttack = 48; }
    using StoneGolemEntity::_attackAnim;
    using StoneGolemEntity::_brattleAttackAnim;
    using StoneGolemEntity::_chanceBrattleAttack;
};

class StoneGolemEntityTest : public test::FamilyFixture {
protected:
    static constexpr double GOLEM_X = 400;
    // Adds a new golem on each call, so a test calls it once and keeps the reference.
    Golem& golem() { return *add<Golem>(GOLEM_X, FLOOR_TOP - 103); }
};

TEST_F(StoneGolemEntityTest, TheBrattleStrikesEveryEnemyThreeTilesEachSideBarTheShortOnes) {
    Golem& g = golem();
    g._chanceBrattleAttack = 1;
    // The golem covers x 400 to 460 and the box adds 96 px on each side, giving 304 to 556. The
    // one behind reaches to 305 and is hit; the far one starts at 555 and is hit; the one at 556
    // only touches and is spared.
    CreatureEntity* target = preyAt(GOLEM_X + 60 + 4, CreatureEntity::ANIMAL_TYPE);
    CreatureEntity* behind = preyAt(GOLEM_X - 96 - 27, CreatureEntity::ANIMAL_TYPE);   // its right edge 1 px in
    CreatureEntity* farEdge = preyAt(GOLEM_X + 60 + 96 - 1, CreatureEntity::ANIMAL_TYPE);
    CreatureEntity* beyond = preyAt(GOLEM_X + 60 + 96, CreatureEntity::ANIMAL_TYPE);  // touches the edge only
    CreatureEntity* shortOne = preyAt(GOLEM_X - 40, CreatureEntity::ANIMAL_TYPE, 32);
    // At x = 330 it stands well inside the box, so only its type can spare it.
    CreatureEntity* friendly = preyAt(GOLEM_X - 70, CreatureEntity::ELEMENTAL_TYPE);
    test::ScriptedRandom draws;
    draws.repeat(0.5, 400);  // no critical blows
    ASSERT_GT(stepUntil(g, [&] { return g.state == CombatMobEntity::ATTACK_STATE; }), 0);
    EXPECT_EQ(g.stateAttack(), BaseStoneGolemEntity::BRATTLE_ATTACK);
    // The attack state begins before the blow lands; the damage is read only once the blow is no
    // longer pending.
    ASSERT_GT(stepUntil(g, [&] { return !g.attackPending(); }), 0);
    EXPECT_EQ(g._brattleAttackAnim.currentFrame(), 4) << "it lands on the fifth frame";
    EXPECT_EQ(target->health, 100 - 34);
    EXPECT_EQ(behind->health, 100 - 34) << "the slam reaches behind the golem too";
    EXPECT_EQ(farEdge->health, 100 - 34);
    EXPECT_EQ(beyond->health, 100);
    EXPECT_EQ(shortOne->health, 100) << "the box ends the reach above the feet";
    EXPECT_EQ(friendly->health, 100) << "only enemies";
    EXPECT_DOUBLE_EQ(behind->velocity.x, 22) << "all are pushed the way the golem faces";
}

TEST_F(StoneGolemEntityTest, APlainBlowOnADeadTargetStrikesNobodyAtTheFifthFrame) {
    Golem& g = golem();
    g._chanceBrattleAttack = 0;
    CreatureEntity* target = preyAt(GOLEM_X + 60 + 4, CreatureEntity::ANIMAL_TYPE);
    // At x = 470 the bystander is within the 48 px radius past the golem's side at 460, so
    // distance is not what saves it.
    CreatureEntity* bystander = preyAt(GOLEM_X + 60 + 10, CreatureEntity::ANIMAL_TYPE);
    ASSERT_GT(stepUntil(g, [&] { return g.state == CombatMobEntity::ATTACK_STATE; }), 0);
    EXPECT_EQ(g.stateAttack(), BaseStoneGolemEntity::GENERAL_STATE_ATTACK);
    for (int i = 0; i < 10; ++i) g.update(16);
    ASSERT_TRUE(g.attackPending()) << "not before frame 4";
    ASSERT_LT(g._attackAnim.currentFrame(), 4);
    // The target dies between the start of the swing and its fifth frame. The blow must still be
    // used up, yet not pass to the next creature in reach.
    target->alive = false;
    ASSERT_GT(stepUntil(g, [&] { return !g.attackPending(); }, 40), 0);
    EXPECT_EQ(bystander->health, 100);
}

TEST_F(StoneGolemEntityTest, StoneShrugsOffWebsStunsFireAndPoisonTrapsAndPushes) {
    Golem& g = golem();
    for (Buff* buff : {Buff::web, Buff::stun, Buff::burn, Buff::poison}) {
        EXPECT_FALSE(g.addBuff(*buff, 5)) << buff->nameKey;
        EXPECT_FALSE(g.hasBuff(*buff)) << buff->nameKey;
    }
    // Shows that the refusals above belong to those four buffs and that addBuff works on a golem.
    EXPECT_TRUE(g.addBuff(*Buff::freezing, 5)) << "other buffs take";
    g.trapDamage(50);
    EXPECT_EQ(g.health, 156);
    g.addVelocity(22, 1);
    // The same push of 22 that the brattle gives others leaves the golem where it stands.
    EXPECT_EQ(g.velocity.x, 0);
    EXPECT_EQ(g.material, CreatureEntity::STONE_MATERIAL);
}

TEST_F(StoneGolemEntityTest, IdeologySetsTheColourAndWhomItHunts) {
    const int people = CreatureEntity::HUMAN_TYPE | CreatureEntity::GNOME_TYPE;
    // Repeated because these golems are built without scripted draws: a colour left to chance
    // would show up within 20 tries.
    for (int i = 0; i < 20; ++i) {
        StoneGolemEntity good(0, 0, StoneGolemEntity::GOOD_IDEOLOGY);
        EXPECT_FALSE(good.evil());
        // The mask holds two type bits: 0 means neither people is hunted, and equality with the
        // whole mask means both are.
        EXPECT_EQ(good.enemiesTypes & people, 0);
        EXPECT_FALSE(good.neutral);
        StoneGolemEvilEntity red;
        EXPECT_TRUE(red.evil());
        EXPECT_EQ(red.enemiesTypes & people, people);
    }
    test::ScriptedRandom draws{0.05};  // the one draw in ten that makes a random golem red
    EXPECT_TRUE(StoneGolemEntity().evil());
}

}  // namespace
}  // namespace tessaly
