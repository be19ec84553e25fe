/*
 * Computes easing curves as stateless functions of the pass fraction t. Bounce builds its other
 * variants from easeOut, while the Elastic ones share swing and differ in sign, offset and period.
 */
#include "animation/Easing.h"

#include <cmath>
#include <numbers>

namespace tessaly {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2.0 * PI;

constexpr double BOUNCE_FACTOR = 7.5625;
constexpr double BOUNCE_SPAN = 2.75;

}  // namespace

double Sine::easeIn(double t) { return 1.0 - std::cos(t * PI / 2.0); }

double Sine::easeOut(double t) { return std::sin(t * PI / 2.0); }

double Sine::easeInOut(double t) { return -0.5 * (std::cos(PI * t) - 1.0); }

double Quadratic::easeIn(double t) { return t * t; }

double Quadratic::easeOut(double t) { return -t * (t - 2.0); }

// Two parabolas joined at t = 0.5: 0.25 gives 0.5 * 0.5 * 0.5 = 0.125, and 0.75 gives 0.875.
double Quadratic::easeInOut(double t) {
    t *= 2.0;
    if (t < 1.0) {
        return 0.5 * t * t;
    }
    t -= 1.0;
    return -0.5 * (t * (t - 2.0) - 1.0);
}

// Four pieces of one parabola, each shifted to its own low point and lifted so that it ends at 1.
// At the end of the second, t is 0.5 / 2.75 after the shift, and 7.5625 times its square is 0.25,
// plus 0.75.
double Bounce::easeOut(double t) {
    if (t < 1.0 / BOUNCE_SPAN) {
        return BOUNCE_FACTOR * t * t;
    }
    if (t < 2.0 / BOUNCE_SPAN) {
        t -= 1.5 / BOUNCE_SPAN;
        return BOUNCE_FACTOR * t * t + 0.75;
    }
    if (t < 2.5 / BOUNCE_SPAN) {
        t -= 2.25 / BOUNCE_SPAN;
        return BOUNCE_FACTOR * t * t + 0.9375;
    }
    t -= 2.625 / BOUNCE_SPAN;
    return BOUNCE_FACTOR * t * t + 0.984375;
}

double Bounce::easeIn(double t) { return 1.0 - easeOut(1.0 - t); }

double Bounce::easeInOut(double t) {
    if (t < 0.5) {
        return easeIn(t * 2.0) * 0.5;
    }
    return easeOut(t * 2.0 - 1.0) * 0.5 + 0.5;
}

// The curves only approach their ends, so the ends are returned exactly.
double Elastic::easeIn(double t) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    return -swing(10.0 * (t - 1.0), t - 1.0, PERIOD);
}

double Elastic::easeOut(double t) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    // At t = 0.15 the sine is 1 and 2^-1.5 about 0.354, so the curve overshoots to 1.354.
    return swing(-10.0 * t, t, PERIOD) + 1.0;
}

double Elastic::easeInOut(double t) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    const double u = 2.0 * t - 1.0;
    const double period = PERIOD * 1.5;
    // The halves meet at 0.5: for u = 0 swing is -1, which gives 0.5 in either branch.
    if (u < 0.0) {
        return -0.5 * swing(10.0 * u, u, period);
    }
    return 0.5 * swing(-10.0 * u, u, period) + 1.0;
}

// A quarter-period phase shift is the one that fits amplitude 1.
double Elastic::swing(double exponent, double phase, double period) {
    return AMPLITUDE * std::pow(2.0, exponent) * std::sin((phase - period / 4.0) * TWO_PI / period);
}

}  // namespace tessaly
