// The planet's sky ("earth_sky" atlas) and the two ships ("fly_ship" atlas).
//
// The sky gradient is a white picture that the clock's corner colours tint; the sun and the moon
// are pale so that their tints read as dawn, noon, dusk and midnight. Landscape strips repeat
// every 800 pixels, so every ridge is a sum of waves whose periods divide the strip's width.
// Most pictures are drawn at half size and doubled, like the rest of the game's art.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

constexpr double TAU = 2 * std::numbers::pi;
constexpr int STRIP_WIDTH = 800;

// A 4 x 4 ordered-dither threshold in [0, 1): gradients step through palette tones on the grid.
double bayer(int x, int y) {
    static constexpr int M[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (M[y & 3][x & 3] + 0.5) / 16.0;
}

// The tone of a ramp at position t in [0, 1], dithered.
Rgba ramp(const std::vector<Rgba>& tones, double t, int x, int y) {
    t = std::clamp(t, 0.0, 1.0) * double(tones.size() - 1);
    int i = int(t);
    double f = t - i;
    if (i >= int(tones.size()) - 1) return tones.back();
    return f > bayer(x, y) ? tones[size_t(i) + 1] : tones[size_t(i)];
}

uint32_t hash(int x, int y, uint64_t seed) {
    uint64_t h = uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull ^ uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full ^ seed;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return uint32_t(h);
}

// --- sky ----------------------------------------------------------------------------------------

Canvas skyGradient() {
    Canvas c(8, 640);
    c.fill(pal::W);
    return c;
}

Canvas nightSky() {
    // 534 x 427 doubled covers an 800 x 640 view at the three-quarter scale it is drawn with.
    const int w = 534, h = 427;
    Canvas c(w, h);
    const std::vector<Rgba> tones = {rgb(0x07081a), rgb(0x0d1030), rgb(0x141a45), pal::U1, rgb(0x2a2660)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double t = double(y) / h * 0.75;
            // A faint band of far stars across the sky, from low left to high right.
            double band = std::exp(-std::pow((y - (h * 0.85 - x * 0.55)) / 55.0, 2));
            double cloud = 0.5 + 0.5 * std::sin(x * 0.031 + std::sin(y * 0.05) * 2) * std::cos(y * 0.027);
            c.set(x, y, ramp(tones, t + band * (0.25 + 0.15 * cloud), x, y));
            uint32_t r = hash(x, y, 77);
            if (r % 1000 < uint32_t(2 + band * 12)) c.set(x, y, mix(c.get(x, y), pal::G5, 0.35 + (r >> 12) % 40 / 100.0));
        }
    return c.scaled(2);
}

Canvas sun() {
    Canvas c(32, 32);
    c.ellipse(2, 2, 28, 28, withAlpha(pal::Y2, 70));
    c.ellipse(4, 4, 24, 24, withAlpha(pal::Y2, 130));
    c.ellipse(6, 6, 20, 20, rgb(0xfff7c8));
    c.ellipse(8, 8, 16, 16, pal::W);
    c.rect(11, 10, 3, 2, rgb(0xfffdf0));
    return c.scaled(2);
}

Canvas moon() {
    Canvas c(22, 22);
    c.ellipse(1, 1, 20, 20, pal::G6);
    // Maria and craters, darker toward the lower right.
    c.ellipse(5, 6, 6, 5, pal::G5);
    c.ellipse(12, 11, 5, 6, pal::G5);
    c.ellipse(8, 14, 3, 3, pal::G4);
    c.ellipse(13, 4, 3, 3, pal::G5);
    c.set(14, 5, pal::G4);
    c.ellipse(4, 13, 2, 2, pal::G4);
    c.shade(0.2, 0.25);
    c.outline(pal::G3);
    return c.scaled(2);
}

constexpr int PLANET = 48;

// A banded giant; the night face is the same disc in the dark, with a thin rim of light.
Canvas planet(bool night) {
    Canvas c(PLANET, PLANET);
    const std::vector<Rgba> day = {pal::P1, pal::P2, rgb(0x8a6fc9), pal::P3, rgb(0xc9b0f0)};
    const std::vector<Rgba> dark = {rgb(0x0e0a1e), rgb(0x1a1236), pal::P1, rgb(0x4a2c7a)};
    for (int y = 0; y < PLANET; ++y)
        for (int x = 0; x < PLANET; ++x) {
            double dx = (x + 0.5 - PLANET / 2.0) / (PLANET / 2.0 - 1), dy = (y + 0.5 - PLANET / 2.0) / (PLANET / 2.0 - 1);
            if (dx * dx + dy * dy > 1) continue;
            double bands = 0.5 + 0.5 * std::sin(y * 0.55 + std::sin(x * 0.18) * 0.9);
            double light = 1 - 0.45 * (dx + dy + 1.2) / 2.4;  // lit from the upper left
            if (!night) {
                c.set(x, y, ramp(day, bands * 0.55 + light * 0.45, x, y));
            } else {
                double rim = std::clamp(1.4 - std::hypot(dx + 0.35, dy + 0.35) * 1.3, 0.0, 1.0);
                c.set(x, y, ramp(dark, bands * 0.25 + rim * 0.75, x, y));
            }
        }
    if (!night) c.ellipse(14, 27, 7, 4, rgb(0xe9b9d9));  // a storm
    c.outline(night ? rgb(0x0a0714) : pal::P1);
    return c.scaled(2);
}

Canvas planetMask() {
    Canvas c = planet(false);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a) c.set(x, y, pal::W);
    return c;
}

