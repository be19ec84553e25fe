// The "tiles" atlas: one sheet per block row laid out in exactly the cells its class reads, the
// glow overlays of lit blocks, the wall sheets and the edge-shadow frames.
//
// Everything is drawn at 16 pixels a tile and doubled, like the item icons, from the same
// palette. Terrain fills its tiles edge to edge with patterns that repeat every tile, so
// neighbours join without a seam; objects are outlined around their silhouette only. Each 32-pixel
// cell's right column and bottom row are copied into the gutter beside it, so a tile drawn
// scaled (with filtering) never picks up a gap.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

constexpr int T = 16;      // drawn pixels per tile before doubling
constexpr int CELL = 32;   // pixels per tile in the atlas
constexpr int PITCH = 33;  // a cell and its gutter

bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// A periodic hash: the same value at (x, y) and (x + 16, y), so patterns tile.
uint32_t noise(int x, int y, uint64_t seed) {
    uint64_t h = uint64_t(x & 15) * 0x9E3779B97F4A7C15ull ^ uint64_t(y & 15) * 0xC2B2AE3D27D4EB4Full ^ seed;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return uint32_t(h);
}
bool chance(int x, int y, uint64_t seed, double p) { return (noise(x, y, seed) % 1000) < uint32_t(p * 1000); }

Rgba darker(Rgba c, double t) { return withAlpha(mix(c, pal::INK, t), c.a); }
Rgba lighter(Rgba c, double t) { return withAlpha(mix(c, pal::W, t), c.a); }

void finishObject(Canvas& c) {
    c.shade();
    c.outline();
}

// A sheet drawn at 16 pixels a cell, turned into the atlas layout.
Canvas toSheet(const Canvas& small) {
    if (small.width() % T || small.height() % T) throw std::runtime_error("sheet not made of whole tiles");
    int cols = small.width() / T, rows = small.height() / T;
    Canvas big = small.scaled(2);
    Canvas out(cols * PITCH - 1, rows * PITCH - 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x) out.set(c * PITCH + x, r * PITCH + y, big.get(c * CELL + x, r * CELL + y));
    for (int c = 0; c + 1 < cols; ++c)
        for (int y = 0; y < out.height(); ++y) out.set(c * PITCH + CELL, y, out.get(c * PITCH + CELL - 1, y));
    for (int r = 0; r + 1 < rows; ++r)
        for (int x = 0; x < out.width(); ++x) out.set(x, r * PITCH + CELL, out.get(x, r * PITCH + CELL - 1));
    return out;
}

// Places the picture p into the sheet at tile (c, r).
void put(Canvas& sheet, const Canvas& p, int c, int r) {
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) sheet.set(c * T + x, r * T + y, p.get(x, y));
}

Canvas flippedV(const Canvas& c) {
    Canvas out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.set(x, c.height() - 1 - y, c.get(x, y));
    return out;
}

// A quarter turn clockwise.
Canvas turned(const Canvas& c) {
    Canvas out(c.height(), c.width());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.set(c.height() - 1 - y, x, c.get(x, y));
    return out;
}

// Moves the content so that its lowest opaque row sits on the bottom edge (or its top on the top).
Canvas anchored(const Canvas& c, bool bottom) {
    int lo = -1, hi = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a) {
                if (hi < 0) hi = y;
                lo = y;
            }
    if (lo < 0) return c;
    int shift = bottom ? c.height() - 1 - lo : -hi;
    return c.region(0, -shift, c.width(), c.height());
}

// --- terrain ---------------------------------------------------------------------------------

Canvas speckled(uint64_t seed, Rgba base, Rgba a, Rgba b, double pa, double pb) {
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            c.set(x, y, chance(x, y, seed, pa) ? a : chance(x, y, seed ^ 0x55, pb) ? b : base);
    return c;
}

Canvas stone(uint64_t seed, Rgba base = pal::G4, Rgba dark = pal::G3, Rgba light = pal::G5) {
    Canvas c = speckled(seed, base, dark, light, 0.16, 0.10);
    Dice d(seed);
    for (int i = 0; i < 2; ++i) {  // a short crack, kept clear of the edges
        int x = d.range(2, 11), y = d.range(2, 11);
        c.line(x, y, x + d.range(1, 3), y + d.range(1, 3), darker(dark, 0.25));
    }
    return c;
}

Canvas dirt(uint64_t seed) {
    Canvas c = speckled(seed, pal::B3, pal::B2, pal::B4, 0.2, 0.08);
    Dice d(seed);
    for (int i = 0; i < 2; ++i) c.set(d.range(1, 14), d.range(1, 14), pal::G4);  // pebbles
    return c;
}

// Warm reddish-brown earth, denser than dirt: a fine darker grain, flat streaks where it settled
// in layers, and a pebble or two.
Canvas clay(uint64_t seed) {
    const Rgba base = mix(pal::B3, pal::R2, 0.4), grain = mix(pal::B2, pal::R1, 0.4), light = mix(pal::B4, pal::R3, 0.3);
    Canvas c = speckled(seed, base, grain, light, 0.16, 0.06);
    Dice d(seed);
    for (int i = 0; i < 3; ++i) {
        const int x = d.range(0, 12), y = d.range(1, 14);
        c.hline(x, x + d.range(2, 3), y, grain);
    }
    const int sx = d.range(1, 11), sy = d.range(2, 13);
    c.hline(sx, sx + 2, sy, light);
    for (int i = 0; i < 2; ++i) {  // pebbles, lit on top
        const int x = d.range(2, 13), y = d.range(2, 12);
        c.set(x, y, pal::G4), c.set(x, y + 1, pal::G2);
    }
    return c;
}

Canvas oreBlock(uint64_t seed, Rgba light, Rgba mid, Rgba dark) {
    Canvas c = stone(seed);
    Dice d(seed * 7 + 1);
    for (int i = 0; i < 3; ++i) {  // veins of three or four pixels across, kept off the edges
        int x = 2 + (i % 2) * 6 + d.range(0, 2), y = 2 + i * 4 + d.range(0, 1);
        c.rect(x, y, 3, 2, mid);
        c.set(x + 1, y - 1, mid), c.set(x + 3, y + 1, mid);
        c.hline(x, x + 3, y + 2, dark);
        c.set(x, y, light), c.set(x + 1, y - 1, light);
    }
    return c;
}

Canvas bricks(uint64_t seed, Rgba brick, Rgba hi, Rgba mortar, Rgba speck) {
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            int row = y / 4, off = (row % 2) * 4;
            bool mortarRow = y % 4 == 3, mortarCol = (x + off) % 8 == 7;
            Rgba p = mortarRow || mortarCol ? mortar : ((y % 4 == 0 || (x + off) % 8 == 0) ? hi : brick);
            if (!mortarRow && !mortarCol && chance(x, y, seed, 0.07)) p = speck;
            c.set(x, y, p);
        }
    return c;
}

Canvas planks(uint64_t seed, bool horizontal) {
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            int a = horizontal ? y : x, b = horizontal ? x : y;
            int board = a / 4;
            bool seam = a % 4 == 3 || (b + board * 5 + int(seed % 3) * 3) % 16 == 0;
            Rgba p = seam ? pal::B2 : (a % 4 == 0 ? pal::B5 : pal::B4);
            if (!seam && chance(x, y, seed, 0.06)) p = pal::B3;  // grain
            c.set(x, y, p);
        }
    return c;
}

Canvas logFace(uint64_t seed) {
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            Rgba p = x % 4 == 0 ? pal::B2 : (x % 4 == 1 ? pal::B4 : pal::B3);
            if (chance(x, y, seed, 0.05)) p = pal::B1;
            c.set(x, y, p);
        }
    return c;
}

Canvas metalPlates(uint64_t seed, Ramp r, bool moss) {
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            Rgba p = r.mid;
            if (x % 8 == 0 || y % 8 == 0) p = r.light;
            if (x % 8 == 7 || y % 8 == 7) p = r.dark;
            c.set(x, y, p);
        }
    for (int q = 0; q < 4; ++q) c.set(2 + (q % 2) * 8, 2 + (q / 2) * 8, r.dark);  // rivets
    if (moss)
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if ((y < 4 && chance(x, y, seed, 0.5)) || chance(x, y, seed ^ 9, 0.07))
                    c.set(x, y, chance(x, y, seed ^ 3, 0.5) ? pal::N3 : pal::N2);
    return c;
}

Canvas glass(Rgba tint) {
    Canvas c(T, T);
    c.fill(withAlpha(tint, 90));
    c.frame(0, 0, T, T, withAlpha(mix(tint, pal::W, 0.3), 220));
    c.line(3, 8, 8, 3, withAlpha(pal::W, 220));
    c.line(4, 9, 9, 4, withAlpha(pal::W, 140));
    c.line(9, 13, 13, 9, withAlpha(pal::W, 180));
    return c;
}

Canvas designer(Rgba k) {
    Canvas c(T, T);
    c.fill(k);
    c.frame(0, 0, T, T, darker(k, 0.25));
    c.hline(1, 14, 1, lighter(k, 0.25));
    c.vline(1, 1, 14, lighter(k, 0.2));
    c.rect(6, 6, 4, 4, lighter(k, 0.2));
    return c;
}

Canvas cage(Rgba k) {
    Canvas c(T, T);
    for (int i = 0; i < T; i += 4) c.vline(i, 0, 15, k), c.hline(0, 15, i, k);
    for (int i = 0; i < T; i += 4) c.set(i, i, lighter(k, 0.3));
    return c;
}

Canvas cobbles(uint64_t seed) {
    Canvas c(T, T);
    c.fill(pal::G2);
    Dice d(seed);
    for (int i = 0; i < 8; ++i) {
        int x = (i % 3) * 6 - ((i / 3) % 2) * 3, y = (i / 3) * 6 - 1;
        Rgba k = d.chance(0.5) ? pal::G4 : pal::G5;
        c.ellipse(x, y, 6, 5, k);
        c.ellipse(x + 16, y, 6, 5, k);  // what leaves one side comes back on the other
    }
    return c;
}

