/*
 * Builds a table of named particle effects and turns the settings of one effect into an XML
 * document. Small preset functions return complete settings by value, so a relative such as magma
 * from water starts from a preset's copy and changes a few numbers. Colours are mostly given as
 * 0xRRGGBB and spread into fractions as a last step, over whatever the settings held before. For
 * writing, the settings are flattened into 36 numbers whose order has to match the list of field
 * names, because the two are joined by index alone. No state is kept between calls.
 */
#include "EffectTable.h"

#include <charconv>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "assets/EffectDocument.h"

namespace tessaly::datagen {

namespace {

// This and the next constant go into blendMode and reach the document as bare integers, so
// renumbering them changes what every written effect says.
constexpr int NORMAL = 0;
// Adding light can brighten what lies behind but never darken it. That suits flames and sparkles,
// while a near-black such as BLOOD_BLACK's 0x2A2228 needs NORMAL to be seen at all.
constexpr int ADDITIVE = 1;
constexpr double CONTINUOUS = -1;
constexpr double ALL_AROUND = 2 * std::numbers::pi;  // spread: every direction

// Document directions: from straight up, clockwise.
constexpr double DOWN = 3.14;
// Three quarters of a turn clockwise from up: 0.75 * 6.283 is 4.71. A quarter turn, 1.57, would be
// right.
constexpr double LEFT = 4.71;
// About 80 degrees clockwise from up, so nearly straight right.
constexpr double POINTER = 1.39;  // the holder turns it every frame anyway

// Particle pictures in the atlas "effects" (particle_<n>).
constexpr int TEX_DOT = 0;
// The number is part of the picture's name, not a place in a list. Closing the gaps, at 1 and 5
// for example, would make effects show a different picture.
constexpr int TEX_LEAF = 2;
constexpr int TEX_PUFF = 3;
constexpr int TEX_DROP = 4;
constexpr int TEX_CHIP = 6;
constexpr int TEX_CRUMB = 7;
constexpr int TEX_CROSS = 8;
constexpr int TEX_SPARKLE = 10;
constexpr int TEX_DROPLET = 11;
constexpr int TEX_STONE = 12;
constexpr int TEX_BONE = 15;
constexpr int TEX_GEAR = 16;
constexpr int TEX_FLAKE = 17;
constexpr int TEX_STAR = 19;
constexpr int TEX_LEAF_ROUND = 20;
constexpr int TEX_LEAF_LONG = 21;

// Shifts the wanted byte to the bottom, masks off the rest and scales 0 to 255 onto 0 to 1. For
// 0xFF6A00 and shift 8 the byte is 0x6A, or 106, which gives about 0.416. A shift of 16 takes red
// and 0 takes blue; bits above the lowest 24 are never read.
double channel(uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFF) / 255.0; }

// Overwrites the six colour channels of the caller's object in place and hands the same object
// back. Alpha is not part of the packed colour, so aStart and aEnd stay as the caller set them.
// The result is a reference: the presets return it from functions that return by value, which
// copies it before their local goes away.
EffectValues& colours(EffectValues& e, uint32_t start, uint32_t end) {
    e.rStart = channel(start, 16);
    e.gStart = channel(start, 8);
    e.bStart = channel(start, 0);
    e.rEnd = channel(end, 16);
    e.gEnd = channel(end, 8);
    e.bEnd = channel(end, 0);
    return e;
}

// Takes its settings by value, which colours() cannot: a braced list or a preset's fresh result
// has no name for a plain reference to bind to. The copy also means the settings passed in are
// never altered. Colours already present are replaced, opacity and movement are kept.
EffectValues tinted(EffectValues e, uint32_t start, uint32_t end) { return colours(e, start, end); }

// A spray of drops that arcs up and falls back; only the colour tells the five bloods apart.
EffectValues blood(uint32_t start, uint32_t end) {
    // At 250 a second for 0.1 seconds, one burst is about 25 drops. Fields are set by name, and
    // C++ demands that the names follow the order in which EffectValues declares them, so a new
    // one has to go in its declared place. Fields not named, such as the spin here, keep the
    // struct's own defaults.
    EffectValues e{.textureId = TEX_DROP, .blendMode = NORMAL, .particlesPerSecond = 250, .lifeTime = 0.1,
                   .particleLifeMin = 0.5, .particleLifeMax = 0.8, .offsetXMin = -6, .offsetXMax = 6,
                   .offsetYMin = -8, .offsetYMax = 8, .spread = 2.2, .speedMin = 170, .speedMax = 80,
                   .gravityMin = 400, .gravityMax = 450, .sizeStart = 1.0, .sizeEnd = 0.5, .sizeVar = 0.5,
                   .aStart = 1, .aEnd = 0.6, .colorVar = 0.15};
    // The colour goes in last, because the list above names opacity and colour variation but no
    // red, green or blue.
    return colours(e, start, end);
}

// Chips of something solid breaking off a creature: thrown up, spinning, falling hard.
EffectValues debris(int texture, uint32_t start, uint32_t end) {
    // About 10 pieces a burst, from 100 a second for 0.1 seconds. Opacity is not named, so aStart
    // and aEnd stay at the defaults of EffectValues, while blood() sets both. The spin slows from
    // 8 to 2 over a piece's life. The picture is a parameter, which lets stones, bones and gears
    // share one movement.
    EffectValues e{.textureId = texture, .blendMode = NORMAL, .particlesPerSecond = 100, .lifeTime = 0.1,
                   .particleLifeMin = 0.6, .particleLifeMax = 0.9, .offsetXMin = -8, .offsetXMax = 8,
                   .offsetYMin = -8, .offsetYMax = 8, .spread = 2.2, .speedMin = 100, .speedMax = 160,
                   .gravityMin = 500, .gravityMax = 540, .sizeStart = 1, .sizeEnd = 0.6, .sizeVar = 0.5,
                   .spinStart = 8, .spinEnd = 2, .spinVar = 1, .colorVar = 0.3};
    return colours(e, start, end);
}

// The base of four entries: the water and magma splashes and the two thinner blob splashes. A
// change to the movement here reaches all of them. Its colours are written as fractions already:
// 0.1804 is 46 / 255 and 0.4902 is 125 / 255, so the start is 0x2E7DFF and the end, worked out the
// same way, 0x2877FF.
EffectValues waterSplash() {
    return {.textureId = TEX_DROPLET, .blendMode = NORMAL, .particlesPerSecond = 200, .lifeTime = 0.1,
            .particleLifeMin = 0.88, .particleLifeMax = 0.88, .offsetXMin = -10, .offsetXMax = 10,
            .offsetYMin = -2, .offsetYMax = 2, .direction = 0, .spread = 2.49, .speedMin = 127.78,
            .speedMax = 120, .gravityMin = 324.07, .gravityMax = 333.33, .tangentialAccelMin = 1.85,
            .tangentialAccelMax = -7.41, .sizeStart = 0.27, .sizeEnd = 0, .sizeVar = 0,
            .rStart = 0.1803921568627451, .gStart = 0.49019607843137253, .bStart = 1, .aStart = 1,
            .rEnd = 0.1568627450980392, .gEnd = 0.4666666666666667, .bEnd = 1, .aEnd = 1, .colorVar = 1,
            .alphaVar = 1};
}

// Replaces the six blue channels with orange fading to a darker red-orange. Count, arc, size and
// opacity stay those of water, so the two splashes move alike.
EffectValues magmaSplash() { return tinted(waterSplash(), 0xFF6A00, 0xC83200); }

// Negative gravity lifts the puffs, the opposite of the falling drops in blood(). The spread is
// the same full circle as ALL_AROUND, written out. No colour is named, so red, green and blue come
// from the defaults of EffectValues. EVAPORATION also starts from these settings, so tuning steam
// alters that wisp in every field it does not set itself.
EffectValues steam() {
    return {.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 100, .lifeTime = 0.1,
            .particleLifeMin = 1.02, .particleLifeMax = 1.02, .offsetXMin = -15, .offsetXMax = 15,
            .offsetYMin = -2, .offsetYMax = 2, .spread = 6.283185307179586, .speedMin = 15, .speedMax = 20,
            .gravityMin = -27.78, .gravityMax = -46.3, .tangentialAccelMin = -7.41, .tangentialAccelMax = -7.41,
            .sizeStart = 0.93, .sizeEnd = 1.02, .sizeVar = 0, .aStart = 1, .aEnd = 0, .colorVar = 1,
            .alphaVar = 1};
}

// Opacity runs the unusual way, from 0 up to 0.76, while the size shrinks from 1.48 to nothing: a
// puff fades in large and ends small instead of popping into view. The offsets cover an area 25
// wide and 45 high. At 12 a second and lives of 1.02 to 1.52 seconds, about 12 to 18 puffs are
// alive at once. A spread of 0 sends them all the same way.
EffectValues fire() {
    return {.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 12, .lifeTime = CONTINUOUS,
            .particleLifeMin = 1.02, .particleLifeMax = 1.52, .offsetXMin = -12.5, .offsetXMax = 12.5,
            .offsetYMin = -22.5, .offsetYMax = 22.5, .spread = 0, .speedMin = 37.22, .speedMax = 31.11,
            .tangentialAccelMin = 1.85, .tangentialAccelMax = 1.85, .sizeStart = 1.48, .sizeEnd = 0,
            .sizeVar = 0, .spinStart = 0, .spinEnd = 0.93, .rStart = 1, .gStart = 0.6235294117647059,
            .bStart = 0.0784313725490196, .aStart = 0, .rEnd = 0.8, .gEnd = 0.12549019607843137, .bEnd = 0,
            .aEnd = 0.76, .colorVar = 0.06, .alphaVar = 0.14};
}

// One shell bursting into a ball of falling sparks; the three differ only in colour.
EffectValues firework(uint32_t start, uint32_t end) {
    // A shell is about 40 sparks, 400 a second for 0.1 seconds, released almost from a point so
    // that they open as a ball. Gravity of 60 to 90 is light beside the 500 and more of debris(),
    // so the ball keeps its shape while it sinks. Opacity ends at 0, so sparks fade rather than
    // vanish.
    EffectValues e{.textureId = TEX_SPARKLE, .blendMode = ADDITIVE, .particlesPerSecond = 400, .lifeTime = 0.1,
                   .particleLifeMin = 1.0, .particleLifeMax = 1.6, .offsetXMin = -2, .offsetXMax = 2,
                   .offsetYMin = -2, .offsetYMax = 2, .spread = ALL_AROUND, .speedMin = 120, .speedMax = 200,
                   .gravityMin = 60, .gravityMax = 90, .sizeStart = 1.1, .sizeEnd = 0.3, .sizeVar = 0.3,
                   .aStart = 1, .aEnd = 0, .colorVar = 0.2};
    return colours(e, start, end);
}

// A stream of motes leaving the tip of a carried item along the way it points.
EffectValues pointer(uint32_t start, uint32_t end) {
    // The small spread of 0.2 keeps the motes in a line. With speeds of 120 to 160 and lives of
    // 0.3 to 0.5 seconds, they travel between 36 and 80 units, which sets the length of the
    // stream. About 9 to 15 are alive at once.
    EffectValues e{.textureId = TEX_DOT, .blendMode = ADDITIVE, .particlesPerSecond = 30, .lifeTime = CONTINUOUS,
                   .particleLifeMin = 0.3, .particleLifeMax = 0.5, .offsetXMin = -2, .offsetXMax = 2,
                   .offsetYMin = -2, .offsetYMax = 2, .direction = POINTER, .spread = 0.2, .speedMin = 120,
                   .speedMax = 160, .sizeStart = 0.8, .sizeEnd = 0.2, .sizeVar = 0.3, .aStart = 1, .aEnd = 0,
                   .colorVar = 0.2};
    return colours(e, start, end);
}

// A small orb's trail: embers barely moving, rising a little as they burn out.
EffectValues orbTrail(uint32_t start, uint32_t end) {
    // At a speed of at most 15 and a life of at most 0.5 seconds, an ember's starting speed
    // carries it no further than 7.5 units. About 18 to 30 are alive at once, from 60 a second.
    EffectValues e{.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 60, .lifeTime = CONTINUOUS,
                   .particleLifeMin = 0.3, .particleLifeMax = 0.5, .offsetXMin = -3, .offsetXMax = 3,
                   .offsetYMin = -3, .offsetYMax = 3, .spread = ALL_AROUND, .speedMin = 5, .speedMax = 15,
                   .gravityMin = -20, .gravityMax = -40, .sizeStart = 0.9, .sizeEnd = 0.1, .sizeVar = 0.2,
                   .aStart = 1, .aEnd = 0, .colorVar = 0.2};
    return colours(e, start, end);
}

// Leaves shaken loose: they drift down slowly, swaying and turning.
EffectValues leaves(int texture) {
    // The sideways pull ranges from 20 to -20, so some leaves curve one way and some the other.
    // The spin also changes sign, from 2 to -2, so a leaf turns, slows and turns back. One burst
    // is about 4 leaves: 40 a second for 0.1 seconds.
    EffectValues e{.textureId = texture, .blendMode = NORMAL, .particlesPerSecond = 40, .lifeTime = 0.1,
                   .particleLifeMin = 1.5, .particleLifeMax = 2.5, .offsetXMin = -16, .offsetXMax = 16,
                   .offsetYMin = -16, .offsetYMax = 16, .spread = ALL_AROUND, .speedMin = 20, .speedMax = 50,
                   .gravityMin = 40, .gravityMax = 60, .tangentialAccelMin = 20, .tangentialAccelMax = -20,
                   .sizeStart = 1, .sizeEnd = 0.8, .sizeVar = 0.3, .spinStart = 2, .spinEnd = -2, .spinVar = 1,
                   .aStart = 1, .aEnd = 0.2, .colorVar = 0.3};
    // The green is fixed here rather than passed in, so the leaf pictures share one colour and a
    // new tint has to be made with tinted() on the result.
    return colours(e, 0x6CC040, 0x4E9A2E);
}

// Entries stand in the vector in the order they are added. Adding appends without looking at
// earlier names, so each name must be used once; a repeated one would leave two entries rather
// than replace the first.
std::vector<NamedEffect> buildTable() {
    std::vector<NamedEffect> t;
    // The declared parameter type is what lets entries such as TEST and BLOCK_HIT pass a bare
    // braced list. Taking the settings by value also leaves the caller's variable untouched, as
    // with waterBlob below. The lambda holds t by reference, so it is good for use inside this
    // function and must not outlive it.
    auto add = [&](const char* name, EffectValues e) { t.push_back({name, e}); };

    // A slow fountain pointing down, for trying out the emitter.
    add("TEST", {.textureId = TEX_CROSS, .blendMode = ADDITIVE, .particlesPerSecond = 20, .lifeTime = CONTINUOUS,
                 .particleLifeMin = 1, .particleLifeMax = 1.5, .offsetXMin = -4, .offsetXMax = 4, .offsetYMin = -4,
                 .offsetYMax = 4, .direction = DOWN, .spread = 0.5, .speedMin = 40, .speedMax = 60,
                 .sizeStart = 1, .sizeEnd = 0.5, .aStart = 1, .aEnd = 0});
    // Gold sparkles rising around the player for three seconds.
    add("LEVEL_UP", tinted({.textureId = TEX_SPARKLE, .blendMode = ADDITIVE, .particlesPerSecond = 60,
                            .lifeTime = 3, .particleLifeMin = 0.8, .particleLifeMax = 1.6, .offsetXMin = -14,
                            .offsetXMax = 14, .offsetYMin = -24, .offsetYMax = 24, .spread = 0.8, .speedMin = 30,
                            .speedMax = 80, .gravityMin = -30, .gravityMax = -70, .sizeStart = 0.9,
                            .sizeEnd = 0.1, .sizeVar = 0.4, .spinStart = 3, .spinEnd = 6, .spinVar = 0.5,
                            .aStart = 1, .aEnd = 0, .colorVar = 0.2, .alphaVar = 0.2},
                           0xFFE066, 0xFFA020));
    // Rosy motes drawn in toward the healed player.
    add("CRYSTAL_LIFE", tinted({.textureId = TEX_DOT, .blendMode = ADDITIVE, .particlesPerSecond = 40,
                                .lifeTime = 1.5, .particleLifeMin = 0.6, .particleLifeMax = 1.0,
                                .offsetXMin = -12, .offsetXMax = 12, .offsetYMin = -20, .offsetYMax = 20,
                                .spread = ALL_AROUND, .speedMin = 10, .speedMax = 25, .gravityMin = -40,
                                .gravityMax = -60, .radialAccelMin = -20, .radialAccelMax = -40,
                                .sizeStart = 1.2, .sizeEnd = 0.2, .sizeVar = 0.3, .aStart = 0.9, .aEnd = 0,
                                .colorVar = 0.3, .alphaVar = 0.2},
                               0xFF5A78, 0xFFB0C4));
    // A short gas flame: blue at the nozzle, orange at the tip.
    add("BURNER_FLAME", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 60,
                                .lifeTime = 0.5, .particleLifeMin = 0.3, .particleLifeMax = 0.5,
                                .offsetXMin = -3, .offsetXMax = 3, .offsetYMin = -2, .offsetYMax = 2,
                                .spread = 0.3, .speedMin = 40, .speedMax = 60, .gravityMin = -20,
                                .gravityMax = -40, .sizeStart = 0.9, .sizeEnd = 0.1, .aStart = 0.9, .aEnd = 0,
                                .colorVar = 0.15},
                               0x6AB0FF, 0xFF8A30));
    // The eggs burst as a fire blob hatches: glowing yolk thrown about.
    add("SLUG_EGGS_EXPLOSION", tinted({.textureId = TEX_DOT, .blendMode = ADDITIVE, .particlesPerSecond = 150,
                                       .lifeTime = 0.1, .particleLifeMin = 0.4, .particleLifeMax = 0.8,
                                       .offsetXMin = -10, .offsetXMax = 10, .offsetYMin = -10, .offsetYMax = 10,
                                       .spread = ALL_AROUND, .speedMin = 60, .speedMax = 140, .gravityMin = 200,
                                       .gravityMax = 260, .sizeStart = 1.2, .sizeEnd = 0.2, .sizeVar = 0.5,
                                       .aStart = 1, .aEnd = 0, .colorVar = 0.4, .alphaVar = 0.2},
                                      0xB6FF3A, 0xFFB020));
    // Softer than the egg burst above: about 10 motes instead of 15, at half the speed and with
    // less gravity, but living a little longer. The tint stays green and darkens, where the eggs
    // turn from green to orange.
    add("SLUG_COLUMN_DESTROY", tinted({.textureId = TEX_DOT, .blendMode = ADDITIVE, .particlesPerSecond = 100,
                                       .lifeTime = 0.1, .particleLifeMin = 0.5, .particleLifeMax = 0.9,
                                       .offsetXMin = -12, .offsetXMax = 12, .offsetYMin = -12, .offsetYMax = 12,
                                       .spread = ALL_AROUND, .speedMin = 30, .speedMax = 70, .gravityMin = 120,
                                       .gravityMax = 160, .sizeStart = 1, .sizeEnd = 0.2, .aStart = 1,
                                       .aEnd = 0, .colorVar = 0.3},
                                      0x9CFF5A, 0x3FA02A));
    // Embers streaming off the fire-iron armour to the left.
    add("FIRE_IRON_SET", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 16,
                                 .lifeTime = CONTINUOUS, .particleLifeMin = 0.5, .particleLifeMax = 0.8,
                                 .offsetXMin = -6, .offsetXMax = 6, .offsetYMin = -10, .offsetYMax = 10,
                                 .direction = LEFT, .spread = 0.4, .speedMin = 20, .speedMax = 35,
                                 .gravityMin = -30, .gravityMax = -50, .sizeStart = 0.7, .sizeEnd = 0.1,
                                 .aStart = 0.8, .aEnd = 0, .colorVar = 0.1, .alphaVar = 0.1},
                                0xFF7A1A, 0xFF2A00));
    // Each end colour is the start colour at six tenths of its brightness, so drops darken as they
    // fall without changing hue. Red 0xB4 is 180, and 180 * 0.6 is 108, or 0x6C. Blue, green and
    // orange below follow the same rule, rounded to whole numbers; keep to it when adding another
    // blood.
    add("BLOOD_RED", blood(0xB4141E, 0x6C0C12));
    add("BLOOD_BLUE", blood(0x2A5AE0, 0x193686));
    add("BLOOD_GREEN", blood(0x5AB428, 0x366C18));
    add("BLOOD_ORANGE", blood(0xF0781E, 0x904812));
    // Darkens further than the other four, to about half: 42 becomes 20, 34 becomes 16 and 40
    // becomes 20.
    add("BLOOD_BLACK", blood(0x2A2228, 0x141014));
    // Equal channels make a plain grey. It dims by about a tenth, from 154 to 138, since stone
    // should hardly change colour in flight.
    add("STONES", debris(TEX_STONE, 0x9A9A9A, 0x8A8A8A));
    // A warm off-white: red is highest and blue lowest, at the start and at the end.
    add("BONES", debris(TEX_BONE, 0xF0E8D0, 0xE0D6BA));
    // The gear picture in a bluish metal grey. Every channel falls by the same 36, for example 176
    // to 140, so the tone holds while it darkens.
    add("DETAILS", debris(TEX_GEAR, 0xB0B8C0, 0x8C949C));
    // The full splash, about 20 drops: 200 a second for 0.1 seconds.
    add("WATER_SPLASH", waterSplash());
    add("MAGMA_SPLASH", magmaSplash());
    // A falling drop landing: the same splash, much thinner.
    EffectValues waterBlob = waterSplash();
    // Leaves about 3 drops instead of 20: 30 a second for 0.1 seconds. waterBlob is its own copy,
    // so the full WATER_SPLASH already in the table keeps its rate.
    waterBlob.particlesPerSecond = 30;
    add("WATER_BLOB_SPLASH", waterBlob);
    // A fresh call returns the full rate again, since the thinning above touched waterBlob alone.
    // The magma blob therefore needs the same change made once more, and the two rates have to be
    // kept equal by hand.
    EffectValues magmaBlob = magmaSplash();
    magmaBlob.particlesPerSecond = 30;
    add("MAGMA_BLOB_SPLASH", magmaBlob);
    // Earth kicked up sideways by a heavy landing, spreading as it settles.
    add("DUST", tinted({.textureId = TEX_PUFF, .blendMode = NORMAL, .particlesPerSecond = 80, .lifeTime = 0.2,
                        .particleLifeMin = 0.5, .particleLifeMax = 0.9, .offsetXMin = -12, .offsetXMax = 12,
                        .offsetYMin = -2, .offsetYMax = 2, .spread = 3.0, .speedMin = 30, .speedMax = 60,
                        .gravityMin = -5, .gravityMax = -15, .sizeStart = 0.5, .sizeEnd = 1.1, .sizeVar = 0.3,
                        .aStart = 0.7, .aEnd = 0, .colorVar = 0.2, .alphaVar = 0.3},
                       0xB49A78, 0xA08C70));
    // Goes in exactly as the preset gives it; the thinner EVAPORATION further down calls steam()
    // anew.
    add("STEAM", steam());
    // Grey smoke from a furnace: slow, swelling, drifting as it thins out.
    add("SMOKE", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 80, .lifeTime = 0.1,
                         .particleLifeMin = 1.5, .particleLifeMax = 2.5, .offsetXMin = -6, .offsetXMax = 6,
                         .offsetYMin = -3, .offsetYMax = 3, .spread = 0.5, .speedMin = 15, .speedMax = 25,
                         .gravityMin = -10, .gravityMax = -20, .tangentialAccelMin = 3, .tangentialAccelMax = -3,
                         .sizeStart = 0.6, .sizeEnd = 1.6, .sizeVar = 0.3, .aStart = 0.35, .aEnd = 0,
                         .colorVar = 0.2, .alphaVar = 0.3},
                        0x5A5A5A, 0x3A3A3A));
    // Fast yellow sparks flying every way and dropping.
    add("SPARK", tinted({.textureId = TEX_CHIP, .blendMode = ADDITIVE, .particlesPerSecond = 150, .lifeTime = 0.1,
                         .particleLifeMin = 0.2, .particleLifeMax = 0.4, .offsetXMin = -2, .offsetXMax = 2,
                         .offsetYMin = -2, .offsetYMax = 2, .spread = ALL_AROUND, .speedMin = 200, .speedMax = 120,
                         .gravityMin = 300, .gravityMax = 400, .sizeStart = 0.8, .sizeEnd = 0.1, .sizeVar = 0.3,
                         .aStart = 1, .aEnd = 0, .colorVar = 0.3},
                        0xFFF0A0, 0xFF9A20));
    // A few embers wandering up from a torch or a furnace.
    add("FIRE_SPARK", tinted({.textureId = TEX_SPARKLE, .blendMode = ADDITIVE, .particlesPerSecond = 30,
                              .lifeTime = 0.1, .particleLifeMin = 0.6, .particleLifeMax = 1.2, .offsetXMin = -6,
                              .offsetXMax = 6, .offsetYMin = -2, .offsetYMax = 2, .spread = 0.8, .speedMin = 50,
                              .speedMax = 80, .gravityMin = -40, .gravityMax = -10, .tangentialAccelMin = 20,
                              .tangentialAccelMax = -20, .sizeStart = 0.4, .sizeEnd = 0.05, .aStart = 1,
                              .aEnd = 0, .colorVar = 0.3},
                             0xFFD060, 0xFF5010));
    // The three leaf entries share movement and green and differ in the picture alone, so a change
    // inside leaves() reaches all of them.
    add("LEAVES", leaves(TEX_LEAF));
    add("LEAVES1", leaves(TEX_LEAF_ROUND));
    add("LEAVES2", leaves(TEX_LEAF_LONG));
    // Crumbs dropping from the underside of cave stone.
    add("CRUMBLE", tinted({.textureId = TEX_CRUMB, .blendMode = NORMAL, .particlesPerSecond = 25, .lifeTime = 0.2,
                           .particleLifeMin = 0.8, .particleLifeMax = 1.2, .offsetXMin = -10, .offsetXMax = 10,
                           .offsetYMin = 0, .offsetYMax = 2, .spread = 0.6, .speedMin = 0, .speedMax = 10,
                           .gravityMin = 200, .gravityMax = 280, .sizeStart = 0.6, .sizeEnd = 0.5,
                           .sizeVar = 0.5, .colorVar = 0.2},
                          0x8C8478, 0x7A7268));
    // About 60 puffs, 300 a second for 0.2 seconds, that shrink from 1.6 to 0.4 while they rise.
    // The smoke entry below does the reverse and grows, and its puffs live 1.0 to 1.6 seconds
    // against 0.4 to 0.7 here, so with both started together the smoke is what remains. Fire adds
    // light, smoke blends normally so that its dark grey can cover what is behind.
    add("EXPLOSION_FIRE", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 300,
                                  .lifeTime = 0.2, .particleLifeMin = 0.4, .particleLifeMax = 0.7,
                                  .offsetXMin = -8, .offsetXMax = 8, .offsetYMin = -8, .offsetYMax = 8,
                                  .spread = ALL_AROUND, .speedMin = 120, .speedMax = 220, .gravityMin = -40,
                                  .gravityMax = -80, .sizeStart = 1.6, .sizeEnd = 0.4, .sizeVar = 0.3,
                                  .aStart = 1, .aEnd = 0, .colorVar = 0.3, .alphaVar = 0.2},
                                 0xFFC840, 0xFF3A00));
    // Thrown out hard, then pulled back into a rolling cloud.
    add("EXPLOSION_SMOKE", tinted({.textureId = TEX_PUFF, .blendMode = NORMAL, .particlesPerSecond = 200,
                                   .lifeTime = 0.2, .particleLifeMin = 1.0, .particleLifeMax = 1.6,
                                   .offsetXMin = -12, .offsetXMax = 12, .offsetYMin = -12, .offsetYMax = 12,
                                   .spread = ALL_AROUND, .speedMin = 140, .speedMax = 220, .gravityMin = -20,
                                   .gravityMax = -40, .radialAccelMin = -500, .radialAccelMax = 0,
                                   .sizeStart = 1.2, .sizeEnd = 2.4, .sizeVar = 0.3, .aStart = 0.8, .aEnd = 0,
                                   .colorVar = 0.2, .alphaVar = 0.3},
                                  0x5A5A5A, 0x2E2E2E));
    // Icy shards of a broken frost potion.
    add("POTION_FROST", tinted({.textureId = TEX_DROP, .blendMode = NORMAL, .particlesPerSecond = 150,
                                .lifeTime = 0.1, .particleLifeMin = 0.5, .particleLifeMax = 0.9, .offsetXMin = -6,
                                .offsetXMax = 6, .offsetYMin = -6, .offsetYMax = 6, .spread = ALL_AROUND,
                                .speedMin = 60, .speedMax = 140, .gravityMin = 250, .gravityMax = 300,
                                .sizeStart = 0.8, .sizeEnd = 0.2, .sizeVar = 0.5, .aStart = 1, .aEnd = 0.5,
                                .colorVar = 0.3, .alphaVar = 0.2},
                               0xA0E8FF, 0xE0F8FF));
    // An orange that reddens by losing green, 176 down to 48, and all of its blue.
    add("FIREBALL", orbTrail(0xFFB030, 0xFF3000));
    // The same trail as the fireball, from yellow-green to dark green; size, speed and life come
    // from orbTrail() for both.
    add("POISONBALL", orbTrail(0x9AFF3A, 0x3A8A10));
    // A violet swirl around the demon's captive; half the motes start backwards.
    add("DEMON_MAGIC", tinted({.textureId = TEX_DOT, .blendMode = ADDITIVE, .particlesPerSecond = 80,
                               .lifeTime = 0.5, .particleLifeMin = 0.4, .particleLifeMax = 0.7, .offsetXMin = -10,
                               .offsetXMax = 10, .offsetYMin = -16, .offsetYMax = 16, .spread = ALL_AROUND,
                               .speedMin = 126.11, .speedMax = -141.11, .radialAccelMin = -40,
                               .radialAccelMax = -80, .tangentialAccelMin = 60, .tangentialAccelMax = 120,
                               .sizeStart = 1, .sizeEnd = 0.2, .sizeVar = 0.3, .aStart = 1, .aEnd = 0,
                               .colorVar = 0.3},
                              0xC040FF, 0x6010C0));
    // Passed to add() without tinted(), because the colours are already fractions and a tint would
    // overwrite them: 0.2824 is 72 / 255 and 0.5490 is 140 / 255, so the flame goes from 0xFF4800
    // to a lighter 0xFF8C00. The direction of 1.43 is about 82 degrees clockwise from up, close to
    // straight right. Puffs grow almost fivefold, from 0.37 to 1.75, which widens the jet as it
    // travels. One breath is about 50 puffs: 100 a second for half a second.
    add("DEMON_FIRE_BREATH",
        {.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 100, .lifeTime = 0.5,
         .particleLifeMin = 0.6, .particleLifeMax = 0.6, .offsetXMin = -2, .offsetXMax = 2, .offsetYMin = -2,
         .offsetYMax = 2, .direction = 1.43, .spread = 0.92, .speedMin = 236.39000000000001, .speedMax = 230.56,
         .gravityMin = -268.52, .gravityMax = -212.96, .tangentialAccelMin = 29.63, .tangentialAccelMax = 37.04,
         .sizeStart = 0.37, .sizeEnd = 1.75, .sizeVar = 0, .spinStart = 37.96, .spinEnd = 37.04, .spinVar = 0,
         .rStart = 1, .gStart = 0.2823529411764706, .bStart = 0, .aStart = 1, .rEnd = 1,
         .gEnd = 0.5490196078431373, .bEnd = 0, .aEnd = 0.06, .colorVar = 1, .alphaVar = 1});
    // Pink flicker where a fire worm turns an arrow back.
    add("IMP_MAGIC", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 100,
                             .lifeTime = 0.2, .particleLifeMin = 0.3, .particleLifeMax = 0.5, .offsetXMin = -4,
                             .offsetXMax = 4, .offsetYMin = -4, .offsetYMax = 4, .spread = ALL_AROUND,
                             .speedMin = 40, .speedMax = 80, .gravityMin = -60, .gravityMax = -100,
                             .tangentialAccelMin = 80, .tangentialAccelMax = -80, .sizeStart = 0.7,
                             .sizeEnd = 0.1, .aStart = 1, .aEnd = 0, .colorVar = 0.3},
                            0xFF60E0, 0xFF2080));
    // Uses the orange and red that fire() carries itself. The green flame below replaces just
    // those channels, so both keep the same fade-in and shape.
    add("FIRE", fire());
    // The same flame in the green of fiery light.
    add("FIRE_GREEN", tinted(fire(), 0x93FF66, 0x1A9A1A));
    // Bubbles wobbling up from a swimmer.
    add("BUBBLES", tinted({.textureId = TEX_DROPLET, .blendMode = NORMAL, .particlesPerSecond = 14,
                           .lifeTime = 0.3, .particleLifeMin = 1.0, .particleLifeMax = 1.6, .offsetXMin = -4,
                           .offsetXMax = 4, .offsetYMin = -4, .offsetYMax = 4, .spread = 0.4, .speedMin = 20,
                           .speedMax = 40, .gravityMin = -30, .gravityMax = -50, .tangentialAccelMin = 15,
                           .tangentialAccelMax = -15, .sizeStart = 0.3, .sizeEnd = 0.5, .aStart = 0.8,
                           .aEnd = 0, .colorVar = 0.2, .alphaVar = 0.2},
                          0xC8ECFF, 0xFFFFFF));
    // Snowflakes settling over a frozen body.
    add("FREEZING", tinted({.textureId = TEX_FLAKE, .blendMode = ADDITIVE, .particlesPerSecond = 10,
                            .lifeTime = CONTINUOUS, .particleLifeMin = 0.8, .particleLifeMax = 1.2,
                            .offsetXMin = -14, .offsetXMax = 14, .offsetYMin = -24, .offsetYMax = 24,
                            .spread = ALL_AROUND, .speedMin = 5, .speedMax = 15, .gravityMin = 15,
                            .gravityMax = 30, .sizeStart = 0.6, .sizeEnd = 0.2, .spinStart = 2, .spinEnd = 1,
                            .aStart = 1, .aEnd = 0, .colorVar = 0.2},
                           0xB0E4FF, 0xE8F8FF));
    // Sickly green bubbles rising from a poisoned body.
    add("POISON", tinted({.textureId = TEX_DROPLET, .blendMode = ADDITIVE, .particlesPerSecond = 10,
                          .lifeTime = CONTINUOUS, .particleLifeMin = 0.6, .particleLifeMax = 1.0,
                          .offsetXMin = -12, .offsetXMax = 12, .offsetYMin = -20, .offsetYMax = 20,
                          .spread = 0.6, .speedMin = 10, .speedMax = 20, .gravityMin = -20, .gravityMax = -40,
                          .sizeStart = 0.4, .sizeEnd = 0.1, .aStart = 0.9, .aEnd = 0, .colorVar = 0.3},
                         0x70E030, 0x30A010));
    // Little stars circling above a dazed head.
    add("STUN", tinted({.textureId = TEX_STAR, .blendMode = NORMAL, .particlesPerSecond = 8, .lifeTime = CONTINUOUS,
                        .particleLifeMin = 0.6, .particleLifeMax = 0.9, .offsetXMin = -10, .offsetXMax = 10,
                        .offsetYMin = -2, .offsetYMax = 2, .spread = ALL_AROUND, .speedMin = 8, .speedMax = 16,
                        .tangentialAccelMin = 60, .tangentialAccelMax = 60, .sizeStart = 0.9, .sizeEnd = 0.6,
                        .spinStart = 3, .spinEnd = 3, .aStart = 1, .aEnd = 0, .colorVar = 0.1},
                       0xFFE040, 0xFFF0A0));
    // The web flaring up off the whole body.
    add("BURN_WEB", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 120,
                            .lifeTime = 0.2, .particleLifeMin = 0.4, .particleLifeMax = 0.7, .offsetXMin = -14,
                            .offsetXMax = 14, .offsetYMin = -30, .offsetYMax = 30, .spread = 0.8,
                            .speedMin = 20, .speedMax = 50, .gravityMin = -60, .gravityMax = -100,
                            .sizeStart = 0.8, .sizeEnd = 0.1, .aStart = 1, .aEnd = 0, .colorVar = 0.2},
                           0xFFC060, 0xFF4000));
    // About 5 chips a hit, 50 a second for 0.1 seconds, against 20 when the whole tile goes. The
    // spread of 6.28 is a full circle to two decimals, so the direction of 0 hardly matters. No
    // red, green or blue is named, which leaves the base colour to the defaults of EffectValues.
    add("BLOCK_HIT", {.textureId = TEX_CHIP, .blendMode = NORMAL, .particlesPerSecond = 50, .lifeTime = 0.1,
                      .particleLifeMin = 0.51, .particleLifeMax = 0.46, .offsetXMin = -4, .offsetXMax = 4,
                      .offsetYMin = -4, .offsetYMax = 4, .direction = 0, .spread = 6.28, .speedMin = 76.11,
                      .speedMax = 103.33, .gravityMin = 314.35, .gravityMax = 314.35, .tangentialAccelMin = 30,
                      .tangentialAccelMax = 30, .sizeStart = 1.01, .sizeEnd = 0, .sizeVar = 1, .colorVar = 1,
                      .alphaVar = 0});
    // The whole tile flying apart: more, bigger and longer-lived chips than a hit.
    add("BLOCK_DESTROY", {.textureId = TEX_CHIP, .blendMode = NORMAL, .particlesPerSecond = 200, .lifeTime = 0.1,
                          .particleLifeMin = 0.6, .particleLifeMax = 0.9, .offsetXMin = -12, .offsetXMax = 12,
                          .offsetYMin = -12, .offsetYMax = 12, .spread = 6.28, .speedMin = 80, .speedMax = 140,
                          .gravityMin = 360, .gravityMax = 400, .sizeStart = 1.2, .sizeEnd = 0, .sizeVar = 1,
                          .colorVar = 1});
    // Amber motes. STICK_POINTER at the end of the table is the same stream in violet, so changing
    // the reach of one in pointer() changes both.
    add("HORN_POINTER", pointer(0xFFD070, 0xFF9030));
    // A column of cyan light pulling the body away.
    add("TELEPORT", tinted({.textureId = TEX_SPARKLE, .blendMode = ADDITIVE, .particlesPerSecond = 200,
                            .lifeTime = 0.3, .particleLifeMin = 0.6, .particleLifeMax = 1.0, .offsetXMin = -14,
                            .offsetXMax = 14, .offsetYMin = -28, .offsetYMax = 28, .spread = ALL_AROUND,
                            .speedMin = 10, .speedMax = 30, .gravityMin = -80, .gravityMax = -140,
                            .sizeStart = 0.8, .sizeEnd = 0.1, .sizeVar = 0.3, .spinStart = 4, .spinEnd = 8,
                            .aStart = 1, .aEnd = 0, .colorVar = 0.4, .alphaVar = 0.2},
                           0x60E0FF, 0xC080FF));
    // Pink turning to blue: red falls from 255 to 128 while blue climbs from 192 to 255. The motes
    // start in the same area as those of TELEPORT, 28 wide and 56 high, and the sideways pull from
    // 40 to -40 bends them both ways. About 60 are released, 150 a second for 0.4 seconds.
    add("POTION_CHANGE_GENDER", tinted({.textureId = TEX_SPARKLE, .blendMode = ADDITIVE,
                                        .particlesPerSecond = 150, .lifeTime = 0.4, .particleLifeMin = 0.6,
                                        .particleLifeMax = 1.0, .offsetXMin = -14, .offsetXMax = 14,
                                        .offsetYMin = -28, .offsetYMax = 28, .spread = ALL_AROUND,
                                        .speedMin = 20, .speedMax = 50, .gravityMin = -40, .gravityMax = -60,
                                        .tangentialAccelMin = 40, .tangentialAccelMax = -40, .sizeStart = 0.8,
                                        .sizeEnd = 0.2, .aStart = 1, .aEnd = 0, .colorVar = 0.5},
                                       0xFF80C0, 0x80A0FF));
    // Stone chips knocked off a gargoyle.
    add("GARGOYLE", tinted({.textureId = TEX_STONE, .blendMode = NORMAL, .particlesPerSecond = 100,
                            .lifeTime = 0.2, .particleLifeMin = 0.6, .particleLifeMax = 1.0, .offsetXMin = -20,
                            .offsetXMax = 20, .offsetYMin = -20, .offsetYMax = 20, .spread = ALL_AROUND,
                            .speedMin = 60, .speedMax = 120, .gravityMin = 300, .gravityMax = 360,
                            .sizeStart = 1, .sizeEnd = 0.6, .sizeVar = 0.5, .spinStart = 6, .spinEnd = 1,
                            .spinVar = 1, .colorVar = 0.2},
                           0x6E6A74, 0x5A5660));
    // A big spider bursting: a wide spray of green gore.
    add("USPIDER_EXPLOSION", tinted({.textureId = TEX_DROP, .blendMode = NORMAL, .particlesPerSecond = 400,
                                     .lifeTime = 0.2, .particleLifeMin = 0.6, .particleLifeMax = 1.2,
                                     .offsetXMin = -24, .offsetXMax = 24, .offsetYMin = -16, .offsetYMax = 16,
                                     .spread = ALL_AROUND, .speedMin = 120, .speedMax = 260, .gravityMin = 380,
                                     .gravityMax = 440, .sizeStart = 1.4, .sizeEnd = 0.4, .sizeVar = 0.5,
                                     .aStart = 1, .aEnd = 0.5, .colorVar = 0.2},
                                    0x5AB428, 0x3A8A18));
    // Soil thrown up by a digger.
    add("SURINOT_DIG", tinted({.textureId = TEX_CRUMB, .blendMode = NORMAL, .particlesPerSecond = 20,
                               .lifeTime = CONTINUOUS, .particleLifeMin = 0.4, .particleLifeMax = 0.7,
                               .offsetXMin = -8, .offsetXMax = 8, .offsetYMin = -2, .offsetYMax = 2,
                               .spread = 1.6, .speedMin = 60, .speedMax = 100, .gravityMin = 400,
                               .gravityMax = 450, .sizeStart = 0.7, .sizeEnd = 0.5, .spinStart = 4, .spinEnd = 0,
                               .colorVar = 0.2},
                              0x8A6A48, 0x70543A));
    // A faint wisp off drying soil: steam, smaller and fainter.
    EffectValues evaporation = steam();
    // Halves the wisp to about 5 puffs, since steam() gives 100 a second and the 0.1 seconds are
    // kept.
    evaporation.particlesPerSecond = 50;
    // Narrows the strip the puffs leave from 30 units to 16. Both ends are set together so that it
    // stays centred.
    evaporation.offsetXMin = -8;
    evaporation.offsetXMax = 8;
    // Smaller at both ends, yet it swells more in proportion: 0.56 to 0.83 is nearly half as much
    // again, where steam goes from 0.93 to 1.02, about a tenth.
    evaporation.sizeStart = 0.56;
    evaporation.sizeEnd = 0.83;
    // Just the start needs lowering, as steam() already ends at an opacity of 0.
    evaporation.aStart = 0.2;
    // Cleared together with the line above: the variation of 1 taken over from steam() is five
    // times the new starting opacity of 0.2.
    evaporation.alphaVar = 0;
    // Everything not set above, such as the upward pull, the life and the picture, is still that
    // of steam().
    add("EVAPORATION", evaporation);
    // A narrow, fast jet of flame that swells as it goes.
    add("FIRE_WALL_TRAP", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 60,
                                  .lifeTime = CONTINUOUS, .particleLifeMin = 0.5, .particleLifeMax = 0.7,
                                  .offsetXMin = -4, .offsetXMax = 4, .offsetYMin = -2, .offsetYMax = 2,
                                  .spread = 0.15, .speedMin = 220, .speedMax = 260, .gravityMin = -40,
                                  .gravityMax = -80, .sizeStart = 0.6, .sizeEnd = 1.4, .aStart = 1, .aEnd = 0,
                                  .colorVar = 0.2, .alphaVar = 0.2},
                                 0xFFD040, 0xFF3000));
    // A golden flash over the holder, gathered back as it fades.
    add("GROMON", tinted({.textureId = TEX_DOT, .blendMode = ADDITIVE, .particlesPerSecond = 200, .lifeTime = 0.2,
                          .particleLifeMin = 0.4, .particleLifeMax = 0.8, .offsetXMin = -8, .offsetXMax = 8,
                          .offsetYMin = -8, .offsetYMax = 8, .spread = ALL_AROUND, .speedMin = 100,
                          .speedMax = 180, .radialAccelMin = -100, .radialAccelMax = -60, .sizeStart = 1,
                          .sizeEnd = 0.1, .aStart = 1, .aEnd = 0, .colorVar = 0.3},
                         0xFFE080, 0xFFB040));
    // Holy motes drifting up around the blade.
    add("LUMINARY", tinted({.textureId = TEX_SPARKLE, .blendMode = ADDITIVE, .particlesPerSecond = 30,
                            .lifeTime = CONTINUOUS, .particleLifeMin = 0.6, .particleLifeMax = 1.0,
                            .offsetXMin = -10, .offsetXMax = 10, .offsetYMin = -10, .offsetYMax = 10,
                            .spread = ALL_AROUND, .speedMin = 10, .speedMax = 30, .gravityMin = -30,
                            .gravityMax = -60, .sizeStart = 0.7, .sizeEnd = 0.1, .spinStart = 2, .spinEnd = 5,
                            .aStart = 1, .aEnd = 0, .colorVar = 0.2},
                           0xFFF4C0, 0xFFD060));
    // Fireworks grow paler as they fade. Here red rises from 58 to 154 and green from 122 to 192
    // while blue stays full, so the sparks drift toward white.
    add("FIREWORK_BLUE", firework(0x3A7AFF, 0x9AC0FF));
    // The main channel climbs too in this one, green from 224 to 255.
    add("FIREWORK_GREEN", firework(0x3AE05A, 0xA0FFB0));
    // Red stays at 255 while green and blue both rise from 58 to 160, giving a pink end.
    add("FIREWORK_RED", firework(0xFF3A3A, 0xFFA0A0));
    // The flame thrower's jet; its holder sets the particle life to the flame's length.
    add("FIRE_FIREGUN", tinted({.textureId = TEX_PUFF, .blendMode = ADDITIVE, .particlesPerSecond = 80,
                                .lifeTime = CONTINUOUS, .particleLifeMin = 0.5, .particleLifeMax = 0.5,
                                .offsetXMin = -2, .offsetXMax = 2, .offsetYMin = -2, .offsetYMax = 2,
                                .spread = 0.25, .speedMin = 250, .speedMax = 300, .gravityMin = -30,
                                .gravityMax = -60, .sizeStart = 0.4, .sizeEnd = 1.6, .spinStart = 2, .spinEnd = 4,
                                .aStart = 1, .aEnd = 0, .colorVar = 0.2, .alphaVar = 0.3},
                               0xFFE070, 0xFF3A00));
    // Violet turning to blue-violet, as red drops from 176 to 96 and blue stays full.
    add("STICK_POINTER", pointer(0xB080FF, 0x6040FF));
    return t;
}

