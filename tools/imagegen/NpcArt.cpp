// The characters by the stations, in the "npc" atlas, facing right with their feet on the frame's
// bottom: the helper robots (blue and white), the dwarf shopkeeper, the mechanic with her wrench
// and the trader in his travelling coat.
#include <cmath>

#include "CreatureArt.h"
#include "Walker.h"

namespace tessaly::imagegen {

namespace {

// --- the helper robot ------------------------------------------------------------------------

struct RobotLook {
    Ramp shell;
    Rgba visor, lamp;
};

RobotLook robotLook(int variant) {
    return variant == 0 ? RobotLook{{pal::U4, pal::U3, pal::U2}, pal::C1, pal::Y2}
                        : RobotLook{{pal::W, pal::G6, pal::G4}, pal::O2, pal::R3};
}

// A round-headed robot on two short legs, an aerial on its head; `walk` steps its legs.
Canvas helperRobot(int variant, bool walk, int f) {
    Canvas c(60, 60);
    const RobotLook l = robotLook(variant);
    const double ph = phaseOf(f, walk ? 6 : 4);
    const int bob = walk ? (std::abs(std::sin(ph)) > 0.7 ? -1 : 0) : (f == 2 ? 1 : 0);
    const double swing = walk ? 4 * std::sin(ph) : 0;
    // the legs
    capsule(c, 26, 48, 26 - swing, 56, 2.5, pal::G2);
    c.rect(int(std::lround(23 - swing)), 56, 7, 3, pal::G1);
    capsule(c, 34, 48, 34 + swing, 56, 2.5, pal::G3);
    c.rect(int(std::lround(31 + swing)), 56, 7, 3, pal::G2);
    // the body with its chest lamp
    c.roundRect(19, 32 + bob, 22, 18, 4, l.shell.mid);
    c.rect(21, 34 + bob, 18, 3, l.shell.light);
    c.rect(28, 41 + bob, 4, 3, l.lamp);
    // the arms, swinging as it walks
    capsule(c, 21, 36 + bob, 18 + swing, 45 + bob, 2, l.shell.dark);
    capsule(c, 39, 36 + bob, 42 - swing, 45 + bob, 2, l.shell.dark);
    // the head, its visor and the aerial
    c.ellipse(18, 14 + bob, 24, 19, l.shell.light);
    c.roundRect(27, 20 + bob, 14, 7, 3, pal::G1);
    c.rect(33, 22 + bob, 6, 3, l.visor);
    c.line(30, 14 + bob, 28, 6 + bob, pal::G2);
    c.rect(27, 4 + bob, 3, 3, f % 2 ? l.lamp : pal::R3);
    finishBody(c);
    return c;
}

// --- people ----------------------------------------------------------------------------------

Pose stepPose(int f, int frames, double stride) {
    Pose p;
    const double ph = phaseOf(f, frames);
    p.front = stride * std::sin(ph), p.back = -p.front;
    p.frontLift = int(std::lround(std::max(0.0, 2.5 * std::cos(ph))));
    p.backLift = int(std::lround(std::max(0.0, -2.5 * std::cos(ph))));
    p.dy = std::abs(std::sin(ph)) > 0.7 ? 0 : -1;
    p.hx = 3 - 5 * std::sin(ph), p.hy = 12, p.fx = 1 + 5 * std::sin(ph), p.fy = 12;
    return p;
}

Pose standPose(int f) {
    Pose p;
    p.hx = 3, p.hy = 12 + (f == 2 ? 1 : 0), p.fx = 1, p.fy = 12;
    p.dy = f == 2 ? 1 : 0;
    return p;
}

// The dwarf: stout, in an iron helmet, with a great red beard and a leather apron.
Canvas dwarf(const Pose& p) {
    const Build b{25, 57, 10, 6, 17, 16, 15, 14, 4.5, 0.75};
    Canvas c(50, 60);
    const Joints j = place(b, p);
    arm(c, b, j.farShoulderX, j.shoulderY - 1, j.farX, j.farY, pal::S2, pal::N1, 0.6);
    leg(c, b, j.hipY, j.backHip, j.backFoot, p.backLift, pal::B1, pal::G1);
    torso(c, b, j, p.lean, pal::N2, pal::N1);
    c.rect(j.torsoX + 3, j.torsoTop + 6, b.torsoW - 5, b.torsoH - 4, pal::B3);  // the apron
    c.hline(j.torsoX, j.torsoX + b.torsoW - 1, j.hipY - 3, pal::B1);
    leg(c, b, j.hipY, j.frontHip, j.frontFoot, p.frontLift, pal::B2, pal::G2);
    const int x = j.headX, y = j.headY, w = b.headW, h = b.headH;
    c.ellipse(x, y, w, h, pal::S1);
    c.polygon({{x + 2, y + h / 2}, {x + w + 1, y + h / 2}, {x + w, y + h + 7}, {x + w / 2, y + h + 11}, {x + 1, y + h + 5}},
              pal::O1);  // the beard
    c.line(x + w / 2 + 1, y + h / 2 + 3, x + w / 2 + 2, y + h + 7, pal::R2);
    c.ellipse(x + w - 3, y + h / 2 - 2, 5, 4, pal::S2);  // the nose
    c.rect(x + w - 5, y + h / 2 - 4, 1, 2, pal::INK);
    c.ellipse(x - 1, y - 4, w + 2, h / 2 + 4, pal::G4);  // the helmet
    c.hline(x - 2, x + w + 1, y + h / 2 - 3, pal::G2);
    c.rect(x + w / 2, y - 6, 2, 3, pal::G3);
    arm(c, b, j.shoulderX, j.shoulderY, j.handX, j.handY, pal::S1, pal::N2, 0.6);
    finishBody(c);
    return c;
}

// The mechanic: overalls, a red ponytail and a spanner in her near hand.
Canvas mechanic(const Pose& p, double spannerAngle) {
    const Build b{40, 75, 22, 6, 14, 21, 12, 13, 4, 1.0};
    Canvas c(76, 77);
    const Joints j = place(b, p);
    arm(c, b, j.farShoulderX, j.shoulderY - 1, j.farX, j.farY, pal::S2, pal::U2, 0.4);
    leg(c, b, j.hipY, j.backHip, j.backFoot, p.backLift, pal::U1, pal::B1);
    torso(c, b, j, p.lean, pal::U3, pal::U2);
    c.rect(j.torsoX + 3, j.torsoTop + 1, 2, 7, pal::U2), c.rect(j.torsoX + b.torsoW - 5, j.torsoTop + 1, 2, 7, pal::U2);
    c.rect(j.torsoX + 4, j.torsoTop + 9, 5, 4, pal::U2);  // the bib pocket
    leg(c, b, j.hipY, j.frontHip, j.frontFoot, p.frontLift, pal::U2, pal::B2);
    const int x = j.headX, y = j.headY, w = b.headW, h = b.headH;
    capsule(c, x + 1, y + 4, x - 5, y + 12, 2.5, pal::R3);  // the ponytail
    c.ellipse(x, y, w, h, pal::S1);
    c.ellipse(x - 1, y - 2, w + 1, h / 2 + 2, pal::R3);  // the hair
    c.rect(x + w - 4, y + h / 2 - 1, 1, 2, pal::INK);
    c.set(x + w, y + h / 2 + 1, pal::S2);
    const double a = spannerAngle * 3.14159265358979323846 / 180;
    const double ex = j.handX + 11 * std::cos(a), ey = j.handY + 11 * std::sin(a);
    capsule(c, j.handX, j.handY, ex, ey, 1.3, pal::G4);  // the spanner
    c.ellipse(int(std::lround(ex)) - 3, int(std::lround(ey)) - 3, 6, 6, pal::G4);
    c.set(int(std::lround(ex)), int(std::lround(ey)), pal::NONE);
    arm(c, b, j.shoulderX, j.shoulderY, j.handX, j.handY, pal::S1, pal::U3, 0.4);
    finishBody(c);
    return c;
}

// The trader: a long travelling coat, a wide hat and a purse at his belt.
Canvas trader(const Pose& p, bool coin) {
    const Build b{24, 78, 22, 6, 14, 26, 12, 13, 4, 1.0};
    Canvas c(50, 80);
    const Joints j = place(b, p);
    arm(c, b, j.farShoulderX, j.shoulderY - 1, j.farX, j.farY, pal::S2, pal::R1, 0.8);
    leg(c, b, j.hipY, j.backHip, j.backFoot, p.backLift, pal::G2, pal::B1);
    leg(c, b, j.hipY, j.frontHip, j.frontFoot, p.frontLift, pal::G3, pal::B1);
    torso(c, b, j, p.lean, pal::R2, pal::R1);
    c.rect(j.torsoX, j.hipY - 2, b.torsoW, 9, pal::R2);  // the coat's skirt over the thighs
    c.hline(j.torsoX, j.torsoX + b.torsoW - 1, j.hipY - 8, pal::B1);
    c.ellipse(j.torsoX + b.torsoW - 5, j.hipY - 7, 5, 6, pal::Y1);  // the purse
    const int x = j.headX, y = j.headY, w = b.headW, h = b.headH;
    c.ellipse(x, y, w, h, pal::S1);
    c.rect(x + w - 4, y + h / 2 - 1, 1, 2, pal::INK);
    c.hline(x + w - 6, x + w - 1, y + h - 3, pal::B2);  // the moustache
    c.ellipse(x - 5, y - 1, w + 10, 5, pal::B2);       // the hat's brim
    c.rect(x, y - 7, w, 7, pal::B2);
    c.hline(x, x + w - 1, y - 2, pal::Y1);
    if (coin) c.ellipse(int(j.handX) - 1, int(j.handY) - 6, 4, 4, pal::Y1);
    arm(c, b, j.shoulderX, j.shoulderY, j.handX, j.handY, pal::S1, pal::R2, 0.8);
    finishBody(c);
    return c;
}

// The mechanic's two turns at work: the spanner lifted (frames 0-7), a tightening stroke (8-13);
// or kneeling down (0-7) and working on something at her feet (8-13).
Canvas mechanicAtWork(int routine, int f) {
    Pose p = standPose(0);
    double angle = 60;
    if (routine == 1) {
        const double up = f < 8 ? f / 7.0 : 1;
        p.hx = 3 + 9 * up, p.hy = 12 - 18 * up;
        angle = 60 - 130 * up + (f >= 8 ? (f % 2 ? 25 : -10) : 0);
    } else {
        const double down = f < 8 ? f / 7.0 : 1;
        p.dy = int(std::lround(6 * down)), p.nod = int(std::lround(2 * down)), p.lean = int(std::lround(3 * down));
        p.hx = 5 + 6 * down, p.hy = 12 + 6 * down + (f >= 8 ? f % 2 * 2 : 0);
        angle = 20;
    }
    return mechanic(p, angle);
}

// The trader's turn: he takes a coin from his purse, looks at it and puts it back.
Canvas traderCounting(int f) {
    Pose p = standPose(0);
    const double lift[6] = {0, 0.4, 0.9, 1, 0.6, 0.1};
    p.hx = 3 + 6 * lift[f], p.hy = 12 - 12 * lift[f];
    p.nod = f >= 2 && f <= 3 ? 1 : 0;
    return trader(p, f >= 1 && f <= 4);
}

}  // namespace

void addNpcStrips(std::vector<NamedPicture>& out) {
    auto strip = [&](const std::string& prefix, int frames, auto draw) {
        for (int f = 0; f < frames; ++f) out.push_back({prefix + "_" + std::to_string(f), draw(f)});
    };
    for (int v = 0; v < 2; ++v) {
        const std::string n = std::to_string(v);
        strip("npc_robot_stand_" + n, 4, [v](int f) { return helperRobot(v, false, f); });
        strip("npc_robot_move_" + n, 6, [v](int f) { return helperRobot(v, true, f); });
    }
    strip("dwarf_idle", 4, [](int f) { return dwarf(standPose(f)); });
    strip("dwarf_move", 6, [](int f) { return dwarf(stepPose(f, 6, 26)); });
    strip("mechanic_idle", 4, [](int f) { return mechanic(standPose(f), 60); });
    strip("mechanic_move", 6, [](int f) { return mechanic(stepPose(f, 6, 24), 60); });
    strip("mechanic_idle_1", 14, [](int f) { return mechanicAtWork(1, f); });
    strip("mechanic_idle_2", 14, [](int f) { return mechanicAtWork(2, f); });
    strip("npc_trader_idle", 4, [](int f) { return trader(standPose(f), false); });
    strip("npc_trader_move", 6, [](int f) { return trader(stepPose(f, 6, 24), false); });
    strip("npc_trader_idle_1", 6, traderCounting);
}

}  // namespace tessaly::imagegen
