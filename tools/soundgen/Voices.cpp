// Creature and human voices: a glottal source through gliding formants for throats, and
// clicks, hisses and machinery for the creatures that have none.
#include <algorithm>

#include "Kit.h"

namespace tessaly::soundgen {

namespace {

// Only numbers live here; the sound comes from cry, which feeds them to glottal and formant, and
// from the creature branches that read single fields to build calls of their own. throatOf fills
// the struct by position and the fields are all doubles, so a field moved or inserted here still
// compiles while shifting the meaning of every row there. Change both together.
struct Throat {
    double pitch;    // Hz of the resting voice
    double shift;    // formant scale: above 1 for small heads, below for big ones
    double growl;    // 0 clean to 1 rough
    double jitter;   // pitch unsteadiness
    double breath;   // noise mixed into the source
    double vowel;    // resting vowel (0 a, 1 e, 2 i, 3 o, 4 u)
    double q;        // formant sharpness
};

// Rows follow the field order of Throat, so the ZOMBIE row reads as 92 Hz, formants scaled by
// 0.85, growl 0.8, jitter 0.06, breath 0.25, vowel 3.3 and sharpness 6. A creature without a row
// gets the 200 Hz default instead of an error, so a new voiced creature sounds generic until it is
// given one.
Throat throatOf(Creature c) {
    switch (c) {
        case ZOMBIE: return {92, 0.85, 0.8, 0.06, 0.25, 3.3, 6};
        case UZOMBIE: return {74, 0.75, 0.9, 0.07, 0.3, 3.8, 5};
        case SPIT_ZOMBIE: return {104, 0.9, 0.7, 0.07, 0.35, 3.0, 5};
        case GNOME: return {330, 1.35, 0.1, 0.03, 0.1, 1.0, 8};
        case DEMON: return {58, 0.68, 1.0, 0.05, 0.3, 0.3, 5};
        case IMP: return {460, 1.45, 0.55, 0.06, 0.2, 1.2, 6};
        case STONE_GOLEM: return {50, 0.6, 1.0, 0.04, 0.4, 3.5, 4};
        case UGARGOYLE: return {620, 1.5, 0.6, 0.06, 0.35, 0.5, 6};
        case COYOTE: return {520, 1.3, 0.2, 0.03, 0.15, 3.2, 8};
        case SHEEP: return {235, 1.15, 0.25, 0.02, 0.15, 1.2, 7};
        case CHICKEN: return {360, 1.4, 0.35, 0.05, 0.2, 3.0, 6};
        default: return {200, 1.0, 0.3, 0.04, 0.2, 0.5, 6};
    }
}

// A voiced cry: pitch contour, vowel glide and length by role.
Buf cry(Rng& r, const Throat& th, Role role) {
    // The defaults describe a level cry at the resting vowel, and a role overrides just what sets
    // it apart. rise and fall multiply the pitch, v0 and v1 are the first and last positions on
    // the vowel scale, and vib stays zero unless a role asks for a tremble.
    double len = 0, rise = 1, fall = 1, v0 = th.vowel, v1 = th.vowel, growl = th.growl, vib = 0;
    switch (role) {
        // An idle call may end up to one vowel away from the resting one but is held on the 0 to 4
        // scale: UZOMBIE rests at 3.8, so a draw of 0.9 would give 4.7 and is cut to 4.
        case IDLE: len = r.range(0.55, 0.9), rise = r.range(1.05, 1.2), fall = r.range(0.85, 0.95); v1 = std::clamp(th.vowel + r.range(-1, 1), 0.0, 4.0); break;
        // Attacks add 0.3 of growl and stop at 1, the rough end of the scale: GNOME goes from 0.1
        // to 0.4, while ZOMBIE at 0.8 would pass the end and is held at 1.
        case ATTACK: len = r.range(0.4, 0.6), rise = r.range(1.3, 1.6), fall = 0.8, v0 = 0.2, v1 = th.vowel, growl = std::min(1.0, th.growl + 0.3); break;
        case HIT: len = r.range(0.18, 0.3), rise = r.range(1.4, 1.8), fall = 0.9, v0 = 1, v1 = 0.3; break;
        case DEATH: len = r.range(0.8, 1.15), rise = 1.3, fall = 0.5, v0 = 0.2, v1 = 4, vib = 0.03; break;
        case SCREAM: len = r.range(0.8, 1.0), rise = 2.6, fall = 2.0, v0 = 0, v1 = 1, growl = 1; break;
        default: len = 0.6; break;
    }
    const double p = th.pitch * r.range(0.92, 1.08);
    // Pitch runs through three points: the start, a peak at a quarter of the length, and the end.
    // A ZOMBIE death with p at 92 starts at 92 Hz, climbs to 119.6 Hz and sinks to 46 Hz. A scream
    // starts at 1.8 times p, so it is already high at its first moment.
    Curve hz = points({{0, p * (role == SCREAM ? 1.8 : 1.0)}, {len * 0.25, p * rise}, {len, p * fall}});
    if (vib > 0) hz = vibrato(hz, 6, vib);
    Buf src = glottal(r, hz, len, th.jitter, growl);
    Buf air = noise(r, len);
    // Breath joins the source before the formants are applied, so the noise takes on the same
    // gliding vowel as the voice. Added after them it would sit beside the cry as plain hiss.
    mix(src, air, 0, th.breath);
    Buf v = formant(src, line(v0, v1, len), th.shift, th.q);
    // A hit must speak at once, so it rises in 20 ms and an attack in 60 ms. The other roles swell
    // over a fifth of their length, which is 0.16 s for a cry of 0.8 s.
    const double attack = role == HIT ? 0.02 : role == ATTACK ? 0.06 : len * 0.2;
    shape(v, bell(attack, len));
    // The drive starts at 1 where growl is 0.6 and reaches 1.8 at growl 1, so roughness comes in
    // gradually. A growl of exactly 0.6, as UGARGOYLE has at rest, is left undriven. The local
    // growl is tested here, not th.growl, because ATTACK and SCREAM raise it.
    if (growl > 0.6) saturate(v, 1.0 + 2 * (growl - 0.6));
    return v;
}

// Lays down 10 ms clicks at about `rate` a second, drawing a new gap after each one so the run
// never sounds like a motor. At rate 35 the gaps fall between roughly 22 and 41 ms. `seconds`
// limits where a click may start, not where it ends.
Buf chitter(Rng& r, double seconds, double hz, double rate) {
    Buf out;
    for (double t = 0; t < seconds; t += 1.0 / (rate * r.range(0.7, 1.3))) {
        Buf c = burst(r, 0.01, Filter::BAND, hz * r.range(0.8, 1.25), 5, perc(0.0003, 0.008));
        mix(out, c, t, r.range(0.4, 1));
    }
    return out;
}

Buf hiss(Rng& r, double seconds, double hz, const Curve& env) {
    return burst(r, seconds, Filter::BAND, hz, 1.2, env);
}

Buf beeps(Rng& r, int n, double base, double each) {
    Buf out;
    for (int i = 0; i < n; ++i) {
        // Notes sit on whole-tone steps above base, which keeps random blips sounding like one
        // instrument. A draw of 3 gives 2 to the power 0.5, so a base of 700 Hz becomes about 990
        // Hz.
        const double f = base * std::pow(2.0, r.pick(8) / 12.0 * 2);
        Buf b = osc(Wave::SQUARE, constant(f), each);
        lowpass1(b, 3000);
        // The hold is what remains of the note once 40 ms are set aside for the attack, decay and
        // release, which take 38 ms together. `each` must therefore stay above 0.04; the shortest
        // note asked for in this file is 0.05.
        shape(b, adsr(0.003, 0.02, 0.6, each - 0.04, 0.015));
        mix(out, b, i * each * 1.25);
    }
    return out;
}

Buf servoWhine(Rng& /*r*/, double seconds, double from, double to) {
    Buf w = osc(Wave::SAW, expo(from, to, seconds), seconds);
    Buf w2 = osc(Wave::SAW, expo(from * 1.5, to * 1.5, seconds), seconds);
    mix(w, w2, 0, 0.5);
    // The band is centred on the sum of the two end pitches, which is twice their average, so it
    // favours the upper harmonics over the fundamental. A sweep from 300 to 1400 Hz is heard
    // through a band at 1700 Hz.
    filter(w, Filter::BAND, (from + to), 1.5);
    shape(w, bell(0.05, seconds));
    return w;
}

Buf boneRattle(Rng& r, double seconds, double rate) {
    Buf out;
    // The last factor falls from 1 towards 0.4 as t nears the end, so the rattle dies down while
    // its knocks stay irregular in time, pitch and strength.
    for (double t = 0; t < seconds; t += 1.0 / (rate * r.range(0.5, 1.5)))
        mix(out, woodKnock(r, r.range(900, 1800), 0.03), t, r.range(0.3, 1) * (1 - 0.6 * t / seconds));
    return out;
}

Buf robotVoice(Rng& r, Creature c, Role role) {
    const bool big = c == BOSS_ROBOT;
    // One factor lowers the tonal parts of the big robot together, so its layers keep their
    // intervals: the attack sweep of 300 to 1400 Hz becomes 210 to 980 Hz. A new tonal layer
    // should be multiplied by s as well.
    const double s = big ? 0.7 : 1.0;
    Buf out;
    switch (role) {
        case ATTACK:
            out = servoWhine(r, 0.5, 300 * s, 1400 * s);
            // The clang and the thump wait until 0.45 s, just before the 0.5 s sweep runs out, so
            // the servo is heard winding up and the blow lands at its end.
            mix(out, clang(r, 260 * s, 0.4, 0.7), 0.45, 0.6);
            mix(out, thump(r, 100 * s, 50, 0.3, 0.3), 0.45, 0.7);
            break;
        case HIT:
            out = clang(r, r.range(300, 420) * s, 0.35, 0.8);
            {
                Buf zap = osc(Wave::SQUARE, expo(2200, 800, 0.12), 0.12);
                Buf n = noise(r, 0.12);
                Buf z = times(zap, n);
                shape(z, perc(0.001, 0.1));
                mix(out, z, 0.01, 0.4);
            }
            break;
        case DEATH:
            out = servoWhine(r, 1.0, 900 * s, 90 * s);
            // Six sparks are scattered between 0.1 and 0.85 s, while the servo is still running
            // down. They all start before the crash at 0.95 s, which stays the last event.
            for (int i = 0; i < 6; ++i) mix(out, burst(r, 0.03, Filter::HIGH, 3000, 0.7, perc(0.0005, 0.025)), r.range(0.1, 0.85), 0.5);
            mix(out, clang(r, 180 * s, 0.5, 0.6), 0.95, 0.8);
            mix(out, thump(r, 80 * s, 40, 0.35, 0.4), 0.95, 0.9);
            break;
        default:  // idle: a servo sweep and a few status blips
            out = servoWhine(r, r.range(0.3, 0.5), 400 * s, 650 * s);
            gain(out, 0.6);
            mix(out, beeps(r, 2 + r.pick(3), 700 * s, 0.07), r.range(0.1, 0.3), 0.3);
            break;
    }
    if (big) out = reverb(out, 0.6, 0.5, 0.2, 0.44);
    return out;
}

Buf spiderVoice(Rng& r, bool big, Role role) {
    const double hz = big ? 2600 : 4200;
    Buf out;
    switch (role) {
        case ATTACK:
            out = hiss(r, 0.45, hz, perc(0.02, 0.45));
            mix(out, chitter(r, 0.35, hz * 0.8, 35), 0, 0.8);
            break;
        case HIT:
            out = burst(r, 0.25, Filter::BAND, expo(hz * 1.3, hz * 0.7, 0.25), 3, perc(0.003, 0.22));
            mix(out, chitter(r, 0.15, hz, 45), 0.03, 0.7);
            break;
        case DEATH:
            out = hiss(r, 0.8, hz * 0.8, perc(0.02, 0.75));
            filter(out, Filter::LOW, expo(8000, 1200, 0.8), 0.7);
            mix(out, chitter(r, 0.65, hz * 0.7, 14), 0.1, 0.8);
            break;
        default:
            out = chitter(r, 0.5, hz, 18);
            mix(out, hiss(r, 0.5, hz, bell(0.2, 0.5)), 0, 0.2);
            break;
    }
    // The low thump gives the big spider weight that the lower hiss centre alone does not. It is
    // mixed twice as strongly under an attack, 0.6 against 0.3.
    if (big) {
        Buf low = thump(r, 120, 70, 0.15, 0);
        mix(out, low, 0, role == ATTACK ? 0.6 : 0.3);
    }
    return out;
}

Buf blobVoice(Rng& r, Role role) {
    Buf out;
    const double len = role == DEATH ? 0.8 : role == IDLE ? 0.7 : role == ATTACK ? 0.5 : 0.3;
    const int n = role == IDLE ? 6 : role == HIT ? 3 : 5;
    // Bubble starts are random but stop at 80 percent of the length, so in a death call of 0.8 s
    // the last one begins by 0.64 s. Overlaps are welcome, as they make the boiling uneven.
    for (int i = 0; i < n; ++i) mix(out, bubble(r, r.range(90, 260), r.range(0.06, 0.14)), r.range(0, len * 0.8), 0.7);
    Buf fry = burst(r, len, Filter::HIGH, 4000, 0.7, bell(0.05, len));
    mix(out, fry, 0, role == DEATH ? 0.6 : 0.25);
    if (role == ATTACK) mix(out, burst(r, len, Filter::LOW, expo(300, 2500, len), 1, bell(len * 0.6, len)), 0, 0.7);
    if (role == DEATH) mix(out, crackle(r, len, 50, 0), 0.1, 0.5);
    return out;
}

// Picks a builder by creature: shared ones for spiders, the fire blob and robots, a branch here
// for those with their own layers, and plain cry with the throatOf row for the rest, such as
// ZOMBIE and IMP. Branches test the roles they treat specially and let others reach their final
// return, so a role a creature was not planned for still yields a sound.
Buf creatureCall(Rng& r, Creature c, Role role) {
    switch (c) {
        case SPIDER: return spiderVoice(r, false, role);
        case BIG_SPIDER: return spiderVoice(r, true, role);
        case FIREBLOB: return blobVoice(r, role);
        case MECH_GOLEM:
        case BOSS_ROBOT: return robotVoice(r, c, role);
        case UFO: {
            if (role == ATTACK) {
                Buf z = osc(Wave::SAW, expo(2500, 400, 0.3), 0.3);
                Buf m = osc(Wave::SINE, constant(60), 0.3);
                // A 60 Hz sine moves the gain between 0.2 and 1.0, fast enough to be heard as a
                // buzz in the falling zap instead of separate pulses.
                for (size_t i = 0; i < z.size(); ++i) z[i] = static_cast<float>(z[i] * (0.6 + 0.4 * m[i]));
                filter(z, Filter::LOW, 4000, 0.7);
                shape(z, perc(0.003, 0.3));
                return echo(z, 0.07, 0.4, 0.35, 3);
            }
            Buf fall = osc(Wave::SINE, vibrato(expo(1200, 80, 1.1), 8, 0.05), 1.1);
            shape(fall, line(1, 0.2, 1.1));
            Buf boom = thump(r, 90, 35, 0.8, 0.4);
            mix(boom, burst(r, 0.8, Filter::LOW, expo(3000, 200, 0.5), 0.8, perc(0.003, 0.7)), 0, 1);
            // The explosion begins at 0.95 s, while the whistle still has 0.15 s to go, so no gap
            // opens between the fall and the crash. Every role but ATTACK plays this whole
            // sequence.
            mix(fall, boom, 0.95, 1.2);
            return reverb(fall, 0.8, 0.5, 0.3, 0.55);
        }
        case SKELETON_ARCHER: {
            if (role == DEATH) {
                Buf out = boneRattle(r, 0.6, 30);
                mix(out, woodKnock(r, 400, 0.1), 0.55, 0.8);
                mix(out, boneRattle(r, 0.25, 20), 0.6, 0.6);
                return out;
            }
            if (role == HIT) {
                Buf out = woodKnock(r, r.range(700, 900), 0.06);
                mix(out, boneRattle(r, 0.25, 40), 0.02, 0.7);
                return out;
            }
            Buf out = boneRattle(r, r.range(0.35, 0.55), 22);
            Buf breath = burst(r, 0.6, Filter::BAND, 700, 4, bell(0.25, 0.6));
            mix(out, breath, 0.1, 0.25);
            return out;
        }
        case ROBOT_HELPER: {
            Buf out = beeps(r, 3 + r.pick(4), r.range(900, 1300), r.range(0.05, 0.09));
            Buf chirp = osc(Wave::SINE, expo(1200, 2400, 0.12), 0.12);
            shape(chirp, bell(0.02, 0.12));
            // The chirp is placed at the current length of the beeps, which varies with their
            // number and duration, so it follows straight on from the last one.
            mix(out, chirp, secondsOf(out), 0.6);
            return out;
        }
        case STONE_GOLEM: {
            if (role == BRATTLE) {
                Buf out = grains(r, 0.8, bell(0.2, 0.8), 400, 2500, 0.03, constant(1));
                for (int i = 0; i < 5; ++i) mix(out, thump(r, r.range(120, 200), 80, 0.08, 0.4), r.range(0, 0.7), 0.5);
                return out;
            }
            Buf v = cry(r, throatOf(c), role);
            lowpass1(v, 1600);
            // cry picks its length at random, so the grinding is measured from the finished voice.
            // Idle uses 60 grains a second against 150 for the other roles, which keeps the
            // resting golem quieter in texture.
            Buf grind = grains(r, secondsOf(v), constant(role == IDLE ? 60 : 150), 300, 1500, 0.03, bell(0.1, secondsOf(v)));
            mix(v, grind, 0, 0.6);
            // The crumbling starts 60 percent of the way through the cry and lasts 0.6 s. In a
            // death of 1.0 s it runs from 0.6 to 1.2 s, so stones are still falling after the
            // voice has stopped.
            if (role == DEATH) mix(v, grains(r, 0.6, line(200, 10, 0.6), 400, 3000, 0.02, line(1, 0, 0.6)), secondsOf(v) * 0.6, 0.8);
            return reverb(v, 0.6, 0.5, 0.2, 0.44);
        }
        case DEMON: {
            if (role == FIRE_BREATH) {
                const double len = r.range(0.9, 1.1);
                Buf roar = burst(r, len, Filter::LOW, points({{0, 400}, {0.25, 2200}, {len, 900}}), 0.8, bell(0.15, len));
                mix(roar, crackle(r, len, 80, 0.1), 0, 0.6);
                // The breath borrows the ATTACK cry at half strength. That cry lasts 0.4 to 0.6 s
                // and the roar at least 0.9 s, so the throat is heard at the onset and fire alone
                // carries the rest.
                Buf g = cry(r, throatOf(c), ATTACK);
                mix(roar, g, 0, 0.5);
                return reverb(roar, 0.7, 0.5, 0.25, 0.55);
            }
            return reverb(cry(r, throatOf(c), role), 0.75, 0.5, 0.3, 0.55);
        }
        case SPIT_ZOMBIE: {
            Buf v = cry(r, throatOf(c), role);
            for (int i = 0; i < 4; ++i) mix(v, bubble(r, r.range(150, 400), 0.05), r.range(0, secondsOf(v) * 0.8), 0.35);
            if (role == ATTACK) {
                Buf spit = burst(r, 0.12, Filter::BAND, 2500, 1.5, perc(0.002, 0.1));
                mix(spit, burst(r, 0.1, Filter::LOW, 700, 1.2, perc(0.002, 0.08)), 0.05, 0.6);
                mix(v, spit, secondsOf(v) * 0.85, 1.0);
            }
            return v;
        }
        case UGARGOYLE: {
            Buf v = cry(r, throatOf(c), role);
            Buf grit = grains(r, secondsOf(v), constant(120), 1000, 3000, 0.02, bell(0.1, secondsOf(v)));
            mix(v, grit, 0, 0.4);
            return reverb(v, 0.6, 0.5, 0.2, 0.33);
        }
        case GNOME: {
            if (role == LAUGH) {
                Buf out;
                const Throat th = throatOf(GNOME);
                const int n = 6;
                for (int i = 0; i < n; ++i) {
                    const double len = 0.14;
                    // Each syllable is 5 percent lower than the one before. From a resting 330 Hz
                    // the first sits near 429 Hz and the sixth near 332 Hz, so the laugh runs down
                    // to the gnome's normal voice.
                    const double p = th.pitch * 1.3 * std::pow(0.95, i) * r.range(0.97, 1.03);
                    Buf src = glottal(r, points({{0, p * 1.1}, {len, p * 0.9}}), len, 0.05, 0.2);
                    Buf h = noise(r, len);
                    shape(h, perc(0.001, 0.04));
                    // This short noise burst is the h of each ha. It goes in louder than the voice
                    // and dies within 40 ms, and it must be mixed before the formant so that it
                    // shares the vowel.
                    mix(src, h, 0, 1.2);
                    Buf v = formant(src, constant(0.1), th.shift, th.q);
                    shape(v, bell(0.02, len));
                    mix(out, v, i * 0.17);
                }
                return reverb(out, 0.5, 0.5, 0.2, 0.33);
            }
            if (role == IDLE) {  // chatter: a few quick syllables
                Buf out;
                const Throat th = throatOf(GNOME);
                const int n = 2 + r.pick(4);
                for (int i = 0; i < n; ++i) {
                    const double len = r.range(0.09, 0.16);
                    const double p = th.pitch * r.range(0.9, 1.25);
                    Buf src = glottal(r, points({{0, p}, {len, p * r.range(0.85, 1.15)}}), len, 0.03, 0.1);
                    Buf v = formant(src, line(r.range(0, 4), r.range(0, 4), len), th.shift, th.q);
                    shape(v, bell(0.02, len));
                    // The spacing is drawn anew and multiplied by the index, so the looseness
                    // grows along the phrase: the second syllable starts at 0.12 to 0.18 s, the
                    // fourth anywhere from 0.36 to 0.54 s. Syllables may overlap, which suits
                    // hurried chatter.
                    mix(out, v, i * r.range(0.12, 0.18));
                }
                return out;
            }
            return cry(r, throatOf(c), role);
        }
        case COYOTE: {
            const Throat th = throatOf(COYOTE);
            if (role == ATTACK) {  // snarling yips
                Buf out;
                const int n = 1 + r.pick(3);
                for (int i = 0; i < n; ++i) {
                    const double len = r.range(0.1, 0.16);
                    const double p = th.pitch * r.range(0.9, 1.15);
                    Buf src = glottal(r, points({{0, p}, {len * 0.3, p * 1.4}, {len, p * 0.8}}), len, 0.05, 0.6);
                    Buf v = formant(src, line(0.2, 3, len), th.shift, th.q);
                    shape(v, bell(0.015, len));
                    mix(out, v, i * 0.2);
                }
                Buf snarl = glottal(r, constant(140), 0.35, 0.1, 1);
                Buf sv = formant(snarl, constant(1), 1.1, 5);
                shape(sv, bell(0.05, 0.35));
                mix(out, sv, secondsOf(out), 0.5);
                return out;
            }
            if (role == IDLE) {  // yips rising into a howl
                Buf out;
                for (int i = 0; i < 3; ++i) {
                    const double p = th.pitch * (1 + 0.1 * i);
                    Buf src = osc(Wave::SAW, points({{0, p}, {0.08, p * 1.3}}), 0.1);
                    Buf v = formant(src, constant(2.5), th.shift, th.q);
                    shape(v, bell(0.01, 0.1));
                    mix(out, v, i * 0.16);
                }
                const double len = r.range(0.9, 1.2);
                // Saw and sine below are both driven by this one curve. Giving them separate
                // vibratos would make the pure tone drift against the formant voice and beat with
                // it.
                Curve hz = vibrato(points({{0, th.pitch * 1.2}, {0.3, th.pitch * 1.6}, {len, th.pitch * 1.0}}), 6, 0.015);
                Buf howl = osc(Wave::SAW, hz, len);
                Buf hv = formant(howl, line(4, 3, len), th.shift, 9);
                Buf pure = osc(Wave::SINE, hz, len);
                mix(hv, pure, 0, 0.3);
                shape(hv, bell(0.2, len));
                // The third yip starts at 0.32 s and ends at 0.42 s, which leaves a short breath
                // before the howl. Adding yips means moving this start too.
                mix(out, hv, 0.5);
                return reverb(out, 0.8, 0.5, 0.3, 0.55);
            }
            if (role == INJURED || role == HIT || role == DEATH) {  // yelps and whimpers
                const double len = role == DEATH ? 1.0 : role == INJURED ? 0.8 : r.range(0.22, 0.32);
                const double yelp = th.pitch * r.range(0.9, 1.12);
                Curve hz = role == HIT ? points({{0, yelp * 1.6}, {len, yelp * 1.1}})
                                       : vibrato(points({{0, th.pitch * 1.7}, {len, th.pitch * 0.9}}), 9, 0.04);
                Buf src = osc(Wave::SAW, hz, len);
                Buf v = formant(src, line(2, 4, len), th.shift, 9);
                Curve trem = wander(r, len, 12);
                // The trembling gain applies to whimpers and deaths; a hit keeps the plain bell,
                // because its 0.22 to 0.32 s is too short for a quaver to read as one.
                shape(v, [=](double t) { return bell(0.02, len)(t) * (role == HIT ? 1.0 : 0.7 + 0.3 * trem(t)); });
                return v;
            }
            return cry(r, th, role);
        }
        case SHEEP: {
            const Throat th = throatOf(SHEEP);
            const double len = role == HIT ? 0.35 : role == DEATH ? 1.0 : r.range(0.6, 0.8);
            const double p = th.pitch * (role == HIT ? 1.25 : 1.0) * r.range(0.94, 1.06);
            Curve hz = vibrato(points({{0, p}, {len * 0.3, p * 1.05}, {len, p * (role == DEATH ? 0.6 : 0.95)}}), 8, 0.05);
            Buf src = glottal(r, hz, len, 0.02, th.growl);
            // The bleat's quaver: amplitude pulses at the same rate as the pitch.
            Buf trem = osc(Wave::SINE, constant(8), len);
            // The gain swings between 0.3 and 1.0, so the bleat pulses without breaking into
            // separate notes.
            for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<float>(src[i] * (0.65 + 0.35 * trem[i]));
            // The vowel starts just past e and opens to a within 0.1 s, which forms the front of
            // the bleat, then barely moves.
            Buf v = formant(src, points({{0, 1.2}, {0.1, 0}, {len, 0.3}}), th.shift, th.q);
            filter(v, Filter::PEAK, 1000, 2, 4);  // a nasal edge
            shape(v, bell(0.05, len));
            return v;
        }
        case CHICKEN: {
            const Throat th = throatOf(CHICKEN);
            Buf out;
            auto cluck = [&](double p, double len, double vowel) {
                Buf src = glottal(r, points({{0, p}, {len, p * 0.85}}), len, 0.05, th.growl);
                Buf v = formant(src, constant(vowel), th.shift, th.q);
                shape(v, bell(0.01, len));
                return v;
            };
            if (role == IDLE) {
                const int n = 3 + r.pick(3);
                for (int i = 0; i < n; ++i) mix(out, cluck(th.pitch * r.range(0.95, 1.1), 0.07, 3), i * r.range(0.13, 0.2));
                // The closing cluck is held for 0.3 s at 1.5 times the resting pitch, 540 Hz, and
                // starts 0.05 s after whatever length the short clucks came to.
                mix(out, cluck(th.pitch * 1.5, 0.3, 0.3), secondsOf(out) + 0.05, 0.9);
            } else {  // squawks: one for a hit, a flurry when injured
                const int n = role == HIT ? 1 : 3 + r.pick(2);
                for (int i = 0; i < n; ++i) {
                    const double p = th.pitch * r.range(2.0, 2.5);
                    Buf src = glottal(r, points({{0, p}, {0.05, p * 1.2}, {0.25, p * 0.9}}), 0.25, 0.08, 0.7);
                    Buf v = formant(src, constant(0.2), th.shift * 1.1, 5);
                    shape(v, bell(0.01, 0.25));
                    mix(out, v, i * r.range(0.2, 0.28));
                }
            }
            return out;
        }
        case HARE: {
            if (role == IDLE) {  // sniffing
                Buf out;
                for (int i = 0; i < 4; ++i) mix(out, burst(r, 0.05, Filter::BAND, 3500, 2, bell(0.01, 0.05)), i * 0.09, 0.8);
                return out;
            }
            const double len = role == DEATH ? 0.7 : 0.25;
            // The second tone repeats this contour at double the frequency with the same vibrato
            // rate and depth. The two must be changed together to remain an exact octave apart.
            Buf sq = osc(Wave::SINE, vibrato(points({{0, 1500}, {len * 0.2, 2100}, {len, 1300}}), 14, 0.03), len);
            Buf h = osc(Wave::SINE, vibrato(points({{0, 3000}, {len * 0.2, 4200}, {len, 2600}}), 14, 0.03), len);
            mix(sq, h, 0, 0.3);
            shape(sq, bell(0.02, len));
            return sq;
        }
        case BLUETAIL: {
            if (role == IDLE) return birdCall(r, r.pick(5));
            Buf out;
            for (int i = 0; i < 3; ++i) {
                Buf s = osc(Wave::SAW, expo(3200, 2400, 0.08), 0.08);
                Buf v = formant(s, constant(1.5), 2.2, 4);
                shape(v, bell(0.01, 0.08));
                mix(out, v, i * 0.09);
            }
            return out;
        }
        case SURINOT: {
            Buf out;
            if (role == IDLE) {
                const int n = 3 + r.pick(5);
                for (int i = 0; i < n; ++i) {
                    const double len = r.range(0.04, 0.08);
                    const double f = r.range(1300, 2100);
                    Buf s = osc(Wave::SINE, expo(f, f * r.range(1.1, 1.4), len), len);
                    Buf b = osc(Wave::TRIANGLE, expo(f * 0.5, f * 0.6, len), len);
                    mix(s, b, 0, 0.4);
                    shape(s, bell(0.01, len));
                    mix(out, s, i * r.range(0.07, 0.12));
                }
                return out;
            }
            Buf s = osc(Wave::SAW, points({{0, 1600}, {0.05, 2300}, {0.3, 1500}}), 0.3);
            Buf v = formant(s, constant(1), 2.0, 5);
            shape(v, bell(0.01, 0.3));
            return v;
        }
        default: return cry(r, throatOf(c), role);
    }
}

}  // namespace

// The recipe holds copies of creature and role, and all chance comes from g.rng. Adding or
// removing one draw inside a builder therefore shifts the draws that follow it and changes the
// rest of that sound.
Recipe voice(Creature creature, Role role) {
    return [creature, role](Gen& g) {
        Buf v = creatureCall(g.rng, creature, role);
        const double level = role == IDLE ? 0.75 : 0.9;
        return Audio(std::move(v), level);
    };
}

Recipe human(Sex sex, Cry kind) {
    return [sex, kind](Gen& g) {
        Rng& r = g.rng;
        const bool male = sex == MALE;
        const double p = (male ? 118 : 225) * r.range(0.95, 1.05);
        const double shift = male ? 1.0 : 1.17;
        switch (kind) {
            case HURT: {
                const double len = r.range(0.2, 0.3);
                Buf src = glottal(r, points({{0, p * 1.3}, {0.04, p * 1.5}, {len, p * 1.0}}), len, 0.03, 0.25);
                Buf h = noise(r, len);
                shape(h, perc(0.002, 0.06));
                mix(src, h, 0, 0.8);
                // The variant selects the opening vowel: 0 is close to a, 1 is close to u, and any
                // other value gives e. All of them close towards 3.5, between o and u.
                const double vowel = g.variant == 0 ? 0.2 : g.variant == 1 ? 3.8 : 1.0;
                Buf v = formant(src, line(vowel, 3.5, len), shift, 7);
                shape(v, bell(0.015, len));
                return Audio(v, 0.85);
            }
            case DYING: {
                const double len = 1.0;
                Buf src = glottal(r, vibrato(points({{0, p * 1.6}, {0.15, p * 1.8}, {len, p * 0.8}}), 6, 0.02), len, 0.04, 0.35);
                Buf air = noise(r, len);
                mix(src, air, 0, 0.25);
                // The mouth stays open on a until 0.8 s and closes almost to u in the last 0.2 s,
                // while the pitch is still falling.
                Buf v = formant(src, points({{0, 0}, {0.8, 0}, {len, 3.8}}), shift, 7);
                shape(v, bell(0.05, len));
                return Audio(reverb(v, 0.4, 0.5, 0.15, 0.28), 0.9);
            }
            case GASPING: {
                const double len = 0.65;
                Buf breath = noise(r, len);
                Buf v = formant(breath, line(0, 3, len), shift, 5);
                // Here the noise is the main source and the voice a quarter-strength layer under
                // it, the reverse of the other two cries. Its pitch rises, for a male p of 118
                // from about 142 to 177 Hz, as breath is drawn in.
                Buf voiced = glottal(r, expo(p * 1.2, p * 1.5, len), len, 0.03, 0.1);
                Buf vv = formant(voiced, line(0, 3, len), shift, 7);
                mix(v, vv, 0, 0.25);
                shape(v, points({{0, 0}, {0.08, 1}, {0.4, 0.8}, {len, 0}}));
                return Audio(v, 0.8);
            }
        }
        return Audio();
    };
}

Recipe chew(bool pet) {
    return [pet](Gen& g) {
        Rng& r = g.rng;
        const int bites = pet ? 4 : 3;
        const double gap = pet ? 0.11 : 0.17;
        Buf out;
        for (int i = 0; i < bites; ++i) {
            const double len = pet ? 0.06 : 0.1;
            Buf crunch = grains(r, len, constant(900), pet ? 1800 : 1200, pet ? 5000 : 4000, 0.005, bell(0.01, len));
            Buf jaw = thump(r, pet ? 200 : 140, 90, 0.05, 0);
            mix(crunch, jaw, 0, 0.6);
            // The timing error scales with the index, so the first bite is exactly at zero and the
            // third of the slower chew lands between about 0.31 and 0.37 s.
            mix(out, crunch, i * gap * r.range(0.9, 1.1));
        }
        if (!pet) {
            // The hum of the closed mouth needs the finished length, so it is made after the
            // bites. It sits on vowel 4 under a 500 Hz lowpass and is mixed at 0.15, felt more
            // than heard.
            Buf mouth = glottal(r, constant(120), secondsOf(out), 0.02, 0);
            Buf mm = formant(mouth, constant(4), 0.9, 6);
            lowpass1(mm, 500);
            shape(mm, bell(0.05, secondsOf(out)));
            mix(out, mm, 0, 0.15);
        }
        return Audio(out, 0.7);
    };
}

Recipe heartbeat(bool fast) {
    return [fast](Gen& g) {
        Rng& r = g.rng;
        Buf out = thump(r, fast ? 70 : 60, 38, fast ? 0.14 : 0.18, 0.05);
        // This is the second, weaker half of one beat, following after 0.14 s when fast and 0.2 s
        // when slow. The recipe renders a single beat and no pause after it.
        mix(out, thump(r, fast ? 62 : 52, 35, fast ? 0.12 : 0.16, 0.03), fast ? 0.14 : 0.2, 0.7);
        lowpass1(out, 250);
        return Audio(out, 0.9);
    };
}

}  // namespace tessaly::soundgen