// Eight star shapes, white, at their own size.
Canvas star(int frame) {
    const Rgba w = pal::W, soft = withAlpha(pal::W, 150), faint = withAlpha(pal::W, 80);
    switch (frame) {
        case 0: {
            Canvas c(3, 3);
            c.set(1, 1, w);
            c.set(0, 1, soft), c.set(2, 1, soft), c.set(1, 0, soft), c.set(1, 2, soft);
            return c;
        }
        case 1: {
            Canvas c(1, 1);
            c.set(0, 0, w);
            return c;
        }
        case 2: {
            Canvas c(2, 2);
            c.fill(w);
            return c;
        }
        case 3: {
            Canvas c(2, 2);
            c.fill(soft);
            c.set(0, 0, w);
            return c;
        }
        case 4: {
            Canvas c(4, 4);
            c.rect(1, 0, 2, 4, soft);
            c.rect(0, 1, 4, 2, soft);
            c.rect(1, 1, 2, 2, w);
            return c;
        }
        case 5: {
            Canvas c(5, 5);
            c.hline(0, 4, 2, faint);
            c.vline(2, 0, 4, faint);
            c.hline(1, 3, 2, soft);
            c.vline(2, 1, 3, soft);
            c.set(2, 2, w);
            return c;
        }
        case 6: {
            Canvas c(5, 5);
            for (int i = 0; i < 5; ++i) c.set(i, i, faint), c.set(4 - i, i, faint);
            c.set(2, 2, w);
            c.set(1, 2, soft), c.set(3, 2, soft), c.set(2, 1, soft), c.set(2, 3, soft);
            return c;
        }
        default: {
            Canvas c(7, 7);
            c.hline(0, 6, 3, faint);
            c.vline(3, 0, 6, faint);
            c.hline(2, 4, 3, soft);
            c.vline(3, 2, 4, soft);
            c.set(3, 3, w);
            return c;
        }
    }
}

// A puffy cloud: overlapping domes on a flat base, lit from above.
Canvas cloud(int frame) {
    static constexpr int SIZES[][2] = {{96, 36}, {72, 28}, {120, 40}, {60, 24}, {88, 34}};
    const int w = SIZES[frame][0], h = SIZES[frame][1];
    Canvas c(w, h);
    Dice dice(uint64_t(frame) * 31 + 5);
    const int base = h - 4;
    int x = 4;
    while (x < w - 10) {
        int r = dice.range(h / 4, h / 2 - 2);
        if (x + 2 * r > w - 4) r = (w - 4 - x) / 2;
        if (r < 4) break;
        int top = base - r - dice.range(0, r / 2);
        c.ellipse(x, top, 2 * r, 2 * (base - top), pal::W);
        x += r + dice.range(r / 3, r);
    }
    c.rect(4, base - 4, w - 8, 4, pal::W);
    for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
            if (!c.get(xx, y).a) continue;
            // Shadowed underneath: grey toward the base, dithered.
            double t = std::clamp((y - (base - 12.0)) / 14.0, 0.0, 1.0);
            c.set(xx, y, ramp({pal::W, pal::G6, pal::G5}, t, xx, y));
        }
    c.outline(pal::G4);
    return c.scaled(2);
}

// A ridge line: a sum of waves that repeat across the strip's width (in drawn pixels).
struct Wave {
    int cycles;
    double amplitude, phase;
};
double ridge(const std::vector<Wave>& waves, double base, int x, int width) {
    double y = base;
    for (const Wave& w : waves) y += w.amplitude * std::sin(TAU * w.cycles * x / width + w.phase);
    return y;
}