Canvas fleece() {
    Canvas c(T, T);
    c.fill(pal::G6);
    for (int y = 1; y < T; y += 4)
        for (int x = (y / 4) % 2 * 2; x < T; x += 4) c.set(x, y, pal::G5), c.set(x + 1, y, pal::G4);
    return c;
}

Canvas roof(uint64_t seed) {
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            int row = y / 4, off = (row % 2) * 4;
            int u = (x + off) % 8, v = y % 4;
            Rgba p = pal::R2;
            if (v == 3 || (v >= 2 && (u == 0 || u == 7))) p = pal::R1;
            else if (v == 0) p = pal::R3;
            if (chance(x, y, seed, 0.04)) p = pal::R4;
            c.set(x, y, p);
        }
    return c;
}

Canvas leaves(uint64_t seed) {
    Canvas c = speckled(seed, pal::N2, pal::N3, pal::N1, 0.3, 0.15);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (chance(x, y, seed ^ 77, 0.05)) c.set(x, y, pal::N4);
    return c;
}

Canvas grass(uint64_t seed) {
    Canvas c = dirt(seed);
    for (int x = 0; x < T; ++x) {
        int depth = 3 + int(noise(x, 0, seed) % 3);
        for (int y = 0; y < depth; ++y) c.set(x, y, y == 0 ? pal::N4 : pal::N3);
        c.set(x, depth, pal::N2);
    }
    return c;
}

// Four looks of one material: the pattern with four seeds.
using Face = std::function<Canvas(uint64_t)>;
Canvas variants(const Face& face, uint64_t seed, int count = 4) {
    Canvas sheet(count * T, T);
    for (int v = 0; v < count; ++v) put(sheet, face(seed + uint64_t(v) * 1013), v, 0);
    return sheet;
}

// --- objects ---------------------------------------------------------------------------------

// The item's 16 x 16 shape stretched over w x h tiles, whole pixels only, shaded and outlined.
Canvas object(const std::string& item, int w, int h) {
    Canvas s = itemShapeNamed(item);
    if (!s.width()) throw std::runtime_error("no item picture " + item);
    Canvas c(w * T, h * T);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, s.get(x / w, y / h));
    finishObject(c);
    return c;
}

// A small object in four looks: as drawn, mirrored, and both nudged by a pixel.
Canvas smallVariants(Canvas one, bool bottom) {
    Canvas sheet(4 * T, T);
    for (int v = 0; v < 4; ++v) {
        Canvas p = v % 2 ? one.flippedH() : one;
        if (v >= 2) p = p.region(v == 2 ? -1 : 1, 0, T, T);
        if (bottom) p = anchored(p, true);
        finishObject(p);
        put(sheet, p, v, 0);
    }
    return sheet;
}

Canvas plant(const std::string& item, bool bottom = true) { return smallVariants(itemShapeNamed(item), bottom); }

Canvas tallGrass() {
    Canvas one(T, T);
    for (int i = 0; i < 6; ++i) {
        int x = 2 + i * 2, top = 6 + (i * 5) % 6;
        one.line(x, 15, x + (i % 3) - 1, top, i % 2 ? pal::N3 : pal::N2);
    }
    one.set(4, 7, pal::N4), one.set(10, 8, pal::N4);
    return smallVariants(one, true);
}

// A framed painting over w x h tiles; the scene follows the seed.
Canvas painting(int w, int h, uint64_t seed, Rgba frameC) {
    Canvas c(w * T, h * T);
    Dice d(seed);
    int x0 = 1, y0 = 1, pw = c.width() - 2, ph = c.height() - 2;
    Rgba sky = std::vector<Rgba>{pal::U4, pal::O2, pal::P3, pal::U3, pal::R4, pal::C1, pal::Y2}[d.range(0, 6)];
    Rgba land = std::vector<Rgba>{pal::N3, pal::N2, pal::B4, pal::G4, pal::U2}[d.range(0, 4)];
    int horizon = y0 + ph / 3 + d.range(0, ph / 3);
    for (int y = y0; y < y0 + ph; ++y)
        for (int x = x0; x < x0 + pw; ++x) c.set(x, y, y < horizon ? sky : land);
    for (int i = 0; i < 1 + w; ++i) {
        int hx = x0 + d.range(0, pw - 8), hw = 6 + d.range(0, 8);
        c.ellipse(hx, horizon - hw / 3, hw, hw / 2 + 2, darker(land, 0.15 * (i % 2)));
    }
    if (d.chance(0.7)) c.ellipse(x0 + d.range(2, pw - 6), y0 + 2, 4, 4, pal::Y2);  // a sun
    if (d.chance(0.6)) {  // a tree
        int tx = x0 + d.range(3, pw - 5);
        c.vline(tx, horizon - 4, horizon + 1, pal::B2);
        c.ellipse(tx - 2, horizon - 8, 5, 5, pal::N2);
    }
    c.frame(0, 0, c.width(), c.height(), frameC);
    c.frame(1, 1, c.width() - 2, c.height() - 2, darker(frameC, 0.3));
    c.outline();
    return c;
}

// Stores facing in the column: the left-facing picture, then the right-facing one beside it.
Canvas facingColumns(const Canvas& left) {
    Canvas sheet(left.width() * 2, left.height());
    put(sheet, left, 0, 0);
    put(sheet, left.flippedH(), left.width() / T, 0);
    return sheet;
}

Canvas facingRows(const Canvas& left) {
    Canvas sheet(left.width(), left.height() * 2);
    put(sheet, left, 0, 0);
    put(sheet, left.flippedH(), 0, left.height() / T);
    return sheet;
}

// The crashed ship: its hull lies tilted from the tail, up on the left, to the nose dug into the
// ground on the right, so the six cells no placement covers (under the tail, over the nose) stay
// clear.
Canvas spaceShip() {
    Canvas c(6 * T, 5 * T);
    // A point of the hull: t along its axis from tail to nose, n across it.
    const double ax = 12, ay = 12, bx = 86, by = 72;
    const double len = std::hypot(bx - ax, by - ay);
    const double ux = (bx - ax) / len, uy = (by - ay) / len;
    auto at = [&](double t, double n) {
        return Pt{int(std::lround(ax + t * (bx - ax) - n * uy)), int(std::lround(ay + t * (by - ay) + n * ux))};
    };
    c.polygon({at(0.08, -10), at(-0.05, -9), at(-0.05, 9), at(0.08, 10)}, pal::G3);  // the nozzle
    c.polygon({at(0.04, -12), at(0.24, -12), at(0.11, -21)}, pal::R2);                  // the fins
    c.polygon({at(0.04, 12), at(0.24, 12), at(0.11, 21)}, pal::R2);
    c.polygon({at(0.08, -12), at(0.8, -12), at(0.92, -7), at(1, 0), at(0.92, 7), at(0.8, 12), at(0.08, 12)}, pal::G5);
    c.polygon({at(0.5, -12), at(0.57, -12), at(0.57, 12), at(0.5, 12)}, pal::R3);  // the stripe
    c.polygon({at(0.84, -10), at(0.92, -7), at(1, 0), at(0.92, 7), at(0.84, 10)}, pal::R3);  // the nose cone
    const Pt window = at(0.36, -1);
    c.ellipse(window.x - 6, window.y - 6, 13, 13, pal::G2);
    c.ellipse(window.x - 4, window.y - 4, 9, 9, pal::U3);
    c.rect(window.x - 2, window.y - 2, 3, 2, pal::U4);
    // Dents and a crack where it struck.
    const Pt dent = at(0.7, -4);
    c.line(dent.x, dent.y, dent.x + 5, dent.y + 2, pal::G3);
    c.line(dent.x + 5, dent.y + 2, dent.x + 4, dent.y + 7, pal::G3);
    const Pt scratch = at(0.25, 6);
    c.line(scratch.x, scratch.y, scratch.x + 7, scratch.y + 5, pal::G4);
    // Earth thrown up round the nose.
    for (auto [x, y, w] : std::vector<std::array<int, 3>>{{58, 75, 7}, {66, 73, 4}, {90, 70, 5}, {86, 76, 9}, {72, 77, 6}})
        c.rect(x, y, w, 80 - y, pal::B2);
    finishObject(c);
    // A wisp of smoke from the cold nozzle, above the outline.
    c.ellipse(1, 0, 8, 5, withAlpha(pal::G5, 150));
    c.ellipse(6, 2, 6, 4, withAlpha(pal::G6, 120));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {4, 0}, {5, 0}, {5, 1}, {5, 2}})
        c.rect(x * T, y * T, T, T, Rgba{});
    return c;
}

// --- doors, plates, ladders, traps -----------------------------------------------------------

Ramp doorRamp(const std::string& n) {
    if (has(n, "IRON")) return {pal::G6, pal::G5, pal::G3};
    if (has(n, "GOLD")) return {pal::Y2, pal::Y1, pal::O1};
    if (has(n, "TECHNO")) return {pal::G4, pal::G2, pal::G1};
    return {pal::B4, pal::B3, pal::B2};
}

// A door leaf two tiles high, seen from the front.
Canvas doorLeaf(const std::string& n, int width) {
    Ramp r = doorRamp(n);
    Canvas c(T, 2 * T);
    int x0 = (T - width) / 2;
    c.rect(x0, 1, width, 31, r.mid);
    c.frame(x0 + 2, 3, width - 4, 11, r.dark);
    c.frame(x0 + 2, 17, width - 4, 12, r.dark);
    if (has(n, "WINDOW")) c.rect(x0 + 3, 4, width - 6, 9, withAlpha(pal::U4, 170));
    if (has(n, "TECHNO")) c.vline(x0 + width / 2, 4, 28, pal::C1);
    c.set(x0 + width - 3, 16, pal::Y1), c.set(x0 + width - 3, 17, pal::O1);  // the handle
    finishObject(c);
    return c;
}

Canvas closedDoor(const std::string& n) { return doorLeaf(n, 10); }

