// Blows, swings, footsteps, blocks and projectiles.
#include <algorithm>

#include "Kit.h"

namespace tessaly::soundgen {

namespace {

// A stony ring: a few inharmonic modes that die fast.
Buf stoneRing(Rng& rng, double f0, double decay) {
    // Each higher mode is weaker and shorter than the one before: with a decay of 0.1 s the fourth
    // gets 0.03 s, so the ring loses its brightness first.
    return modal(f0, {{1, 1, decay}, {1.73, 0.6, decay * 0.7}, {2.91, 0.4, decay * 0.5}, {4.3, 0.25, decay * 0.3}},
                 decay, rng, 0.03);
}

Buf grit(Rng& rng, double seconds, double rate, double lo, double hi) {
    // Both the density and the strength of the grains fall to a fifth over the length, so a rate
    // of 250 thins out to 50 as the debris settles.
    return grains(rng, seconds, line(rate, rate * 0.2, seconds), lo, hi, 0.008, line(1, 0.2, seconds));
}

Buf wetSquelch(Rng& rng, double seconds) {
    Buf s = burst(rng, seconds, Filter::BAND, expo(1400, 400, seconds), 2.5, perc(0.003, seconds));
    // The bubbles start within the first 60 % of the squelch, so they sound while the noise is
    // still there: at 0.18 s the latest start is 0.108 s.
    for (int i = 0; i < 3; ++i) mix(s, bubble(rng, rng.range(200, 500), 0.04), rng.range(0, seconds * 0.6), 0.3);
    return s;
}

Buf twang(Rng& rng, double hz, double seconds) {
    Buf p = pluck(hz, seconds, rng, 0.8, 0.994);
    shape(p, perc(0.001, seconds));
    // The second string lies just off the octave, 231.15 Hz over a 115 Hz string, which keeps the
    // two from fusing into one clean tone. It is mixed in after the envelope above, so it keeps
    // its own decay.
    Buf body = pluck(hz * 2.01, seconds * 0.6, rng, 0.6, 0.99);
    mix(p, body, 0, 0.3);
    return p;
}

Buf gunshot(Rng& rng, double size) {
    Buf crack = burst(rng, 0.08, Filter::HIGH, 800, 0.6, perc(0.0003, 0.05 * size));
    // A larger size lowers the start of the boom and lengthens it: size 1.5 begins at 120 Hz
    // instead of 180 and lasts 0.525 s instead of 0.35.
    Buf boom = thump(rng, 180 / size, 55, 0.35 * size, 0);
    mix(crack, boom, 0, 1.1);
    Buf tail = burst(rng, 0.8 * size, Filter::LOW, expo(3000, 400, 0.4 * size), 0.7, perc(0.002, 0.6 * size));
    mix(crack, tail, 0, 0.8);
    // Crack, boom and tail are driven together so that they distort as one blast. The reverb comes
    // after, or its tail would be distorted as well.
    saturate(crack, 2.2);
    return reverb(crack, 0.8, 0.5, 0.3, 0.66);
}

}  // namespace

// The target only matters as flesh or not flesh: every other material takes the stony branch of
// its blow. Sizes and pitches go through s and p, so a new layer should use them too if it is to
// follow big blows.
Recipe impact(Blow blow, Material target, bool big) {
    // Captured by value because the recipe runs after this call has returned, when references to
    // the parameters would dangle.
    return [=](Gen& g) {
        Rng& r = g.rng;
        const double s = big ? 1.6 : 1.0;       // length
        // The random spread never blurs the two sizes: big blows fall between about 0.60 and 0.70,
        // small ones between 0.92 and 1.08.
        const double p = (big ? 0.65 : 1.0) * r.range(0.92, 1.08);  // pitch
        const bool flesh = target == FLESH;
        Buf out;
        switch (blow) {
            case BUMP:
                out = thump(r, 130 * p, 55 * p, 0.2 * s, flesh ? 0.25 : 0.6);
                if (flesh) {
                    mix(out, burst(r, 0.08 * s, Filter::LOW, 700 * p, 0.8, perc(0.002, 0.07 * s)), 0, 0.8);
                    // This slap keeps its 0.03 s for a big blow as well; only the body of the
                    // sound grows with s.
                    mix(out, burst(r, 0.03, Filter::BAND, 1600 * p, 1.2, perc(0.0005, 0.025)), 0, 0.5);
                } else {
                    mix(out, stoneRing(r, 420 * p, 0.12 * s), 0, 0.5);
                    mix(out, grit(r, 0.15 * s, 250, 1500, 4500), 0.005, 0.5);
                }
                break;
            case CHOP:
                // The edge landing is the same click for both targets and both sizes. What follows
                // it, wet or gritty, tells flesh from stone.
                out = burst(r, 0.02, Filter::HIGH, 2000, 0.7, perc(0.0003, 0.015));
                mix(out, thump(r, 160 * p, 70 * p, 0.15 * s, 0), 0, flesh ? 1.0 : 0.4);
                if (flesh) {
                    mix(out, grains(r, 0.08 * s, constant(900), 400 * p, 1800 * p, 0.006, line(1, 0, 0.08 * s)), 0.003, 0.6);
                    mix(out, wetSquelch(r, 0.18 * s), 0.01, 0.7);
                } else {
                    mix(out, burst(r, 0.06, Filter::BAND, 3000 * p, 1.5, perc(0.0005, 0.05)), 0, 1.0);
                    mix(out, stoneRing(r, 1100 * p, 0.15 * s), 0, 0.45);
                    mix(out, grit(r, 0.25 * s, 300, 2500, 7000), 0.01, 0.8);
                }
                break;
            case SLICE:
                // The blade travels for 0.12 * s and the hit layers enter from 0.1 * s, so the cut
                // overlaps the end of the swing. For a big blow that is 0.16 s into a 0.192 s
                // whoosh; change one time and the other must follow.
                out = whoosh(r, 0.12 * s, 1500 * p, 5000 * p, 2, 0.8);
                if (flesh) {
                    mix(out, burst(r, 0.1 * s, Filter::BAND, 2800 * p, 1.5, perc(0.001, 0.08 * s)), 0.1 * s, 1.0);
                    mix(out, wetSquelch(r, 0.15 * s), 0.11 * s, 0.6);
                    mix(out, thump(r, 150 * p, 80 * p, 0.08 * s, 0), 0.1 * s, 0.4);
                } else {
                    mix(out, clang(r, 1700 * p, 0.25 * s, 0.8), 0.1 * s, 0.35);
                    mix(out, burst(r, 0.2 * s, Filter::BAND, 4500 * p, 3, perc(0.001, 0.18 * s)), 0.1 * s, 0.8);
                    mix(out, grit(r, 0.2 * s, 250, 3000, 7000), 0.1 * s, 0.5);
                }
                break;
        }
        return Audio(reverb(out, 0.3, 0.5, 0.08, 0.17), big ? 0.95 : 0.85);
    };
}

Recipe swing(Weapon weapon) {
    return [weapon](Gen& g) {
        Rng& r = g.rng;
        // A single draw scales length and upper frequency together, so a longer swing also reaches
        // higher.
        const double k = r.range(0.9, 1.1);
        switch (weapon) {
            case PLAIN: return Audio(whoosh(r, 0.28 * k, 400, 1500 * k, 1.5, 0.55), 0.7);
            case BLADE: {
                Buf w = whoosh(r, 0.24 * k, 900, 3500 * k, 3, 0.6);
                // A faint sine gliding upward gives the blade its edge. Its length matches the
                // whoosh, so both must be changed together.
                Buf whistle = osc(Wave::SINE, expo(1800 * k, 2600 * k, 0.24 * k), 0.24 * k);
                shape(whistle, bell(0.14 * k, 0.24 * k));
                mix(w, whistle, 0, 0.08);
                return Audio(w, 0.7);
            }
            case BLADE_LOW: return Audio(whoosh(r, 0.32 * k, 450, 1700 * k, 2.5, 0.55), 0.7);
            case BLUNT: {
                Buf w = whoosh(r, 0.42 * k, 180, 650 * k, 1.2, 0.5);
                Buf low = burst(r, 0.42 * k, Filter::LOW, 300, 0.7, bell(0.2 * k, 0.42 * k));
                mix(w, low, 0, 0.6);
                return Audio(w, 0.75);
            }
            case LASER: {
                const double len = 0.5 * k;
                // Pitch, filter and envelope all turn at 45 % of the length, 0.225 s when k is 1,
                // so the swing is highest, brightest and loudest at one moment.
                Curve hz = points({{0, 95 * k}, {len * 0.45, 170 * k}, {len, 100 * k}});
                Buf a = osc(Wave::SAW, hz, len);
                // The second saw runs 1.2 % sharp, which makes the pair beat: about 1.1 times a
                // second at 95 Hz and 2 times at 170 Hz, so the hum quickens as it rises.
                Buf b = osc(Wave::SAW, [=](double t) { return hz(t) * 1.012; }, len);
                mix(a, b);
                filter(a, Filter::LOW, points({{0, 600}, {len * 0.45, 2500}, {len, 700}}), 2);
                // Added after the low-pass, which would remove a hiss above 5000 Hz, but before
                // the envelope, so it swells with the hum.
                Buf sizz = burst(r, len, Filter::HIGH, 5000, 0.7, constant(0.08));
                mix(a, sizz);
                shape(a, bell(len * 0.45, len));
                return Audio(a, 0.8);
            }
        }
        // Reached only by a value no case names, since each case returns.
        return Audio();
    };
}

Recipe step(Material material, bool landing) {
    return [=](Gen& g) {
        Rng& r = g.rng;
        // A landing stretches most layers by 1.7. Short contact clicks, such as the 0.04 s one on
        // stone, keep their length, so a landing sounds heavier and not slower to strike.
        const double s = landing ? 1.7 : 1.0;
        const double k = r.range(0.9, 1.1);
        Buf out;
        switch (material) {
            case EARTH:  // a dull thud with a little crunch
                out = thump(r, 95 * k, 60, 0.16 * s, 0.1);
                mix(out, burst(r, 0.15 * s, Filter::LOW, 800 * k, 0.8, perc(0.002, 0.14 * s)), 0, 0.8);
                mix(out, grit(r, 0.12 * s, 200, 700, 2200), 0.003, 0.5);
                break;
            case GRASS:  // blades brushed aside
                // A bell envelope swells where the percussive one on earth strikes at once, which
                // makes this a brush and not a hit.
                out = burst(r, 0.16 * s, Filter::BAND, 3200 * k, 0.8, bell(0.025, 0.16 * s));
                mix(out, grains(r, 0.13 * s, constant(400), 2000, 5000, 0.005, line(1, 0.3, 0.13 * s)), 0.005, 0.6);
                mix(out, thump(r, 90, 60, 0.12 * s, 0), 0, 0.5);
                break;
            case SAND:  // a soft, grainy hiss
                out = burst(r, 0.18 * s, Filter::BAND, 2800 * k, 0.9, bell(0.04, 0.18 * s));
                mix(out, grains(r, 0.16 * s, constant(1500), 2000, 5500, 0.004, bell(0.04, 0.16 * s)), 0, 0.5);
                // The one layer of all the floors whose gain depends on the landing: sand hides a
                // walking foot but not a falling body.
                mix(out, thump(r, 90, 55, 0.1 * s, 0), 0, landing ? 0.5 : 0.2);
                break;
            case STONE:  // a hard heel click on rock
                out = burst(r, 0.04, Filter::BAND, 2200 * k, 1.0, perc(0.0005, 0.035));
                mix(out, stoneRing(r, 700 * k, 0.09 * s), 0, 0.35);
                mix(out, thump(r, 130 * k, 80, 0.11 * s, 0), 0, 0.6);
                mix(out, grit(r, 0.08 * s, 200, 2500, 6000), 0, 0.25);
                break;
            case WOOD:  // a hollow plank
                out = woodKnock(r, 300 * k, 0.16 * s);
                mix(out, thump(r, 110 * k, 70, 0.12 * s, 0), 0, 0.5);
                break;
            case METAL:
                out = clang(r, 430 * k, 0.35 * s, 0.6);
                // Only the ring is halved, as the thump is not mixed in yet. Moved below the next
                // line, this would weaken both.
                gain(out, 0.5);
                mix(out, thump(r, 120 * k, 70, 0.1 * s, 0.2), 0, 0.7);
                break;
            case GLASS:
                out = modal(2100 * k, {{1, 1, 0.16 * s}, {2.32, 0.6, 0.12 * s}, {3.87, 0.4, 0.08 * s}}, 0.2 * s, r, 0.02);
                gain(out, 0.5);
                mix(out, burst(r, 0.01, Filter::HIGH, 4000, 0.7, perc(0.0002, 0.008)), 0, 0.5);
                mix(out, thump(r, 140, 90, 0.09, 0), 0, 0.4);
                break;
            case WATER: {  // wading: a slosh and a few bubbles
                const double len = 0.28 * s;
                out = burst(r, len, Filter::LOW, 1400 * k, 0.8, perc(0.004, len * 0.8));
                mix(out, burst(r, len, Filter::BAND, 3000, 0.8, bell(0.02, len)), 0, 0.2);
                // Bubbles start no later than 80 % of the slosh, 0.224 s for a step and about 0.38
                // s for a landing.
                for (int i = 0; i < 4; ++i) mix(out, bubble(r, r.range(400, 1200), 0.04), r.range(0.02, len * 0.8), 0.3);
                break;
            }
            case MAGMA: {
                const double len = 0.3 * s;
                // One slow bubble at 90 to 140 Hz, far below the 400 to 1200 Hz of water, makes
                // the liquid sound thick.
                out = bubble(r, r.range(90, 140), 0.18);
                mix(out, burst(r, len, Filter::LOW, 500, 1.0, perc(0.005, len)), 0, 0.6);
                mix(out, burst(r, len, Filter::HIGH, 4000, 0.7, bell(0.05, len)), 0, 0.15);
                break;
            }
            // Flesh is a target for blows and not a floor, so out stays empty here.
            case FLESH: break;
        }
        return Audio(out, landing ? 0.8 : 0.6);
    };
}

// Cases that break share the level at the end, while light creatures, spiders and the boss return
// early with a level of their own. A new creature without a case gets the plain thump of the
// default.
Recipe footfall(Creature creature) {
    return [creature](Gen& g) {
        Rng& r = g.rng;
        const double k = r.range(0.92, 1.08);
        Buf out;
        switch (creature) {
            case DEMON:
                out = thump(r, 85 * k, 45, 0.25, 0.2);
                mix(out, woodKnock(r, 480 * k, 0.05), 0, 0.5);
                mix(out, grit(r, 0.1, 200, 800, 2500), 0.005, 0.4);
                break;
            case UGARGOYLE:
                out = thump(r, 100 * k, 55, 0.2, 0.3);
                mix(out, stoneRing(r, 500 * k, 0.08), 0, 0.4);
                mix(out, burst(r, 0.15, Filter::BAND, 2500, 1.2, bell(0.02, 0.15)), 0.01, 0.4);
                break;
            case HARE:
                out = thump(r, 220 * k, 130, 0.04, 0.1);
                mix(out, burst(r, 0.06, Filter::HIGH, 3000, 0.7, bell(0.01, 0.06)), 0, 0.3);
                return Audio(out, 0.4);
            case IMP:
                out = woodKnock(r, 950 * k, 0.035);
                mix(out, thump(r, 180, 110, 0.04, 0), 0, 0.4);
                return Audio(out, 0.5);
            case MECH_GOLEM:
                out = thump(r, 90, 50, 0.25, 0.3);
                mix(out, clang(r, 220, 0.35, 0.5), 0, 0.4);
                {
                    // The braces around the whine are needed: without them the later case labels
                    // would jump past its initialisation, which C++ does not allow.
                    Buf whine = osc(Wave::SAW, expo(600, 900, 0.15), 0.15);
                    filter(whine, Filter::BAND, 1200, 2);
                    shape(whine, bell(0.05, 0.15));
                    mix(out, whine, 0, 0.15);
                }
                break;
            case BOSS_ROBOT:
                out = thump(r, 65, 30, 0.5, 0.4);
                mix(out, clang(r, 150, 0.5, 0.6), 0, 0.45);
                mix(out, burst(r, 0.35, Filter::HIGH, 3000, 0.7, perc(0.02, 0.3)), 0.05, 0.3);
                // Distortion comes before the reverb here too, so the room answers the crushed
                // sound and its tail stays smooth.
                saturate(out, 1.5);
                return Audio(reverb(out, 0.7, 0.5, 0.2, 0.44), 0.95);
            case SMALL_SPIDER:
            case SPIDER: {
                const bool small = creature == SMALL_SPIDER;
                for (int i = 0; i < 4; ++i) {
                    Buf c = burst(r, 0.008, Filter::BAND, (small ? 5000 : 2800) * r.range(0.8, 1.2), 4, perc(0.0003, 0.006));
                    // The first leg lands at 0 and the others at uneven gaps: the second at 25 to
                    // 45 ms, the fourth at 75 to 135 ms. A new draw for each leg keeps the taps
                    // from sounding like a machine.
                    mix(out, c, i * r.range(0.025, 0.045), r.range(0.5, 1));
                }
                if (!small) mix(out, thump(r, 200, 120, 0.03, 0), 0, 0.3);
                return Audio(out, small ? 0.35 : 0.5);
            }
            default: out = thump(r, 120, 70, 0.08, 0.2); break;
        }
        return Audio(out, 0.8);
    };
}

// Takes no options, so it is a recipe body itself, where its neighbours return a lambda.
Audio blockPlace(Gen& g) {
    Rng& r = g.rng;
    const double k = r.range(0.9, 1.1);
    Buf out = thump(r, 160 * k, 90, 0.1, 0.3);
    mix(out, burst(r, 0.05, Filter::LOW, 1400 * k, 0.8, perc(0.001, 0.04)), 0, 0.7);
    mix(out, woodKnock(r, 600 * k, 0.03), 0, 0.25);
    return Audio(out, 0.7);
}

Recipe blockHit(bool hard) {
    return [hard](Gen& g) {
        Rng& r = g.rng;
        const double k = r.range(0.88, 1.12);
        Buf out;
        if (hard) {
            // Hard blocks ring at a few high modes and add a bright click; soft ones below have no
            // ring, only low-passed noise, dull grains and a thump.
            out = modal(2000 * k, {{1, 1, 0.1}, {1.61, 0.7, 0.08}, {2.53, 0.45, 0.06}, {3.7, 0.3, 0.04}}, 0.15, r, 0.03);
            gain(out, 0.5);
            mix(out, burst(r, 0.03, Filter::HIGH, 2500, 0.7, perc(0.0003, 0.02)), 0, 0.8);
            mix(out, grit(r, 0.12, 300, 2000, 6000), 0.003, 0.5);
            mix(out, thump(r, 150, 90, 0.05, 0), 0, 0.4);
        } else {
            out = burst(r, 0.12, Filter::LOW, 900 * k, 0.8, perc(0.002, 0.1));
            mix(out, grains(r, 0.1, constant(700), 500, 1800, 0.008, line(1, 0.2, 0.1)), 0, 0.7);
            mix(out, thump(r, 110 * k, 70, 0.08, 0), 0, 0.6);
        }
        return Audio(out, 0.75);
    };
}

Recipe crumble(bool hard) {
    return [hard](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        if (hard) {
            out = burst(r, 0.05, Filter::BAND, 1800, 1, perc(0.0005, 0.04));
            mix(out, thump(r, 120, 60, 0.2, 0), 0, 0.8);
            // The rubble thins from 250 grains a second to 10 over 0.6 s while its strength drops
            // to a tenth, so the last pieces are heard singly.
            mix(out, grains(r, 0.6, line(250, 10, 0.6), 500, 3500, 0.02, line(1, 0.1, 0.6)), 0.02, 0.8);
            mix(out, stoneRing(r, 650, 0.1), 0, 0.3);
        } else {
            out = burst(r, 0.35, Filter::LOW, expo(1000, 300, 0.3), 0.8, perc(0.003, 0.3));
            mix(out, grains(r, 0.4, line(300, 20, 0.4), 300, 1400, 0.02, line(1, 0.1, 0.4)), 0.01, 0.8);
            mix(out, thump(r, 100, 60, 0.12, 0), 0, 0.6);
        }
        return Audio(out, 0.85);
    };
}

Recipe treeFall(bool whole) {
    return [whole](Gen& g) {
        Rng& r = g.rng;
        Buf out;
        if (whole) {
            // The fall runs on one timeline: the groan from 0 to 0.9 s, the snap at 0.85, the rush
            // of air from 0.9 to 1.8 and the crash at 1.75. Each stage begins before or just as
            // the last one ends, so a longer stage means moving those after it.
            Buf groan = creak(r, 0.9, points({{0, 25}, {0.6, 60}, {0.9, 140}}), 320, 10);
            shape(groan, bell(0.5, 0.9));
            // out is still empty here, so this relies on mix growing its target to fit what is
            // added.
            mix(out, groan, 0, 0.8);
            Buf snap = burst(r, 0.08, Filter::HIGH, 1500, 0.7, perc(0.0005, 0.06));
            mix(snap, woodKnock(r, 260, 0.2), 0, 0.8);
            mix(out, snap, 0.85);
            mix(out, whoosh(r, 0.9, 300, 1500, 0.8, 0.7), 0.9, 0.6);
            Buf crash = thump(r, 70, 35, 0.7, 0.3);
            mix(crash, grains(r, 0.9, line(250, 5, 0.9), 1500, 6000, 0.01, line(1, 0, 0.9)), 0, 0.5);
            mix(out, crash, 1.75);
            return Audio(reverb(out, 0.7, 0.5, 0.25, 0.55), 0.95);
        }
        // Without the whole tree there is only the crack of wood and a 0.45 s patter of bright
        // grains, with no groan, crash or reverb.
        out = burst(r, 0.05, Filter::HIGH, 1800, 0.7, perc(0.0005, 0.04));
        mix(out, woodKnock(r, 520, 0.08), 0, 0.8);
        mix(out, grains(r, 0.45, line(200, 10, 0.45), 2500, 7000, 0.008, line(1, 0.1, 0.45)), 0.03, 0.5);
        return Audio(out, 0.8);
    };
}

Recipe shot(Shot shot) {
    return [shot](Gen& g) {
        Rng& r = g.rng;
        const double k = r.range(0.93, 1.07);
        switch (shot) {
            case BOW: {
                Buf out = twang(r, 115 * k, 0.35);
                mix(out, whoosh(r, 0.18, 2000, 4000, 1.5, 0.3), 0.01, 0.35);
                mix(out, woodKnock(r, 700 * k, 0.03), 0, 0.3);
                return Audio(out, 0.8);
            }
            case CROSSBOW: {
                Buf out = woodKnock(r, 620 * k, 0.05);
                mix(out, clang(r, 1900 * k, 0.06, 0.7), 0, 0.25);
                // The string follows the trigger by 5 ms and the bolt's whoosh by 10 ms, close
                // enough to be one shot. At about 88 Hz it is lower than the bow's 115.
                mix(out, twang(r, 88 * k, 0.3), 0.005, 0.9);
                mix(out, whoosh(r, 0.16, 1500, 3500, 1.5, 0.3), 0.01, 0.4);
                return Audio(out, 0.85);
            }
            case FIREBALL: {
                const double len = 0.7 * k;
                // The filter opens fully at a fixed 0.2 s. The length never drops below about 0.65
                // s, so the points stay in rising order.
                Buf out = burst(r, len, Filter::LOW, points({{0, 300}, {0.2, 2500}, {len, 600}}), 0.9, bell(0.08, len));
                mix(out, crackle(r, len, 70, 0), 0, 0.5);
                mix(out, thump(r, 120, 70, 0.2, 0), 0, 0.4);
                return Audio(out, 0.85);
            }
            case PLASMA: {
                const double len = 0.35;
                Buf a = osc(Wave::SQUARE, expo(1800, 180, len), len);
                Buf b = osc(Wave::SINE, expo(2400, 300, len), len);
                // Multiplying the two tones adds their sum and difference: 1800 and 2400 Hz start
                // with 4200 and 600, which gives the metallic edge. It has to be taken before a is
                // changed by the mix below.
                Buf ring = times(a, b);
                mix(a, ring, 0, 0.8);
                filter(a, Filter::LOW, 5000, 0.7);
                shape(a, perc(0.002, len));
                return Audio(echo(a, 0.06, 0.4, 0.3, 2), 0.8);
            }
            case FROST_THROW: {
                Buf out = whoosh(r, 0.3, 700, 2500, 1.5, 0.4);
                for (int i = 0; i < 6; ++i)
                    mix(out, modal(r.range(3000, 6000), {{1, 1, 0.3}, {2.4, 0.5, 0.15}}, 0.3, r), r.range(0, 0.25), 0.12);
                return Audio(out, 0.75);
            }
            case REVOLVER: return Audio(gunshot(r, 1.0), 1.0);
            case SHOTGUN: {
                // The spread in k gives sizes of about 1.40 to 1.61, so the boom starts between
                // 129 and 112 Hz. The revolver has a fixed size and leaves k unused.
                Buf out = gunshot(r, 1.5 * k);
                // Only this variant carries the pump, so repeated shots do not all rack. The same
                // clack is laid in twice, at 0.55 and 0.7 s, for the stroke back and forth, and it
                // stays dry because the reverb is already done.
                if (g.variant == 1) {  // the pump after the shot
                    Buf pump = woodKnock(r, 900, 0.04);
                    mix(pump, clang(r, 1300, 0.08, 0.6), 0, 0.4);
                    mix(out, pump, 0.55, 0.3);
                    mix(out, pump, 0.7, 0.35);
                }
                return Audio(out, 1.0);
            }
            case WEB: {
                const double len = 0.16;
                Buf out = burst(r, len, Filter::BAND, expo(1500, 4500, len), 2, bell(0.03, len));
                Buf splat = burst(r, 0.08, Filter::LOW, 600, 1.5, perc(0.002, 0.07));
                // The splat enters at 0.1 s, under the last 0.06 s of the rising hiss, and ends
                // the sound at 0.18 s.
                mix(out, splat, 0.1, 0.7);
                return Audio(out, 0.75);
            }
        }
        return Audio();
    };
}

Recipe knock(Knock knock) {
    return [knock](Gen& g) {
        Rng& r = g.rng;
        const double k = r.range(0.93, 1.07);
        switch (knock) {
            case BOMB_SHELL: {
                Buf out = clang(r, 310 * k, 0.22, 0.35);
                mix(out, thump(r, 160 * k, 90, 0.08, 0.3), 0, 0.8);
                return Audio(out, 0.75);
            }
            case CHEST_LID: {
                Buf out = woodKnock(r, 170 * k, 0.18);
                mix(out, thump(r, 100, 60, 0.12, 0.2), 0, 0.8);
                mix(out, clang(r, 2200, 0.05, 0.5), 0.02, 0.1);
                return Audio(out, 0.8);
            }
            case ARROW_THUNK: {
                Buf out = thump(r, 260 * k, 120, 0.06, 0.5);
                Buf quiver = modal(210 * k, {{1, 1, 0.45}, {2.7, 0.3, 0.15}}, 0.45, r);
                Buf am = osc(Wave::SINE, constant(28), 0.45);
                // The shaft trembles 28 times a second, with the gain swinging between 0.2 and 1.0
                // so that it never quite vanishes. The loop counts by quiver and reads am at the
                // same index, so am must be at least as long; both are made 0.45 s.
                for (size_t i = 0; i < quiver.size(); ++i) quiver[i] = static_cast<float>(quiver[i] * (0.6 + 0.4 * am[i]));
                mix(out, quiver, 0.005, 0.5);
                mix(out, woodKnock(r, 420 * k, 0.06), 0, 0.5);
                return Audio(out, 0.75);
            }
        }
        return Audio();
    };
}

Recipe metalHit(Clang kind) {
    return [kind](Gen& g) {
        Rng& r = g.rng;
        switch (kind) {
            case SAW_BITE: {
                const double len = 0.55;
                Buf grind = osc(Wave::SAW, vibrato(constant(1900), 45, 0.03), len);
                Buf n = noise(r, len);
                mix(grind, n, 0, 0.5);
                // Saw tone and noise are filtered and shaped as one grinding layer. The clang and
                // thump join afterwards and keep their full range and their own decay.
                filter(grind, Filter::BAND, 3000, 1.2);
                shape(grind, perc(0.005, len));
                mix(grind, clang(r, 1200, 0.35, 0.8), 0, 0.5);
                mix(grind, thump(r, 150, 80, 0.1, 0), 0, 0.5);
                return Audio(grind, 0.9);
            }
            case SPIKES: {
                const double len = 0.4;
                Buf out = burst(r, len, Filter::BAND, expo(2000, 6500, 0.15), 3, perc(0.002, len));
                // The four clangs start 12 ms apart, the last at 36 ms, so they are heard as one
                // rattle of metal with slightly different pitches.
                for (int i = 0; i < 4; ++i) mix(out, clang(r, r.range(1800, 2600), 0.3, 0.7), i * 0.012, 0.3);
                return Audio(out, 0.85);
            }
            case LATCH: {
                Buf out = clang(r, 2500, 0.05, 0.8);
                // A latch is two clicks: the second comes 0.07 s later, higher, and with a wooden
                // knock under it as the bolt seats.
                mix(out, clang(r, 3100, 0.06, 0.8), 0.07, 1);
                mix(out, woodKnock(r, 500, 0.04), 0.07, 0.5);
                return Audio(out, 0.75);
            }
        }
        return Audio();
    };
}

Recipe glassBreak(bool frost) {
    return [frost](Gen& g) {
        Rng& r = g.rng;
        Buf out = burst(r, 0.04, Filter::HIGH, 2500, 0.7, perc(0.0003, 0.03));
        for (int i = 0; i < 16; ++i) {
            const double f = r.range(2500, 7500);
            // Multiplying the start time by a second draw crowds the shards towards the break and
            // leaves a few stragglers, none later than 0.35 s.
            mix(out, modal(f, {{1, 1, 0.25}, {2.3, 0.5, 0.15}, {3.9, 0.3, 0.1}}, 0.3, r), r.range(0, 0.35) * r.uni(), r.range(0.1, 0.35));
        }
        mix(out, grains(r, 0.4, line(200, 10, 0.4), 4000, 9000, 0.005, line(1, 0, 0.4)), 0, 0.4);
        if (frost) {
            // The frosty version is the same break with an airy sweep over it, starting at 0.05 s
            // and outlasting the shards.
            Buf chill = whoosh(r, 0.8, 3000, 6000, 2, 0.3);
            mix(out, chill, 0.05, 0.3);
        }
        return Audio(reverb(out, 0.5, 0.3, 0.2, 0.33), 0.85);
    };
}

}  // namespace tessaly::soundgen
