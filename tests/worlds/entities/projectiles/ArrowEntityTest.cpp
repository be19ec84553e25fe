/*
 * Checks what arrows, energy shots and flames do to creatures, walls and water. Many tests call
 * collided() on a creature directly, which skips the world's own hit testing, while others set a
 * position and velocity by hand and run single 16 ms updates. Whether an owned arrow strikes or
 * passes depends on its owner's enemiesTypes, so the tests set that on the player before the hit.
 * Lodging in a wall is a matter of chance, handled with a fixed seed and either bounds or repeated
 * tries.
 */
#include <gtest/gtest.h>

#include "Context.h"
#include "Controller.h"
#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/entities/projectiles/ShotsTestSupport.h"
#include "worlds/items/ProjectileItems.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

class ArrowEntityTest : public test::ShotsFixture {
protected:
    void SetUp() override {
        ShotsFixture::SetUp();
        arrows.damage = 4;
        energy.damage = 10;
        powered.damage = 4;
    }
    // A creature at (400, 300) that the owner's kind counts as an enemy.
    test::Sheep* target(int health = 100) {
        // Creature type and the player's enemiesTypes must match, or an owned arrow passes through
        // and the health stays as it was.
        auto* s = world.addCreature(std::make_unique<test::Sheep>(400, 300));
        s->type = CreatureEntity::EVIL_TYPE;
        s->health = health;
        return s;
    }

    // Shots are built with the addresses of these items, so the items must outlive them. The
    // fixture empties the world in TearDown, while these members still exist.
    ArrowItem arrows{1071};
    BoltItem bolts{1072};
    BlasterenergyItem energy{1205};
    BlasterpoweredenergyItem powered{1206};
    FuelItem fuel{1237};
};

TEST_F(ArrowEntityTest, StrengthGivesSpeedAndDamageAndTheAmmunitionAddsItsOwn) {
    player.enemiesTypes = CreatureEntity::EVIL_TYPE;
    struct Case {
        const char* what;
        std::unique_ptr<ArrowEntity> shot;
        // The expected speed is four times the strength: 2.5 gives 10 and 2.3 gives 9.2.
        double speed;
        // Twice the strength, cut to a whole number, plus the ammunition's damage: 2.5 gives 5 + 4
        // = 9, and 6 gives 12 + 10 = 22.
        int damage;
        double push;
    };
    Case cases[] = {
        {"bow and arrows", std::make_unique<ArrowEntity>(0, 0, 2.5, &arrows), 10, 9, 11},
        {"blaster and energy", std::make_unique<BlasterenergyEntity>(0, 0, 6, &energy), 24, 22, 16.5},
        {"shotgun and powered energy", std::make_unique<BlasterpoweredenergyEntity>(0, 0, 4, &powered), 16, 12, 16.5},
        {"a strength of 2.3 adds 4, not 4.6", std::make_unique<BoltEntity>(0, 0, 2.3, &bolts), 9.2, 4 + 0, 16.5},
    };
    bolts.damage = 0;
    for (auto& c : cases) {
        auto* victim = target();
        c.shot->setOwner(&player);
        // Aimed straight along x, so velocity.x holds the whole speed.
        c.shot->setVelocityFromPoints(0, 0, 1, 0);
        EXPECT_DOUBLE_EQ(c.shot->velocity.x, c.speed) << c.what;
        c.shot->collided(*victim);
        EXPECT_EQ(victim->health, 100 - c.damage) << c.what;
        EXPECT_DOUBLE_EQ(victim->velocity.x, c.push) << c.what << ": pushed the way the shot flew";
        EXPECT_FALSE(c.shot->active);
        world.removeCreature(victim);
    }
}