// Swung left: column 0 holds the open leaf, edge on; column 1 the empty frame at the hinge.
Canvas openedDoor(const std::string& n) {
    Ramp r = doorRamp(n);
    Canvas left(2 * T, 2 * T);
    Canvas leaf(T, 2 * T);
    leaf.polygon({{9, 1}, {15, 0}, {15, 31}, {9, 30}}, r.mid);
    leaf.vline(11, 4, 27, r.dark);
    if (has(n, "WINDOW")) leaf.rect(12, 4, 2, 9, withAlpha(pal::U4, 170));
    finishObject(leaf);
    Canvas frame(T, 2 * T);
    frame.rect(0, 0, 2, 32, r.dark);
    frame.rect(14, 0, 2, 32, r.dark);
    frame.rect(0, 0, 16, 2, r.dark);
    finishObject(frame);
    put(left, leaf, 0, 0);
    put(left, frame, 1, 0);
    return facingColumns(left);
}

Canvas gnomeDoorClosed() {
    Canvas c(T, T);
    c.ellipse(2, 1, 12, 14, pal::B3);
    c.rect(2, 8, 12, 8, pal::B3);
    c.vline(5, 3, 15, pal::B2), c.vline(8, 2, 15, pal::B2), c.vline(11, 3, 15, pal::B2);
    c.set(11, 9, pal::Y1);
    finishObject(c);
    return c;
}

// Row = side, column = position in the world: swung left, the leaf lies in column 0.
Canvas gnomeDoorOpened() {
    Canvas row(2 * T, T);
    Canvas leaf(T, T);
    leaf.polygon({{10, 2}, {15, 0}, {15, 15}, {10, 15}}, pal::B3);
    leaf.vline(12, 3, 14, pal::B2);
    finishObject(leaf);
    Canvas frame(T, T);
    frame.ring(1, 1, 14, 15, 2, pal::B2);
    frame.rect(1, 8, 2, 8, pal::B2), frame.rect(13, 8, 2, 8, pal::B2);
    finishObject(frame);
    put(row, leaf, 0, 0);
    put(row, frame, 1, 0);
    Canvas sheet(2 * T, 2 * T);
    put(sheet, row, 0, 0);
    put(sheet, row.flippedH(), 0, 1);
    return sheet;
}

Canvas trapdoorClosed() {
    Canvas c(T, T);
    c.rect(0, 0, 16, 4, pal::B3);
    c.vline(5, 0, 3, pal::B2), c.vline(10, 0, 3, pal::B2);
    c.hline(0, 15, 3, pal::B2);
    return c;
}

// Column = side, row = position in the world: swung up, the leaf stands in row 0.
Canvas trapdoorOpened() {
    Canvas leaf(T, T);
    leaf.rect(0, 0, 4, 16, pal::B3);
    leaf.hline(0, 3, 5, pal::B2), leaf.hline(0, 3, 10, pal::B2);
    leaf.vline(3, 0, 15, pal::B2);
    Canvas hinge(T, T);
    hinge.rect(0, 0, 3, 3, pal::B2);
    hinge.rect(13, 0, 3, 3, pal::B2);
    Canvas sheet(2 * T, 2 * T);
    put(sheet, leaf, 0, 0);
    put(sheet, hinge, 0, 1);
    put(sheet, hinge, 1, 0);
    put(sheet, flippedV(leaf), 1, 1);
    return sheet;
}

// Row 0 the lower half of the tile, row 1 the upper half; four looks.
Canvas plates(const std::string& material, uint64_t seed, bool retracted = false) {
    Canvas sheet(4 * T, 2 * T);
    for (int v = 0; v < 4; ++v) {
        Canvas face = materialSurface(material, seed + uint64_t(v) * 31);
        Canvas half(T, T / 2);
        for (int y = 0; y < T / 2; ++y)
            for (int x = 0; x < T; ++x) half.set(x, y, face.get(1 + (x % 14), 1 + y + 3));
        if (retracted) half = half.region(0, -4, T, T / 2), half.rect(0, 0, T, 4, Rgba{});
        for (int x = 0; x < T; ++x) {
            if (!retracted) half.set(x, 0, lighter(half.get(x, 0), 0.35));
            half.set(x, T / 2 - 1, darker(half.get(x, T / 2 - 1), 0.4));
        }
        put(sheet, half.region(0, -8, T, T), v, 0);
        put(sheet, half, v, 1);
    }
    return sheet;
}

Canvas ladder(Ramp r) {
    Canvas one(T, T);
    one.vline(3, 0, 15, r.mid), one.vline(4, 0, 15, r.dark);
    one.vline(11, 0, 15, r.mid), one.vline(12, 0, 15, r.dark);
    for (int y = 2; y < T; y += 5) one.hline(5, 10, y, r.light), one.hline(5, 10, y + 1, r.dark);
    Canvas sheet(4 * T, T);
    for (int v = 0; v < 4; ++v) {
        Canvas p = one;
        if (v == 1) p.set(11, 7, pal::B1);
        if (v == 2) p.set(4, 12, pal::B1), p.set(3, 3, r.light);
        if (v == 3) p.hline(6, 9, 12, pal::B1);
        put(sheet, p, v, 0);
    }
    return sheet;
}

// A trap casing facing up: metal below, its business end in the top half.
Canvas casing() { return metalPlates(3, {pal::G5, pal::G4, pal::G2}, false); }

Canvas trapUp(const std::string& n, bool active) {
    Canvas c = casing();
    if (has(n, "SPIKES")) {
        c.rect(0, 0, 16, 7, Rgba{});
        for (int i = 0; i < 4; ++i) c.polygon({{i * 4, 7}, {i * 4 + 2, 0}, {i * 4 + 4, 7}}, pal::G6);
        c.hline(0, 15, 7, pal::G2);
    } else if (has(n, "ARROW")) {
        c.rect(5, 0, 6, 5, pal::G1);
        c.rect(7, 1, 2, 4, pal::B3);
        c.set(7, 0, pal::G6), c.set(8, 0, pal::G6);
    } else {  // fire and fireball: a nozzle that glows when it fires
        c.rect(4, 0, 8, 4, pal::G1);
        c.rect(6, 1, 4, 3, active ? pal::O2 : pal::R1);
        if (active) c.rect(7, 0, 2, 2, pal::Y2);
    }
    return c;
}

Canvas facings(const Canvas& up) {  // UP, DOWN, LEFT, RIGHT
    Canvas sheet(4 * T, T);
    put(sheet, up, 0, 0);
    put(sheet, flippedV(up), 1, 0);
    put(sheet, turned(turned(turned(up))), 2, 0);
    put(sheet, turned(up), 3, 0);
    return sheet;
}

Canvas trap(const std::string& n, bool twoStates) {
    Canvas sheet(4 * T, twoStates ? 2 * T : T);
    put(sheet, facings(trapUp(n, false)), 0, 0);
    if (twoStates) put(sheet, facings(trapUp(n, true)), 0, 1);
    return sheet;
}

// Three tiles in a line, a saw blade half out of the middle; rows for UP and DOWN, columns 3 and
// 4 for LEFT and RIGHT.
Canvas sawTrap() {
    Canvas up(3 * T, T);
    up.rect(0, 8, 48, 8, pal::G4);
    up.hline(0, 47, 8, pal::G5);
    for (int x = 2; x < 48; x += 8) up.set(x, 11, pal::G2);
    up.ellipse(14, -4, 20, 20, pal::G5);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        up.set(24 + int(std::lround(11 * std::cos(a))), 6 + int(std::lround(11 * std::sin(a))), pal::G6);
    }
    up.ellipse(21, 3, 6, 6, pal::G3);
    up.rect(0, 8, 48, 8, pal::G4);  // the casing covers the blade's lower half
    up.hline(0, 47, 8, pal::G5);
    Canvas sheet(5 * T, 3 * T);
    put(sheet, up, 0, 0);
    put(sheet, flippedV(up), 0, 1);
    put(sheet, turned(turned(turned(up))), 3, 0);
    put(sheet, turned(up), 4, 0);
    return sheet;
}

// --- lit and animated ------------------------------------------------------------------------

const Rgba FLAME_CORE = pal::Y2, FLAME = pal::Y1, FLAME_EDGE = pal::O2;

// A flame of frame k whose base is at (x, y).
void flame(Canvas& c, int x, int y, int k, int size = 4) {
    int h = size + (k * 7 % 3) - 1, lean = (k % 4 == 1) - (k % 4 == 3);
    c.ellipse(x - size / 2, y - h, size, h + 1, FLAME_EDGE);
    c.ellipse(x - size / 2 + 1, y - h + 1, std::max(1, size - 2), h, FLAME);
    c.set(x + lean, y - h, FLAME_EDGE);
    c.set(x, y - 1, FLAME_CORE), c.set(x - 1 + (k % 2), y - 2, FLAME_CORE);
}

// The glow overlay: the sheet's flame and light pixels alone.
Canvas glowOf(const Canvas& sheet, const std::vector<Rgba>& colours) {
    Canvas g(sheet.width(), sheet.height());
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (std::find(colours.begin(), colours.end(), sheet.get(x, y)) != colours.end()) g.set(x, y, sheet.get(x, y));
    return g;
}
const std::vector<Rgba> FLAMES = {FLAME_CORE, FLAME, FLAME_EDGE};

// Frame across, mount down: on the wall, standing, leaning on the left, leaning on the right.
Canvas torches(bool small) {
    int frames = 9, len = small ? 5 : 7;
    Canvas sheet(frames * T, 4 * T);
    for (int mount = 0; mount < 4; ++mount)
        for (int k = 0; k < frames; ++k) {
            Canvas c(T, T);
            int bx = 8, by = mount == 1 ? 15 : 13, tx = 8, ty = by - len;
            if (mount == 2) bx = 1, by = 12, tx = 5, ty = by - len + 1;
            if (mount == 3) bx = 14, by = 12, tx = 10, ty = by - len + 1;
            c.thickLine(tx, ty, bx, by, 2, pal::B3);
            c.set(tx, ty, pal::B2);
            if (mount == 0) c.rect(tx - 1, by - 2, 4, 2, pal::G3), c.set(tx - 1, by - 2, pal::G4);  // its wall bracket
            c.outline();
            flame(c, tx + 1, ty, k, small ? 3 : 4);
            put(sheet, c, k, mount);
        }
    return sheet;
}

