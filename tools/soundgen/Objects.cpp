// The interface, furniture, workstations, machines and magic.
#include <algorithm>

#include "Kit.h"

namespace tessaly::soundgen {

namespace {

// Loops built from tones use frequencies with a whole number of cycles in the loop.
double whole(double hz, double loop) { return std::round(hz * loop) / loop; }

// Callers render half a second more than the loop and pass the loop length itself here, so the
// surplus is there for foldLoop to work into the join. The buffer comes in by value, which lets
// callers that are finished with theirs move it in.
Buf seamless(Buf b, double loopSeconds) {
    foldLoop(b, samplesOf(loopSeconds));
    return b;
}

// The glide and the decay are given the same length, so the pitch reaches its target just as the
// sound dies away. A higher second frequency reads as a rise, a lower one as a fall.
Buf blip(double from, double to, double seconds, Wave wave = Wave::SINE) {
    Buf b = osc(wave, expo(from, to, seconds), seconds);
    shape(b, perc(0.001, seconds));
    return b;
}

Buf chime(Rng& r, double hz, double decay) {
    return modal(hz, {{1, 1, decay}, {2.0, 0.35, decay * 0.6}, {3.01, 0.2, decay * 0.4}, {4.2, 0.1, decay * 0.25}}, decay, r, 0.001);
}

// Pitch and the ring of the lowest partial are drawn afresh per call, so a heap of coins does not
// sound like one sample repeated.
Buf coin(Rng& r) {
    const double f = r.range(3000, 5200);
    return modal(f, {{1, 1, r.range(0.15, 0.3)}, {1.52, 0.7, 0.2}, {2.31, 0.5, 0.15}, {3.14, 0.3, 0.1}}, 0.3, r, 0.01);
}

// The window covers only the start times: a chime that begins near its end still rings out, so the
// result can be longer than the given seconds. With n at zero the buffer stays empty.
Buf sparkle(Rng& r, double seconds, int n) {
    Buf out;
    for (int i = 0; i < n; ++i) mix(out, chime(r, r.range(2500, 6000), 0.35), r.range(0, seconds), r.range(0.1, 0.3));
    return out;
}

// Notes are MIDI numbers and note i starts at i * gap. Decay is counted per note, so with a gap of
// 0.05 and a decay of 0.5 the notes pile up into a chord instead of replacing one another.
Buf arpeggio(Rng& r, std::initializer_list<double> notes, double gap, double decay, double volume = 1) {
    Buf out;
    int i = 0;
    for (double n : notes) mix(out, chime(r, midiHz(n), decay), (i++) * gap, volume);
    return out;
}

// Clicks start strictly before the end: 0.32 seconds at 22 a second gives eight, the last at about
// 0.318. The rate must be above zero, since a negative one would step t backwards and the loop
// would not finish.
Buf ratchet(Rng& r, double seconds, double rate) {
    Buf out;
    for (double t = 0; t < seconds; t += 1 / rate) mix(out, clang(r, r.range(2800, 3300), 0.03, 0.9), t, 0.5);
    return out;
}

// An engine: a pulse train at the firing rate with a rough, noisy exhaust.
Buf engine(Rng& r, double seconds, const Curve& hz, double roughness) {
    Buf pulses = osc(Wave::PULSE25, hz, seconds);
    Buf n = noise(r, seconds);
    // Noise scales the pulses instead of being added, so the roughness follows the firing rate. At
    // a roughness of 0.5, a noise value of -1 halves the sample and +1 raises it by half. Both
    // buffers are rendered for the same seconds, which is what allows the shared index.
    for (size_t i = 0; i < pulses.size(); ++i) pulses[i] = static_cast<float>(pulses[i] * (1 + roughness * n[i]));
    filter(pulses, Filter::LOW, 1800, 0.9);
    // The copy is taken after the low-pass, so the rasp is a band lifted out of the already dulled
    // pulses and laid back over them. Copying earlier would make it much harsher.
    Buf rasp = pulses;
    filter(rasp, Filter::BAND, 2500, 2);
    mix(pulses, rasp, 0, 0.6);
    return pulses;
}

}  // namespace

// Nothing is rendered here: the returned recipe holds its own copy of kind and does the work when
// it is run with a Gen. Each sound sets its own level in the Audio it returns, so loudness is
// balanced case by case.
Recipe ui(Ui kind) {
    return [kind](Gen& g) {
        // This has to stay a reference, so that the draws advance the generator held by g.
        Rng& r = g.rng;
        switch (kind) {
            case CLICK: {
                // A few milliseconds of high noise supply the hard edge and the short blip under
                // it supplies the pitch; either alone would sound like a tick or a beep.
                Buf b = burst(r, 0.004, Filter::HIGH, 2500, 0.7, perc(0.0002, 0.003));
                mix(b, blip(1900, 1700, 0.02), 0, 0.6);
                return Audio(b, 0.6);
            }
            case SELECT: {
                Buf b = blip(2600, 2500, 0.035);
                mix(b, burst(r, 0.003, Filter::HIGH, 4000, 0.7, perc(0.0002, 0.002)), 0, 0.4);
                return Audio(b, 0.5);
            }
            case DIALOG: {
                // Two blips make one gesture: the first climbs from 520 to 900 Hz in 0.07 seconds,
                // and the second starts at that moment and that pitch, then eases up to 1000.
                Buf b = blip(520, 900, 0.07);
                mix(b, blip(900, 1000, 0.16), 0.07, 0.8);
                mix(b, whoosh(r, 0.2, 800, 2500, 1.2, 0.5), 0, 0.3);
                return Audio(b, 0.6);
            }
            // The second note is seven semitones up, a perfect fifth, and enters while the first
            // is still ringing.
            case CONFIRM_CHIME: return Audio(arpeggio(r, {76, 83}, 0.11, 0.5), 0.6);
            case SHUTTER: {
                // The order in time is a clack, a motor whirr from 0.02 to 0.14, then a lower
                // clack at 0.15, just after the motor has stopped.
                Buf b = clang(r, 2600, 0.03, 0.9);
                Buf whirr = osc(Wave::SAW, expo(900, 1400, 0.12), 0.12);
                filter(whirr, Filter::BAND, 1800, 2);
                shape(whirr, bell(0.03, 0.12));
                mix(b, whirr, 0.02, 0.3);
                mix(b, clang(r, 2200, 0.04, 0.9), 0.15, 1);
                return Audio(b, 0.65);
            }
            case PICK_UP: {
                // Picking up rises an octave, 320 to 640 Hz, and putting down falls one, 420 to
                // 210, so the two are told apart by direction.
                Buf b = blip(320, 640, 0.07);
                mix(b, burst(r, 0.08, Filter::BAND, 3000, 1, bell(0.02, 0.08)), 0, 0.25);
                return Audio(b, 0.55);
            }
            case PUT_DOWN: {
                Buf b = blip(420, 210, 0.08);
                mix(b, thump(r, 200, 120, 0.05, 0.3), 0.02, 0.5);
                return Audio(b, 0.55);
            }
            case ERROR_BUZZ: {
                // Notes 57 and 53 are about 220 and 175 Hz. The first lasts 0.16 seconds and the
                // second begins at 0.18, which leaves a short gap so they are heard as two buzzes.
                Buf a = osc(Wave::SQUARE, constant(midiHz(57)), 0.16);
                Buf b = osc(Wave::SQUARE, constant(midiHz(53)), 0.26);
                shape(a, adsr(0.005, 0.03, 0.7, 0.1, 0.03));
                shape(b, adsr(0.005, 0.03, 0.7, 0.18, 0.05));
                mix(a, b, 0.18);
                // Filtering comes after the mix, so one pass takes the edge off both notes.
                lowpass1(a, 1800);
                // Square waves carry their peak for the whole note: this level keeps the buzz
                // among the other interface sounds and below the music.
                return Audio(a, 0.24);
            }
            case POP: {
                Buf b = blip(600, 1500, 0.06);
                mix(b, burst(r, 0.004, Filter::HIGH, 3000, 0.7, perc(0.0002, 0.003)), 0, 0.4);
                return Audio(b, 0.6);
            }
            case DROP: {
                Buf b = thump(r, 210, 120, 0.1, 0.4);
                mix(b, woodKnock(r, 700, 0.03), 0, 0.3);
                return Audio(b, 0.6);
            }
        }
        // Every case above returns, so this empty sound is reached only by a value outside the
        // listed ones.
        return Audio();
    };
}

Recipe pageFlip(bool magic) {
    return [magic](Gen& g) {
        Rng& r = g.rng;
        const double len = 0.4;
        Buf paper = burst(r, len, Filter::BAND, expo(2000, 4500, len), 0.9, bell(len * 0.6, len));
        // A fast random curve makes the paper flutter. For values between -1 and 1 the gain below
        // runs from 0.2 to 1, so the rustle thins out but does not drop to silence.
        Curve flex = wander(r, len, 60);
        shape(paper, [=](double t) { return 0.6 + 0.4 * flex(t); });
        // The page lands at 0.28 seconds, shortly after the rustle peaks at 0.24.
        mix(paper, thump(r, 180, 110, 0.08, 0.2), len * 0.7, 0.4);
        // The magic layers draw from the generator last, so the paper beneath them is made with
        // the same draws as a plain flip. They ring well past len and set the final length.
        if (magic) {
            mix(paper, arpeggio(r, {79, 83, 86, 91}, 0.06, 0.6, 0.3), 0.05);
            mix(paper, sparkle(r, 0.5, 6), 0.1);
        }
        return Audio(paper, 0.65);
    };
}

Recipe coins(Cash cash) {
    return [cash](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        switch (cash) {
            case REGISTER: {
                out = chime(r, 2100, 1.0);
                mix(out, burst(r, 0.25, Filter::BAND, 1200, 1.5, bell(0.05, 0.25)), 0.15, 0.4);
                // The coins start between 0.3 and 0.55 seconds, once the bell and the drawer noise
                // have been heard.
                for (int i = 0; i < 5; ++i) mix(out, coin(r), 0.3 + r.range(0, 0.25), r.range(0.3, 0.6));
                break;
            }
            case CASCADE:
                // An exponent above one pulls the start times forward, so the coins fall thickly
                // at first and thin out: a draw of 0.5 lands at about 0.32 seconds instead of 0.4.
                for (int i = 0; i < 26; ++i) mix(out, coin(r), 0.8 * std::pow(r.uni(), 1.3), r.range(0.25, 0.7));
                break;
            case HANDFUL: {
                // The count is drawn once, ahead of the loop; in the loop condition it would be
                // drawn again on each pass.
                const int n = 5 + r.pick(4);
                for (int i = 0; i < n; ++i) mix(out, coin(r), r.range(0, 0.3), r.range(0.3, 0.8));
                break;
            }
        }
        return Audio(reverb(out, 0.4, 0.4, 0.15, 0.22), 0.7);
    };
}

// The cases fill a shared buffer that leaves dry at one level. The anvil is the exception: it
// returns early with its own reverb and a higher level, so changes to the last line do not reach
// it.
Recipe workshop(Work work) {
    return [work](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        switch (work) {
            case CRAFTING:
                out = woodKnock(r, 420, 0.08);
                mix(out, clang(r, 1300, 0.2, 0.6), 0.18, 0.5);
                mix(out, arpeggio(r, {84, 88, 91}, 0.05, 0.5, 0.35), 0.3);
                break;
            case REPAIRING:
                // The last click falls at about 0.318 seconds, so the clang at 0.35 comes as the
                // end of the turning.
                out = ratchet(r, 0.32, 22);
                mix(out, clang(r, 900, 0.5, 0.7), 0.35, 0.7);
                mix(out, sparkle(r, 0.4, 4), 0.4);
                break;
            case ALCHEMY:
                out = chime(r, r.range(2600, 3400), 0.4);
                // The gain is applied before the bubbles are mixed in, so it quietens only the
                // glassy chime.
                gain(out, 0.5);
                for (int i = 0; i < 12; ++i) mix(out, bubble(r, r.range(350, 1100), r.range(0.03, 0.07)), r.range(0.05, 0.7), 0.4);
                mix(out, sparkle(r, 0.6, 3), 0.2, 0.6);
                break;
            case ANVIL_STRIKE: {
                const double f = r.range(820, 960);
                // The ratios are close to the bending modes of a free metal bar, which is why this
                // reads as struck iron and not as a bell. The highest partial is gone after 0.2
                // seconds while the lowest rings for 1.1.
                out = modal(f, {{1, 1, 1.1}, {2.76, 0.7, 0.8}, {5.4, 0.5, 0.5}, {8.93, 0.3, 0.3}, {13.3, 0.15, 0.2}}, 1.1, r, 0.005);
                mix(out, burst(r, 0.01, Filter::HIGH, 2500, 0.7, perc(0.0002, 0.008)), 0, 1);
                return Audio(reverb(out, 0.5, 0.4, 0.2, 0.44), 0.9);
            }
            case LAB:
                for (int i = 0; i < 10; ++i) mix(out, bubble(r, r.range(400, 1200), r.range(0.03, 0.06)), r.range(0, 0.6), 0.35);
                {
                    Buf hum = osc(Wave::SINE, constant(120), 0.8);
                    shape(hum, bell(0.2, 0.8));
                    mix(out, hum, 0, 0.15);
                    // One beep is rendered and mixed in twice. It lasts 0.06 seconds, so starts at
                    // 0.55 and 0.65 leave 0.04 seconds of silence between the two.
                    Buf b = osc(Wave::SQUARE, constant(1760), 0.06);
                    lowpass1(b, 3000);
                    shape(b, bell(0.005, 0.06));
                    mix(out, b, 0.55, 0.25);
                    mix(out, b, 0.65, 0.25);
                }
                break;
            case POWER_TOOL: {
                const double len = 0.8;
                out = osc(Wave::SAW, points({{0, 180}, {0.2, 620}, {0.6, 600}, {len, 300}}), len);
                // This voice runs a hair above twice the first: 1243 Hz against 1240 at full
                // speed, 361 against 360 at the start. The small offset makes it beat slowly
                // against the second harmonic, so the motor sounds less static.
                Buf m2 = osc(Wave::SAW, points({{0, 361}, {0.2, 1243}, {0.6, 1203}, {len, 603}}), len);
                mix(out, m2, 0, 0.4);
                filter(out, Filter::LOW, 3500, 0.8);
                mix(out, burst(r, len, Filter::BAND, 3500, 1.2, constant(0.3)), 0);
                // Shaping comes last so that the motor and the dust noise start and stop as one.
                shape(out, adsr(0.03, 0.1, 0.8, 0.5, 0.15));
                break;
            }
            case CARPENTRY:
                // The variant picks a different tool here, not just different random draws: 0
                // saws, 1 hammers, and any other value planes.
                if (g.variant == 0) {  // two saw strokes
                    for (int i = 0; i < 2; ++i) {
                        // The second stroke is centred lower, 1900 Hz against 2200, like the blade
                        // going back. Each lasts 0.3 seconds and they start 0.32 apart, so they do
                        // not overlap.
                        Buf s = burst(r, 0.3, Filter::BAND, i == 0 ? 2200 : 1900, 1.5, bell(0.12, 0.3));
                        Curve teeth = wander(r, 0.3, 120);
                        shape(s, [=](double t) { return 0.6 + 0.4 * teeth(t); });
                        mix(out, s, i * 0.32);
                    }
                } else if (g.variant == 1) {  // hammer on wood
                    mix(out, woodKnock(r, 380, 0.1), 0, 1);
                    mix(out, woodKnock(r, 400, 0.1), 0.25, 0.9);
                    mix(out, thump(r, 140, 80, 0.06, 0.2), 0, 0.5);
                } else {  // a plane taking a shaving
                    out = whoosh(r, 0.35, 1800, 3500, 1.2, 0.3);
                    mix(out, grains(r, 0.3, constant(400), 2500, 6000, 0.004, bell(0.05, 0.3)), 0, 0.4);
                }
                break;
        }
        return Audio(out, 0.75);
    };
}

Recipe farming(bool plough) {
    return [plough](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        if (plough) {
            out = burst(r, 0.2, Filter::BAND, expo(800, 1800, 0.2), 1.2, bell(0.03, 0.2));
            // Both the grain rate and the loudness fall over 0.3 seconds, so the earth breaks up
            // densely and then trickles. Starting at 0.05, the grains outlast the 0.2-second
            // scrape.
            mix(out, grains(r, 0.3, line(500, 50, 0.3), 400, 1800, 0.01, line(1, 0.2, 0.3)), 0.05, 0.8);
            mix(out, thump(r, 120, 70, 0.1, 0.3), 0, 0.7);
        } else {
            out = thump(r, 150, 90, 0.07, 0.2);
            mix(out, burst(r, 0.1, Filter::LOW, 900, 0.8, perc(0.002, 0.08)), 0, 0.6);
            mix(out, grains(r, 0.25, constant(120), 2500, 6000, 0.005, line(1, 0.2, 0.25)), 0.05, 0.4);
        }
        return Audio(out, 0.65);
    };
}

// Each case builds its hinge dry, and the shared reverb at the end puts them all in the same room
// at the same level.
Recipe door(Hinge hinge) {
    return [hinge](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        switch (hinge) {
            case CHEST_OPENING: {
                Buf c = creak(r, 0.55, line(30, 80, 0.55), 380, 12);
                shape(c, bell(0.1, 0.55));
                out = woodKnock(r, 600, 0.03);
                mix(out, c, 0.03, 0.8);
                // The jingle enters at 0.45 seconds while the lid, which creaks until 0.58, is
                // still moving.
                mix(out, arpeggio(r, {84, 88, 91, 96}, 0.07, 0.7, 0.35), 0.45);
                mix(out, sparkle(r, 0.6, 6), 0.5);
                break;
            }
            case WOOD_OPEN: {
                out = clang(r, 1800, 0.05, 0.7);
                gain(out, 0.3);
                Buf c = creak(r, 0.7, points({{0, 20}, {0.35, 55}, {0.7, 35}}), 420, 10);
                shape(c, bell(0.15, 0.7));
                mix(out, c, 0.03, 0.9);
                break;
            }
            case WOOD_CLOSE:
                out = whoosh(r, 0.15, 300, 800, 1, 0.7);
                // The slam lands at 0.13, just before the 0.15-second rush of air ends, so no gap
                // is heard before the impact. The knock and the thump share that time to fuse into
                // one hit, and the latch follows at 0.17.
                mix(out, woodKnock(r, 150, 0.2), 0.13, 1);
                mix(out, thump(r, 110, 60, 0.15, 0.2), 0.13, 0.8);
                mix(out, clang(r, 1900, 0.05, 0.7), 0.17, 0.2);
                break;
            case METAL_OPEN: {
                Buf c = creak(r, 0.8, points({{0, 30}, {0.4, 90}, {0.8, 40}}), 950, 30);
                shape(c, bell(0.2, 0.8));
                out = clang(r, 420, 0.3, 0.6);
                gain(out, 0.5);
                mix(out, c, 0.02, 0.9);
                break;
            }
            case METAL_CLOSE:
                out = whoosh(r, 0.12, 300, 700, 1, 0.7);
                mix(out, clang(r, 190, 0.9, 0.8), 0.1, 1);
                mix(out, thump(r, 90, 50, 0.25, 0.3), 0.1, 0.8);
                break;
            case SLIDER_OPEN:
            case SLIDER_CLOSE: {
                // Opening and closing share all but the motor, whose glide is reversed: 180 to 380
                // Hz to open, 380 to 180 to close. The motor ends at 0.48 seconds and the thump at
                // 0.46 stands for the panel reaching its stop.
                const bool open = hinge == SLIDER_OPEN;
                out = burst(r, 0.35, Filter::HIGH, 2500, 0.7, perc(0.01, 0.3));
                Buf motor = osc(Wave::SAW, open ? expo(180, 380, 0.45) : expo(380, 180, 0.45), 0.45);
                filter(motor, Filter::LOW, 1200, 1);
                shape(motor, bell(0.1, 0.45));
                mix(out, motor, 0.03, 0.5);
                mix(out, thump(r, 160, 90, 0.1, 0.4), 0.46, 0.6);
                break;
            }
            case HATCH_OPEN: {
                Buf c = creak(r, 0.3, line(30, 60, 0.3), 380, 10);
                shape(c, bell(0.05, 0.3));
                out = c;
                mix(out, whoosh(r, 0.2, 300, 900, 1, 0.6), 0.1, 0.5);
                mix(out, woodKnock(r, 260, 0.1), 0.3, 0.6);
                break;
            }
            case HATCH_CLOSE:
                out = woodKnock(r, 210, 0.18);
                mix(out, thump(r, 120, 60, 0.15, 0.4), 0, 0.9);
                break;
        }
        return Audio(reverb(out, 0.4, 0.5, 0.12, 0.22), 0.8);
    };
}

// Each case but the last builds a loop. The hum is written straight into a buffer of the loop's
// length, while the other loops are rendered half a second long and passed to seamless.
// CHAINSAW_CUT plays once and has a plain envelope.
Recipe machine(Engine kind) {
    return [kind](Gen& g) {
        Rng& r = g.rng;
        switch (kind) {
            case LUMINARY_HUM: {
                constexpr double LOOP = 3.0;
                // The buffer gets its full length up front, because mixWrapped needs a loop to
                // wrap around, unlike the other sounds, which grow from an empty buffer.
                Buf out(static_cast<size_t>(samplesOf(LOOP)));
                for (double note : {69.0, 76.0, 81.0, 88.0}) {
                    // Note 76 is about 659.26 Hz, or 1977.8 cycles in three seconds; it becomes
                    // 1978 cycles, 659.33 Hz. The shift is too small to hear, but without it the
                    // wave would jump where the loop restarts.
                    const double f = whole(midiHz(note), LOOP);
                    Buf a = osc(Wave::SINE, constant(f), LOOP);
                    // One slow beat per loop: a loop that held a beat and a half would wrap from its
                    // quiet node straight into its loud crest.
                    Buf b = osc(Wave::SINE, constant(f + 1 / LOOP), LOOP);
                    mix(a, b);
                    // The two upper notes, 81 and 88, are mixed at about half the level of the
                    // lower pair, so they colour the chord without standing out.
                    mixWrapped(out, a, 0, note > 80 ? 0.08 : 0.15);
                }
                // A chime that starts near the end carries its ring over to the beginning. The
                // position here is in samples, where mix takes seconds.
                for (int i = 0; i < 8; ++i) mixWrapped(out, chime(r, r.range(3000, 6000), 0.4), samplesOf(r.range(0, LOOP)), 0.05);
                reverbLoop(out, 0.7, 0.4, 0.3);
                return Audio(out, 0.6);
            }
            case CHAINSAW_IDLE: {
                constexpr double LOOP = 2.0;
                Curve stutter = wander(r, LOOP + 0.5, 6);
                // The curve moves the firing rate by up to four percent, roughly 40 to 44 Hz for
                // values between -1 and 1, which gives the uneven idle.
                Buf e = engine(r, LOOP + 0.5, [=](double t) { return 42 * (1 + 0.04 * stutter(t)); }, 0.5);
                Buf chain = burst(r, LOOP + 0.5, Filter::BAND, 3000, 1.5, constant(0.15));
                mix(e, chain);
                return Audio(seamless(std::move(e), LOOP), 0.8);
            }
            case DRILL_WHINE: {
                constexpr double LOOP = 2.0;
                Buf w = osc(Wave::SAW, vibrato(constant(whole(820, LOOP)), 0.5, 0.005), LOOP + 0.5);
                Buf w2 = osc(Wave::SQUARE, constant(whole(1640, LOOP)), LOOP + 0.5);
                mix(w, w2, 0, 0.3);
                filter(w, Filter::BAND, 1600, 1.2);
                Buf grind = burst(r, LOOP + 0.5, Filter::BAND, 2500, 1, constant(0.5));
                Curve bite = wander(r, LOOP + 0.5, 15);
                shape(grind, [=](double t) { return 0.6 + 0.4 * bite(t); });
                mix(w, grind);
                mix(w, grains(r, LOOP + 0.5, constant(40), 1500, 4000, 0.01, constant(0.5)));
                return Audio(seamless(std::move(w), LOOP), 0.75);
            }
            case SHIELD_HUM: {
                constexpr double LOOP = 2.0;
                Buf h = osc(Wave::SAW, constant(100), LOOP + 0.5);
                Buf h3 = osc(Wave::SQUARE, constant(300), LOOP + 0.5);
                mix(h, h3, 0, 0.3);
                filter(h, Filter::LOW, 1400, 1.5);
                // The 3 Hz wobble completes six cycles in the two-second loop, and the 100 and 300
                // Hz tones 200 and 600, so all three are back in phase at the join. A new
                // frequency should keep a whole count.
                Buf wob = osc(Wave::SINE, constant(3), LOOP + 0.5);
                for (size_t i = 0; i < h.size(); ++i) h[i] = static_cast<float>(h[i] * (0.8 + 0.2 * wob[i]));
                mix(h, crackle(r, LOOP + 0.5, 25, 0.05), 0, 0.4);
                return Audio(seamless(std::move(h), LOOP), 0.7);
            }
            case SAUCER_HUM: {
                constexpr double LOOP = 3.0;
                // The pitch sways between 141 and 159 Hz once a second, three full sways per loop.
                // The second voice calls the same curve at 1.5 times, so the two stay a fifth
                // apart throughout.
                Curve pitch = [](double t) { return 150 * (1 + 0.06 * std::sin(TAU * 1.0 * t)); };
                Buf a = osc(Wave::SINE, pitch, LOOP + 0.5);
                Buf b = osc(Wave::TRIANGLE, [=](double t) { return pitch(t) * 1.5; }, LOOP + 0.5);
                Buf ring = osc(Wave::SINE, constant(37), LOOP + 0.5);
                // Multiplying by 37 Hz replaces the tone with its sum and difference: around 225
                // Hz that gives about 188 and 262, an inharmonic pair that sounds otherworldly.
                Buf rb = times(b, ring);
                mix(a, rb, 0, 0.5);
                Buf air = burst(r, LOOP + 0.5, Filter::BAND, [](double t) { return 900 + 500 * std::sin(TAU * 0.5 * t); }, 3, constant(0.15));
                mix(a, air);
                return Audio(seamless(std::move(a), LOOP), 0.75);
            }
            case SHIP_ENGINE: {
                constexpr double LOOP = 3.0;
                Buf drone = osc(Wave::SAW, constant(55), LOOP + 0.5);
                Buf d2 = osc(Wave::SAW, constant(82.6), LOOP + 0.5);
                mix(drone, d2, 0, 0.5);
                filter(drone, Filter::LOW, 400, 1);
                Buf rotor = brownNoise(r, LOOP + 0.5);
                filter(rotor, Filter::LOW, 700, 0.7);
                Buf chop = osc(Wave::SINE, constant(11), LOOP + 0.5);
                // The gain swings from 0 to 1, so the rotor noise closes fully between beats,
                // unlike the shield's wobble, which stays above half. At 11 Hz there are 33 beats
                // in the loop.
                for (size_t i = 0; i < rotor.size(); ++i) rotor[i] = static_cast<float>(rotor[i] * (0.5 + 0.5 * chop[i]));
                mix(drone, rotor, 0, 1.5);
                Buf whistle = burst(r, LOOP + 0.5, Filter::BAND, 1800, 8, constant(0.4));
                mix(drone, whistle);
                return Audio(seamless(std::move(drone), LOOP), 0.75);
            }
            case CHAINSAW_CUT: {
                // The length is drawn per render, so repeated cuts differ. Its minimum of 0.65
                // keeps the curve point at 0.12 well before the end.
                const double len = r.range(0.65, 0.8);
                Buf e = engine(r, len, points({{0, 45}, {0.12, 95}, {len, 85}}), 0.6);
                Buf cut = burst(r, len, Filter::BAND, 2800, 1.2, constant(0.5));
                mix(e, cut);
                mix(e, grains(r, len, constant(150), 1500, 5000, 0.01, constant(0.6)));
                // Attack, decay, hold and release add up to exactly len (0.02 + 0.1 + len - 0.2 +
                // 0.08), so the envelope closes at the end of the buffer whatever length was
                // drawn.
                shape(e, adsr(0.02, 0.1, 0.9, len - 0.2, 0.08));
                return Audio(e, 0.85);
            }
        }
        return Audio();
    };
}

Recipe servo(Motion motion) {
    return [motion](Gen& g) {
        Rng& r = g.rng;
        // The helper captures by reference and is used only while the recipe runs. It draws
        // nothing from the generator, so adding or removing a whine leaves the random sequence as
        // it was.
        auto whine = [&](double len, double from, double to) {
            Buf w = osc(Wave::SAW, expo(from, to, len), len);
            Buf w2 = osc(Wave::SAW, expo(from * 2.01, to * 2.01, len), len);
            mix(w, w2, 0, 0.4);
            // The band is centred above the whole glide, at 880 Hz for 700 to 400, which favours
            // the overtones and makes the motor sound small and geared.
            filter(w, Filter::BAND, (from + to) * 0.8, 1.5);
            shape(w, bell(0.04, len));
            return w;
        };
        Buf out;
        switch (motion) {
            case PACK:
                // Packing uses falling whines, each closed by a clang at the moment it stops:
                // 0.35, then 0.5 + 0.3 = 0.8. Unpacking mirrors this with rising whines, so a
                // changed length needs its clang moved too.
                mix(out, whine(0.35, 700, 400), 0, 0.6);
                mix(out, clang(r, 300, 0.3, 0.7), 0.35, 0.6);
                mix(out, whine(0.3, 600, 350), 0.5, 0.5);
                mix(out, clang(r, 240, 0.4, 0.7), 0.8, 0.7);
                mix(out, thump(r, 110, 60, 0.2, 0.3), 0.8, 0.6);
                break;
            case UNPACK:
                mix(out, clang(r, 240, 0.3, 0.7), 0, 0.6);
                mix(out, whine(0.35, 400, 700), 0.1, 0.6);
                mix(out, clang(r, 320, 0.3, 0.7), 0.5, 0.6);
                mix(out, whine(0.3, 450, 800), 0.55, 0.5);
                mix(out, clang(r, 380, 0.35, 0.8), 0.9, 0.7);
                break;
            case PUSH:
                out = burst(r, 0.3, Filter::HIGH, 2000, 0.7, perc(0.005, 0.25));
                mix(out, thump(r, 140, 70, 0.2, 0.4), 0.03, 1);
                mix(out, clang(r, 520, 0.25, 0.6), 0.03, 0.4);
                break;
            case BIG_UNPACK:
                // Five segments lock in turn, each pitched higher than the last. The fifth starts
                // at 1.68 seconds and clangs at 2.01, which is why the closing thump waits until
                // 2.05 and the power-up sweep until 2.1.
                for (int i = 0; i < 5; ++i) {
                    const double at = i * 0.42;
                    mix(out, whine(0.35, 250 + 60 * i, 450 + 80 * i), at, 0.5);
                    mix(out, clang(r, 160 + 40 * i, 0.45, 0.7), at + 0.33, 0.6);
                    mix(out, burst(r, 0.25, Filter::HIGH, 2500, 0.7, perc(0.005, 0.2)), at + 0.35, 0.3);
                }
                mix(out, thump(r, 70, 35, 0.5, 0.4), 2.05, 0.9);
                {
                    Buf up = osc(Wave::SAW, expo(80, 640, 0.6), 0.6);
                    filter(up, Filter::LOW, 2500, 1);
                    shape(up, bell(0.4, 0.6));
                    mix(out, up, 2.1, 0.4);
                }
                // The big unpacking leaves here with a long reverb and a higher level; the other
                // motions stay dry.
                return Audio(reverb(out, 0.7, 0.5, 0.2, 0.55), 0.9);
        }
        return Audio(out, 0.8);
    };
}

Recipe magic(Spell spell) {
    return [spell](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        switch (spell) {
            case HEAL:
                out = arpeggio(r, {72, 76, 79, 84, 88}, 0.09, 0.7, 0.6);
                mix(out, sparkle(r, 0.9, 10), 0.1);
                break;
            case TRANSFORM: {
                const double len = 1.3;
                // The sine sits in the exponent, so the pitch swings an octave each way, 300 to
                // 1200 Hz, evenly to the ear. In 1.3 seconds it makes a little over one turn.
                Curve swirl = [](double t) { return 600 * std::pow(2.0, std::sin(TAU * 0.9 * t)); };
                Buf a = osc(Wave::SINE, swirl, len);
                Buf b = osc(Wave::SINE, [=](double t) { return swirl(t) * 1.5; }, len);
                mix(a, b, 0, 0.5);
                shape(a, bell(0.3, len));
                out = a;
                mix(out, sparkle(r, 1.1, 10), 0.1);
                break;
            }
            case WARP: {
                const double len = 0.9;
                out = burst(r, len, Filter::BAND, expo(200, 6000, len), 3, bell(len * 0.7, len));
                Buf sweep = osc(Wave::SINE, expo(200, 2200, len), len);
                Buf ring = osc(Wave::SINE, constant(70), len);
                Buf sr = times(sweep, ring);
                // This is the same envelope as the noise has, so both layers swell together to a
                // peak at 0.63 seconds. The sparkle at 0.72 then follows the peak.
                shape(sr, bell(len * 0.7, len));
                mix(out, sr, 0, 0.6);
                mix(out, sparkle(r, 0.4, 6), len * 0.8);
                break;
            }
            case APPEAR:
                out = whoosh(r, 0.6, 400, 2500, 1, 0.5);
                {
                    Buf chord;
                    // The notes form a G major chord with the root doubled an octave up. Each goes
                    // in at a quarter, so the four together do not exceed the level of one full
                    // voice.
                    for (double n : {67.0, 71.0, 74.0, 79.0}) {
                        Buf t = osc(Wave::SINE, constant(midiHz(n)), 1.0);
                        shape(t, bell(0.35, 1.0));
                        mix(chord, t, 0, 0.25);
                    }
                    mix(out, chord, 0.1);
                }
                mix(out, sparkle(r, 1.0, 10), 0.2);
                break;
        }
        return Audio(reverb(out, 0.7, 0.4, 0.3, 0.55), 0.75);
    };
}

}  // namespace tessaly::soundgen
