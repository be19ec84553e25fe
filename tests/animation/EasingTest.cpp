/*
 * Checks the easing curves as plain functions of a progress from 0 to 1, with no tween around
 * them. One table feeds the end-point test for every curve, a second holds expected values at
 * single points, and a dense sampling finds how far the elastic curves swing outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "animation/Easing.h"

namespace tessaly {
namespace {

struct Curve {
    const char* name;
    EaseFn ease;
};

const Curve CURVES[] = {
    {"Sine.easeIn", Sine::easeIn},           {"Sine.easeOut", Sine::easeOut},
    {"Sine.easeInOut", Sine::easeInOut},     {"Quadratic.easeIn", Quadratic::easeIn},
    {"Quadratic.easeOut", Quadratic::easeOut}, {"Quadratic.easeInOut", Quadratic::easeInOut},
    {"Bounce.easeIn", Bounce::easeIn},       {"Bounce.easeOut", Bounce::easeOut},
    {"Bounce.easeInOut", Bounce::easeInOut}, {"Elastic.easeIn", Elastic::easeIn},
    {"Elastic.easeOut", Elastic::easeOut},   {"Elastic.easeInOut", Elastic::easeInOut},
};

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
    for (const Curve& c : CURVES) {
        EXPECT_NEAR(c.ease(0.0), 0.0, 1e-12) << c.name;
        EXPECT_NEAR(c.ease(1.0), 1.0, 1e-12) << c.name;
    }
}

TEST(EasingTest, ElasticEndsAreExact) {
    // Compared without a tolerance: an end that missed by a rounding error would pass the test
    // above and fail here.
    for (EaseFn ease : {Elastic::easeIn, Elastic::easeOut, Elastic::easeInOut}) {
        EXPECT_EQ(ease(0.0), 0.0);
        EXPECT_EQ(ease(1.0), 1.0);
    }
}

TEST(EasingTest, KnownPoints) {
    struct Case {
        const char* name;
        EaseFn ease;
        double t;
        double expected;
    };
    // Related curves check each other: Bounce.easeOut(0.5) is 0.765625, so easeIn(0.5) is 1 -
    // 0.765625 = 0.234375, and easeInOut(0.25) is half of that, 0.1171875, because its first half
    // is easeIn at double speed and half height. The third and last bounce arcs are probed at
    // their middles, where they dip lowest.
    const Case cases[] = {
        {"Sine.easeIn", Sine::easeIn, 0.5, 1.0 - std::sqrt(0.5)},
        {"Sine.easeOut", Sine::easeOut, 0.5, std::sqrt(0.5)},
        {"Sine.easeInOut", Sine::easeInOut, 0.25, (1.0 - std::sqrt(0.5)) / 2},
        {"Quadratic.easeIn", Quadratic::easeIn, 0.5, 0.25},
        {"Quadratic.easeOut", Quadratic::easeOut, 0.5, 0.75},
        {"Quadratic.easeInOut", Quadratic::easeInOut, 0.25, 0.125},
        {"Quadratic.easeInOut", Quadratic::easeInOut, 0.75, 0.875},
        {"Bounce.easeOut first arc", Bounce::easeOut, 0.2, 7.5625 * 0.04},
        {"Bounce.easeOut second arc", Bounce::easeOut, 0.5, 0.765625},
        {"Bounce.easeOut third arc", Bounce::easeOut, 2.25 / 2.75, 0.9375},
        {"Bounce.easeOut last arc", Bounce::easeOut, 2.625 / 2.75, 0.984375},
        {"Bounce.easeIn", Bounce::easeIn, 0.5, 0.234375},
        {"Bounce.easeInOut", Bounce::easeInOut, 0.25, 0.1171875},
        {"Bounce.easeInOut", Bounce::easeInOut, 0.75, 0.8828125},
        {"Elastic.easeOut", Elastic::easeOut, 0.1, 1.25},
        {"Elastic.easeIn", Elastic::easeIn, 0.9, -0.25},
        {"Elastic.easeInOut", Elastic::easeInOut, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.ease(c.t), c.expected, 1e-12) << c.name << " at " << c.t;
    }
}

TEST(EasingTest, ElasticOvershootPeaks) {
    double highest = 0.0;
    double lowest = 0.0;
    // Both ends are left out; the points lie 0.0001 apart, close enough to meet the 0.001
    // tolerance. easeIn mirrors easeOut, so its trough is 1 - 1.373 = -0.373.
    for (int i = 1; i < 10000; ++i) {
        const double t = i / 10000.0;
        highest = std::max(highest, Elastic::easeOut(t));
        lowest = std::min(lowest, Elastic::easeIn(t));
    }
    EXPECT_NEAR(highest, 1.373, 0.001);
    EXPECT_NEAR(lowest, -0.373, 0.001);
}

}  // namespace
}  // namespace tessaly