Canvas furnaceObject(int frame, bool lit) {
    Canvas c(3 * T, 2 * T);
    c.rect(1, 17, 46, 15, pal::G4);  // the low stove body
    c.rect(17, 6, 30, 11, pal::G4);  // the oven over the mouth and the flue beside it
    c.rect(36, 0, 9, 6, pal::G3);    // the chimney
    for (int y = 17; y < 32; y += 4) c.hline(1, 46, y, pal::G3);
    for (int y = 9; y < 17; y += 4) c.hline(17, 46, y, pal::G3);
    c.hline(17, 46, 6, pal::G5);
    c.rect(20, 20, 8, 9, pal::G1);  // the mouth, in the main tile
    if (lit) {
        flame(c, 24, 28, frame, 6);
        c.hline(20, 27, 28, pal::O1);
    }
    finishObject(c);
    return c;
}

// The lantern by its mounting, one cell each: standing on its foot, hanging from a chain, and
// held out on a bracket from the left or the right; the glass is what glows.
Canvas lampMounts() {
    Canvas sheet(4 * T, T);
    for (int m = 0; m < 4; ++m) {
        Canvas c(T, T);
        const int cx = m == 2 ? 9 : m == 3 ? 6 : 8, top = m == 0 ? 5 : 6;
        if (m == 0) c.rect(cx - 3, 14, 7, 2, pal::G3), c.vline(cx, 13, 14, pal::G2);
        if (m == 1) c.vline(cx, 0, top - 3, pal::G3);
        if (m == 2) c.hline(0, cx, 2, pal::G3), c.vline(cx, 2, top - 3, pal::G3);
        if (m == 3) c.hline(cx, 15, 2, pal::G3), c.vline(cx, 2, top - 3, pal::G3);
        c.ring(cx - 1, top - 3, 3, 3, 1, pal::G3);                         // the handle's ring
        c.polygon({{cx - 3, top + 1}, {cx, top - 1}, {cx + 3, top + 1}}, pal::G2);  // the cap
        c.rect(cx - 3, top + 1, 7, 7, pal::G2);                            // the frame
        c.rect(cx - 2, top + 2, 5, 5, pal::Y1);                            // the glass
        c.rect(cx - 1, top + 3, 3, 3, FLAME_CORE);
        c.vline(cx, top + 2, top + 6, pal::G2);                            // a bar across the glass
        c.hline(cx - 3, cx + 3, top + 8, pal::G3);
        finishObject(c);
        put(sheet, c, m, 0);
    }
    return sheet;
}

// A candle whose cup sits at (x, y) on an arm, with its flame on top; flames come after the
// outline, as a torch's do.
const Rgba WAX = pal::B5;
void candle(Canvas& c, int x, int y, Ramp metal, int height = 3) {
    c.hline(x - 1, x + 1, y, metal.mid);
    c.rect(x, y - height, 1, height, WAX);
}
void candleFlame(Canvas& c, int x, int y, int k, int height = 3) { flame(c, x, y - height, k, 3); }

// The hanging chandelier of 3 x 1 tiles: a chain from the middle of the top edge, a hub, one
// curved arm across with four candles.
Canvas chandelier3x1(Ramp metal) {
    Canvas c(3 * T, T);
    const int mid = 24, xs[] = {6, 15, 33, 42};
    for (int y = 0; y < 4; ++y) c.set(mid - (y % 2), y, y % 2 ? metal.dark : metal.mid);
    c.ellipse(mid - 3, 4, 6, 5, metal.mid);
    c.set(mid - 1, 5, metal.light);
    c.line(6, 9, 13, 11, metal.mid), c.line(13, 11, mid, 12, metal.mid);
    c.line(mid, 12, 35, 11, metal.mid), c.line(35, 11, 42, 9, metal.mid);
    c.vline(mid - 1, 8, 13, metal.dark);
    c.rect(mid - 2, 13, 3, 2, metal.mid);
    for (int x : xs) candle(c, x, x == 15 || x == 33 ? 11 : 9, metal);
    finishObject(c);
    for (int i = 0; i < 4; ++i) candleFlame(c, xs[i], xs[i] == 15 || xs[i] == 33 ? 11 : 9, i);
    return c;
}

// The iron chandelier of 3 x 2 tiles: a longer chain, a ring, an upper tier of three candles and
// a wider lower tier of four.
Canvas chandelier3x2(Ramp metal) {
    Canvas c(3 * T, 2 * T);
    const int mid = 24;
    for (int y = 0; y < 8; ++y) c.set(mid - (y % 2), y, y % 2 ? metal.dark : metal.mid);
    c.ring(mid - 4, 8, 8, 6, 1, metal.mid);
    c.vline(mid - 1, 13, 28, metal.dark);
    c.line(mid - 10, 16, mid, 19, metal.mid), c.line(mid, 19, mid + 9, 16, metal.mid);
    c.line(mid - 21, 23, mid - 10, 27, metal.mid), c.line(mid - 10, 27, mid, 28, metal.mid);
    c.line(mid, 28, mid + 9, 27, metal.mid), c.line(mid + 9, 27, mid + 20, 23, metal.mid);
    c.rect(mid - 2, 28, 3, 3, metal.mid);
    const Pt upper[] = {{mid - 10, 16}, {mid - 1, 13}, {mid + 9, 16}};
    const Pt lower[] = {{mid - 21, 23}, {mid - 10, 27}, {mid + 9, 27}, {mid + 20, 23}};
    for (Pt p : upper) candle(c, p.x, p.y, metal);
    for (Pt p : lower) candle(c, p.x, p.y, metal);
    finishObject(c);
    int k = 0;
    for (Pt p : upper) candleFlame(c, p.x, p.y, k++);
    for (Pt p : lower) candleFlame(c, p.x, p.y, k++);
    return c;
}

// The small iron chandelier of 2 x 1 tiles, fixed to the wall: a back plate in the middle and a
// bowed arm with three candles.
Canvas chandelierOnWall(Ramp metal) {
    Canvas c(2 * T, T);
    const int xs[] = {5, 16, 26};
    c.rect(14, 4, 4, 9, metal.dark);
    c.rect(15, 5, 2, 7, metal.mid);
    c.line(5, 10, 10, 12, metal.mid), c.line(10, 12, 21, 12, metal.mid), c.line(21, 12, 26, 10, metal.mid);
    c.rect(15, 13, 2, 2, metal.mid);
    for (int x : xs) candle(c, x, x == 16 ? 4 : 10, metal);
    finishObject(c);
    for (int i = 0; i < 3; ++i) candleFlame(c, xs[i], xs[i] == 16 ? 4 : 10, i);
    return c;
}

// A table of two tiles whose top lies high in its tiles, so what stands on it stands on its top.
Canvas table(Ramp top, Ramp legs, Rgba trim) {
    Canvas c(2 * T, T);
    c.rect(0, 3, 32, 3, top.mid);
    c.hline(0, 31, 3, top.light);
    c.rect(2, 6, 28, 2, top.dark);
    if (trim.a) c.hline(3, 28, 6, trim);
    for (int x : {2, 27}) {
        c.rect(x, 6, 3, 10, legs.mid);
        c.vline(x, 6, 15, legs.light);
    }
    c.hline(5, 26, 12, legs.dark);
    finishObject(c);
    return c;
}

Canvas ironLamps() {
    Canvas sheet(T, 4 * T);
    for (int m = 0; m < 4; ++m) {
        Canvas c(T, T);
        int cx = 8;
        if (m == 0) c.rect(7, 2, 2, 3, pal::G2);
        if (m == 1) c.rect(5, 14, 6, 2, pal::G2);
        if (m == 2) c.hline(0, 6, 4, pal::G2), c.vline(6, 4, 6, pal::G2), cx = 9;
        if (m == 3) c.hline(9, 15, 4, pal::G2), c.vline(9, 4, 6, pal::G2), cx = 6;
        c.rect(cx - 3, 6, 6, 8, pal::G2);
        c.rect(cx - 2, 7, 4, 6, FLAME);
        c.set(cx - 1, 10, FLAME_CORE), c.set(cx, 10, FLAME_CORE);
        c.hline(cx - 4, cx + 3, 6, pal::G3);
        finishObject(c);
        put(sheet, c, 0, m);
    }
    return sheet;
}

Canvas garlands() {
    const Rgba colours[] = {pal::R3, pal::U3, pal::N3, pal::Y1};
    Canvas sheet(T, 8 * T);
    for (int row = 0; row < 8; ++row) {
        Canvas c(T, T);
        for (int x = 0; x < T; ++x) c.set(x, 3 + int(std::lround(2 * std::sin(x * M_PI / 8))), pal::N1);
        for (int i = 0; i < 4; ++i) {
            int x = 2 + i * 4, y = 5 + int(std::lround(2 * std::sin((x) * M_PI / 8)));
            Rgba k;
            switch (row) {
                case 0: k = lighter(colours[i], 0.3); break;
                case 1: k = darker(colours[i], 0.55); break;
                case 2: k = pal::R4; break;
                case 3: case 6: k = pal::U4; break;
                case 4: case 7: k = pal::N4; break;
                default: k = pal::Y2; break;
            }
            c.rect(x, y, 2, 3, k);
        }
        put(sheet, c, 0, row);
    }
    return sheet;
}

Canvas aquarium() {
    Canvas sheet(16 * T, T);
    for (int k = 0; k < 16; ++k) {
        Canvas c(T, T);
        c.rect(1, 3, 14, 12, withAlpha(pal::U3, 170));
        c.rect(1, 3, 14, 2, withAlpha(pal::U4, 200));
        c.hline(1, 14, 14, pal::B5);
        c.vline(3, 11, 13, pal::N3), c.vline(4, 12, 13, pal::N2);
        int fx = 2 + (k < 8 ? k : 15 - k), fy = 8 + (k / 3) % 2;
        c.rect(fx, fy, 3, 2, pal::O2);
        c.set(k < 8 ? fx - 1 : fx + 3, fy, pal::O1), c.set(k < 8 ? fx - 1 : fx + 3, fy + 1, pal::O1);
        if (k % 4 == 0) c.set(11, 6, pal::W);
        c.frame(0, 2, 16, 14, pal::G5);
        c.outline();
        put(sheet, c, k, 0);
    }
    return sheet;
}

