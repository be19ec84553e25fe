// The water creatures' strips: a fish beating its tail and a jellyfish pulsing its bell, both
// drawn facing right in their 32 x 32 frames.
#include <cmath>

#include "CreatureArt.h"

namespace tessaly::imagegen {

namespace {

Canvas fish(int tail, int shift) {
    Canvas c(32, 32);
    const int x = shift;
    c.polygon({{12 + x, 18}, {3 + x, 12 + tail}, {6 + x, 18 + tail / 2}, {3 + x, 24 + tail}}, pal::O1);  // the tail fin
    c.polygon({{14 + x, 13}, {18 + x, 8}, {24 + x, 13}}, pal::O1);                                      // the back fin
    c.ellipse(9 + x, 12, 20, 12, pal::O2);
    c.ellipse(12 + x, 18, 15, 5, pal::Y1);  // the belly
    c.vline(16 + x, 14, 20, pal::O1), c.vline(20 + x, 13, 21, pal::O1);
    c.polygon({{18 + x, 21}, {17 + x, 26}, {21 + x, 22}}, pal::O1);  // a side fin
    c.rect(23 + x, 15, 2, 2, pal::W), c.set(24 + x, 16, pal::INK);
    c.set(28 + x, 19, pal::R1);
    finishBody(c);
    return c;
}

Canvas jellyfish(int f) {
    Canvas c(32, 32);
    const int bw[6] = {22, 20, 17, 16, 18, 21}, bh[6] = {12, 13, 14, 15, 14, 13};
    const int w = bw[f], h = bh[f], top = 3, x0 = 16 - w / 2, bottom = top + h;
    const Rgba skin = withAlpha(pal::P3, 225), rim = pal::P2, arm = withAlpha(pal::P2, 235);
    c.ellipse(x0, top, w, h + 4, skin);
    c.rect(x0, bottom + 2, w, 3, Rgba{});
    for (int x = x0; x < x0 + w; ++x) c.set(x, bottom + 1 + (x % 3 == 0), rim);  // the scalloped rim
    c.ellipse(16 - w / 4 - 1, top + 2, w / 2, h / 2, withAlpha(pal::G6, 150));  // the lit dome
    for (int i = 0; i < 5; ++i)  // the trailing threads, swaying behind the pulse
        for (int y = bottom + 2; y < 29; ++y) {
            const double x = 16 + (i - 2) * w / 5.0 + 1.4 * std::sin(y / 3.0 + f * 1.05 + i);
            c.set(int(std::lround(x)), y, arm);
        }
    for (int y = bottom + 2; y < 25; ++y)  // the frilled mouth arms
        c.rect(int(std::lround(15 + std::sin(y / 2.5 + f))), y, 2, 1, skin);
    c.set(x0 + 4, top + 3, pal::W);
    finishBody(c);
    return c;
}

}  // namespace

void addWaterCreatureStrips(std::vector<NamedPicture>& out) {
    const int idleTail[4] = {-1, 0, 1, 0};
    for (int f = 0; f < 4; ++f) out.push_back({"fish_idle_" + std::to_string(f), fish(idleTail[f], 0)});
    for (int f = 0; f < 6; ++f) {
        const double ph = phaseOf(f, 6);
        out.push_back({"fish_move_" + std::to_string(f), fish(int(std::lround(4 * std::sin(ph))), f % 3 == 1 ? 1 : 0)});
    }
    const Canvas rest = fish(0, 0);
    addParts(out, "fish_part", {piece(rest, 15, 6, 17, 22), piece(rest, 1, 10, 14, 17)});
    for (int f = 0; f < 6; ++f) out.push_back({"meduse_move_" + std::to_string(f), jellyfish(f)});
    addParts(out, "meduse_part", {piece(jellyfish(0), 4, 1, 16, 16)});
}

}  // namespace tessaly::imagegen
