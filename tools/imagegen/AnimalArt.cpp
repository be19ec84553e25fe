// The passive animals' strips: side views facing right with the feet on the frame's bottom, legs
// stepping in pairs, heads that graze, peck and sniff.
#include <cmath>
#include <tuple>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

// A thin leg from the body down to the ground, its foot or hoof in another colour.
void leg(Canvas& c, double topX, double topY, double footX, int footY, double width, Rgba colour, Rgba foot) {
    capsule(c, topX, topY, footX, footY - 1, width / 2, colour);
    c.rect(int(std::lround(footX - width / 2)), footY - 1, int(width) + 1, 2, foot);
}

// Walking legs: the near front and far hind legs swing together, the other pair against them.
struct Gait {
    double swingA, swingB;
    int liftA, liftB;
};

Gait gaitOf(int frame, int frames, double stride) {
    const double ph = phaseOf(frame, frames);
    return {stride * std::sin(ph), -stride * std::sin(ph), int(std::lround(std::max(0.0, 2 * std::cos(ph)))),
            int(std::lround(std::max(0.0, -2 * std::cos(ph))))};
}

// --- sheep -----------------------------------------------------------------------------------

enum class Motion { Idle, Move };

Canvas sheep(Motion m, int f) {
    Canvas c(45, 45);
    const int ground = 42;
    const Gait g = m == Motion::Move ? gaitOf(f, 6, 3) : Gait{0, 0, 0, 0};
    const int dy = m == Motion::Move && f % 3 == 1 ? -1 : 0;
    const int chew[4] = {0, 1, 1, 0};
    const int hy = m == Motion::Idle ? chew[f] : (f % 3 == 2 ? 1 : 0);
    // far legs first, darker
    leg(c, 12, 31 + dy, 12 + g.swingA, ground - g.liftA, 3, pal::G1, pal::INK);
    leg(c, 29, 31 + dy, 29 + g.swingB, ground - g.liftB, 3, pal::G1, pal::INK);
    // the fleece: a body of curls
    c.ellipse(6, 17 + dy, 27, 17, pal::G6);
    for (int i = 0; i < 6; ++i) c.ellipse(5 + i * 5, 14 + dy + i % 2, 7, 7, pal::G6);
    for (int i = 0; i < 5; ++i) c.ellipse(7 + i * 5, 28 + dy + (i + 1) % 2, 6, 6, pal::G6);
    c.ellipse(2, 18 + dy + (m == Motion::Idle && f == 2 ? 1 : 0), 6, 6, pal::G6);  // the tail
    for (int i = 0; i < 9; ++i) c.set(8 + (i * 11) % 24, 19 + dy + (i * 7) % 11, pal::G5);  // curls
    for (int i = 0; i < 6; ++i) c.set(9 + (i * 13) % 22, 21 + dy + (i * 5) % 9, pal::G4);
    // near legs
    leg(c, 9, 31 + dy, 9 + g.swingB, ground - g.liftB, 3, pal::G2, pal::G1);
    leg(c, 26, 31 + dy, 26 + g.swingA, ground - g.liftA, 3, pal::G2, pal::G1);
    // the dark face under a woolly cap, a drooping ear
    const int hx = 0, y = hy + dy;
    c.ellipse(31 + hx, 15 + y, 9, 10, pal::G2);
    c.ellipse(35 + hx, 18 + y, 8, 7, pal::G2);
    c.ellipse(28 + hx, 11 + y, 10, 7, pal::G6);
    c.set(30 + hx, 13 + y, pal::G5);
    const int ear = m == Motion::Idle && f == 1 ? 1 : 0;
    c.ellipse(27 + hx, 17 + y + ear, 5, 3, pal::G2);
    c.set(36 + hx, 18 + y, pal::W), c.set(37 + hx, 18 + y, pal::INK);
    c.rect(41 + hx, 21 + y, 1, 2, pal::G1);  // the nostril
    c.hline(38 + hx, 40 + hx, 23 + y + chew[m == Motion::Idle ? f : 0], pal::G1);  // the mouth, chewing
    finishBody(c);
    return c;
}

// --- fennec ----------------------------------------------------------------------------------

