/*
 * Checks noise fields, which are stretched to span 0 to 1, and the smoothing and blending steps.
 * The source of random numbers is passed in as a callable, so a test can use the seeded generator
 * or a constant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "utils/PerlinNoise.h"
#include "utils/Random.h"

namespace tessaly {
namespace {

TEST(PerlinNoiseTest, FieldsSpanZeroToOneExactly) {
    // A fixed seed makes both fields the same on each run.
    Random::setSeed(77);
    for (auto [w, h, lo, hi, p, s] : {std::tuple{600, 1, 6, 7, 0.5, 20}, std::tuple{600, 500, 4, 7, 1.0, 25}}) {
        const auto field = PerlinNoise::getNoise(w, h, lo, hi, p, s, [] { return Random::probability(); });
        ASSERT_EQ(field.size(), size_t(w) * h);
        EXPECT_EQ(*std::min_element(field.begin(), field.end()), 0.0);
        EXPECT_EQ(*std::max_element(field.begin(), field.end()), 1.0);
        // Comparisons with NaN are false, so the minimum and maximum checks alone could miss one.
        EXPECT_TRUE(std::none_of(field.begin(), field.end(), [](double v) { return std::isnan(v); }));
    }
}

TEST(PerlinNoiseTest, AConstantFieldGivesZerosNotNaN) {
    // Equal values leave a span of zero, and dividing by it would give NaN.
    const auto field = PerlinNoise::getNoise(64, 8, 2, 4, 1, 3, [] { return 0.25; });
    EXPECT_TRUE(std::all_of(field.begin(), field.end(), [](double v) { return v == 0.0; }));
}

TEST(PerlinNoiseTest, OneRowSmoothsWithItsOwnRowAndWrapsAroundTheEnds) {
    std::vector<double> row = {4, 0, 0, 8};
    PerlinNoise::smooth(4, 1, row, 1);
    // In place: each cell sees the new value of the one before it.
    const double a = (8 + 0) / 4.0 + 4 / 2.0;
    const double b = (a + 0) / 4.0 + 0;
    const double c = (b + 8) / 4.0 + 0;
    const double d = (c + a) / 4.0 + 8 / 2.0;
    // The values are 4, 1, 2.25 and 5.5625; the last cell wraps to the already smoothed first one.
    const double expected[] = {a, b, c, d};
    for (size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(row[i], expected[i]) << i;
}

TEST(PerlinNoiseTest, CosineBlendAndBadRequests) {
    EXPECT_DOUBLE_EQ(PerlinNoise::interpolate(2, 6, 0), 2);
    EXPECT_DOUBLE_EQ(PerlinNoise::interpolate(2, 6, 0.5), 4);
    EXPECT_DOUBLE_EQ(PerlinNoise::interpolate(2, 6, 1), 6);
    auto uniform = [] { return 0.5; };
    EXPECT_THROW(PerlinNoise::getNoise(10, 20, 1, 2, 1, 0, uniform), std::invalid_argument);
    // The lower bound 3 lies above the upper bound 2.
    EXPECT_THROW(PerlinNoise::getNoise(10, 1, 3, 2, 1, 0, uniform), std::invalid_argument);
}

}  // namespace
}  // namespace tessaly