// The table's four parts in columns 0-1; the bubbling flask of the top-right part in columns 1-16.
Canvas alchemicalTable() {
    Canvas table = object("ALCHEMICAL_TABLE", 2, 2);
    Canvas sheet(17 * T, 2 * T);
    put(sheet, table, 0, 0);
    Canvas cell = table.region(T, 0, T, T);
    for (int k = 0; k < 16; ++k) {
        Canvas c = cell;
        c.rect(5, 3, 6, 7, pal::G5);
        c.rect(6, 5, 4, 4, k % 8 < 4 ? pal::N3 : pal::P3);
        c.set(6 + k % 4, 4 - (k % 3), pal::W);
        c.set(9 - k % 3, 2 - (k % 2), pal::N4);
        put(sheet, c, 1 + k, 0);
    }
    return sheet;
}

// The counter's six parts; the top-left part's frames 3-5 beside them.
Canvas shopExchange() {
    Canvas counter = object("SHOP_EXCHANGE", 3, 2);
    Canvas sheet(6 * T, 2 * T);
    put(sheet, counter, 0, 0);
    Canvas cell = counter.region(0, 0, T, T);
    for (int k = 0; k < 3; ++k) {
        Canvas c = cell;
        int w = std::vector<int>{2, 4, 2}[k];
        c.ellipse(8 - w / 2, 5, w + 1, 6, pal::Y1);
        c.set(8, 6, pal::Y2);
        put(sheet, c, 3 + k, 0);
    }
    return sheet;
}

Canvas energyBeam() {
    Canvas up = metalPlates(5, {pal::G5, pal::G3, pal::G2}, false);
    up.rect(5, 0, 6, 5, pal::G1);
    up.rect(6, 0, 4, 3, pal::U4);
    up.set(7, 0, pal::W), up.set(8, 0, pal::W);
    return facings(up);
}

// --- plants that grow ------------------------------------------------------------------------

Canvas sprout(int level, Rgba bloom) {
    Canvas c(T, T);
    int h = 3 + level * 2;
    c.vline(8, 15 - h, 15, pal::N2);
    for (int i = 1; i <= level + 1 && i < 5; ++i) {
        int y = 15 - i * h / 5;
        c.set(7 - (i % 2), y, pal::N3), c.set(9 + (i % 2), y - 1, pal::N3);
    }
    if (level >= 4) c.rect(7, 15 - h - 2, 3, 3, bloom);
    c.outline();
    return c;
}

Canvas seedlings(int levels, Rgba bloom) {
    Canvas sheet(levels * T, T);
    for (int l = 0; l < levels; ++l) put(sheet, sprout(std::min(l, 5), bloom), l, 0);
    return sheet;
}

// Level across; row 0 the top part, row 1 the bottom part (tall from level 3 for the sapling).
Canvas twoPartGrowth(int levels, int tallFrom, bool weed) {
    Canvas sheet(levels * T, 2 * T);
    for (int l = 0; l < levels; ++l) {
        Canvas c(T, 2 * T);
        int h = 4 + l * (l >= tallFrom ? 4 : 2);
        if (weed) {
            for (int s = 0; s < 3; ++s)
                for (int y = 0; y < h; ++y)
                    c.set(5 + s * 3 + int(std::lround(std::sin((y + s * 3) * 0.6))), 31 - y, s % 2 ? pal::N3 : pal::C1);
        } else {
            c.thickLine(7, 31, 7, 31 - h, l >= 3 ? 2 : 1, pal::B3);
            int r = 2 + l;
            c.ellipse(8 - r, 31 - h - r, 2 * r, 2 * r - 1, pal::N3);
            c.set(8, 31 - h - r + 1, pal::N4);
        }
        c.outline();
        put(sheet, c, l, 0);
    }
    return sheet;
}

// Columns are the four looks; row 0 a fresh trunk, rows 1-3 after one to three cuts, 4 and 5 the
// left and right roots.
Canvas tree() {
    Canvas sheet(4 * T, 6 * T);
    for (int v = 0; v < 4; ++v) {
        Canvas trunk(T, T);
        for (int y = 0; y < T; ++y)
            for (int x = 3; x < 13; ++x) {
                Rgba p = (x + v) % 3 == 0 ? pal::B2 : pal::B3;
                if (chance(x, y, 40 + v, 0.06)) p = pal::B1;
                trunk.set(x, y, p);
            }
        trunk.vline(3, 0, 15, pal::B4);
        trunk.vline(12, 0, 15, pal::B1);
        if (v == 2) trunk.ellipse(6, 6, 3, 4, pal::B1);  // a knot
        Canvas edged = trunk;
        edged.outline();
        put(sheet, edged, v, 0);
        for (int cut = 1; cut <= 3; ++cut) {
            Canvas c = trunk;
            c.polygon({{12, 8 - cut * 2}, {12 - cut * 2, 8}, {12, 8 + cut * 2}}, Rgba{});
            c.polygon({{12 - cut * 2 + 1, 8}, {12, 9 - cut}, {12, 7 + cut}}, pal::B5);
            c.outline();
            put(sheet, c, v, cut);
        }
        Canvas root(T, T);
        root.polygon({{15, 0}, {15, 15}, {2 + v, 15}, {10, 9}, {12, 0}}, pal::B3);
        root.line(12, 4, 6 + v, 14, pal::B2);
        root.outline();
        put(sheet, root, v, 4);
        put(sheet, root.flippedH(), v, 5);
    }
    return sheet;
}

// A leafy crown over w x h tiles: one dense canopy of overlapping clumps on a trunk (or, for a
// side branch, on a bough from the trunk side at the left).
Canvas crown(uint64_t seed, int w, int h, bool sideBranch) {
    Canvas c(w * T, h * T);
    Dice d(seed);
    const int cw = c.width(), ch = c.height();
    if (sideBranch) c.thickLine(0, ch - 5, cw / 2, ch / 2 + 2, 3, pal::B3);
    else c.thickLine(cw / 2 - 2, ch - 1, cw / 2 - 2, ch / 2, 4, pal::B3);
    // The canopy's outline: an ellipse filled with clumps that may bulge past it.
    const double cx = sideBranch ? cw * 0.62 : cw / 2.0, cy = sideBranch ? ch * 0.42 : ch * 0.4;
    const double rx = sideBranch ? cw * 0.34 : cw * 0.44, ry = sideBranch ? ch * 0.34 : ch * 0.36;
    c.ellipse(int(cx - rx), int(cy - ry), int(2 * rx), int(2 * ry), pal::N2);
    for (int i = 0; i < w * h * 3; ++i) {
        double a = d.range(0, 359) * M_PI / 180, r = d.range(0, 90) / 100.0;
        int s = 8 + d.range(0, 8);
        int x = int(cx + std::cos(a) * rx * r) - s / 2, y = int(cy + std::sin(a) * ry * r) - s / 2;
        c.ellipse(x, y, s, s - 1, i % 4 == 0 ? pal::N2 : pal::N3);
        if (i % 3 == 0) c.ellipse(x + 2, y + 1, s / 3, s / 3, pal::N4);
    }
    for (int i = 0; i < w * h; ++i)  // shade pockets between the clumps
        c.set(int(cx) + d.range(-int(rx * 0.8), int(rx * 0.8)), int(cy) + d.range(-int(ry * 0.8), int(ry * 0.8)), pal::N1);
    finishObject(c);
    return c;
}

Canvas crystalLife() {
    Canvas sheet(16 * T, T);
    for (int k = 0; k < 16; ++k) {
        Canvas c(T, T);
        double pulse = 0.5 + 0.5 * std::sin(k * M_PI / 8);
        c.polygon({{8, 0}, {13, 6}, {8, 15}, {3, 6}}, pal::R3);
        c.polygon({{8, 1}, {11, 6}, {8, 12}}, pal::R4);
        c.set(7, 4, pal::W);
        if (pulse > 0.5) c.set(6, 7, pal::W), c.set(9, 3, pal::W);
        // A shine runs down the facets once a loop.
        for (int x = 0; x < T; ++x)
            if (c.get(x, k).a) c.set(x, k, lighter(c.get(x, k), 0.55));
        finishObject(c);
        put(sheet, c, k, 0);
    }
    return sheet;
}

Canvas peresvet() {
    Canvas sheet(10 * T, T);
    for (int k = 0; k < 10; ++k) {
        Canvas c = peresvetShape(std::min(5, (k * 5 + 8) / 9));  // frame 0 a shut bud, frame 9 wide open
        c.outline();
        put(sheet, c, k, 0);
    }
    return sheet;
}

// --- table B layouts ------------------------------------------------------------------------

Canvas markers() {
    Canvas sheet(5 * T, 2 * T);
    for (int mount = 0; mount < 2; ++mount)
        for (int arrow = 0; arrow < 5; ++arrow) {
            Canvas c(T, T);
            if (mount == 0) c.rect(7, 9, 2, 7, pal::B2);
            int top = mount == 0 ? 2 : 4;
            c.rect(2, top, 12, 7, pal::B4);
            c.hline(2, 13, top, pal::B5);
            int cx = 7, cy = top + 3;
            switch (arrow) {
                case 1: c.polygon({{cx - 2, cy - 1}, {cx + 3, cy - 1}, {cx + 1, cy + 2}}, pal::R2); break;
                case 2: c.polygon({{cx - 2, cy + 2}, {cx + 3, cy + 2}, {cx + 1, cy - 1}}, pal::R2); break;
                case 3: c.polygon({{cx + 3, cy - 2}, {cx + 3, cy + 2}, {cx - 2, cy}}, pal::R2); break;
                case 4: c.polygon({{cx - 2, cy - 2}, {cx - 2, cy + 2}, {cx + 3, cy}}, pal::R2); break;
                default: break;
            }
            finishObject(c);
            put(sheet, c, arrow, mount);
        }
    return sheet;
}

