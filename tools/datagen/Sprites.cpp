#include "Sprites.h"

#include "DeviceSprites.h"
#include "ProjectileSprites.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessaly::datagen {

namespace {

// The one palette of the game's pictures.
constexpr uint32_t OUTLINE = 0xFF1B1725;
// Particle pictures are pale greys: the effect's colour tints them.
constexpr uint32_t PALE = 0xFFD8D8D8;
constexpr uint32_t PALE_DARK = 0xFFB0B0B0;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t GOLD = 0xFFF0B830;
constexpr uint32_t GOLD_DARK = 0xFFB87818;
constexpr uint32_t WATER_BODY = 0xFF2F86DC;
constexpr uint32_t WATER_SHEEN = 0x603A8EE0;
constexpr uint32_t WATER_SURFACE = 0xF8D8F4FF;
constexpr uint32_t WATER_SURFACE_LIGHT = 0xB08CD2FA;
constexpr uint32_t MAGMA_SHEEN = 0x50FF7A1E;
constexpr uint32_t MAGMA_HOT = 0xFFFFE070;
constexpr uint32_t MAGMA_LIGHT = 0xFFFFA030;
constexpr uint32_t MAGMA = 0xFFE0500F;
constexpr uint32_t MAGMA_DARK = 0xFF9A2A08;
constexpr uint32_t PLACEHOLDER_A = 0xFFD040C0;
constexpr uint32_t PLACEHOLDER_B = 0xFF40204A;

constexpr int TILE = 32;
constexpr int LIQUID_FRAMES = 18;  // levels 0-6, full with surface, full below a liquid; then the rear set

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

uint32_t withAlpha(uint32_t argb, uint32_t alpha) { return (argb & 0x00FFFFFF) | (alpha << 24); }

uint32_t mix(uint32_t argb, uint32_t toward, double amount) {
    uint32_t out = argb & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        double a = (argb >> shift) & 0xFF;
        double b = (toward >> shift) & 0xFF;
        out |= static_cast<uint32_t>(std::lround(a + (b - a) * amount)) << shift;
    }
    return out;
}

uint32_t scaled(uint32_t argb, double factor) { return mix(argb, argb & 0xFF000000, 1 - factor); }

// Concentric steps of falling alpha: a glow that still sits on the pixel grid.
void glow(Canvas& c, double cx, double cy, const std::vector<std::pair<double, uint32_t>>& rings) {
    for (const auto& [radius, alpha] : rings) c.disc(cx, cy, radius, withAlpha(WHITE, alpha));
}

Canvas solid(int w, int h, void (*body)(Canvas&)) {
    Canvas c(w, h);
    body(c);
    c.shade();
    c.outline();
    return c;
}

// --- particles -------------------------------------------------------------------------------

Canvas dot() {
    Canvas c(8, 8);
    glow(c, 4, 4, {{3.6, 120}, {2.6, 210}, {1.6, 255}});
    return c;
}

Canvas puff() {
    Canvas c(16, 16);
    glow(c, 8, 8, {{7.6, 60}, {6.2, 130}, {4.6, 200}, {3.0, 255}});
    return c;
}

// A hollow ring, unlike any particle the game's own effects use.
Canvas ring() {
    Canvas c(9, 9);
    c.disc(4.5, 4.5, 4.3, withAlpha(WHITE, 220));
    c.disc(4.5, 4.5, 2.6, 0);
    return c;
}

Canvas sparkle() {
    Canvas c(11, 11);
    c.rect(5, 0, 1, 11, withAlpha(WHITE, 110));
    c.rect(0, 5, 11, 1, withAlpha(WHITE, 110));
    c.rect(5, 2, 1, 7, withAlpha(WHITE, 200));
    c.rect(2, 5, 7, 1, withAlpha(WHITE, 200));
    c.rect(4, 4, 3, 3, withAlpha(WHITE, 230));
    c.set(5, 5, WHITE);
    return c;
}

