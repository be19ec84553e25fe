// The bosses' strips, each facing right: the flying machine with its ring of lights and the arcs
// of its blow, the stone robot that unfolds from a crouching statue and swings a glowing sword,
// and the winged stone gargoyle. The glowing parts are layers of their own.
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

constexpr double PI = 3.14159265358979323846;

// --- the flying machine -------------------------------------------------------------------------

struct Saucer {
    const char* prefix;
    Ramp hull, dome;
    Rgba lights, arc;
};

const Saucer SAUCERS[] = {
    {"ufo", {pal::G5, pal::G4, pal::G3}, {pal::U4, pal::U3, pal::U2}, pal::Y1, pal::U4},
    {"ufo_shadow", {pal::P3, pal::P2, pal::P1}, {pal::R4, pal::R3, pal::R2}, pal::R3, pal::P3},
};

constexpr int UFO_W = 400, UFO_H = 250, UFO_CX = 200, UFO_CY = 120;

// state 0 idle, 1 move, 2 attack
void drawSaucer(const Saucer& k, int state, int f, Canvas& body, Canvas& glow) {
    const int bob = state == 1 ? (f % 3 == 0 ? 1 : f % 3 == 1 ? 2 : 0) : (f % 2);
    const int tilt = state == 1 ? 4 : 0;  // the front dipped while flying on
    const int cx = UFO_CX, cy = UFO_CY + bob;
    // the hull: a wide lens, its rim a band of plates
    body.ellipse(cx - 90, cy - 14 + tilt / 2, 180, 34, k.hull.mid);
    body.ellipse(cx - 70, cy + 6, 140, 20, k.hull.dark);
    body.polygon({{cx - 92, cy + 2}, {cx + 92, cy + 2 + tilt}, {cx + 80, cy + 10 + tilt}, {cx - 80, cy + 10}}, k.hull.light);
    for (int i = -3; i <= 3; ++i) body.vline(cx + i * 24, cy + 3 + (tilt * (i + 3)) / 6, cy + 9 + (tilt * (i + 3)) / 6, k.hull.dark);
    // the emitter below and its three legs folded
    body.ellipse(cx - 18, cy + 20, 36, 14, k.hull.dark);
    for (int side : {-1, 1}) body.thickLine(cx + side * 40, cy + 16, cx + side * 54, cy + 30, 3, k.hull.dark);
    // the dome with its pilot's shape inside
    body.ellipse(cx - 36, cy - 44, 72, 48, k.dome.mid);
    body.ellipse(cx - 26, cy - 38, 30, 18, k.dome.light);
    body.ellipse(cx - 8, cy - 30, 22, 26, k.dome.dark);
    finishBody(body);
    // the lights round the rim run one after another
    for (int i = 0; i < 8; ++i) {
        const int lx = cx - 84 + i * 24, ly = cy + 4 + (tilt * i) / 8;
        const bool lit = (i + f) % 3 != 0;
        glow.rect(lx - 2, ly - 2, 5, 4, lit ? k.lights : withAlpha(k.lights, 90));
    }
    // the pilot's eyes, and the emitter's glow
    glow.rect(cx + 4, cy - 20, 3, 3, k.lights);
    glow.rect(cx - 2, cy - 20, 3, 3, k.lights);
    glow.ellipse(cx - 10, cy + 24, 20, 8, withAlpha(k.arc, 200));
    if (state == 2) {
        // arcs of its blow crackling out ahead and below, a new path each picture
        Dice rng(uint64_t(17 + f * 31 + k.arc.r));
        for (int arc = 0; arc < 4; ++arc) {
            int x = cx + 60, y = cy + 10;
            const double a = (-30 + arc * 20 + f * 3) * PI / 180;
            for (int step = 0; step < 7; ++step) {
                const int nx = x + int(14 * std::cos(a)) + rng.range(-4, 4);
                const int ny = y + int(14 * std::sin(a)) + rng.range(-5, 5);
                glow.thickLine(x, y, nx, ny, 2, k.arc);
                glow.line(x, y, nx, ny, pal::W);
                x = nx, y = ny;
            }
        }
    }
}

void addSaucers(std::vector<NamedPicture>& out) {
    for (const Saucer& k : SAUCERS) {
        const std::string prefix = k.prefix;
        addStates(out, prefix, {{"idle", 4}, {"move", 6}, {"attack", 6}}, UFO_W, UFO_H,
                  [&](int s, int f, Canvas& body, Canvas& glow) { drawSaucer(k, s, f, body, glow); },
                  [&](const std::string& state) { return prefix + "_" + state + "_light"; });
        Canvas whole(UFO_W, UFO_H), unusedGlow(UFO_W, UFO_H);
        drawSaucer(k, 0, 0, whole, unusedGlow);
        addParts(out, prefix + "_part",
                 {piece(whole, UFO_CX - 90, UFO_CY - 14, 60, 30), piece(whole, UFO_CX - 36, UFO_CY - 44, 50, 40),
                  piece(whole, UFO_CX + 30, UFO_CY - 10, 60, 26), piece(whole, UFO_CX - 18, UFO_CY + 18, 36, 16)});
    }
}