// Pictures 0-1 hang from the block above, 2-3 stand on the block below.
Canvas slugEggs() {
    Canvas sheet(4 * T, T);
    for (int p = 0; p < 4; ++p) {
        Canvas c(T, T);
        for (int i = 0; i < 3 + p % 2; ++i) c.ellipse(2 + i * 3, 7 + (i % 2) * 2 - p % 2, 5, 6, i % 2 ? pal::Y1 : pal::O2);
        c.set(4, 9, pal::Y2), c.set(10, 10, pal::Y2);
        c = anchored(c, p >= 2);
        finishObject(c);
        put(sheet, c, p, 0);
    }
    return sheet;
}

Canvas stalactites() {
    Canvas sheet(4 * T, 2 * T);
    for (int v = 0; v < 4; ++v) {
        Canvas c(T, 2 * T);
        int w = 10 + v % 2 * 3, len = 22 + v * 3;
        c.polygon({{8 - w / 2, 0}, {8 + w / 2, 0}, {9 - v % 2, len}}, pal::G4);
        c.line(8 - w / 4, 1, 8, len - 4, pal::G5);
        finishObject(c);
        put(sheet, c, v, 0);
    }
    return sheet;
}

// Columns are two looks; rows the top, the middle and the bottom of a column of any height.
Canvas slugColumns() {
    Canvas sheet(2 * T, 3 * T);
    for (int v = 0; v < 2; ++v) {
        Canvas body(T, T);
        for (int y = 0; y < T; ++y)
            for (int x = 3; x < 13; ++x) body.set(x, y, (y + x / 3 + v * 2) % 6 < 2 ? pal::O1 : pal::B4);
        Canvas top = body, bottom = body;
        top.rect(0, 0, 16, 3, Rgba{}), top.ellipse(2, 0, 12, 7, pal::B4), top.set(7, 2, pal::Y1);
        bottom.rect(2, 12, 12, 4, pal::B3);
        put(sheet, top, v, 0);
        put(sheet, body, v, 1);
        put(sheet, bottom, v, 2);
    }
    return sheet;
}

Canvas banner(Ramp cloth) {
    Canvas c(T, 3 * T);
    c.rect(1, 0, 14, 2, pal::B2);
    c.rect(3, 2, 10, 40, cloth.mid);
    c.vline(3, 2, 41, cloth.light);
    c.vline(12, 2, 41, cloth.dark);
    c.polygon({{3, 42}, {13, 42}, {8, 46}}, cloth.mid);
    c.rect(6, 10, 4, 4, pal::Y1);
    finishObject(c);
    return c;
}

Ramp bannerColour(const std::string& n) {
    if (has(n, "BLACK")) return {pal::G3, pal::G2, pal::G1};
    if (has(n, "GREEN")) return {pal::N4, pal::N3, pal::N2};
    if (has(n, "RED")) return {pal::R4, pal::R3, pal::R2};
    if (has(n, "ORANGE")) return {pal::O2, pal::O1, pal::R2};
    if (has(n, "BLUE")) return {pal::U4, pal::U3, pal::U2};
    if (has(n, "PURPLE")) return {pal::P3, pal::P2, pal::P1};
    return {pal::W, pal::G6, pal::G4};
}

// Two cells per row: the picture drawn for cells (column, row) read by these classes.
Canvas rowsByFacing(const Canvas& left, int w, int h, bool facingInRow) {
    // bed (column, facing); chest (column, facing): the right-facing picture in row 1
    if (facingInRow) {
        Canvas sheet(w * T, 2 * h * T);
        put(sheet, left, 0, 0);
        put(sheet, left.flippedH(), 0, h);
        return sheet;
    }
    return facingColumns(left);
}

// --- the walls and the shadows ---------------------------------------------------------------

Canvas wallSheet(const std::function<Canvas(uint64_t)>& face, uint64_t seed, double dim = 0.58) {
    Canvas sheet(4 * T, T);
    for (int v = 0; v < 4; ++v) {
        Canvas c = face(seed + uint64_t(v) * 977);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                Rgba p = c.get(x, y);
                if (p.a) c.set(x, y, darker(p, dim));
            }
        put(sheet, c, v, 0);
    }
    return sheet;
}

// Soft shadow: alpha falling from the casting edge over 15 pixels.
uint8_t shadowAlpha(int distance) { return uint8_t(std::lround(165.0 * std::pow(1.0 - distance / 15.0, 1.6))); }

// A strip cast below a block: 32 x 15, darkest at the top edge. A free end runs square, to meet
// the next block's strip or a corner piece; a joined end is mitred, to meet the strip the
// diagonal block casts across it, each owning the half nearer its own edge.
Canvas bottomStrip(int variant, int length = CELL) {
    Canvas c(length, 15);
    bool joinedStart = variant & 1, joinedEnd = variant & 2;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < length; ++x) {
            double a = shadowAlpha(y);
            const int fromStart = x, fromEnd = length - 1 - x;
            if (joinedStart && fromStart <= y) a *= fromStart == y ? 0.5 : 0.0;
            if (joinedEnd && fromEnd <= y) a *= fromEnd == y ? 0.5 : 0.0;
            c.set(x, y, withAlpha(pal::INK, uint8_t(a)));
        }
    return c;
}

Canvas cornerPiece() {  // cast past a bottom-right outer corner: fades away from (0, 0)
    Canvas c(15, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            int d = int(std::lround(std::sqrt(double(x * x + y * y))));
            if (d < 15) c.set(x, y, withAlpha(pal::INK, shadowAlpha(d)));
        }
    return c;
}

Canvas transposed(const Canvas& c) {
    Canvas out(c.height(), c.width());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.set(y, x, c.get(x, y));
    return out;
}

}  // namespace

