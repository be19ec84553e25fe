// The guard post's mechanical hound: a steel body on four jointed legs, a long snout with a jaw
// that snaps, an aerial for a tail, and a cyan eye and flank lamp as a layer of their own. It
// folds up into a squat block to rest at its post.
#include <algorithm>
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct DogPose {
    int dy = 0;           // the body's rise
    double swing = 0;     // the near legs forward (the far ones back)
    int liftA = 0, liftB = 0;
    double jaw = 0;       // the jaw's opening, 0 shut to 1 wide
    int lunge = 0;        // the head thrust forward
    double fold = 0;      // 0 standing, 1 folded up
};

DogPose poseOf(int state, int f) {
    DogPose p;
    switch (state) {
        case 0: p.dy = f == 1 || f == 2 ? 1 : 0; break;  // standing: it breathes
        case 1: {
            const double ph = phaseOf(f, 6);
            p.swing = 7 * std::sin(ph);
            p.liftA = int(std::lround(std::max(0.0, 3 * std::cos(ph))));
            p.liftB = int(std::lround(std::max(0.0, -3 * std::cos(ph))));
            p.dy = std::abs(std::sin(ph)) > 0.7 ? -1 : 0;
            break;
        }
        case 2: {  // the bite: crouch, open, lunge and snap shut
            const double jaw[6] = {0, 0.5, 1, 1, 0.2, 0};
            const int lunge[6] = {0, -2, 4, 9, 6, 2};
            const int dy[6] = {0, 1, 1, -1, 0, 0};
            p.jaw = jaw[f], p.lunge = lunge[f], p.dy = dy[f];
            break;
        }
        case 3: p.fold = f / 5.0; break;  // folding up, the last frame folded
    }
    return p;
}

constexpr int GROUND = 96;

void drawDog(Canvas& body, Canvas& glow, const DogPose& p) {
    const Ramp steel{pal::G5, pal::G4, pal::G2};
    const double fold = p.fold;
    const int sink = int(std::lround(17 * fold));      // the body lowers onto its folded legs
    const int top = 58 + p.dy + sink;
    const int legLength = int(std::lround(19 * (1 - fold)));
    const auto leg = [&](double hipX, double swing, int lift, Rgba colour) {
        const double footX = hipX + swing * (1 - fold);
        const int footY = GROUND - lift - 2;
        const double kneeX = (hipX + footX) / 2 + 3, kneeY = std::min(top + 20 + legLength / 2.0, GROUND - 4.0);
        capsule(body, hipX, top + 18, kneeX, kneeY, 3, colour);
        capsule(body, kneeX, kneeY, footX, footY, 2.6, colour);
        body.rect(int(std::lround(footX)) - 3, footY, 7, 2, pal::G1);
    };
    if (legLength > 2) {
        leg(62, -p.swing, p.liftB, steel.dark);  // the far legs
        leg(98, p.swing, p.liftA, steel.dark);
    }
    // the aerial it carries for a tail
    body.line(56, top + 4, 44 - int(4 * fold), top - 14 + int(14 * fold), pal::G2);
    body.rect(42 - int(4 * fold), top - 16 + int(14 * fold), 3, 3, pal::R3);
    // the body, plated, with a seam and rivets
    body.roundRect(52, top, 58, 26 - int(6 * fold), 6, steel.light);
    body.rect(52, top + 15 - int(4 * fold), 58, 3, steel.mid);
    for (int x = 58; x <= 104; x += 12) body.set(x, top + 5, pal::G2);
    if (legLength > 2) {
        leg(66, p.swing, p.liftA, steel.mid);  // the near legs
        leg(102, -p.swing, p.liftB, steel.mid);
    }
    // the head: a long snout on a short neck, pulled in as it folds
    const int hx = 104 + p.lunge - int(std::lround(16 * fold));
    const int hy = top - 12 + int(std::lround(10 * fold));
    capsule(body, 104 - int(10 * fold), top + 6, hx + 4, hy + 10, 6, steel.mid);
    body.roundRect(hx, hy, 22, 14, 4, steel.light);
    body.polygon({{hx + 6, hy - 1}, {hx + 10, hy - 9 + int(6 * fold)}, {hx + 13, hy}}, steel.mid);  // the ear fin
    const int open = int(std::lround(7 * p.jaw));
    body.polygon({{hx + 18, hy + 5}, {hx + 36, hy + 6}, {hx + 36, hy + 10}, {hx + 18, hy + 11}}, steel.light);  // snout
    body.polygon({{hx + 16, hy + 12}, {hx + 34, hy + 12 + open}, {hx + 33, hy + 15 + open}, {hx + 16, hy + 15}},
                 steel.mid);  // the jaw
    if (open > 2)
        for (int x = hx + 22; x <= hx + 32; x += 4) body.set(x, hy + 11, pal::W);  // teeth
    // the lamps: the eye and the flank light
    glow.rect(hx + 13, hy + 4, 4, 3, pal::C1);
    glow.rect(hx + 14, hy + 5, 2, 1, pal::W);
    glow.rect(74, top + 7, 12, 3, withAlpha(pal::C1, 220));
    finishBody(body);
}

}  // namespace

void addGuardDogStrips(std::vector<NamedPicture>& out) {
    addStates(
        out, "big_dog", {{"idle", 4}, {"move", 6}, {"attack", 6}, {"pack", 6}}, 170, 100,
        [](int s, int f, Canvas& body, Canvas& glow) { drawDog(body, glow, poseOf(s, f)); },
        [](const std::string& state) { return "big_dog_" + state + "_light"; });
    Canvas rest(170, 100), restGlow(170, 100);
    drawDog(rest, restGlow, poseOf(0, 0));
    addParts(out, "big_dog_part",
             {piece(rest, 104, 44, 34, 20), piece(rest, 60, 78, 12, 20), piece(rest, 52, 58, 30, 26),
              piece(rest, 40, 40, 8, 20)});
}

}  // namespace tessaly::imagegen
