#include "ProjectileSprites.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tessaly::datagen {

namespace {

// The palette of the game's pictures, as the other sheets use it.
constexpr uint32_t WOOD = 0xFF9A6A3A;
constexpr uint32_t WOOD_DARK = 0xFF6E4424;
constexpr uint32_t IRON = 0xFFB8C0CC;
constexpr uint32_t IRON_DARK = 0xFF7A8290;
constexpr uint32_t FEATHER = 0xFFE8E0D0;
constexpr uint32_t FEATHER_RED = 0xFFC84A3A;
constexpr uint32_t BRASS = 0xFFE0B050;
constexpr uint32_t ENERGY = 0xFFFF6A40;
constexpr uint32_t ENERGY_CORE = 0xFFFFE0B0;
constexpr uint32_t POWERED = 0xFFC060FF;
constexpr uint32_t POWERED_CORE = 0xFFF0D8FF;
constexpr uint32_t FIRE = 0xFFF07020;
constexpr uint32_t FIRE_HOT = 0xFFFFD060;
constexpr uint32_t FIRE_CORE = 0xFFFFF4C0;
constexpr uint32_t POISON = 0xFF58C038;
constexpr uint32_t POISON_LIGHT = 0xFFB0F070;
constexpr uint32_t POISON_DARK = 0xFF2E7A20;
constexpr uint32_t THREAD = 0xE8E8ECF4;
constexpr uint32_t GLASS = 0xFFA8D8F0;
constexpr uint32_t FROST = 0xFF60A8F0;
constexpr uint32_t FROST_LIGHT = 0xFFD8F4FF;
constexpr uint32_t CORK = 0xFFB08050;
constexpr uint32_t BOMB = 0xFF3A3848;
constexpr uint32_t BOMB_LIGHT = 0xFF6A6880;
constexpr uint32_t DYNAMITE = 0xFFD03830;
constexpr uint32_t DYNAMITE_DARK = 0xFF902020;
constexpr uint32_t GOO = 0xFF90D050;

Canvas finished(Canvas c) {
    c.shade();
    c.outline();
    return c;
}

// Points up: the tip at the top, the fletching at the foot. `length` is the visible shaft, so a
// lodged arrow is the same picture with its tip sunk into the block.
Canvas arrow(int length, bool fletched, bool tip) {
    const int w = 7;
    Canvas c(w, length + 2);
    const int top = tip ? 3 : 0;
    if (tip) c.polygon({3.5, 0, 6, 4, 1, 4}, IRON);
    c.rect(3, top, 1, length - top, WOOD);
    if (fletched) {
        c.rect(1, length - 4, 2, 4, FEATHER);
        c.rect(4, length - 4, 2, 4, FEATHER_RED);
    }
    return finished(std::move(c));
}

Canvas bolt(int length, bool tip) {
    Canvas c(7, length + 2);
    const int top = tip ? 4 : 0;
    if (tip) c.polygon({3.5, 0, 6, 5, 1, 5}, IRON_DARK);
    c.rect(2, top, 3, length - top, WOOD_DARK);
    c.rect(1, length - 3, 5, 3, IRON);
    return finished(std::move(c));
}

// A glowing bar with a bright core; drawn untinted over the lit copy, so it reads as light.
Canvas laser(int length, int thickness, uint32_t rim, uint32_t core) {
    Canvas c(thickness + 2, length + 2);
    c.rect(1, 1, thickness, length, rim);
    c.rect(1 + thickness / 2, 2, 1, length - 2, core);
    c.outline();
    return c;
}

Canvas bullet(int length) {
    Canvas c(6, length + 2);
    c.disc(3, 3, 2, BRASS);
    c.rect(1, 3, 4, length - 2, BRASS);
    c.rect(1, length - 1, 4, 2, IRON_DARK);
    return finished(std::move(c));
}

Canvas ball(uint32_t rim, uint32_t light, uint32_t core) {
    Canvas c(12, 12);
    c.disc(6, 6, 4.6, rim);
    c.disc(5.4, 5.4, 3.0, light);
    c.disc(5, 5, 1.4, core);
    c.outline();
    return c;
}

Canvas ember(int size, uint32_t rim, uint32_t core) {
    Canvas c(size + 2, size + 2);
    c.rect(1, 1, size, size, rim);
    if (size > 1) c.set(1, 1, core);
    c.outline();
    return c;
}

Canvas webBall(int side) {
    Canvas c(side, side);
    const double hub = (side - 1) / 2.0;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.3;
        c.line(int(std::lround(hub)), int(std::lround(hub)), int(std::lround(hub + hub * std::cos(a))),
               int(std::lround(hub + hub * std::sin(a))), THREAD);
    }
    for (double r : {hub * 0.45, hub * 0.85})
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3 + 0.3, b = (i + 1) * M_PI / 3 + 0.3;
            c.line(int(std::lround(hub + r * std::cos(a))), int(std::lround(hub + r * std::sin(a))),
                   int(std::lround(hub + r * std::cos(b))), int(std::lround(hub + r * std::sin(b))), THREAD);
        }
    return c;
}

