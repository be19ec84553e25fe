/*
 * Layers the basic sources, filters and envelopes into ready sounds such as hits, rushes, crackle
 * and bird calls. The usual path is source, then filter, then gain envelope, with mix adding
 * further layers; burst packs that path for noise, and several of the others build on it. Random
 * numbers come from the caller's Rng, so adding, dropping or reordering a draw changes what is
 * made after it. widen comes last, turning a mono buffer into a left and right pair.
 */
#include "Kit.h"

#include <algorithm>
#include <memory>

namespace tessaly::soundgen {

Curve wander(Rng& rng, double seconds, double rate) {
    // Shared so that the values outlive this call and copies of the curve stay cheap. They are
    // drawn now, so evaluating the curve later does not advance rng.
    auto values = std::make_shared<std::vector<double>>();
    // Reading at time t needs the value after it too: 1 s at a rate of 18 reaches index 18 and
    // blends towards 19, and 21 values cover that. Past the end the last value holds.
    const int n = static_cast<int>(seconds * rate) + 3;
    for (int i = 0; i < n; ++i) values->push_back(rng.bipolar());
    return [values, rate](double t) {
        const double x = std::max(0.0, t * rate);
        const auto i = std::min(values->size() - 2, static_cast<size_t>(x));
        const double f = std::min(1.0, x - static_cast<double>(i));
        const double s = f * f * (3 - 2 * f);  // smoothstep keeps the motion free of corners
        return (*values)[i] * (1 - s) + (*values)[i + 1] * s;
    };
}

Buf burst(Rng& rng, double seconds, Filter type, const Curve& hz, double q, const Curve& env) {
    Buf b = noise(rng, seconds);
    filter(b, type, hz, q);
    shape(b, env);
    return b;
}

Buf thump(Rng& rng, double f0, double f1, double decay, double click) {
    // The pitch reaches f1 halfway through the decay and stays there, so the second half is a
    // steady, fading tone.
    Buf body = osc(Wave::SINE, expo(f0, f1, decay * 0.5), decay);
    shape(body, perc(0.002, decay));
    if (click > 0) {
        Buf c = burst(rng, 0.03, Filter::LOW, f0 * 8, 0.7, perc(0.0005, 0.02));
        mix(body, c, 0, click);
    }
    return body;
}

Buf whoosh(Rng& rng, double seconds, double f0, double f1, double q, double peakAt) {
    Buf b = pinkNoise(rng, seconds);
    filter(b, Filter::BAND, expo(f0, f1, seconds), q);
    shape(b, bell(seconds * peakAt, seconds));
    return b;
}

Buf grains(Rng& rng, double seconds, const Curve& rate, double hzLo, double hzHi, double grainSeconds,
           const Curve& env) {
    Buf out(static_cast<size_t>(samplesOf(seconds + grainSeconds)));
    const double step = 1.0 / 1000;
    for (double t = 0; t < seconds; t += step) {
        // One draw per millisecond: a rate of 50 gives a 5 % chance each, and 1000 grains per
        // second is the ceiling.
        if (!rng.chance(rate(t) * step)) continue;
        const double len = grainSeconds * rng.range(0.5, 1.5);
        Buf g = burst(rng, len, Filter::BAND, rng.range(hzLo, hzHi), rng.range(2, 6), perc(0.0005, len));
        mix(out, g, t, env(t) * rng.range(0.3, 1.0));
    }
    return out;
}

Buf bubble(Rng& rng, double hz, double seconds) {
    Buf b = osc(Wave::SINE, expo(hz, hz * rng.range(1.6, 2.4), seconds), seconds);
    shape(b, perc(0.002, seconds));
    return b;
}

Buf creak(Rng& rng, double seconds, const Curve& rate, double resonance, double q) {
    Buf pulses(static_cast<size_t>(samplesOf(seconds)));
    double next = 0;
    while (next < seconds) {
        const auto i = static_cast<size_t>(samplesOf(next));
        if (i < pulses.size()) pulses[i] = static_cast<float>(rng.range(0.5, 1.0));
        // The floor of 5 keeps a gap to 0.2 s at most; without it a rate of 0 would give an
        // infinite gap and end the creak there.
        next += 1.0 / std::max(5.0, rate(next) * rng.range(0.85, 1.15));
    }
    Buf out = pulses;
    filter(out, Filter::BAND, resonance, q);
    Buf second = pulses;
    filter(second, Filter::BAND, resonance * 2.7, q);
    mix(out, second, 0, 0.5);
    normalize(out, 1);  // a sharp resonance leaves little level; callers mix it by ear
    return out;
}

Buf glottal(Rng& rng, const Curve& hz, double seconds, double jitter, double growl) {
    Curve drift = wander(rng, seconds, 18);
    Curve rough = wander(rng, seconds, 60);
    Curve pitch = [=](double t) { return hz(t) * (1 + jitter * drift(t)); };
    Buf src = osc(Wave::SAW, pitch, seconds);
    Buf sub = osc(Wave::SQUARE, [=](double t) { return pitch(t) * 0.5; }, seconds);
    lowpass1(sub, 400);
    for (size_t i = 0; i < src.size(); ++i) {
        const double t = static_cast<double>(i) / SR;
        // With growl at 1 the gain flutters between 0.4 and 1; at 0 it stays 1 and the sub-octave
        // drops out, leaving the plain jittered saw.
        const double am = 1 - growl * 0.6 * (0.5 + 0.5 * rough(t));
        src[i] = static_cast<float>((src[i] + growl * 0.6 * sub[i]) * am);
    }
    return src;
}

Buf crackle(Rng& rng, double seconds, double rate, double hiss) {
    Buf pops(static_cast<size_t>(samplesOf(seconds)));
    const double step = 1.0 / 2000;
    for (double t = 0; t < seconds; t += step) {
        if (!rng.chance(rate * step)) continue;
        const double len = rng.range(0.002, 0.012);
        Buf p = burst(rng, len, Filter::HIGH, rng.range(1500, 5000), 0.8, perc(0.0002, len));
        mix(pops, p, t, rng.range(0.2, 1.0) * (rng.chance(0.1) ? 1.8 : 1.0));
    }
    // Pops that start near the end can grow the buffer, so it is cut back to the asked length,
    // which is also the length of the hiss.
    pops.resize(static_cast<size_t>(samplesOf(seconds)));
    if (hiss > 0) {
        Buf h = pinkNoise(rng, seconds);
        filter(h, Filter::BAND, 2500, 0.6);
        Curve flick = wander(rng, seconds, 8);
        shape(h, [=](double t) { return hiss * (0.6 + 0.4 * flick(t)); });
        mix(pops, h);
    }
    return pops;
}

// brightness scales the upper three partials and the hit, so at 0 a dull tone of the lowest two is
// left.
Buf clang(Rng& rng, double f0, double decay, double brightness) {
    Buf b = modal(f0,
                  {{1.0, 1.0, decay},
                   {2.32, 0.7, decay * 0.8},
                   {4.25, 0.5 * brightness, decay * 0.5},
                   {6.63, 0.35 * brightness, decay * 0.35},
                   {9.38, 0.2 * brightness, decay * 0.25}},
                  decay, rng, 0.01);
    Buf hit = burst(rng, 0.01, Filter::HIGH, 3000, 0.7, perc(0.0002, 0.008));
    mix(b, hit, 0, 0.6 * brightness);
    return b;
}

Buf woodKnock(Rng& rng, double f0, double decay) {
    // The buffer runs 1.2 times the decay, so the lowest mode is well below -60 dB where it is cut
    // off.
    Buf b = modal(f0, {{1.0, 1.0, decay}, {2.61, 0.45, decay * 0.6}, {4.1, 0.2, decay * 0.35}}, decay * 1.2, rng, 0.02);
    Buf hit = burst(rng, 0.015, Filter::BAND, f0 * 4, 1.2, perc(0.0003, 0.012));
    mix(b, hit, 0, 0.5);
    return b;
}

Buf birdCall(Rng& rng, int kind) {
    const double base = rng.range(2600, 4800);
    Buf out;
    switch (kind % 5) {
        case 0: {  // a run of quick up-chirps
            const int n = 3 + rng.pick(5);
            for (int i = 0; i < n; ++i) {
                const double len = rng.range(0.04, 0.07);
                Buf c = osc(Wave::SINE, expo(base * 0.8, base * 1.3, len), len);
                shape(c, bell(len * 0.3, len));
                mix(out, c, i * rng.range(0.09, 0.13));
            }
            break;
        }
        case 1: {  // a trill: fast pulses with a falling pitch
            const double len = rng.range(0.6, 1.1);
            Buf c = osc(Wave::SINE, vibrato(expo(base * 1.2, base * 0.8, len), rng.range(18, 26), 0.06), len);
            Buf am = osc(Wave::SINE, constant(rng.range(22, 30)), len);
            // Dropping the negative half of am turns it into separate pulses with silence between;
            // the full sine would sound twice per cycle.
            for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<float>(c[i] * std::max(0.0f, am[i]));
            shape(c, bell(0.05, len));
            out = c;
            break;
        }
        case 2: {  // a two-note whistle, high then low, twice
            const double hi = base * 0.7, lo = hi * rng.range(0.75, 0.85);
            for (int rep = 0; rep < 2; ++rep) {
                Buf a = osc(Wave::SINE, constant(hi), 0.18);
                shape(a, bell(0.03, 0.18));
                Buf b = osc(Wave::SINE, expo(lo * 1.02, lo * 0.97, 0.25), 0.25);
                shape(b, bell(0.03, 0.25));
                mix(out, a, rep * 0.6);
                mix(out, b, rep * 0.6 + 0.2);
            }
            break;
        }
        case 3: {  // a warbling phrase
            const double len = rng.range(0.7, 1.2);
            Curve melody = wander(rng, len, 14);
            Buf c = osc(Wave::SINE, [=](double t) { return base * (1 + 0.18 * melody(t)); }, len);
            Curve gaps = wander(rng, len, 20);
            // gaps lies in [-1, 1], so the phrase is silent below -0.5 and follows the bell in
            // full above 0.5.
            shape(c, [=](double t) { return bell(0.03, len)(t) * std::clamp(0.5 + gaps(t), 0.0, 1.0); });
            out = c;
            break;
        }
        default: {  // a descending series of slurred notes
            const int n = 4 + rng.pick(4);
            double f = base * 1.25;
            for (int i = 0; i < n; ++i) {
                const double len = rng.range(0.08, 0.12);
                Buf c = osc(Wave::SINE, expo(f * 1.1, f * 0.9, len), len);
                shape(c, bell(len * 0.2, len));
                mix(out, c, i * len * 1.1);
                f *= rng.range(0.88, 0.95);
            }
            break;
        }
    }
    // A touch of the second harmonic and of the open air.
    Buf h = out;
    saturate(h, 1.4);
    mix(out, h, 0, 0.2);
    return reverb(out, 0.5, 0.5, 0.25, 0.33);
}

Audio widen(const Buf& mono, Rng& /*rng*/, double width, double room, double wet) {
    Buf l = mono, r = mono;
    // The right side starts late by 18 samples at width 0 and 53 at width 1, a delay short enough
    // to be heard as direction and not as an echo.
    Buf pad(static_cast<size_t>(samplesOf(0.0004 + 0.0008 * width)), 0.f);
    r.insert(r.begin(), pad.begin(), pad.end());
    l.resize(r.size());
    Buf rl = reverb(l, room, 0.4, wet, 0.44);
    // Slightly different room and damp values keep the two tails from matching; the lengths still
    // agree, because l was padded to r's size.
    Buf rr = reverb(r, room * 0.93, 0.45, wet, 0.44);
    return Audio(std::move(rl), std::move(rr));
}

}  // namespace tessaly::soundgen
