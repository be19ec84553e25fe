// Coyotes: the skittish flight from attackers only, cornered coyotes turning to fight, the
// bite of the others, and loot by the player's share.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/AudioMixer.h"
#include "sounds/SoundManager.h"
#include "support/Catalogues.h"
#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/FamilyTestSupport.h"

namespace tessaly {
namespace {

// Each test puts one coyote on the fixture's floor, gives it attackers through creatureAttacking,
// and steps it with decisions or stepUntil while the draws are scripted. A strike is what singles
// out a creature to flee from or bite, so the tests call creatureAttacking before they expect
// either.
class CoyoteEntityTest : public test::FamilyFixture {
protected:
    // The fixture's player is a beginner, so every coyote made here is skittish.
    CoyoteEntity& coyote(double x) { return *add<CoyoteEntity>(x, FLOOR_TOP - 32); }
    // Takes seven updates of 16 ms, 112 ms in all, as one decision. It returns n unchanged so that
    // a caller can add it to a running count.
    static int decisions(CoyoteEntity& c, int n) {
        for (int i = 0; i < n * 7; ++i) c.update(16);
        return n;
    }
};

TEST_F(CoyoteEntityTest, ASkittishCoyoteFleesFasterFromItsAttackerOnlyAndCalmsDownOutOfSight) {
    CoyoteEntity& c = coyote(400);
    ASSERT_TRUE(c.skittish());
    // The stranger is 60 px to the left and the later attacker 60 px to the right, so only the
    // strike can account for the different reaction.
    CreatureEntity* stranger = preyAt(340, CreatureEntity::HUMAN_TYPE);
    test::ScriptedRandom draws;
    draws.repeat(0.5, 2000);
    decisions(c, 3);
    EXPECT_FALSE(c.fleeing()) << "a creature that never struck it frightens nobody";
    EXPECT_DOUBLE_EQ(c.moveSpeed(), 1.7);
    CreatureEntity* attacker = preyAt(460, CreatureEntity::HUMAN_TYPE);
    c.creatureAttacking(1, *attacker);
    decisions(c, 1);
    EXPECT_TRUE(c.fleeing());
    EXPECT_EQ(c.state, MobEntity::MOVE_STATE) << "it flees, it never chases";
    // Left is also towards the stranger, which shows that the stranger plays no part in choosing
    // the way out.
    EXPECT_EQ(c.direction, CreatureEntity::LEFT_DIRECTION) << "away from the attacker on its right";
    EXPECT_DOUBLE_EQ(c.moveSpeed(), 2);
    EXPECT_EQ(c.target(), attacker);
    (void)stranger;
    attacker->setPosition(4000, attacker->position.y);  // out of its sight
    decisions(c, 1);
    EXPECT_FALSE(c.fleeing());
    EXPECT_DOUBLE_EQ(c.moveSpeed(), 1.7);
}

TEST_F(CoyoteEntityTest, CorneredFiveTimesInQuickSuccessionItTurnsAndFightsAtTheFleeingSpeed) {
    // Walls too high to jump on both sides of a pen two tiles wide.
    column(10, 0, 19, &stone);
    // Columns 10 and 13 leave columns 11 and 12 free, x from 352 up to 416. The coyote starts at
    // 356 and its attacker at 386, so there is no room to get away.
    column(13, 0, 19, &stone);
    CoyoteEntity& c = coyote(11 * 32 + 4);
    CreatureEntity* attacker = preyAt(12 * 32 + 2, CreatureEntity::HUMAN_TYPE, 30);
    attacker->gravity = false;
    c.creatureAttacking(1, *attacker);
    test::ScriptedRandom draws;
    draws.repeat(0.5, 4000);
    // The count only bounds the loop: a coyote that stays skittish ends it after 40 decisions and
    // fails the next check instead of hanging the test.
    int n = 0;
    while (c.skittish() && n < 40) n += decisions(c, 1);
    EXPECT_FALSE(c.skittish());
    decisions(c, 1);
    EXPECT_GE(c.state, CombatMobEntity::CHASE_STATE) << "it turns on its attacker";
    EXPECT_DOUBLE_EQ(c.moveSpeed(), 2) << "only a skittish coyote calms down";
}

TEST_F(CoyoteEntityTest, ABoldCoyoteBitesItsAttackerTwentyStepsAfterTheAttackStarts) {
    // The level has to be raised before the coyote is made, because skittishness is settled at its
    // creation.
    player.level = 5;
    CoyoteGrayEntity* c = nullptr;
    {
        // The inner scope limits these two draws to the making of the coyote; the fight below runs
        // on its own script.
        test::ScriptedRandom made{0, 0.9};  // the whole reach, and no skittishness
        c = add<CoyoteGrayEntity>(400, FLOOR_TOP - 32);
    }
    ASSERT_FALSE(c->skittish());
    CreatureEntity* attacker = preyAt(400 + 48 + 2, CreatureEntity::HUMAN_TYPE);
    c->creatureAttacking(1, *attacker);
    test::ScriptedRandom draws;
    draws.repeat(0.5, 400);
    ASSERT_GT(stepUntil(*c, [&] { return c->state == CombatMobEntity::ATTACK_STATE; }), 0);
    // Counting starts after the update that entered the attack state, so the bite lands on the
    // 20th further update, 320 ms later.
    EXPECT_EQ(stepUntil(*c, [&] { return attacker->health < 100; }), 20);
    EXPECT_EQ(attacker->health, 100 - 10);
}

TEST_F(CoyoteEntityTest, ItYelpsOnlyWhenAFlightStartsFromAnotherCreatureThanItsLastTarget) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SoundManager voices;
    SoundManager* previous = Context::sounds;
    // The test's own manager stands in for the shared one. The checks below are all EXPECT, which
    // carry on after a failure; an ASSERT would return before the old manager is put back and
    // leave the context pointing at a dead local.
    Context::provideSounds(&voices);
    int mark = voices.currentTransformIndex();
    auto asked = [&] {
        const int now = voices.currentTransformIndex();
        // The index wraps round, so the count is added before the modulo: from TRANSFORM_COUNT - 1
        // to 0 gives 1. Each call counts from the one before.
        const int n = (now - mark + SoundManager::TRANSFORM_COUNT) % SoundManager::TRANSFORM_COUNT;
        mark = now;
        return n;
    };
    CoyoteEntity& c = coyote(400);
    c.gravity = false;  // held in the air: no steps sound
    c.setPosition(400, 300);
    CreatureEntity* first = preyAt(470, CreatureEntity::HUMAN_TYPE);
    CreatureEntity* second = preyAt(330, CreatureEntity::HUMAN_TYPE);
    for (CreatureEntity* a : {first, second}) {
        a->gravity = false;
        a->setPosition(a->position.x, 300);
        c.creatureAttacking(1, *a);
    }
    // Both have struck the coyote, but only the first stays near, so the first flight can only be
    // from that one.
    second->setPosition(4000, 300);
    test::ScriptedRandom draws;
    draws.repeat(0.5, 2000);
    // Discards whatever was asked for while the scene was set up.
    asked();
    decisions(c, 1);
    EXPECT_EQ(asked(), 1) << "a flight starts";
    decisions(c, 3);
    EXPECT_EQ(asked(), 0) << "fleeing on";
    first->setPosition(4000, 300);
    decisions(c, 1);
    first->setPosition(470, 300);
    decisions(c, 1);
    EXPECT_EQ(asked(), 0) << "the same creature found again";
    first->setPosition(4000, 300);
    decisions(c, 1);
    // Placed relative to the coyote, which has moved during its flights.
    second->setPosition(c.position.x - 60, 300);
    decisions(c, 2);
    EXPECT_EQ(asked(), 1) << "another creature, after losing sight of the first";
    Context::provideSounds(previous);
    platform::AudioMixer::haltAll();
}

TEST_F(CoyoteEntityTest, ItDropsMeatAndLeatherByThePlayersShare) {
    test::buildItemCatalogues();
    CoyoteEntity& c = coyote(400);
    c.dropLoot();
    EXPECT_TRUE(world.entitiesOnGround.empty()) << "the player never struck it";
    // A share of 1 is the whole of the damage. The first call left the ground empty, so the two
    // items both come from the second.
    c.percentDamage = 1;
    c.dropLoot();
    ASSERT_EQ(world.entitiesOnGround.size(), 2u);
}

}  // namespace
}  // namespace tessaly