// The guard post's scanner light: a green-cyan glow brightest down its middle and crossed by the
// lines of its scan. The post shows it filling from the bottom as it charges; it is drawn untinted.
Canvas guardLight() {
    constexpr int W = 20, H = 24;
    constexpr uint32_t GLOW = 0xFF3CF0C8;
    constexpr uint32_t SCAN = 0xFFC8FFF0;
    Canvas c(W, H);
    for (int y = 0; y < H; ++y) {
        const bool scanLine = y % 3 == 1;
        for (int x = 0; x < W; ++x) {
            const double fromMiddle = std::abs(x - (W - 1) / 2.0) / (W / 2.0);
            // Stepped, not smooth: three bands of light either side of the middle.
            const uint32_t alpha = fromMiddle < 0.35 ? 200 : fromMiddle < 0.7 ? 140 : 80;
            c.set(x, y, withAlpha(scanLine ? SCAN : GLOW, scanLine ? std::min<uint32_t>(alpha + 40, 255) : alpha));
        }
    }
    return c;
}

Canvas flake() {
    Canvas c(9, 9);
    uint32_t arm = withAlpha(WHITE, 200);
    c.line(4, 0, 4, 8, arm);
    c.line(0, 4, 8, 4, arm);
    c.line(1, 1, 7, 7, arm);
    c.line(7, 1, 1, 7, arm);
    c.set(4, 4, WHITE);
    return c;
}

void drawDrop(Canvas& c) {
    c.disc(4, 6.5, 2.6, PALE);
    c.polygon({4, 1, 6.4, 6, 1.6, 6}, PALE);
}

void drawChip(Canvas& c) { c.rect(1, 1, 4, 4, PALE); }

void drawCrumb(Canvas& c) {
    c.rect(1, 2, 3, 2, PALE);
    c.rect(2, 1, 2, 1, PALE);
    c.set(4, 3, PALE);
}

// Shown far below its size: a bright rim round a see-through body with a glint, and no dark
// outline, so a few pixels of it still read as water and a larger one as a bubble.
Canvas droplet() {
    Canvas c(24, 24);
    c.disc(12, 12, 11, withAlpha(WHITE, 235));
    c.disc(12, 12, 8.6, withAlpha(PALE, 120));
    c.disc(8.5, 8.5, 2.6, WHITE);
    return c;
}

void drawStone(Canvas& c) { c.polygon({3, 1, 8, 2, 9, 6, 6, 9, 2, 8, 1, 4}, PALE_DARK); }

void drawBone(Canvas& c) {
    c.rect(3, 3, 6, 2, PALE);
    c.disc(2.5, 2.5, 1.6, PALE);
    c.disc(2.5, 5.0, 1.6, PALE);
    c.disc(9.5, 2.5, 1.6, PALE);
    c.disc(9.5, 5.0, 1.6, PALE);
}

void drawGear(Canvas& c) {
    c.disc(5, 5, 3.2, PALE_DARK);
    c.rect(4, 1, 2, 8, PALE_DARK);
    c.rect(1, 4, 8, 2, PALE_DARK);
    c.rect(4, 4, 2, 2, 0);  // the axle hole
}

void drawStar(Canvas& c) {
    std::vector<double> points;
    for (int i = 0; i < 10; ++i) {
        double angle = -M_PI / 2 + i * M_PI / 5;
        double radius = i % 2 == 0 ? 4.6 : 2.0;
        points.push_back(5.5 + radius * std::cos(angle));
        points.push_back(5.7 + radius * std::sin(angle));
    }
    c.polygon(points, PALE);
}