// The four landscape strips, back to front, drawn at half size.
Canvas landscape(int frame) {
    const int w = STRIP_WIDTH / 2;
    switch (frame) {
        case 0: {  // far mountains with snow, hazy blue
            const int h = 160;
            Canvas c(w, h);
            std::vector<Wave> waves = {{2, 22, 0.3}, {5, 14, 1.7}, {9, 7, 0.9}, {17, 3, 2.2}};
            for (int x = 0; x < w; ++x) {
                double top = ridge(waves, 52, x, w);
                // Sharpen the peaks.
                double peak = std::abs(std::sin(TAU * 7 * x / w + 0.4));
                top -= peak * peak * 14;
                for (int y = std::max(0, int(top)); y < h; ++y) {
                    double depth = (y - top) / double(h - top);
                    Rgba col = ramp({rgb(0xb8c8e8), rgb(0x8fa6d6), rgb(0x7186c0), rgb(0x5f72ad)}, depth * 1.4, x, y);
                    if (y - top < 6 + 3 * std::sin(x * 0.7) && top < 46) col = rgb(0xeef2fb);  // snow
                    // Light faces to the left of each slope.
                    if (ridge(waves, 52, x + 1, w) - peak * peak * 14 > top && depth < 0.5) col = mix(col, pal::W, 0.25);
                    c.set(x, y, col);
                }
            }
            return c.scaled(2);
        }
        case 1: {  // rolling blue-green hills
            const int h = 200;
            Canvas c(w, h);
            std::vector<Wave> waves = {{3, 12, 2.0}, {7, 6, 0.2}, {13, 3, 1.1}};
            for (int x = 0; x < w; ++x) {
                double top = ridge(waves, 30, x, w);
                for (int y = std::max(0, int(top)); y < h; ++y) {
                    double depth = (y - top) / 60.0;
                    c.set(x, y, ramp({rgb(0x6fa89a), rgb(0x4e8a86), rgb(0x3c6f78), rgb(0x2f5a6a)}, depth, x, y));
                }
            }
            return c.scaled(2);
        }
        case 2: {  // near hills under a line of round trees; solid down to the lowest strip
            const int h = 224;
            Canvas c(w, h);
            std::vector<Wave> waves = {{2, 10, 0.7}, {5, 7, 2.6}, {11, 3, 0.4}};
            for (int x = 0; x < w; ++x) {
                double top = ridge(waves, 44, x, w);
                for (int y = std::max(0, int(top)); y < h; ++y) {
                    double depth = (y - top) / 50.0;
                    c.set(x, y, ramp({pal::N3, pal::N2, rgb(0x2a5f3a), pal::N1}, depth, x, y));
                }
            }
            // Trees stand on the ridge every few steps; the waves repeat, so do the trees.
            for (int i = 0; i < 40; ++i) {
                int x = i * w / 40 + int(hash(i, 0, 9) % 5);
                int top = int(ridge(waves, 44, x, w));
                int r = 4 + int(hash(i, 1, 9) % 4);
                c.rect(x - 1, top - 4, 2, 6, pal::B2);
                for (int dx : {-w, 0, w}) {
                    c.ellipse(x - r + dx, top - 4 - 2 * r, 2 * r, 2 * r, pal::N2);
                    c.ellipse(x - r + 1 + dx, top - 3 - 2 * r, r, r, pal::N3);
                }
            }
            return c.scaled(2);
        }
        default: {  // dark earth that fills the view below: opaque and seamless downward
            const int h = 144;
            Canvas c(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    double strata = 0.5 + 0.5 * std::sin(TAU * 3 * y / h + std::sin(TAU * 4 * x / w) * 0.8);
                    c.set(x, y, ramp({pal::N1, rgb(0x1b3a28), rgb(0x16301f)}, strata * 0.6 + 0.2, x, y));
                }
            return c.scaled(2);
        }
    }
}

// The molten core along the bottom of the world: flowing light through dark rock, seamless
// across pieces; eight frames of one cycle.
Canvas core(int frame) {
    const int n = 64;
    Canvas c(n, n);
    const double phase = TAU * frame / 8;
    const std::vector<Rgba> tones = {pal::R1, pal::R2, pal::R3, pal::O1, pal::O2, pal::Y1, pal::Y2};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double a = std::sin(TAU * 2 * x / n + std::sin(TAU * y / n + phase) * 1.5);
            double b = std::sin(TAU * 3 * x / n - phase + TAU * 2 * y / n);
            double heat = 0.45 + 0.25 * a + 0.2 * b + 0.35 * y / n;  // hotter toward the depths
            c.set(x, y, ramp(tones, heat, x, y));
        }
    return c.scaled(2);
}

