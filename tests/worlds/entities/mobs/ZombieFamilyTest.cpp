// The zombie family: the daylight rule and its cover, the burning's timeline, the crystal of
// life and what cannot burn, the spitting zombie's poison lob and its backing off.
#include <gtest/gtest.h>

#include "Collision.h"
#include "assets/Sounds.h"
#include "support/ScriptedRandom.h"
#include "worlds/Buff.h"
#include "worlds/blocks/LivingBlocks.h"
#include "worlds/entities/MobTestSupport.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {
namespace {

// These tests set the world's clock, walls and player around a zombie, step it in 16 ms updates
// and check whether it burns, chases or spits. Game time runs at 60000 units an hour, so 7 * HOUR
// is 420000, and the fixture starts at 0, when daylight burns nobody. A zombie chooses on a
// decision and not on every update, so decide() has to run between changing the surroundings and
// checking the result. Burning can also be started directly with activeFieryLight() or by a
// crystal's update.
constexpr int HOUR = 60000;

class ZombieFamilyTest : public test::MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        world.addCreature(&player);
        // The buffs are static and outlive a single test, so they are made only if no earlier test
        // has done so.
        if (!Buff::fieryLight) Buff::staticInit();
        world.gameTime = 0;
    }
    template <class Z = ZombieEntity>
    Z& zombieAt(int column) {
        Z* z = add<Z>(column * 32.0, 0.0);
        // The height depends on the kind and is known only once the zombie exists, so it is built
        // at y 0 and then set with its feet on the floor.
        z->setPosition(column * 32.0, FLOOR_TOP - z->height);
        return *z;
    }
    // Enough steps for the first decision, and more.
    template <class E>
    static void decide(E& e) {
        for (int i = 0; i < 8; ++i) e.update(16);
    }
    void wall(int column, int row) { world.tileAt(column, row).setWallId(Wall::STONE->id); }
};

TEST_F(ZombieFamilyTest, DaylightSetsAZombieAlightFromSevenTillEightWhereAWallIsMissing) {
    struct Case {
        int gameTime;
        bool wallOnHead, wallBelow;
        bool burns;
    };
    // The burning hours include 7 and exclude 20: 419999 is too early, 420000 burns, 1199999 still
    // burns and 1200000 does not. Cover needs a wall behind both tiles, and either one alone
    // leaves the zombie exposed.
    const Case cases[] = {
        {7 * HOUR - 1, false, false, false},  // one unit before
        {7 * HOUR, false, false, true},
        {12 * HOUR, true, true, false},  // both tiles under a wall: cover, even in the open sky
        {12 * HOUR, false, true, true},
        {12 * HOUR, true, false, true},
        {20 * HOUR - 1, false, false, true},
        {20 * HOUR, false, false, false},
        {0, false, false, false},
    };
    const int column = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameTime);
        // Clears the walls that the previous case left in this column.
        for (int r = 0; r < FLOOR_ROW; ++r) world.tileAt(column, r).setWallId(0);
        ZombieEntity& z = zombieAt(column);
        // The row of the tile at the zombie's head; the cover rule looks at this row and the one
        // beneath.
        const int top = static_cast<int>(z.position.y / 32);
        if (c.wallOnHead) wall(column, top);
        if (c.wallBelow) wall(column, top + 1);
        world.gameTime = c.gameTime;
        decide(z);
        EXPECT_EQ(z.burning(), c.burns);
        EXPECT_EQ(z.hasBuff(*Buff::fieryLight), c.burns);
        if (c.burns) {
            EXPECT_EQ(z.state, MobEntity::MOVE_STATE);
        }
        // Each case uses the same column, so its zombie leaves before the next one arrives.
        world.removeCreature(&z);
    }
}

