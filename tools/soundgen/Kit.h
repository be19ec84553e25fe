#pragma once
// Compound pieces that several recipe families share.
#include "Dsp.h"
#include "Recipes.h"

namespace tessaly::soundgen {

// Smooth random motion in -1..1, `rate` new targets per second, over `seconds`.
Curve wander(Rng& rng, double seconds, double rate);

// Noise through a (moving) filter under an envelope.
Buf burst(Rng& rng, double seconds, Filter type, const Curve& hz, double q, const Curve& env);
// A body blow: a sine gliding from f0 to f1 with a percussive decay, plus a noise click.
Buf thump(Rng& rng, double f0, double f1, double decay, double click = 0.3);
// Air moved fast: band noise sweeping from f0 to f1 under a rise-and-fall envelope.
Buf whoosh(Rng& rng, double seconds, double f0, double f1, double q, double peakAt = 0.4);
// Many short filtered ticks (gravel, sand, crumbs), `rate` per second under `env`.
Buf grains(Rng& rng, double seconds, const Curve& rate, double hzLo, double hzHi, double grainSeconds,
           const Curve& env);
// A rising sine blip, the sound of an air bubble.
Buf bubble(Rng& rng, double hz, double seconds);
// Stick-slip friction (a hinge, a rope) through a resonance.
Buf creak(Rng& rng, double seconds, const Curve& rate, double resonance, double q);
// A voice source: band-limited pulses at a pitch curve with jitter and growl (0 to 1).
Buf glottal(Rng& rng, const Curve& hz, double seconds, double jitter, double growl);
// Fire: pops and hiss.
Buf crackle(Rng& rng, double seconds, double rate, double hiss);
// A metallic strike: inharmonic partials over a click.
Buf clang(Rng& rng, double f0, double decay, double brightness);
// A hollow wooden knock.
Buf woodKnock(Rng& rng, double f0, double decay);
// One bird call; `kind` picks the song shape, the random stream the rest.
Buf birdCall(Rng& rng, int kind);
// Left and right from one source: a short inter-side delay and independent room.
Audio widen(const Buf& mono, Rng& rng, double width, double room = 0.5, double wet = 0.2);

}  // namespace tessaly::soundgen