Canvas flask() {
    Canvas c(12, 14);
    c.disc(6, 8.5, 4.4, FROST);
    c.rect(5, 2, 3, 4, GLASS);
    c.rect(5, 1, 3, 2, CORK);
    c.disc(4.6, 7.4, 1.4, FROST_LIGHT);
    return finished(std::move(c));
}

Canvas shard(bool big) {
    Canvas c(big ? 7 : 6, big ? 7 : 5);
    if (big) c.polygon({1, 1, 6, 2, 3, 6}, GLASS);
    else c.polygon({1, 1, 5, 1, 2, 4}, FROST);
    return finished(std::move(c));
}

// A round bomb whose fuse spark flickers through the frames.
Canvas bombFrame(int frame) {
    Canvas c(21, 21);
    c.disc(10.5, 12, 7.6, BOMB);
    c.disc(8.4, 9.6, 2.6, BOMB_LIGHT);
    c.rect(9, 2, 3, 3, IRON_DARK);
    c.line(11, 2, 13, 0, WOOD);
    c.outline();
    const uint32_t spark = frame % 2 ? FIRE_HOT : FIRE_CORE;
    c.set(14, 0, spark);
    if (frame % 2 == 0) c.set(15, 1, FIRE);
    return c;
}

// A bundle of dynamite sticks smeared with green goo, its fuse spark flickering.
Canvas stickyFrame(int frame) {
    Canvas c(21, 21);
    for (int i = 0; i < 3; ++i) c.rect(4 + i * 5, 6, 4, 13, i == 1 ? DYNAMITE_DARK : DYNAMITE);
    c.rect(3, 10, 16, 2, WOOD_DARK);
    c.rect(5, 16, 11, 3, GOO);
    c.rect(9, 17, 2, 3, GOO);
    c.line(10, 5, 12, 1, WOOD);
    c.outline();
    c.set(13, 0, frame % 2 ? FIRE_HOT : FIRE_CORE);
    if (frame % 2 == 0) c.set(12, 0, FIRE);
    return c;
}

}  // namespace

void projectilesAtlas(SpriteList& out) {
    out.push_back({"arrow_1071", arrow(18, true, true)});
    out.push_back({"arrow_stuck_1071", arrow(12, true, false)});
    out.push_back({"bolt_1072", bolt(14, true)});
    out.push_back({"bolt_stuck_1072", bolt(9, false)});
    out.push_back({"laser_1205", laser(14, 3, ENERGY, ENERGY_CORE)});
    out.push_back({"laser_stuck_1205", laser(8, 3, ENERGY, ENERGY_CORE)});
    out.push_back({"laser_1206", laser(10, 3, POWERED, POWERED_CORE)});
    out.push_back({"laser_stuck_1206", laser(6, 3, POWERED, POWERED_CORE)});
    out.push_back({"laser_1207", bullet(7)});
    out.push_back({"laser_stuck_1207", bullet(4)});
    out.push_back({"arrow_part_0", arrow(7, false, false)});
    out.push_back({"arrow_part_1", arrow(5, true, false)});
    out.push_back({"bolt_part_0", bolt(5, false)});
    out.push_back({"bolt_part_1", bolt(4, true)});
    out.push_back({"fireball_entity", ball(FIRE, FIRE_HOT, FIRE_CORE)});
    out.push_back({"poisonball_entity", ball(POISON_DARK, POISON, POISON_LIGHT)});
    for (int i = 0; i < 3; ++i) {
        out.push_back({"fireball_part_" + std::to_string(i), ember(3 - i, i ? FIRE : FIRE_HOT, FIRE_CORE)});
        out.push_back({"poisonball_part_" + std::to_string(i), ember(3 - i, i ? POISON : POISON_LIGHT, POISON_LIGHT)});
    }
    out.push_back({"web_entity", webBall(12)});
    out.push_back({"web_part_0", webBall(7)});
    out.push_back({"potion_frost_entity", flask()});
    out.push_back({"potion_frost_part_0", shard(true)});
    out.push_back({"potion_frost_part_1", shard(false)});
    for (int i = 0; i < 4; ++i) {
        out.push_back({"bomb_" + std::to_string(i), bombFrame(i)});
        out.push_back({"bomb_stick_" + std::to_string(i), stickyFrame(i)});
    }
}