// A spider's web stretched over a caught creature: spokes from the hub and rings across them,
// thin threads only, so the creature shows through.
Canvas web() {
    constexpr int SIZE = 32;
    constexpr int SPOKES = 8;
    constexpr uint32_t THREAD = 0xD8E8E8F0;
    constexpr uint32_t KNOT = 0xF0FFFFFF;
    Canvas c(SIZE, SIZE);
    const double hub = (SIZE - 1) / 2.0;
    std::vector<std::pair<double, double>> dirs;
    for (int i = 0; i < SPOKES; ++i) {
        const double angle = i * 2 * M_PI / SPOKES + 0.2;
        dirs.emplace_back(std::cos(angle), std::sin(angle));
        c.line(int(std::lround(hub)), int(std::lround(hub)), int(std::lround(hub + 17 * dirs.back().first)),
               int(std::lround(hub + 17 * dirs.back().second)), THREAD);
    }
    for (double radius : {4.0, 8.0, 12.0, 15.5}) {
        for (int i = 0; i < SPOKES; ++i) {
            const auto [ax, ay] = dirs[i];
            const auto [bx, by] = dirs[(i + 1) % SPOKES];
            // Rings sag a little between the spokes, as a real web does.
            c.line(int(std::lround(hub + radius * ax)), int(std::lround(hub + radius * ay)),
                   int(std::lround(hub + radius * bx)), int(std::lround(hub + radius * by)), THREAD);
        }
    }
    c.set(int(hub), int(hub), KNOT);
    c.set(int(hub) + 1, int(hub), KNOT);
    return c;
}

void drawLeaf(Canvas& c) {
    c.polygon({1, 10, 3, 4, 8, 1, 10, 1, 10, 3, 7, 8}, PALE);
    c.line(2, 9, 8, 3, PALE_DARK);  // midrib
}

void drawRoundLeaf(Canvas& c) {
    c.disc(5, 4.5, 3.4, PALE);
    c.rect(5, 8, 1, 2, PALE_DARK);  // stalk
}

void drawLongLeaf(Canvas& c) {
    c.polygon({3, 1, 5, 5, 4.5, 11, 3, 13, 1.5, 11, 1, 5}, PALE);
    c.line(3, 3, 3, 11, PALE_DARK);
}

void drawTutorialArrow(Canvas& c) {
    c.rect(8, 1, 8, 15, GOLD);
    c.polygon({1, 15, 23, 15, 12, 27}, GOLD);
    c.rect(13, 2, 2, 13, GOLD_DARK);  // the lit face ends at the shaft's right side
}

// A mouse seen from above, the button to press lit in gold.
void drawMouse(Canvas& c, bool right) {
    constexpr uint32_t SHELL = 0xFFE8E6F0;
    constexpr uint32_t SEAM = 0xFF8A8698;
    c.rect(3, 1, 10, 20, SHELL);
    c.rect(1, 4, 14, 14, SHELL);
    c.rect(2, 2, 12, 18, SHELL);
    const int x = right ? 8 : 2;
    c.rect(x, 2, 6, 7, GOLD);
    c.rect(right ? 14 : 1, 4, 1, 5, GOLD);
    c.rect(right ? 8 : 3, 1, 5, 1, GOLD);
    c.rect(7, 1, 2, 8, SEAM);   // between the buttons
    c.rect(1, 9, 14, 1, SEAM);  // under them
}

void drawMouseLeft(Canvas& c) { drawMouse(c, false); }
void drawMouseRight(Canvas& c) { drawMouse(c, true); }

void drawPlaceholder(Canvas& c) {
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) c.set(1 + x, 1 + y, ((x / 7) + (y / 7)) % 2 ? PLACEHOLDER_B : PLACEHOLDER_A);
}

void addParticle(SpriteList& out, int id, Canvas canvas) {
    out.push_back({"particle_" + std::to_string(id), std::move(canvas)});
}

// --- hit chips --------------------------------------------------------------------------------

struct HitColour {
    const char* name;
    uint32_t argb;
};