Canvas fennec(Motion m, int f) {
    Canvas c(50, 30);
    const int ground = 28;
    const Gait g = m == Motion::Move ? gaitOf(f, 6, 4) : Gait{0, 0, 0, 0};
    const int dy = m == Motion::Move && (f == 1 || f == 4) ? -1 : 0;
    const double wave = m == Motion::Move ? 2 * std::sin(phaseOf(f, 6)) : (f % 2 ? 1 : 0);
    const Ramp fur{pal::B5, pal::B4, pal::B3};
    leg(c, 18, 19 + dy, 18 + g.swingA, ground - g.liftA, 2, fur.dark, pal::B2);
    leg(c, 33, 19 + dy, 33 + g.swingB, ground - g.liftB, 2, fur.dark, pal::B2);
    // the bushy tail, its tip pale
    capsule(c, 14, 16 + dy, 5, 13 + dy + wave, 3.2, fur.mid);
    c.ellipse(2, int(std::lround(10 + dy + wave)), 6, 6, pal::G6);
    c.ellipse(13, 12 + dy, 23, 10, fur.light);
    c.ellipse(17, 18 + dy, 15, 4, pal::Y2);  // the pale belly
    leg(c, 15, 19 + dy, 15 + g.swingB, ground - g.liftB, 2, fur.mid, pal::B2);
    leg(c, 30, 19 + dy, 30 + g.swingA, ground - g.liftA, 2, fur.mid, pal::B2);
    // the head with its great ears
    const int hy = dy + (m == Motion::Idle && f == 2 ? 1 : 0);
    const int twitch = m == Motion::Idle && f == 1 ? 1 : 0;
    c.polygon({{32, 10 + hy}, {33 + twitch, 3 + hy + twitch}, {37, 9 + hy}}, fur.light);
    c.polygon({{37, 9 + hy}, {41, 3 + hy}, {42, 10 + hy}}, fur.light);
    c.line(34, 8 + hy, 34 + twitch, 5 + hy + twitch, pal::R4);
    c.line(40, 8 + hy, 41, 5 + hy, pal::R4);
    c.ellipse(31, 8 + hy, 12, 10, fur.light);
    c.polygon({{40, 12 + hy}, {47, 15 + hy}, {40, 17 + hy}}, fur.light);  // the pointed snout
    c.set(47, 15 + hy, pal::INK);
    c.rect(39, 11 + hy, 1, 2, pal::INK);  // the eye
    c.hline(36, 41, 16 + hy, pal::G6);    // the pale cheek
    finishBody(c);
    return c;
}

// The pet fennec lying down: frames 0 to 6 take it from standing to curled up with its tail
// wrapped round its legs and its eyes shut, frames 7 to 13 breathe in its sleep. Waking plays
// the lying down backwards.
Canvas fennecAsleep(int f) {
    Canvas c(50, 30);
    const int ground = 28;
    const double t = f <= 6 ? f / 6.0 : 1.0;  // how far it has lain down
    const int breath = f > 6 && (f - 7) % 4 >= 2 ? 1 : 0;
    const int drop = int(std::lround(7 * t));
    const Ramp fur{pal::B5, pal::B4, pal::B3};
    // the legs fold under the body as it sinks
    if (drop < 6) {
        leg(c, 18, 19 + drop, 18, ground, 2, fur.dark, pal::B2);
        leg(c, 33, 19 + drop, 33, ground, 2, fur.dark, pal::B2);
    }
    c.ellipse(13, 12 + drop - breath, 23, 10 + breath, fur.light);
    c.ellipse(17, 18 + drop, 15, std::max(1, 4 - drop), pal::Y2);
    if (drop < 6) {
        leg(c, 15, 19 + drop, 15, ground, 2, fur.mid, pal::B2);
        leg(c, 30, 19 + drop, 30, ground, 2, fur.mid, pal::B2);
    }
    // the tail swings from behind round to the front of the body
    const double tipX = 5 + 26 * t, tipY = 13 + 11 * t;
    capsule(c, 14, 16 + drop, tipX, tipY, 3.2, fur.mid);
    c.ellipse(int(std::lround(tipX - 3)), int(std::lround(tipY - 3)), 6, 6, pal::G6);
    // the head lowers onto the front paws, the ears lie back
    const int hy = drop + int(std::lround(2 * t));
    const int ears = int(std::lround(3 * t));
    c.polygon({{32, 10 + hy}, {33 - ears, 3 + hy + ears}, {37, 9 + hy}}, fur.light);
    c.polygon({{37, 9 + hy}, {41 - ears, 3 + hy + ears}, {42, 10 + hy}}, fur.light);
    c.ellipse(31, 8 + hy, 12, 10, fur.light);
    c.polygon({{40, 12 + hy}, {47, 15 + hy}, {40, 17 + hy}}, fur.light);
    c.set(47, 15 + hy, pal::INK);
    if (t < 0.5) c.rect(39, 11 + hy, 1, 2, pal::INK);  // the eye, still open
    else c.hline(38, 40, 12 + hy, pal::INK);          // shut
    c.hline(36, 41, 16 + hy, pal::G6);
    finishBody(c);
    return c;
}

