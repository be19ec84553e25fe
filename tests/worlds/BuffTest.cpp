/*
 * Feeds milliseconds to creatures that carry buffs and then reads their health, the time left and
 * which buffs are still held. The fixture builds the catalogues before each of its tests, because
 * the tests read the Buff rows directly, and takes the sound service away while a test runs. The
 * usual path is addBuff with a time in seconds, one or more calls of updateBuffsEffects, then a
 * look at the creature. The knockback test at the end needs none of this and uses no fixture.
 */
#include "worlds/Buff.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Context.h"
#include "worlds/entities/CreatureEntity.h"
#include "support/Catalogues.h"
#include "worlds/Knockback.h"

namespace tessaly {
namespace {

class BuffTest : public ::testing::Test {
protected:
    // The fire effects register their loop with the sound service when there is one; these
    // tests run without.
    void SetUp() override {
        test::buildItemCatalogues();
        // Saved before null is provided; in the other order the old pointer would be lost and
        // TearDown could not put it back.
        _sounds = Context::sounds;
        Context::provideSounds(nullptr);
    }
    void TearDown() override { Context::provideSounds(_sounds); }

    // Runs the creature's buffs through the given milliseconds in fixed steps of 16.
    void run(CreatureEntity& creature, int ms) {
        // For 4100 ms this makes 256 calls of 16 (4096 ms) and then one of 4, so the creature gets
        // exactly ms in total.
        for (; ms >= 16; ms -= 16) creature.updateBuffsEffects(16);
        if (ms > 0) creature.updateBuffsEffects(ms);
    }

private:
    SoundManager* _sounds = nullptr;
};

TEST_F(BuffTest, CatalogueRows) {
    for (int id = 0; id < 15; ++id) ASSERT_TRUE(Buff::BUFFS[size_t(id)]) << id;
    EXPECT_FALSE(Buff::BUFFS[15]);
    EXPECT_TRUE(Buff::telekinesis->debuff);
    EXPECT_FALSE(Buff::experience->debuff);
    // Both abilities are stored with the value 0: here the presence of the key carries the
    // meaning, not the amount.
    EXPECT_EQ(Buff::strongWeb->modifiers, (ModifierMap{{Ability::PARALYSIS, 0}, {Ability::NON_CONTROL, 0}}));
    EXPECT_EQ(Buff::poison->nameKey, "buff_poison");
    for (Buff* unnamed : {Buff::strongWeb, Buff::fieryLight}) {
        EXPECT_TRUE(unnamed->nameKey.empty());
        EXPECT_TRUE(unnamed->name.empty());
    }
}

TEST_F(BuffTest, EffectsTickOncePerSecondAndEndAtZero) {
    CreatureEntity creature;
    creature.addBuff(*Buff::gills, 1);
    // 62 steps of 16 make 992 ms, just short of the first tick. The next step reaches 1008, the
    // tick takes the time from 1 to 0 and the buff goes.
    run(creature, 992);
    EXPECT_TRUE(creature.hasBuff(*Buff::gills));
    run(creature, 16);
    EXPECT_FALSE(creature.hasBuff(*Buff::gills));

    // With no time left the first update removes the buff, although 16 ms is far from a whole
    // tick.
    creature.addBuff(*Buff::speed, 0);
    creature.updateBuffsEffects(16);
    EXPECT_FALSE(creature.hasBuff(*Buff::speed));

    creature.addBuff(*Buff::telekinesis, BuffEffect::ENDLESS);
    // 2500 ms hold two whole ticks, and neither may count the ENDLESS value down.
    creature.updateBuffsEffects(2500);
    EXPECT_EQ(creature.buffsEffects.get(*Buff::telekinesis)->time, BuffEffect::ENDLESS);
}

TEST_F(BuffTest, BurnAndPoisonDamage) {
    struct Case {
        Buff* buff;
        int seconds;
        // Burn takes 5 health a second (4 s, 20). Poison averages 2.5 a second (12 s, 30 and 4 s,
        // 10), and freezing costs no health.
        int damage;
    } cases[] = {{Buff::burn, 4, 20}, {Buff::poison, 12, 30}, {Buff::poison, 4, 10}, {Buff::freezing, 5, 0}};
    for (const auto& c : cases) {
        CreatureEntity creature;
        creature.health = 100;
        creature.addBuff(*c.buff, c.seconds);
        // The extra 100 ms carry the run past the last whole second, so the last tick has happened
        // and the buff is gone.
        run(creature, c.seconds * 1000 + 100);
        EXPECT_EQ(100 - creature.health, c.damage) << c.buff->nameKey << " " << c.seconds;
        EXPECT_FALSE(creature.hasBuff(*c.buff));
    }
}

TEST_F(BuffTest, ALongUpdateRunsEveryWholeTickAndKeepsTheRest) {
    CreatureEntity creature;
    creature.health = 100;
    creature.addBuff(*Buff::burn, 10);
    // Two ticks of 5 leave 90, with 500 ms carried over. 499 more make 999 and change nothing; the
    // last 1 ms completes the third tick, for 85 health and 10 - 3 = 7 seconds.
    creature.updateBuffsEffects(2500);
    EXPECT_EQ(creature.health, 90);
    creature.updateBuffsEffects(499);
    EXPECT_EQ(creature.health, 90);
    creature.updateBuffsEffects(1);
    EXPECT_EQ(creature.health, 85);
    EXPECT_EQ(creature.buffsEffects.get(*Buff::burn)->time, 7);
}

TEST_F(BuffTest, ARunningBuffKeepsTheLongerTime) {
    CreatureEntity creature;
    creature.addBuff(*Buff::web, 3);
    creature.addBuff(*Buff::web, 5);
    EXPECT_EQ(creature.buffsEffects.get(*Buff::web)->time, 5);
    creature.addBuff(*Buff::web, 2);
    EXPECT_EQ(creature.buffsEffects.get(*Buff::web)->time, 5);
    EXPECT_EQ(creature.buffsEffects.size(), 1u);
}

TEST_F(BuffTest, AFullListGivesWayToDebuffsFirstByDroppingBeneficialOnes) {
    // Rows of our own, in slots the catalogue leaves free.
    std::vector<std::unique_ptr<Buff>> debuffs;
    // Declared after the rows, so it is destroyed before them even when an ASSERT leaves the test
    // early.
    CreatureEntity creature;
    for (int i = 0; i < CreatureEntity::MAX_BUFFS; ++i) {
        debuffs.push_back(std::make_unique<Buff>(200 + i));
        debuffs.back()->debuff = true;
        ASSERT_TRUE(creature.addBuff(*debuffs.back(), 30));
    }
    // With only debuffs in a full list a beneficial buff is refused, while a new debuff pushes out
    // the oldest one, debuffs[0], and the size stays at the limit.
    EXPECT_FALSE(creature.addBuff(*Buff::speed, 30));
    EXPECT_TRUE(creature.addBuff(*Buff::poison, 30));
    EXPECT_FALSE(creature.hasBuff(*debuffs[0]));
    EXPECT_TRUE(creature.hasBuff(*debuffs[1]));
    EXPECT_EQ(creature.buffsEffects.size(), size_t(CreatureEntity::MAX_BUFFS));

    creature.removeBuff(*debuffs[5]);
    creature.addBuff(*Buff::speed, 30);
    creature.addBuff(*Buff::burn, 30);
    EXPECT_FALSE(creature.hasBuff(*Buff::speed));  // the oldest beneficial buff went first
    EXPECT_TRUE(creature.hasBuff(*debuffs[1]));
    // The creature lets go of the rows before debuffs.clear() frees them.
    creature.removeAllBuffs();
    EXPECT_EQ(creature.buffsEffects.size(), 0u);
    debuffs.clear();
    // Destroying a row must also empty its slot, or the table would keep a pointer to freed
    // memory.
    EXPECT_FALSE(Buff::BUFFS[200]);
}

TEST_F(BuffTest, PresenceAndSumQueries) {
    CreatureEntity creature;
    EXPECT_FALSE(creature.hasBuffModifier(Ability::ACCELERATION));
    creature.addBuff(*Buff::speed, 10);
    creature.addBuff(*Buff::levitation, 10);
    EXPECT_TRUE(creature.hasBuffModifier(Ability::ACCELERATION));
    // The ability is present although its sum is 0, so the sum cannot tell whether a buff grants
    // it.
    EXPECT_EQ(creature.getBuffModifier(Ability::ACCELERATION), 0);
    EXPECT_DOUBLE_EQ(creature.getBuffModifier(Ability::JUMP_POWER), 0.3);

    CreatureEntity fireproof;
    fireproof.canDamageFromMagma = false;
    EXPECT_FALSE(fireproof.addBuff(*Buff::burn, 4));
    EXPECT_FALSE(fireproof.hasBuff(*Buff::burn));
}

TEST(KnockbackTest, LevelsBecomeSpeeds) {
    EXPECT_EQ(Knockback::toVelocity(Knockback::NONE), 0);
    EXPECT_EQ(Knockback::toVelocity(Knockback::WEAK), 11);
    EXPECT_EQ(Knockback::toVelocity(Knockback::VERY_HEAVY), 27.5);
}

}  // namespace
}  // namespace tessaly