// Writes whole-number fields without a fraction and all others in the shortest text that reads
// back as the same double. So 0.1 stays "0.1" and ALL_AROUND becomes "6.283185307179586". The cast
// to int drops any fraction, which loses nothing for fields that began as integers.
std::string formatNumber(double value, bool integer) {
    if (integer) return std::to_string(static_cast<int>(value));
    // Enough for any double: the longest shortest form, such as -2.2250738585072014e-308, has 24
    // characters.
    char buffer[32];
    // to_chars ignores the locale, so the decimal separator is a point on every machine. A stream
    // or printf could write a comma and break the number for a reader.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars reports an error when the text does not fit the buffer. Throwing stops the document
    // instead of letting a bad number into it.
    if (error != std::errc()) throw std::runtime_error("cannot write a number");
    // to_chars writes no closing zero byte, so the length has to come from the end pointer it
    // returns.
    return std::string(buffer, end);
}

}  // namespace

// Lists the members in the order of EFFECT_FIELDS, which effectDocument() pairs with them by
// index: position 3 must be lifeTime in both and position 11 spread. The compiler does not notice
// two swapped members, and one missing from this list would leave a silent 0 at the end of the
// array. A new field therefore means changing the size of 36, this list and the name list
// together. The integer members come first, because the writer picks them out by their leading
// position.
std::array<double, 36> EffectValues::values() const {
    return {static_cast<double>(textureId), static_cast<double>(blendMode), static_cast<double>(particlesPerSecond),
            lifeTime, particleLifeMin, particleLifeMax, offsetXMin, offsetXMax, offsetYMin, offsetYMax, direction,
            spread, speedMin, speedMax, gravityMin, gravityMax, radialAccelMin, radialAccelMax, tangentialAccelMin,
            tangentialAccelMax, sizeStart, sizeEnd, sizeVar, spinStart, spinEnd, spinVar, rStart, gStart, bStart,
            aStart, rEnd, gEnd, bEnd, aEnd, colorVar, alphaVar};
}