TEST_F(ArrowEntityTest, OnlyThePlayersDryArrowsLodgeAboutSevenTimesInTen) {
    wall(20, 0, 20, 40);  // left face at x 640
    // Fires one arrow at the wall and tells whether it lodged. The wet arrow starts 10 px further
    // back because it spends one step in the water first.
    auto fire = [&](CreatureEntity* owner, bool wet) {
        ArrowEntity a(0, 0, 2.5, &arrows);
        a.setOwner(owner);
        a.setPosition(wet ? 618 : 628, 300);
        a.velocity = {10, -0.15};
        if (wet) {
            fillLiquid(19, 9, 19, 9, Liquids::WATER_ID);
            a.update(16);  // submerged in the step before the contact
            // The water is gone before the contact, so what counts is having been submerged in the
            // step before.
            fillLiquid(19, 9, 19, 9, 0, 0);
        }
        a.update(16);
        return a.stuck;
    };
    Random::setSeed(99);
    int lodged = 0;
    for (int i = 0; i < 200; ++i) lodged += fire(&player, false);
    // Seven in ten of 200 shots is 140, and the bounds allow 20 either way.
    EXPECT_GT(lodged, 120);
    EXPECT_LT(lodged, 160);

    test::Sheep mob;
    // Drops the pieces left by the player's broken arrows, so the 40 below are two for each of the
    // mob's 20.
    world.removeAllParticles();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(fire(&mob, false)) << "a mob's arrow breaks";
    EXPECT_EQ(world.particles.size(), 40u) << "with its two pieces each time";
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(fire(&player, true));
}

TEST_F(ArrowEntityTest, ALodgedArrowFallsOutWhenItsBlockGoesAndIsNeverHitTested) {
    wall(20, 0, 20, 40);
    Random::setSeed(1);
    ArrowEntity* a = nullptr;
    // Lodging is a chance, so up to ten arrows are tried. At seven in ten, all ten fail about six
    // times in a million.
    for (int i = 0; i < 10 && !(a && a->stuck); ++i) {
        // This destroys the arrow a points to, so a must be assigned again before it is read.
        world.removeAllProjectiles();
        a = static_cast<ArrowEntity*>(world.addProjectile(std::make_unique<ArrowEntity>(0, 0, 2.5, &arrows)));
        a->setOwner(&player);
        a->setPosition(628, 300);
        a->velocity = {10, 0};
        a->update(16);
    }
    ASSERT_TRUE(a->stuck);
    EXPECT_FALSE(a->needCheckCollision());
    const Point lodgedAt = a->position;
    a->update(16);
    EXPECT_TRUE(a->active);
    EXPECT_EQ(a->position.x, lodgedAt.x);

    for (int r = 0; r < 40; ++r) world.tileAt(20, r).setBlockId(0);
    // Updating the arrow itself and not the world keeps the inactive arrow in the list, so its
    // centre can still be read below.
    a->update(16);
    EXPECT_FALSE(a->active);
    ASSERT_EQ(world.entitiesOnGround.size(), 1u);
    auto* drop = dynamic_cast<ItemEntity*>(world.entitiesOnGround[0].get());
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->itemStack->item, &arrows);
    EXPECT_EQ(drop->itemStack->count, 1);
    EXPECT_EQ(drop->position.x, static_cast<int>(a->center.x));
}

TEST_F(ArrowEntityTest, FriendsPassKillsAreCreditedAndImmuneMobsTurnOnTheShooter) {
    player.enemiesTypes = CreatureEntity::EVIL_TYPE;
    // Its type is left at the default, which the player does not count as an enemy.
    auto* friendly = world.addCreature(std::make_unique<test::Sheep>(400, 300));
    ArrowEntity a(0, 0, 2.5, &arrows);
    a.setOwner(&player);
    a.collided(*friendly);
    EXPECT_TRUE(a.active);
    EXPECT_EQ(friendly->health, 100);

    // The arrow is still active after passing the friend, so it is used again. Its damage of 9
    // exceeds the 5 health.
    auto* weak = target(5);
    a.collided(*weak);
    EXPECT_FALSE(weak->alive);
    EXPECT_EQ(player.kills, 1);

    auto* golem = world.addCreature(std::make_unique<MobEntity>(400, 300, 28, 60));
    golem->health = 100;
    golem->type = CreatureEntity::EVIL_TYPE;
    golem->immuneToArrows = true;
    // Clears what the first arrow left, so the two pieces counted below belong to the second.
    world.removeAllParticles();
    ArrowEntity b(0, 0, 2.5, &arrows);
    b.setOwner(&player);
    b.setPosition(400, 300);
    b.collided(*golem);
    EXPECT_EQ(golem->health, 100);
    // The golem lost no health, yet the hit still turns it against the shooter.
    EXPECT_TRUE(golem->isEnemy(player));
    EXPECT_EQ(started(Effect::SPARK), 1);
    EXPECT_EQ(world.particles.size(), 2u) << "the arrow still breaks into its pieces";
}