// The chips a block or wall throws when it is struck, in its material's colour; the designer
// tiles' walls use darker chips than their blocks.
const HitColour HIT_COLOURS[] = {
    {"dirt", 0xFF8A5A34},         {"stone", 0xFF8C8C8C},        {"wood", 0xFFA0703C},
    {"brick", 0xFFA8452E},        {"glass", 0xFFB8E0F0},        {"obsidian", 0xFF3A2A52},
    {"iron", 0xFFB8BCC4},         {"bronze", 0xFFB87333},       {"gold", 0xFFF0C030},
    {"bedrock", 0xFF46464C},      {"coal", 0xFF2E2E30},         {"diamond", 0xFF7FE6F0},
    {"fire_iron", 0xFFFF6A20},    {"sand", 0xFFE2CF8A},         {"clay", 0xFFB87D60},
    {"plant", 0xFF4FA83A},        {"mushroom", 0xFFC8403A},     {"leaves", 0xFF3C8C30},
    {"web", 0xFFE8E8E8},          {"fleece", 0xFFF2F0E8},       {"blue_coral", 0xFF3C7CE8},
    {"green_coral", 0xFF3CC870},  {"witches_mushroom", 0xFF9C4CE0}, {"fireflower", 0xFFFF8C20},
    {"design_black", 0xFF383838}, {"design_white", 0xFFF0F0F0}, {"design_red", 0xFFD03030},
    {"design_green", 0xFF30B040}, {"design_blue", 0xFF3050D0},  {"design_yellow", 0xFFE8D030},
};
const char* const DARK_HITS[] = {"design_black", "design_white", "design_red", "design_green", "design_blue", "design_yellow"};

Canvas hitChip(uint32_t argb) {
    Canvas c(10, 10);
    c.polygon({1, 3, 5, 0, 9, 3, 8, 8, 4, 9, 0, 6}, argb);
    c.shade();
    c.outline();
    return c;
}

void addHitChips(SpriteList& out) {
    for (const HitColour& hit : HIT_COLOURS) out.push_back({std::string("hit_") + hit.name, hitChip(hit.argb)});
    for (const char* dark : DARK_HITS) {
        auto found = std::find_if(std::begin(HIT_COLOURS), std::end(HIT_COLOURS),
                                  [&](const HitColour& h) { return std::string(h.name) == dark; });
        out.push_back({std::string("hit_") + dark + "_dark", hitChip(scaled(found->argb, 0.6))});
    }
}

// --- atmospheric effects -------------------------------------------------------------------

// A drop at its size: a round belly under a pointed top, with a glint on the lit side.
Canvas fallingDrop(uint32_t body, uint32_t light) {
    Canvas c(6, 8);
    c.disc(3, 5, 2.4, body);
    c.polygon({3, 0.5, 5.2, 4.5, 0.8, 4.5}, body);
    c.set(2, 4, light);
    c.outline();
    return c;
}

// A drop gathering under a ceiling, from a bulge to a full drop hanging by its neck.
Canvas formingDrop(int frame, uint32_t body, uint32_t light) {
    Canvas c(8, 10);
    const double belly = 1.2 + frame * 0.55;
    c.rect(2, 0, 4, 1, body);
    if (frame >= 2) c.rect(3, 1, 2, frame - 1, body);
    c.disc(4, std::min(1.0 + frame * 1.6, 6.0), belly, body);
    c.set(3, std::min(1 + frame, 5), light);
    c.outline();
    return c;
}

// A small spider seen from above, heading right across its tile, its legs stepping in turn.
Canvas spiderFrame(int frame, uint32_t body, uint32_t mark, uint32_t eye) {
    Canvas c(32, 32);
    const int x = 8 + frame * 2;
    const int y = 16;
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            const int sway = (i + frame) % 2 ? 1 : -1;
            const int ax = x - 1 + i;
            const int kx = ax + (i - 2) + (i >= 2 ? 1 : 0);
            const int ky = y + side * 3;
            c.line(ax, y, kx, ky, body);
            c.line(kx, ky, kx + (i - 2 + (i >= 2 ? 1 : 0)) + sway, y + side * 5, body);
        }
    c.disc(x - 1, y, 2.7, body);  // abdomen
    c.disc(x + 3, y, 1.7, body);  // head
    c.set(x - 2, y - 1, mark);
    c.set(x + 4, y - 1, eye);
    c.set(x + 4, y + 1, eye);
    c.shade();
    c.outline();
    return c;
}