// --- ships --------------------------------------------------------------------------------------

constexpr int SHIP_W = 128, SHIP_H = 64;

// The hull's outline, shared by the hull and its lights.
void shipHull(Canvas& c) {
    c.polygon({{8, 30}, {24, 22}, {52, 18}, {100, 18}, {120, 26}, {124, 32}, {116, 38}, {90, 42}, {30, 42}, {12, 38}},
              pal::G4);
    c.ellipse(46, 6, 36, 24, pal::G5);  // the bridge dome
    c.ellipse(52, 9, 24, 12, pal::U2);  // its glass
    c.rect(20, 40, 22, 8, pal::G3);     // engine pods
    c.rect(86, 40, 22, 8, pal::G3);
    c.rect(24, 47, 14, 3, pal::G2);
    c.rect(90, 47, 14, 3, pal::G2);
    c.rect(14, 30, 104, 3, pal::G3);    // the belt
    for (int x = 26; x < 104; x += 8) c.rect(x, 24, 4, 3, pal::G1);  // dark windows
}

Canvas flyShip() {
    Canvas c(SHIP_W, SHIP_H);
    shipHull(c);
    c.shade();
    c.outline();
    return c.scaled(2);
}

Canvas flyShipGlow() {
    Canvas c(SHIP_W, SHIP_H);
    for (int x = 26; x < 104; x += 8) c.rect(x, 24, 4, 3, pal::Y1);
    c.set(9, 31, pal::R3);      // port light
    c.set(122, 31, pal::N3);    // starboard light
    c.rect(60, 11, 6, 2, withAlpha(pal::U4, 170));  // glint on the dome
    return c.scaled(2);
}

Canvas flyShipEngineGlow() {
    Canvas c(SHIP_W, SHIP_H);
    for (int cx : {31, 97}) {
        c.ellipse(cx - 9, 49, 18, 14, withAlpha(pal::U4, 60));
        c.ellipse(cx - 6, 49, 12, 10, withAlpha(pal::U4, 130));
        c.ellipse(cx - 4, 49, 8, 6, withAlpha(pal::C1, 220));
        c.rect(cx - 2, 49, 4, 2, pal::W);
    }
    return c.scaled(2);
}

Canvas smallShip(bool glow) {
    Canvas c(34, 16);
    if (!glow) {
        c.polygon({{2, 9}, {8, 5}, {22, 4}, {31, 8}, {28, 11}, {6, 12}}, pal::G5);
        c.ellipse(14, 2, 10, 6, pal::U2);
        c.rect(4, 11, 8, 3, pal::G3);
        for (int x = 9; x < 26; x += 4) c.rect(x, 7, 2, 2, pal::G1);
        c.shade();
        c.outline();
    } else {
        for (int x = 9; x < 26; x += 4) c.rect(x, 7, 2, 2, pal::Y1);
        c.rect(1, 12, 3, 2, withAlpha(pal::C1, 200));  // exhaust
        c.set(31, 8, pal::R3);
    }
    return c.scaled(2);
}

}  // namespace

std::vector<NamedPicture> drawEarthSky() {
    std::vector<NamedPicture> out;
    out.push_back({"sky", skyGradient()});
    out.push_back({"night_sky", nightSky()});
    out.push_back({"sun", sun()});
    out.push_back({"moon", moon()});
    out.push_back({"planet_day", planet(false)});
    out.push_back({"planet_night", planet(true)});
    out.push_back({"planet_mask", planetMask()});
    for (int i = 0; i < 8; ++i) out.push_back({"star_" + std::to_string(i), star(i)});
    for (int i = 0; i < 4; ++i) out.push_back({"background_" + std::to_string(i), landscape(i)});
    for (int i = 0; i < 5; ++i) out.push_back({"cloud_" + std::to_string(i), cloud(i)});
    for (int i = 0; i < 8; ++i) out.push_back({"core_" + std::to_string(i), core(i)});
    return out;
}

std::vector<NamedPicture> drawFlyShips() {
    return {{"fly_ship", flyShip()},
            {"fly_ship_glow", flyShipGlow()},
            {"fly_ship_engine_glow", flyShipEngineGlow()},
            {"small_fly_ship", smallShip(false)},
            {"small_fly_ship_glow", smallShip(true)}};
}

}  // namespace tessaly::imagegen
