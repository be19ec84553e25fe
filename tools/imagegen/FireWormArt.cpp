// The fire worm's strips: a great armoured worm lying along the ground, its head reared at the
// right with mandibles; the fire between its plates, its eyes and its maw glow as their own layer.
// The fireball leaves the maw at (120, 62) of the frame.
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct Segment {
    double x, y, r;
};

const Segment REST[9] = {{28, 111, 6}, {37, 110, 7}, {47, 109, 8}, {58, 108, 9}, {69, 107, 10},
                         {80, 105, 11}, {90, 101, 11}, {98, 91, 11}, {104, 80, 12}};

struct WormPose {
    double wave = 0;  // the travelling wave's phase
    double amplitude = 0;
    double headX = 110, headY = 63;
    int jaw = 0;  // the mandibles spread
    bool fire = false;
};

WormPose poseOf(int state, int f) {
    WormPose p;
    switch (state) {
        case 0: p.headY += f == 1 || f == 2 ? 1 : 0, p.headX += f == 2 ? 1 : 0, p.amplitude = 0.7, p.wave = phaseOf(f, 4); break;
        case 1: p.amplitude = 3, p.wave = phaseOf(f, 6), p.headY += 2 * std::sin(phaseOf(f, 6)); break;
        case 2: {  // the bite: drawn back, then struck forward and down
            const double dx[6] = {0, -5, -7, 6, 8, 3}, dy[6] = {0, -3, -5, 6, 9, 3};
            const int jaw[6] = {0, 2, 3, 1, 0, 0};
            p.headX += dx[f], p.headY += dy[f], p.jaw = jaw[f];
            break;
        }
        case 3: {  // the fireball: reared up, maw wide, fire welling up and spat
            const double dy[6] = {0, -4, -6, -2, 0, 0};
            const int jaw[6] = {1, 2, 3, 3, 2, 0};
            p.headY += dy[f], p.jaw = jaw[f], p.fire = f >= 1 && f <= 3;
            break;
        }
    }
    return p;
}

void drawWorm(Canvas& body, Canvas& light, const WormPose& p) {
    Segment seg[9];
    for (int i = 0; i < 9; ++i) {
        seg[i] = REST[i];
        const double w = p.amplitude * std::sin(p.wave - i * 0.8) * (i < 6 ? 1 : 0.4);
        seg[i].y = std::min(seg[i].y - w, 117 - seg[i].r);
        // the neck bends toward the head
        const double pull = std::max(0, i - 5) / 3.0;
        seg[i].x += (p.headX - 110) * pull * 0.5, seg[i].y += (p.headY - 63) * pull * 0.5;
    }
    for (int i = 0; i < 9; ++i) {
        Canvas plate(body.width(), body.height());
        plate.ellipse(int(seg[i].x - seg[i].r), int(seg[i].y - seg[i].r), int(2 * seg[i].r), int(2 * seg[i].r), pal::R2);
        plate.ellipse(int(seg[i].x - seg[i].r * 0.6), int(seg[i].y - seg[i].r * 0.8), int(seg[i].r), int(seg[i].r * 0.8), pal::R3);
        plate.ellipse(int(seg[i].x - seg[i].r * 0.7), int(seg[i].y + seg[i].r * 0.3), int(seg[i].r * 1.4), int(seg[i].r * 0.6), pal::O1);
        overlay(body, std::move(plate));
        if (i >= 6)  // the fire showing between the plates of the neck
            light.line(int(seg[i].x - seg[i].r * 0.9), int(seg[i].y - seg[i].r * 0.4), int(seg[i].x - seg[i].r * 0.9),
                       int(seg[i].y + seg[i].r * 0.5), pal::O2);
    }
    // the head: a horned skull plate, eyes and the mandibles round the maw
    const int hx = int(p.headX), hy = int(p.headY);
    Canvas head(body.width(), body.height());
    head.ellipse(hx - 13, hy - 11, 26, 22, pal::R2);
    head.ellipse(hx - 10, hy - 10, 16, 9, pal::R3);
    head.polygon({{hx - 8, hy - 9}, {hx - 14, hy - 20}, {hx - 3, hy - 10}}, pal::B2);  // the horn
    head.polygon({{hx + 8, hy - 4 - p.jaw}, {hx + 22, hy - 8 - p.jaw * 2}, {hx + 20, hy - 3 - p.jaw}, {hx + 10, hy - 1}}, pal::B2);
    head.polygon({{hx + 8, hy + 4 + p.jaw}, {hx + 22, hy + 8 + p.jaw * 2}, {hx + 20, hy + 3 + p.jaw}, {hx + 10, hy + 1}}, pal::B2);
    head.rect(hx + 6, hy - 2 - p.jaw / 2, 6, 4 + p.jaw, pal::R1);  // the maw
    overlay(body, std::move(head));
    light.rect(hx - 1, hy - 6, 3, 2, pal::Y2), light.set(hx + 3, hy - 6, pal::Y1);
    light.rect(hx + 7, hy - 1 - p.jaw / 2, 4, 2 + p.jaw, pal::O2);
    if (p.fire) {
        light.ellipse(hx + 7, hy - 5, 10, 10, withAlpha(pal::R3, 230));
        light.ellipse(hx + 9, hy - 3, 6, 6, pal::Y1);
        light.set(hx + 11, hy - 1, pal::W);
    }
}

}  // namespace

void addFireWormStrips(std::vector<NamedPicture>& out) {
    addStates(
        out, "fire_worm", {{"idle", 4}, {"move", 6}, {"attack", 6}, {"fireball_attack", 6}}, 150, 120,
        [](int s, int f, Canvas& body, Canvas& light) { drawWorm(body, light, poseOf(s, f)); },
        [](const std::string& state) { return "fire_worm_light_" + state; });
    Canvas rest(150, 120), glow(150, 120);
    drawWorm(rest, glow, poseOf(0, 0));
    addParts(out, "fire_worm_part", {piece(rest, 92, 40, 40, 36), piece(rest, 66, 94, 26, 24), piece(rest, 20, 102, 24, 18)});
}

}  // namespace tessaly::imagegen
