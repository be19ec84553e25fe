// The folding mechanical golems: a tall plated machine on two piston legs, a slit visor, heavy
// shoulders and a saw-edged forearm it slices with. The hostile one is dark with a red visor and
// a bomb hatch on its back; the guard is pale with a blue visor. Both fold into a squat block.
// The hostile one's shield is a humming dome of red light.
#include <algorithm>
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

constexpr int W = 148, H = 145, GROUND = 143;
constexpr double PI = 3.14159265358979;

struct GolemLook {
    Ramp plate;
    Rgba visor, visorLight;
    bool hatch;
};

struct GolemPose {
    int dy = 0;
    double swing = 0;       // the near leg forward, the far one back
    int liftA = 0, liftB = 0;
    double arm = 0.15;      // the near arm's angle from hanging straight down, forward positive
    double farArm = -0.1;
    double fold = 0;        // 0 standing, 1 folded
    double hatchOpen = 0;   // the back hatch, 0 shut to 1 open
    bool bombUp = false;    // a bomb rising out of the hatch
    bool bright = false;    // the visor flares
};

GolemPose poseOf(const std::string& state, int f) {
    GolemPose p;
    if (state == "idle") {
        p.dy = f == 1 || f == 2 ? 1 : 0;
        p.arm = 0.15 + 0.05 * (f == 1 || f == 2);
    } else if (state == "move") {
        const double ph = phaseOf(f, 6);
        p.swing = 8 * std::sin(ph);
        p.liftA = int(std::lround(std::max(0.0, 4 * std::cos(ph))));
        p.liftB = int(std::lround(std::max(0.0, -4 * std::cos(ph))));
        p.dy = std::abs(std::sin(ph)) > 0.7 ? -1 : 0;
        p.arm = 0.15 - 0.3 * std::sin(ph);
        p.farArm = -0.1 + 0.3 * std::sin(ph);
    } else if (state == "attack") {  // raise the saw high behind, then cleave down in front
        const double arm[6] = {-0.6, -2.2, -2.8, 1.4, 1.9, 0.8};
        const int dy[6] = {0, 0, -1, 2, 2, 1};
        p.arm = arm[f], p.dy = dy[f];
    } else if (state == "shield_on") {  // both arms rise overhead as the visor flares
        const double t = f / 7.0;
        p.arm = 0.15 + (2.9 - 0.15) * std::min(1.0, t * 1.4);
        p.farArm = -0.1 + (3.0 + 0.1) * std::min(1.0, t * 1.4);
        p.bright = f >= 3;
    } else if (state == "push_bomb") {  // the hatch opens and a bomb springs out
        const double open[4] = {0.4, 1, 1, 0.6};
        p.hatchOpen = open[f], p.bombUp = f == 1 || f == 2, p.arm = -0.3, p.dy = f == 2 ? 1 : 0;
    } else if (state == "push_bomb_end") {
        p.hatchOpen = f == 0 ? 0.4 : 0;
        p.arm = -0.1 + 0.2 * f;
    } else if (state == "pack") {
        p.fold = f / 5.0;
    }
    return p;
}

void arm(Canvas& c, double sx, double sy, double angle, double length, const Ramp& plate, bool saw) {
    const double ex = sx + std::sin(angle) * length * 0.5, ey = sy + std::cos(angle) * length * 0.5;
    const double hx = sx + std::sin(angle) * length, hy = sy + std::cos(angle) * length;
    capsule(c, sx, sy, ex, ey, 5, plate.mid);
    capsule(c, ex, ey, hx, hy, 6.5, plate.light);
    c.ellipse(int(ex) - 3, int(ey) - 3, 7, 7, plate.dark);  // the elbow joint
    if (saw) {  // the saw edge along the forearm's front
        const double nx = std::cos(angle), ny = -std::sin(angle);
        for (int i = 0; i <= 4; ++i) {
            const double t = 0.55 + i * 0.1;
            const double px = sx + std::sin(angle) * length * t + nx * 6, py = sy + std::cos(angle) * length * t + ny * 6;
            c.polygon({{int(px), int(py)}, {int(px + nx * 4 + std::sin(angle) * 2), int(py + ny * 4 + std::cos(angle) * 2)},
                       {int(px + std::sin(angle) * 4), int(py + std::cos(angle) * 4)}},
                      pal::G5);
        }
    }
}