// --- the pets' bunny and purple critter --------------------------------------------------------

enum class PetMotion { Idle, Move, Sit };

// How far a pet of the sit strip has lain down (0 up, 1 asleep) and whether it breathes in, for a
// strip whose first `down` frames lie it down and the rest breathe.
struct Rest {
    double t;
    int breath;
};
Rest restOf(PetMotion m, int f, int down) {
    if (m != PetMotion::Sit) return {0, 0};
    if (f < down) return {f / double(down - 1), 0};
    return {1, (f - down) % 4 >= 2 ? 1 : 0};
}

// The bluetail bunny sitting up, facing right, its feet on the frame's bottom: pale fur, long
// ears and the blue tail it is named for.
Canvas bunny(PetMotion m, int f) {
    Canvas c(60, 60);
    const Ramp fur{pal::G6, pal::G5, pal::G4};
    const int rise[6] = {0, -3, -6, -5, -2, 0};
    const int dy = m == PetMotion::Move ? rise[f] : 0;
    const Rest r = restOf(m, f, 9);
    const int low = int(std::lround(5 * r.t));  // it settles down onto its belly
    const int stretch = m == PetMotion::Move && (f == 2 || f == 3) ? 3 : 0;
    c.ellipse(17 - stretch, 54 + dy, 15, 5, fur.mid);                       // the hind foot
    c.ellipse(13 - stretch, 41 + dy + low, 8, 8, pal::U3);                  // the blue tail
    c.ellipse(17 - stretch, 36 + dy + low, 20, 21 - low - r.breath, fur.light);  // the haunch
    c.ellipse(25, 31 + dy + low, 13, 24 - low, fur.light);                  // the chest
    if (low < 4) c.rect(33 + stretch, 51 + dy, 4, 8 - (dy < 0 ? 2 : 0), fur.mid);  // the front paws
    // the head, lowered as it falls asleep, and the ears laid back along the back
    const int hy = dy + low + int(std::lround(3 * r.t));
    const int twitch = m == PetMotion::Idle && f == 1 ? 2 : 0;
    const double back = 12 * r.t;
    capsule(c, 30, 24 + hy, 28 - back - twitch, 10 + hy + back * 0.9, 2.4, fur.light);
    capsule(c, 34, 24 + hy, 37 - back, 11 + hy + back * 0.9, 2.4, fur.mid);
    c.line(30, 22 + hy, int(std::lround(28.5 - back - twitch)), int(std::lround(13 + hy + back * 0.9)), pal::R4);
    c.ellipse(27, 19 + hy, 16, 13, fur.light);
    const int nose = m == PetMotion::Idle && f == 3 ? 1 : 0;
    c.set(42, 26 + hy - nose, pal::R4);
    if (r.t < 0.5) c.rect(37, 23 + hy, 2, 2, pal::INK);  // the eye
    else c.hline(36, 39, 24 + hy, pal::INK);            // shut
    finishBody(c);
    return c;
}