TEST_F(ArrowEntityTest, APlayersArrowThatOnlyWoundsACreatureSelectsIt) {
    player.enemiesTypes = CreatureEntity::EVIL_TYPE;
    Controller controller;
    Game game;
    game.controller = &controller;
    // The game and controller are locals, so the old pointer is kept and put back at the end.
    Game* previous = Context::game;
    Context::provideGame(&game);
    auto* wounded = target(100);
    ArrowEntity a(0, 0, 2.5, &arrows);
    a.setOwner(&player);
    // A hit of 9 leaves 91 of 100 health, so the creature is only wounded.
    a.collided(*wounded);
    EXPECT_EQ(controller.selectedCreature.get(), wounded);

    // Emptied so that a selection left from the first shot cannot be taken for a new one.
    controller.selectedCreature = {};
    auto* killed = target(1);
    ArrowEntity b(0, 0, 2.5, &arrows);
    b.setOwner(&player);
    b.collided(*killed);
    EXPECT_FALSE(controller.selectedCreature) << "a kill selects nothing";
    auto* other = target(100);
    ArrowEntity c(0, 0, 2.5, &arrows);  // nobody's
    c.collided(*other);
    EXPECT_FALSE(controller.selectedCreature);
    Context::provideGame(previous);
}

TEST_F(ArrowEntityTest, WaterSlowsArrowsButPutsOutEnergyShotsWhoseLightGoesWithThem) {
    fillLiquid(0, 0, 40, 40, Liquids::WATER_ID);
    ArrowEntity arrow(0, 0, 2.5, &arrows);
    arrow.setPosition(300, 300);
    arrow.velocity = {10, 0};
    arrow.update(16);
    EXPECT_TRUE(arrow.active);
    // Water leaves four fifths of the speed in a step: 10 becomes 8.
    EXPECT_DOUBLE_EQ(arrow.velocity.x, 8);

    auto* shot = world.addProjectile(std::make_unique<BlasterenergyEntity>(0, 0, 6, &energy));
    EXPECT_EQ(lightsOf(0xFF3B26), 1);
    shot->setPosition(300, 300);
    shot->velocity = {24, 0};
    // The whole world is stepped here, so the spent shot is also removed from the list and its
    // light goes with it.
    world.update(16);
    EXPECT_TRUE(world.projectiles.empty());
    EXPECT_EQ(lightsOf(0xFF3B26), 0);
    EXPECT_GE(started(Effect::STEAM), 1);
}

TEST_F(ArrowEntityTest, AFlameTellsThePlayerHowFarTheJetReached) {
    // This flame has no owner, yet the player's length is still written.
    FlameEntity free(0, 0, 2, &fuel);
    free.setPosition(300, 300);
    free.velocity = {8, 0};
    int n = 0;
    // Runs until the flame burns out by itself, in 33 steps with nothing in its way.
    for (; free.active; ++n) free.update(16);
    EXPECT_EQ(n, 33);
    EXPECT_DOUBLE_EQ(player.flameLenght, 0.65);

    wall(30, 0, 30, 40);  // 10 steps of 8 px from x 880 to the face at 960
    FlameEntity short_(0, 0, 2, &fuel);
    short_.setPosition(879, 300);
    short_.velocity = {8, 0};
    // Stops as soon as the flame goes out, so 40 is only an upper limit.
    steps(short_, 40);
    EXPECT_NEAR(player.flameLenght, 0.2, 1e-9);

    test::Sheep pet(400, 300);
    pet.type = CreatureEntity::PET_TYPE;
    FlameEntity touching(0, 0, 2, &fuel);
    touching.setOwner(&player);
    touching.collided(pet);
    EXPECT_EQ(pet.health, 90) << "no owner test: friends burn too";
    EXPECT_TRUE(pet.hasBuff(*Buff::burn));
}

}  // namespace
}  // namespace tessaly
