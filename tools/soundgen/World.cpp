// The world's own sounds: ambient beds and calls, weather, liquids, fire and explosions.
#include <algorithm>

#include "Kit.h"

namespace tessaly::soundgen {

namespace {

// A bed rendered past its loop length and folded, so it wraps without a seam.
Buf seamless(Buf b, double loopSeconds) {
    // The buffer must be longer than the loop, since the surplus is what gets folded: ambience
    // renders 7.2 s for a loop of 6, windRush 4 s for 3, and the jets 2.5 s for 2.
    foldLoop(b, samplesOf(loopSeconds));
    return b;
}

// Wind: pink noise through a slowly wandering band, gusting.
Buf wind(Rng& rng, double seconds, double centre, double spread, double q) {
    Buf b = pinkNoise(rng, seconds);
    Curve move = wander(rng, seconds, 0.4);
    Curve gust = wander(rng, seconds, 0.25);
    // spread is a fraction of the centre. With centre 550 and spread 0.35, a wander value of 1
    // puts the band at about 742 Hz and a value of -1 at about 357 Hz. Keep spread below 1, or
    // such a dip would take the band to zero or under.
    filter(b, Filter::BAND, [=](double t) { return centre * (1 + spread * move(t)); }, q);
    shape(b, [=](double t) { return 0.55 + 0.45 * gust(t); });
    return b;
}

// One chirp of a cricket: a few pulses of a high carrier.
Buf chirp(double hz, int pulses, double pulseRate) {
    const double seconds = pulses / pulseRate;
    Buf c = osc(Wave::SINE, constant(hz), seconds);
    shape(c, [=](double t) {
        // p counts pulses, and its fraction runs through half a sine, so the gain is zero at each
        // pulse boundary and full in its middle. At 30 pulses a second, t = 0.05 gives p = 1.5 and
        // a gain of 1. Starting and ending at zero keeps the pulses free of clicks.
        const double p = t * pulseRate;
        const double s = std::sin(TAU / 2 * (p - std::floor(p)));
        return s * s;
    });
    return c;
}

// A cricket singing for `seconds`: chirps about every `chirpEvery` seconds, but as a live one
// sings, never in step: each gap, each chirp's length and its pitch drift a little, and now and
// then it stops to listen. Laid round a loop of that length when `round` is set, so the song
// goes on across the seam.
Buf cricket(Rng& rng, double seconds, double hz, double chirpEvery, bool round = false) {
    // The buffer has its full length from the start, because a wrapped chirp needs the loop length
    // to wrap around, and a song that ends in a pause must still last as long as asked.
    Buf out(static_cast<size_t>(samplesOf(seconds)));
    const double pulseRate = rng.range(28, 40);
    // The first chirp falls at a random point within one interval, so several crickets laid over
    // each other do not start in unison.
    for (double t = rng.uni() * chirpEvery; t < seconds;) {
        const Buf c = chirp(hz * rng.range(0.99, 1.01), 2 + rng.pick(3), pulseRate * rng.range(0.93, 1.07));
        // In a loop, a chirp crossing the end carries on at the beginning. Otherwise a chirp that
        // would not finish in time is dropped whole, since cutting it would be heard as a click.
        if (round) mixWrapped(out, c, samplesOf(t), rng.range(0.75, 1));
        else if (t + secondsOf(c) < seconds) mix(out, c, t, rng.range(0.75, 1));
        // With chirpEvery at 0.5 the usual step is 0.35 to 0.675 s, and in about 15 percent of
        // cases a rest of 0.9 to 1.5 s. chirpEvery must be above zero, or t would stop advancing
        // and the loop would not end.
        t += chirpEvery * (rng.chance(0.15) ? rng.range(1.8, 3) : rng.range(0.7, 1.35));
    }
    return out;
}

Buf waterDrip(Rng& rng, double hz) {
    // The pitch more than doubles within 50 ms, for instance from 1000 to 2200 Hz, and that quick
    // upward slide is what makes the tone read as a drop of water.
    Buf d = osc(Wave::SINE, expo(hz, hz * 2.2, 0.05), 0.08);
    shape(d, perc(0.001, 0.06));
    Buf tick = burst(rng, 0.005, Filter::HIGH, 4000, 0.7, perc(0.0002, 0.004));
    mix(d, tick, 0, 0.3);
    return d;
}

// A deep animal voice: a growl through an open vowel.
Buf growl(Rng& rng, double hz, double seconds, double vowelFrom, double vowelTo) {
    Buf src = glottal(rng, points({{0, hz * 0.8}, {seconds * 0.3, hz * 1.1}, {seconds, hz * 0.7}}), seconds, 0.05, 0.9);
    Buf v = formant(src, line(vowelFrom, vowelTo, seconds), 0.7, 6);
    shape(v, bell(seconds * 0.25, seconds));
    return v;
}

Buf owlHoot(Rng& rng, double hz) {
    Buf out;
    const int n = 2 + rng.pick(3);
    for (int i = 0; i < n; ++i) {
        // The closing hoot is held twice as long as the others. Starts are 0.45 s apart, so the
        // short ones leave 0.15 s of silence before the next.
        const double len = i == n - 1 ? 0.6 : 0.3;
        Buf h = osc(Wave::SINE, vibrato(expo(hz * 1.05, hz * 0.95, len), 5, 0.01), len);
        Buf breath = burst(rng, len, Filter::BAND, hz * 2, 4, constant(0.15));
        mix(h, breath);
        shape(h, bell(0.06, len));
        mix(out, h, i * 0.45);
    }
    return out;
}

Buf frogCroak(Rng& rng) {
    Buf out;
    const int n = 2 + rng.pick(4);
    const double hz = rng.range(110, 220);
    for (int i = 0; i < n; ++i) {
        const double len = rng.range(0.12, 0.2);
        Buf src = osc(Wave::PULSE25, constant(hz), len);
        Buf am = osc(Wave::SQUARE, constant(rng.range(40, 70)), len);
        // The square wave switches the tone on and off between 40 and 70 times a second, which
        // turns a steady note into the rattle of a croak. It is applied before the formant, so the
        // filter softens the hard edges.
        for (size_t k = 0; k < src.size(); ++k) src[k] *= 0.5f + 0.5f * am[k];
        Buf v = formant(src, constant(3.5), 1.3, 5);
        shape(v, bell(0.02, len));
        mix(out, v, i * rng.range(0.22, 0.3));
    }
    return out;
}

Buf wolfHowl(Rng& rng) {
    const double len = rng.range(1.8, 2.2);
    const double hz = rng.range(380, 480);
    // Both the saw and the sine below read this curve, so the pure tone stays locked to the voiced
    // one through the rise, the slow sag and the vibrato.
    Curve pitch = vibrato(points({{0, hz * 0.7}, {0.4, hz}, {len * 0.7, hz * 1.05}, {len, hz * 0.6}}), 5.5, 0.012);
    Buf src = osc(Wave::SAW, pitch, len);
    Buf v = formant(src, line(4, 3, len), 1.1, 7);
    Buf pure = osc(Wave::SINE, pitch, len);
    mix(v, pure, 0, 0.4);
    shape(v, bell(0.4, len));
    return reverb(v, 0.8, 0.4, 0.4, 0.83);
}

Buf batSqueaks(Rng& rng, int n) {
    Buf out;
    for (int i = 0; i < n; ++i) {
        const double len = rng.range(0.02, 0.04);
        const double f = rng.range(5000, 8000);
        Buf s = osc(Wave::SINE, expo(f, f * 0.7, len), len);
        shape(s, bell(0.004, len));
        mix(out, s, rng.range(0, 0.8), rng.range(0.4, 1));
    }
    return out;
}

Buf rockSlide(Rng& rng, double seconds) {
    Buf rumble = brownNoise(rng, seconds);
    filter(rumble, Filter::LOW, 250, 0.7);
    shape(rumble, bell(seconds * 0.2, seconds));
    // The pebbles are densest at 30 percent of the slide, 90 a second, then thin out to 5. In a
    // slide of 1.6 s the peak comes at 0.48 s, a little after the rumble has swelled.
    Buf pebbles = grains(rng, seconds, points({{0, 20}, {seconds * 0.3, 90}, {seconds, 5}}), 800, 3500, 0.02,
                         bell(seconds * 0.25, seconds));
    mix(rumble, pebbles, 0, 0.6);
    return rumble;
}

Buf whisper(Rng& rng, double seconds, double shift) {
    Buf breath = noise(rng, seconds);
    Curve syllables = wander(rng, seconds, 7);
    // Speech without words: this wandering vowel moves about the middle of the scale, where a
    // wander value of -1 would give a and 1 would give u, and the noise source has no pitch of its
    // own.
    Buf v = formant(breath, [=](double t) { return 2 + 2 * syllables(t); }, shift, 10);
    Curve words = wander(rng, seconds, 5);
    // A second, independent wander opens and shuts the whisper. Values at or below -0.4 clamp to
    // silence and values from 0.6 up to full level, which leaves gaps like those between words.
    shape(v, [=](double t) { return bell(0.3, seconds)(t) * std::clamp(0.4 + words(t), 0.0, 1.0); });
    highpass1(v, 500);
    return v;
}

Buf groan(Rng& rng, double hz, double seconds) {
    Buf src = glottal(rng, vibrato(points({{0, hz}, {seconds * 0.5, hz * 1.15}, {seconds, hz * 0.8}}), 3, 0.02),
                      seconds, 0.04, 0.5);
    Buf v = formant(src, line(3, 4, seconds), 0.85, 6);
    shape(v, bell(seconds * 0.35, seconds));
    lowpass1(v, 1500);
    return v;
}

Buf metalCreak(Rng& rng, double seconds) {
    Buf c = creak(rng, seconds, points({{0, 30}, {seconds * 0.5, 70}, {seconds, 20}}), rng.range(500, 900), 25);
    shape(c, bell(seconds * 0.3, seconds));
    return c;
}

Buf rumble(Rng& rng, double seconds, double cutoff) {
    Buf r = brownNoise(rng, seconds);
    filter(r, Filter::LOW, cutoff, 0.8);
    shape(r, bell(seconds * 0.3, seconds));
    return r;
}

Audio dayCall(Gen& g, bool special) {
    Rng& r = g.rng;
    if (!special) {
        // Ordinary day variants 0 to 11 go to birdCall, which gets the variant number itself. 13
        // and 14 have their own sounds, and whatever remains, 12 included, falls through to the
        // leaves at the end.
        if (g.variant < 12) return Audio(birdCall(r, g.variant), 0.7);
        if (g.variant == 13) {  // a small flock taking off: wing beats thinning out
            Buf out;
            for (int i = 0; i < 18; ++i) {
                // From the tenth beat on, everything is 0.2 s later, which splits the flutter into
                // two groups. The spacing is drawn per beat and multiplied by the index, so later
                // beats scatter more and may overlap.
                const double at = i * r.range(0.035, 0.06) + (i > 8 ? 0.2 : 0);
                // The level falls from 1 to 0.235 at the eighteenth beat. With more than 23 beats
                // the factor would go below zero, so lengthening the flock needs a gentler slope.
                mix(out, burst(r, 0.03, Filter::BAND, r.range(700, 1100), 1.5, perc(0.002, 0.025)), at,
                    1 - 0.045 * i);
            }
            return Audio(reverb(out, 0.6, 0.4, 0.25, 0.44), 0.55);
        }
        if (g.variant == 14) {  // tall grass swishing as something passes through
            const double len = 1.1;
            Buf swish = burst(r, len, Filter::BAND, points({{0, 1400}, {len * 0.5, 2200}, {len, 1200}}), 1.2,
                              bell(len * 0.5, len));
            Curve steps = wander(r, len, 9);
            shape(swish, [=](double t) { return 0.55 + 0.45 * steps(t); });
            return Audio(swish, 0.5);
        }
        // Leaves stirred by a gust.
        const double len = r.range(1.3, 1.7);
        Buf leaves = burst(r, len, Filter::HIGH, 2500, 0.7, bell(len * 0.4, len));
        Curve flutter = wander(r, len, 30);
        shape(leaves, [=](double t) { return 0.5 + 0.5 * flutter(t); });
        Buf gust = wind(r, len, 500, 0.3, 1.2);
        shape(gust, bell(len * 0.4, len));
        mix(leaves, gust, 0, 0.7);
        return Audio(leaves, 0.55);
    }
    switch (g.variant) {
        case 0: {  // woodpecker drumming on a trunk
            Buf out;
            const int n = 12 + r.pick(8);
            // Strokes keep an even 55 ms, as drumming does, while pitch varies slightly and the
            // level sinks by 0.03 a stroke, to 0.7 at the eleventh.
            for (int i = 0; i < n; ++i) mix(out, woodKnock(r, r.range(850, 950), 0.05), i * 0.055, 1 - 0.03 * i);
            return Audio(reverb(out, 0.6, 0.4, 0.3, 0.44), 0.7);
        }
        case 1: {  // cuckoo: a falling third, twice
            Buf out;
            for (int rep = 0; rep < 2; ++rep) {
                for (int k = 0; k < 2; ++k) {
                    const double hz = k == 0 ? 740 : 600;
                    Buf n = osc(Wave::SINE, constant(hz), 0.28);
                    Buf o = osc(Wave::SINE, constant(hz * 2), 0.28);
                    mix(n, o, 0, 0.12);
                    shape(n, bell(0.04, 0.28));
                    mix(out, n, rep * 0.9 + k * 0.3);
                }
            }
            return Audio(reverb(out, 0.7, 0.5, 0.3, 0.55), 0.65);
        }
        case 2: {  // crow: harsh caws
            Buf out;
            for (int i = 0; i < 3; ++i) {
                Buf src = glottal(r, expo(520, 430, 0.3), 0.3, 0.08, 0.7);
                Buf v = formant(src, constant(0.3), 1.5, 5);
                shape(v, bell(0.03, 0.3));
                mix(out, v, i * 0.42);
            }
            return Audio(reverb(out, 0.6, 0.4, 0.25, 0.44), 0.7);
        }
        case 3: {  // dove: soft low coos
            Buf out;
            // The start times belong with the lengths below: the first coo lasts 0.4 s and ends
            // before 0.5, and the others last 0.22 s inside gaps of 0.25 s. Lengthening one makes
            // it run into the next.
            const double times[] = {0, 0.5, 0.75, 1.0};
            for (int i = 0; i < 4; ++i) {
                const double len = i == 0 ? 0.4 : 0.22;
                Buf c = osc(Wave::SINE, points({{0, 420}, {len * 0.3, 500}, {len, 430}}), len);
                shape(c, bell(0.05, len));
                mix(out, c, times[i]);
            }
            lowpass1(out, 1200);
            return Audio(reverb(out, 0.6, 0.5, 0.3, 0.44), 0.65);
        }
        case 4: {  // a bee flying past
            const double len = 1.6;
            // The pitch slides from 245 down to 205 Hz while the level peaks halfway, and the two
            // together suggest something passing by the listener.
            Buf b = osc(Wave::SAW, points({{0, 245}, {len * 0.5, 230}, {len, 205}}), len);
            Curve wob = wander(r, len, 12);
            shape(b, [=](double t) { return bell(len * 0.5, len)(t) * (0.8 + 0.2 * wob(t)); });
            filter(b, Filter::BAND, 900, 1.2);
            return Audio(b, 0.5);
        }
        default: {  // a hawk's cry far overhead
            Buf out;
            for (int i = 0; i < 2; ++i) {
                const double len = 0.9;
                Buf src = osc(Wave::SAW, vibrato(expo(2600, 1900, len), 30, 0.02), len);
                Buf v = formant(src, constant(2), 1.6, 6);
                shape(v, bell(0.05, len));
                mix(out, v, i * 1.0);
            }
            return Audio(reverb(out, 0.9, 0.4, 0.35, 0.83), 0.6);
        }
    }
}

Audio nightCall(Gen& g, bool special) {
    Rng& r = g.rng;
    if (!special) {
        switch (g.variant) {
            case 0: case 1: case 2: case 3: {
                const double len = r.range(1.1, 1.6);
                // The call is a one-shot, so round is left off and no chirp is carried from the
                // end to the start. The bell that follows then fades the song in and out.
                Buf c = cricket(r, len, r.range(4200, 5200), r.range(0.35, 0.6));
                shape(c, bell(0.2, len));
                return Audio(reverb(c, 0.5, 0.5, 0.2, 0.28), 0.45);
            }
            case 4: case 5: case 6: return Audio(reverb(frogCroak(r), 0.5, 0.5, 0.2, 0.28), 0.6);
            case 7: case 8: return Audio(reverb(owlHoot(r, r.range(360, 420)), 0.8, 0.5, 0.4, 0.66), 0.6);
            case 9: {  // something small in the grass
                const double len = 1.2;
                const Curve scurry = bell(0.3, len);
                // The swelling is done by density, not loudness: the grain rate follows the bell
                // up to 160 a second and back, under a constant level, so the rustle thickens and
                // thins like real movement.
                Buf rust = grains(r, len, [=](double t) { return 160 * scurry(t); }, 2000, 6000, 0.015, constant(1));
                return Audio(rust, 0.45);
            }
            default: {  // a mosquito whine drifting by
                const double len = 1.3;
                Buf m = osc(Wave::SAW, vibrato(points({{0, 560}, {len, 610}}), 9, 0.015), len);
                filter(m, Filter::BAND, 1100, 2);
                shape(m, bell(len * 0.5, len));
                return Audio(m, 0.35);
            }
        }
    }
    switch (g.variant) {
        case 0: case 1: case 2: return Audio(wolfHowl(r), 0.7);
        case 3: {  // barn owl screech
            const double len = 1.0;
            Buf s = burst(r, len, Filter::BAND, expo(3500, 2600, len), 2.5, bell(0.08, len));
            Buf tone = osc(Wave::SAW, expo(1900, 1500, len), len);
            Buf v = formant(tone, constant(1), 1.8, 5);
            mix(s, v, 0, 0.4);
            shape(s, bell(0.08, len));
            return Audio(reverb(s, 0.8, 0.5, 0.3, 0.55), 0.6);
        }
        case 4: {  // nightjar churr: a long fast purr
            const double len = 1.8;
            Buf c = osc(Wave::SINE, constant(r.range(900, 1100)), len);
            Buf am = osc(Wave::SINE, vibrato(constant(38), 0.7, 0.1), len);
            // The modulator runs near 38 Hz and takes the gain all the way from 0 to 1, so the
            // steady tone breaks into a purr. Its own slow vibrato keeps the rate from sounding
            // mechanical.
            for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<float>(c[i] * (0.5 + 0.5 * am[i]));
            shape(c, bell(0.3, len));
            return Audio(reverb(c, 0.6, 0.5, 0.25, 0.44), 0.5);
        }
        case 5: return Audio(reverb(batSqueaks(r, 9), 0.6, 0.4, 0.3, 0.33), 0.45);
        case 6: {  // a branch snapping in the dark
            Buf snap = woodKnock(r, 700, 0.06);
            Buf crack = burst(r, 0.05, Filter::HIGH, 2000, 0.7, perc(0.0005, 0.04));
            mix(snap, crack, 0, 0.8);
            Buf fall = grains(r, 0.6, line(80, 5, 0.6), 1500, 5000, 0.01, line(1, 0.2, 0.6));
            mix(snap, fall, 0.05, 0.5);
            return Audio(reverb(snap, 0.8, 0.5, 0.35, 0.66), 0.6);
        }
        // The vowel opens from u to a here, while the cave growl closes from a to u, so the two
        // places do not share one animal though they use the same builder.
        case 7: case 8: return Audio(reverb(growl(r, r.range(65, 85), 1.5, 4, 0), 0.9, 0.5, 0.5, 0.83), 0.6);
        default: {  // wind moaning in the trees
            const double len = 2.2;
            Buf w = wind(r, len, r.range(350, 500), 0.15, 6);
            shape(w, bell(1.0, len));
            return Audio(w, 0.5);
        }
    }
}

Audio caveCall(Gen& g, bool special) {
    Rng& r = g.rng;
    if (!special) {
        switch (g.variant) {
            case 0: case 1: case 2: case 3: case 4: case 5: {
                Buf d = waterDrip(r, r.range(900, 1700));
                // About half of the drips get a weaker second drop 0.3 to 0.7 s later. It is added
                // before the reverb so that both fall in the same space.
                if (r.chance(0.5)) mix(d, waterDrip(r, r.range(900, 1700)), r.range(0.3, 0.7), 0.6);
                return Audio(reverb(d, 0.9, 0.3, 0.6, 0.99), 0.55);
            }
            case 6: case 7: {  // a few pebbles tumbling
                Buf p = grains(r, 0.7, line(60, 5, 0.7), 1500, 4500, 0.012, line(1, 0.3, 0.7));
                return Audio(reverb(p, 0.85, 0.4, 0.5, 0.83), 0.55);
            }
            case 8: {
                Buf w = wind(r, 2.0, 300, 0.1, 8);
                shape(w, bell(0.8, 2.0));
                return Audio(reverb(w, 0.9, 0.4, 0.4, 0.83), 0.5);
            }
            default: {  // a thin trickle of water
                const double len = 1.4;
                Buf t;
                // The trickle is a chain of tiny bubbles starting 20 to 60 ms apart. They last 15
                // to 30 ms, so some run together and others leave gaps, which keeps the stream
                // thin.
                for (double at = 0; at < len; at += r.range(0.02, 0.06))
                    mix(t, bubble(r, r.range(1200, 2600), r.range(0.015, 0.03)), at, r.range(0.2, 0.6));
                shape(t, bell(0.4, len));
                return Audio(reverb(t, 0.85, 0.4, 0.45, 0.66), 0.45);
            }
        }
    }
    switch (g.variant) {
        case 0: case 1: return Audio(reverb(rockSlide(r, 1.6), 0.9, 0.4, 0.45, 0.83), 0.7);
        case 2: case 3: return Audio(reverb(growl(r, r.range(70, 95), 1.3, 0, 4), 0.95, 0.5, 0.6, 1.1), 0.6);
        case 4: case 5: return Audio(reverb(batSqueaks(r, 16), 0.85, 0.4, 0.45, 0.55), 0.5);
        case 6: case 7: {
            Buf w = wind(r, 2.2, r.range(180, 260), 0.2, 10);
            shape(w, bell(0.9, 2.2));
            return Audio(reverb(w, 0.95, 0.4, 0.5, 0.83), 0.55);
        }
        case 8: {  // rock cracking under its own weight
            Buf c = burst(r, 0.08, Filter::BAND, 1200, 1.5, perc(0.001, 0.07));
            mix(c, thump(r, 120, 60, 0.3, 0), 0, 0.6);
            Buf bits = grains(r, 0.5, line(50, 0, 0.5), 1500, 4000, 0.01, constant(0.5));
            mix(c, bits, 0.05);
            return Audio(reverb(c, 0.95, 0.4, 0.55, 1.1), 0.65);
        }
        case 9: return Audio(reverb(metalCreak(r, 1.2), 0.9, 0.4, 0.45, 0.83), 0.5);
        case 10: return Audio(reverb(thump(r, 70, 40, 0.8, 0.2), 0.95, 0.5, 0.6, 1.1), 0.7);
        case 11: {  // something chittering in the dark
            Buf out;
            for (int i = 0; i < 10; ++i) {
                Buf c = burst(r, 0.015, Filter::BAND, r.range(2500, 4000), 6, perc(0.0005, 0.012));
                mix(out, c, i * r.range(0.03, 0.06));
            }
            return Audio(reverb(out, 0.9, 0.4, 0.5, 0.66), 0.5);
        }
        default: {  // drips falling in a rhythm that echoes away
            Buf out;
            // The drops fall 0.35 s apart at 1300, 1220, 1140 and 1060 Hz, with levels of 1, 0.85,
            // 0.7 and 0.55. The echo after the reverb then repeats the whole fading pattern.
            for (int i = 0; i < 4; ++i) mix(out, waterDrip(r, 1300 - 80 * i), i * 0.35, 1 - 0.15 * i);
            return Audio(echo(reverb(out, 0.95, 0.3, 0.6, 0.83), 0.31, 0.5, 0.5, 3), 0.5);
        }
    }
}

Audio deepCaveCall(Gen& g, bool special) {
    Rng& r = g.rng;
    if (!special) {
        switch (g.variant) {
            case 0: {  // one heavy drop far down, echoing up the shaft
                Buf d = waterDrip(r, r.range(600, 900));
                return Audio(echo(reverb(d, 1.0, 0.3, 0.7, 1.2), 0.45, 0.45, 0.4, 3), 0.55);
            }
            case 1: {  // a pebble falling, knocking down the rock face, then a far splash
                Buf out;
                // The knocks fall at 0, 0.15, 0.36, 0.63 and 0.96 s, so the gaps widen as the
                // pebble drops further between ledges. Pitch sinks from 1900 to 1180 Hz and level
                // from 0.9 to 0.42. The splash at 1.05 s is timed to follow the last knock.
                for (int i = 0; i < 5; ++i) mix(out, woodKnock(r, 1900 - 180 * i, 0.03), i * (0.12 + 0.03 * i), 0.9 - 0.12 * i);
                mix(out, waterDrip(r, 520), 1.05, 0.6);
                lowpass1(out, 3000);
                return Audio(reverb(out, 1.0, 0.4, 0.6, 1.1), 0.55);
            }
            case 2: return Audio(reverb(rumble(r, 1.8, 120), 0.95, 0.5, 0.5, 0.83), 0.7);
            default: {  // the rock settling: a low knock and a trickle of grit after it
                Buf out = thump(r, 90, 45, 0.5, 0.4);
                Buf grit = grains(r, 1.4, line(70, 3, 1.4), 600, 2200, 0.015, line(1, 0.1, 1.4));
                mix(out, grit, 0.08, 0.5);
                return Audio(reverb(out, 0.95, 0.5, 0.55, 0.99), 0.65);
            }
        }
    }
    switch (g.variant) {
        case 0: case 1: return Audio(reverb(groan(r, r.range(55, 75), 1.8), 1.0, 0.5, 0.6, 1.1), 0.6);
        case 2: {  // slow heavy beats deep in the rock
            Buf out;
            // Beats 0.75 s apart make 80 a minute. The steady spacing is deliberate in a file
            // where most repeats are jittered; the lowpass below then leaves little but the body
            // of the thumps.
            for (int i = 0; i < 3; ++i) mix(out, thump(r, 60, 40, 0.35, 0.05), i * 0.75, 1);
            lowpass1(out, 300);
            return Audio(reverb(out, 0.95, 0.5, 0.5, 0.83), 0.7);
        }
        case 3: case 4: return Audio(reverb(whisper(r, 1.6, 0.9), 0.95, 0.4, 0.6, 0.99), 0.5);
        case 5: return Audio(reverb(metalCreak(r, 1.4), 1.0, 0.4, 0.5, 1.1), 0.5);
        case 6: return Audio(reverb(growl(r, 45, 1.8, 4, 3), 1.0, 0.5, 0.6, 1.1), 0.65);
        default: {  // chains stirring far below
            Buf out;
            for (int i = 0; i < 7; ++i) mix(out, clang(r, r.range(900, 1300), 0.25, 0.6), i * r.range(0.08, 0.16), r.range(0.3, 0.8));
            lowpass1(out, 2500);
            return Audio(reverb(out, 1.0, 0.5, 0.6, 1.1), 0.5);
        }
    }
}

}  // namespace

// Builds a stereo loop in three stages: a bed for each side from separate random draws, which
// gives width; one shared track of events; then both joined and given a reverb that wraps.
// Everything must be exactly one loop long by the time it is joined, and anything laid across the
// end must wrap, or the seam is heard.
Recipe ambience(Place place) {
    return [place](Gen& g) {
        constexpr double LOOP = 6.0, TAIL = 1.2;
        Rng& r = g.rng;
        const long n = samplesOf(LOOP);
        Buf side[2];
        for (int s = 0; s < 2; ++s) {
            Buf bed;
            switch (place) {
                case DAY: {
                    // LOOP plus TAIL is rendered so that seamless has 1.2 s of surplus to fold. A
                    // layer added to a bed has to cover the same length, or it would drop out in
                    // the part that is folded over.
                    bed = wind(r, LOOP + TAIL, 550, 0.35, 1.0);
                    Buf leaves = burst(r, LOOP + TAIL, Filter::HIGH, 3500, 0.7, constant(1));
                    Curve stir = wander(r, LOOP + TAIL, 0.6);
                    shape(leaves, [=](double t) { return 0.15 + 0.12 * stir(t); });
                    mix(bed, leaves);
                    break;
                }
                case NIGHT: {
                    bed = wind(r, LOOP + TAIL, 380, 0.25, 1.5);
                    gain(bed, 0.7);
                    break;
                }
                case CAVE: {
                    bed = brownNoise(r, LOOP + TAIL);
                    filter(bed, Filter::LOW, 160, 0.7);
                    Buf air = pinkNoise(r, LOOP + TAIL);
                    filter(air, Filter::BAND, 230, 6);
                    Curve swell = wander(r, LOOP + TAIL, 0.3);
                    shape(air, [=](double t) { return 0.5 + 0.3 * swell(t); });
                    mix(bed, air);
                    break;
                }
                case DEEP_CAVE: {
                    bed = brownNoise(r, LOOP + TAIL);
                    filter(bed, Filter::LOW, 90, 0.7);
                    Buf hum = osc(Wave::SINE, constant(55), LOOP + TAIL);
                    // Against 55 Hz this tone beats once every 2 s, three times in the loop. Both
                    // also complete whole cycles in 6 s, 330 and 333, so the hum meets itself at
                    // the seam. Changing LOOP or either pitch should preserve that.
                    Buf beat = osc(Wave::SINE, constant(55.5), LOOP + TAIL);
                    mix(hum, beat);
                    gain(hum, 0.05);
                    mix(bed, hum);
                    break;
                }
            }
            side[s] = seamless(std::move(bed), LOOP);
        }
        // Events are laid round the loop, so one that starts near the end finishes at the start.
        Buf events(static_cast<size_t>(n));
        switch (place) {
            case DAY:
                for (int i = 0; i < 3; ++i) {
                    Buf c = birdCall(r, r.pick(5));
                    mixWrapped(events, c, samplesOf(r.range(0, LOOP)), 0.12);
                }
                break;
            case NIGHT:
                // cricket is called with round set and the full loop length, so its chirps are
                // already wrapped and the song can be laid in at offset 0. The four draw their own
                // pitch and pace.
                for (int i = 0; i < 4; ++i)
                    mixWrapped(events, cricket(r, LOOP, r.range(4000, 5400), r.range(0.4, 0.7), true), 0, 0.1);
                break;
            case CAVE:
                // Unlike the crickets, a drip is far shorter than the loop, so it gets a random
                // start and relies on mixWrapped to carry it over the end.
                for (int i = 0; i < 5; ++i) mixWrapped(events, waterDrip(r, r.range(900, 1800)), samplesOf(r.range(0, LOOP)), 0.25);
                break;
            case DEEP_CAVE:
                for (int i = 0; i < 2; ++i) mixWrapped(events, thump(r, 55, 35, 0.6, 0), samplesOf(r.range(0, LOOP)), 0.5);
                break;
        }
        for (int s = 0; s < 2; ++s) {
            Buf pan = events;
            // Both sides hold the same events, at 0.8 on the left and 1.2 on the right, so they
            // sit a little to the right of centre while the beds stay wide.
            gain(pan, s == 0 ? 0.8 : 1.2);
            // The index runs over the event track, so each side must have at least n samples. That
            // holds because both lengths come from LOOP: the track is created with n and the bed
            // is folded to it.
            for (size_t i = 0; i < pan.size(); ++i) side[s][i] += pan[i];
            // Reverb comes after the events are added, so their tails also pass from the end of
            // the loop to its start. The two caves use much stronger settings than the open
            // places.
            reverbLoop(side[s], place == DAY || place == NIGHT ? 0.5 : 0.92, 0.4, place == DAY || place == NIGHT ? 0.2 : 0.5);
        }
        return Audio(side[0], side[1], 0.5);
    };
}

// special switches to a second set of calls for the same place, and g.variant counts within the
// chosen set: variant 0 by DAY is a bird call without it and the woodpecker with it. The call
// functions end in a default or a fall-through, so a high variant still produces sound.
Recipe atmo(Place place, bool special) {
    return [place, special](Gen& g) {
        switch (place) {
            case DAY: return dayCall(g, special);
            case NIGHT: return nightCall(g, special);
            case CAVE: return caveCall(g, special);
            case DEEP_CAVE: return deepCaveCall(g, special);
        }
        return Audio();
    };
}

Audio distantRoar(Gen& g) {
    Buf v = growl(g.rng, 75, 2.0, 0, 3.5);
    // The lowpass comes before the reverb, so the echoes are made from an already dulled roar, as
    // they would be from a beast far away.
    lowpass1(v, 900);
    return Audio(reverb(v, 1.0, 0.6, 0.7, 1.2), 0.8);
}

Audio creepyVoice(Gen& g) {
    Rng& r = g.rng;
    Buf out;
    switch (g.variant) {
        case 0: out = whisper(r, 2.0, 1.0); break;
        case 1: {  // a moan that rises and sinks
            out = groan(r, 110, 2.1);
            Buf w = whisper(r, 2.1, 0.8);
            mix(out, w, 0, 0.4);
            break;
        }
        default: {  // a faint hummed tune, slightly off pitch
            const double notes[] = {64, 62, 60, 63};
            for (int i = 0; i < 4; ++i) {
                const double len = 0.6;
                // The factor 0.99 sets the notes about 17 cents flat, enough to unsettle without
                // sounding like another key: note 60, normally 261.6 Hz, comes out near 259 Hz.
                // Zero growl and little jitter keep it a hum.
                Buf src = glottal(r, vibrato(constant(midiHz(notes[i]) * 0.99), 5, 0.01), len, 0.01, 0);
                Buf v = formant(src, constant(4), 1.2, 10);
                shape(v, bell(0.15, len));
                // Notes last 0.6 s but start every 0.55 s, so the fade of one overlaps the rise of
                // the next and the tune sounds sung in one breath.
                mix(out, v, i * 0.55);
            }
            break;
        }
    }
    return Audio(reverb(out, 1.0, 0.3, 0.8, 1.2), 0.7);
}

Audio underMonster(Gen& g) {
    Rng& r = g.rng;
    const double len = g.variant == 0 ? 1.8 : 2.4;
    Buf v = growl(r, g.variant == 0 ? 50 : 42, len, 4, 3);
    Buf ground = rumble(r, len, 140);
    // The ground rumble goes in at 1.5 times, above the voice, and the lowpass that follows covers
    // both, so the growl seems to come up through the earth.
    mix(v, ground, 0, 1.5);
    lowpass1(v, 450);
    return Audio(reverb(v, 0.95, 0.6, 0.5, 0.83), 0.9);
}

Audio windRush(Gen& g) {
    constexpr double LOOP = 3.0;
    Rng& r = g.rng;
    Buf w = wind(r, LOOP + 1, 900, 0.35, 0.8);
    Buf hiss = burst(r, LOOP + 1, Filter::HIGH, 4000, 0.7, constant(0.3));
    mix(w, hiss);
    Buf low = brownNoise(r, LOOP + 1);
    filter(low, Filter::LOW, 200, 0.7);
    mix(w, low, 0, 0.6);
    return Audio(seamless(std::move(w), LOOP), 0.8);
}

Audio iceCrackle(Gen& g) {
    Rng& r = g.rng;
    const double len = 1.3;
    // Ticks build from 30 to 160 a second at 0.5 s and fall to 20 by the end, so the ice seems to
    // give way and settle instead of crackling evenly.
    Buf ticks = grains(r, len, points({{0, 30}, {0.5, 160}, {len, 20}}), 3500, 9000, 0.006, bell(0.2, len));
    Buf shimmer;
    // The partials stand at 1 and 2.76 times the base, a ratio outside the harmonic series, which
    // gives a glassy ring: with a base of 3000 Hz the upper one is at 8280 Hz.
    for (int i = 0; i < 6; ++i) mix(shimmer, modal(r.range(2500, 6000), {{1, 1, 0.6}, {2.76, 0.4, 0.3}}, 0.7, r), r.range(0, 0.8), 0.15);
    mix(ticks, shimmer);
    return Audio(reverb(ticks, 0.6, 0.3, 0.3, 0.44), 0.85);
}

Recipe explosion(Blast blast) {
    return [blast](Gen& g) {
        Rng& r = g.rng;
        switch (blast) {
            case DEEP_BOOM: {
                Buf b = thump(r, 70, 28, 2.2, 0.2);
                Buf roll = rumble(r, 2.5, 180);
                mix(b, roll, 0, 0.8);
                return Audio(reverb(b, 0.95, 0.6, 0.5, 1.2), 1.0);
            }
            case THUNDER: {
                Buf crack = burst(r, 0.4, Filter::HIGH, 1200, 0.7, perc(0.002, 0.3));
                Buf roll = brownNoise(r, 2.6);
                filter(roll, Filter::LOW, 350, 0.7);
                Curve rolling = wander(r, 2.6, 4);
                // The envelope carries the overall swell and decay, and the wander inside it makes
                // the thunder roll unevenly. The crack and the thump are mixed in after this step,
                // so they keep their sharp onset.
                shape(roll, [=](double t) { return perc(0.15, 2.4)(t) * (0.6 + 0.4 * rolling(t)); });
                mix(roll, crack, 0, 0.7);
                mix(roll, thump(r, 60, 30, 1.5, 0), 0, 0.8);
                return Audio(reverb(roll, 0.95, 0.5, 0.4, 1.1), 1.0);
            }
            case BOMB:
            case BLAST: {
                // Both blasts share one chain of layers, and this flag scales it: the larger gets
                // a lower thump at 85 instead of 100, longer lengths, and 140 instead of 90 pieces
                // of debris a second at the start.
                const bool big = blast == BLAST;
                const double len = big ? 2.0 : 1.7;
                // The blow: a deep drop in pitch that shakes the ground, with a hard crack on top.
                Buf b = thump(r, big ? 85 : 100, 26, big ? 1.8 : 1.4, 0.9);
                // The fireball's roar, held a moment at full strength before it darkens and dies.
                Buf roar = burst(r, len, Filter::LOW, expo(5000, 160, 1.0), 0.8,
                                 adsr(0.002, 0.12, 0.75, big ? 0.35 : 0.25, big ? 1.2 : 1.0));
                mix(b, roar, 0, 1.8);
                // The ground rolling on under it, and what it threw up raining down.
                mix(b, rumble(r, len, 110), 0.03, 1.1);
                Buf debris = grains(r, 1.4, line(big ? 140 : 90, 0, 1.4), 700, 4000, 0.015, line(0.9, 0, 1.4));
                mix(b, debris, 0.08, 0.45);
                // Driven hard, room and all, as a blast too loud for the ear is.
                saturate(b, 3.5);
                // The reverb sits between two saturation stages. The first fuses the layers into
                // one blow; the second presses the room's tail up against it, so moving the reverb
                // last would leave a softer, more distant blast.
                Buf out = reverb(b, 0.85, 0.5, 0.3, 0.83);
                saturate(out, 2.5);
                return Audio(out, 1.0);
            }
            case FIREBURST: {
                Buf b = burst(r, 0.9, Filter::LOW, expo(3000, 300, 0.6), 0.9, perc(0.01, 0.7));
                mix(b, thump(r, 140, 60, 0.4, 0), 0, 0.6);
                mix(b, crackle(r, 0.9, 60, 0), 0.05, 0.4);
                return Audio(reverb(b, 0.7, 0.5, 0.3, 0.55), 0.95);
            }
            case GORE_BURST: {
                Buf b = burst(r, 0.5, Filter::LOW, expo(1800, 300, 0.3), 1.0, perc(0.002, 0.35));
                mix(b, thump(r, 160, 70, 0.25, 0), 0, 0.8);
                // Bubbles are spread from 0.02 to 0.5 s, past the main burst's 0.35 s decay, so
                // wet sounds carry on after the blow has faded.
                for (int i = 0; i < 8; ++i) mix(b, bubble(r, r.range(150, 500), r.range(0.04, 0.09)), r.range(0.02, 0.5), 0.4);
                Buf splats = grains(r, 0.6, line(60, 0, 0.6), 300, 1200, 0.03, line(1, 0, 0.6));
                mix(b, splats, 0.05, 0.6);
                return Audio(reverb(b, 0.6, 0.5, 0.25, 0.44), 0.95);
            }
        }
        return Audio();
    };
}

Recipe sizzle(Hiss hiss) {
    return [hiss](Gen& g) {
        Rng& r = g.rng;
        switch (hiss) {
            case WEB_BURN: {
                const double len = 0.9;
                Buf c = crackle(r, len, 120, 0.3);
                shape(c, bell(0.05, len));
                Buf fizz = burst(r, len, Filter::HIGH, 5000, 0.7, bell(0.05, len));
                mix(c, fizz, 0, 0.3);
                return Audio(c, 0.8);
            }
            case STEAM_HISS: {
                const double len = 1.3;
                // The cutoff climbs from 2500 to 5000 Hz while the level decays, so the steam
                // loses its body and thins to a whisper. The band layer below fades sooner, at 60
                // percent of the length, which helps the same effect.
                Buf s = burst(r, len, Filter::HIGH, expo(2500, 5000, len), 0.7, perc(0.05, len));
                Buf body = burst(r, len, Filter::BAND, 1800, 1.5, perc(0.05, len * 0.6));
                mix(s, body, 0, 0.3);
                return Audio(s, 0.8);
            }
            case LAVA_HISS: {
                const double len = r.range(0.6, 0.8);
                Buf fry = dust(r, len, line(3000, 500, len));
                filter(fry, Filter::HIGH, 3000, 0.7);
                shape(fry, perc(0.01, len));
                Buf blop = bubble(r, r.range(90, 140), 0.15);
                // The bubble is mixed at 2 because it has to be heard under the bright frying
                // noise, whose dust starts at its densest just when the bubble begins.
                mix(fry, blop, 0, 2);
                Buf hissing = burst(r, len, Filter::HIGH, 4000, 0.7, perc(0.02, len * 0.8));
                mix(fry, hissing, 0, 0.4);
                return Audio(fry, 0.8);
            }
        }
        return Audio();
    };
}

Recipe splash(Material liquid, bool heavy) {
    return [liquid, heavy](Gen& g) {
        Rng& r = g.rng;
        const double len = heavy ? 1.0 : 0.5;
        // WATER alone takes this branch. Any other material gets the thick, hot version below,
        // built on low bubbles and frying noise, so a new watery liquid has to be added to this
        // test.
        if (liquid == WATER) {
            Buf hit = burst(r, 0.15, Filter::LOW, heavy ? 1500 : 2000, 0.8, perc(0.002, 0.1));
            Buf spray = burst(r, len, Filter::BAND, 2800, 0.7, bell(0.04, len * 0.8));
            mix(hit, spray, 0.01, heavy ? 0.35 : 0.25);
            const int n = heavy ? 18 : 7;
            // Droplets start within the first 80 percent of the length: up to 0.8 s for a heavy
            // splash with 18 of them, up to 0.4 s for a light one with 7.
            for (int i = 0; i < n; ++i)
                mix(hit, bubble(r, r.range(350, 1400), r.range(0.02, 0.06)), r.range(0.02, len * 0.8), r.range(0.2, 0.6));
            if (heavy) mix(hit, thump(r, 120, 60, 0.2, 0), 0, 0.5);
            return Audio(reverb(hit, 0.4, 0.5, 0.15, 0.28), heavy ? 0.9 : 0.7);
        }
        Buf glop = bubble(r, heavy ? 80 : 120, heavy ? 0.3 : 0.18);
        gain(glop, 1.5);
        Buf body = burst(r, len, Filter::LOW, 500, 1.2, perc(0.005, len * 0.6));
        mix(glop, body, 0, 0.7);
        const int n = heavy ? 6 : 3;
        for (int i = 0; i < n; ++i) mix(glop, bubble(r, r.range(70, 200), r.range(0.08, 0.15)), r.range(0.05, len * 0.6), 0.5);
        Buf fry = burst(r, len, Filter::HIGH, 4000, 0.7, bell(0.1, len));
        mix(glop, fry, 0, 0.25);
        return Audio(glop, heavy ? 0.9 : 0.7);
    };
}

Recipe liquid(Pour pour) {
    return [pour](Gen& g) {
        Rng& r = g.rng;
        switch (pour) {
            case SCOOP: {
                const double len = 0.6;
                Buf slosh = burst(r, len, Filter::BAND, points({{0, 500}, {0.2, 1200}, {len, 600}}), 2, bell(0.1, len));
                for (int i = 0; i < 5; ++i) mix(slosh, bubble(r, r.range(300, 800), 0.05), r.range(0.1, 0.45), 0.5);
                mix(slosh, clang(r, 1400, 0.2, 0.5), 0.02, 0.2);
                return Audio(slosh, 0.75);
            }
            case POUR: {
                const double len = 1.3;
                Buf stream = burst(r, len, Filter::BAND, 1600, 1.2, bell(0.1, len));
                Curve splash = wander(r, len, 40);
                shape(stream, [=](double t) { return 0.6 + 0.4 * splash(t); });
                // Bubbles begin at 0.05 s and stop short of the last 0.1 s, so none starts while
                // the stream is fading out. At 15 to 40 ms apart and 25 ms long, they blend into a
                // continuous gurgle.
                for (double at = 0.05; at < len - 0.1; at += r.range(0.015, 0.04))
                    mix(stream, bubble(r, r.range(500, 1500), 0.025), at, r.range(0.1, 0.35));
                return Audio(stream, 0.75);
            }
            case GULP: {
                const double len = 0.28;
                Buf src = glottal(r, expo(180, 120, len), len, 0.02, 0.2);
                Buf v = formant(src, line(3, 4, len), 0.9, 6);
                lowpass1(v, 800);
                shape(v, bell(0.04, len));
                Buf click = thump(r, 300, 140, 0.08, 0.4);
                // The swallow comes at 0.12 s, inside the 0.28 s of throat sound, with a bubble
                // 0.03 s behind it. It is added after the 800 Hz lowpass, so its click stays
                // crisp.
                mix(v, click, 0.12, 1.2);
                mix(v, bubble(r, 250, 0.08), 0.15, 0.6);
                return Audio(v, 0.7);
            }
            case DROWN: {
                const double len = 0.9;
                Buf src = glottal(r, expo(160, 110, len), len, 0.05, 0.6);
                Buf v = formant(src, constant(3.5), 0.9, 6);
                lowpass1(v, 600);
                shape(v, bell(0.1, len));
                for (int i = 0; i < 14; ++i) mix(v, bubble(r, r.range(200, 700), r.range(0.03, 0.08)), r.range(0, len - 0.1), 0.5);
                return Audio(v, 0.75);
            }
        }
        return Audio();
    };
}

Recipe flame(Fire fire) {
    return [fire](Gen& g) {
        Rng& r = g.rng;
        switch (fire) {
            case JET:
            case TRAP_JET: {
                constexpr double LOOP = 2.0;
                Buf roar = brownNoise(r, LOOP + 0.5);
                filter(roar, Filter::LOW, fire == JET ? 700 : 1000, 0.7);
                Buf hiss = burst(r, LOOP + 0.5, Filter::BAND, 2500, 0.8, constant(0.25));
                mix(roar, hiss);
                Curve flutter = wander(r, LOOP + 0.5, 25);
                shape(roar, [=](double t) { return 0.8 + 0.2 * flutter(t); });
                if (fire == TRAP_JET) mix(roar, crackle(r, LOOP + 0.5, 40, 0), 0, 0.3);
                // Folding precedes the jet's envelope, since a fade applied first would have its
                // tail folded over the start. The envelope's stages of 0.04, 0.1, 1.56 and 0.3 s
                // add up to exactly the 2 s loop, which is why 0.44 is subtracted from LOOP;
                // change one and the others must follow.
                Buf out = seamless(std::move(roar), LOOP);
                // The jet pack's flame is restarted shot after shot, so it swells in and out.
                if (fire == JET) shape(out, adsr(0.04, 0.1, 0.9, LOOP - 0.44, 0.3));
                return Audio(std::move(out), 0.85);
            }
            case IGNITION: {
                Buf click = burst(r, 0.01, Filter::HIGH, 3000, 0.7, perc(0.0002, 0.008));
                // The filter opens from 200 to 1800 Hz in a quarter of a second, so the flame
                // seems to catch and spread. It starts 30 ms after the click, which keeps the
                // spark distinct from the fire it lights.
                Buf whoomp = burst(r, 0.9, Filter::LOW, expo(200, 1800, 0.25), 0.9, perc(0.06, 0.8));
                mix(click, whoomp, 0.03, 1.2);
                mix(click, crackle(r, 0.8, 40, 0.1), 0.1, 0.5);
                return Audio(click, 0.85);
            }
            case FURNACE:
            case CRACKLE: {
                constexpr double LOOP = 3.0;
                const bool furnace = fire == FURNACE;
                Buf roar = brownNoise(r, LOOP + 1);
                filter(roar, Filter::LOW, furnace ? 250 : 400, 0.7);
                Curve breath = wander(r, LOOP + 1, 1.5);
                // The furnace roar is more than twice as strong as the open fire's, 0.8 against
                // 0.35, while its crackle is sparser and quieter, so one recipe gives a closed
                // roar or a snapping campfire. The slow breath leaves at least half of the level
                // when it dips to -1.
                shape(roar, [=](double t) { return (furnace ? 0.8 : 0.35) * (0.75 + 0.25 * breath(t)); });
                mix(roar, crackle(r, LOOP + 1, furnace ? 25 : 45, furnace ? 0.05 : 0.1), 0, furnace ? 0.5 : 0.8);
                return Audio(seamless(std::move(roar), LOOP), 0.75);
            }
        }
        return Audio();
    };
}

}  // namespace tessaly::soundgen