// The purple critter: a round ball of fur with two little horns, big eyes and short feet, on the
// bottom of its wide frame.
Canvas purpleCritter(PetMotion m, int f) {
    Canvas c(120, 80);
    const Ramp fur{pal::P3, pal::P2, pal::P1};
    const int bounce[6] = {0, -2, -5, -6, -3, 0};
    const int dy = m == PetMotion::Move ? bounce[f] : (m == PetMotion::Idle && f == 2 ? 1 : 0);
    const Rest r = restOf(m, f, 9);
    const int squash = int(std::lround(7 * r.t)) - r.breath;  // flattened as it lies down
    const int step = m == PetMotion::Move ? (f % 3) - 1 : 0;
    if (squash < 5) {
        c.ellipse(45 + step, 71 + dy, 12, 7, fur.dark);  // the feet
        c.ellipse(64 - step, 71 + dy, 12, 7, fur.dark);
    }
    const int top = 40 + squash + dy;
    c.ellipse(36, top, 48 + squash, 78 - top - (squash < 5 ? 3 : 0), fur.mid);  // the body
    c.ellipse(41, top + 3, 36, 18, fur.light);                                    // the fluffy back
    // the horns
    c.polygon({{50, top + 4}, {53, top - 8}, {58, top + 3}}, pal::Y1);
    c.polygon({{66, top + 3}, {72, top - 7}, {74, top + 5}}, pal::Y1);
    // the face, to the right
    const bool blink = m == PetMotion::Idle && f == 3;
    if (r.t < 0.5 && !blink) {
        c.ellipse(66, top + 12, 7, 9, pal::W);
        c.ellipse(69, top + 15, 4, 5, pal::INK);
        c.ellipse(76, top + 12, 6, 8, pal::W);
        c.ellipse(78, top + 15, 3, 4, pal::INK);
    } else {
        c.hline(66, 72, top + 16, pal::INK);
        c.hline(76, 81, top + 16, pal::INK);
    }
    c.hline(72, 76, top + 24, pal::R2);  // the mouth
    finishBody(c);
    return c;
}

// --- hen -------------------------------------------------------------------------------------

struct Plumage {
    Rgba body, wing, tail;
};

Plumage plumageOf(int variant) {
    return variant == 0 ? Plumage{pal::G6, pal::G5, pal::G4} : Plumage{pal::B4, pal::B3, pal::B2};
}

enum class HenMotion { Idle, Move, Lay, Fly };

struct HenPose {
    int hx = 0, hy = 0;  // the head from its rest
    int dy = 0;          // the body sinking as it sits
    double footA = 0, footB = 0;
    int liftA = 0, liftB = 0;
    int wing = 0;  // 0 folded, 1 up, 2 level, 3 down
    int tail = 0;  // the tail raised
    bool egg = false, tucked = false;
};

HenPose henPose(HenMotion m, int f) {
    HenPose p;
    switch (m) {
        case HenMotion::Idle: {  // a peck at the ground
            const int hx[4] = {0, 2, 5, 2}, hy[4] = {0, 3, 11, 4};
            p.hx = hx[f], p.hy = hy[f];
            break;
        }
        case HenMotion::Move: {
            const Gait g = gaitOf(f, 6, 3);
            p.footA = g.swingA, p.footB = g.swingB, p.liftA = g.liftA, p.liftB = g.liftB;
            const int bob[6] = {0, 1, 2, 1, 0, -1};
            p.hx = bob[f];
            p.dy = f % 3 == 1 ? -1 : 0;
            break;
        }
        case HenMotion::Lay: {  // sits down, lifts its tail, lays and rises again
            const int dy[8] = {0, 1, 2, 3, 3, 3, 2, 0}, tail[8] = {0, 0, 1, 2, 2, 1, 0, 0};
            p.dy = dy[f], p.tail = tail[f];
            p.wing = f >= 2 && f <= 5 ? 2 : 0;
            p.hy = f == 4 ? -1 : 0;
            p.egg = f == 5;
            break;
        }
        case HenMotion::Fly: {
            const int wing[4] = {1, 2, 3, 2};
            p.wing = wing[f];
            p.tucked = true;
            p.dy = f == 2 ? 1 : 0;
            p.hx = 1;
            break;
        }
    }
    return p;
}

