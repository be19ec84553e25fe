/*
 * Checks the shots of mobs and traps: fire and poison balls, webs, frost potions and trap arrows.
 * Direct calls to collided() show damage, buffs and changed loyalties, and single updates beside a
 * wall or in water show how a shot ends. Counts of particles and started effects add up within a
 * test, so later expectations include what earlier shots left behind.
 */
#include <gtest/gtest.h>

#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/entities/projectiles/FireballEntity.h"
#include "worlds/entities/projectiles/ShotsTestSupport.h"
#include "worlds/entities/projectiles/TrapArrowEntity.h"
#include "worlds/entities/projectiles/WebEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

class CreatureShotsTest : public test::ShotsFixture {};

TEST_F(CreatureShotsTest, BallsHitForTheirDamageAndGiveTheirBuffByChance) {
    struct Case {
        const char* what;
        // A shot is spent by its hit, so a plain function builds a new one for each round.
        std::unique_ptr<ProjectileEntity> (*make)();
        int damage;
        // Read when the table is built, which is after SetUp has run the buff catalogue's init. A
        // table built before that could not rely on these pointers.
        Buff* buff;
        // Of 200 hits, 20 to 60 means 10 to 30 percent, 75 to 125 means 37.5 to 62.5 percent, and
        // 200 to 200 means every time.
        int low, high;  // buffs given in 200 hits
    } cases[] = {
        {"fireball", [] { return std::unique_ptr<ProjectileEntity>(new FireballEntity(0, 0, 24)); }, 24, Buff::burn, 20, 60},
        {"poison ball", [] { return std::unique_ptr<ProjectileEntity>(new PoisonballEntity(0, 0, 2)); }, 2, Buff::poison, 75, 125},
        {"trap fireball", [] { return std::unique_ptr<ProjectileEntity>(new TrapFireballEntity); }, 30, Buff::burn, 200, 200},
    };
    Random::setSeed(3);
    for (const auto& c : cases) {
        int buffed = 0;
        for (int i = 0; i < 200; ++i) {
            // A new victim each round, so its health starts at 100 and a buff can come only from
            // this hit.
            test::Sheep victim(400, 300);
            auto shot = c.make();
            shot->collided(victim);
            EXPECT_EQ(victim.health, 100 - c.damage) << c.what;
            buffed += victim.hasBuff(*c.buff);
            // These shots never join the world, so the test ends them itself. The check for
            // leftover lights after the loops depends on it.
            shot->destroy();
        }
        EXPECT_GE(buffed, c.low) << c.what;
        EXPECT_LE(buffed, c.high) << c.what;
    }
    EXPECT_TRUE(lights.effects.empty()) << "every ball gave its light back";
}

TEST_F(CreatureShotsTest, ABallGoesOutInLiquidWithoutSparksAndBreaksIntoSparksOnAWall) {
    fillLiquid(0, 0, 20, 20, Liquids::WATER_ID);
    FireballEntity wet(0, 0, 24);
    wet.setPosition(300, 300);
    wet.velocity = {8, 0};
    wet.update(16);
    EXPECT_FALSE(wet.active);
    EXPECT_TRUE(world.particles.empty());
    EXPECT_EQ(started(Effect::STEAM), 1);

    wall(30, 0, 30, 30);
    FireballEntity dry(0, 0, 24);
    // The water ends at x 672, so this ball is dry and meets the wall's face at 960.
    dry.setPosition(950, 300);
    dry.velocity = {8, 0};
    dry.update(16);
    EXPECT_FALSE(dry.active);
    ASSERT_EQ(world.particles.size(), 6u);
    for (const auto& p : world.particles) EXPECT_TRUE(dynamic_cast<SparkEntity*>(p.get()));
}

TEST_F(CreatureShotsTest, APoisonBallCurvesDownToAtMostSixteen) {
    PoisonballEntity p(0, 0, 2);
    p.setPosition(300, 100);
    p.velocity = {8, 0};
    p.update(16);
    EXPECT_DOUBLE_EQ(p.velocity.y, 0.1);
    EXPECT_DOUBLE_EQ(p.position.y, 100.1) << "it moves by the increased speed";
    // At 0.1 a step, 301 steps would reach 30.1 without a limit, so the cap of 16 is surely met.
    for (int i = 0; i < 300; ++i) p.update(16);
    EXPECT_DOUBLE_EQ(p.velocity.y, 16);
}

TEST_F(CreatureShotsTest, WebsAndFrostPotionsBindTheirVictimAndTurnItOnTheShooter) {
    auto* spider = world.addCreature(std::make_unique<test::Sheep>(0, 0));
    spider->enemiesTypes = CreatureEntity::HUMAN_TYPE;
    test::Sheep human(400, 300), other(400, 300);
    human.type = CreatureEntity::HUMAN_TYPE;

    WebEntity web(0, 0);
    web.setOwner(spider);
    // The web stays active after passing, so the same one can then strike the human.
    web.collided(other);
    EXPECT_TRUE(web.active) << "not the spider's enemy: it passes";
    web.collided(human);
    EXPECT_FALSE(web.active);
    EXPECT_TRUE(human.hasBuff(*Buff::web));
    EXPECT_TRUE(human.isEnemy(*spider));
    EXPECT_TRUE(world.particles.empty()) << "a web on a creature leaves nothing";

    PotionFrostEntity potion(0, 0);
    potion.setOwner(spider);
    potion.collided(human);
    EXPECT_TRUE(human.hasBuff(*Buff::freezing));
    EXPECT_EQ(started(Effect::POTION_FROST), 1);

    wall(30, 0, 30, 30);
    WebEntity torn(0, 0);
    torn.setPosition(950, 300);
    torn.velocity = {8, 0};
    torn.update(16);
    // The potion broke on the human before this, and its two pieces are still in the world: 2 + 4
    // = 6.
    EXPECT_EQ(world.particles.size(), 2u + 4u) << "the potion's two pieces and the web's four";

    PotionFrostEntity smashed(0, 0);
    smashed.setPosition(945, 300);
    smashed.velocity = {8, 0};
    smashed.update(16);
    EXPECT_FALSE(smashed.active);
    // One cloud came from the hit on the human and one from this wall.
    EXPECT_EQ(started(Effect::POTION_FROST), 2) << "a frost cloud on a wall, freezing nobody";
}

TEST_F(CreatureShotsTest, ATrapArrowHitsAnyoneHardAndGlancesOffTheImmune) {
    test::Sheep victim(400, 300);
    TrapArrowEntity arrow;
    // Angle 0 points right, so the push of 22 shows up as a positive x.
    arrow.setVelocityFromAngle(0);
    arrow.collided(victim);
    EXPECT_EQ(victim.health, 70);
    EXPECT_DOUBLE_EQ(victim.velocity.x, 22);

    MobEntity golem(400, 300, 28, 60);
    golem.health = 100;
    golem.immuneToArrows = true;
    TrapArrowEntity glancing;
    glancing.collided(golem);
    EXPECT_EQ(golem.health, 100);
    // Two sparks are started on an immune creature, and no pieces are left.
    EXPECT_EQ(started(Effect::SPARK), 2);
    EXPECT_TRUE(world.particles.empty()) << "a trap arrow leaves no debris";
}

}  // namespace
}  // namespace tessaly
