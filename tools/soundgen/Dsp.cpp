/*
 * Makes sounds as mono float buffers: curves give a value for a time in seconds, sources turn
 * curves and random draws into samples, and filters, shapers and space effects rework the result.
 * Sample i stands for the time i / SR, which keeps curves and buffers in step. Filter and reverb
 * memory lives in locals, so a call starts from silence and leaves nothing behind for the next
 * one. The random sources advance the caller's Rng, so the order of calls decides what each of
 * them draws.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>

namespace tessaly::soundgen {

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// ---- random ----

Rng Rng::fromName(std::string_view name, uint64_t salt) {
    uint64_t h = 1469598103934665603ull ^ salt;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give the same name another seed on another platform.
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return Rng(h);
}

uint64_t Rng::next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uni() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// ---- curves ----

Curve constant(double v) {
    return [v](double) { return v; };
}

Curve line(double a, double b, double duration) {
    return [=](double t) { return t >= duration ? b : a + (b - a) * std::max(0.0, t) / duration; };
}

Curve expo(double a, double b, double duration) {
    // Equal times multiply by equal ratios: from 200 to 50 the midpoint is 100, not 125. This
    // needs nonzero ends of the same sign.
    return [=](double t) { return a * std::pow(b / a, std::clamp(t / duration, 0.0, 1.0)); };
}

// Needs at least one point, sorted by time; outside the range the first or last value holds. Two
// points at the same time make a step, since no t falls between them.
Curve points(std::vector<std::pair<double, double>> p) {
    return [p = std::move(p)](double t) {
        if (t <= p.front().first) return p.front().second;
        for (size_t i = 1; i < p.size(); ++i) {
            if (t < p[i].first) {
                const double f = (t - p[i - 1].first) / (p[i].first - p[i - 1].first);
                return p[i - 1].second + f * (p[i].second - p[i - 1].second);
            }
        }
        return p.back().second;
    };
}

Curve vibrato(Curve base, double rate, double depth) {
    return [=](double t) { return base(t) * (1 + depth * std::sin(TAU * rate * t)); };
}

// Here hold is the time spent at level s, so the whole curve lasts a + d + hold + r. The strict
// comparisons skip an attack or decay of zero before it can divide.
Curve adsr(double a, double d, double s, double hold, double r) {
    return [=](double t) {
        if (t < a) return t / a;
        if (t < a + d) return 1 - (1 - s) * (t - a) / d;
        if (t < a + d + hold) return s;
        return std::max(0.0, s * (1 - (t - a - d - hold) / r));
    };
}

Curve perc(double attack, double decay) {
    return [=](double t) {
        if (t < attack) return t / attack;
        return std::exp(-6.9 * (t - attack) / decay);
    };
}

Curve bell(double attack, double length) {
    return [=](double t) {
        if (t <= 0 || t >= length) return 0.0;
        if (t < attack) {
            const double s = std::sin(TAU / 4 * t / attack);
            return s * s;
        }
        return 0.5 * (1 + std::cos(TAU / 2 * (t - attack) / (length - attack)));
    };
}

// ---- sources ----

namespace {

// Rounds off a waveform's jump within one sample on either side of the phase wrap, which lowers
// aliasing. t is the phase in [0, 1) and dt its step per sample. For the saw, the plain values 1
// and -1 around the wrap have 1 and -1 subtracted, so both sides meet at 0.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Buf osc(Wave wave, const Curve& hz, double seconds, double phase) {
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    double t = phase - std::floor(phase);
    for (size_t i = 0; i < out.size(); ++i) {
        // Keeping the step under half a cycle lets one subtraction wrap the phase and stops the
        // two polyBlep windows from overlapping. A negative frequency holds the phase still.
        const double dt = std::clamp(hz(static_cast<double>(i) / SR) / SR, 0.0, 0.49);
        double v = 0;
        switch (wave) {
            case Wave::SINE: v = std::sin(TAU * t); break;
            case Wave::TRIANGLE: v = 4 * std::abs(t - 0.5) - 1; break;
            case Wave::SAW: v = 2 * t - 1 - polyBlep(t, dt); break;
            case Wave::SQUARE:
                v = (t < 0.5 ? 1 : -1) + polyBlep(t, dt) - polyBlep(std::fmod(t + 0.5, 1.0), dt);
                break;
            case Wave::PULSE25:
                // Adding 0.75 to the phase moves the falling edge at 0.25 onto the wrap, where
                // polyBlep expects it. A quarter at 1 and three quarters at -1 average -0.5, which
                // the final 0.5 cancels.
                v = (t < 0.25 ? 1 : -1) + polyBlep(t, dt) - polyBlep(std::fmod(t + 0.75, 1.0), dt) + 0.5;
                break;
        }
        out[i] = static_cast<float>(v);
        t += dt;
        if (t >= 1) t -= 1;
    }
    return out;
}

Buf noise(Rng& rng, double seconds) {
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    for (float& s : out) s = static_cast<float>(rng.bipolar());
    return out;
}

Buf pinkNoise(Rng& rng, double seconds) {
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    double b0 = 0, b1 = 0, b2 = 0;
    for (float& s : out) {
        const double w = rng.bipolar();
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        s = static_cast<float>((b0 + b1 + b2 + w * 0.1848) * 0.25);
    }
    return out;
}

Buf brownNoise(Rng& rng, double seconds) {
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    double v = 0;
    for (float& s : out) {
        v = 0.997 * v + 0.06 * rng.bipolar();
        s = static_cast<float>(v);
    }
    return out;
}

Buf dust(Rng& rng, double seconds, const Curve& rate) {
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    for (size_t i = 0; i < out.size(); ++i)
        if (rng.uni() < rate(static_cast<double>(i) / SR) / SR) out[i] = static_cast<float>(rng.bipolar());
    return out;
}

Buf modal(double f0, std::initializer_list<Partial> modes, double seconds, Rng& rng, double detune) {
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    for (const Partial& m : modes) {
        const double f = f0 * m.ratio * (1 + detune * rng.bipolar());
        // Partials close to or above half the sample rate would fold back as false tones. The skip
        // comes after the detune draw and before the phase draw, so a dropped partial still uses
        // one random number.
        if (f >= SR * 0.45) continue;
        // A rotating phasor is exact enough here and far cheaper than sin per sample.
        const double w = TAU * f / SR;
        const double c = std::cos(w), s = std::sin(w);
        const double phase = rng.uni() * TAU;
        double re = std::cos(phase), im = std::sin(phase);
        const double fall = std::exp(-6.9 / (m.decay * SR));
        double g = m.amp;
        for (float& o : out) {
            o += static_cast<float>(g * im);
            // One step turns (re, im) by the angle w; nre is held back because the next line still
            // needs the old re.
            const double nre = re * c - im * s;
            im = re * s + im * c;
            re = nre;
            g *= fall;
        }
    }
    return out;
}

Buf pluck(double hz, double seconds, Rng& rng, double brightness, double decay) {
    // Averaging two neighbours in the loop below adds half a sample of delay, so that is taken off
    // the length: 200 Hz gives 220.5 - 0.5 = 220 samples.
    const int n = std::max(2, static_cast<int>(std::lround(SR / hz - 0.5)));
    Buf line(static_cast<size_t>(n));
    double lp = 0;
    for (float& s : line) {
        lp += (rng.bipolar() - lp) * (0.15 + 0.85 * brightness);
        s = static_cast<float>(lp);
    }
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    size_t at = 0;
    float previous = 0;
    for (float& o : out) {
        const float cur = line[at];
        o = cur;
        line[at] = static_cast<float>(decay * 0.5 * (cur + previous));
        previous = cur;
        at = (at + 1) % line.size();
    }
    return out;
}

// ---- filters ----

namespace {

// Second-order filter whose past inputs and outputs survive a call to set(), so the cutoff can
// move in mid-sound without a restart. Before set() it passes the input through unchanged.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void set(Filter type, double hz, double q, double gainDb) {
        // The upper limit is 19845 Hz; past half the sample rate alpha would turn negative and the
        // filter unstable.
        hz = std::clamp(hz, 10.0, SR * 0.45);
        const double w = TAU * hz / SR, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        switch (type) {
            case Filter::LOW: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = b0; break;
            case Filter::HIGH: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = b0; break;
            case Filter::BAND: b0 = alpha, b1 = 0, b2 = -alpha; break;
            case Filter::PEAK: {
                // Dividing by 40 gives the square root of the wanted gain, which enters once in
                // the numerator and once, inverted, in a0: 12 dB at the centre is a * a, about
                // 3.98. The differing a0 is why this case normalizes itself and returns.
                const double a = std::pow(10.0, gainDb / 40);
                b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
                a0 = 1 + alpha / a;
                a1 = -2 * cw / a0, a2 = (1 - alpha / a) / a0;
                b0 /= a0, b1 /= a0, b2 /= a0;
                return;
            }
        }
        a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
        b0 /= a0, b1 /= a0, b2 /= a0;
    }
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

constexpr std::array<std::array<double, 3>, 5> VOWELS = {{
    {800, 1150, 2900},  // a
    {480, 1720, 2520},  // e
    {300, 2300, 3000},  // i
    {450, 800, 2830},   // o
    {325, 700, 2530},   // u
}};

}  // namespace

void filter(Buf& b, Filter type, const Curve& hz, double q, double gainDb) {
    Biquad f;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i % 16 == 0) f.set(type, hz(static_cast<double>(i) / SR), q, gainDb);
        b[i] = static_cast<float>(f.run(b[i]));
    }
}

void lowpass1(Buf& b, double hz) {
    const double k = 1 - std::exp(-TAU * hz / SR);
    double y = 0;
    for (float& s : b) s = static_cast<float>(y += k * (s - y));
}

void highpass1(Buf& b, double hz) {
    const double k = 1 - std::exp(-TAU * hz / SR);
    double y = 0;
    for (float& s : b) {
        y += k * (s - y);
        s = static_cast<float>(s - y);
    }
}

Buf formant(const Buf& source, const Curve& vowel, double shift, double q) {
    std::array<Biquad, 3> bands;
    constexpr std::array<double, 3> weights = {1.0, 0.6, 0.3};
    Buf out(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        if (i % 16 == 0) {
            const double v = std::clamp(vowel(static_cast<double>(i) / SR), 0.0, 4.0);
            // Stopping at row 3 keeps lo + 1 inside the table: a vowel of 4 becomes row 3 with f =
            // 1. At 1.5 the first band sits at (480 + 300) / 2 = 390 Hz before shift.
            const auto lo = static_cast<size_t>(std::min(3.0, std::floor(v)));
            const double f = v - static_cast<double>(lo);
            for (size_t k = 0; k < 3; ++k) {
                const double hz = (VOWELS[lo][k] * (1 - f) + VOWELS[lo + 1][k] * f) * shift;
                bands[k].set(Filter::BAND, hz, q, 0);
            }
        }
        double y = 0;
        for (size_t k = 0; k < 3; ++k) y += weights[k] * bands[k].run(source[i]);
        out[i] = static_cast<float>(y);
    }
    return out;
}

// ---- shaping and mixing ----

void shape(Buf& b, const Curve& g) {
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(b[i] * g(static_cast<double>(i) / SR));
}

void gain(Buf& b, double g) {
    for (float& s : b) s = static_cast<float>(s * g);
}

void mix(Buf& dst, const Buf& src, double at, double g) {
    const auto start = static_cast<size_t>(std::max(0, samplesOf(at)));
    if (dst.size() < start + src.size()) dst.resize(start + src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * g);
}

void mixWrapped(Buf& dst, const Buf& src, long at, double g) {
    const long n = static_cast<long>(dst.size());
    // The remainder of a negative number is negative or zero in C++, hence the second step: -3 in
    // a loop of 10 becomes 7. dst must not be empty.
    long p = ((at % n) + n) % n;
    for (float s : src) {
        dst[static_cast<size_t>(p)] += static_cast<float>(s * g);
        if (++p == n) p = 0;
    }
}

void saturate(Buf& b, double drive) {
    // Scales so that an input of 1 still comes out as 1, while quiet parts rise, by about 2.07 for
    // a drive of 2. drive must not be 0.
    const double norm = 1 / std::tanh(drive);
    for (float& s : b) s = static_cast<float>(std::tanh(s * drive) * norm);
}

Buf times(const Buf& a, const Buf& b) {
    Buf out(std::min(a.size(), b.size()));
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] * b[i];
    return out;
}

void fadeEdges(Buf& b, double in, double out) {
    const auto n = b.size();
    const auto fi = std::min(n, static_cast<size_t>(samplesOf(in)));
    const auto fo = std::min(n, static_cast<size_t>(samplesOf(out)));
    for (size_t i = 0; i < fi; ++i) b[i] = static_cast<float>(b[i] * static_cast<double>(i) / static_cast<double>(fi));
    for (size_t i = 0; i < fo; ++i) b[n - 1 - i] = static_cast<float>(b[n - 1 - i] * static_cast<double>(i) / static_cast<double>(fo));
}

double peak(const Buf& b) {
    double p = 0;
    for (float s : b) p = std::max(p, static_cast<double>(std::abs(s)));
    return p;
}

void normalize(Buf& b, double target) {
    const double p = peak(b);
    if (p > 0) gain(b, target / p);
}

// threshold is a fraction of the buffer's own peak, and up to 10 ms (441 samples) stay after the
// last sample that reaches it. A silent buffer keeps its length, as 0 < 0 is false.
void trimSilence(Buf& b, double threshold) {
    const double limit = peak(b) * threshold;
    size_t end = b.size();
    while (end > 0 && std::abs(b[end - 1]) < limit) --end;
    b.resize(std::min(b.size(), end + static_cast<size_t>(samplesOf(0.01))));
}

Buf concat(std::initializer_list<const Buf*> parts) {
    Buf out;
    for (const Buf* p : parts) out.insert(out.end(), p->begin(), p->end());
    return out;
}

// ---- space ----

namespace {

// Comb and all-pass lengths at 44100 Hz, mutually prime so their echoes do not line up.
constexpr std::array<int, 6> COMBS = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<int, 3> ALLPASSES = {556, 441, 341};

struct Plate {
    struct Line {
        std::vector<float> data;
        size_t at = 0;
        double store = 0;
    };
    std::array<Line, COMBS.size()> combs;
    std::array<Line, ALLPASSES.size()> passes;
    double feedback, damp;

    // room from 0 to 1 sets the comb feedback from 0.7 to 0.98 and the comb lengths from 0.6 to
    // 1.2 times the table. Feedback must stay below 1 or the echoes would not die away.
    Plate(double room, double dampIn) : feedback(0.7 + 0.28 * room), damp(dampIn) {
        for (size_t i = 0; i < COMBS.size(); ++i)
            combs[i].data.assign(static_cast<size_t>(COMBS[i] * (0.6 + 0.6 * room)), 0.f);
        for (size_t i = 0; i < ALLPASSES.size(); ++i) passes[i].data.assign(static_cast<size_t>(ALLPASSES[i]), 0.f);
    }
    double run(double x) {
        double y = 0;
        for (Line& c : combs) {
            // The slot is read before it is written, so the delay is the full line length. damp
            // smooths only what is fed back, which makes highs fade sooner than lows.
            const double out = c.data[c.at];
            c.store = out * (1 - damp) + c.store * damp;
            c.data[c.at] = static_cast<float>(x * 0.05 + c.store * feedback);
            c.at = (c.at + 1) % c.data.size();
            y += out;
        }
        for (Line& p : passes) {
            const double buffered = p.data[p.at];
            p.data[p.at] = static_cast<float>(y + buffered * 0.5);
            p.at = (p.at + 1) % p.data.size();
            y = buffered - y;
        }
        return y;
    }
};

}  // namespace

Buf reverb(const Buf& dry, double room, double damp, double wet, double tailSeconds) {
    Plate plate(room, damp);
    Buf out(dry.size() + static_cast<size_t>(samplesOf(tailSeconds)));
    const double tail = static_cast<double>(out.size() - dry.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = i < dry.size() ? dry[i] : 0;
        // The tail is let go smoothly instead of being cut where the buffer ends.
        const double fade = i < dry.size() ? 1.0 : 0.5 * (1 + std::cos(TAU / 2 * static_cast<double>(i - dry.size()) / tail));
        out[i] = static_cast<float>(x + wet * fade * plate.run(x));
    }
    return out;
}

Buf echo(const Buf& dry, double delay, double feedback, double wet, int repeats) {
    Buf out = dry;
    double g = wet;
    // Mixing from dry, not out, keeps echoes from echoing again: wet 0.5 and feedback 0.5 give
    // gains of 0.5, 0.25, 0.125.
    for (int k = 1; k <= repeats; ++k, g *= feedback) mix(out, dry, delay * k, g);
    return out;
}

void reverbLoop(Buf& b, double room, double damp, double wet) {
    Plate plate(room, damp);
    for (float s : b) plate.run(s);  // the first lap only fills the plate with the loop's own tail
    for (float& s : b) s = static_cast<float>(s + wet * plate.run(s));
}

// b must hold at least loopLength samples, or the unsigned subtraction wraps. With a tail, the
// first output sample is b[n] alone, which follows on from b[n - 1], the last one kept, so the
// seam is continuous. The sin and cos weights keep the power even for unrelated material, where
// linear ones would dip.
void foldLoop(Buf& b, int loopLength) {
    const auto n = static_cast<size_t>(loopLength);
    const size_t tail = b.size() - n;
    for (size_t i = 0; i < tail; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(tail);
        b[i] = static_cast<float>(b[i] * std::sin(TAU / 4 * w) + b[n + i] * std::cos(TAU / 4 * w));
    }
    b.resize(n);
}

}  // namespace tessaly::soundgen