Canvas hen(int variant, HenMotion m, int f) {
    Canvas c(50, 40);
    const Plumage pl = plumageOf(variant);
    const HenPose p = henPose(m, f);
    const int ground = 38, dy = p.dy;
    // legs, unless it sits on them
    if (p.dy < 3) {
        for (auto [x, foot, lift] : {std::tuple{23, p.footB, p.liftB}, std::tuple{27, p.footA, p.liftA}}) {
            const int fx = int(std::lround(x + (p.tucked ? -2 : foot)));
            const int fy = p.tucked ? 36 - lift : ground - lift;
            c.line(x, 33 + dy, fx, fy, pal::O1);
            c.hline(fx - 1, fx + 2, fy, pal::O1);
        }
    }
    if (p.egg) {  // laid: the egg rolls from under the tail
        c.ellipse(10, 32, 5, 6, pal::G6);
    }
    // tail feathers
    const int t = p.tail * 2;
    c.polygon({{17, 25 + dy}, {11, 13 + dy - t}, {15, 14 + dy - t}, {21, 23 + dy}}, pl.tail);
    c.polygon({{19, 24 + dy}, {15, 11 + dy - t}, {19, 13 + dy - t}, {23, 23 + dy}}, pl.tail);
    c.ellipse(15, 21 + dy, 21, 15, pl.body);
    c.ellipse(27, 20 + dy, 10, 12, pl.body);  // the breast
    // the neck and head
    const int hx = p.hx, hy = p.hy + dy;
    capsule(c, 31, 23 + dy, 33 + hx, 18 + hy, 3, pl.body);
    c.ellipse(30 + hx, 12 + hy, 9, 9, pl.body);
    for (int i = 0; i < 3; ++i) c.ellipse(30 + hx + i * 2, 9 + hy + (i == 1 ? -1 : 0), 3, 4, pal::R3);  // the comb
    c.polygon({{38 + hx, 15 + hy}, {42 + hx, 17 + hy}, {38 + hx, 18 + hy}}, pal::O2);             // the beak
    c.rect(37 + hx, 19 + hy, 2, 3, pal::R3);                                                    // the wattle
    c.set(35 + hx, 14 + hy, pal::INK);
    // the wing: folded on the flank, or beating
    switch (p.wing) {
        case 0:
            c.ellipse(18, 25 + dy, 13, 7, pl.wing);
            c.hline(20, 28, 28 + dy, pl.tail), c.hline(21, 27, 30 + dy, pl.tail);
            break;
        case 1: c.polygon({{19, 24 + dy}, {31, 24 + dy}, {18, 6 + dy}, {14, 9 + dy}}, pl.wing); break;
        case 2: c.polygon({{18, 23 + dy}, {31, 25 + dy}, {8, 21 + dy}, {6, 18 + dy}}, pl.wing); break;
        case 3: c.polygon({{19, 25 + dy}, {31, 25 + dy}, {20, 36 + dy}, {14, 34 + dy}}, pl.wing); break;
    }
    finishBody(c);
    return c;
}

// --- hare ------------------------------------------------------------------------------------

enum class HareMotion { Idle, Hop };

Canvas hare(HareMotion m, int f) {
    Canvas c(30, 30);
    const Ramp fur{pal::G5, pal::G4, pal::G3};
    const int ground = 28;
    // the hop: crouch, push, fly, reach, land, gather
    const int rise[6] = {0, -2, -4, -3, -1, 0};
    const int dy = m == HareMotion::Hop ? rise[f] : (f == 2 ? 1 : 0);
    Pt hind{6, ground}, front{20, ground};
    if (m == HareMotion::Hop) {
        const Pt hinds[6] = {{6, 28}, {3, 28}, {2, 23}, {4, 22}, {7, 25}, {8, 28}};
        const Pt fronts[6] = {{20, 28}, {23, 24}, {25, 21}, {25, 26}, {24, 28}, {21, 28}};
        hind = hinds[f], front = fronts[f];
    }
    // ears: laid back, upright, or flicked
    const int back[6] = {0, 1, 2, 0, 0, 0};
    const int lean = m == HareMotion::Idle ? back[f] : (m == HareMotion::Hop && f >= 1 && f <= 3 ? 4 : 0);
    capsule(c, 22, 12 + dy, 20 - lean * 2, 6 + dy + lean, 1.5, fur.dark);  // the far ear
    c.ellipse(5, 16 + dy, 17, 11, fur.mid);                                // the back
    c.ellipse(4, 18 + dy, 11, 10, fur.mid);                                // the haunch
    capsule(c, 9, 24 + dy, hind.x + 4, hind.y - 1, 1.6, fur.mid);          // the long hind foot
    c.rect(hind.x, hind.y - 1, 8, 2, fur.mid);
    capsule(c, 18, 22 + dy, front.x, front.y - 1, 1.2, fur.mid);  // the forepaw
    c.ellipse(2, 18 + dy, 5, 5, pal::G6);                         // the scut
    c.ellipse(9, 23 + dy, 11, 4, fur.light);                      // the belly
    c.ellipse(18, 10 + dy, 10, 9, fur.mid);                       // the head
    const int flick = m == HareMotion::Idle && f == 3 ? 1 : 0;
    capsule(c, 20, 12 + dy, 17 - lean * 2 - flick, 5 + dy + lean, 1.6, fur.mid);  // the near ear
    c.line(20, 10 + dy, 18 - lean * 2 - flick, 7 + dy + lean, pal::R4);
    c.set(23, 13 + dy, pal::INK), c.set(23, 12 + dy, pal::W);
    c.set(27, 15 + dy + (m == HareMotion::Idle && f == 4 ? -1 : 0), pal::R4);  // the nose, twitching
    finishBody(c);
    return c;
}

