#pragma once
// A walker on two legs, drawn side on facing right: its proportions, the pose of one frame and
// the joints the pose puts in the frame, with the limbs every two-legged creature is drawn from.
#include "Canvas.h"

namespace tessaly::imagegen {

// A walker's proportions within its frame.
struct Build {
    int cx;      // the middle of the collision box
    int ground;  // the soles' row
    int legLen, legW;
    int torsoW, torsoH;
    int headW, headH;
    double armW;
    double reach;  // scale of the hands' offsets: 1 for a zombie of a man's size
};

// What moves from frame to frame.
struct Pose {
    int dy = 0;    // everything above the hips rises (negative) or sags
    int lean = 0;  // the shoulders and head ahead of the hips
    double hx = 16, hy = 4, fx = 14, fy = 2;  // near and far hand from their shoulders
    double front = 0, back = 0;               // the legs' swing, degrees, positive forward
    int frontLift = 0, backLift = 0;
    int nod = 0;    // the head drops forward over its neck
    int mouth = 0;  // 0 shut, 1 open, 2 agape
};

// The pose placed in the frame.
struct Joints {
    int hipY, backHip, frontHip;
    int torsoTop, torsoX;
    double shoulderX, shoulderY, farShoulderX;
    double handX, handY, farX, farY;
    int headX, headY;
    Pt backFoot, frontFoot;
};

Joints place(const Build& b, const Pose& p);

// A leg bent a little at the knee, a bare foot or a boot toward the front.
void leg(Canvas& c, const Build& b, int hipY, int hipX, Pt foot, int lift, Rgba cloth, Rgba shoe);
// An arm from the shoulder to the hand, its sleeve over the first `sleeveTo` of it, the fingers
// clawing forward.
void arm(Canvas& c, const Build& b, double sx, double sy, double hx, double hy, Rgba skin, Rgba sleeve, double sleeveTo);
// The torso from its shoulders to its hips, leaning with the pose; a torn hem below.
void torso(Canvas& c, const Build& b, const Joints& j, int lean, Rgba colour, Rgba hem);

}  // namespace tessaly::imagegen
