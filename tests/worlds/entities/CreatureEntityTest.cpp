/*
 * Checks a creature's behaviour outside the physics step: geometry, damage, enemies, pushes and
 * attached effects. Most tests call one damage or push entry on a Sheep and then read its fields,
 * the debris in the world's particle list and the emitters held by the fixture's manager. Effects
 * are counted as they pile up in that manager, so expected counts include earlier hits of the same
 * test. Creatures handed to the world are owned by it, while the others live on the test's stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "worlds/entities/CreatureTestSupport.h"
#include "worlds/entities/Entities.h"

namespace tessaly {
namespace {

using test::Sheep;

class CreatureEntityTest : public test::CreatureFixture {};

TEST_F(CreatureEntityTest, TheCentreIsTheBoxsMiddleFromTheConstructorOn) {
    Entity plain(100, 200, 28, 60);
    // 100 + 28 / 2 = 114 and 200 + 60 / 2 = 230, read before any setPosition call.
    EXPECT_EQ(plain.center.x, 114);
    EXPECT_EQ(plain.center.y, 230);
    plain.setPosition(50, 70);
    EXPECT_EQ(plain.center.x, 64);
    EXPECT_EQ(plain.center.y, 100);

    CreatureEntity c(0, 0, 28, 60);
    c.setPosition(10.5, 3.49);
    // The drawn position is rounded to whole pixels: 10.5 goes up to 11 and 3.49 down to 3.
    EXPECT_EQ(c.renderPosition.x, 11);
    EXPECT_EQ(c.renderPosition.y, 3);
}

// Damage equal to the remaining health already kills. One part is thrown for each of the Sheep's
// three part indices.
TEST_F(CreatureEntityTest, AKillingHitThrowsDebrisOnceAndEveryHitShowsItsEffect) {
    Sheep sheep(300, 300);
    sheep.health = 10;
    sheep.generalDamage(10);
    EXPECT_EQ(sheep.health, 0);
    EXPECT_FALSE(sheep.alive);
    ASSERT_EQ(world.particles.size(), 3u);
    for (const auto& part : world.particles) {
        EXPECT_LT(part->velocity().y, -9.9) << "thrown upward";
        EXPECT_GE(part->position.x, 300);
        // The whole part must start inside the body's box, 300 to 328 across, so a 10 px wide part
        // has its left edge at 318 or less.
        EXPECT_LE(part->position.x + part->width, 328);
        EXPECT_GE(part->position.y, 300);
        EXPECT_LE(part->position.y + part->height, 360);
    }
    EXPECT_EQ(world.particles[0]->getEffects(false).size(), 1u) << "the first part bleeds";
    EXPECT_TRUE(world.particles[1]->getEffects(false).empty());
    EXPECT_EQ(started(Effect::BLOOD_RED), 2);  // the hit and the bleeding part

    sheep.generalDamage(10);
    // Health is not clamped at zero. A second lethal hit goes on subtracting and shows its effect
    // but throws no new debris.
    EXPECT_EQ(sheep.health, -10);
    EXPECT_EQ(world.particles.size(), 3u);
    EXPECT_EQ(started(Effect::BLOOD_RED), 3);
}

TEST_F(CreatureEntityTest, EntriesChooseTheLaunchKindOfTheirDebrisAndHitEffect) {
    Sheep attacker;
    ProjectileEntity shot;
    struct Case {
        const char* what;
        void (*hit)(Sheep&, Sheep&, ProjectileEntity&);
        double minVx, maxVx, minVy, maxVy;
        double direction;  // of the hit effect, degrees
    } cases[] = {
        {"a blow from the left", [](Sheep& s, Sheep& a, ProjectileEntity&) { a.direction = 1; s.creatureAttacking(100, a); },
         3, 6, -8, -8, 0},
        {"a blow facing left", [](Sheep& s, Sheep& a, ProjectileEntity&) { a.direction = -1; s.creatureAttacking(100, a); },
         -6, -3, -8, -8, 180},
        {"a shot flying left",
         [](Sheep& s, Sheep&, ProjectileEntity& p) { p.velocity = {-3, 0}; s.projectileAttacking(100, p); }, -6, -3, -8, -8,
         180},
        {"a shot falling straight",
         [](Sheep& s, Sheep&, ProjectileEntity& p) { p.velocity = {0, 5}; s.projectileAttacking(100, p); }, 3, 6, -8, -8, 0},
        {"a trap", [](Sheep& s, Sheep&, ProjectileEntity&) { s.trapDamage(100); }, -3, 3, -12, -10, 270},
    };
    for (const auto& c : cases) {
        // Clears the previous case's debris, so the count of three below belongs to this victim
        // alone.
        world.removeAllParticles();
        Sheep victim(300, 300);
        c.hit(victim, attacker, shot);
        ASSERT_EQ(world.particles.size(), 3u) << c.what;
        for (const auto& part : world.particles) {
            EXPECT_GE(part->velocity().x, c.minVx) << c.what;
            EXPECT_LE(part->velocity().x, c.maxVx) << c.what;
            EXPECT_GE(part->velocity().y, c.minVy) << c.what;
            EXPECT_LE(part->velocity().y, c.maxVy) << c.what;
        }
        // The order matters here: the bleeding part starts an emitter of its own, and the hit
        // effect is the last one only because it follows the debris.
        const Effect& hit = lastStarted();  // shown after the debris
        EXPECT_NEAR(hit.direction, c.direction * std::numbers::pi / 180, 1e-12) << c.what;
        EXPECT_NEAR(hit.spread, std::numbers::pi, 1e-12) << c.what;
    }
    Sheep blown(300, 300);
    blown.explosionDamage(100);
    // An explosion sprays over the full circle, twice the spread of the directed hits above.
    EXPECT_NEAR(lastStarted().spread, 2 * std::numbers::pi, 1e-12);
}

TEST_F(CreatureEntityTest, ImmortalAndZeroDamageChangeNothingButShowTheHit) {
    Sheep immortal, attacker;
    immortal.immortal = true;
    immortal.creatureAttacking(50, attacker);
    EXPECT_EQ(immortal.health, 100);
    EXPECT_EQ(immortal.regenerationPause(), 0);
    // The attacker is remembered as an enemy even though the blow took no health.
    EXPECT_TRUE(immortal.isEnemy(attacker));
    EXPECT_EQ(started(Effect::BLOOD_RED), 1);

    Sheep plain;
    plain.generalDamage(0);
    EXPECT_EQ(plain.health, 100);
    // The pause starts with health actually lost: 0 damage leaves it at 0, and 1 damage sets it in
    // full.
    EXPECT_EQ(plain.regenerationPause(), 0);
    plain.generalDamage(1);
    EXPECT_EQ(plain.regenerationPause(), CreatureEntity::DELAY_REGENERATION);
}

TEST_F(CreatureEntityTest, EnemiesAreOneSidedAndListedOnce) {
    Sheep hunter, zombie, human;
    hunter.enemiesTypes = CreatureEntity::UNDEAD_TYPE;
    zombie.type = CreatureEntity::UNDEAD_TYPE;
    human.type = CreatureEntity::HUMAN_TYPE;
    EXPECT_TRUE(hunter.isEnemy(zombie));
    EXPECT_FALSE(hunter.isEnemy(human));
    hunter.creatureAttacking(1, human);
    EXPECT_TRUE(hunter.isEnemy(human));
    EXPECT_FALSE(human.isEnemy(hunter));
    // The blow above already listed the human, so adding it again must leave one entry.
    hunter.addEnemy(&human);
    EXPECT_EQ(hunter.enemies.size(), 1u);

    ProjectileEntity ownerless;
    // A shot without an owner has nobody to blame, so the list does not grow.
    hunter.projectileAttacking(1, ownerless);
    EXPECT_EQ(hunter.enemies.size(), 1u);
    hunter.addEnemiesTypes(CreatureEntity::DEMON_TYPE, CreatureEntity::GHOST_TYPE);
    // The types are bit flags, and adding two keeps the undead flag that was set before.
    EXPECT_EQ(hunter.enemiesTypes, CreatureEntity::UNDEAD_TYPE | CreatureEntity::DEMON_TYPE | CreatureEntity::GHOST_TYPE);
}

TEST_F(CreatureEntityTest, AnEnemyTheWorldLetGoReadsEmpty) {
    Sheep hunter;
    auto* wolf = world.addCreature(std::make_unique<Sheep>());
    hunter.attacking(wolf);
    ASSERT_TRUE(hunter.isEnemy(*wolf));
    world.removeCreature(wolf);
    world.update(16);
    // The entry stays in the list but tests as empty, so code walking the enemies must check each
    // handle before using it.
    EXPECT_FALSE(hunter.enemies[0]);
}

TEST_F(CreatureEntityTest, PushHealthFacingAndJump) {
    Sheep sheep;
    sheep.addVelocity(5.5, -1);
    EXPECT_EQ(sheep.velocity.x, -5.5);
    EXPECT_EQ(sheep.velocity.y, 0);
    sheep.addVelocity(2, 1, 3, 0);
    EXPECT_EQ(sheep.velocity.y, 3) << "a push with dirY 0 points down";
    sheep.canKnockback = false;
    sheep.addVelocity(5.5, -1);
    // -3.5 is the -5.5 of the first push plus the 2 of the second. The refused third push would
    // have made it -9.
    EXPECT_EQ(sheep.velocity.x, -3.5);

    sheep.health = 90;
    sheep.addHealth(50);
    EXPECT_EQ(sheep.health, 100);

    sheep.direction = CreatureEntity::LEFT_DIRECTION;
    Point out;
    sheep.setEffectAbsolute(4, 10, out);
    // Facing left mirrors the x offset within the 28 px wide body, 28 - 4 = 24, while y is
    // unchanged.
    EXPECT_EQ(out.x, sheep.position.x + 24);
    EXPECT_EQ(out.y, sheep.position.y + 10);

    const double powers[] = {6.2, 8.68, 10.71, 12.38, 13.75, 14.87};
    // Each further height adds 0.82 of the gain before it, starting from 6.2 * 0.4 = 2.48: 6.2,
    // then 8.68, then 8.68 + 2.03 = 10.71.
    for (int h = 1; h <= 6; ++h) {
        sheep.setMaxJumpHeight(h);
        EXPECT_NEAR(sheep.jumpPower(), powers[h - 1], 0.005) << h;
    }
    sheep.setMaxJumpHeight(4);
    // Compared exactly, so regrouping the sum in the implementation can fail this through rounding
    // alone.
    EXPECT_EQ(sheep.jumpPower(), 6.2 + 6.2 * 0.4 + 6.2 * (0.4 * 0.82) + 6.2 * (0.4 * 0.82 * 0.82));
}

TEST_F(CreatureEntityTest, DestroyEndsTheAttachedEffects) {
    auto* sheep = world.addCreature(std::make_unique<Sheep>());
    Effect* front = manager.addEffect(Effect::POISON);
    front->setTarget(*sheep);
    manager.addEffect(Effect::STUN)->setTarget(*sheep, true);
    manager.update(0.5);
    // The sheep is still read after its removal, and from here the test steps the effect manager
    // but not the world.
    world.removeCreature(sheep);
    EXPECT_FALSE(front->emitting());
    EXPECT_FALSE(sheep->getEffects(true).front()->emitting());
    // Their last particles fly on; then the emitters leave the lists.
    for (int i = 0; i < 200; ++i) manager.update(0.016);
    EXPECT_TRUE(sheep->getEffects(false).empty());
    EXPECT_TRUE(sheep->getEffects(true).empty());
}

}  // namespace
}  // namespace tessaly
