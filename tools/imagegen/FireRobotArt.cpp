// The fire robot's strips: a squat red walking machine, facing right, a cannon on each arm; its
// fireballs leave the muzzles at (120, 82) and (60, 82) of the frame.
#include <cmath>
#include <functional>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct RobotPose {
    int dy = 0;
    double swing = 0;
    int frontLift = 0, backLift = 0;
    int recoil = 0;  // the cannons kicked back
    int flash = 0;   // muzzle fire, 0 none
    bool lamp = true;
};

RobotPose poseOf(int state, int f) {
    RobotPose p;
    if (state == 0) {
        p.dy = f == 1 || f == 2 ? 1 : 0;
        p.lamp = f != 3;
    } else if (state == 1) {
        const double ph = phaseOf(f, 8);
        p.swing = 8 * std::sin(ph);
        p.frontLift = int(std::lround(std::max(0.0, 4 * std::cos(ph))));
        p.backLift = int(std::lround(std::max(0.0, -4 * std::cos(ph))));
        p.dy = std::abs(std::sin(ph)) > 0.7 ? 2 : 0;
    } else {  // charging, the double shot, the recoil and settling
        const int recoil[6] = {0, 0, 3, 2, 1, 0}, flash[6] = {0, 1, 3, 2, 0, 0};
        p.recoil = recoil[f], p.flash = flash[f];
    }
    return p;
}

// A piece drawn on its own and laid over the machine with its own outline.
void layer(Canvas& c, const std::function<void(Canvas&)>& draw) {
    Canvas piece(c.width(), c.height());
    draw(piece);
    overlay(c, std::move(piece));
}

void cannon(Canvas& k, int sx, int sy, int mx, int my, Rgba metal) {
    capsule(k, sx, sy, mx - 12, my, 4.5, pal::G3);  // the arm
    k.rect(mx - 16, my - 5, 16, 10, metal);          // the barrel
    k.rect(mx - 3, my - 6, 3, 12, pal::G2);          // the muzzle ring
    k.hline(mx - 15, mx - 5, my - 3, pal::O2);
}

void drawRobot(Canvas& c, const RobotPose& p) {
    const int ground = 116, y = p.dy, r = p.recoil;
    const int backFoot = int(std::lround(66 - p.swing)), frontFoot = int(std::lround(86 + p.swing));
    layer(c, [&](Canvas& k) { cannon(k, 64, 56 + y, 60 - r, 82 + y, pal::R2); });  // the far arm
    layer(c, [&](Canvas& k) {  // the legs: pistons over heavy feet
        capsule(k, 66, 94 + y, backFoot, ground - 10 - p.backLift, 6, pal::G2);
        k.rect(backFoot - 10, ground - 7 - p.backLift, 22, 8, pal::G2);
    });
    layer(c, [&](Canvas& k) {  // the hull
        k.roundRect(52, 44 + y, 48, 52, 6, pal::R3);
        k.rect(58, 60 + y, 30, 14, pal::R2);
        for (int i = 0; i < 4; ++i) k.hline(60, 86, 62 + y + i * 3, pal::Y1);  // the furnace grill
        k.rect(52, 90 + y, 48, 6, pal::G3);
        for (int i = 0; i < 4; ++i) k.set(56 + i * 12, 47 + y, pal::G5);  // rivets
    });
    layer(c, [&](Canvas& k) {
        capsule(k, 86, 94 + y, frontFoot, ground - 10 - p.frontLift, 6, pal::G3);
        k.rect(frontFoot - 10, ground - 7 - p.frontLift, 23, 8, pal::G3);
    });
    layer(c, [&](Canvas& k) {  // the head with its visor and lamp
        k.roundRect(66, 28 + y, 26, 20, 5, pal::R3);
        k.rect(76, 34 + y, 15, 6, pal::G1);
        k.rect(78, 35 + y, 11, 3, p.lamp ? pal::Y2 : pal::O1);
        k.rect(70, 24 + y, 3, 5, pal::G3), k.rect(69, 22 + y, 5, 3, pal::O2);
    });
    layer(c, [&](Canvas& k) { cannon(k, 90, 56 + y, 120 - r, 82 + y, pal::R3); });  // the near arm
    if (p.flash)
        layer(c, [&](Canvas& k) {
            for (int mx : {120, 60}) {
                const int fx = mx - r, fy = 82 + y, len = 4 + p.flash * 3;
                k.polygon({{fx, fy - 4}, {fx + len, fy - 6}, {fx + len + 4, fy}, {fx + len, fy + 6}, {fx, fy + 4}}, pal::O2);
                k.polygon({{fx, fy - 2}, {fx + len, fy - 2}, {fx + len + 1, fy}, {fx + len, fy + 2}, {fx, fy + 2}}, pal::Y2);
            }
        });
}

}  // namespace

void addFireRobotStrips(std::vector<NamedPicture>& out) {
    addStates(out, "fire_robot", {{"idle", 4}, {"move", 8}, {"fireball_attack", 6}}, 150, 120,
              [](int s, int f, Canvas& body, Canvas&) { drawRobot(body, poseOf(s, f)); });
    Canvas rest(150, 120);
    drawRobot(rest, poseOf(0, 0));
    addParts(out, "fire_robot_part", {piece(rest, 64, 20, 30, 30), piece(rest, 86, 70, 38, 22), piece(rest, 74, 90, 30, 28)});
}

}  // namespace tessaly::imagegen