TEST_F(ZombieFamilyTest, AtTheWorldsBorderTheClampedColumnIsTested) {
    world.gameTime = 12 * HOUR;
    for (int r = 0; r < FLOOR_ROW; ++r) wall(0, r);
    ZombieEntity& z = zombieAt(0);
    // An x of -20 divided by 32 rounds down to column -1, which the grid does not have; clamped,
    // it becomes column 0, the one walled above.
    z.setPosition(-20, z.position.y);  // pokes out of the grid
    decide(z);
    EXPECT_FALSE(z.burning()) << "column 0 is covered";
}

TEST_F(ZombieFamilyTest, ABurningZombieScreamsWandersAndDiesFiveSecondsLaterSilencingOnlyItself) {
    ZombieEntity& z = zombieAt(10);
    ZombieEntity& other = zombieAt(20);
    z.activeFieryLight();
    ASSERT_TRUE(z.burning());
    for (int i = 0; i < 100; ++i) z.update(16);
    // If this restarted the burning, the zombie would outlive the 313 steps counted below by
    // another 100.
    z.activeFieryLight();  // a second call resets nothing
    // The burning zombie falls silent, but the sound groups are shared by the whole family;
    // emptying them would mute the others too.
    EXPECT_EQ(Sounds::ZOMBIE_HIT.length(), 3) << "the catalogue's groups stay whole";
    EXPECT_EQ(Sounds::ZOMBIE_DEATH.length(), 4);
    EXPECT_EQ(Sounds::ZOMBIE_IDLE.length(), 4);
    other.creatureAttacking(1, player);
    EXPECT_EQ(other.health, 29) << "the other zombie is hurt as ever";
    // The player stands right beside the burning zombie and strikes it, giving it every reason to
    // chase or attack.
    standPlayer(10 * 32 + 40, FLOOR_TOP);
    z.creatureAttacking(1, player);
    for (int i = 0; i < 200; ++i) {
        z.update(16);
        ASSERT_NE(z.state, CombatMobEntity::CHASE_STATE) << "a burning zombie neither chases";
        ASSERT_NE(z.state, CombatMobEntity::ATTACK_STATE) << "nor strikes";
    }
    EXPECT_TRUE(z.alive) << "4800 ms burnt";
    int more = 0;
    while (z.alive && more < 20) z.update(16), ++more;
    EXPECT_FALSE(z.alive);
    // 312 steps make 4992 ms and 313 make 5008, the first total past 5000.
    EXPECT_EQ(300 + more, 313) << "dead on the step that reaches 5000 ms";
    // The player did strike it once, yet death by burning earns him no experience.
    EXPECT_EQ(player.experienceCaught, 0);
}

TEST_F(ZombieFamilyTest, FireZombiesAndSpittersNeverBurnAndTheCrystalOfLifeSetsOthersAlight) {
    world.gameTime = 12 * HOUR;
    FireZombieEntity& fire = zombieAt<FireZombieEntity>(10);
    SpitZombieEntity& spitter = zombieAt<SpitZombieEntity>(14);
    decide(fire);
    decide(spitter);
    // Asking for the fire outright must fail as well, not only the daylight rule.
    fire.activeFieryLight();
    EXPECT_FALSE(fire.burning());
    EXPECT_FALSE(spitter.hasBuff(*Buff::fieryLight));

    // Back to midnight, so that only the crystal can set anyone alight.
    world.gameTime = 0;
    CrystalLifeBlock crystal(250, Material::STONE, true);
    ZombieEntity& near = zombieAt(21);
    ZombieEntity& far = zombieAt(26);
    zombieAt<FireZombieEntity>(19);
    // The crystal is never placed in the world; its update is called for column 20, with one
    // zombie a column away and the other six.
    crystal.update(20, FLOOR_ROW - 1, world.tileAt(20, FLOOR_ROW - 1));
    EXPECT_TRUE(near.burning());
    EXPECT_FALSE(far.burning()) << "beyond the crystal's two tiles";
}

