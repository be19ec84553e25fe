// The fire blob's strips: a crawling lump of molten rock with a dark crust, facing right; its
// flames, glowing cracks and eyes are a layer of their own, and its attack spits a tongue of fire.
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

struct BlobPose {
    int w = 30, h = 22, dx = 0;
    int mouth = 0;
    double jet = 0;  // the length of the spat flame
};

BlobPose poseOf(int state, int f) {
    BlobPose p;
    if (state == 0) {
        const int squash[4] = {0, 1, 0, -1};
        p.w += squash[f] * 2, p.h -= squash[f];
    } else if (state == 1) {  // gathers and stretches forward as it crawls
        const int w[6] = {28, 30, 34, 36, 32, 29}, h[6] = {24, 23, 20, 19, 21, 23}, dx[6] = {0, 0, 1, 3, 3, 1};
        p.w = w[f], p.h = h[f], p.dx = dx[f];
    } else {
        const int h[6] = {22, 25, 26, 21, 20, 22}, mouth[6] = {0, 1, 2, 3, 3, 1};
        const double jet[6] = {0, 0, 0, 14, 18, 6};
        p.h = h[f], p.w = 30 - (h[f] - 22), p.mouth = mouth[f], p.jet = jet[f];
    }
    return p;
}

// A flame licking up from (x, y).
void lick(Canvas& c, int x, int y, int height, int lean) {
    c.polygon({{x - 3, y}, {x + 3, y}, {x + lean, y - height}}, pal::O2);
    c.polygon({{x - 1, y}, {x + 2, y}, {x + lean / 2, y - height * 2 / 3}}, pal::Y1);
}

void drawBlob(Canvas& body, Canvas& light, const BlobPose& p, int frame) {
    const int ground = 38, cx = 38 + p.dx;
    const int x = cx - p.w / 2, y = ground - p.h;
    body.ellipse(x, y, p.w, p.h + 4, pal::R1);  // the crust, flat where it sits
    body.rect(x, ground + 1, p.w, 6, Rgba{});
    body.ellipse(x + 3, y + 3, p.w - 10, p.h / 2, pal::R2);
    for (int i = 0; i < 4; ++i) body.set(x + 5 + i * (p.w - 10) / 3, y + p.h / 2 + (i % 2) * 3, pal::G1);
    const int mx = x + p.w - 6, my = y + p.h / 2 + 1;
    if (p.mouth) body.rect(mx - 1, my, 6, p.mouth + 1, pal::INK);
    finishBody(body);
    // the glow: cracks, eyes, the flames on its back, the spat fire
    light.line(x + 6, y + p.h / 2, x + 11, y + p.h - 4, pal::O2);
    light.line(x + 11, y + p.h - 4, x + 16, y + p.h - 2, pal::O2);
    light.line(x + p.w / 2, y + 5, x + p.w / 2 + 3, y + 10, pal::O1);
    light.rect(x + p.w - 8, y + p.h / 2 - 4, 2, 2, pal::Y2), light.rect(x + p.w - 4, y + p.h / 2 - 4, 2, 2, pal::Y2);
    for (int i = 0; i < 4; ++i) {
        const int hgt = 5 + int(3 * (1 + std::sin(frame * 1.7 + i * 2.1)));
        lick(light, x + 5 + i * (p.w - 10) / 3, y + 3 + (i == 0 || i == 3 ? 2 : 0), hgt, -2 + (frame + i) % 3);
    }
    if (p.mouth) light.rect(mx, my + 1, 4, p.mouth, pal::O2);
    if (p.jet > 0) {
        const int jx = mx + 4;
        light.polygon({{jx, my - 2}, {jx + int(p.jet), my - 4}, {jx + int(p.jet) + 3, my + 1}, {jx + int(p.jet), my + 5}, {jx, my + 4}},
                      withAlpha(pal::R3, 230));
        light.polygon({{jx, my}, {jx + int(p.jet * 0.7), my - 1}, {jx + int(p.jet * 0.7), my + 3}, {jx, my + 2}}, pal::Y1);
    }
}

}  // namespace

void addFireBlobStrips(std::vector<NamedPicture>& out) {
    addStates(
        out, "fireblob", {{"idle", 4}, {"move", 6}, {"attack", 6}}, 76, 40,
        [](int s, int f, Canvas& body, Canvas& light) { drawBlob(body, light, poseOf(s, f), f); },
        [](const std::string& state) { return "fireblob_" + state + "_light"; });
    // the pieces: lumps of cooling crust
    std::vector<Canvas> lumps;
    for (int i = 0; i < 4; ++i) {
        Canvas c(14, 12);
        c.ellipse(1 + i % 2, 1 + i / 2, 11 - i, 9 - i / 2, i % 2 ? pal::R1 : pal::R2);
        c.set(5, 4, pal::O2), c.set(6, 5, pal::O1);
        finishBody(c);
        lumps.push_back(trimmed(c));
    }
    addParts(out, "fireblob_part", lumps);
}

}  // namespace tessaly::imagegen
