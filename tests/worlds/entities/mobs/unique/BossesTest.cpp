/*
 * Puts boss mobs in a simulated world and checks their blow timing, damage, webs, knockback,
 * drops, names and stats. A test stands a boss on the fixture's floor, usually places a passive
 * target near it, and advances the world in 16 ms steps until a state or a health value changes.
 * Damage that depends on a draw is either scripted or accepted in its plain and doubled form. The
 * world owns the creatures, so the raw pointers hold only while a creature stays in it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Text.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "support/ScriptedRandom.h"
#include "worlds/Buff.h"
#include "worlds/entities/CreatureTestSupport.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/mobs/unique/UBigSpiderEntity.h"
#include "worlds/entities/mobs/unique/UStoneGolemEntity.h"
#include "worlds/entities/mobs/unique/UTransformerEntity.h"
#include "worlds/entities/mobs/unique/UZombieEntity.h"
#include "worlds/entities/mobs/unique/UfoEntity.h"
#include "worlds/entities/projectiles/WebEntity.h"
#include "worlds/tile_entities/BossWorldFixture.h"

namespace tessaly {
namespace {

// The y of the floor's top edge in pixels, at 32 px a tile. A creature stands on it when its y
// plus its height equals this value.
constexpr double FLOOR = test::BossWorldFixture::FLOOR_ROW * 32;

// A sturdy person the bosses hunt, who never fights back.
class Victim : public test::Sheep {
public:
    Victim(double x, double y) : Sheep(x, y) {
        type = HUMAN_TYPE;
        // Far more than the blows take, so the victim survives and each loss reads as a difference
        // from 5000.
        health = maxHealthValue = 5000;
    }
};

// The bosses with their blow open to the tests.
struct BitingSpider : UBigSpiderEntity {
    using UBigSpiderEntity::UBigSpiderEntity;
    using UBigSpiderEntity::attackCreature;
};
struct StrikingZombie : UZombieEntity {
    using UZombieEntity::UZombieEntity;
    using UZombieEntity::attackCreature;
};

class BossesTest : public test::BossWorldFixture {
protected:
    template <class Boss>
    Boss* boss(int column) {
        // The height is known only once the boss exists, so it is created at y 0 and then moved
        // until its feet meet the floor.
        auto* b = world.addCreature(std::make_unique<Boss>(column * 32, 0));
        b->setPosition(column * 32, FLOOR - b->height);
        return b;
    }
    Victim* victim(double x) { return world.addCreature(std::make_unique<Victim>(x, FLOOR - 60)); }
    // Steps until the test holds, at most n; true when it held.
    template <class Test>
    bool stepUntil(int n, Test test) {
        // The test runs before each step, so a condition that already holds costs no step. With n
        // = 60 there are at most 60 updates and 61 checks, the last one after the loop.
        for (int i = 0; i < n; ++i) {
            if (test()) return true;
            world.update(16);
        }
        return test();
    }
    // Counts the steps between the boss entering its attack state and the victim's first loss of
    // health. It gives -1 when no attack starts within 400 steps, 200 when the blow never lands,
    // and 0 when health was lost before the attack state was seen. All three fall outside the 14
    // to 16 the callers expect.
    template <class Boss>
    static int stepsFromAttackToBlow(BossesTest& t, Boss& b, Victim& v) {
        const int before = v.health;
        if (!t.stepUntil(400, [&] { return b.state == CombatMobEntity::ATTACK_STATE; })) return -1;
        int n = 0;
        while (v.health == before && n < 200) {
            t.world.update(16);
            ++n;
        }
        return n;
    }
};

TEST_F(BossesTest, TheUfoStrikesFromFourTilesAwayAndNeverWanders) {
    auto* ufo = boss<UfoEntity>(30);
    stepUntil(60, [&] { return ufo->onGround; });
    steps(300);
    EXPECT_EQ(ufo->state, MobEntity::IDLE_STATE) << "no target, no wandering";
    EXPECT_DOUBLE_EQ(ufo->velocity.x, 0);

    // Three and a half tiles in front of its box.
    Victim* v = victim(ufo->position.x + ufo->width + 3.5 * 32 - 28);
    // The local name hides the fixture's steps() for the rest of this test. The bounds of 14 and
    // 16 steps stand for 224 to 256 ms.
    const int steps = stepsFromAttackToBlow(*this, *ufo, *v);
    EXPECT_GE(steps, 14);
    EXPECT_LE(steps, 16);
    // The draw is not scripted here, so one plain blow of 38 or a doubled one of 76 passes.
    EXPECT_TRUE(v->health == 5000 - 38 || v->health == 5000 - 76) << v->health;
    // The upper bound of 128 px is four tiles of 32.
    EXPECT_EQ(ufo->getRadiusAttack() >= 120 && ufo->getRadiusAttack() <= 128, true);
    EXPECT_TRUE(ufo->immuneToArrows);
    EXPECT_FALSE(ufo->addBuff(*Buff::web, 5));
    EXPECT_FALSE(ufo->addBuff(*Buff::poison, 5));
}

TEST_F(BossesTest, TheUfosHumIsUnplacedAtTenAndGoesWithIt) {
    SoundManager sound;
    Context::provideSounds(&sound);
    {
        auto* ufo = boss<UfoShadowEntity>(30);
        ASSERT_NE(ufo->loop(), nullptr);
        EXPECT_FALSE(ufo->loop()->positioned());
        EXPECT_DOUBLE_EQ(ufo->loop()->volume, UfoEntity::LOOP_VOLUME);
        EXPECT_EQ(sound.effects().size(), 1u);
        EXPECT_EQ(ufo->maxHealth(), 1200);
        sound.update(0);
        ASSERT_TRUE(ufo->loop()->transform);
        EXPECT_NEAR(ufo->loop()->transform->volume, 7, 1e-9) << "0.7 of the effects' volume, ten times";
        // Checked only when there is a channel to ask. The volume of 7 above must come out as 1
        // here.
        if (ufo->loop()->channel) EXPECT_EQ(ufo->loop()->channel->volume(), 1) << "at full, the mixer's top";
        world.removeCreature(ufo);
        // The list of effects is read only after one more world step, not straight after the
        // removal.
        steps(1);
        EXPECT_TRUE(sound.effects().empty());
    }
    // The context was given the address of a local manager, so it must be cleared before that
    // manager goes out of scope.
    Context::provideSounds(nullptr);
}

TEST_F(BossesTest, TheFlyingSpiderWebsWhatItSpotsUnlessAWallIsBetweenAndHovers) {
    auto* spider = boss<BitingSpider>(30);
    // A fall from rest settles near 2.09 px a step.
    spider->setPosition(30 * 32, 2 * 32);
    double fastest = 0;
    // The lambda does two jobs: stepUntil calls it before every step, so it samples the falling
    // speed as well as testing for the landing.
    stepUntil(400, [&] {
        fastest = std::max(fastest, spider->velocity.y);
        return spider->onGround;
    });
    EXPECT_LT(fastest, 2.2);
    EXPECT_GT(fastest, 1.9);
    EXPECT_TRUE(spider->onGround);

    Victim* v = victim(spider->position.x + spider->width + 64);
    ASSERT_TRUE(stepUntil(10, [&] { return spider->state == CombatMobEntity::CHASE_STATE; }));
    // Only webs owned by this spider count, and exactly one may have been shot by the time the
    // chase begins.
    int webs = 0;
    for (const auto& p : world.projectiles)
        if (dynamic_cast<WebEntity*>(p.get()) && p->owner.is(spider)) ++webs;
    EXPECT_EQ(webs, 1);

    // The bite may poison, rolled before the damage.
    {
        // The draws are used in order: 0.0 makes the poison roll succeed, and 0.99 keeps the
        // damage at a plain 38. Swapping them would change both results.
        test::ScriptedRandom draws({0.0, 0.99});
        spider->direction = CreatureEntity::RIGHT_DIRECTION;
        const int before = v->health;
        spider->attackCreature(*v);
        EXPECT_TRUE(v->hasBuff(*Buff::poison));
        EXPECT_EQ(v->health, before - 38);
    }
    EXPECT_FALSE(spider->addBuff(*Buff::web, 5));
}

TEST_F(BossesTest, AWallBetweenTheSpiderAndItsTargetStopsTheWebNotTheChase) {
    auto* spider = boss<UBigShadowSpiderEntity>(30);
    stepUntil(60, [&] { return spider->onGround; });
    // Fills column 36 from the top row down to the floor, so no gap is left above or below.
    for (int r = 0; r < FLOOR_ROW; ++r) put(36, r, Block::DIRT);
    // The wall covers x 1152 to 1184, and the victim's left edge is at 1188, just behind it.
    victim(37 * 32 + 4);
    // Puts the spider back at x 960 in case it moved while settling. The victim is then 228 px
    // from its left edge, under the 256 px of eight tiles.
    spider->setPosition(30 * 32, FLOOR - spider->height);
    // Vision 8 tiles: the victim is within it, behind the wall.
    ASSERT_TRUE(stepUntil(10, [&] { return spider->state == CombatMobEntity::CHASE_STATE; }));
    for (const auto& p : world.projectiles) EXPECT_EQ(dynamic_cast<WebEntity*>(p.get()), nullptr);
    EXPECT_FALSE(spider->canSwim);
    EXPECT_TRUE(spider->immuneToArrows);
}

TEST_F(BossesTest, TheZombieBossThrowsItsVictimUpAndAlong) {
    auto* zombie = boss<StrikingZombie>(30);
    stepUntil(60, [&] { return zombie->onGround; });
    Victim* v = victim(zombie->position.x + zombie->width + 60);
    test::ScriptedRandom noCrit({0.99});
    zombie->direction = CreatureEntity::RIGHT_DIRECTION;
    v->velocity = {0, 0};
    // The blow is called directly with no world step, so the velocity read below is the bare
    // knockback. A negative y is upwards.
    zombie->attackCreature(*v);
    EXPECT_EQ(v->health, 5000 - 49);
    EXPECT_DOUBLE_EQ(v->velocity.x, 22);
    EXPECT_DOUBLE_EQ(v->velocity.y, -10);
    // A creature that cannot be knocked back only takes the damage.
    v->canKnockback = false;
    // Clears the throw of the first blow, otherwise the -10 would still be there to read.
    v->velocity = {0, 0};
    zombie->attackCreature(*v);
    EXPECT_DOUBLE_EQ(v->velocity.y, 0);

    // Its reach of 2.6 tiles: a victim 60 px beyond its box is struck in a chase.
    const int steps = stepsFromAttackToBlow(*this, *zombie, *v);
    // A reach of 2.6 tiles is 83.2 px, more than the 60 px gap. The world has not been stepped
    // since the victim was placed, so that gap is still intact.
    EXPECT_GE(steps, 14);
    EXPECT_LE(steps, 16);
    zombie->activeFieryLight();
    EXPECT_FALSE(zombie->hasBuff(*Buff::fieryLight));
}

TEST_F(BossesTest, TheTransformerStandsUpForASecondThenFightsOnItsBlowFrame) {
    Victim* v = victim(40 * 32);
    auto* robot = boss<UTransformerEntity>(38);
    // The victim is moved only now because its place depends on the robot's width.
    v->setPosition(robot->position.x + robot->width + 10, FLOOR - 60);
    ASSERT_TRUE(robot->standingUp());
    // Hurt while standing up, it answers only afterwards.
    robot->creatureAttacking(60, *v);
    int standing = 0;
    while (robot->standingUp() && standing < 200) {
        EXPECT_EQ(robot->state, MobEntity::IDLE_STATE);
        world.update(16);
        ++standing;
    }
    // The tolerance of 40 ms is two and a half steps.
    EXPECT_NEAR(standing * 16, UTransformerEntity::STAND_UP_MS, 40) << "a short strip ends when it ends";
    // The blow taken while standing up did cost health, although the robot stayed idle until the
    // end.
    EXPECT_EQ(robot->health, 170 - robot->reduceDamage(60));
    EXPECT_EQ(v->health, 5000);
    ASSERT_TRUE(stepUntil(400, [&] { return v->health < 5000; }));
    EXPECT_TRUE(v->health == 5000 - 34 || v->health == 5000 - 68);
    // More than its whole health of 170, so a trap that counted at all would show in the next
    // check.
    robot->trapDamage(500);
    EXPECT_EQ(robot->health, 170 - robot->reduceDamage(60));
}

TEST_F(BossesTest, TheTransformersLootIsCertainAndTheSwordUnworn) {
    auto* robot = boss<UTransformerEntity>(30);
    // Even with no share of the damage, both drops are expected.
    robot->percentDamage = 0;
    robot->dropLoot();
    int horns = 0, swords = 0;
    for (const auto& e : world.entitiesOnGround) {
        // The ground list can hold entities other than items, which the cast turns into null.
        auto* item = dynamic_cast<ItemEntity*>(e.get());
        if (!item) continue;
        if (item->itemStack->item == Item::HORN_GARGOYLE) ++horns;
        if (item->itemStack->item == Item::SWORD_DEPTHS) {
            ++swords;
            EXPECT_EQ(item->itemStack->durability(), Item::SWORD_DEPTHS->durability);
        }
    }
    EXPECT_EQ(horns, 1);
    EXPECT_EQ(swords, 1);
}

TEST_F(BossesTest, EachBossShowsItsNameFromTheLanguageTable) {
    const auto nameOf = [](const CreatureEntity* b) { return b->name; };
    EXPECT_EQ(nameOf(boss<UBigSpiderEntity>(10)), Text::getValue("boss_spider"));
    EXPECT_EQ(nameOf(boss<UBigShadowSpiderEntity>(14)), Text::getValue("boss_shadow_mosquiton"));
    EXPECT_EQ(nameOf(boss<UZombieEntity>(18)), Text::getValue("boss_zombie"));
    EXPECT_EQ(nameOf(boss<UShadowZombieEntity>(22)), Text::getValue("boss_shadow_tyrant"));
    EXPECT_EQ(nameOf(boss<UfoEntity>(26)), Text::getValue("boss_ufo"));
    EXPECT_EQ(nameOf(boss<UfoShadowEntity>(30)), Text::getValue("boss_shadow_ufo"));
    EXPECT_EQ(nameOf(boss<UTransformerEntity>(34)), Text::getValue("boss_transformer"));
    EXPECT_EQ(nameOf(boss<UGargoyleEntity>(38)), Text::getValue("boss_gargoule"));
    EXPECT_EQ(nameOf(boss<UStoneGolemEntity>(42)), Text::getValue("boss_golem"));
    // If the lookup returned the key for a missing entry, the comparisons above could pass without
    // any name, so one entry is checked against its key.
    EXPECT_NE(Text::getValue("boss_zombie"), "boss_zombie") << "no name in the table";
}

TEST_F(BossesTest, TheBossesNobodyCreatesCarryTheirOwnStats) {
    auto* golem = boss<UStoneGolemEntity>(30);
    EXPECT_EQ(golem->maxHealth(), 280);
    EXPECT_EQ(golem->defense, 44);
    EXPECT_TRUE(golem->unique);
    EXPECT_FALSE(golem->canKnockback);
    // enemiesTypes is a bit mask, so one bit is tested and other enemy kinds may be set beside it.
    EXPECT_NE(golem->enemiesTypes & CreatureEntity::HUMAN_TYPE, 0) << "it would hunt the player";
    auto* gargoyle = boss<UGargoyleEntity>(40);
    EXPECT_EQ(gargoyle->maxHealth(), 170);
    EXPECT_EQ(gargoyle->material, CreatureEntity::STONE_MATERIAL);
    gargoyle->percentDamage = 1;
    gargoyle->dropLoot();
    int horns = 0;
    for (const auto& e : world.entitiesOnGround)
        if (auto* item = dynamic_cast<ItemEntity*>(e.get()); item && item->itemStack->item == Item::HORN_GARGOYLE) ++horns;
    EXPECT_EQ(horns, 1) << "a share of one drops it always";
}

}  // namespace
}  // namespace tessaly
