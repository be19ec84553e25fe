/*
 * Checks the behaviour shared by projectiles, using a plain test shot: aiming, contact with tiles,
 * liquids, drawing angle and the rules on whom a shot may hit. Aiming tests read the velocity
 * straight after it is set, and motion tests call update() on a shot that is not in the world. The
 * owner test steps the whole world instead, since hit testing and the removal of spent shots
 * happen there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/entities/projectiles/ShotsTestSupport.h"

namespace tessaly {
namespace {

// The base shot with a speed and debris, its protected state in reach.
class Pebble : public ProjectileEntity {
public:
    explicit Pebble(double speed = 5) : ProjectileEntity(0, 0, 8, 8) {
        _speed = speed;
        // One entry for each piece of debris, hence the three particles expected when it breaks.
        _partsIndeces = {0, 0, 0};
    }
    using ProjectileEntity::setTexture;
    // Breaks the shot without any contact, so there is no touched side to send the debris away
    // from.
    void breakUp() {
        active = false;
        destruction(false, nullptr);
    }
};

class ProjectileEntityTest : public test::ShotsFixture {};

TEST_F(ProjectileEntityTest, AimingDependsOnTheDirectionOnly) {
    Pebble p(5);
    // Start and target are the same point, which gives no direction. The shot then flies right at
    // full speed.
    p.setVelocityFromPoints(100, 100, 100, 100);
    EXPECT_EQ(p.velocity.x, 5);
    EXPECT_EQ(p.velocity.y, 0);

    Pebble near(5), far(5);
    // The direction is scaled to the speed of 5: (3, 4) has length 5 and gives (3, 4), and (300,
    // 400) gives the same.
    near.setVelocityFromPoints(0, 0, 3, 4);
    far.setVelocityFromPoints(0, 0, 300, 400);
    EXPECT_DOUBLE_EQ(near.velocity.x, far.velocity.x);
    EXPECT_DOUBLE_EQ(near.velocity.y, 4);
    EXPECT_DOUBLE_EQ(near.velocity.x, 3);

    // A quarter turn points down, as y grows downwards. The cosine is not exactly zero in floating
    // point, so x is compared with a tolerance.
    near.setVelocityFromAngle(std::numbers::pi / 2);
    EXPECT_NEAR(near.velocity.x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(near.velocity.y, 5);

    Random::setSeed(7);
    bool turnedBothWays[2] = {false, false};
    for (int i = 0; i < 50; ++i) {
        far.setVelocityFromPointsShootgun(0, 0, 10, 0, 0.2);
        // The aim is along x, so this angle is the deviation itself, at most 0.2 to either side.
        const double angle = std::atan2(far.velocity.y, far.velocity.x);
        EXPECT_LE(std::abs(angle), 0.2 + 1e-12);
        EXPECT_NEAR(std::hypot(far.velocity.x, far.velocity.y), 5, 1e-12);
        // The comparison serves as the index: 1 for a turn to positive angles, 0 for the rest.
        turnedBothWays[angle > 0] = true;
    }
    EXPECT_TRUE(turnedBothWays[0] && turnedBothWays[1]);
}

TEST_F(ProjectileEntityTest, ATileContactStopsItInPlaceAndItsDebrisFliesBackFromTheWall) {
    wall(10, 0, 10, 30);  // left face at x 320
    Pebble p;
    p.setPosition(308, 300);  // right edge 316: a 4 px gap, moving 5
    p.velocity = {5, 0};
    p.update(16);
    EXPECT_FALSE(p.active);
    EXPECT_EQ(p.position.x, 308) << "it does not move in the step it touches";
    ASSERT_EQ(world.particles.size(), 3u);
    for (const auto& part : world.particles) {
        EXPECT_LT(part->velocity().x, 0) << "away from the touched side";
        // The pieces start inside the shot's own 8 by 8 box, which runs from 308 to 316 and from
        // 300 to 308.
        EXPECT_GE(part->position.x, 308);
        EXPECT_LE(part->position.x, 316);
        EXPECT_GE(part->position.y, 300);
        EXPECT_LE(part->position.y, 308);
    }

    world.removeAllParticles();
    Pebble loose;
    loose.setPosition(100, 100);
    loose.breakUp();
    ASSERT_EQ(world.particles.size(), 3u);
    for (const auto& part : world.particles) EXPECT_LT(part->velocity().x, 0) << "no flag: the left kind";
}

TEST_F(ProjectileEntityTest, StillWaterSinksItToASteadySpeedAndMagmaBurnsItUp) {
    fillLiquid(0, 0, 40, 40, Liquids::WATER_ID);
    Pebble p;
    p.setPosition(300, 300);
    p.velocity = {4, 0};
    p.update(16);
    // One step in water keeps four fifths of the speed: 4 becomes 3.2.
    EXPECT_DOUBLE_EQ(p.velocity.x, 3.2);
    for (int i = 0; i < 60; ++i) p.update(16);
    EXPECT_NEAR(p.velocity.y, 0.6, 1e-6);
    EXPECT_TRUE(p.active);

    // Replaces the water in the same tiles.
    fillLiquid(0, 0, 40, 40, Liquids::MAGMA_ID);
    Pebble burnt;
    burnt.setPosition(300, 300);
    burnt.velocity = {1, 0};
    burnt.update(16);
    EXPECT_FALSE(burnt.active);
    EXPECT_TRUE(world.particles.empty()) << "no debris in magma";
    // The count covers the whole test, so the pebble that sank in water started no steam.
    EXPECT_EQ(started(Effect::STEAM), 1);
}

TEST_F(ProjectileEntityTest, TheDrawingAngleWrapsOnlyWhenFlyingRight) {
    Pebble right, left;
    right.setPosition(300, 300);
    left.setPosition(300, 300);
    right.velocity = {10, 0};
    left.velocity = {-10, 0};
    for (int i = 0; i < 9; ++i) right.update(16), left.update(16);
    EXPECT_EQ(right.rotation(), 0) << "360 after nine steps of 40 degrees";
    EXPECT_EQ(left.rotation(), -360);

    auto texture = std::make_shared<Texture2D>();
    texture->width = 10;
    texture->height = 6;
    right.setTexture(texture);
    ASSERT_TRUE(right.textureRect);
    EXPECT_EQ(right.textureRect->width, 14);
    // The 14 px wide rectangle is centred on the 8 px box: (8 - 14) / 2 = -3.
    EXPECT_EQ(right.textureRect->x, -3);
}

TEST_F(ProjectileEntityTest, FriendsOfTheOwnerLetItPassAndItNeverHitsItsOwner) {
    auto* shooter = world.addCreature(std::make_unique<test::Sheep>(200, 200));
    world.addCreature(std::make_unique<test::Sheep>(400, 200));
    auto* foe = world.addCreature(std::make_unique<test::Sheep>(600, 200));
    foe->type = CreatureEntity::EVIL_TYPE;
    shooter->enemiesTypes = CreatureEntity::EVIL_TYPE;

    // With a speed of 0, the shot is moved only by the setPosition calls.
    auto* shot = world.addProjectile(std::make_unique<Pebble>(0));
    shot->setOwner(shooter);
    // The handle turns empty once the world removes the shot, which a raw pointer could not show.
    Handle<ProjectileEntity> kept(shot);
    shot->setPosition(210, 210);  // inside its own owner
    world.update(16);
    shot->setPosition(410, 210);  // inside the friend
    world.update(16);
    // Must hold before shot is used again, as the pointer would otherwise be dead.
    ASSERT_TRUE(kept);
    shot->setPosition(610, 210);
    world.update(16);
    EXPECT_FALSE(kept) << "the foe stops it";

    // A shooter that left the world credits nobody and no longer shields its friends.
    auto* orphan = world.addProjectile(std::make_unique<Pebble>(0));
    orphan->setOwner(shooter);
    world.removeCreature(shooter);
    EXPECT_FALSE(orphan->owner);
    // The same spot where the friend let the owned shot pass.
    orphan->setPosition(410, 210);
    Handle<ProjectileEntity> orphanKept(orphan);
    world.update(16);
    EXPECT_FALSE(orphanKept) << "the friend takes the hit";
}

}  // namespace
}  // namespace tessaly
