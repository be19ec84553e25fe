/*
 * Pins the numeric helpers: angle and colour constants, rounding to a step, linear blending and
 * packed colour arithmetic.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "utils/MathEx.h"

namespace tessaly {
namespace {

TEST(MathExTest, Constants) {
    EXPECT_DOUBLE_EQ(MathEx::PI_2, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(90 * MathEx::TO_RADIANS, MathEx::PI_2);
    EXPECT_DOUBLE_EQ(MathEx::PI_2 * MathEx::TO_DEGREES, 90);
    EXPECT_DOUBLE_EQ(255 * MathEx::FACTOR_255, 1);
    EXPECT_EQ(MathEx::ZERO_POINT.x, 0);
    EXPECT_EQ(MathEx::ZERO_POINT.y, 0);
}

TEST(MathExTest, RoundSendsHalvesUpward) {
    struct Case {
        double value, step, expected;
    };
    // The value is counted in steps and a half goes toward positive infinity: -7.5 by 5 is -1.5
    // steps, which becomes -1 and gives -5.
    for (const Case& c : {Case{2.5, 1, 3}, Case{-2.5, 1, -2}, Case{2.4, 1, 2}, Case{7, 5, 5}, Case{7.5, 5, 10},
                          Case{-7.5, 5, -5}, Case{0.26, 0.5, 0.5}}) {
        EXPECT_EQ(MathEx::round(c.value, c.step), c.expected) << c.value << " by " << c.step;
    }
}

TEST(MathExTest, LerpTakesTheFactorFirst) {
    EXPECT_EQ(MathEx::lerp(0.25, 10, 20), 12.5);
    EXPECT_EQ(MathEx::lerp(0, 10, 20), 10);
    EXPECT_EQ(MathEx::lerp(1, 10, 20), 20);
}

TEST(MathExTest, ColoursAreBlendedPerChannelTruncatedAndOpaque) {
    // Half of 255 is 127.5, cut to 127 or 0x7F.
    EXPECT_EQ(MathEx::interpolateColor(0xFFFFFF, 0x000000, 0.5), 0xFF7F7F7Fu);
    // The alpha of both inputs is ignored and the result is opaque.
    EXPECT_EQ(MathEx::interpolateColor(0x80FFFFFF, 0x40000000, 0.5), 0xFF7F7F7Fu);
    EXPECT_EQ(MathEx::interpolateColor(0x123456, 0xABCDEF, 0), 0xFF123456u);
    EXPECT_EQ(MathEx::interpolateColor(0x123456, 0xABCDEF, 1), 0xFFABCDEFu);
    // Red is 255 * 0.75 = 191.25, giving 0xBF; blue is 255 * 0.25 = 63.75, giving 0x3F.
    EXPECT_EQ(MathEx::interpolateColor(0xFF0000, 0x0000FF, 0.25), 0xFFBF003Fu);
    EXPECT_EQ(MathEx::alphaColor(0x80FF8040, 0.5), 0xFF7F4020u);
    EXPECT_EQ(MathEx::alphaColor(0x123456, 1), 0xFF123456u);
    EXPECT_EQ(MathEx::alphaColor(0x123456, 0), 0xFF000000u);
}

}  // namespace
}  // namespace tessaly
