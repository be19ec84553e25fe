// The creatures of the "earth_mobs" atlas, drawn at their size facing right: strips of idle,
// walking and attack frames, the eye layers that glow in the dark over them, and the debris
// parts thrown at death.
#include <cmath>
#include <functional>
#include <string>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

// The zombie's frame: 60 x 64 around a 30 x 56 body standing on the bottom row.
constexpr int FRAME_W = 60, FRAME_H = 64;
constexpr int IDLE_FRAMES = 4, MOVE_FRAMES = 6, ATTACK_FRAMES = 4;

struct ZombieLook {
    Rgba skin, skinDark, shirt, shirtDark, trousers, trousersDark, shoes, eye;
};

const ZombieLook ZOMBIE{mix(pal::N3, pal::G4, 0.45), mix(pal::N2, pal::G3, 0.4), mix(pal::B3, pal::G3, 0.55),
                        mix(pal::B2, pal::G2, 0.5),   pal::U1,  mix(pal::U1, pal::INK, 0.4),
                        pal::B1,                      pal::R3};

// Where the limbs are in one frame.
struct Pose {
    double bob = 0;        // the whole body, down
    double stride = 0;     // the legs apart, −1 to 1
    double armLift = 0;    // the arms, up from straight ahead (pixels at the hands)
    double lean = 0;       // the head and shoulders forward
};

Pose idlePose(int i) { return {i % 2 ? 1.0 : 0.0, 0, std::sin(i * 3.14159 / 2) * 1.5, 0}; }
Pose movePose(int i) {
    const double phase = i * 2 * 3.14159 / MOVE_FRAMES;
    return {std::abs(std::sin(phase)) < 0.5 ? 1.0 : 0.0, std::sin(phase), std::cos(phase) * 1.5, 1};
}
Pose attackPose(int i) {
    // Up, higher, down on the prey, back.
    static const double lifts[ATTACK_FRAMES] = {8, 13, -6, 2};
    return {i == 2 ? 1.0 : 0.0, 0.2, lifts[i], i == 2 ? 3.0 : 1.0};
}

void leg(Canvas& c, const ZombieLook& z, double hipX, double hipY, double footX) {
    capsule(c, hipX, hipY, footX, FRAME_H - 4, 3, z.trousers);
    capsule(c, footX - 0.5, FRAME_H - 3, footX + 3.5, FRAME_H - 2.5, 1.8, z.shoes);
}

void arm(Canvas& c, const ZombieLook& z, double shoulderX, double shoulderY, double lift, bool far) {
    const double handX = shoulderX + 15, handY = shoulderY + 1 - lift;
    capsule(c, shoulderX, shoulderY, shoulderX + 8, shoulderY - lift * 0.5, 3, far ? z.shirtDark : z.shirt);
    capsule(c, shoulderX + 8, shoulderY - lift * 0.5, handX, handY, 2.2, far ? z.skinDark : z.skin);
    c.rect(int(handX) + 1, int(handY) - 1, 2, 1, z.skinDark);  // claws
}

