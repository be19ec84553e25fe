/*
 * Checks the effect definitions and the setters that adjust a single emitter, without running any
 * updates. The catalogue tests read the static records filled by Effect::staticInit, the parse
 * test feeds a small document straight to parseEffect, and the setter test works on an Effect that
 * belongs to no manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "effects/Effect.h"
#include "support/NoAtlases.h"

namespace tessaly {
namespace {

constexpr double HALF_PI = std::numbers::pi / 2;

// The records are static, so they are loaded once for the whole suite and the tests only read
// them.
class EffectCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::NoAtlases none;
        Effect::staticInit();
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything. Returning
    // a set makes the comparisons independent of catalogue order.
    static std::set<std::string> namesWhere(bool (*test)(const EffectInfo&)) {
        std::set<std::string> names;
        for (const auto& entry : Effect::catalogue())
            if (test(*entry.info)) names.insert(entry.name);
        return names;
    }
};

TEST_F(EffectCatalogueTest, LoadsTheSixtyWithTheirContinuousAdditiveAndTurnedSets) {
    EXPECT_EQ(Effect::catalogue().size(), 60u);
    EXPECT_EQ(std::string(Effect::catalogue().front().name), "TEST");
    EXPECT_EQ(std::string(Effect::catalogue().back().name), "STICK_POINTER");
    EXPECT_EQ(namesWhere([](const EffectInfo& e) { return e.lifeTime == Effect::CONTINUOUS_AGE; }),
              (std::set<std::string>{"TEST", "FIRE_IRON_SET", "FIREBALL", "POISONBALL", "FIRE", "FIRE_GREEN",
                                     "FREEZING", "POISON", "STUN", "HORN_POINTER", "SURINOT_DIG", "FIRE_WALL_TRAP",
                                     "LUMINARY", "FIRE_FIREGUN", "STICK_POINTER"}));
    // 34 and 26 add up to the 60 entries, so no entry has a third blend mode.
    EXPECT_EQ(namesWhere([](const EffectInfo& e) { return e.blendMode == 1; }).size(), 34u);
    EXPECT_EQ(namesWhere([](const EffectInfo& e) { return e.blendMode == 0; }).size(), 26u);
    // Every other document points straight up, which the record turns to -pi/2.
    EXPECT_EQ(namesWhere([](const EffectInfo& e) { return e.direction != -HALF_PI; }),
              (std::set<std::string>{"TEST", "FIRE_IRON_SET", "DEMON_FIRE_BREATH", "HORN_POINTER", "STICK_POINTER"}));
    EXPECT_DOUBLE_EQ(Effect::FIRE.direction, -HALF_PI);
    EXPECT_NEAR(Effect::DEMON_FIRE_BREATH.direction, -0.14, 0.001);
    // Loading takes a quarter turn off the written angle: 3.14 becomes about 1.569, and a written
    // 0 becomes -pi/2, straight up.
    EXPECT_NEAR(Effect::TEST.direction, 3.14 - HALF_PI, 1e-12);
    EXPECT_EQ(Effect::TEST.textureId, 8);
}

TEST_F(EffectCatalogueTest, KeepsRangesAsWrittenAndTheGivenDefinitionsExactly) {
    // The minimum may exceed the maximum. Loading must neither swap nor sort the two.
    EXPECT_EQ(Effect::BLOCK_HIT.particleLifeMin, 0.51);
    EXPECT_EQ(Effect::BLOCK_HIT.particleLifeMax, 0.46);
    EXPECT_EQ(Effect::DEMON_MAGIC.speedMin, 126.11);
    EXPECT_EQ(Effect::DEMON_MAGIC.speedMax, -141.11);
    EXPECT_EQ(Effect::EXPLOSION_SMOKE.radialAccelMin, -500);
    EXPECT_EQ(Effect::FIRE.particlesPerSecond, 12);
    EXPECT_EQ(Effect::FIRE.aStart, 0);
    EXPECT_EQ(Effect::FIRE.aEnd, 0.76);
    EXPECT_EQ(Effect::STEAM.spread, 6.283185307179586);
    EXPECT_EQ(Effect::WATER_SPLASH.rStart, 0.1803921568627451);
    // Exact comparison is right here, since the same decimal text must parse to the same double.
    EXPECT_EQ(Effect::DEMON_FIRE_BREATH.speedMin, 236.39000000000001);
    EXPECT_EQ(Effect::nameOf(&Effect::STEAM), "STEAM");
    EXPECT_EQ(Effect::nameOf(nullptr), "");
}

TEST(EffectParseTest, AMissingElementReadsZeroAndNoNumberReadsZeroOrNaN) {
    const EffectInfo info = Effect::parseEffect(
        "<effect><textureId>x</textureId><blendMode> 1 </blendMode><lifeTime>-1</lifeTime>"
        "<speedMin>fast</speedMin><direction>3.14</direction></effect>");
    // Text that is no number reads 0 in an integer field but NaN in a floating one, while blanks
    // around a number are ignored.
    EXPECT_EQ(info.textureId, 0);
    EXPECT_EQ(info.blendMode, 1);
    EXPECT_EQ(info.particlesPerSecond, 0);
    EXPECT_EQ(info.lifeTime, -1);
    // NaN is unequal even to itself, so an equality check could never pass.
    EXPECT_TRUE(std::isnan(info.speedMin));
    EXPECT_EQ(info.speedMax, 0);
    EXPECT_NEAR(info.direction, 3.14 - HALF_PI, 1e-12);
    EXPECT_THROW(Effect::parseEffect("<effect><unclosed>"), std::runtime_error);
}

TEST(EffectSettersTest, DirectionsAreDegreesHeldInRadiansAndFlipHalfATurn) {
    struct Case {
        double degrees, flipped;
    };
    // Flipping 270 gives 90 rather than 450, but 180 gives 360, which is not folded back to 0.
    for (Case c : {Case{270, 90}, Case{90, 270}, Case{180, 360}, Case{0, 180}}) {
        Effect e;
        e.setDirection(c.degrees).flipDirection();
        EXPECT_NEAR(e.direction, c.flipped * std::numbers::pi / 180, 1e-12) << c.degrees;
    }
    Effect e;
    // Width and height are split evenly about the centre, so 30 becomes -15 to 15; the spread is
    // converted to radians whole, not halved.
    e.setWidth(30).setHeight(7).setSpread(90);
    EXPECT_EQ(e.offsetXMin, -15);
    EXPECT_EQ(e.offsetXMax, 15);
    EXPECT_EQ(e.offsetYMin, -3.5);
    EXPECT_EQ(e.offsetYMax, 3.5);
    EXPECT_NEAR(e.spread, HALF_PI, 1e-12);
    e.setLifeTime(-1);
    EXPECT_EQ(e.age, Effect::CONTINUOUS_AGE);
    // Setting a life time restarts even an ended emitter: a positive one puts its age back to 0.
    e.age = Effect::END_AGE;
    e.setLifeTime(0.5);
    EXPECT_EQ(e.age, 0);
    EXPECT_EQ(e.lifeTime, 0.5);
}

}  // namespace
}  // namespace tessaly
