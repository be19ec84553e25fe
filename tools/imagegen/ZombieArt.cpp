// The zombie family's strips: a hunched walker with its arms held out before it, drawn facing right
// with its feet on the bottom of the frame, and the glowing eyes or flames as a layer of their own
// over every frame.
#include <cmath>

#include "CreatureArt.h"
#include "Walker.h"

namespace tessaly::imagegen {

namespace {

constexpr double PI = 3.14159265358979323846;

enum class Kind { Zombie, Armoured, Fire, Spitter, Boss, Tyrant };

struct Look {
    Ramp skin, shirt, trousers;
    Rgba eye;
};

Look lookOf(Kind k) {
    switch (k) {
        case Kind::Zombie: return {{pal::N4, pal::N3, pal::N2}, {pal::U3, pal::U2, pal::U1}, {pal::B3, pal::B2, pal::B1}, pal::R3};
        case Kind::Armoured: return {{pal::N4, pal::N3, pal::N2}, {pal::R3, pal::R2, pal::R1}, {pal::G3, pal::G2, pal::G1}, pal::R3};
        case Kind::Fire: return {{pal::B2, pal::B1, pal::G1}, {pal::R2, pal::R1, pal::G1}, {pal::G2, pal::G1, pal::G1}, pal::Y2};
        case Kind::Spitter: return {{pal::N4, mix(pal::N4, pal::N3, 0.5), pal::N3}, {pal::P3, pal::P2, pal::P1}, {pal::B3, pal::B2, pal::B1}, pal::Y1};
        case Kind::Boss: return {{pal::N3, pal::N2, pal::N1}, {pal::R3, pal::R2, pal::R1}, {pal::G3, pal::G2, pal::G1}, pal::Y1};
        case Kind::Tyrant: return {{pal::G4, pal::G3, pal::G2}, {pal::P2, pal::P1, pal::G1}, {pal::G2, pal::G1, pal::INK}, pal::C1};
    }
    return {};
}

Build buildOf(Kind k) {
    switch (k) {
        case Kind::Zombie:
        case Kind::Armoured:
        case Kind::Boss:
        case Kind::Tyrant: return {30, 62, 19, 5, 13, 19, 14, 15, 4, 1};
        case Kind::Fire: return {54, 78, 24, 4, 12, 21, 12, 14, 3, 1.25};
        case Kind::Spitter: return {40, 68, 15, 7, 22, 20, 17, 16, 5, 0.9};
    }
    return {};
}

// The head facing right: skull, jaw, an eye socket, the mouth; rot and wounds by kind.
void head(Canvas& c, const Build& b, const Joints& j, const Pose& p, Kind k, const Look& l) {
    const int x = j.headX, y = j.headY, w = b.headW, h = b.headH;
    c.rect(x + w / 2 - 2, y + h - 3, 5, 5, l.skin.dark);  // the neck
    c.ellipse(x, y, w, h, l.skin.mid);
    c.ellipse(x + w - 6, y + h / 2 - 1, 7, h / 2 + 1, l.skin.mid);  // the jaw thrust forward
    c.ellipse(x + 2, y + h / 2 - 2, 3, 4, l.skin.dark);             // the ear
    const int ex = x + w - 5, ey = y + h / 2 - 3;
    c.rect(ex - 1, ey - 1, 4, 1, l.skin.dark);  // the brow
    c.rect(ex, ey, 3, 2, pal::G1);              // the socket, its eye a layer of its own
    c.set(x + w + 1, ey + 3, l.skin.mid);       // the nose
    const int my = y + h - 4;
    if (p.mouth == 0) {
        c.hline(x + w - 5, x + w, my, pal::G1);
        c.set(x + w - 3, my - 1, pal::G6);  // a tooth
    } else {
        c.rect(x + w - 5, my - 1, 6, 1 + p.mouth, pal::R1);
        c.hline(x + w - 4, x + w - 1, my - 1, pal::G6);
    }
    switch (k) {
        case Kind::Zombie:
            c.rect(x + 3, y, 4, 2, pal::B1), c.rect(x + 1, y + 2, 3, 2, pal::B1);  // lank hair
            c.rect(x + w / 2, y + 2, 2, 2, pal::R2);                              // a wound on the scalp
            break;
        case Kind::Armoured:  // an iron pot helmet, dented, its rim over the brow
            c.ellipse(x - 1, y - 2, w + 2, h / 2 + 3, pal::G4);
            c.hline(x - 2, x + w + 1, y + h / 2 - 4, pal::G3);
            c.rect(x + 3, y - 1, 2, 1, pal::G6);
            c.set(x + w / 2 + 2, y, pal::G3);
            break;
        case Kind::Fire:
            c.rect(x + 2, y + 1, 3, 1, pal::G1), c.rect(x + w / 2, y, 3, 1, pal::G1);  // scorched skull
            break;
        case Kind::Boss:
        case Kind::Tyrant:  // a crown of bone spikes grown through the scalp
            for (int i = 0; i < 4; ++i) c.rect(x + 1 + i * 3, y - 3 - (i % 2) * 2, 2, 4 + (i % 2) * 2, pal::G6);
            c.rect(x + w / 2, y + 2, 2, 2, pal::R2);
            break;
        case Kind::Spitter:
            c.ellipse(x + w - 8, y + h - 6, 9, 7, l.skin.light);  // the swollen throat
            c.set(x + w - 2, y + h - 1, pal::N3), c.set(x + w - 2, y + h, pal::N3);  // drool
            c.set(x + 4, y + 3, pal::Y1), c.set(x + 6, y + h - 3, pal::Y1);          // blisters
            break;
    }
}

// The body of one frame, before shading and outline.
void body(Canvas& c, Kind k, const Pose& p) {
    const Build b = buildOf(k);
    const Look l = lookOf(k);
    const Joints j = place(b, p);
    const double sleeve = k == Kind::Armoured ? 0.55 : 0.35;
    arm(c, b, j.farShoulderX, j.shoulderY - 1, j.farX, j.farY, l.skin.dark, l.shirt.dark, sleeve);
    leg(c, b, j.hipY, j.backHip, j.backFoot, p.backLift, l.trousers.dark, l.skin.dark);
    torso(c, b, j, p.lean, l.shirt.mid, l.shirt.dark);
    if (k == Kind::Spitter) {  // the bloated belly bursting from the shirt
        c.ellipse(j.torsoX - 2 + p.lean / 2, j.torsoTop + 6, b.torsoW + 6, b.torsoH - 2, l.skin.light);
        c.set(j.torsoX + b.torsoW - 2, j.torsoTop + 12, pal::Y1), c.set(j.torsoX + 6, j.torsoTop + 15, pal::Y1);
        c.hline(j.torsoX + 4, j.torsoX + b.torsoW - 3, j.torsoTop + 6, l.shirt.dark);
    } else {
        // the shirt torn open over the ribs
        c.rect(j.torsoX + b.torsoW / 2 + p.lean / 2, j.torsoTop + 7, 3, 5, l.skin.dark);
        c.set(j.torsoX + b.torsoW / 2 + 1 + p.lean / 2, j.torsoTop + 8, l.skin.mid);
        c.set(j.torsoX + b.torsoW / 2 + 1 + p.lean / 2, j.torsoTop + 10, l.skin.mid);
    }
    if (k == Kind::Armoured) {  // a breastplate on straps and an iron shoulder
        c.polygon({{j.torsoX + p.lean + 1, j.torsoTop + 2}, {j.torsoX + b.torsoW + p.lean, j.torsoTop + 2},
                   {j.torsoX + b.torsoW, j.hipY - 3}, {j.torsoX + 1, j.hipY - 3}},
                  pal::G4);
        c.hline(j.torsoX + 2 + p.lean, j.torsoX + b.torsoW - 2 + p.lean, j.torsoTop + 3, pal::G6);
        c.set(j.torsoX + 3 + p.lean, j.torsoTop + 6, pal::G6), c.set(j.torsoX + b.torsoW - 3 + p.lean, j.torsoTop + 6, pal::G6);
        c.hline(j.torsoX + 1, j.torsoX + b.torsoW, j.hipY - 2, pal::B2);  // the belt
    }
    c.hline(j.torsoX + 1, j.torsoX + b.torsoW - 1, j.hipY - 1, l.trousers.dark);
    leg(c, b, j.hipY, j.frontHip, j.frontFoot, p.frontLift, l.trousers.mid, l.skin.mid);
    if (k == Kind::Armoured) {  // greaves over the shins
        const double fx = j.frontFoot.x + b.legW / 2.0;
        capsule(c, fx + 1, j.hipY + b.legLen / 2.0 + 1, fx, j.frontFoot.y - 3, b.legW / 2.0 + 0.3, pal::G4);
    }
    head(c, b, j, p, k, l);
    arm(c, b, j.shoulderX, j.shoulderY, j.handX, j.handY, l.skin.mid, l.shirt.mid, sleeve);
    if (k == Kind::Spitter && p.mouth == 2) {  // the gob of poison leaving its mouth
        const int gx = j.headX + b.headW + 3 + (p.lean - 3) * 8, gy = j.headY + b.headH - 5;
        c.ellipse(gx, gy, 6, 5, pal::N3);
        c.set(gx + 1, gy + 1, pal::N4);
        c.rect(gx - 3, gy + 2, 3, 1, pal::N3);
    }
    if (k == Kind::Armoured) c.ellipse(int(j.shoulderX) - 3, int(j.shoulderY) - 3, 7, 5, pal::G4);
}

// The eyes that glow in the dark: the socket's pupil.
void eyes(Canvas& c, Kind k, const Pose& p) {
    const Build b = buildOf(k);
    const Joints j = place(b, p);
    const int ex = j.headX + b.headW - 5, ey = j.headY + b.headH / 2 - 3;
    c.rect(ex + 1, ey, 2, 2, lookOf(k).eye);
    c.set(ex + 2, ey, pal::W);
}

// A tongue of flame rising from (x, y): red outside, yellow at its heart.
void flame(Canvas& c, double x, double y, double height, double width, double lean) {
    auto tongue = [&](double h, double w, Rgba colour) {
        c.polygon({{int(std::lround(x - w)), int(std::lround(y))}, {int(std::lround(x + w)), int(std::lround(y))},
                   {int(std::lround(x + w * 0.6 + lean * 0.5)), int(std::lround(y - h * 0.55))},
                   {int(std::lround(x + lean)), int(std::lround(y - h))},
                   {int(std::lround(x - w * 0.6 + lean * 0.5)), int(std::lround(y - h * 0.55))}},
                  colour);
    };
    tongue(height, width, withAlpha(pal::R3, 220));
    tongue(height * 0.75, width * 0.7, pal::O2);
    tongue(height * 0.45, width * 0.4, pal::Y1);
}

// The fire zombie's light: flames over the skull, shoulders and hands, embers in the cracks of
// its skin, the eyes; and the fiery sweep of its blow.
void fireLight(Canvas& c, const Pose& p, int frame, bool blow) {
    const Build b = buildOf(Kind::Fire);
    const Joints j = place(b, p);
    auto flicker = [&](int i) { return 0.75 + 0.25 * std::sin(frame * 1.9 + i * 2.3); };
    const double lean = -1.5 - 0.8 * std::sin(frame * 1.3);
    for (int i = 0; i < 3; ++i)
        flame(c, j.headX + 2 + i * 4, j.headY + 4, (13 + 5 * (i == 1)) * flicker(i), 3.2, lean);
    flame(c, j.shoulderX - 2, j.shoulderY + 1, 13 * flicker(4), 3.4, lean);
    flame(c, j.farShoulderX - 1, j.shoulderY, 10 * flicker(5), 3, lean);
    flame(c, j.torsoX + 1, j.torsoTop + 9, 9 * flicker(9), 2.6, lean - 1);  // down the back
    flame(c, j.handX, j.handY + 1, 10 * flicker(6), 2.8, lean);
    flame(c, j.farX, j.farY + 1, 8 * flicker(7), 2.4, lean);
    // cracks glowing through the charred skin
    c.line(j.torsoX + 3 + p.lean, j.torsoTop + 4, j.torsoX + 6, j.torsoTop + 11, pal::O2);
    c.line(j.torsoX + 6, j.torsoTop + 11, j.torsoX + 4, j.hipY - 2, pal::O2);
    c.line(j.torsoX + 8 + p.lean, j.torsoTop + 6, j.torsoX + 10, j.torsoTop + 9, pal::O1);
    const int kx = j.frontHip + 2 + (j.frontFoot.x - j.frontHip) / 2, ky = j.hipY + b.legLen / 2;
    c.line(kx, ky - 3, kx + 1, ky + 2, pal::O2);
    eyes(c, Kind::Fire, p);
    if (blow) {  // the arc of fire that the claws drag through the air
        for (int i = 0; i < 9; ++i) {
            const double a = (-70 + i * 16) * PI / 180;
            const double rx = j.shoulderX + 30 * std::cos(a), ry = j.shoulderY + 26 * std::sin(a);
            flame(c, rx, ry + 3, 6 + 3 * flicker(i + 8), 2.2, 2);
        }
    }
}

// --- poses ---------------------------------------------------------------------------------------

Pose idlePose(Kind k, int f) {
    Pose p;
    const int sway[4] = {0, 1, 2, 1};
    p.hy += sway[f];
    p.fy += 2 - sway[f];
    p.dy = f == 2 ? 1 : 0;
    p.lean = 1;
    p.nod = f == 2 ? 1 : 0;
    if (k == Kind::Spitter) p.hx = 5, p.hy = 12 + sway[f], p.fx = 3, p.fy = 13 - sway[f];
    if (k == Kind::Fire) p.mouth = 1;
    return p;
}

Pose movePose(Kind k, int f) {
    Pose p;
    const double phase = f / 8.0 * 2 * PI;
    p.front = 26 * std::sin(phase);
    p.back = -p.front;
    p.frontLift = int(std::lround(std::max(0.0, 3 * std::cos(phase))));
    p.backLift = int(std::lround(std::max(0.0, -3 * std::cos(phase))));
    p.dy = std::abs(std::sin(phase)) > 0.7 ? 1 : 0;
    p.lean = 2;
    p.hy = 3 + 2 * std::sin(phase);
    p.fy = 2 - 2 * std::sin(phase);
    p.nod = f % 4 == 1 ? 1 : 0;
    if (k == Kind::Spitter) {
        p.hx = 4 + 3 * std::sin(phase), p.hy = 12, p.fx = 2 - 3 * std::sin(phase), p.fy = 12;
        p.front *= 0.7, p.back *= 0.7, p.lean = 1;
    }
    return p;
}

Pose attackPose(Kind k, int f) {
    Pose p;
    if (k == Kind::Spitter) {  // rears back, then heaves its spit forward
        const int lean[6] = {0, -2, -3, 3, 4, 1};
        const int mouth[6] = {0, 1, 1, 2, 2, 1};
        p.lean = lean[f];
        p.mouth = mouth[f];
        p.nod = f >= 3 && f <= 4 ? 2 : 0;
        p.hx = 5 - lean[f], p.hy = 11, p.fx = 3 - lean[f], p.fy = 12;
        p.front = 8, p.back = -8;
        return p;
    }
    // both arms rise above the head, then rake down and forward
    const double hx[6] = {12, 6, 3, 16, 20, 16}, hy[6] = {-3, -13, -18, -8, 6, 5};
    const int lean[6] = {1, 0, -1, 3, 4, 2};
    p.hx = hx[f], p.hy = hy[f];
    p.fx = hx[(f + 5) % 6] - 2, p.fy = hy[(f + 5) % 6] + 1;  // the far arm a beat behind
    p.lean = lean[f];
    p.mouth = f >= 2 && f <= 4 ? 2 : 1;
    p.front = f >= 3 ? 14 : 4, p.back = f >= 3 ? -12 : -4;
    p.nod = f == 4 ? 1 : 0;
    return p;
}

struct Frame {
    Canvas picture, glow;
};

Frame drawFrame(Kind k, const Pose& p, int frame, bool blow) {
    const Build b = buildOf(k);
    const int w = k == Kind::Fire ? 110 : k == Kind::Spitter ? 80 : 60, h = b.ground + 2;
    Frame out{Canvas(w, h), Canvas(w, h)};
    body(out.picture, k, p);
    out.picture.shade(0.22, 0.22);
    out.picture.outline();
    if (k == Kind::Fire) fireLight(out.glow, p, frame, blow);
    else eyes(out.glow, k, p);
    return out;
}

// The pieces the body breaks into: the head (with its eyes as the fourth piece), an arm, a leg.
void parts(Kind k, const std::string& prefix, std::vector<NamedPicture>& out) {
    const Build b = buildOf(k);
    const Look l = lookOf(k);
    const Pose p = idlePose(k, 0);
    const Joints j = place(b, p);
    const int w = k == Kind::Fire ? 110 : k == Kind::Spitter ? 80 : 60, h = b.ground + 2;
    Canvas skull(w, h), eye(w, h), limb(w, h), shin(w, h);
    head(skull, b, j, p, k, l);
    eyes(eye, k, p);
    arm(limb, b, 20, 20, 20 + 12 * b.reach, 24, l.skin.mid, l.shirt.mid, 0.4);
    leg(shin, b, 10, 10, {12, 10 + b.legLen}, 0, l.trousers.mid, l.skin.mid);
    for (Canvas* c : {&skull, &limb, &shin}) c->shade(0.22, 0.22), c->outline();
    const Box headBox = contentBox(skull);
    out.push_back({prefix + "_part_0", skull.region(headBox.x, headBox.y, headBox.w, headBox.h)});
    out.push_back({prefix + "_part_1", trimmed(limb)});
    out.push_back({prefix + "_part_2", trimmed(shin)});
    if (k != Kind::Spitter) out.push_back({prefix + "_part_3", eye.region(headBox.x, headBox.y, headBox.w, headBox.h)});
}

void kind(Kind k, const std::string& prefix, const std::string& glowName, bool glowAfter, std::vector<NamedPicture>& out) {
    struct State {
        const char* name;
        int frames;
        Pose (*pose)(Kind, int);
    };
    for (const State& s : {State{"idle", 4, idlePose}, State{"move", 8, movePose}, State{"attack", 6, attackPose}}) {
        for (int f = 0; f < s.frames; ++f) {
            const bool attack = std::string(s.name) == "attack";
            Frame fr = drawFrame(k, s.pose(k, f), f, attack && (f == 3 || f == 4));
            const std::string n = std::to_string(f);
            out.push_back({prefix + "_" + s.name + "_" + n, std::move(fr.picture)});
            if (glowName.empty()) continue;
            const std::string layer = glowAfter ? prefix + "_" + s.name + "_" + glowName : prefix + "_" + glowName + "_" + s.name;
            out.push_back({layer + "_" + n, std::move(fr.glow)});
        }
    }
    parts(k, prefix, out);
}

// The zombie bosses: a zombie's drawing enlarged twice into the boss's wide frame, its feet on
// the frame's bottom and its box's middle at the frame's column 125, then shaded and outlined.
constexpr int BOSS_W = 250, BOSS_H = 160, BOSS_SCALE = 2;

Canvas enlarged(const Canvas& small, bool finish) {
    Canvas big(BOSS_W, BOSS_H);
    big.blit(small.scaled(BOSS_SCALE), 125 - 30 * BOSS_SCALE, BOSS_H - 64 * BOSS_SCALE);
    if (finish) big.shade(0.22, 0.22), big.outline();
    return big;
}

void bossKind(Kind k, const std::string& prefix, std::vector<NamedPicture>& out) {
    struct State {
        const char* name;
        int frames;
        Pose (*pose)(Kind, int);
    };
    for (const State& s : {State{"idle", 4, idlePose}, State{"move", 8, movePose}, State{"attack", 6, attackPose}}) {
        for (int f = 0; f < s.frames; ++f) {
            Canvas small(60, 64), eye(60, 64);
            const Pose p = s.pose(k, f);
            body(small, k, p);
            eyes(eye, k, p);
            const std::string n = std::to_string(f);
            out.push_back({prefix + "_" + s.name + "_" + n, enlarged(small, true)});
            out.push_back({prefix + "_eye_" + s.name + "_" + n, enlarged(eye, false)});
        }
    }
    const Build b = buildOf(k);
    const Look l = lookOf(k);
    const Pose p = idlePose(k, 0);
    const Joints j = place(b, p);
    Canvas skull(60, 64), eye(60, 64), limb(60, 64), shin(60, 64);
    head(skull, b, j, p, k, l);
    eyes(eye, k, p);
    arm(limb, b, 20, 20, 32, 24, l.skin.mid, l.shirt.mid, 0.4);
    leg(shin, b, 10, 10, {12, 10 + b.legLen}, 0, l.trousers.mid, l.skin.mid);
    std::vector<Canvas> big;
    for (Canvas* c : {&skull, &limb, &shin, &eye}) {
        Canvas e = c->scaled(BOSS_SCALE);
        if (c != &eye) e.shade(0.22, 0.22), e.outline();
        big.push_back(std::move(e));
    }
    const Box headBox = contentBox(big[0]);
    out.push_back({prefix + "_part_0", big[0].region(headBox.x, headBox.y, headBox.w, headBox.h)});
    out.push_back({prefix + "_part_1", trimmed(big[1])});
    out.push_back({prefix + "_part_2", trimmed(big[2])});
    out.push_back({prefix + "_part_3", big[3].region(headBox.x, headBox.y, headBox.w, headBox.h)});
}

}  // namespace

void addZombieBossStrips(std::vector<NamedPicture>& out) {
    bossKind(Kind::Boss, "zombie", out);
    bossKind(Kind::Tyrant, "zombie_shadow", out);
}

void addZombieStrips(std::vector<NamedPicture>& out) {
    kind(Kind::Zombie, "zombie", "eye", false, out);
    kind(Kind::Armoured, "armored_zombie", "eye", false, out);
    kind(Kind::Fire, "fire_zombie", "light", true, out);
    kind(Kind::Spitter, "spit_zombie", "", false, out);
}

}  // namespace tessaly::imagegen
