/*
 * Rounds to a step, interpolates numbers, and blends or scales packed colours channel by channel:
 * one helper extracts 8 bits, the other packs three channels under a full alpha byte.
 */
#include "utils/MathEx.h"

#include <cmath>

namespace tessaly {

namespace {

uint32_t channel(uint32_t color, int shift) { return (color >> shift) & 0xFF; }

// The casts drop fractions, so 127.5 becomes 127. Nothing is clamped: a channel of 256 or more
// would spill into its neighbour.
uint32_t opaque(double red, double green, double blue) {
    return 0xFF000000u | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue);
}

}  // namespace

double MathEx::round(double value, double step) {
    return std::floor(value / step + 0.5) * step;
}

double MathEx::lerp(double factor, double start, double end) {
    return start + (end - start) * factor;
}

uint32_t MathEx::interpolateColor(uint32_t color1, uint32_t color2, double t) {
    const double u = 1 - t;
    return opaque(channel(color1, 16) * u + channel(color2, 16) * t,
                  channel(color1, 8) * u + channel(color2, 8) * t,
                  channel(color1, 0) * u + channel(color2, 0) * t);
}

uint32_t MathEx::alphaColor(uint32_t color, double factor) {
    return opaque(channel(color, 16) * factor, channel(color, 8) * factor, channel(color, 0) * factor);
}

}  // namespace tessaly
