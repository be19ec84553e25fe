#pragma once
// The synthesizer's building blocks: a seeded random stream, oscillators, noise, filters,
// envelopes and a few effects, all on plain float buffers at 44100 Hz.
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tessaly::soundgen {

constexpr int SR = 44100;
constexpr double TAU = 6.283185307179586;

using Buf = std::vector<float>;
// A value over time in seconds: a frequency, a gain, a cutoff. A plain number is a constant.
class Curve {
public:
    Curve(double value) : _f([value](double) { return value; }) {}
    template <class F>
        requires std::is_invocable_r_v<double, F, double>
    Curve(F f) : _f(std::move(f)) {}
    double operator()(double t) const { return _f(t); }

private:
    std::function<double(double)> _f;
};

inline int samplesOf(double seconds) { return static_cast<int>(std::lround(seconds * SR)); }
inline double secondsOf(const Buf& b) { return static_cast<double>(b.size()) / SR; }
double midiHz(double note);

// splitmix64: small, fast, and the same stream on every run and machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed) {}
    static Rng fromName(std::string_view name, uint64_t salt = 0);
    uint64_t next();
    double uni();                          // [0, 1)
    double range(double a, double b) { return a + (b - a) * uni(); }
    double bipolar() { return 2 * uni() - 1; }
    int pick(int n) { return static_cast<int>(uni() * n); }
    bool chance(double p) { return uni() < p; }

private:
    uint64_t _state;
};

// ---- curves ----
Curve constant(double v);
Curve line(double a, double b, double duration);       // a to b over duration, then b
Curve expo(double a, double b, double duration);       // geometric a to b, for pitch
Curve points(std::vector<std::pair<double, double>> p); // piecewise linear (time, value)
Curve vibrato(Curve base, double rate, double depth);  // depth as a ratio (0.02 = 2 %)

// ---- envelopes (gains over time, 0 to 1) ----
Curve adsr(double a, double d, double s, double hold, double r);
Curve perc(double attack, double decay);   // fast rise, exponential fall (decay = time to -60 dB)
Curve bell(double attack, double length);  // smooth rise and fall over length

// ---- sources ----
enum class Wave { SINE, TRIANGLE, SAW, SQUARE, PULSE25 };
Buf osc(Wave wave, const Curve& hz, double seconds, double phase = 0);
Buf noise(Rng& rng, double seconds);          // white
Buf pinkNoise(Rng& rng, double seconds);
Buf brownNoise(Rng& rng, double seconds);
// Random clicks (one sample spikes of random sign and size), `rate` per second on average.
Buf dust(Rng& rng, double seconds, const Curve& rate);
// Decaying partials (frequency ratios to f0, amplitudes, decay times to -60 dB).
struct Partial {
    double ratio, amp, decay;
};
Buf modal(double f0, std::initializer_list<Partial> modes, double seconds, Rng& rng, double detune = 0);
// Plucked string (Karplus-Strong); brightness 0 to 1.
Buf pluck(double hz, double seconds, Rng& rng, double brightness = 0.5, double decay = 0.996);

// ---- filters ----
enum class Filter { LOW, HIGH, BAND, PEAK };
// Cutoff may move over time; coefficients follow every 16 samples. `gainDb` is for PEAK.
void filter(Buf& b, Filter type, const Curve& hz, double q = 0.707, double gainDb = 0);
void lowpass1(Buf& b, double hz);
void highpass1(Buf& b, double hz);
// Formant voice filter: three band-passes gliding between vowels (0 = a, 1 = e, 2 = i, 3 = o,
// 4 = u; fractions blend), scaled by `shift` for smaller or larger throats.
Buf formant(const Buf& source, const Curve& vowel, double shift = 1, double q = 8);

// ---- shaping and mixing ----
void shape(Buf& b, const Curve& gain);
void gain(Buf& b, double g);
void mix(Buf& dst, const Buf& src, double at = 0, double g = 1);   // at: seconds; grows dst
void mixWrapped(Buf& dst, const Buf& src, long at, double g = 1);  // adds modulo dst's length
void saturate(Buf& b, double drive);
Buf times(const Buf& a, const Buf& b);  // ring modulation
void fadeEdges(Buf& b, double in, double out);
double peak(const Buf& b);
void normalize(Buf& b, double target);
void trimSilence(Buf& b, double threshold);
Buf concat(std::initializer_list<const Buf*> parts);

// ---- space ----
// A small plate of comb and all-pass filters; returns dry plus wet, with the tail.
Buf reverb(const Buf& dry, double room, double damp, double wet, double tailSeconds = 1.0);
Buf echo(const Buf& dry, double delay, double feedback, double wet, int repeats);
// The same reverb run around a loop twice, so the tail of the end lands on the beginning.
void reverbLoop(Buf& b, double room, double damp, double wet);
// Makes b (loopSeconds plus a tail) seamless: the tail is cross-faded into the head.
void foldLoop(Buf& b, int loopLength);

}  // namespace tessaly::soundgen