// The body without the eyes: the far arm, the legs, the torn shirt, the near arm and the head.
Canvas zombieBody(const ZombieLook& z, const Pose& p) {
    Canvas c(FRAME_W, FRAME_H);
    const double top = 8 + p.bob;
    const double hipY = top + 34;
    const double cx = 30;
    arm(c, z, cx + 1 + p.lean, top + 17, p.armLift + 2, true);
    leg(c, z, cx - 2, hipY, cx - 3 - p.stride * 5);
    leg(c, z, cx + 3, hipY, cx + 2 + p.stride * 5);
    // A hunched torso in a shirt gone to rags at the hem.
    c.polygon({{int(cx - 7 + p.lean), int(top + 14)}, {int(cx + 7 + p.lean), int(top + 14)}, {int(cx + 7), int(hipY + 2)},
               {int(cx - 7), int(hipY + 2)}},
              z.shirt);
    for (int x = int(cx - 7); x <= int(cx + 7); x += 3) c.rect(x, int(hipY + 2), 2, 2, z.shirt);
    c.rect(int(cx - 4), int(top + 22), 3, 3, z.shirtDark);  // a tear
    c.rect(int(cx + 2), int(top + 28), 2, 4, z.skinDark);   // skin through a hole
    c.rect(int(cx - 7), int(hipY - 1), 15, 2, z.trousersDark);
    // The head, sunk forward, a jaw hanging open.
    const int hx = int(cx - 6 + p.lean), hy = int(top);
    c.ellipse(hx, hy, 13, 15, z.skin);
    c.rect(hx + 8, hy + 10, 4, 3, z.skinDark);  // the open mouth
    c.set(hx + 9, hy + 11, pal::INK);
    c.rect(hx + 2, hy + 2, 3, 2, z.skinDark);   // a patch of rot
    c.rect(hx + 7, hy + 5, 3, 2, pal::INK);     // the sockets the eyes glow in
    c.rect(hx + 3, hy + 5, 2, 2, pal::INK);
    arm(c, z, cx - 1 + p.lean, top + 18, p.armLift, false);
    c.shade(0.22, 0.22);
    c.outline();
    return c;
}

// The eyes alone, over the sockets of the same pose, for the untinted layer.
Canvas zombieEyes(const ZombieLook& z, const Pose& p) {
    Canvas c(FRAME_W, FRAME_H);
    const int hx = int(30 - 6 + p.lean), hy = int(8 + p.bob);
    c.rect(hx + 7, hy + 5, 2, 2, z.eye);
    c.set(hx + 8, hy + 5, pal::R4);
    c.set(hx + 3, hy + 5, z.eye);
    return c;
}

void addStrip(std::vector<NamedPicture>& out, const std::string& prefix, int frames,
              const std::function<Canvas(int)>& draw) {
    for (int i = 0; i < frames; ++i) out.push_back({prefix + "_" + std::to_string(i), draw(i)});
}

void addZombie(std::vector<NamedPicture>& out, const std::string& kind, const ZombieLook& z) {
    struct Strip {
        const char* name;
        int frames;
        Pose (*pose)(int);
    };
    for (const Strip& s : {Strip{"idle", IDLE_FRAMES, idlePose}, Strip{"move", MOVE_FRAMES, movePose},
                           Strip{"attack", ATTACK_FRAMES, attackPose}}) {
        addStrip(out, kind + "_" + s.name, s.frames, [&](int i) { return zombieBody(z, s.pose(i)); });
        addStrip(out, kind + "_eye_" + s.name, s.frames, [&](int i) { return zombieEyes(z, s.pose(i)); });
    }
    // Debris: the head, an arm, a leg, and the head's eyes for the head's glowing layer.
    const Pose rest;
    const Canvas body = zombieBody(z, rest), eyes = zombieEyes(z, rest);
    const int hx = 30 - 6 - 1, hy = 8 - 1;
    out.push_back({kind + "_part_0", body.region(hx, hy, 15, 17)});
    Canvas arm_(22, 8), leg_(FRAME_W, FRAME_H);
    arm(arm_, z, 3, 4, 0, false);
    leg(leg_, z, 30, 40, 30);
    for (Canvas* part : {&arm_, &leg_}) part->shade(0.22, 0.22), part->outline();
    out.push_back({kind + "_part_1", arm_});
    out.push_back({kind + "_part_2", leg_.region(25, 35, 14, 29)});
    out.push_back({kind + "_part_3", eyes.region(hx, hy, 15, 17)});
}

}  // namespace

std::vector<NamedPicture> drawEarthMobs() {
    std::vector<NamedPicture> out;
    addZombie(out, "zombie", ZOMBIE);
    return out;
}

}  // namespace tessaly::imagegen