TEST_F(ZombieFamilyTest, TheSpittersLobPoisonsItsTarget) {
    // The aim scatters by up to 20 px: a seeded source, so the lob is the same every run.
    test::ScriptedRandom aim;
    world.gameTime = 0;
    SpitZombieEntity& spitter = zombieAt<SpitZombieEntity>(5);
    standPlayer(5 * 32 + 200, FLOOR_TOP);
    player.setMaxHealth(100);
    PoisonballEntity* ball = nullptr;
    for (int i = 0; i < 60 && !ball; ++i) {
        spitter.update(16);
        player.update(16);
        for (auto& p : world.projectiles)
            if (auto* b = dynamic_cast<PoisonballEntity*>(p.get())) ball = b;
    }
    ASSERT_TRUE(ball) << "a spit within 60 steps";
    EXPECT_EQ(ball->damage(), 2);
    EXPECT_EQ(ball->owner.get(), &spitter);
    EXPECT_EQ(spitter.direction, CreatureEntity::RIGHT_DIRECTION);
    // Made only after the ball is in flight, so the aim keeps its own draws; a draw of 0.0 falls
    // under any positive chance of poisoning.
    test::ScriptedRandom poisons{0.0};
    // The player is not updated in the loop below, so any health lost from here on is the ball's
    // doing.
    const int before = player.health;
    // The world's shot step: the first creature the ball overlaps takes it.
    for (int i = 0; i < 120 && ball->active; ++i) {
        ball->update(16);
        // Asks again whether the ball is active, because its own update may have ended it before
        // it met the player.
        if (ball->active && Collision::entityWithRectangleCollision(player, ball->position.x, ball->position.y,
                                                                    ball->width, ball->height))
            ball->collided(player);
    }
    EXPECT_LT(player.health, before) << "the ball reached the player";
    EXPECT_TRUE(player.hasBuff(*Buff::poison));
}

TEST_F(ZombieFamilyTest, ASpitterBacksOffFromATargetTooCloseBetweenSpits) {
    SpitZombieEntity& spitter = zombieAt<SpitZombieEntity>(10);
    standPlayer(10 * 32 + 40 + 10, FLOOR_TOP);  // 50 px from centre to centre... near enough
    decide(spitter);
    ASSERT_EQ(spitter.target(), &player);
    // The first spit goes at once; then, cooling down, it walks away from the player.
    for (int i = 0; i < 40; ++i) spitter.update(16);
    // Measured after 48 updates, 768 ms in, to leave the first spit behind; the player is on the
    // right, so backing off means a smaller x.
    const double x = spitter.position.x;
    for (int i = 0; i < 20; ++i) spitter.update(16);
    EXPECT_LT(spitter.position.x, x);
    EXPECT_EQ(spitter.direction, CreatureEntity::LEFT_DIRECTION);
}

TEST_F(ZombieFamilyTest, ASpitterFallingBesideItsTargetNeverSpitsTillItLands) {
    SpitZombieEntity& spitter = zombieAt<SpitZombieEntity>(10);
    standPlayer(10 * 32 + 44, FLOOR_TOP);
    spitter.setPosition(spitter.position.x, spitter.position.y - 40);  // centres 55 px apart
    int airborne = 0;
    for (int i = 0; i < 200 && !spitter.onGround; ++i, ++airborne) {
        spitter.update(16);
        ASSERT_NE(spitter.state, CombatMobEntity::ATTACK_STATE) << "in the air, step " << i;
    }
    // A fall shorter than the first decision would pass the loop without testing anything, as the
    // spitter would not yet have had a target to spit at.
    ASSERT_GT(airborne, 8) << "it fell past its first decision";
    EXPECT_EQ(spitter.target(), &player);
    for (int i = 0; i < 10 && spitter.state != CombatMobEntity::ATTACK_STATE; ++i) spitter.update(16);
    EXPECT_EQ(spitter.state, CombatMobEntity::ATTACK_STATE) << "landed, it spits";
}

}  // namespace
}  // namespace tessaly
