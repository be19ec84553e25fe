// The stone golems' strips: a walking heap of boulders, a small head sunk between great shoulders,
// arms that hang to the knees with fists of rock, glowing eyes and veins as a layer of their own.
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct GolemPose {
    int dy = 0, lean = 0;
    double hand[2] = {124, 128}, farHand[2] = {82, 124};
    double swing = 0;  // the front leg forward (the back one back)
    int frontLift = 0, backLift = 0;
    bool slam = false;  // the fists strike the ground: rubble flies
    bool charged = false;
};

GolemPose poseOf(int state, int f) {
    GolemPose p;
    switch (state) {
        case 0: {
            const int dy[4] = {0, 1, 1, 0};
            p.dy = dy[f];
            p.hand[1] += dy[f], p.farHand[1] += dy[f];
            break;
        }
        case 1: {
            const double ph = phaseOf(f, 6);
            p.swing = 7 * std::sin(ph);
            p.frontLift = int(std::lround(std::max(0.0, 4 * std::cos(ph))));
            p.backLift = int(std::lround(std::max(0.0, -4 * std::cos(ph))));
            p.dy = std::abs(std::sin(ph)) > 0.7 ? 2 : 0;
            p.hand[0] = 124 - 6 * std::sin(ph), p.farHand[0] = 82 + 6 * std::sin(ph);
            p.lean = 2;
            break;
        }
        case 2: {  // a punch: the fist drawn back, then driven forward; it lands on the fifth frame
            const double hx[6] = {122, 108, 98, 138, 150, 132}, hy[6] = {120, 102, 94, 104, 108, 120};
            const int lean[6] = {0, -2, -3, 4, 6, 2};
            p.hand[0] = hx[f], p.hand[1] = hy[f], p.lean = lean[f];
            p.charged = f == 4;
            break;
        }
        case 3: {  // the brattle: both fists raised high and slammed into the ground
            const double hx[6] = {120, 112, 110, 128, 140, 130}, hy[6] = {112, 46, 36, 104, 146, 132};
            const double fx[6] = {86, 84, 82, 112, 118, 100}, fy[6] = {112, 50, 42, 106, 146, 128};
            const int dy[6] = {0, -2, -3, 1, 4, 2};
            p.hand[0] = hx[f], p.hand[1] = hy[f], p.farHand[0] = fx[f], p.farHand[1] = fy[f];
            p.dy = dy[f], p.lean = f >= 3 ? 4 : -1;
            p.slam = f == 4;
            p.charged = f == 4;
            break;
        }
    }
    return p;
}

struct Stone {
    Ramp rock;
    Rgba glow, hot;
};

void boulder(Canvas& c, int x, int y, int w, int h, Rgba colour) { c.ellipse(x, y, w, h, colour); }

void crack(Canvas& c, int x, int y, int len, Rgba colour) {
    c.line(x, y, x + len / 2, y + len / 2, colour);
    c.line(x + len / 2, y + len / 2, x + len / 3, y + len, colour);
}