// --- the stone robot and the gargoyle --------------------------------------------------------------

const Ramp STONE{pal::G4, pal::G3, pal::G2};
const Ramp MOSS{pal::N3, pal::N2, pal::N1};

constexpr int ROBOT_W = 220, ROBOT_H = 160, ROBOT_CX = 110, ROBOT_GROUND = 159;

struct RobotPose {
    double rise = 1;     // 0 the crouching statue, 1 standing
    double stride = 0;   // the legs' swing
    double swing = -1;   // the sword: -1 held up behind, 1 struck down ahead
    double bob = 0;
    bool sword = false;  // drawn
};

void drawRobot(const RobotPose& p, Canvas& body, Canvas& glow) {
    const double legLen = 18 + 26 * p.rise;
    const double hipY = ROBOT_GROUND - legLen + p.bob;
    const double cx = ROBOT_CX;
    // legs, the far one darker
    for (int side = 0; side < 2; ++side) {
        const double swing = (side ? 1 : -1) * p.stride;
        const double hx = cx + (side ? 6 : -6), kx = hx + 8 * (1 - p.rise) + swing * 0.5;
        const double ky = hipY + legLen * 0.5, fx = hx + swing;
        const Rgba c = side ? STONE.mid : STONE.dark;
        capsule(body, hx, hipY, kx, ky, 7, c);
        capsule(body, kx, ky, fx, ROBOT_GROUND - 10, 6, c);
        body.rect(int(fx) - 8, ROBOT_GROUND - 8, 18, 7, c);
    }
    // the torso, a block of carved stone with moss on its shoulders
    const double torsoH = 28 + 14 * p.rise, top = hipY - torsoH;
    const double lean = 10 * (1 - p.rise);
    body.polygon({{int(cx - 20 + lean), int(top)}, {int(cx + 22 + lean), int(top)}, {int(cx + 16), int(hipY + 2)},
                  {int(cx - 16), int(hipY + 2)}},
                 STONE.mid);
    body.rect(int(cx - 18 + lean), int(top + 6), 36, 3, STONE.dark);
    body.rect(int(cx - 12 + lean), int(top + 14), 24, 12, STONE.light);
    body.rect(int(cx - 20 + lean), int(top - 2), 14, 4, MOSS.mid);
    // folded stone wings of the statue on its back, shrinking as it stands
    const double wing = 30 * (1 - p.rise) + 10;
    body.polygon({{int(cx - 16 + lean), int(top + 4)}, {int(cx - 16 - wing + lean), int(top - wing * 0.6)},
                  {int(cx - 24 + lean), int(top + 26)}},
                 STONE.dark);
    // the head with its visor
    const double hx = cx + 2 + lean * 1.3, hy = top - 20;
    body.roundRect(int(hx - 10), int(hy), 24, 20, 4, STONE.mid);
    body.rect(int(hx - 12), int(hy - 3), 6, 6, STONE.dark);  // a horn
    body.rect(int(hx + 1), int(hy + 7), 12, 4, pal::G1);
    // the near arm with the sword's hilt
    const double sx = cx + 10 + lean, sy = top + 8;
    const double a = p.swing * 1.2;  // radians from straight ahead
    const double handX = sx + 22 * std::cos(a - 0.3), handY = sy + 22 * std::sin(a + 0.6);
    capsule(body, sx, sy, handX, handY, 6, STONE.light);
    body.ellipse(int(sx - 8), int(sy - 8), 16, 14, STONE.mid);
    finishBody(body);
    glow.rect(int(hx + 2), int(hy + 8), 10, 2, pal::C1);
    glow.rect(int(cx - 4 + lean), int(top + 18), 8, 4, withAlpha(pal::C1, 200));  // the core
    if (p.sword) {
        const double bx = handX + 54 * std::cos(a - 0.9), by = handY + 54 * std::sin(a - 0.9);
        glow.thickLine(int(handX), int(handY), int(bx), int(by), 5, withAlpha(pal::C1, 210));
        glow.thickLine(int(handX), int(handY), int(bx), int(by), 2, pal::W);
    }
}