// Two eyes glowing in the dark, open (closing 0) down to shut (closing 3).
Canvas eyes(int closing, uint32_t iris, uint32_t pupil) {
    Canvas c(32, 32);
    const int open = 3 - closing;  // rows of the eye still showing
    for (int ex : {10, 20}) {
        if (open <= 0) {
            c.rect(ex - 2, 15, 5, 1, withAlpha(iris, 120));
            continue;
        }
        const int top = 15 - open / 2;
        c.rect(ex - 2, top, 5, open, iris);
        c.rect(ex - 1, top - (open > 2 ? 1 : 0), 3, open + (open > 2 ? 2 : 0), iris);
        c.rect(ex, top, 1, open, pupil);
    }
    return c;
}

// A butterfly seen from above, heading right; its wings beat open (0) to folded (2).
Canvas butterfly(int frame, uint32_t wing, uint32_t spot) {
    Canvas c(20, 20);
    const double span = 7.5 - frame * 2.8;  // how far the wings reach from the body
    for (int side : {-1, 1}) {
        c.disc(11, 10 + side * span * 0.7, 1.2 + span * 0.45, wing);   // forewing
        c.disc(6.5, 10 + side * span * 0.55, 1.0 + span * 0.35, wing);  // hindwing
        if (frame == 0) c.rect(11, 10 + side * 5 - (side < 0 ? 1 : 0), 2, 1, spot);
        if (span > 3) c.line(9, 10 + side * 2, 8, 10 + side * int(span), mix(wing, OUTLINE, 0.45));  // the vein
    }
    c.rect(4, 9, 10, 2, OUTLINE);  // the body
    c.line(14, 8, 16, 6, OUTLINE);  // feelers
    c.line(14, 11, 16, 13, OUTLINE);
    c.shade();
    c.outline();
    return c;
}

Canvas glowworm() {
    Canvas c(9, 9);
    glow(c, 4.5, 4.5, {{4.3, 50}, {3.3, 110}, {2.3, 200}});
    c.disc(4.5, 4.5, 1.4, 0xFFF6FF9A);
    c.set(4, 4, WHITE);
    return c;
}

void addAtmoSprites(SpriteList& out) {
    struct Liquid {
        const char* name;
        uint32_t body, light;
    } liquids[] = {{"water", 0xFF3E8CE0, 0xFFC8EEFF}, {"magma", MAGMA_LIGHT, MAGMA_HOT}};
    for (const Liquid& l : liquids) {
        out.push_back({std::string("blob_") + l.name, fallingDrop(l.body, l.light)});
        for (int f = 0; f < 4; ++f)
            out.push_back({std::string("blob_") + l.name + "_rise_" + std::to_string(f), formingDrop(f, l.body, l.light)});
    }
    for (int f = 0; f < 8; ++f) {
        out.push_back({"spider_" + std::to_string(f), spiderFrame(f, 0xFF3A3340, 0xFF7A6A80, 0xFFE04040)});
        out.push_back({"fire_spider_" + std::to_string(f), spiderFrame(f, 0xFFE0500F, 0xFFFFE070, 0xFFFFF6C0)});
    }
    const uint32_t irises[3][2] = {{0xFFF4E040, 0xFF402000}, {0xFFFF5030, 0xFF300000}, {0xFF80FF60, 0xFF003010}};
    for (int k = 0; k < 3; ++k) {
        out.push_back({"eye_" + std::to_string(k), eyes(0, irises[k][0], irises[k][1])});
        for (int f = 0; f < 3; ++f)
            out.push_back({"eye_close_" + std::to_string(k) + "_" + std::to_string(f), eyes(f + 1, irises[k][0], irises[k][1])});
    }
    const uint32_t wings[3][2] = {{0xFFF08A24, 0xFF2A1E10}, {0xFF4AA0F0, 0xFFE8F4FF}, {0xFFF6E86A, 0xFFB05A20}};
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < 3; ++f)
            out.push_back({"butterfly_" + std::to_string(k) + "_" + std::to_string(f), butterfly(f, wings[k][0], wings[k][1])});
    out.push_back({"glowworm", glowworm()});
}

