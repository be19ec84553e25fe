// The spiders' strips: one spider side on, facing right, drawn at the scale of each kind: a round
// abdomen behind, the head with its eyes and fangs in front, four legs a side bent high over the
// body and stepping in two sets of four.
#include <cmath>
#include <vector>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct SpiderKind {
    const char* prefix;
    int w, h;           // the frame
    double cx, ground;  // the box's middle and the feet's row
    double s;           // the scale of the drawing
    Ramp body;
    Rgba eye, mark;
    const char* parts = nullptr;  // the death parts' strip, when not prefix_part
    bool winged = false;          // the flying bosses: wings, and eyes that glow
};

const SpiderKind KINDS[] = {
    {"spider", 76, 40, 31, 38, 1.0, {pal::G3, pal::G2, pal::G1}, pal::R3, pal::R2},
    {"big_spider", 180, 120, 90, 118, 2.4, {pal::B3, pal::B2, pal::B1}, pal::Y1, pal::O1},
    {"tiny_spider", 38, 20, 19, 18, 0.5, {pal::N3, pal::N2, pal::N1}, pal::R4, pal::Y1},
    {"mosquito", 250, 206, 125, 200, 3.0, {pal::R3, pal::R2, pal::R1}, pal::Y2, pal::O2, "mosqito_part", true},
    {"mosquito_shadow", 250, 206, 125, 200, 3.0, {pal::P3, pal::P2, pal::P1}, pal::C1, pal::U4, "mosqito_shadow_part", true},
};

// Two pairs of veined wings from the back, leaf-shaped, beating with the frame.
void drawWings(Canvas& body, Canvas& glow, const SpiderKind& k, int frame) {
    const double beat = std::sin(phaseOf(frame, 4));
    const double bx = k.cx - 6 * k.s, by = k.ground - 22 * k.s;
    for (int pair = 0; pair < 2; ++pair) {
        const double angle = (-2.2 + 0.35 * pair + 0.3 * beat);  // up and back
        const double len = (26 - pair * 6) * k.s, half = (6 - pair) * k.s;
        const double dx = std::cos(angle), dy = std::sin(angle), nx = -dy, ny = dx;
        std::vector<Pt> leaf;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0, w = half * std::sin(t * 3.14159265358979323846);
            leaf.push_back({int(bx + dx * len * t + nx * w), int(by + dy * len * t + ny * w)});
        }
        for (int i = 7; i >= 1; --i) {
            const double t = i / 8.0, w = half * std::sin(t * 3.14159265358979323846);
            leaf.push_back({int(bx + dx * len * t - nx * w), int(by + dy * len * t - ny * w)});
        }
        body.polygon(leaf, withAlpha(pair ? k.body.light : pal::G5, 170));
        glow.line(int(bx), int(by), int(bx + dx * len * 0.9), int(by + dy * len * 0.9), withAlpha(k.eye, 150));
    }
}

enum class Act { Idle, Move, Attack };

struct SpiderPose {
    double rise = 0;    // the body above its resting height
    double rear = 0;    // the front raised, the back lowered
    double lunge = 0;   // the whole body forward
    double swingA = 0;  // one set of legs forward (the other set back)
    double liftA = 0, liftB = 0;
    double raise = 0;   // the front legs lifted to strike
    bool fangs = false;
};

SpiderPose poseOf(Act a, int f) {
    SpiderPose p;
    switch (a) {
        case Act::Idle: p.rise = f % 2 ? 0.6 : 0; break;  // breathing
        case Act::Move: {
            const double ph = phaseOf(f, 6);
            p.swingA = 3 * std::sin(ph);
            p.liftA = std::max(0.0, 2 * std::cos(ph)), p.liftB = std::max(0.0, -2 * std::cos(ph));
            p.rise = f % 3 == 0 ? 0.6 : 0;
            break;
        }
        case Act::Attack: {  // rears up with its forelegs high, then lunges and bites
            const double rear[6] = {1, 3, 4, 0, -1, 0}, lunge[6] = {0, -1, -2, 4, 5, 2}, raise[6] = {2, 6, 8, 2, 0, 0};
            p.rear = rear[f], p.lunge = lunge[f], p.raise = raise[f];
            p.fangs = f == 3 || f == 4;
            break;
        }
    }
    return p;
}

