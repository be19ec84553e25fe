// A mob's voice when it is hurt and when it dies.
#include <gtest/gtest.h>

#include "worlds/entities/PlayerTestSupport.h"
#include "worlds/entities/ShamblerKind.h"

namespace tessaly {
namespace {

class MobSoundsTest : public test::PlayerFixture {};

TEST_F(MobSoundsTest, HitsWithinASecondSoundOnceAndTheKillingBlowAlwaysSounds) {
    auto* mob = static_cast<test::Shambler*>(world.addCreature(std::make_unique<test::Shambler>(360, FLOOR_TOP - 56)));
    soundsAsked();
    mob->generalDamage(5);
    EXPECT_EQ(soundsAsked(), 1);
    for (int i = 0; i < 19; ++i) mob->update(16);  // about 300 ms
    mob->generalDamage(5);
    EXPECT_EQ(soundsAsked(), 0) << "the second hit within a second is silent";
    mob->generalDamage(50);
    EXPECT_EQ(soundsAsked(), 1) << "the death sound, whatever the delay";
    EXPECT_FALSE(mob->alive);
}

}  // namespace
}  // namespace tessaly