void effectsAtlas(SpriteList& out) {
    addHitChips(out);
    addAtmoSprites(out);
    addParticle(out, 0, dot());
    addParticle(out, 2, solid(12, 12, drawLeaf));
    addParticle(out, 3, puff());
    addParticle(out, 4, solid(8, 10, drawDrop));
    addParticle(out, 6, solid(6, 6, drawChip));
    addParticle(out, 7, solid(6, 6, drawCrumb));
    addParticle(out, 8, ring());
    addParticle(out, 10, sparkle());
    addParticle(out, 11, droplet());
    addParticle(out, 12, solid(11, 11, drawStone));
    addParticle(out, 15, solid(12, 8, drawBone));
    addParticle(out, 16, solid(10, 10, drawGear));
    addParticle(out, 17, flake());
    addParticle(out, 19, solid(11, 11, drawStar));
    addParticle(out, 20, solid(10, 11, drawRoundLeaf));
    addParticle(out, 21, solid(7, 14, drawLongLeaf));
    out.push_back({"tutorial_arrow", solid(25, 29, drawTutorialArrow)});
    out.push_back({"tutorial_mouse_select", solid(17, 23, drawMouseLeft)});
    out.push_back({"tutorial_mouse_select_right", solid(17, 23, drawMouseRight)});
    out.push_back({"web", web()});
    out.push_back({"mechanical_guard_light", guardLight()});
    addExplosionFrames(out);
    addEnergyBeamSprites(out);
}

// --- liquids ---------------------------------------------------------------------------------

// A hash of a few small numbers to 0..1.
double hashed(uint32_t a, uint32_t b, uint32_t c, uint32_t salt) {
    uint32_t h = a * 374761393u + b * 668265263u + c * 2246822519u + salt * 3266489917u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 0xFFFF;
}

// Magma's picture is a set of sixteen tiles whose four corners are each hot or cool; the game
// gives every corner of the grid one of the two at random and draws each tile with the member
// that matches its corners. Whatever lies on a tile's edge follows from the two corners at its
// ends alone, so neighbours always join, and a pool of any size shows neither a seam nor a repeat.
constexpr int MAGMA_PARTS = 16;

// Value noise over a tile on a lattice of `cell` pixels; `part` names its corners (bit 0 top
// left, 1 top right, 2 bottom left, 3 bottom right, set for hot).
double cornerNoise(int part, int x, int y, int cell, uint32_t salt) {
    const int n = TILE / cell;
    auto corner = [&](int i, int j) { return uint32_t(part >> ((i == n ? 1 : 0) + (j == n ? 2 : 0))) & 1; };
    auto at = [&](int i, int j) {
        const bool edgeX = i == 0 || i == n, edgeY = j == 0 || j == n;
        if (edgeX && edgeY) return corner(i, j) ? 0.6 + 0.4 * hashed(1, 0, 0, salt) : 0.4 * hashed(0, 0, 0, salt);
        if (edgeY) return hashed(2 + corner(0, j) * 2 + corner(n, j), uint32_t(i), 0, salt);  // a row edge
        if (edgeX) return hashed(6 + corner(i, 0) * 2 + corner(i, n), uint32_t(j), 0, salt);  // a column edge
        return hashed(10 + uint32_t(part), uint32_t(i), uint32_t(j), salt);
    };
    const double fx = (x + 0.5) / cell, fy = (y + 0.5) / cell;
    const int i = std::min(n - 1, int(fx)), j = std::min(n - 1, int(fy));
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double u = smooth(fx - i), v = smooth(fy - j);
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * u;
    const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * u;
    return top + (bottom - top) * v;
}