void drawGolem(Canvas& c, Canvas& light, const Stone& s, const GolemPose& p) {
    const int ground = 158, hipY = 128, y = p.dy, l = p.lean;
    const Rgba dark = s.rock.dark, mid = s.rock.mid, moss = pal::N2;
    const double shoulderY = 84 + y;
    // Each boulder is finished on its own and laid over the ones behind it, so the heap shows
    // its stones.
    auto layer = [&](auto draw) {
        Canvas piece(c.width(), c.height());
        draw(piece);
        overlay(c, std::move(piece));
    };
    const int backFoot = int(std::lround(86 - p.swing)), frontFoot = int(std::lround(110 + p.swing));
    layer([&](Canvas& k) {  // the far arm, in shadow
        capsule(k, 84 + l, shoulderY, p.farHand[0], p.farHand[1], 7, dark);
        boulder(k, int(p.farHand[0]) - 9, int(p.farHand[1]) - 7, 18, 15, dark);
    });
    layer([&](Canvas& k) {
        capsule(k, 88, hipY, backFoot, ground - 9 - p.backLift, 7.5, dark);
        k.rect(backFoot - 9, ground - 8 - p.backLift, 20, 9, dark);
    });
    layer([&](Canvas& k) { boulder(k, 78 + l / 2, 110 + y, 42, 24, dark); });  // the hips
    layer([&](Canvas& k) {
        boulder(k, 70 + l / 2, 70 + y, 60, 50, mid);
        crack(k, 86 + l, 84 + y, 16, dark);
        crack(k, 112 + l, 90 + y, 12, dark);
    });
    layer([&](Canvas& k) {  // the far shoulder
        boulder(k, 66 + l, 66 + y, 26, 24, mid);
        k.rect(72 + l, 68 + y, 8, 3, moss), k.rect(78 + l, 67 + y, 5, 2, moss);
    });
    layer([&](Canvas& k) {  // the front leg
        capsule(k, 110, hipY, frontFoot, ground - 9 - p.frontLift, 7.5, mid);
        k.rect(frontFoot - 9, ground - 8 - p.frontLift, 21, 9, mid);
        crack(k, frontFoot - 2, hipY + 6, 10, dark);
    });
    // the head sunk between the shoulders, under a heavy brow
    const int hx = 94 + l, hy = 54 + y;
    layer([&](Canvas& k) {
        boulder(k, hx, hy, 24, 22, mid);
        k.rect(hx + 6, hy + 7, 18, 3, dark);
        k.rect(hx + 9, hy + 11, 12, 4, pal::G1);  // the eye sockets
        k.rect(hx + 4, hy - 1, 7, 2, moss);
    });
    layer([&](Canvas& k) { boulder(k, 102 + l, 68 + y, 30, 26, mid); });  // the near shoulder
    layer([&](Canvas& k) {  // the near arm and its fist
        capsule(k, 116 + l, shoulderY + 2, p.hand[0], p.hand[1], 7.5, mid);
        boulder(k, int(p.hand[0]) - 10, int(p.hand[1]) - 8, 21, 18, s.rock.light);
        crack(k, int(p.hand[0]) - 4, int(p.hand[1]) - 5, 8, dark);
    });
    if (p.slam)  // rubble thrown up where the fists strike
        layer([&](Canvas& k) {
            for (int i = 0; i < 7; ++i) boulder(k, 104 + i * 9, 138 - (i % 3) * 7, 5 + i % 2, 5, i % 2 ? mid : dark);
        });
    // what glows: the eyes, the veins in the chest, the fists as they strike
    light.rect(hx + 11, hy + 12, 3, 2, s.glow), light.rect(hx + 17, hy + 12, 3, 2, s.glow);
    light.set(hx + 12, hy + 12, s.hot), light.set(hx + 18, hy + 12, s.hot);
    light.line(100 + l, 88 + y, 106 + l, 98 + y, s.glow);
    light.line(106 + l, 98 + y, 102 + l, 110 + y, s.glow);
    light.line(106 + l, 98 + y, 114 + l, 104 + y, s.glow);
    if (p.charged) {
        light.line(int(p.hand[0]) - 6, int(p.hand[1]) - 4, int(p.hand[0]) + 4, int(p.hand[1]) + 2, s.hot);
        light.line(int(p.hand[0]) - 2, int(p.hand[1]) + 4, int(p.hand[0]) + 6, int(p.hand[1]) - 5, s.glow);
    }
}

}  // namespace

void addGolemStrips(std::vector<NamedPicture>& out) {
    struct Look {
        const char* prefix;
        Stone stone;
    };
    for (const Look& look : {Look{"stone_golem_blue", {{pal::G5, pal::G4, pal::G3}, pal::U4, pal::W}},
                             Look{"stone_golem_red", {{mix(pal::G5, pal::R4, 0.15), mix(pal::G4, pal::R3, 0.15), mix(pal::G3, pal::R2, 0.15)}, pal::R3, pal::Y2}}}) {
        const std::string prefix = look.prefix;
        addStates(
            out, prefix, {{"idle", 4}, {"move", 6}, {"attack", 6}, {"brattle", 6}}, 200, 160,
            [&](int s, int f, Canvas& body, Canvas& light) { drawGolem(body, light, look.stone, poseOf(s, f)); },
            [&](const std::string& state) { return prefix + "_" + state + "_light"; });
        Canvas rest(200, 160), unused(200, 160);
        drawGolem(rest, unused, look.stone, poseOf(0, 0));
        addParts(out, prefix + "_part",
                 {piece(rest, 92, 52, 28, 26), piece(rest, 100, 66, 34, 30), piece(rest, 110, 116, 26, 24),
                  piece(rest, 84, 90, 30, 28)});
    }
}

// The stone golem lord: a golem of weathered brown stone in the boss's wider, taller frame, its box
// over the same feet.
void addStoneGolemBossStrips(std::vector<NamedPicture>& out) {
    const Stone stone{{mix(pal::G5, pal::B4, 0.3), mix(pal::G4, pal::B3, 0.3), mix(pal::G3, pal::B2, 0.3)}, pal::N4, pal::W};
    constexpr int W = 230, H = 190, DX = 16, DY = 30;
    addStates(
        out, "stone_golem", {{"idle", 4}, {"move", 6}, {"attack", 6}, {"brattle", 6}}, W, H,
        [&](int s, int f, Canvas& body, Canvas& light) {
            Canvas b(200, 160), l(200, 160);
            drawGolem(b, l, stone, poseOf(s, f));
            body.blit(b, DX, DY), light.blit(l, DX, DY);
        },
        [](const std::string& state) { return "stone_golem_" + state + "_light"; });
    Canvas rest(200, 160), unused(200, 160);
    drawGolem(rest, unused, stone, poseOf(0, 0));
    addParts(out, "stone_golem_part",
             {piece(rest, 92, 52, 28, 26), piece(rest, 100, 66, 34, 30), piece(rest, 110, 116, 26, 24),
              piece(rest, 84, 90, 30, 28)});
}

}  // namespace tessaly::imagegen
