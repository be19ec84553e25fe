// The coyotes' strips: a lean dog of the plains side on, facing right, its brush tail low, trotting
// in diagonal pairs and springing to bite; brown or grey.
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct CoyotePose {
    int dy = 0, dx = 0;  // the body's rise and its spring forward
    int headDx = 0, headDy = 0;
    int mouth = 0;  // 0 shut, 1 open, 2 agape
    double swingA = 0, swingB = 0;
    int liftA = 0, liftB = 0;
    double tail = 0;
    bool leap = false;
};

CoyotePose poseOf(int state, int f) {
    CoyotePose p;
    if (state == 0) {  // standing: the head turns, the tail sways
        p.tail = f % 2 ? 1.5 : 0;
        p.headDy = f == 2 ? 1 : 0;
        p.mouth = f == 3 ? 1 : 0;  // a pant
    } else if (state == 1) {
        const double ph = phaseOf(f, 6);
        p.swingA = 5 * std::sin(ph), p.swingB = -p.swingA;
        p.liftA = int(std::lround(std::max(0.0, 3 * std::cos(ph)))), p.liftB = int(std::lround(std::max(0.0, -3 * std::cos(ph))));
        p.dy = f % 3 == 1 ? -1 : 0;
        p.tail = 2 * std::sin(ph);
    } else {  // crouches, springs, snaps, lands
        const int dy[6] = {2, 1, -3, -2, 0, 1}, dx[6] = {-1, 0, 3, 4, 2, 0}, mouth[6] = {1, 1, 2, 2, 1, 0};
        p.dy = dy[f], p.dx = dx[f], p.mouth = mouth[f];
        p.headDy = f == 0 ? 3 : f == 3 ? 1 : 0, p.headDx = f >= 2 && f <= 3 ? 1 : 0;
        p.leap = f == 2 || f == 3;
        p.tail = -2;
    }
    return p;
}

void leg(Canvas& c, double topX, double topY, double footX, int footY, Rgba colour, Rgba paw) {
    const double kx = (topX + footX) / 2 + 1, ky = (topY + footY) / 2;
    capsule(c, topX, topY, kx, ky, 1.8, colour);
    capsule(c, kx, ky, footX, footY - 1, 1.3, colour);
    c.rect(int(footX) - 1, footY - 1, 4, 2, paw);
}

Canvas coyote(const Ramp& fur, Rgba belly, int state, int f) {
    Canvas c(90, 60);
    const CoyotePose p = poseOf(state, f);
    const int ground = 58, x = p.dx, y = p.dy;
    const double legTop = 44 + y;
    auto footY = [&](int lift) { return p.leap ? ground - 6 : ground - lift; };
    const double spread = p.leap ? 7 : 0;
    leg(c, 31 + x, legTop, 31 + x + p.swingA - spread, footY(p.liftA), fur.dark, pal::B1);
    leg(c, 60 + x, legTop, 60 + x + p.swingB + spread, footY(p.liftB), fur.dark, pal::B1);
    // the tail hangs low behind
    capsule(c, 26 + x, 36 + y, 14 + x, 44 + y + p.tail, 3.4, fur.mid);
    c.ellipse(8 + x, int(std::lround(41 + y + p.tail)), 8, 6, fur.dark);
    c.ellipse(24 + x, 31 + y, 42, 16, fur.mid);
    c.ellipse(30 + x, 39 + y, 30, 7, belly);
    c.ellipse(50 + x, 28 + y, 17, 14, fur.mid);  // the shoulders and ruff
    leg(c, 28 + x, legTop, 28 + x + p.swingB - spread, footY(p.liftB), fur.mid, pal::B2);
    leg(c, 57 + x, legTop, 57 + x + p.swingA + spread, footY(p.liftA), fur.mid, pal::B2);
    // the head: long muzzle, tall ears
    const int hx = x + p.headDx, hy = y + p.headDy;
    c.polygon({{60 + hx, 24 + hy}, {62 + hx, 12 + hy}, {67 + hx, 22 + hy}}, fur.mid);
    c.polygon({{65 + hx, 22 + hy}, {69 + hx, 11 + hy}, {72 + hx, 23 + hy}}, fur.mid);
    c.line(63 + hx, 20 + hy, 63 + hx, 16 + hy, pal::R4);
    c.ellipse(58 + hx, 20 + hy, 16, 13, fur.mid);
    c.polygon({{70 + hx, 25 + hy}, {81 + hx, 28 + hy - p.mouth}, {81 + hx, 31 + hy - p.mouth}, {70 + hx, 32 + hy}}, fur.mid);
    if (p.mouth > 0)  // the lower jaw dropped, teeth showing
        c.polygon({{70 + hx, 32 + hy}, {79 + hx, 32 + hy + p.mouth * 2}, {78 + hx, 34 + hy + p.mouth * 2}, {69 + hx, 35 + hy}},
                  fur.dark),
            c.hline(73 + hx, 78 + hx, 31 + hy, pal::G6);
    c.ellipse(62 + hx, 28 + hy, 9, 6, belly);  // the pale throat and cheek
    c.rect(81 + hx, 27 + hy - p.mouth, 2, 2, pal::INK);  // the nose
    c.rect(70 + hx, 23 + hy, 2, 2, pal::Y1), c.set(71 + hx, 23 + hy, pal::INK);  // the eye
    finishBody(c);
    return c;
}

}  // namespace

void addCoyoteStrips(std::vector<NamedPicture>& out) {
    struct Coat {
        const char* prefix;
        Ramp fur;
        Rgba belly;
    };
    for (const Coat& coat : {Coat{"brown_coyote", {pal::B5, pal::B4, pal::B3}, pal::B5},
                             Coat{"gray_coyote", {pal::G5, pal::G4, pal::G3}, pal::G6}}) {
        const std::string prefix = coat.prefix;
        addStates(out, prefix, {{"idle", 4}, {"move", 6}, {"attack", 6}}, 90, 60,
                  [&](int s, int f, Canvas& body, Canvas&) { body = coyote(coat.fur, coat.belly, s, f); });
        const Canvas rest = coyote(coat.fur, coat.belly, 0, 0);
        addParts(out, prefix + "_part",
                 {piece(rest, 56, 9, 33, 28), piece(rest, 24, 24, 30, 24), piece(rest, 54, 42, 8, 18)});
    }
}

}  // namespace tessaly::imagegen