// How hot magma is at a pixel of a tile, 0 to 1: the corners' heat over the whole tile and a
// finer churn.
double magmaHeat(int part, int x, int y) { return 0.45 * cornerNoise(part, x, y, 16, 3) + 0.55 * cornerNoise(part, x, y, 8, 7); }

// Frame k of a liquid: levels 0-6 fill 4 to 28 rows from the bottom, 7 is a full tile with an
// open surface, 8 a full tile under more liquid. The rear set (9-17) is the liquid's body, drawn
// over the wall and behind what stands in the liquid: opaque, so that the same pond reads the
// same before a wall and before nothing, and plain, since the game shades it by depth and light
// across tiles. The front set (0-8) is drawn over everything: a thin see-through sheen that
// whatever is in the liquid shows through, with the bright surface line on top. Magma's body
// is its churning crust and glow, `part` the member of its set of sixteen.
Canvas liquidFrame(int frame, bool magma, int part = 0) {
    const bool rear = frame >= LIQUID_FRAMES / 2;
    const int k = frame % (LIQUID_FRAMES / 2);
    const int height = k <= 6 ? 4 * (k + 1) : TILE;
    const bool surface = k != 8;
    Canvas c(TILE, TILE);
    for (int y = TILE - height; y < TILE; ++y) {
        const int depth = y - (TILE - height);
        for (int x = 0; x < TILE; ++x) {
            uint32_t colour;
            if (rear && magma) {
                const double heat = magmaHeat(part, x, y);
                // Four close steps of heat, as pixel art: a thin crust, the body, its glow and a
                // few hot veins.
                colour = heat < 0.3    ? mix(MAGMA, MAGMA_DARK, 0.45)
                         : heat < 0.52 ? MAGMA
                         : heat < 0.72 ? mix(MAGMA, MAGMA_LIGHT, 0.55)
                                       : mix(MAGMA, MAGMA_LIGHT, 0.85);
            } else if (rear) {
                colour = WATER_BODY;
            } else if (magma) {
                colour = MAGMA_SHEEN;
                if (surface && depth < 2) colour = withAlpha(MAGMA_HOT, 0xF4);
                else if (surface && depth < 4) colour = withAlpha(MAGMA_LIGHT, 0xC0);
                else if (surface && depth < 6) colour = withAlpha(mix(MAGMA, MAGMA_LIGHT, 0.6), 0x70);
            } else {
                colour = WATER_SHEEN;
                if (surface && depth < 2) colour = WATER_SURFACE;
                else if (surface && depth < 4) colour = WATER_SURFACE_LIGHT;
                else if (surface && depth < 12) {
                    // Under the surface line the sheen fades into the body.
                    const double t = (12 - depth) / 9.0;
                    colour = withAlpha(mix(WATER_SHEEN, WATER_SURFACE_LIGHT, 0.5 * t),
                                       uint32_t(std::lround(0x60 + (0x90 - 0x60) * t)));
                }
            }
            c.set(x, y, colour);
        }
    }
    return c;
}

void tilesAtlas(SpriteList& out) {
    for (int i = 0; i < LIQUID_FRAMES; ++i) out.push_back({"water_" + std::to_string(i), liquidFrame(i, false)});
    for (int i = 0; i < LIQUID_FRAMES; ++i) out.push_back({"magma_" + std::to_string(i), liquidFrame(i, true)});
    // The bodies of the other fifteen members of magma's set; their front frames are magma's own.
    constexpr int REAR = LIQUID_FRAMES / 2;
    for (int part = 1; part < MAGMA_PARTS; ++part)
        for (int k = 0; k < REAR; ++k)
            out.push_back({"magma_pattern_" + std::to_string((part - 1) * REAR + k), liquidFrame(REAR + k, true, part)});
}