std::vector<NamedPicture> drawTiles() {
    std::vector<NamedPicture> out;
    auto block = [&](int id, const Canvas& small) { out.push_back({"block_" + std::to_string(id), toSheet(small)}); };
    auto lit = [&](int id, const Canvas& small, const std::vector<Rgba>& glow = FLAMES) {
        block(id, small);
        out.push_back({"block_light_" + std::to_string(id), toSheet(glowOf(small, glow))});
    };
    auto face = [](Face f) { return f; };
    const Ramp WOOD{pal::B4, pal::B3, pal::B2}, IRON{pal::G6, pal::G5, pal::G3};

    // Terrain and plain building blocks: four looks each.
    block(1, [] {
        Canvas c = speckled(1, pal::R2, pal::O1, pal::R1, 0.25, 0.2);
        c.line(2, 3, 7, 9, pal::Y1), c.line(9, 12, 13, 5, pal::O2);
        return c;
    }());
    block(2, variants(face([](uint64_t s) { return stone(s, pal::G2, pal::G1, pal::G3); }), 2));
    block(3, variants(face([](uint64_t s) {
              Canvas c = speckled(s, pal::P1, pal::P2, pal::G1, 0.2, 0.15);
              c.line(3, 4, 6, 2, pal::P3);
              return c;
          }), 3));
    block(4, variants(face([](uint64_t s) { return stone(s); }), 4));
    block(5, variants(face([](uint64_t s) { return oreBlock(s, pal::G3, pal::G1, pal::INK); }), 5));
    block(6, variants(face([](uint64_t s) { return oreBlock(s, pal::S1, pal::S2, pal::B2); }), 6));
    block(7, variants(face([](uint64_t s) { return oreBlock(s, pal::Y2, pal::Y1, pal::O1); }), 7));
    lit(8, variants(face([](uint64_t s) { return oreBlock(s, pal::U4, pal::C1, pal::U2); }), 8), {pal::U4, pal::C1});
    block(9, variants(face([](uint64_t s) { return oreBlock(s, pal::O2, pal::R3, pal::R1); }), 9));
    block(167, variants(face([](uint64_t s) { return oreBlock(s, pal::O2, pal::O1, pal::B2); }), 167));
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{
             {10, "IRON_STORAGE"}, {11, "GOLD_STORAGE"}, {12, "DIAMOND_STORAGE"}, {13, "FIRE_IRON_STORAGE"}, {166, "BRONZE_STORAGE"}}) {
        Canvas one = itemShapeNamed(item);
        Canvas sheet(4 * T, T);
        for (int v = 0; v < 4; ++v) {
            Canvas c = v % 2 ? one.flippedH() : one;
            c.frame(0, 0, T, T, pal::G2);
            put(sheet, c, v, 0);
        }
        if (id == 13) lit(id, sheet, {pal::O2, pal::R3});
        else block(id, sheet);
    }
    block(14, variants(dirt, 14));
    block(15, [] {  // dry row 0, wet row 1
        Canvas sheet(4 * T, 2 * T);
        for (int v = 0; v < 4; ++v) {
            Canvas c = dirt(15 + v);
            for (int y = 2; y < T; y += 4) c.hline(0, 15, y, pal::B1), c.hline(0, 15, y - 1, pal::B4);
            put(sheet, c, v, 0);
            c.tint(pal::U1, 0.35);
            put(sheet, c, v, 1);
        }
        return sheet;
    }());
    block(16, variants(face([](uint64_t s) { return speckled(s, pal::B5, pal::Y1, pal::B4, 0.15, 0.15); }), 16));
    block(17, variants(clay, 17));
    block(18, variants(grass, 18));
    block(29, variants(logFace, 29));
    block(30, variants(face([](uint64_t s) { return bricks(s, pal::R3, pal::R4, pal::G5, pal::R2); }), 30));
    block(31, variants(face([](uint64_t s) { return bricks(s, pal::G4, pal::G5, pal::G2, pal::G3); }), 31));
    block(32, variants(face([](uint64_t s) {
               Canvas c = bricks(s, pal::G4, pal::G5, pal::G2, pal::G3);
               for (int y = 0; y < T; ++y)
                   for (int x = 0; x < T; ++x)
                       if ((y < 4 && chance(x, y, s, 0.55)) || chance(x, y, s ^ 5, 0.07)) c.set(x, y, chance(x, y, s ^ 2, 0.5) ? pal::N3 : pal::N2);
               return c;
           }), 32));
    block(112, variants(face([](uint64_t s) { return bricks(s, pal::G6, pal::W, pal::G4, pal::G5); }), 112));
    block(81, variants(face([](uint64_t s) { return bricks(s, pal::P1, pal::P2, pal::G1, pal::P2); }), 81));
    block(37, variants(face([](uint64_t) { return glass(pal::U4); }), 37));
    block(103, variants(face([](uint64_t) { return glass(pal::U3); }), 103));
    block(104, variants(face([](uint64_t) { return glass(pal::R3); }), 104));
    block(70, variants(face([](uint64_t) { return fleece(); }), 70));
    block(75, variants(cobbles, 75));
    block(114, variants(face([](uint64_t s) { return planks(s, true); }), 114));
    block(123, variants(face([](uint64_t s) { return metalPlates(s, {pal::G6, pal::G5, pal::G3}, false); }), 123));
    block(205, variants(face([](uint64_t s) { return metalPlates(s, {pal::G5, pal::G4, pal::G3}, true); }), 205));
    block(187, variants(roof, 187));
    block(28, variants(leaves, 28));
    block(225, variants(face([](uint64_t) { return cage(pal::G4); }), 225));
    const std::pair<int, Rgba> designers[] = {{226, pal::G1}, {227, pal::G6}, {228, pal::R3}, {229, pal::N3}, {230, pal::U3}, {231, pal::Y1}};
    for (auto [id, k] : designers) block(id, variants(face([k = k](uint64_t) { return designer(k); }), uint64_t(id)));

    // Small objects and plants: four looks.
    block(19, tallGrass());
    block(20, plant("ROSE"));
    block(21, plant("TULPAN"));
    block(22, plant("GELINEYA"));
    block(23, plant("LETOCH"));
    block(25, plant("RED_MUSHROOM"));
    lit(88, plant("WITCHES_MUSHROOM"), {pal::P3, pal::P2});
    block(221, plant("BLUE_MUSHROOM"));
    lit(80, plant("FIREFLOWER"), {pal::O2, pal::O1});
    lit(71, plant("BLUE_CORAL"), {pal::C1, pal::U4});
    lit(72, plant("GREEN_CORAL"), {pal::N4, pal::N3});
    block(69, plant("WEB", false));
    block(85, plant("SLUG"));
    block(90, plant("SKULLS"));
    block(87, plant("LOUVER", false));

    // Growth.
    block(24, seedlings(6, pal::R3));
    block(27, twoPartGrowth(6, 3, false));
    block(73, twoPartGrowth(8, 0, true));
    for (auto [id, bloom] : std::vector<std::pair<int, Rgba>>{{116, pal::O2}, {118, pal::Y1}, {120, pal::P2}}) block(id, seedlings(2, bloom));
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{{115, "CARROT"}, {117, "PUMPKIN"}, {119, "EGGPLANT"}}) {
        Canvas c = anchored(itemShapeNamed(item), true);
        finishObject(c);
        block(id, c);
    }
    block(26, tree());
    for (int id : {168, 170, 171, 172}) block(id, crown(uint64_t(id), 9, 6, false));
    // Each right branch and its mirrored left twin, at the footprint of its type: the twig
    // starts in the part that touches the trunk.
    struct Branch {
        int right, left, w, h;
    } branches[] = {{165, 169, 3, 2}, {173, 174, 4, 3}, {175, 176, 3, 3}, {177, 178, 4, 4},
                    {179, 180, 3, 2}, {181, 182, 4, 3}, {183, 184, 3, 3}, {185, 186, 4, 4}};
    for (auto [right, left, w, h] : branches) {
        Canvas c = crown(uint64_t(right), w, h, true);
        block(right, c);
        block(left, c.flippedH());
    }
    lit(74, peresvet(), {pal::N4, pal::Y2});
    lit(78, crystalLife(), {pal::R4, pal::W});
    block(79, [] {
        Canvas c = stone(79, pal::G3, pal::G2, pal::G4);
        c.hline(0, 15, 0, pal::G5);
        return c;
    }());

    // Plates, doors, ladders, traps.
    const std::pair<int, const char*> plateRows[] = {
        {33, "PLANKS"}, {34, "STONE"}, {35, "BRICK"}, {36, "STONE_BRICK"}, {82, "OBSIDIAN"}, {113, "WHITE_BRICK"},
        {124, "METAL"}, {206, "TILE"}, {207, "GOLD"}, {208, "BRONZE"}, {220, "TECHNO_PLATE"},
        {233, "DESIGNER_BLACK"}, {234, "DESIGNER_WHITE"}, {235, "DESIGNER_RED"}, {236, "DESIGNER_GREEN"},
        {237, "DESIGNER_BLUE"}, {238, "DESIGNER_YELLOW"}};
    for (auto [id, m] : plateRows) {
        Canvas sheet = plates(m, uint64_t(id));
        if (id == 220) lit(id, sheet, {pal::O2, pal::R3});
        else block(id, sheet);
    }
    block(163, plates("METAL", 163));
    block(164, plates("METAL", 164, true));
    for (auto [closed, name] : std::vector<std::pair<int, const char*>>{
             {38, "WOOD"}, {148, "IRON"}, {190, "GOLD"}, {192, "TECHNO"}, {211, "WINDOW"}}) {
        block(closed, closedDoor(name));
        block(closed + 1, openedDoor(name));
    }
    block(40, gnomeDoorClosed());
    block(41, gnomeDoorOpened());
    block(42, trapdoorClosed());
    block(43, trapdoorOpened());
    block(52, ladder(WOOD));
    block(150, ladder(IRON));
    block(125, trap("SPIKES", false));
    block(129, trap("ARROW", false));
    block(127, trap("FIRE", true));
    block(128, trap("FIREBALL", true));
    block(126, sawTrap());

    // Lit and animated.
    {
        Canvas lit0 = furnaceObject(0, false);
        block(45, lit0.region(T, T, T, T));
        Canvas frames(16 * T, T);
        for (int k = 0; k < 16; ++k) put(frames, furnaceObject(k, true).region(T, T, T, T), k, 0);
        lit(46, frames);
        Canvas parts(T, 4 * T);  // parts 0-3: (0, 1), (1, 0), (2, 1), (2, 0) of the furnace
        const int at[4][2] = {{0, 1}, {1, 0}, {2, 1}, {2, 0}};
        for (int p = 0; p < 4; ++p) put(parts, lit0.region(at[p][0] * T, at[p][1] * T, T, T), 0, p);
        block(47, parts);
    }
    lit(53, torches(false));
    lit(54, torches(true));
    lit(204, ironLamps());
    lit(108, lampMounts());
    lit(153, garlands(), {pal::R4, pal::U4, pal::N4, pal::Y2, lighter(pal::R3, 0.3), lighter(pal::U3, 0.3),
                          lighter(pal::N3, 0.3), lighter(pal::Y1, 0.3)});
    block(214, aquarium());
    block(49, alchemicalTable());
    block(97, shopExchange());
    block(137, energyBeam());

    // Furniture by layout.
    struct Grid {
        int id;
        const char* item;
        int w, h;
    };
    const Grid grids[] = {
        {83, "BURNER", 2, 2}, {141, "WORKSHOP", 2, 1}, {216, "ARMS_RACKS_FIRST", 2, 2}, {217, "ARMS_RACKS_SECOND", 2, 3},
        {218, "POSTER_HAMSTER", 1, 2}, {219, "POSTER_ROCKET", 1, 2}, {224, "BOOK_OF_MEMORIES", 2, 2},
        {232, "BOOK_OF_MEMORIES_PART2", 2, 2}, {138, "MECHANICAL_GUARD", 2, 2}, {106, "SURINOT_HOME", 2, 1},
        {107, "BLUETAIL_HOME", 2, 1}, {222, "PURPLE_HOME", 2, 1}, {102, "BIG_BOUQUET_RANDOM", 1, 2},
        {91, "GARGOYLE", 3, 3}, {223, "HERO_STATUE", 2, 4}, {160, "THRONE", 2, 3}, {202, "TECHNO_WORKBENCH", 3, 2},
        {121, "SHOP", 4, 2}, {154, "CHRISTMAS_TREE", 2, 3}, {68, "WEB", 4, 4}, {215, "TVFORWALL", 2, 2},
        {155, "BIG_CHRISTMAS_TREE", 2, 3}, {89, "BOOK_SHADOWS", 2, 2},
        {44, "WORKBENCH", 2, 1},
    };
    for (const Grid& g : grids) block(g.id, object(g.item, g.w, g.h));
    block(210, spaceShip());
    block(65, table(WOOD, WOOD, {}));
    block(96, table({pal::R4, pal::R3, pal::R1}, {pal::R3, pal::R2, pal::R1}, pal::Y1));
    block(152, table(IRON, {pal::G4, pal::G3, pal::G2}, {}));
    block(200, table({pal::G4, pal::G2, pal::G1}, {pal::G3, pal::G2, pal::G1}, pal::C1));
    lit(67, chandelier3x1({pal::Y2, pal::Y1, pal::O1}));
    lit(147, chandelier3x2(IRON));
    lit(146, chandelierOnWall(IRON));
    const Grid litGrids[] = {{203, "BIG_CANDELSTICK", 1, 2}, {213, "LIGHTHOUSE_LAMP", 3, 3}};
    for (const Grid& g : litGrids) {
        Canvas c = object(g.item, g.w, g.h);
        for (int i = 0; i < g.w * 2; ++i) flame(c, T / 4 + i * T / 2, 3, i, 3);  // candles along the top
        lit(g.id, c);
    }
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{{66, "BOOKCASE"}, {194, "BOOKCASE_IRON"}, {195, "BOOKCASE_GOLD"}})
        block(id, facingColumns(object(item, 2, 3)));
    block(209, facingColumns(object("CHICKEN_HOUSE", 2, 2)));
    block(201, facingColumns(object("TECHNO_TV", 2, 2)));
    block(94, facingRows(object("GREAT_BED", 3, 3)));
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{{196, "IRON_SOFA"}, {197, "GREAT_SOFA"}, {198, "TECHNO_SOFA"}})
        block(id, facingRows(object(item, 3, 2)));
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{{50, "BED"}, {145, "IRON_BED"}, {188, "TECHNO_BED"}})
        block(id, rowsByFacing(object(item, 3, 1), 3, 1, true));
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{{51, "CHEST"}, {199, "CHEST_GOLD"}})
        block(id, rowsByFacing(object(item, 2, 1), 2, 1, true));
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{
             {64, "CHAIR"}, {95, "GREAT_CHAIR"}, {151, "IRON_CHAIR"}, {189, "TECHNO_CHAIR"}})
        block(id, facingColumns(object(item, 1, 2)));  // column = facing, row = part
    block(159, facingColumns(anchored(object("STATUE", 1, 3), true)));  // it stands on what is below
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{
             {98, "BANNER_BLACK"}, {99, "BANNER_GREEN"}, {100, "BANNER_RED"}, {105, "BANNER_ORANGE"},
             {109, "BANNER_BLUE"}, {110, "BANNER_PURPLE"}, {111, "BANNER_WHITE"}})
        block(id, banner(bannerColour(item)));
    block(93, markers());
    lit(84, slugEggs(), {pal::Y2, pal::Y1});
    block(76, stalactites());
    block(86, slugColumns());

    // Single pictures set with data 0.
    for (auto [id, item] : std::vector<std::pair<int, const char*>>{
             {132, "TOTEMS_0"}, {133, "TOTEMS_1"}, {134, "TOTEMS_2"}, {135, "TOTEMS_3"}, {48, "ANVIL"},
             {101, "BOUQUET_ROSES"}, {156, "TREASURE_CHEST"}}) {
        Canvas c = anchored(itemShapeNamed(item), true);
        finishObject(c);
        block(id, c);
    }
    {
        Canvas c = anchored(itemShapeNamed("CANDELABRUM"), true);
        finishObject(c);
        flame(c, 4, 4, 0, 2), flame(c, 8, 3, 1, 2), flame(c, 12, 4, 2, 2);
        lit(122, c);
    }
    {
        Canvas pillar(T, T);  // stacks into a column without seams
        pillar.rect(3, 0, 10, 16, pal::G5);
        pillar.vline(5, 0, 15, pal::G6), pillar.vline(8, 0, 15, pal::G4), pillar.vline(11, 0, 15, pal::G3);
        block(158, pillar);
        Canvas pedestal(T, T);
        pedestal.rect(1, 4, 14, 12, pal::G4);
        pedestal.rect(0, 2, 16, 3, pal::G5);
        pedestal.hline(2, 13, 10, pal::G3);
        finishObject(pedestal);
        block(92, pedestal);
    }

    // Pictures: small ones are one tile; the rest cover their object.
    for (int i = 0; i < 4; ++i) block(55 + i, painting(1, 1, 5500 + uint64_t(i), pal::Y1));
    for (auto [id, w, h] : std::vector<std::tuple<int, int, int>>{
             {59, 2, 2}, {60, 2, 2}, {61, 2, 2}, {142, 2, 2}, {62, 3, 2}, {63, 3, 2}, {143, 3, 2}, {144, 2, 3},
             {161, 4, 3}, {162, 2, 3}})
        block(id, painting(w, h, uint64_t(id) * 131, w * h >= 9 ? pal::Y1 : pal::B3));

    // Walls: four looks of each.
    auto wall = [&](int id, const Face& f, double dim = 0.58) {
        out.push_back({"wall_" + std::to_string(id), toSheet(wallSheet(f, uint64_t(id) * 7, dim))});
    };
    wall(1, [](uint64_t s) { return stone(s, pal::B3, pal::B2, pal::G3); });
    wall(2, [](uint64_t s) { return stone(s, pal::G3, pal::G2, pal::G4); });
    wall(3, [](uint64_t s) { return stone(s, pal::G2, pal::G1, pal::U1); });
    wall(4, [](uint64_t s) { return stone(s); });
    wall(5, dirt);
    wall(6, logFace);
    wall(7, [](uint64_t s) { return planks(s, false); });
    wall(8, [](uint64_t s) { return bricks(s, pal::R3, pal::R4, pal::G5, pal::R2); });
    wall(9, [](uint64_t s) { return bricks(s, pal::G4, pal::G5, pal::G2, pal::G3); });
    wall(10, [](uint64_t) { return glass(pal::U4); }, 0.2);
    wall(11, [](uint64_t s) {
        Canvas c = bricks(s, pal::G4, pal::G5, pal::G2, pal::G3);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (chance(x, y, s, 0.12)) c.set(x, y, pal::N2);
        return c;
    });
    wall(12, [](uint64_t s) {
        Canvas c = bricks(s, pal::P2, pal::P3, pal::P1, pal::P1);
        c.set(int(s % 13) + 1, int(s % 11) + 2, pal::C1);
        return c;
    });
    wall(13, [](uint64_t s) { return speckled(s, pal::P1, pal::P2, pal::G1, 0.2, 0.15); });
    wall(14, [](uint64_t) { return glass(pal::U3); }, 0.2);
    wall(15, [](uint64_t) { return glass(pal::R3); }, 0.2);
    wall(16, [](uint64_t s) { return bricks(s, pal::G6, pal::W, pal::G4, pal::G5); });
    wall(17, [](uint64_t s) {  // boards with gaps between them
        Canvas c = planks(s, true);
        for (int y = 3; y < T; y += 4) c.hline(0, 15, y, Rgba{});
        return c;
    });
    wall(18, [](uint64_t s) { return metalPlates(s, {pal::G6, pal::G5, pal::G3}, false); });
    wall(19, [](uint64_t s) { return metalPlates(s, {pal::O2, pal::O1, pal::B2}, false); });
    wall(20, [](uint64_t s) { return metalPlates(s, {pal::Y2, pal::Y1, pal::O1}, false); });
    wall(21, [](uint64_t) {
        Canvas c(T, T);
        c.fill(pal::G1);
        c.hline(0, 15, 4, pal::C1), c.vline(11, 4, 12, pal::C1), c.hline(3, 11, 12, pal::C1);
        c.frame(0, 0, T, T, pal::G2);
        return c;
    }, 0.3);
    wall(22, [](uint64_t) {
        Canvas c(T, T);
        for (int x = 1; x < T; x += 5) c.rect(x, 0, 2, 16, pal::B3);
        c.rect(0, 3, 16, 2, pal::B4), c.rect(0, 11, 16, 2, pal::B4);
        return c;
    }, 0.3);
    wall(23, [](uint64_t s) { return metalPlates(s, {pal::G5, pal::G4, pal::G3}, true); });
    wall(24, [](uint64_t) { return cage(pal::G4); }, 0.2);
    for (auto [id, k] : std::vector<std::pair<int, Rgba>>{{25, pal::G1}, {26, pal::G6}, {27, pal::R3}, {28, pal::N3}, {29, pal::U3}, {30, pal::Y1}})
        wall(id, [k = k](uint64_t) { return designer(k); }, 0.35);

    // Edge shadows. Strips 0-3: free, joined at the start, at the end, at both; the small
    // strips are half a tile long.
    for (int v = 0; v < 4; ++v) {
        Canvas bottom = bottomStrip(v);
        out.push_back({"bottom_shadow_" + std::to_string(v), bottom});
        out.push_back({"top_shadow_" + std::to_string(v), flippedV(bottom)});
        out.push_back({"right_shadow_" + std::to_string(v), transposed(bottom)});
        out.push_back({"left_shadow_" + std::to_string(v), transposed(bottom).flippedH()});
        if (v < 3) {
            Canvas small = transposed(bottomStrip(v, T));
            out.push_back({"small_right_shadow_" + std::to_string(v), small});
            out.push_back({"small_left_shadow_" + std::to_string(v), small.flippedH()});
        }
    }
    // The placement preview: a see-through tile mark for a free and a refused cell, the facing
    // arrows drawn over it, and the mouse whose right button turns the object.
    auto mark = [](Rgba edge) {
        Canvas c(T, T);
        c.fill(withAlpha(edge, 90));
        c.frame(0, 0, T, T, edge);
        for (int i = 0; i < T; i += 3) c.set(i, 1, withAlpha(pal::W, 140)), c.set(1, i, withAlpha(pal::W, 140));
        return c.scaled(2);
    };
    out.push_back({"can_place", mark(pal::N3)});
    out.push_back({"can_not_place", mark(pal::R3)});
    Canvas arrow(T, T);
    arrow.polygon({{8, 3}, {12, 8}, {10, 8}, {10, 12}, {6, 12}, {6, 8}, {4, 8}}, pal::Y2);
    arrow.outline();
    out.push_back({"arrow_up", arrow.scaled(2)});
    out.push_back({"arrow_down", flippedV(arrow).scaled(2)});
    out.push_back({"arrow_left", turned(turned(turned(arrow))).scaled(2)});
    out.push_back({"arrow_right", turned(arrow).scaled(2)});
    Canvas mouse(T, T);
    mouse.roundRect(4, 2, 8, 12, 3, pal::G5);
    mouse.rect(8, 2, 4, 5, pal::Y1);
    mouse.vline(8, 2, 6, pal::G2);
    mouse.hline(4, 11, 7, pal::G2);
    mouse.outline();
    out.push_back({"mouse_select_right", mouse.scaled(2)});

    Canvas corner = cornerPiece();  // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    out.push_back({"corner_shadow_0", flippedV(corner.flippedH())});
    out.push_back({"corner_shadow_1", flippedV(corner)});
    out.push_back({"corner_shadow_2", corner.flippedH()});
    out.push_back({"corner_shadow_3", corner});
    return out;
}

}  // namespace tessaly::imagegen
