// The fire blob: clinging to a ceiling its hop ends against, dropping down to chase, and fire
// that never takes hold on it.
#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"
#include "worlds/entities/mobs/FamilyTestSupport.h"
#include "worlds/entities/mobs/FireBlobEntity.h"

namespace tessaly {
namespace {

class FireBlobEntityTest : public test::FamilyFixture {
protected:
    static constexpr int CEILING_ROW = 15;
    static constexpr double CEILING_BOTTOM = (CEILING_ROW + 1) * 32;

    // A hunting blob, hopped up against the ceiling of a room of four free rows.
    FireBlobEntity& blobOnCeiling() {
        fillRow(CEILING_ROW, 0, 39, stone);
        FireBlobEntity* blob = nullptr;
        {
            test::ScriptedRandom hunting{0.9, 0};
            blob = add<FireBlobEntity>(400, CEILING_BOTTOM + 8);
        }
        EXPECT_FALSE(blob->neutral);
        blob->velocity.y = -6;
        EXPECT_GT(stepUntil(*blob, [&] { return blob->onCeiling(); }, 30), 0);
        return *blob;
    }
};

TEST_F(FireBlobEntityTest, ItClingsToTheCeilingUntilATargetDrawsItDown) {
    test::ScriptedRandom draws;
    draws.repeat(0.5, 4000);  // no random release, no wandering turns
    FireBlobEntity& b = blobOnCeiling();
    EXPECT_TRUE(b.gravityReversed);
    EXPECT_EQ(b.maxJumpHeight(), 2);
    for (int i = 0; i < 60; ++i) b.update(16);
    EXPECT_TRUE(b.onCeiling()) << "it stays up";
    EXPECT_NEAR(b.position.y, CEILING_BOTTOM, 1);
    CreatureEntity* prey = preyAt(500, CreatureEntity::HUMAN_TYPE);
    ASSERT_GT(stepUntil(b, [&] { return b.state == CombatMobEntity::CHASE_STATE; }, 10), 0);
    EXPECT_FALSE(b.onCeiling());
    EXPECT_FALSE(b.gravityReversed);
    EXPECT_EQ(b.maxJumpHeight(), 4);
    ASSERT_GT(stepUntil(b, [&] { return b.onGround; }, 120), 0) << "it falls to the floor";
    EXPECT_NEAR(b.position.y + b.height, FLOOR_TOP, 1);
    (void)prey;
}

TEST_F(FireBlobEntityTest, WaterPullsItOffTheCeiling) {
    test::ScriptedRandom draws;
    draws.repeat(0.5, 4000);
    FireBlobEntity& b = blobOnCeiling();
    fillLiquid(0, CEILING_ROW + 1, 39, 19, Liquids::WATER_ID);
    ASSERT_GT(stepUntil(b, [&] { return !b.onCeiling(); }, 5), 0);
}

TEST_F(FireBlobEntityTest, BurningNeverTakesHold) {
    auto& b = *add<FireBlobEntity>(400, FLOOR_TOP - 29);
    EXPECT_FALSE(b.addBuff(*Buff::burn, 10));
    EXPECT_FALSE(b.hasBuff(*Buff::burn));
    EXPECT_FALSE(b.canDamageFromMagma);
}

}  // namespace
}  // namespace tessaly