// Smooth value noise on a lattice of `cell` pixels, 0 to 1.
double blotches(double x, double y, double cell, uint32_t salt) {
    auto at = [&](int i, int j) {
        uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u + salt * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return double((h ^ (h >> 16)) & 0xFFFF) / 0xFFFF;
    };
    const double fx = x / cell, fy = y / cell;
    const int i = int(std::floor(fx)), j = int(std::floor(fy));
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double u = smooth(fx - i), v = smooth(fy - j);
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * u, bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * u;
    return top + (bottom - top) * v;
}

// 13 frames of 50 ms cover the cloud's 640 ms, each 224 pixels square around the blast point and
// drawn at full brightness, as fire gives its own light: a white flash with rays, a billowing
// fireball that swells and cools from white through yellow and orange to red, then its ragged
// last tongues and embers. The smoke and the debris fly as particles.
void addExplosionFrames(SpriteList& out) {
    constexpr int SIDE = 224, FRAMES = 13;
    constexpr double C = SIDE / 2.0;
    constexpr uint32_t FLASH = 0xFFFFFFF0, YELLOW = 0xFFFFE070, ORANGE = 0xFFFF9A2E, RED = 0xFFE0501A,
                       EMBER = 0xFF9A2A0C;
    auto mixed = [](uint32_t a, uint32_t b, double t) {
        uint32_t o = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const double x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
            o |= uint32_t(std::lround(x + (y - x) * t)) << shift;
        }
        return o;
    };
    auto alpha = [](uint32_t argb, double a) {
        return (argb & 0xFFFFFF) | uint32_t(std::lround(255 * std::clamp(a, 0.0, 1.0))) << 24;
    };
    for (int f = 0; f < FRAMES; ++f) {
        Canvas c(SIDE, SIDE);
        const double t = f / double(FRAMES - 1);
        const double radius = 46 + 44 * std::sqrt(t);  // the fireball's reach
        const double heat = std::max(0.0, 1 - 1.3 * t);  // 1 white-hot, 0 burnt out
        const double body = f < 7 ? 1 : 1 - (f - 6) / 7.0;  // how much of it still burns
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                const double dx = x + 0.5 - C, dy = y + 0.5 - C, d = std::hypot(dx, dy), a = std::atan2(dy, dx);
                // A billowing edge: lobes that turn a little from frame to frame.
                const double lobes = 0.1 * std::sin(5 * a + 0.7 * f) + 0.06 * std::sin(9 * a - 1.3 * f + 1) +
                                     0.04 * std::sin(17 * a + 2.1 * f);
                const double r = d / (radius * (1 + lobes));
                // Blotches that open into holes as the fire dies, rising a little.
                const double churn = 0.6 * blotches(x, y + 3 * f, 14, 5) + 0.4 * blotches(x, y + 2 * f, 6, 9);
                uint32_t colour = 0;
                if (r < 1 && churn > 1 - body - 0.05 + 0.35 * r * (1 - body)) {
                    const double inner = std::clamp(1 - r + 0.4 * heat + 0.25 * (churn - 0.5), 0.0, 1.0);
                    // In pixel-art steps: red rim, orange, yellow, white core while hot.
                    colour = inner > 0.85 && heat > 0.45 ? FLASH
                             : inner > 0.6              ? YELLOW
                             : inner > 0.3              ? ORANGE
                                                        : RED;
                    if (heat < 0.35) colour = mixed(colour, EMBER, (0.35 - heat) / 0.35 * 0.75);
                    colour = alpha(colour, 0.45 + 0.55 * body);
                }
                // The flash: rays far past the fireball, gone after two frames.
                if (f < 2 && !colour) {
                    const double rays = std::pow(std::abs(std::cos(4 * a + 0.4)), 30) + std::pow(std::abs(std::cos(3 * a + 1.1)), 40);
                    const double reach = radius + (f == 0 ? 60 : 30) * rays;
                    if (d < reach) colour = alpha(mixed(FLASH, YELLOW, d / reach), (f == 0 ? 1.0 : 0.7) * (1.1 - d / reach));
                }
                c.set(x, y, colour);
            }
        // Embers thrown out past the fire once it breaks up.
        for (int k = 0; f >= 4 && k < 18; ++k) {
            const double a = k * 2.39996 + 0.3, reach = (radius + 8) * (0.75 + 0.3 * std::sin(k * 1.7)) * (0.85 + 0.3 * t);
            const int ex = int(C + reach * std::cos(a)), ey = int(C + reach * std::sin(a) - 10 * t);
            const uint32_t ember = alpha(k % 3 ? ORANGE : YELLOW, 1.25 - t);
            c.set(ex, ey, ember);
            if (k % 2) c.set(ex + 1, ey, ember), c.set(ex, ey + 1, ember), c.set(ex + 1, ey + 1, ember);
        }
        out.push_back({"dynamite_" + std::to_string(f), std::move(c)});
    }
}

}  // namespace tessaly::datagen
