#include "ProjectileSprites.h"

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
constexpr uint32_t SMOKE = 0xFF5A5660;
constexpr uint32_t SMOKE_LIGHT = 0xFF8A8690;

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

// 13 frames of 50 ms cover the cloud's 640 ms: a flash, a ring of fire spreading, then smoke.
void addExplosionFrames(SpriteList& out) {
    constexpr int W = 110, H = 120, FRAMES = 13;
    for (int f = 0; f < FRAMES; ++f) {
        Canvas c(W, H);
        const double t = f / double(FRAMES - 1);
        const double radius = 14 + 38 * std::sqrt(t);
        const double cx = 55, cy = 60;
        if (t > 0.35) {
            // Smoke rises and thins out as the fire dies.
            const double smoke = radius * (0.6 + 0.4 * t);
            for (int k = 0; k < 7; ++k) {
                const double a = k * 2 * M_PI / 7 + f * 0.15;
                c.disc(cx + smoke * 0.55 * std::cos(a), cy - 6 * t + smoke * 0.5 * std::sin(a), smoke * 0.42,
                       k % 2 ? SMOKE : SMOKE_LIGHT);
            }
            c.disc(cx, cy - 6 * t, smoke * 0.5, SMOKE_LIGHT);
        }
        if (t < 0.85) {
            const double fire = radius * (1 - 0.55 * t);
            for (int k = 0; k < 9; ++k) {
                const double a = k * 2 * M_PI / 9;
                const double wobble = 0.8 + 0.2 * std::cos(k * 2.3 + f);
                c.disc(cx + fire * 0.6 * std::cos(a) * wobble, cy + fire * 0.6 * std::sin(a) * wobble, fire * 0.45,
                       FIRE);
            }
            c.disc(cx, cy, fire * 0.7, FIRE_HOT);
            if (t < 0.5) c.disc(cx, cy, fire * 0.45 * (1 - t), FIRE_CORE);
        }
        c.outline();
        out.push_back({"dynamite_" + std::to_string(f), std::move(c)});
    }
}

}  // namespace tessaly::datagen
