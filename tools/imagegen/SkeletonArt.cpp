// The skeleton archer's strips: bones on the walker's rig, facing right, a bow in its near hand;
// the attack nocks, draws and looses an arrow.
#include <cmath>

#include "CreatureArt.h"
#include "Walker.h"

namespace tessaly::imagegen {

namespace {

const Build SKELETON{25, 62, 20, 3, 10, 18, 11, 12, 2.4, 0.9};

struct ArcherPose {
    Pose body;
    double draw = 0;  // how far the string is pulled back, 0 to 1
    bool arrow = false;
    bool aim = false;  // the bow held up before it
};

ArcherPose poseOf(int state, int f) {
    ArcherPose p;
    p.body.hx = 5, p.body.hy = 11, p.body.fx = 1, p.body.fy = 12;
    if (state == 0) {
        p.body.dy = f == 2 ? 1 : 0;
        p.body.hy += f == 1 || f == 2 ? 1 : 0;
    } else if (state == 1) {
        const double ph = phaseOf(f, 8);
        p.body.front = 24 * std::sin(ph), p.body.back = -p.body.front;
        p.body.frontLift = int(std::lround(std::max(0.0, 3 * std::cos(ph))));
        p.body.backLift = int(std::lround(std::max(0.0, -3 * std::cos(ph))));
        p.body.hx = 5 - 3 * std::sin(ph), p.body.fx = 1 + 3 * std::sin(ph);
        p.body.dy = std::abs(std::sin(ph)) > 0.7 ? 0 : -1;
    } else {  // raise, nock, draw, full draw, loose, lower
        const double draw[6] = {0, 0.2, 0.6, 1, 0, 0};
        p.draw = draw[f];
        p.arrow = f >= 1 && f <= 3;
        p.aim = f >= 1 && f <= 4;
        p.body.hx = p.aim ? 13 : 9, p.body.hy = p.aim ? 0 : 6;
        p.body.fx = p.aim ? 12 - 12 * p.draw : 4, p.body.fy = p.aim ? 1 : 8;
        p.body.front = 10, p.body.back = -8;
    }
    return p;
}

void bone(Canvas& c, double ax, double ay, double bx, double by) {
    capsule(c, ax, ay, bx, by, 1.1, pal::G6);
    c.ellipse(int(bx) - 1, int(by) - 1, 3, 3, pal::G6);  // the knob of the joint
}

void drawArcher(Canvas& c, const ArcherPose& p) {
    const Build& b = SKELETON;
    const Joints j = place(b, p.body);
    const Rgba dim = pal::G5;
    // far limbs, dimmer
    capsule(c, j.farShoulderX, j.shoulderY, j.farX, j.farY, 1, dim);
    leg(c, b, j.hipY, j.backHip, j.backFoot, p.body.backLift, dim, dim);
    // the spine and ribs, the pelvis
    c.vline(int(j.shoulderX) - 2, j.torsoTop, j.hipY, dim);
    for (int r = 0; r < 4; ++r) c.hline(j.torsoX + 1 + p.body.lean, j.torsoX + b.torsoW - 1 + p.body.lean, j.torsoTop + 3 + r * 3, pal::G6);
    c.ellipse(j.torsoX + 1, j.hipY - 3, b.torsoW - 1, 5, pal::G6);
    leg(c, b, j.hipY, j.frontHip, j.frontFoot, p.body.frontLift, pal::G6, pal::G6);
    // the skull: dark sockets, a grin of teeth
    const int x = j.headX, y = j.headY;
    c.rect(x + b.headW / 2 - 1, y + b.headH - 2, 3, 4, dim);
    c.ellipse(x, y, b.headW, b.headH - 2, pal::G6);
    c.rect(x + b.headW - 6, y + b.headH - 4, 6, 3, pal::G6);  // the jaw
    c.rect(x + b.headW - 5, y + 3, 3, 3, pal::INK);
    c.rect(x + b.headW - 1, y + 4, 1, 2, pal::INK);
    c.set(x + b.headW - 4, y + b.headH - 3, pal::INK), c.set(x + b.headW - 2, y + b.headH - 3, pal::INK);
    // the bow in the near hand, its string to the drawing hand
    const double bx = j.handX, by = j.handY;
    const int top = int(by) - 11, bottom = int(by) + 11;
    for (int yy = top; yy <= bottom; ++yy) {
        const double t = (yy - by) / 11.0;
        c.set(int(std::lround(bx + 3 * (1 - t * t))), yy, pal::B3);
        c.set(int(std::lround(bx + 3 * (1 - t * t))) + 1, yy, pal::B2);
    }
    const double sx = p.aim ? std::min(bx, j.farX) : bx;
    const double sy = p.aim ? j.farY : by;
    c.line(int(bx), top, int(sx), int(sy), pal::G5);
    c.line(int(sx), int(sy), int(bx), bottom, pal::G5);
    if (p.arrow) {
        c.line(int(sx), int(sy), int(bx) + 5, int(sy), pal::B4);
        c.polygon({{int(bx) + 5, int(sy) - 2}, {int(bx) + 8, int(sy)}, {int(bx) + 5, int(sy) + 2}}, pal::G4);
    }
    bone(c, j.shoulderX, j.shoulderY, j.handX, j.handY);
    bone(c, j.farShoulderX, j.shoulderY, j.farX, j.farY);
    finishBody(c);
}

}  // namespace

void addSkeletonStrips(std::vector<NamedPicture>& out) {
    addStates(out, "skeleton_archer", {{"idle", 4}, {"move", 8}, {"attack", 6}}, 50, 64,
              [](int s, int f, Canvas& body, Canvas&) { drawArcher(body, poseOf(s, f)); });
    Canvas rest(50, 64);
    drawArcher(rest, poseOf(0, 0));
    Canvas thigh(16, 8);
    capsule(thigh, 3, 4, 12, 4, 1.2, pal::G6);
    thigh.ellipse(1, 2, 4, 4, pal::G6), thigh.ellipse(11, 2, 4, 4, pal::G6);
    finishBody(thigh);
    addParts(out, "skeleton_archer_part", {piece(rest, 20, 12, 16, 14), piece(rest, 18, 25, 14, 14), trimmed(thigh)});
}

}  // namespace tessaly::imagegen
