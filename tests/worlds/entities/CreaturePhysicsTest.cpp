/*
 * Runs creatures through 16 ms physics steps over stone, water, magma and plates and checks the
 * outcome to the exact step. Times are therefore step counts, and a limit that is no multiple of
 * 16 ms takes effect in the first step past it. Tests place a Sheep by its top edge, so GROUND -
 * 60 stands it on the floor. Liquids fill rows 30 to 39, whose surface is at y 960, and moving a
 * creature across that line between two steps makes it enter or leave. State such as underliquid
 * carries over from one step to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "worlds/Buff.h"
#include "worlds/entities/CreatureTestSupport.h"

namespace tessaly {
namespace {

using test::Sheep;

// Ground at row 40 (top edge 1280) under columns 0 to 30, deep enough for every fall.
class CreaturePhysicsTest : public test::CreatureFixture {
protected:
    static constexpr double GROUND = 1280;
    void SetUp() override {
        CreatureFixture::SetUp();
        Buff::staticInit();
        fillRow(40, 0, 30, stone);
    }
    // Steps until the creature stands, at most `limit` steps; the number taken.
    static int fallUntilLanded(Sheep& s, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            s.updatePhysics(16);
            // A zero falling distance is not enough, since a creature held in mid-air has one too.
            // The result is -1 when the limit runs out, so callers assert that it is above 0.
            if (s.onGround && s.fallingDistance == 0) return i;
        }
        return -1;
    }
    static void steps(Sheep& s, int n) {
        for (int i = 0; i < n; ++i) s.updatePhysics(16);
    }
};

// The damage is 1.5 per whole tile, rounded down, from ten tiles on: 352 px is 11 tiles, 16.5, so
// 16. At 319 px there are nine whole tiles and nothing happens.
TEST_F(CreaturePhysicsTest, LandingHurtsByWholeTilesFromTheTenth) {
    struct Case {
        double fallen;
        bool canDamage;
        int damage;
        bool dust;
    } cases[] = {
        {352, true, 16, true}, {319, true, 0, false}, {320, true, 15, true},   {384, true, 18, true},
        {640, true, 30, true}, {352, false, 0, false}, {std::nan(""), true, 0, false},
    };
    for (const auto& c : cases) {
        Sheep sheep(100, GROUND - 60);
        sheep.canDamageFromFall = c.canDamage;
        sheep.fallingDistance = c.fallen;
        // Emitters of earlier rows are still in the manager, so the dust is measured as a
        // difference.
        const int dustBefore = started(Effect::DUST);
        sheep.updatePhysics(16);
        EXPECT_EQ(sheep.health, 100 - c.damage) << c.fallen;
        EXPECT_EQ(sheep.fallingDistance, 0) << c.fallen;
        EXPECT_EQ(started(Effect::DUST) - dustBefore, c.dust ? 1 : 0) << c.fallen;
    }
}

TEST_F(CreaturePhysicsTest, ARealFallIsMeasuredAndTheFirstOneAfterASpawnIsFree) {
    Sheep sheep(100, GROUND - 60 - 370);  // a little over 11 tiles
    ASSERT_GT(fallUntilLanded(sheep), 0);
    EXPECT_EQ(sheep.position.y, GROUND - 60);
    // 370 px holds 11 whole tiles, which cost 16 of the 100 health.
    EXPECT_EQ(sheep.health, 84);

    Sheep spawned(200, GROUND - 60 - 650);
    spawned.notDamageFromFirstFall();
    ASSERT_GT(fallUntilLanded(spawned), 0);
    EXPECT_EQ(spawned.health, 100);
    spawned.setPosition(200, GROUND - 60 - 650);
    ASSERT_GT(fallUntilLanded(spawned), 0);
    // The first landing used up the exemption, so the same 650 px now cost 20 * 1.5 = 30.
    EXPECT_EQ(spawned.health, 70);
}

TEST_F(CreaturePhysicsTest, DeepWaterBreaksTheFallAndDrownsWithoutBreath) {
    fillLiquid(0, 30, 10, 39, Liquids::WATER_ID);
    Sheep diver(100, GROUND - 60 - 600);
    diver.maxOxygen = diver.oxygen = 20;
    // At most 400 steps, 6.4 seconds, so the 20 units of breath cannot run out and blur the check
    // on fall damage.
    for (int i = 0; i < 400 && !diver.onGround; ++i) diver.updatePhysics(16);
    ASSERT_TRUE(diver.onGround);
    EXPECT_TRUE(diver.underliquid);
    EXPECT_EQ(diver.health, 100) << "the fall distance is cleared under liquid";
    EXPECT_EQ(started(Effect::WATER_SPLASH), 1);

    Sheep swimmer(100, GROUND - 60);
    swimmer.maxOxygen = swimmer.oxygen = 20;
    steps(swimmer, 1249);  // 19,984 ms
    EXPECT_EQ(swimmer.oxygen, 1);
    steps(swimmer, 1);
    EXPECT_EQ(swimmer.oxygen, 0);
    // One unit of breath goes each second. Once it is gone, 10 health follow per second: 62 steps
    // make 992 ms and take nothing, the 63rd makes 1008 ms.
    steps(swimmer, 62);  // 20,992 ms
    EXPECT_EQ(swimmer.health, 100);
    steps(swimmer, 1);
    EXPECT_EQ(swimmer.health, 90);
    steps(swimmer, 63);
    EXPECT_EQ(swimmer.health, 80);
    swimmer.setPosition(100, 600);
    swimmer.updatePhysics(16);
    EXPECT_EQ(swimmer.oxygen, 20) << "surfacing restores the breath at once";
}

TEST_F(CreaturePhysicsTest, LeavingWaterUpwardGetsAKickAndEveryEntrySplashes) {
    fillLiquid(0, 30, 10, 39, Liquids::WATER_ID);
    Sheep sheep(100, 1100);
    sheep.updatePhysics(16);
    ASSERT_TRUE(sheep.underliquid);
    // The feet are now at 860, above the surface, while underliquid is still true from the last
    // step; that difference is what the next step sees as leaving.
    sheep.setPosition(100, 800);
    sheep.velocity = {0, -5};
    sheep.updatePhysics(16);
    EXPECT_FALSE(sheep.underliquid);
    // -5 + 0.5 - 9 = -13.5, times 0.95 gives -12.825. The kick of 9 is the body's height of 60
    // times 0.15.
    EXPECT_EQ(sheep.velocity.y, (-5 + 0.5 - 60 * 0.15) * 0.95);
    sheep.setPosition(100, 1100);
    sheep.updatePhysics(16);
    EXPECT_EQ(started(Effect::WATER_SPLASH), 2) << "the first step began dry, so it entered; the exit shows none";
}

TEST_F(CreaturePhysicsTest, MagmaHitsAtOnceThenEveryHalfSecond) {
    fillLiquid(0, 30, 10, 39, Liquids::MAGMA_ID);
    Sheep burnt(100, GROUND - 60);
    burnt.setMaxHealth(1000);
    // Keeps drowning out of the sums, as the raised health keeps the creature alive through three
    // hits of 30.
    burnt.needOxygen = false;
    burnt.health = 1000;
    burnt.updatePhysics(16);
    EXPECT_EQ(burnt.health, 970);
    ASSERT_TRUE(burnt.hasBuff(*Buff::burn));
    EXPECT_EQ(burnt.buffsEffects.get(*Buff::burn)->time, 4);
    steps(burnt, 62);
    EXPECT_EQ(burnt.health, 940);
    // The second hit comes after 32 steps, 512 ms. The third comes at 1008 ms because the 12 ms
    // left over count toward it; a timer restarted from zero would wait until 1024 ms.
    steps(burnt, 1);  // 1008 ms after the first hit
    EXPECT_EQ(burnt.health, 910);

    Sheep safe(100, GROUND - 60);
    safe.canDamageFromMagma = false;
    safe.needOxygen = false;
    // In 1600 ms the magma would have hit four times for 120, more than its full health.
    steps(safe, 100);
    EXPECT_EQ(safe.health, 100);
    EXPECT_FALSE(safe.hasBuff(*Buff::burn));
}

TEST_F(CreaturePhysicsTest, WaterPutsOutBurningWithSteam) {
    fillLiquid(0, 30, 10, 39, Liquids::WATER_ID);
    Sheep sheep(100, 800);
    sheep.addBuff(*Buff::burn, 10);
    sheep.updatePhysics(16);
    EXPECT_TRUE(sheep.hasBuff(*Buff::burn)) << "still in the air";
    sheep.setPosition(100, 1100);
    sheep.updatePhysics(16);
    EXPECT_FALSE(sheep.hasBuff(*Buff::burn));
    EXPECT_EQ(started(Effect::STEAM), 1);
}

TEST_F(CreaturePhysicsTest, TelekinesisHoldsTheCreatureAndAWebStopsPushes) {
    Sheep held(100, 600);
    held.addBuff(*Buff::telekinesis, 10);
    for (int i = 0; i < 50; ++i) {
        // The speed is set again before each step, so the creature is shown to be held against
        // constant drive and not just one push.
        held.velocity.x = 4;
        held.updatePhysics(16);
    }
    EXPECT_EQ(held.position.y, 600);
    EXPECT_EQ(held.position.x, 100);
    EXPECT_EQ(held.fallingDistance, 0);
    EXPECT_TRUE(held.canUpdateControl()) << "telekinesis carries no paralysis";

    Sheep webbed(100, 600);
    webbed.addBuff(*Buff::web, 3);
    webbed.addVelocity(5.5, -1);
    // No physics step has run, so the web must refuse the push itself.
    EXPECT_EQ(webbed.velocity.x, 0);
    EXPECT_FALSE(webbed.canUpdateControl());
}

TEST_F(CreaturePhysicsTest, RegenerationWaitsOutThePauseAfterEachDamage) {
    Sheep sheep(100, GROUND - 60);
    sheep.generalDamage(60);
    steps(sheep, 1250);  // the 20,000 ms pause
    EXPECT_EQ(sheep.health, 40);
    steps(sheep, 124);
    EXPECT_EQ(sheep.health, 40);
    // One health returns after 2000 ms: 124 steps make 1984 ms, the 125th completes it.
    steps(sheep, 1);
    EXPECT_EQ(sheep.health, 41);
    sheep.generalDamage(1);
    // 1300 steps are 20,800 ms, just 800 ms past the new pause and too short for the next point.
    steps(sheep, 1300);
    EXPECT_EQ(sheep.health, 40) << "a new damage restarts the pause";
}

TEST_F(CreaturePhysicsTest, APlateHoldsItsWalkerAndSteppingOffFalls) {
    for (int c = 3; c <= 5; ++c) {
        world.tileAt(c, 39).setBlockId(plate.id);
    }
    // A plate fills the lower half of its tile, so its top is 16 px above the stone, at 1264.
    const double surface = 39 * 32 + 16;
    Sheep walker(100, surface - 60);
    steps(walker, 100);
    EXPECT_EQ(walker.position.y, surface - 60);
    EXPECT_TRUE(walker.onGround);
    EXPECT_TRUE(walker.onPlate);

    // The plates end at x = 6 * 32 = 192, so at 200 there is nothing under the feet until the
    // stone 16 px below.
    walker.setPosition(200, surface - 60);  // past the plates' end
    walker.updatePhysics(16);
    EXPECT_TRUE(walker.onGround) << "walking off a plate keeps the ground for one more step";
    walker.updatePhysics(16);
    EXPECT_FALSE(walker.onGround);
    EXPECT_GT(walker.velocity.y, 0);
}

TEST_F(CreaturePhysicsTest, WorldStepsRemoveACreatureThatDied) {
    auto* sheep = world.addCreature(std::make_unique<Sheep>(100, GROUND - 60));
    // Health is set directly, without a damage call, so the removal has to follow from the health
    // alone.
    sheep->health = 0;
    world.update(16);
    EXPECT_TRUE(world.creatures.empty());
}

}  // namespace
}  // namespace tessaly
