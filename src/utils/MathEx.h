#pragma once
#include <cstdint>
#include <numbers>

#include "utils/Point.h"

namespace tessaly {

// Colours here are 0xRRGGBB; results come back opaque (0xFFRRGGBB) and input alpha is ignored.
class MathEx final {
public:
    MathEx() = delete;

    static constexpr double PI_2 = std::numbers::pi / 2;  // a quarter turn, not a full one
    static constexpr double TO_DEGREES = 180 / std::numbers::pi;
    static constexpr double TO_RADIANS = std::numbers::pi / 180;
    static constexpr double FACTOR_255 = 1.0 / 255;

    static constexpr Point ZERO_POINT{0, 0};
    // Scratch points: valid only until the next user overwrites them.
    static inline Point HELPER_POINT_1{};
    static inline Point HELPER_POINT_2{};

    // To the nearest multiple of step, halves going toward positive infinity.
    static double round(double value, double step = 1);
    static double lerp(double factor, double start, double end);
    static uint32_t interpolateColor(uint32_t color1, uint32_t color2, double t);
    static uint32_t alphaColor(uint32_t color, double factor);
};

}  // namespace tessaly
