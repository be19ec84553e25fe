/*
 * Turns a walker's proportions and pose into joint positions, then draws its limbs from them. The
 * caller runs place first and hands its joints to leg, arm and torso, painting far limbs before
 * near ones so that the near ones cover them. Rows grow downward, so subtracting raises a point.
 */
#include "Walker.h"

#include <algorithm>
#include <cmath>

namespace tessaly::imagegen {

namespace {
constexpr double PI = 3.14159265358979323846;
}  // namespace

Joints place(const Build& b, const Pose& p) {
    Joints j{};
    j.hipY = b.ground - b.legLen;
    // Only the upper body takes dy; the hips stay put, so the torso stretches or squashes while
    // the feet keep their row.
    j.torsoTop = j.hipY - b.torsoH + p.dy;
    j.torsoX = b.cx - b.torsoW / 2;
    j.backHip = j.torsoX + 1;
    j.frontHip = j.torsoX + b.torsoW - b.legW - 1;
    j.shoulderX = b.cx + p.lean + 0.5;
    j.shoulderY = j.torsoTop + 4;
    j.farShoulderX = j.shoulderX - b.torsoW / 3.0;
    j.handX = j.shoulderX + p.hx * b.reach, j.handY = j.shoulderY + p.hy * b.reach;
    j.farX = j.farShoulderX + p.fx * b.reach, j.farY = j.shoulderY - 1 + p.fy * b.reach;
    j.headX = b.cx - b.headW / 2 + p.lean + 2 + p.nod;
    j.headY = j.torsoTop - b.headH + 3 + p.nod;
    auto foot = [&](int hip, double angle, int lift) {
        // Swing moves the foot sideways only; its row comes from lift alone. With legLen 19, hip
        // 31 and 26 degrees, 17 * sin gives 7.45, so x is 38.
        return Pt{int(std::lround(hip + (b.legLen - 2) * std::sin(angle * PI / 180))), b.ground - lift};
    };
    j.backFoot = foot(j.backHip, p.back, p.backLift);
    j.frontFoot = foot(j.frontHip, p.front, p.frontLift);
    return j;
}

void leg(Canvas& c, const Build& b, int hipY, int hipX, Pt foot, int lift, Rgba cloth, Rgba shoe) {
    const double r = b.legW / 2.0;
    const double hx = hipX + r, fx = foot.x + r, fy = foot.y - std::max(2.0, r - 0.5);
    // The knee sits just ahead of the midpoint, and further forward and higher when the foot is
    // lifted.
    const double kx = (hx + fx) / 2 + 1 + (lift > 0 ? 2 : 0), ky = (hipY + fy) / 2 - (lift > 0 ? 1 : 0);
    capsule(c, hx, hipY, kx, ky, r, cloth);
    capsule(c, kx, ky, fx, fy, r - 0.3, cloth);
    c.rect(foot.x, foot.y - 1, b.legW + 2, 2, shoe);
}

void arm(Canvas& c, const Build& b, double sx, double sy, double hx, double hy, Rgba skin, Rgba sleeve, double sleeveTo) {
    capsule(c, sx, sy, hx, hy, b.armW / 2, skin);
    // Painted after the skin and slightly thicker, so it hides the upper arm.
    capsule(c, sx, sy, sx + (hx - sx) * sleeveTo, sy + (hy - sy) * sleeveTo, b.armW / 2 + 0.4, sleeve);
    // the hand, fingers clawing forward
    c.ellipse(int(hx) - 1, int(hy) - 1, 3, 3, skin);
    c.set(int(hx) + 2, int(hy), skin), c.set(int(hx) + 2, int(hy) + 1, skin);
}

void torso(Canvas& c, const Build& b, const Joints& j, int lean, Rgba colour, Rgba hem) {
    const int x = j.torsoX, w = b.torsoW, top = j.torsoTop;
    c.polygon({{x + lean + 1, top}, {x + w + lean - 2, top}, {x + w + lean, top + 3}, {x + w, j.hipY + 1}, {x, j.hipY + 1},
               {x + lean - 1, top + 3}},
              colour);
    // Fills three columns in five; torsoX ignores the pose, so the tears don't flicker between
    // frames.
    for (int i = x; i < x + w; ++i)
        if ((i * 7) % 5 < 3) c.set(i, j.hipY + 2, hem);
}

}  // namespace tessaly::imagegen