// --- death parts -----------------------------------------------------------------------------

// A tuft of fleece, a feather: small pieces drawn on their own.
Canvas tuft(Rgba colour, Rgba curl) {
    Canvas c(10, 9);
    c.ellipse(1, 2, 5, 5, colour), c.ellipse(4, 1, 5, 6, colour), c.ellipse(2, 4, 6, 4, colour);
    c.set(4, 4, curl);
    finishBody(c);
    return trimmed(c);
}

Canvas feather(const Plumage& pl) {
    Canvas c(12, 8);
    c.polygon({{1, 6}, {4, 2}, {10, 1}, {7, 5}}, pl.body);
    c.line(1, 6, 9, 2, pl.tail);
    finishBody(c);
    return trimmed(c);
}

}  // namespace

void addAnimalStrips(std::vector<NamedPicture>& out) {
    auto strip = [&](const std::string& prefix, int frames, auto draw) {
        for (int f = 0; f < frames; ++f) out.push_back({prefix + "_" + std::to_string(f), draw(f)});
    };
    strip("sheep_idle", 4, [](int f) { return sheep(Motion::Idle, f); });
    strip("sheep_move", 6, [](int f) { return sheep(Motion::Move, f); });
    const Canvas sheepRest = sheep(Motion::Idle, 0);
    addParts(out, "sheep_part", {piece(sheepRest, 25, 9, 20, 20), tuft(pal::G6, pal::G5)});

    strip("fenic_idle", 4, [](int f) { return fennec(Motion::Idle, f); });
    strip("fenic_move", 6, [](int f) { return fennec(Motion::Move, f); });
    const Canvas fennecRest = fennec(Motion::Idle, 0);
    addParts(out, "fenic_part", {piece(fennecRest, 30, 0, 20, 20), piece(fennecRest, 28, 19, 6, 11)});
    strip("fenic_sleep", 14, fennecAsleep);

    strip("banny_idle", 4, [](int f) { return bunny(PetMotion::Idle, f); });
    strip("banny_move", 6, [](int f) { return bunny(PetMotion::Move, f); });
    strip("banny_sit", 19, [](int f) { return bunny(PetMotion::Sit, f); });
    strip("purple_idle", 4, [](int f) { return purpleCritter(PetMotion::Idle, f); });
    strip("purple_move", 6, [](int f) { return purpleCritter(PetMotion::Move, f); });
    strip("purple_sit", 17, [](int f) { return purpleCritter(PetMotion::Sit, f); });

    for (int v = 0; v < 2; ++v) {
        const std::string n = "_" + std::to_string(v);
        strip("chicken_idle" + n, 4, [v](int f) { return hen(v, HenMotion::Idle, f); });
        strip("chicken_move" + n, 6, [v](int f) { return hen(v, HenMotion::Move, f); });
        strip("chicken_born" + n, 8, [v](int f) { return hen(v, HenMotion::Lay, f); });
        strip("chicken_jump" + n, 4, [v](int f) { return hen(v, HenMotion::Fly, f); });
        const Canvas rest = hen(v, HenMotion::Idle, 0);
        addParts(out, "chicken_part" + n, {piece(rest, 28, 7, 17, 16), feather(plumageOf(v))});
    }

    strip("hare_idle", 6, [](int f) { return hare(HareMotion::Idle, f); });
    strip("hare_move", 6, [](int f) { return hare(HareMotion::Hop, f); });
    const Canvas hareRest = hare(HareMotion::Idle, 0);
    addParts(out, "hare_part", {piece(hareRest, 15, 0, 15, 21), piece(hareRest, 4, 24, 12, 6)});
}

}  // namespace tessaly::imagegen