void drawGolem(Canvas& body, const GolemLook& look, const GolemPose& p) {
    const Ramp& pl = look.plate;
    const double fold = p.fold;
    const int legLength = int(std::lround(30 * (1 - fold)));
    const int hip = GROUND - 4 - legLength - int(std::lround(8 * fold));
    const int torsoH = 48 - int(std::lround(8 * fold));
    const int torsoTop = hip - torsoH + 6 + p.dy;
    const auto leg = [&](double hx, double swing, int lift, Rgba colour) {
        const double footX = hx + swing * (1 - fold);
        const int footY = GROUND - 4 - lift;
        if (legLength > 3) {
            body.rect(int(hx) - 6, hip, 12, legLength / 2 + 2, colour);  // the thigh cylinder
            capsule(body, hx, hip + legLength / 2.0, footX, footY - 2, 4, pl.dark);  // the piston
        }
        body.roundRect(int(std::lround(footX)) - 9, footY - 2, 20, 6, 2, pl.mid);
    };
    leg(66, -p.swing, p.liftB, pl.dark);  // the far leg
    // the far arm behind the body
    arm(body, 56, torsoTop + 10, -p.farArm * (1 - fold), 42 * (1 - 0.6 * fold), Ramp{pl.dark, pl.dark, pl.dark}, false);
    // the back hatch and the bomb it throws
    if (look.hatch) {
        body.rect(44, torsoTop + 4, 12, 14, pl.dark);
        if (p.hatchOpen > 0) {
            const int lid = int(std::lround(12 * p.hatchOpen));
            body.polygon({{44, torsoTop + 4}, {44 - lid / 2, torsoTop + 4 - lid}, {47 - lid / 2, torsoTop + 3 - lid},
                          {48, torsoTop + 4}},
                         pl.mid);
            if (p.bombUp) {
                body.ellipse(46, torsoTop - 10, 11, 11, pal::G1);
                body.set(50, torsoTop - 8, pal::G4);
                body.line(51, torsoTop - 10, 53, torsoTop - 14, pal::B3);
                body.set(54, torsoTop - 15, pal::Y1);
            }
        } else {
            body.hline(45, 54, torsoTop + 4, pl.light);
        }
    }
    // the torso: a plated barrel with a chest grille and rivets
    body.roundRect(50, torsoTop, 50, torsoH, 7, pl.light);
    body.rect(52, torsoTop + torsoH - 12, 46, 4, pl.mid);
    for (int y = torsoTop + 12; y < torsoTop + 24; y += 3) body.hline(66, 86, y, pl.dark);
    for (int x = 56; x <= 94; x += 9) body.set(x, torsoTop + 4, pl.dark);
    leg(84, p.swing, p.liftA, pl.mid);  // the near leg
    // the head, sunk between the shoulders as it folds
    const int headTop = torsoTop - 20 + int(std::lround(18 * fold));
    body.roundRect(64, headTop, 28, 22, 5, pl.mid);
    body.rect(72, headTop + 8, 20, 5, pal::G1);
    body.rect(78, headTop + 9, 13, 3, p.bright ? look.visorLight : look.visor);
    body.rect(86, headTop + 9, 3, 2, look.visorLight);
    body.vline(70, headTop - 5, headTop, pl.dark);  // an aerial
    body.set(70, headTop - 6, look.visor);
    // the shoulders and the near arm with its saw
    body.roundRect(46, torsoTop - 2, 16, 16, 5, pl.mid);
    arm(body, 96, torsoTop + 8, p.arm * (1 - fold), 44 * (1 - 0.6 * fold), pl, true);
    body.roundRect(88, torsoTop - 3, 18, 17, 5, pl.mid);
    body.hline(91, 103, torsoTop + 1, pl.light);
    finishBody(body);
}

void addGolem(std::vector<NamedPicture>& out, const std::string& prefix, const GolemLook& look,
              const std::vector<StripState>& states) {
    std::vector<std::string> names;
    for (const StripState& s : states) names.push_back(s.name);
    addStates(out, prefix, states, W, H, [&](int s, int f, Canvas& body, Canvas&) {
        drawGolem(body, look, poseOf(names[size_t(s)], f));
    });
    Canvas rest(W, H);
    drawGolem(rest, look, poseOf("idle", 0));
    addParts(out, prefix + "_part",
             {piece(rest, 62, 34, 32, 28), piece(rest, 92, 60, 18, 50), piece(rest, 48, 60, 54, 48),
              piece(rest, 74, 108, 22, 36), piece(rest, 56, 108, 20, 36)});
}

// The shield dome grows over its frames; its last frame is the full dome.
void addShield(std::vector<NamedPicture>& out, const std::string& name, int frames, int w, int h) {
    for (int f = 0; f < frames; ++f) {
        Canvas c(w, h);
        const double s = 0.45 + 0.55 * f / (frames - 1);
        const int dw = int(std::lround((w - 4) * s)), dh = int(std::lround((h - 4) * s));
        const int x = (w - dw) / 2, y = (h - dh) / 2;
        c.ellipse(x, y, dw, dh, withAlpha(pal::R3, 70));
        c.ellipse(x + dw / 6, y + dh / 10, dw * 2 / 3, dh / 4, withAlpha(pal::R4, 60));  // the sheen
        c.ring(x, y, dw, dh, 3, withAlpha(pal::R4, 200));
        c.ring(x + 1, y + 1, dw - 2, dh - 2, 1, withAlpha(pal::Y2, 170));
        // a band of hexagon seams across the dome
        for (int i = 1; i < 6; ++i) {
            const double a = PI * i / 6;
            const int px = x + dw / 2 + int(std::cos(a) * dw * 0.42), py = y + dh / 2 - int(std::sin(a) * dh * 0.3);
            c.ring(px - 4, py - 4, 9, 9, 1, withAlpha(pal::R4, 140));
        }
        out.push_back({name + "_" + std::to_string(f), std::move(c)});
    }
}

}  // namespace

void addMechGolemStrips(std::vector<NamedPicture>& out) {
    addGolem(out, "mech_golem_evil", GolemLook{Ramp{pal::G3, pal::G2, pal::G1}, pal::R3, pal::R4, true},
             {{"idle", 4}, {"move", 6}, {"attack", 6}, {"shield_on", 8}, {"push_bomb", 4}, {"push_bomb_end", 2},
              {"pack", 6}});
    addShield(out, "mech_golem_evil_shield", 4, 116, 144);
    addGolem(out, "mech_golem_good", GolemLook{Ramp{pal::G5, pal::G4, pal::G3}, pal::U3, pal::U4, false},
             {{"idle", 4}, {"move", 6}, {"attack", 6}, {"pack", 6}});
}

}  // namespace tessaly::imagegen
