// The gnomes' strips: small bearded walkers in pointed caps, facing right, each with its trade in
// its hand: the warrior's sword, the miner's pick, the alchemist's flask, the mad gnome's fuse, and
// the chief's war hammer under a crowned cap.
#include <cmath>

#include "CreatureArt.h"
#include "Walker.h"

namespace tessaly::imagegen {

namespace {

constexpr double PI = 3.14159265358979323846;

// The trade chooses the palette, build, frame size, tool and attack. A new one needs its own case
// in lookOf and buildOf, which otherwise fall through to an empty value, while frameSize would
// quietly give it 60 x 50.
enum class Trade { Warrior, Miner, Alchemist, Mad, Chief };

struct GnomeLook {
    Ramp cap, beard, shirt, trousers;
    Rgba band;
};

// Only the warrior reads look: 0 gives the first palette and any other number the second. Both
// share the same shirt and trousers ramps, which lets addGnomeStrips use one arm and one leg for
// the two.
GnomeLook lookOf(Trade t, int look) {
    switch (t) {
        case Trade::Warrior:
            return look == 0 ? GnomeLook{{pal::R4, pal::R3, pal::R2}, {pal::W, pal::G6, pal::G5}, {pal::G5, pal::G4, pal::G3}, {pal::B3, pal::B2, pal::B1}, pal::G4}
                             : GnomeLook{{pal::U4, pal::U3, pal::U2}, {pal::B5, pal::B4, pal::B3}, {pal::G5, pal::G4, pal::G3}, {pal::B3, pal::B2, pal::B1}, pal::Y1};
        case Trade::Miner: return {{pal::Y2, pal::Y1, pal::O1}, {pal::B4, pal::B3, pal::B2}, {pal::B4, pal::B3, pal::B2}, {pal::U3, pal::U2, pal::U1}, pal::Y2};
        case Trade::Alchemist: return {{pal::P3, pal::P2, pal::P1}, {pal::G6, pal::G5, pal::G4}, {pal::P2, pal::P1, pal::P1}, {pal::P2, pal::P1, pal::P1}, pal::C1};
        case Trade::Mad: return {{pal::N3, pal::N2, pal::N1}, {pal::Y1, pal::O2, pal::O1}, {pal::R3, pal::R2, pal::R1}, {pal::G3, pal::G2, pal::G1}, pal::R3};
        case Trade::Chief: return {{pal::R4, pal::R3, pal::R2}, {pal::W, pal::G6, pal::G5}, {pal::P3, pal::P2, pal::P1}, {pal::U3, pal::U2, pal::U1}, pal::Y2};
    }
    return {};
}

// The values are positional, so they must follow the field order of Build. The first is half the
// width that frameSize gives the trade and the second is its height less 2: the chief's 80 x 60
// frame goes with 40 and 58. Change the two functions together.
Build buildOf(Trade t) {
    switch (t) {
        case Trade::Warrior:
        case Trade::Miner: return {30, 48, 9, 5, 14, 12, 14, 13, 4, 0.7};
        case Trade::Alchemist: return {25, 58, 9, 5, 14, 12, 14, 13, 4, 0.7};
        case Trade::Mad: return {30, 62, 13, 5, 14, 15, 14, 13, 4, 0.8};
        case Trade::Chief: return {40, 58, 11, 6, 17, 16, 15, 14, 4.5, 0.8};
    }
    return {};
}

// The warrior and the miner take the default. drawGnome uses this size for the body and the eyes
// alike, and gnomeParts for the head, so a position means the same pixel on all three.
Pt frameSize(Trade t) {
    switch (t) {
        case Trade::Alchemist: return {50, 60};
        case Trade::Mad: return {60, 64};
        case Trade::Chief: return {80, 60};
        default: return {60, 50};
    }
}

// The head: a round face with a big nose, the beard over the chin and chest, and the cap.
void gnomeHead(Canvas& c, const Build& b, const Joints& j, Trade t, const GnomeLook& l) {
    const int x = j.headX, y = j.headY, w = b.headW, h = b.headH;
    c.ellipse(x, y, w, h, pal::S1);
    c.ellipse(x + 2, y + h / 2 - 2, 3, 4, pal::S2);  // the ear
    // The chief's beard falls to its belt.
    const int beard = t == Trade::Chief ? 8 : 0;
    // The extra beard length moves just the three lower points, and the dark strand drawn next, so
    // the edge under the nose stays in place.
    c.polygon({{x + 3, y + h / 2 + 1}, {x + w, y + h / 2 + 1}, {x + w - 1, y + h + 5 + beard}, {x + w / 2, y + h + 8 + beard},
               {x + 2, y + h + 3 + beard}},
              l.beard.mid);
    c.line(x + w / 2, y + h / 2 + 3, x + w / 2 + 1, y + h + 5 + beard, l.beard.dark);
    c.ellipse(x + w - 3, y + h / 2 - 2, 5, 4, pal::S2);  // the nose
    c.rect(x + w - 5, y + h / 2 - 4, 1, 2, pal::INK);    // the eye
    c.hline(x + w - 7, x + w - 4, y + h / 2 - 5, l.beard.dark);  // the brow
    // The hard hat replaces the pointed cap, so the miner leaves here before the cap, its band and
    // the trade ornaments are drawn.
    if (t == Trade::Miner) {  // a hard hat with its lamp
        c.ellipse(x - 1, y - 3, w + 2, h / 2 + 3, l.cap.mid);
        c.hline(x - 2, x + w + 2, y + h / 2 - 6, l.cap.dark);
        c.rect(x + w - 2, y - 1, 3, 3, pal::Y2);
        return;
    }
    c.polygon({{x - 1, y + 4}, {x + w + 1, y + 4}, {x + w - 3, y - 4}, {x + 2, y - 11}, {x - 2, y - 12}, {x + 1, y - 6}}, l.cap.mid);
    c.hline(x - 1, x + w, y + 3, l.band);
    c.hline(x - 1, x + w, y + 4, l.band);
    if (t == Trade::Alchemist) c.set(x + 5, y - 3, pal::C1), c.set(x + 8, y, pal::Y2);
    // The circlet fills rows y + 1 to y + 3 and so covers the upper of the two band rows. It has
    // to come after the band, of which only row y + 4 still shows.
    if (t == Trade::Chief) {  // a gold circlet with three points and a red stone over the band
        c.rect(x - 1, y + 1, w + 2, 3, pal::Y2);
        c.hline(x - 1, x + w, y + 3, pal::O1);
        for (int p = 0; p < 3; ++p) {
            // Multiplying before halving keeps the last point at the far side when w - 3 is odd:
            // for w = 16 the offsets are 1, 7 and 14, where halving first would give 13.
            const int px = x + 1 + p * (w - 3) / 2;
            c.polygon({{px - 1, y + 1}, {px + 1, y - 3}, {px + 3, y + 1}}, pal::Y2);
        }
        c.rect(x + w / 2, y + 1, 2, 2, pal::R3);
    }
}

// What the near hand holds, drawn at an angle (degrees, 0 pointing forward, -90 up).
void tool(Canvas& c, Trade t, double hx, double hy, double angle, bool thrown) {
    // (ux, uy) points along the tool, and (-uy, ux) lies square across it. Rows grow downward, so
    // -90 degrees gives (0, -1), straight up. At angle 0 the sword's blade runs from hx + 2 to hx
    // + 13 and its guard from hy + 3 to hy - 3. The flask and the fuse ignore the angle.
    const double a = angle * PI / 180, ux = std::cos(a), uy = std::sin(a);
    switch (t) {
        case Trade::Warrior:
            capsule(c, hx - ux * 2, hy - uy * 2, hx + ux * 1, hy + uy * 1, 1, pal::B2);  // the grip
            capsule(c, hx - uy * 3, hy + ux * 3, hx + uy * 3, hy - ux * 3, 0.8, pal::Y1);  // the guard
            capsule(c, hx + ux * 2, hy + uy * 2, hx + ux * 13, hy + uy * 13, 1.1, pal::G5);  // the blade
            break;
        case Trade::Miner: {
            const double ex = hx + ux * 11, ey = hy + uy * 11;
            capsule(c, hx - ux * 2, hy - uy * 2, ex, ey, 1, pal::B3);  // the haft
            // A thin four-cornered head: its tips lie 6 to either side of the haft's end, with a
            // bulge of 2 forward and 1 back.
            c.polygon({{int(ex - uy * 6), int(ey + ux * 6)}, {int(ex + ux * 2), int(ey + uy * 2)}, {int(ex + uy * 6), int(ey - ux * 6)},
                       {int(ex - ux * 1), int(ey - uy * 1)}},
                      pal::G4);  // the pick's head
            break;
        }
        case Trade::Alchemist: {
            // A thrown flask is drawn 8 ahead of the hand and 1 higher than a held one, so it
            // still follows the hand from frame to frame.
            const int fx = int(hx + (thrown ? 8 : 0)), fy = int(hy - (thrown ? 4 : 3));
            c.ellipse(fx - 2, fy, 5, 5, pal::C1);
            c.rect(fx - 1, fy - 2, 3, 2, pal::G6);
            c.set(fx - 1, fy + 1, pal::W);
            break;
        }
        case Trade::Mad:  // a lit fuse in the fist
            c.line(int(hx), int(hy), int(hx + 2), int(hy - 4), pal::B3);
            c.rect(int(hx + 2), int(hy - 6), 2, 2, pal::Y2);
            break;
        case Trade::Chief: {  // a war hammer: a long haft and a square iron head across it
            const double ex = hx + ux * 15, ey = hy + uy * 15;
            capsule(c, hx - ux * 3, hy - uy * 3, ex, ey, 1.1, pal::B3);
            capsule(c, ex - uy * 5, ey + ux * 5, ex + uy * 5, ey - ux * 5, 3, pal::G4);
            capsule(c, ex - uy * 5, ey + ux * 5, ex + uy * 5, ey - ux * 5, 1.5, pal::G5);
            break;
        }
    }
}

// The body goes through place to become joints; the other two fields matter only to tool.
struct GnomePose {
    Pose body;
    double toolAngle = 30;
    bool thrown = false;
};

// Only frame 2 differs from the rest: hy goes from 11 to 12, dy from 0 to 1 and the tool from 5 to
// 10 degrees. Frame 0 is also the pose the debris is cut from.
GnomePose idlePose(int f) {
    GnomePose p;
    p.body.hx = 4, p.body.hy = 11 + (f == 2 ? 1 : 0), p.body.fx = 2, p.body.fy = 11;
    p.body.dy = f == 2 ? 1 : 0;
    p.toolAngle = 5 + (f == 2 ? 5 : 0);
    return p;
}

GnomePose movePose(int f) {
    GnomePose p;
    const double ph = phaseOf(f, 8);
    p.body.front = 28 * std::sin(ph), p.body.back = -p.body.front;
    // The two lifts are opposite halves of one cosine, each clamped at zero, so both feet are
    // never lifted at once. The peak of 2.5 rounds to 3.
    p.body.frontLift = int(std::lround(std::max(0.0, 2.5 * std::cos(ph))));
    p.body.backLift = int(std::lround(std::max(0.0, -2.5 * std::cos(ph))));
    // The limit sits just under the sine of 45 degrees, 0.707, so the diagonal steps count as wide
    // strides and get 0; only the steps nearer the passing position get -1.
    p.body.dy = std::abs(std::sin(ph)) > 0.7 ? 0 : -1;
    p.body.hx = 4 - 5 * std::sin(ph), p.body.hy = 10, p.body.fx = 2 + 5 * std::sin(ph), p.body.fy = 10;
    p.body.lean = 1;
    p.toolAngle = 5 - 10 * std::sin(ph);
    return p;
}

// The tables hold six entries, so f must stay within 0 to 5, the attack length set in trade. The
// chief has no branch of its own and swings its hammer with the last set of tables.
GnomePose attackPose(Trade t, int f) {
    GnomePose p;
    p.body.front = 12, p.body.back = -10;
    if (t == Trade::Mad) {  // shaking, arms thrown up, about to burst
        const int lean[6] = {-1, 1, -2, 2, -2, 2};
        p.body.lean = lean[f];
        p.body.hx = 6, p.body.hy = -12 + (f % 2), p.body.fx = 3, p.body.fy = -11 - (f % 2);
        p.body.dy = f % 2 ? -1 : 0;
        p.toolAngle = -60;
        return p;
    }
    if (t == Trade::Alchemist) {  // the flask drawn back over the shoulder and thrown
        // Frames 0 to 2 draw back and 3 to 5 follow through. At frame 3 hx jumps from -7 to 8, and
        // the lean and the thrown flag switch on that same frame.
        const double hx[6] = {0, -6, -7, 8, 12, 8}, hy[6] = {4, -8, -12, -10, 0, 6};
        p.body.hx = hx[f], p.body.hy = hy[f], p.body.fx = 3, p.body.fy = 10;
        p.body.lean = f >= 3 ? 2 : -1;
        p.thrown = f >= 3;
        return p;
    }
    // the sword or the pick: raised behind the head, then brought down in front
    const double hx[6] = {2, -4, -2, 10, 13, 8}, hy[6] = {2, -9, -13, -6, 4, 6};
    // At -120 degrees the tool points up and behind the head; it then sweeps through -20 to 35,
    // below the horizontal, as the hand comes forward.
    const double angle[6] = {-40, -120, -100, -20, 35, 50};
    p.body.hx = hx[f], p.body.hy = hy[f], p.body.fx = 2, p.body.fy = 10;
    p.body.lean = f >= 3 && f <= 4 ? 2 : 0;
    p.toolAngle = angle[f];
    return p;
}

struct Drawn {
    Canvas body, eyes;
};

// Painted from back to front: far arm, back leg, torso and belt, front leg, head, tool, near arm.
// Later pieces cover earlier ones, so the order decides what hides what. The eyes canvas stays
// blank except for the mad gnome.
Drawn drawGnome(Trade t, int look, const GnomePose& p) {
    const Build b = buildOf(t);
    const GnomeLook l = lookOf(t, look);
    const Joints j = place(b, p.body);
    const Pt size = frameSize(t);
    Drawn d{Canvas(size.x, size.y), Canvas(size.x, size.y)};
    Canvas& c = d.body;
    arm(c, b, j.farShoulderX, j.shoulderY - 1, j.farX, j.farY, pal::S2, l.shirt.dark, 0.6);
    leg(c, b, j.hipY, j.backHip, j.backFoot, p.body.backLift, l.trousers.dark, pal::B1);
    torso(c, b, j, p.body.lean, l.shirt.mid, l.shirt.dark);
    c.hline(j.torsoX, j.torsoX + b.torsoW - 1, j.hipY - 2, pal::B1);  // the belt
    c.set(j.torsoX + b.torsoW / 2 + 1, j.hipY - 2, pal::Y1);
    leg(c, b, j.hipY, j.frontHip, j.frontFoot, p.body.frontLift, l.trousers.mid, pal::B2);
    gnomeHead(c, b, j, t, l);
    tool(c, t, j.handX, j.handY, p.toolAngle, p.thrown);
    // Drawn after the tool so that the hand closes over the grip.
    arm(c, b, j.shoulderX, j.shoulderY, j.handX, j.handY, pal::S1, l.shirt.mid, 0.6);
    finishBody(c);
    if (t == Trade::Mad) {  // its eyes burn red in the dark
        // The same pixels as the eye in gnomeHead, 1 wide and 2 high, with the upper one then
        // turned yellow. If the eye moves there, it must move here too, or the glow will miss it.
        d.eyes.rect(j.headX + b.headW - 5, j.headY + b.headH / 2 - 4, 1, 2, pal::R3);
        d.eyes.set(j.headX + b.headW - 5, j.headY + b.headH / 2 - 4, pal::Y2);
    }
    return d;
}

// Names run prefix, state, suffix, frame: the second warrior's first idle frame is
// gnome_warrior_idle_1_0. The mad gnome adds a matching picture with _eye_ before the state.
void trade(Trade t, const std::string& prefix, const std::string& suffix, int look, std::vector<NamedPicture>& out) {
    struct State {
        const char* name;
        int frames;
    };
    // The frame counts are tied to the poses: movePose divides its cycle by 8, and attackPose
    // indexes tables of six.
    for (State s : {State{"idle", 4}, State{"move", 8}, State{"attack", 6}})
        for (int f = 0; f < s.frames; ++f) {
            const std::string st = s.name;
            const GnomePose p = st == "idle" ? idlePose(f) : st == "move" ? movePose(f) : attackPose(t, f);
            Drawn d = drawGnome(t, look, p);
            const std::string n = suffix + "_" + std::to_string(f);
            out.push_back({prefix + "_" + st + n, std::move(d.body)});
            if (t == Trade::Mad) out.push_back({prefix + "_eye_" + st + n, std::move(d.eyes)});
        }
}

// The pieces: the head with its cap and beard, an arm, a leg; the mad gnome's head keeps its eyes.
std::vector<Canvas> gnomeParts(Trade t, int look, Canvas* eyes) {
    const Build b = buildOf(t);
    const GnomeLook l = lookOf(t, look);
    const GnomePose p = idlePose(0);
    const Joints j = place(b, p.body);
    const Pt size = frameSize(t);
    Canvas head(size.x, size.y), limb(30, 20), shin(20, 24);
    gnomeHead(head, b, j, t, l);
    finishBody(head);
    arm(limb, b, 5, 5, 5 + 10 * b.reach, 9, pal::S1, l.shirt.mid, 0.6);
    leg(shin, b, 4, 4, {6, 4 + b.legLen}, 0, l.trousers.mid, pal::B2);
    finishBody(limb), finishBody(shin);
    const Box box = contentBox(head);
    // Cut with the head's box from the same pose, so the eyes line up over the head piece. Trimmed
    // to their own content they would lose that offset.
    if (eyes) *eyes = drawGnome(t, look, p).eyes.region(box.x, box.y, box.w, box.h);
    return {head.region(box.x, box.y, box.w, box.h), trimmed(limb), trimmed(shin)};
}

}  // namespace

void addGnomeChiefStrips(std::vector<NamedPicture>& out) {
    trade(Trade::Chief, "gnome", "", 0, out);
    addParts(out, "gnome_part", gnomeParts(Trade::Chief, 0, nullptr));
}

void addGnomeStrips(std::vector<NamedPicture>& out) {
    // Each look gets its own head, since cap and beard differ; the arm and leg are added once,
    // after the loop.
    for (int look = 0; look < 2; ++look) {
        trade(Trade::Warrior, "gnome_warrior", "_" + std::to_string(look), look, out);
        out.push_back({"gnome_warrior_part_0_" + std::to_string(look), gnomeParts(Trade::Warrior, look, nullptr)[0]});
    }
    const std::vector<Canvas> warrior = gnomeParts(Trade::Warrior, 0, nullptr);
    out.push_back({"gnome_warrior_part_1", warrior[1]});
    out.push_back({"gnome_warrior_part_2", warrior[2]});
    trade(Trade::Miner, "gnome_miner", "", 0, out);
    addParts(out, "gnome_miner_part", gnomeParts(Trade::Miner, 0, nullptr));
    trade(Trade::Alchemist, "gnome_alchemist", "", 0, out);
    addParts(out, "gnome_alchemist_part", gnomeParts(Trade::Alchemist, 0, nullptr));
    trade(Trade::Mad, "mad_gnome", "", 0, out);
    Canvas eyes;
    // This call fills eyes, so it must come before the push that makes them the fourth piece,
    // after head, arm and leg.
    std::vector<Canvas> mad = gnomeParts(Trade::Mad, 0, &eyes);
    mad.push_back(eyes);
    addParts(out, "mad_gnome_part", mad);
}

}  // namespace tessaly::imagegen