// The item pictures are drawn by imagegen, beside the interface's item icons.
void itemsAtlas(SpriteList&) {}

// Atlases no part of the game draws from yet carry a marker so they can be built and packed.
// Drawn entirely by imagegen into the same folder.
void imagegenAtlas(SpriteList&) {}

void placeholderAtlas(SpriteList& out) { out.push_back({"placeholder", solid(16, 16, drawPlaceholder)}); }

}  // namespace

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, 0) {}

uint32_t Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Canvas::set(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = argb;
}

bool Canvas::opaque(int x, int y) const { return alphaOf(at(x, y)) != 0; }

void Canvas::rect(int x, int y, int w, int h, uint32_t argb) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, argb);
}

void Canvas::disc(double cx, double cy, double r, uint32_t argb) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) set(x, y, argb);
        }
}

void Canvas::polygon(const std::vector<double>& points, uint32_t argb) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, _width, _height);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (size_t i = 0; i + 1 < points.size(); i += 2) cairo_line_to(cr, points[i], points[i + 1]);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (data[y * stride + x]) set(x, y, argb);
    cairo_surface_destroy(mask);
}

void Canvas::line(int x0, int y0, int x1, int y1, uint32_t argb) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        set(x0, y0, argb);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * error;
        if (e2 >= dy) error += dy, x0 += sx;
        if (e2 <= dx) error += dx, y0 += sy;
    }
}

void Canvas::shade() {
    std::vector<uint32_t> result = _pixels;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            if (!opaque(x, y)) continue;
            uint32_t p = at(x, y);
            if (!opaque(x, y - 1) || !opaque(x - 1, y)) result[static_cast<size_t>(y) * _width + x] = mix(p, WHITE, 0.45);
            else if (!opaque(x, y + 1) || !opaque(x + 1, y))
                result[static_cast<size_t>(y) * _width + x] = scaled(p, 0.7);
        }
    _pixels = std::move(result);
}

void Canvas::outline() {
    std::vector<uint32_t> result = _pixels;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (!opaque(x, y) && (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
                result[static_cast<size_t>(y) * _width + x] = OUTLINE;
    _pixels = std::move(result);
}

void Canvas::savePng(const std::filesystem::path& path) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < _height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < _width; ++x) {
            // Cairo keeps colour premultiplied by alpha.
            uint32_t p = at(x, y);
            uint32_t a = alphaOf(p);
            auto pre = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255 << shift; };
            row[x] = (a << 24) | pre(16) | pre(8) | pre(0);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.string().c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

const std::vector<AtlasManifest>& atlasManifest() {
    static const std::vector<AtlasManifest> manifest = {
        {"EFFECTS", effectsAtlas},
        {"TILES", tilesAtlas},
        {"ITEMS", itemsAtlas},
        {"PROJECTILES", projectilesAtlas},
        {"PLAYER", imagegenAtlas},
        {"FLY_SHIP", imagegenAtlas},
        {"NPC", imagegenAtlas},
        {"GENERAL_MOBS", imagegenAtlas},
        {"COLLIDERS", collidersAtlas},
        {"EARTH_MOBS", imagegenAtlas},
        {"EARTH_UNIQUE_MOBS", imagegenAtlas},
        {"EARTH_SKY", imagegenAtlas},
    };
    return manifest;
}

void writeAtlasSprites(const std::string& atlas, const std::filesystem::path& folder) {
    const auto& manifest = atlasManifest();
    auto found = std::find_if(manifest.begin(), manifest.end(), [&](const AtlasManifest& m) { return atlas == m.atlas; });
    if (found == manifest.end()) throw std::invalid_argument("no atlas named " + atlas);
    SpriteList sprites;
    found->draw(sprites);
    std::filesystem::create_directories(folder);
    for (const Sprite& sprite : sprites) sprite.canvas.savePng(folder / (sprite.name + ".png"));
}

}  // namespace tessaly::datagen