void drawSpider(Canvas& c, const SpiderKind& k, const SpiderPose& p) {
    const double s = k.s, r = std::max(0.6, 1.1 * s);
    auto X = [&](double u) { return k.cx + (u + p.lunge) * s; };
    auto Y = [&](double v) { return k.ground - r - v * s; };
    const double bodyY = 11 + p.rise;
    // legs: the far four first, darker, then the near four
    for (int side = 0; side < 2; ++side) {
        const Rgba colour = side == 0 ? k.body.dark : k.body.mid;
        for (int i = 0; i < 4; ++i) {
            const bool setA = (i + side) % 2 == 0;
            const double swing = setA ? p.swingA : -p.swingA;
            const double lift = setA ? p.liftA : p.liftB;
            const double ax = 2 + i * 2.5 - side, ay = bodyY + (i - 1.5) * 0.6 * p.rear / 3;
            double fx = ax + (i - 1.5) * 12 + swing + (side ? 2 : -4), fy = lift + (side ? 0 : 0.6);
            if (i == 3 && p.raise > 0) fx = ax + 12, fy = bodyY + p.raise;  // the foreleg up to strike
            // the knee high over the body, as a spider's is
            const double kx = ax + (fx - ax) * 0.35, ky = bodyY + 11 + (i == 1 || i == 2 ? 2 : 0) - side + p.raise * (i == 3) * 0.4;
            capsule(c, X(ax), Y(ay), X(kx), Y(ky), r, colour);
            capsule(c, X(kx), Y(ky), X(fx), Y(fy), r * 0.85, colour);
        }
        if (side == 0) {
            // the abdomen behind, with its mark, and the head in front
            c.ellipse(int(X(-19)), int(Y(bodyY + 9 - p.rear * 0.5)), int(20 * s), int(16 * s), k.body.mid);
            const int mx = int(X(-12)), my = int(Y(bodyY + 5 - p.rear * 0.5));
            c.rect(mx, my, std::max(1, int(4 * s)), std::max(1, int(2 * s)), k.mark);
            c.rect(mx + int(s), my + int(3 * s), std::max(1, int(2 * s)), std::max(1, int(2 * s)), k.mark);
            c.ellipse(int(X(-2)), int(Y(bodyY + 6 + p.rear * 0.4)), int(14 * s), int(11 * s), k.body.light);
        }
    }
    // eyes on the brow and the fangs below
    const double hx = 10, hy = bodyY + 3 + p.rear * 0.4;
    const int e = std::max(1, int(std::lround(1.5 * s)));
    c.rect(int(X(hx)), int(Y(hy + 1)), e, e, k.eye);
    c.rect(int(X(hx - 2.5)), int(Y(hy + 2)), e, e, k.eye);
    if (s >= 1) c.rect(int(X(hx + 1.5)), int(Y(hy - 1)), std::max(1, e - 1), std::max(1, e - 1), k.eye);
    const double fangLen = p.fangs ? 5 : 3;
    capsule(c, X(hx), Y(hy - 3), X(hx + 2 + (p.fangs ? 2 : 0)), Y(hy - 3 - fangLen), r * 0.8, pal::G1);
}

}  // namespace

void addSpiderStrips(std::vector<NamedPicture>& out) {
    for (const SpiderKind& k : KINDS) {
        const std::string prefix = k.prefix;
        const std::function<std::string(const std::string&)> glowStrip;
        addStates(
            out, prefix, {{"idle", 4}, {"move", 6}, {"attack", 6}}, k.w, k.h,
            [&](int s, int f, Canvas& body, Canvas& glow) {
                if (k.winged) drawWings(body, glow, k, f);
                drawSpider(body, k, poseOf(Act(s), f));
                finishBody(body);
                if (k.winged) {  // the eyes again, glowing
                    SpiderPose p = poseOf(Act(s), f);
                    const double hx = 10 + p.lunge, hy = 11 + p.rise + 3 + p.rear * 0.4;
                    const int e = int(std::lround(1.5 * k.s));
                    const double r = 1.1 * k.s;
                    glow.rect(int(k.cx + hx * k.s), int(k.ground - r - (hy + 1) * k.s), e, e, k.eye);
                    glow.rect(int(k.cx + (hx - 2.5) * k.s), int(k.ground - r - (hy + 2) * k.s), e, e, k.eye);
                }
            },
            k.winged ? std::function<std::string(const std::string&)>(
                           [&](const std::string& state) { return prefix + "_" + state + "_light"; })
                     : glowStrip);
        // the pieces: the abdomen, a leg, a bent leg's end, the head
        Canvas rest(k.w, k.h);
        drawSpider(rest, k, poseOf(Act::Idle, 0));
        finishBody(rest);
        const int s = int(std::ceil(k.s));
        const int ax = int(k.cx - 20 * k.s), top = int(k.ground - 21 * k.s);
        const double r = std::max(0.6, 1.1 * k.s), m = r + 1.5;
        Canvas limb(int(14 * k.s + 2 * m) + 1, int(2 * m) + 2), shin(int(8 * k.s + 2 * m) + 1, int(3 * k.s + 2 * m) + 1);
        capsule(limb, m, limb.height() / 2.0, limb.width() - m, limb.height() / 2.0, r, k.body.mid);
        capsule(shin, m, m, shin.width() - m, shin.height() - m, r * 0.9, k.body.dark);
        finishBody(limb), finishBody(shin);
        addParts(out, k.parts ? std::string(k.parts) : prefix + "_part",
                 {piece(rest, ax, top, int(21 * k.s) + s, int(17 * k.s) + s), trimmed(limb), trimmed(shin),
                  piece(rest, int(k.cx + 4 * k.s), int(k.ground - 17 * k.s), int(9 * k.s) + 2 * s, int(12 * k.s) + s)});
    }
}

}  // namespace tessaly::imagegen