// Builds the whole table anew on each call and gives it to the caller, so keep the result rather
// than calling again for every lookup. Changes made to one copy do not show in the next.
std::vector<NamedEffect> effectTable() { return buildTable(); }

// Walks the field names and gives each its own child element under one root, with the number as
// text. Equal settings produce equal text, because order and number format are both fixed. An
// exception from formatNumber() passes straight to the caller, so a half-built document is never
// returned.
std::string effectDocument(const EffectValues& effect) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("effect");
    // Flattened once before the loop. The array access below is unchecked, so EFFECT_FIELDS must
    // not hold more names than these 36 values.
    std::array<double, 36> values = effect.values();
    for (size_t i = 0; i < EFFECT_FIELDS.size(); ++i) {
        std::string name(EFFECT_FIELDS[i]);
        // The first EFFECT_INTEGER_FIELDS positions are written as whole numbers. With textureId
        // at position 0, TEX_DROP becomes "4"; lifeTime at position 3 goes through the other
        // branch and keeps its fraction.
        std::string text = formatNumber(values[i], i < EFFECT_INTEGER_FIELDS);
        // Sets finished text rather than the double itself, so the digits are those of
        // formatNumber() and not of pugixml's own conversion.
        root.append_child(name.c_str()).text().set(text.c_str());
    }
    std::ostringstream out;
    // Indents with tabs and, under the default format, puts an XML declaration before the root.
    // The encoding is named outright, so the string holds UTF-8 bytes on every platform.
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace tessaly::datagen
