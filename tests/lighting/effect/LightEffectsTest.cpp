/*
 * Checks how the light effects change lightness and colour from step to step, and what a clone
 * keeps. A test builds an effect with known speed and bounds, drives it through update(16), often
 * by way of stepsUntil, and compares the count of steps or the value reached with one worked out
 * by hand. Where a test has to control the random draws, it builds a ScriptedRandom before the
 * effect, so that it is in place for the first draw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "lighting/effect/LightEffects.h"
#include "support/ScriptedRandom.h"

namespace tessaly {
namespace {

// Steps until the light first satisfies the test; -1 if it never does within the limit.
template <class Test>
int stepsUntil(LightEffect& light, Test test, int limit = 1000) {
    // The test runs after the update, so the smallest answer is 1 and a light that satisfies it
    // already still takes a step. The light stays where it stopped, which lets a second call count
    // on from there.
    for (int step = 1; step <= limit; ++step) {
        light.update(16);
        if (test(light)) return step;
    }
    return -1;
}

TEST(FlashLightEffectTest, RisesToItsPeakThenEndsItself) {
    struct Case {
        double speed;
        int peak, dead;
    };
    // The exact peak of 1 needs 1 / 0.04 = 25 steps at the first speed. Ten additions of 0.1 fall
    // just short of 1 in doubles, so the second speed takes an 11th, and the way down needs 11 for
    // the same reason: 22 in all.
    for (const Case c : {Case{0.04, 25, 50}, Case{0.1, 11, 22}}) {
        FlashLightEffect flash(10, 0xFFFFFF, 1, c.speed);
        EXPECT_EQ(flash.lightness, 0);
        EXPECT_EQ(stepsUntil(flash, [](auto& l) { return l.lightness == 1; }), c.peak) << c.speed;
        EXPECT_EQ(stepsUntil(flash, [](auto& l) { return !l.alive; }) + c.peak, c.dead) << c.speed;
        EXPECT_EQ(flash.lightness, 0);
    }
    EXPECT_THROW(FlashLightEffect(10, 1, 1, 0.1).clone(), std::logic_error) << "a one-shot light is no prototype";
}

TEST(FireLightEffectTest, FlickersWithinItsBandAndReignitesFromDark) {
    test::ScriptedRandom seeded;
    struct Case {
        double lightness;
        int reignite;
    };
    // The counts fit a climb of 0.06 a step, rounded up: 0.9 / 0.06 = 15, 1 / 0.06 = 16.7 gives
    // 17, 0.7 / 0.06 = 11.7 gives 12.
    for (const Case c : {Case{0.9, 15}, Case{1, 17}, Case{0.7, 12}, Case{0.1, 2}}) {
        FireLightEffect fire(12, 0xFFFFFF, c.lightness);
        double low = 9, high = -9;
        for (int i = 0; i < 3000; ++i) {
            fire.update(16);
            low = std::min(low, fire.lightness), high = std::max(high, fire.lightness);
        }
        EXPECT_GE(low, c.lightness - 0.1 - 1e-12) << c.lightness;
        EXPECT_LE(high, c.lightness + 0.1 + 1e-12) << c.lightness;
        EXPECT_GT(high - low, 0.1) << "it wanders";
        fire.setFire();
        EXPECT_EQ(fire.lightness, 0);
        if (c.reignite > 2) {
            EXPECT_EQ(stepsUntil(fire, [&](auto& l) { return l.lightness == c.lightness; }), c.reignite);
        }
    }
}

TEST(FireLightEffectTest, AFreshFlameHoldsUntilItsFirstDriftAndDrawsTwiceOnARedraw) {
    // First step: no redraw (0.5). Second: redraw (0.1) with drift -0.02 (the second draw).
    test::ScriptedRandom script({0.5, 0.1, -0.02});
    FireLightEffect fire(12, 0xFFFFFF, 0.9);
    fire.update(16);
    EXPECT_EQ(fire.lightness, 0.9);
    fire.update(16);
    EXPECT_DOUBLE_EQ(fire.lightness, 0.88);
}

TEST(FadeLightEffectTest, MovesTowardItsBoundsOnCommand) {
    // The span of 0.7 at 0.02 a step takes 35 steps each way.
    FadeLightEffect fade(8, 0xCFFF56, 0, 0.7, 0.02);
    EXPECT_EQ(fade.lightness, 0);
    fade.fadeOn();
    fade.fadeOn();  // again: nothing more
    EXPECT_EQ(stepsUntil(fade, [](auto& l) { return l.lightness == 0.7; }), 35);
    fade.update(16);
    EXPECT_EQ(fade.lightness, 0.7);
    fade.fadeOff();
    EXPECT_EQ(stepsUntil(fade, [](auto& l) { return l.lightness == 0; }), 35);
}

TEST(PulsedLightEffectTest, WarmsUpOnceThenRampsBetweenItsBounds) {
    PulsedLightEffect pulse(5, 0x41E8CA, 0.05, 0.1, 0.002);
    // The first step brings the light to its lower bound; the ramp of 0.05 at 0.002 a step then
    // takes 25 steps up and 25 down.
    pulse.update(16);
    EXPECT_EQ(pulse.lightness, 0.05);
    EXPECT_EQ(stepsUntil(pulse, [](auto& l) { return l.lightness == 0.1; }), 25);
    EXPECT_EQ(stepsUntil(pulse, [](auto& l) { return l.lightness == 0.05; }), 25);

    PulsedLightEffect still(5, 1, 0.3, 1, 0);
    for (int i = 0; i < 50; ++i) still.update(16);
    EXPECT_EQ(still.lightness, 0.3) << "speed 0 rests at its lowest";
    still.speed = 0.1;  // an owner may change it on the fly
    still.update(16);
    EXPECT_DOUBLE_EQ(still.lightness, 0.4);
}

TEST(MixingLightEffectTest, CyclesItsColoursFromARandomStart) {
    test::ScriptedRandom script({1});  // start at the second colour
    MixingLightEffect mixing(8, 0.5, 0.25, std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000});
    EXPECT_EQ(mixing.color, 0x0000FFu) << "the first entry until the first step";
    mixing.update(16);
    // 255 * 0.25 = 63.75 and 255 * 0.75 = 191.25 lose their fractions and give 0x3F red and 0xBF
    // green. The mask leaves out the bits above the 24 of the colour.
    EXPECT_EQ(mixing.color & 0xFFFFFF, 0x3FBF00u) << "a quarter of the way from green to red";
    // With a speed of 0.25 a pair lasts four steps, so three more finish the one begun above.
    for (int i = 0; i < 3; ++i) mixing.update(16);
    EXPECT_EQ(mixing.color & 0xFFFFFF, 0xFF0000u) << "the next pair begins";
    EXPECT_EQ(mixing.colorIndex(), 2);
    for (int i = 0; i < 4; ++i) mixing.update(16);
    EXPECT_EQ(mixing.colorIndex(), 0) << "after the last entry comes the first";

    MixingLightEffect single(8, 0.5, 0.3, std::vector<uint32_t>{0x123456});
    for (int i = 0; i < 20; ++i) single.update(16);
    EXPECT_EQ(single.color & 0xFFFFFF, 0x123456u);
    MixingLightEffect none(8, 0.5, 0.3, std::vector<uint32_t>{});
    none.update(16);
    EXPECT_EQ(none.color, 0u) << "no colours, no light";
}

TEST(LightEffectTest, ClonesStartAfreshAtTheirTile) {
    test::ScriptedRandom seeded;
    const Point point{40, 40};

    LightEffect plain(7, 0x123456, 0.4);
    plain.setTarget(&point).setPosition(3, 4);
    plain.color = 0xABCDEF, plain.lightness = 0.6, plain.alive = false, plain.timeToLife = 1;
    auto copy = plain.clone();
    EXPECT_EQ(copy->color, 0xABCDEFu) << "a plain light copies what it shows now";
    EXPECT_EQ(copy->lightness, 0.6);
    EXPECT_EQ(copy->x, 0);
    EXPECT_EQ(copy->y, 0);
    EXPECT_EQ(copy->target, nullptr);
    EXPECT_TRUE(copy->alive);
    EXPECT_EQ(copy->timeToLife, LightEffect::INITIAL_TIME_TO_LIFE);

    FireLightEffect fire(12, 0xFFFFFF, 0.9);
    fire.setFire();
    auto fireCopy = fire.clone(5, 6);
    // Guards the static_cast below, which is valid only if clone keeps the derived type.
    ASSERT_NE(dynamic_cast<FireLightEffect*>(fireCopy.get()), nullptr);
    EXPECT_EQ(fireCopy->lightness, 0.9) << "back at its initial lightness";
    EXPECT_FALSE(static_cast<FireLightEffect&>(*fireCopy).igniting());
    EXPECT_EQ(fireCopy->x, 5);
    EXPECT_EQ(fireCopy->y, 6);

    FadeLightEffect fade(8, 1, 0.1, 0.7, 0.02);
    fade.fadeOn();
    // One step on, the original stands above 0.1 and is switched on; the clone must show neither.
    fade.update(16);
    auto fadeCopy = std::static_pointer_cast<FadeLightEffect>(fade.clone());
    EXPECT_EQ(fadeCopy->lightness, 0.1);
    EXPECT_FALSE(fadeCopy->on());

    PulsedLightEffect pulse(5, 1, 0.3, 0.6, 0.01);
    pulse.speed = 0.02;
    pulse.update(16);
    auto pulseCopy = std::static_pointer_cast<PulsedLightEffect>(pulse.clone());
    EXPECT_EQ(pulseCopy->lightness, 0);
    EXPECT_EQ(pulseCopy->speed, 0.02) << "the speed as it stands";
    EXPECT_TRUE(pulseCopy->needUpdate);
}

}  // namespace
}  // namespace tessaly
