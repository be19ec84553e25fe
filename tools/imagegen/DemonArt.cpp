// The demon's strips: a horned red giant on the walker's rig, facing right, with folded bat wings
// and a barbed tail; its eyes, the embers in its chest, the grasping spell and the fire in its maw
// glow as their own layer. In the fire breath its mouth follows the breath points of the creature.
#include <cmath>

#include "CreatureArt.h"
#include "Walker.h"

namespace tessaly::imagegen {

namespace {

// The frame reaches from 74 px above the box down to its feet.
constexpr int W = 230, H = 180;
const Build DEMON{115, 178, 40, 11, 34, 40, 26, 24, 8, 2.0};

// Where the maw is in each frame of the fire breath, from the frame's top-left corner.
constexpr Pt BREATH[8] = {{134, 96}, {131, 96}, {139, 97}, {153, 102}, {156, 104}, {157, 105}, {158, 106}, {158, 106}};

enum class Act { Idle, Move, Attack, CatchUp, Breath, Throw };

struct DemonPose {
    Pose body;
    Pt mouth{138, 97};
    int jaw = 0;
    double grasp = 0;  // the spell in the reaching hand
    bool fire = false;
};

DemonPose poseOf(Act a, int f) {
    DemonPose p;
    p.body.hx = 8, p.body.hy = 16, p.body.fx = 4, p.body.fy = 17;
    switch (a) {
        case Act::Idle: p.body.dy = f == 1 || f == 2 ? 1 : 0, p.mouth.y += p.body.dy; break;
        case Act::Move: {
            const double ph = phaseOf(f, 6);
            p.body.front = 22 * std::sin(ph), p.body.back = -p.body.front;
            p.body.frontLift = int(std::lround(std::max(0.0, 5 * std::cos(ph))));
            p.body.backLift = int(std::lround(std::max(0.0, -5 * std::cos(ph))));
            p.body.dy = std::abs(std::sin(ph)) > 0.7 ? 2 : 0;
            p.body.hx = 8 - 6 * std::sin(ph), p.body.fx = 4 + 6 * std::sin(ph);
            p.mouth.y += p.body.dy;
            break;
        }
        case Act::Attack: {  // a raking blow of the claws
            const double hx[6] = {6, -4, -2, 18, 24, 14}, hy[6] = {8, -14, -20, -4, 12, 14};
            p.body.hx = hx[f], p.body.hy = hy[f], p.body.lean = f >= 3 && f <= 4 ? 3 : 0;
            p.jaw = f >= 2 && f <= 4 ? 2 : 0;
            p.mouth.x += p.body.lean;
            break;
        }
        case Act::CatchUp:  // the arm thrown out, the spell pulling the prey in
            p.body.hx = 22, p.body.hy = -6 + f % 2, p.grasp = 1 + (f % 3) * 0.3;
            p.jaw = 1;
            break;
        case Act::Breath:
            p.mouth = BREATH[f], p.jaw = 3, p.fire = true;
            p.body.hx = 16, p.body.hy = -2, p.grasp = 0.8;  // it still holds its prey
            p.body.lean = (BREATH[f].x - 134) / 4;
            break;
        case Act::Throw: {  // the arm sweeps up and flings the prey away
            const double hx[6] = {20, 16, 8, 14, 24, 12}, hy[6] = {-6, -16, -24, -22, -8, 10};
            p.body.hx = hx[f], p.body.hy = hy[f], p.grasp = f < 3 ? 0.8 : 0;
            p.body.lean = f == 4 ? 4 : 0;
            break;
        }
    }
    return p;
}

void drawDemon(Canvas& c, Canvas& light, const DemonPose& p) {
    const Build& b = DEMON;
    const Joints j = place(b, p.body);
    const Ramp skin{pal::R4, pal::R3, pal::R2};
    const Rgba hide = pal::R1, horn = pal::B5;
    {  // the folded wings behind, and the barbed tail
        Canvas k(W, H);
        k.polygon({{j.torsoX + 6, j.torsoTop + 4}, {j.torsoX - 26, j.torsoTop - 18}, {j.torsoX - 34, j.torsoTop + 10},
                   {j.torsoX - 22, j.torsoTop + 8}, {j.torsoX - 24, j.torsoTop + 30}, {j.torsoX + 2, j.torsoTop + 30}},
                  hide);
        k.line(j.torsoX - 26, j.torsoTop - 18, j.torsoX - 6, j.torsoTop + 24, pal::G1);
        capsule(k, j.torsoX + 4, j.hipY - 4, j.torsoX - 28, j.hipY + 20, 3, skin.dark);
        k.polygon({{j.torsoX - 28, j.hipY + 14}, {j.torsoX - 40, j.hipY + 24}, {j.torsoX - 26, j.hipY + 28}}, skin.dark);
        overlay(c, std::move(k));
    }
    {  // the far arm and leg
        Canvas k(W, H);
        arm(k, b, j.farShoulderX, j.shoulderY - 2, j.farX, j.farY, skin.dark, skin.dark, 0);
        leg(k, b, j.hipY, j.backHip, j.backFoot, p.body.backLift, skin.dark, pal::G1);
        overlay(c, std::move(k));
    }
    {  // the torso, the loincloth, the front leg
        Canvas k(W, H);
        torso(k, b, j, p.body.lean, skin.mid, hide);
        k.rect(j.torsoX + 4, j.torsoTop + 10, b.torsoW - 8, 2, skin.dark);  // the chest's muscles
        k.rect(j.torsoX + 1, j.hipY - 4, b.torsoW, 8, pal::G1);
        leg(k, b, j.hipY, j.frontHip, j.frontFoot, p.body.frontLift, skin.mid, pal::G1);
        overlay(c, std::move(k));
    }
    const int mx = p.mouth.x, my = p.mouth.y;
    {  // the head: its maw at the mouth point, two great horns
        Canvas k(W, H);
        capsule(k, j.shoulderX, j.torsoTop + 4, mx - 14, my - 6, 8, skin.mid);  // the neck
        k.ellipse(mx - 26, my - 22, 28, 26, skin.mid);
        k.ellipse(mx - 12, my - 9, 14, 12, skin.mid);  // the jaw
        // the horns sweep back from the brow
        k.polygon({{mx - 22, my - 19}, {mx - 27, my - 30}, {mx - 38, my - 36}, {mx - 29, my - 27}, {mx - 15, my - 20}}, horn);
        k.polygon({{mx - 14, my - 21}, {mx - 16, my - 33}, {mx - 26, my - 42}, {mx - 9, my - 32}, {mx - 6, my - 20}}, horn);
        k.rect(mx - 12, my - 16, 8, 4, pal::G1);  // the brow's shadow over the eye
        k.rect(mx - 6, my - 2 - p.jaw, 8, 2 + p.jaw * 2, pal::R1);  // the maw
        k.hline(mx - 5, mx, my - 2 - p.jaw, pal::G6);
        overlay(c, std::move(k));
    }
    {  // the near arm with its claws
        Canvas k(W, H);
        arm(k, b, j.shoulderX, j.shoulderY, j.handX, j.handY, skin.mid, skin.light, 0.25);
        k.ellipse(int(j.handX) - 4, int(j.handY) - 4, 9, 9, skin.mid);
        for (int i = 0; i < 3; ++i) k.line(int(j.handX) + 3, int(j.handY) - 3 + i * 3, int(j.handX) + 8, int(j.handY) - 4 + i * 4, pal::G6);
        overlay(c, std::move(k));
    }
    // what glows: the eyes, the embers of the chest, the spell, the fire in the maw
    light.rect(mx - 10, my - 15, 4, 2, pal::Y2), light.set(mx - 8, my - 15, pal::W);
    light.line(j.torsoX + 8 + p.body.lean, j.torsoTop + 14, j.torsoX + 14, j.torsoTop + 24, pal::O2);
    light.line(j.torsoX + 14, j.torsoTop + 24, j.torsoX + 10, j.torsoTop + 34, pal::O1);
    light.line(j.torsoX + 20 + p.body.lean, j.torsoTop + 16, j.torsoX + 24, j.torsoTop + 26, pal::O2);
    if (p.grasp > 0) {
        const int gx = int(j.handX) + 12, gy = int(j.handY);
        light.ring(gx - int(7 * p.grasp), gy - int(7 * p.grasp), int(14 * p.grasp), int(14 * p.grasp), 2, withAlpha(pal::P3, 220));
        light.ellipse(gx - 3, gy - 3, 6, 6, pal::C1);
    }
    if (p.fire) light.rect(mx - 5, my - 2, 7, 5, pal::Y1), light.rect(mx - 3, my - 1, 4, 3, pal::Y2);
    else if (p.jaw) light.rect(mx - 5, my - 1 - p.jaw / 2, 6, 1 + p.jaw, pal::O2);
}

}  // namespace

void addDemonStrips(std::vector<NamedPicture>& out) {
    // in the order of the acts
    addStates(
        out, "demon", {{"idle", 4}, {"move", 6}, {"attack", 6}, {"catch_up", 6}, {"fire_breath", 8}, {"throw", 6}}, W, H,
        [](int s, int f, Canvas& body, Canvas& light) { drawDemon(body, light, poseOf(Act(s), f)); },
        [](const std::string& state) { return "demon_light_" + state; });
    Canvas rest(W, H), glow(W, H);
    drawDemon(rest, glow, poseOf(Act::Idle, 0));
    addParts(out, "demon_part", {piece(rest, 100, 50, 46, 56), piece(rest, 118, 100, 30, 42), piece(rest, 120, 136, 26, 44)});
}

}  // namespace tessaly::imagegen
