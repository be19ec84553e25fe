#pragma once

namespace tessaly {

// Easing curves over the fraction of a pass: 0 maps to 0 and 1 to 1. Nothing is clamped;
// Elastic overshoots both ways and Bounce only stays inside because its arcs do.
using EaseFn = double (*)(double);

class Sine final {
public:
    Sine() = delete;
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
};

class Quadratic final {
public:
    Quadratic() = delete;
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
};

class Bounce final {
public:
    Bounce() = delete;
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
};

class Elastic final {
public:
    Elastic() = delete;
    static constexpr double AMPLITUDE = 1.0;
    static constexpr double PERIOD = 0.3;

    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);

private:
    // AMPLITUDE * 2^exponent * sin of the phase (in passes), shifted by a quarter period.
    static double swing(double exponent, double phase, double period);
};

}  // namespace tessaly
