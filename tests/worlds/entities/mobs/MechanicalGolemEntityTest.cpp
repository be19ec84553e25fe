/*
 * Steps evil and guard golems through folding, unfolding, chasing, striking and shielding, and
 * checks each change of state and its timing. Most tests put a golem down with place(), set up a
 * target and call stepUntil() to run the golem alone until it reaches a state or a step limit. The
 * zombies, sheep and bombs are never updated, so what happens to them comes from the golem's steps
 * or the test's own hand. Scripted random draws decide whether the shield may rise. Several tests
 * write the state directly to skip the unfolding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "standin/EarthMobs.h"
#include "support/ScriptedRandom.h"
#include "worlds/Buff.h"
#include "worlds/entities/BombEntity.h"
#include "worlds/entities/mobs/MechanicalGolemEvilEntity.h"
#include "worlds/entities/mobs/MechanicalGolemGuardEntity.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

using Evil = MechanicalGolemEvilEntity;
using Base = BaseMechanicalGolemEntity;

// Golems that nothing in the game makes, set by hand on a long stone floor, the player far off.
class MechanicalGolemEntityTest : public test::HomeObjectsFixture {
protected:
    static constexpr int FLOOR = 40;
    // Column 60, or 1920 px, which is 1120 px to the right of the player's place at column 25.
    static constexpr double AT_X = 60 * 32.0;

    void SetUp() override {
        HomeObjectsFixture::SetUp();
        ground(20, FLOOR, 80);
        world.setPlayer(&player);
        player.setPosition(25 * 32.0, FLOOR * 32.0 - player.height);
    }
    // The golem takes one step here before the test sees it, so the steps counted in a test start
    // after this one. The world takes over ownership, and the returned pointer is only for looking
    // at the golem and driving it.
    template <class Golem>
    Golem* place(std::unique_ptr<Golem> made) {
        Golem* golem = world.addCreature(std::move(made));
        golem->setPosition(AT_X, FLOOR * 32.0 - golem->height);
        golem->update(16);
        return golem;
    }
    ZombieEntity* zombieAt(double x) {
        auto* zombie = world.addCreature(std::make_unique<ZombieEntity>());
        zombie->setPosition(x, FLOOR * 32.0 - zombie->height);
        return zombie;
    }
    // The condition is tested before each step and once more after the last, so a state already
    // reached costs no step and one reached on the final step still counts. With most at 8 there
    // are up to 8 steps and 9 tests.
    template <class Test>
    static bool stepUntil(CreatureEntity& golem, Test test, int most) {
        for (int i = 0; i < most; ++i) {
            if (test()) return true;
            golem.update(16);
        }
        return test();
    }
    int bombs() const {
        int count = 0;
        // Each comparison adds 1 for a bomb and 0 for any other entity.
        for (const auto& e : world.entities) count += dynamic_cast<const BombEntity*>(e.get()) != nullptr;
        return count;
    }
};

TEST_F(MechanicalGolemEntityTest, AFoldedGolemMendsIgnoresWhatIsFarUnfoldsTowardANearTargetAndFoldsAgain) {
    test::ScriptedRandom never;  // no shield
    never.repeat(0.99, 20000);
    Evil* golem = place(std::make_unique<Evil>());
    EXPECT_EQ(golem->state, Base::PACKED_STATE);
    golem->setHealth(150);
    // Ten steps at one point each take the health from 150 to 160.
    for (int i = 0; i < 10; ++i) golem->update(16);
    EXPECT_EQ(golem->getHealth(), 160) << "one a step while folded";

    // The left edge of the zombie is 200 px beyond the golem's right edge; the gap is measured
    // between the boxes, not the centres.
    ZombieEntity* zombie = zombieAt(golem->position.x + golem->width + 200);
    for (int i = 0; i < 20; ++i) golem->update(16);
    EXPECT_EQ(golem->state, Base::PACKED_STATE) << "200 px beyond its box is out of sight";

    // Now the zombie's right edge is 150 px from the golem's left edge. The golem must see it, and
    // must turn left to face it.
    zombie->setPosition(golem->position.x - 150 - zombie->width, zombie->position.y);
    ASSERT_TRUE(stepUntil(*golem, [&] { return golem->state == Base::UNPACK_STATE; }, 8));
    EXPECT_EQ(golem->direction, CreatureEntity::LEFT_DIRECTION);
    // 600 / 16 is 37 in whole numbers, and two spare steps make 39, or 624 ms, for an unfolding of
    // 600 ms.
    EXPECT_TRUE(stepUntil(*golem, [&] { return golem->state == MobEntity::IDLE_STATE; }, 600 / 16 + 2));
    EXPECT_TRUE(stepUntil(*golem, [&] { return golem->state == CombatMobEntity::CHASE_STATE; }, 8));

    world.removeCreature(zombie);
    ASSERT_TRUE(stepUntil(*golem, [&] { return golem->state == Base::PACK_STATE; }, 16));
    EXPECT_TRUE(stepUntil(*golem, [&] { return golem->state == Base::PACKED_STATE; }, 600 / 16 + 2));
}

TEST_F(MechanicalGolemEntityTest, BlastsTrapsAndTheRefusedBuffsLeaveItWhole) {
    Evil* golem = place(std::make_unique<Evil>());
    golem->explosionDamage(500);
    golem->trapDamage(30);
    EXPECT_EQ(golem->getHealth(), 200);
    // A false result means the buff was refused, so the golem can be neither slowed, stunned,
    // burnt nor poisoned by these.
    for (Buff* buff : {Buff::web, Buff::stun, Buff::burn, Buff::poison}) EXPECT_FALSE(golem->addBuff(*buff, 5));
    EXPECT_TRUE(golem->immuneToArrows);
    EXPECT_FALSE(golem->canKnockback);
}

TEST_F(MechanicalGolemEntityTest, ItsBlowLandsAsTheAttackStartsThrowsTheTargetUpAndWaitsOutItsCoolDown) {
    test::ScriptedRandom never;
    never.repeat(0.99, 20000);
    Evil* golem = place(std::make_unique<Evil>());
    // Set by hand so that the golem starts unfolded and the test need not wait for it.
    golem->state = MobEntity::IDLE_STATE;
    // A gap of 8 px puts the zombie close enough to be struck.
    ZombieEntity* zombie = zombieAt(golem->position.x + golem->width + 8);
    int health = zombie->getHealth();
    ASSERT_TRUE(stepUntil(*golem, [&] { return golem->state == CombatMobEntity::ATTACK_STATE; }, 40));
    EXPECT_LT(zombie->getHealth(), health) << "no wind-up before the blow";
    EXPECT_LT(zombie->velocity.y, 0) << "thrown upward";

    health = zombie->getHealth();
    zombie->velocity = {};
    int steps = 0;
    while (zombie->getHealth() == health && steps < 200) {
        golem->update(16);
        // The zombie is put back 8 px in front after each step, so that a golem that shifts still
        // has it in reach and the wait measures only the cool-down.
        zombie->setPosition(golem->position.x + golem->width + 8, FLOOR * 32.0 - zombie->height);
        ++steps;
    }
    // 1400 ms is 87.5 steps, and the tolerance admits 85 to 90 of them.
    EXPECT_NEAR(steps * 16, 1400, 40) << "the next blow after the 1.4 s cool-down";
}

TEST_F(MechanicalGolemEntityTest, TheShieldTurnsBlowsHealsThrowsThreeBombsAndFades) {
    Evil* golem = place(std::make_unique<Evil>());
    golem->state = MobEntity::IDLE_STATE;
    ZombieEntity* zombie = zombieAt(golem->position.x + golem->width + 8);
    {
        // The inner block limits the zero draws to the raising of the shield; the rest of the test
        // runs without them.
        test::ScriptedRandom always;  // the shield at the first chance
        always.repeat(0, 20000);
        ASSERT_TRUE(stepUntil(*golem, [&] { return golem->state == Evil::SHIELD_ON_STATE; }, 40));
    }
    EXPECT_TRUE(golem->shielded());

    // Lowered from the full 200, so that both a blow let through and the later mending would show.
    golem->setHealth(100);
    golem->creatureAttacking(50, player);
    EXPECT_EQ(golem->getHealth(), 100) << "the shield turns the blow";
    EXPECT_EQ(golem->percentDamage, 0);
    EXPECT_TRUE(golem->enemies.empty()) << "not even a grudge";

    int raising = 0, lastShieldFrame = 0;
    while (golem->state == Evil::SHIELD_ON_STATE && raising < 100) {
        EXPECT_LE(golem->shieldFrameIndex(), 3) << "held within the shield's four frames";
        golem->update(16), ++raising;
    }
    // 800 ms is 50 steps, give or take two.
    EXPECT_NEAR(raising * 16, 800, 32);
    ASSERT_EQ(golem->state, Evil::PUSH_BOMB_STATE);
    ASSERT_EQ(bombs(), 1) << "the first bomb as the raising ends";
    const auto* bomb = dynamic_cast<const BombEntity*>(world.entities.back().get());
    // The bomb's offset from the golem's left edge depends on the way it faces, and the two
    // offsets mirror each other about 30 px.
    EXPECT_NEAR(bomb->position.x - golem->position.x, golem->direction == 1 ? 15.5 : 44.5, 1.0);
    EXPECT_NEAR(bomb->position.y, golem->position.y, 1.0);
    // Upward is negative, as y grows downward.
    EXPECT_DOUBLE_EQ(bomb->velocity().y, -Evil::BOMB_RISE);
    EXPECT_GE(std::abs(bomb->velocity().x), 2);
    EXPECT_LE(std::abs(bomb->velocity().x), 3);

    int volley = 0;
    while (golem->state == Evil::PUSH_BOMB_STATE && volley < 200) {
        // Read before the step, so that it keeps the last frame of the volley itself and not one
        // from the fading that begins when the volley ends.
        lastShieldFrame = golem->shieldFrameIndex();
        golem->update(16), ++volley;
    }
    EXPECT_EQ(bombs(), 3);
    EXPECT_NEAR(volley * 16, 400 * 3 + 200, 48) << "400 ms apart, the end 200 ms after the third";
    EXPECT_EQ(lastShieldFrame, 3) << "the full dome";
    // Three mendings of 10 on top of 100 make 130 the least health expected.
    EXPECT_GE(golem->getHealth(), 100 + 10 * 3) << "mended 10 each 500 ms once full";

    world.removeCreature(zombie);  // else it may raise the shield anew
    int fading = 0;
    while (golem->shielded() && fading < 40) golem->update(16), ++fading;
    // The loop counts ten steps, and the one that ended the volley has already done the first of
    // the fading.
    EXPECT_EQ(1 + fading, 11) << "eleven steps of fading, the first as the volley ends";
    const int mended = golem->getHealth();
    golem->creatureAttacking(150, player);
    EXPECT_LT(golem->getHealth(), mended) << "hurt again once the shield is gone";
}

TEST_F(MechanicalGolemEntityTest, TheGuardHuntsWhatThePlayerFightsAndFoldsOnlyAtItsPost) {
    test::ScriptedRandom never;
    never.repeat(0.99, 20000);
    auto* guard = place(std::make_unique<MechanicalGolemGuardEntity>());
    guard->setDislocationPoint(guard->center.x, guard->position.y);
    auto* sheep = world.addCreature(std::make_unique<SheepEntity>());
    // Column 90 is 960 px from the golem's place, far beyond the distance at which a folded golem
    // notices a target.
    sheep->setPosition(90 * 32.0, FLOOR * 32.0 - sheep->height);
    // Twenty steps with the sheep merely present show that it is the player's quarrel, added next,
    // that wakes the guard.
    for (int i = 0; i < 20; ++i) guard->update(16);
    EXPECT_EQ(guard->state, Base::PACKED_STATE);
    player.addEnemy(sheep);
    EXPECT_TRUE(stepUntil(*guard, [&] { return guard->state == Base::UNPACK_STATE; }, 8)) << "at any distance";
    EXPECT_FALSE(guard->isEnemy(player));

    // With the quarrel and the sheep both gone the guard has nothing to hunt, and only its post
    // can draw it.
    player.enemies.clear();
    world.removeCreature(sheep);
    guard->state = MobEntity::IDLE_STATE;
    // Moved 120 px to the right of its post, so the way home is to the left.
    guard->setPosition(guard->position.x + 120, guard->position.y);
    ASSERT_TRUE(stepUntil(*guard, [&] { return guard->state == MobEntity::MOVE_STATE; }, 8));
    EXPECT_EQ(guard->direction, CreatureEntity::LEFT_DIRECTION);
    ASSERT_TRUE(stepUntil(*guard, [&] { return guard->state == Base::PACK_STATE; }, 600)) << "it never got home";
    // The allowance comes to 10 + 9.6, or 19.6 px, between the guard's centre and its post.
    EXPECT_LT(std::abs(guard->center.x - guard->dislocationPoint().x), 10 + 2 * 1.2 * 4);
}

}  // namespace
}  // namespace tessaly
