#include "DeviceSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tessaly::datagen {

namespace {

// The palette of the game's pictures, as the other sheets use it.
constexpr uint32_t IRON = 0xFFB8C0CC;
constexpr uint32_t IRON_LIGHT = 0xFFE4E8F0;
constexpr uint32_t IRON_DARK = 0xFF7A8290;
constexpr uint32_t STEEL_DEEP = 0xFF4A5060;
constexpr uint32_t RUST = 0xFF8A4A2A;

constexpr int SAW_FRAMES = 4;
constexpr int SAW_TEETH = 12;
constexpr int BEAM_FRAMES = 6;
constexpr int BEAM_WIDTH = 96;
constexpr int BEAM_HEIGHT = 32;

uint32_t white(double alpha) {
    return (static_cast<uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5) << 24) | 0xFFFFFF;
}

Canvas finished(Canvas c) {
    c.shade();
    c.outline();
    return c;
}

// A round blade centred at (cx, cy) of the canvas, turned by the frame: a toothed rim, a darker
// disc, bolt holes and a hub. Only what falls on the canvas is drawn, so a blade half sunk in
// its trap shows as the half that sticks out.
Canvas sawBlade(int w, int h, double cx, double cy, int frame) {
    Canvas c(w, h);
    const double turn = frame * (2 * std::numbers::pi / SAW_TEETH) / SAW_FRAMES;
    const double rim = 13.5, tooth = 16.5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            double a = std::atan2(dy, dx) - turn;
            a -= std::floor(a / (2 * std::numbers::pi)) * 2 * std::numbers::pi;
            // A saw tooth: its edge rises along the turn and drops sharply.
            const double phase = std::fmod(a * SAW_TEETH / (2 * std::numbers::pi), 1.0);
            const double edge = rim + (tooth - rim) * (1 - phase);
            if (r > edge) continue;
            uint32_t colour = r > rim - 1 ? IRON_LIGHT : r > 9 ? IRON : r > 4.5 ? IRON_DARK : STEEL_DEEP;
            // Three holes that turn with the blade show it spinning.
            for (int k = 0; k < 3; ++k) {
                const double ha = turn * SAW_TEETH / 3 + k * 2 * std::numbers::pi / 3;
                if (std::hypot(dx - 7 * std::cos(ha), dy - 7 * std::sin(ha)) < 1.6) colour = STEEL_DEEP;
            }
            if (r < 2.2) colour = RUST;
            c.set(x, y, colour);
        }
    c.outline();
    return c;
}

// Four iron spikes on a bar, their tips at the top of the square (the side that slides out first).
Canvas spikesShape() {
    Canvas c(32, 32);
    for (int i = 0; i < 4; ++i) {
        const double left = 1 + i * 7.5, right = left + 7;
        const double tip = left + 3.5;
        c.polygon({left, 31, right, 31, tip + 0.5, 1, tip - 0.5, 1}, IRON);
        c.line(static_cast<int>(tip), 3, static_cast<int>(tip), 28, IRON_LIGHT);
        c.line(static_cast<int>(tip) + 1, 6, static_cast<int>(right) - 1, 29, IRON_DARK);
    }
    c.rect(0, 27, 32, 5, IRON_DARK);
    c.rect(0, 27, 32, 1, IRON);
    return c;
}

Canvas spikesUp() { return finished(spikesShape()); }

// The same set turned a quarter: tips at the left; lit from the top left like every picture.
Canvas spikesLeft() {
    const Canvas up = spikesShape();
    Canvas c(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) c.set(x, y, up.at(31 - y, x));
    return finished(c);
}

// One frame of the beam, 96 wide with the line in the middle third: a white core, a bright
// sheath and a halo whose strands wander from frame to frame; the colour comes from the tint.
// Rows wrap, so frames stacked end to end join without a seam.
Canvas beamFrame(int frame) {
    Canvas c(BEAM_WIDTH, BEAM_HEIGHT);
    const double centre = BEAM_WIDTH / 2.0;
    for (int y = 0; y < BEAM_HEIGHT; ++y) {
        const double t = 2 * std::numbers::pi * (y + frame * BEAM_HEIGHT / double(BEAM_FRAMES)) / BEAM_HEIGHT;
        const double wobble = 2.0 * std::sin(t) + std::sin(2 * t + frame);
        const double strandA = centre + 9 * std::sin(t + 0.7), strandB = centre - 9 * std::sin(t + 2.1);
        for (int x = 0; x < BEAM_WIDTH; ++x) {
            const double d = std::abs(x + 0.5 - centre);
            double alpha = 0;
            if (d < 3) alpha = 1;
            else if (d < 7 + wobble * 0.5) alpha = 0.8;
            else if (d < 12 + wobble) alpha = 0.45;
            else if (d < 22 + wobble) alpha = 0.18;
            // A haze too faint to see reaches across the whole art, so packing keeps its width.
            else alpha = 1 / 255.0;
            if (std::abs(x + 0.5 - strandA) < 1 || std::abs(x + 0.5 - strandB) < 1) alpha = std::max(alpha, 0.7);
            if (alpha > 0) c.set(x, y, white(alpha));
        }
    }
    return c;
}

// The flare where a beam leaves its emitter: brightest on the emitter's face at (fx, fy),
// stepping down in rings and stretched along the beam.
Canvas flare(int w, int h, double fx, double fy, bool alongY) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x + 0.5 - fx, dy = y + 0.5 - fy;
            if (alongY) dy *= 0.6;
            else dx *= 0.6;
            const double r = std::hypot(dx, dy);
            const double alpha = r < 3 ? 1 : r < 6 ? 0.75 : r < 10 ? 0.45 : r < 15 ? 0.22 : 0;
            if (alpha > 0) c.set(x, y, white(alpha));
        }
    return c;
}

}  // namespace

void collidersAtlas(SpriteList& out) {
    // The blade of a saw facing up rises from the trap row below it; facing left it sticks out
    // to the left of the trap column on its right.
    for (int f = 0; f < SAW_FRAMES; ++f) out.push_back({"saw_top_" + std::to_string(f), sawBlade(32, 16, 16, 16, f)});
    for (int f = 0; f < SAW_FRAMES; ++f) out.push_back({"saw_left_" + std::to_string(f), sawBlade(16, 32, 16, 16, f)});
    out.push_back({"spikes_up", spikesUp()});
    out.push_back({"spikes_left", spikesLeft()});
}

void addEnergyBeamSprites(SpriteList& out) {
    for (int f = 0; f < BEAM_FRAMES; ++f) out.push_back({"energy_beam_" + std::to_string(f), beamFrame(f)});
    out.push_back({"energy_beam_light_top", flare(32, 64, 16, 32, true)});
    out.push_back({"energy_beam_light_left", flare(64, 32, 32, 16, false)});
}

}  // namespace tessaly::datagen