void addRobot(std::vector<NamedPicture>& out) {
    const std::vector<StripState> states = {{"idle", 4}, {"move", 6}, {"attack", 6}, {"standup", 18}};
    addStates(
        out, "transformer", states, ROBOT_W, ROBOT_H,
        [](int s, int f, Canvas& body, Canvas& glow) {
            RobotPose p;
            p.sword = true;
            switch (s) {
                case 0: p.bob = f % 2, p.swing = -0.6; break;
                case 1: p.stride = 10 * std::sin(phaseOf(f, 6)), p.bob = f % 3 == 0, p.swing = -0.4; break;
                case 2: {  // wound up, struck on the third picture, followed through
                    const double swing[6] = {-1.2, -0.2, 1.0, 1.2, 0.6, -0.3};
                    p.swing = swing[f];
                    break;
                }
                default: p.rise = std::min(1.0, f / 16.0), p.sword = f >= 14, p.swing = -0.8; break;
            }
            drawRobot(p, body, glow);
        },
        [](const std::string& state) { return "transformer_" + state + "_light"; });
    Canvas whole(ROBOT_W, ROBOT_H), unused(ROBOT_W, ROBOT_H);
    drawRobot(RobotPose{}, whole, unused);
    addParts(out, "transformer_part",
             {piece(whole, ROBOT_CX - 12, 52, 30, 26), piece(whole, ROBOT_CX - 22, 78, 44, 30),
              piece(whole, ROBOT_CX - 16, 112, 20, 30), piece(whole, ROBOT_CX + 2, 120, 20, 24)});
}

constexpr int GARGOYLE_W = 113, GARGOYLE_H = 90, GARGOYLE_CX = 57, GARGOYLE_GROUND = 89;

void drawGargoyle(int state, int f, Canvas& body, Canvas& glow) {
    const double flap = state == 1 ? std::sin(phaseOf(f, 6)) : state == 2 ? 0.6 : 0.2 * (f % 2);
    const double lunge = state == 2 ? (f >= 2 && f <= 4 ? 8 : 0) : 0;
    const double cx = GARGOYLE_CX + lunge, g = GARGOYLE_GROUND;
    // the wing behind, spread by the flap
    body.polygon({{int(cx - 6), int(g - 40)}, {int(cx - 44), int(g - 62 - 18 * flap)}, {int(cx - 36), int(g - 30)},
                  {int(cx - 50), int(g - 26 + 10 * flap)}, {int(cx - 14), int(g - 22)}},
                 STONE.dark);
    // haunches, body and the clawed feet
    body.ellipse(int(cx - 26), int(g - 30), 30, 26, STONE.mid);
    body.ellipse(int(cx - 14), int(g - 44), 34, 30, STONE.mid);
    for (int i = 0; i < 2; ++i) body.rect(int(cx - 22 + i * 20), int(g - 6), 12, 6, STONE.dark);
    // the head, horned, with its jaw
    const double hx = cx + 12, hy = g - 56 + (state == 2 && f == 3 ? 4 : 0);
    body.ellipse(int(hx), int(hy), 22, 18, STONE.light);
    body.polygon({{int(hx + 2), int(hy + 2)}, {int(hx - 4), int(hy - 10)}, {int(hx + 8), int(hy)}}, STONE.dark);
    body.rect(int(hx + 12), int(hy + 12), 12, 4, STONE.mid);
    // the near arm, reaching out to strike
    const double reach = state == 2 ? 10 + 6 * std::sin(phaseOf(f, 6)) : 2;
    capsule(body, cx + 8, g - 38, cx + 20 + reach, g - 24, 4, STONE.light);
    finishBody(body);
    glow.rect(int(hx + 14), int(hy + 6), 3, 2, pal::R3);
    glow.rect(int(hx + 15), int(hy + 6), 1, 1, pal::Y2);
}

void addGargoyle(std::vector<NamedPicture>& out) {
    addStates(out, "gargoyle", {{"idle", 4}, {"move", 6}, {"attack", 6}}, GARGOYLE_W, GARGOYLE_H, drawGargoyle,
              [](const std::string& state) { return "gargoyle_" + state + "_light"; });
    Canvas whole(GARGOYLE_W, GARGOYLE_H), unused(GARGOYLE_W, GARGOYLE_H);
    drawGargoyle(0, 0, whole, unused);
    addParts(out, "gargoyle_part",
             {piece(whole, 60, 30, 26, 22), piece(whole, 12, 20, 30, 34), piece(whole, 34, 50, 26, 24),
              piece(whole, 30, 80, 20, 10)});
}

}  // namespace

void addUfoStrips(std::vector<NamedPicture>& out) { addSaucers(out); }

void addStoneBossStrips(std::vector<NamedPicture>& out) {
    addRobot(out);
    addGargoyle(out);
}

}  // namespace tessaly::imagegen
