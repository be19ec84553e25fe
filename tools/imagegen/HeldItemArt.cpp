// The pictures the held-item behaviours draw in the hand: the running chain of the saw and the
// turning bit of the drill with their glowing overlays, the torches' flames, the hanging lamp,
// and the glows of the horn, the stick's candle and the holy weapons.
#include <algorithm>
#include <string>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

constexpr int MOTION_FRAMES = 4;
constexpr int FLAME_FRAMES = 4;

int brightness(Rgba c) { return int(c.r) + int(c.g) + int(c.b); }
int spread(Rgba c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// The working part of the diamond tools: the bluish-green of their blade or bit.
bool metal(Rgba c) { return !c.clear() && c.b > c.r + 30 && c.g > c.r + 20 && spread(c) >= 40; }

// The tool's icon with the marks of a moving chain or bit: every fourth diagonal of its metal
// dark, one pixel further on in each frame, the diagonal after it bright.
Canvas moving(const Canvas& icon, int frame, bool diagonalDown) {
    Canvas c = icon;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = icon.get(x, y);
            if (!metal(p)) continue;
            const int k = ((diagonalDown ? x - y : x + y) + frame * 2 + 64) % 8;
            if (k < 2) c.set(x, y, pal::U2);
            else if (k < 4) c.set(x, y, pal::G6);
        }
    return c;
}

// What of a frame shines: its brightest metal marks.
Canvas shine(const Canvas& frame) {
    Canvas light(frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.get(x, y) == pal::G6) light.set(x, y, withAlpha(pal::U4, 220));
    return light;
}

// A torch's stick with a flame that licks upward differently in each frame.
Canvas torchFrame(int frame, bool small) {
    Canvas c(16, 16);
    const int top = small ? 7 : 6;
    c.rect(7, top + 2, 2, 16 - top - 3, pal::B3);
    c.rect(7, top + 2, 1, 16 - top - 3, pal::B4);
    const int sway = (frame == 1) - (frame == 3);
    const int h = small ? 4 : 5 + (frame % 2);
    c.ellipse(5 + sway, top - h + 3, 6, h, pal::O1);
    c.ellipse(6 + sway, top - h + 4, 4, h - 1, pal::O2);
    c.ellipse(7 + sway, top - 1, 2, 2, pal::Y2);
    return finish(c, 2, false);
}

// A lantern on its ring, hanging from the hand's grip at its top.
Canvas lamp() {
    Canvas c(16, 16);
    c.ring(6, 0, 4, 4, 1, pal::G3);
    c.rect(4, 4, 8, 2, pal::G2);
    c.rect(5, 6, 6, 7, pal::Y1);
    c.rect(7, 7, 2, 5, pal::Y2);
    c.vline(5, 6, 12, pal::G3);
    c.vline(10, 6, 12, pal::G3);
    c.rect(4, 13, 8, 2, pal::G2);
    return finish(c, 2);
}

// A soft glow over the icon's own shape, in one colour, stronger toward its bright pixels.
Canvas glowOver(const Canvas& icon, Rgba colour, int alpha) {
    Canvas light(icon.width(), icon.height());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const Rgba p = icon.get(x, y);
            if (p.clear() || p == pal::INK) continue;
            const int a = std::min(255, alpha * brightness(p) / (3 * 160));
            light.set(x, y, withAlpha(colour, uint8_t(a)));
        }
    return light;
}

Canvas candleFlame() {
    Canvas c(16, 16);
    c.ellipse(6, 0, 4, 6, pal::O2);
    c.ellipse(7, 2, 2, 3, pal::Y2);
    return finish(c, 2, false);
}

}  // namespace

void addHeldItemPictures(std::vector<NamedPicture>& out) {
    for (int id : {1051, 1062}) {
        const Canvas icon = heldItemPicture(id);
        for (int f = 0; f < MOTION_FRAMES; ++f) {
            Canvas frame = moving(icon, f, id == 1062);
            out.push_back({"item_light_" + std::to_string(id) + "_" + std::to_string(f), shine(frame)});
            out.push_back({"item_" + std::to_string(id) + "_" + std::to_string(f), std::move(frame)});
        }
    }
    for (int f = 0; f < FLAME_FRAMES; ++f) {
        out.push_back({"torch_anim_298_" + std::to_string(f), torchFrame(f, false)});
        out.push_back({"torch_anim_299_" + std::to_string(f), torchFrame(f, true)});
    }
    out.push_back({"lamp", lamp()});
    out.push_back({"candle_fire", candleFlame()});
    out.push_back({"horn_light", glowOver(heldItemPicture(1110), pal::Y1, 230)});
    out.push_back({"gromon_light", glowOver(heldItemPicture(1162), pal::U4, 150)});
    out.push_back({"gromon_super_light", glowOver(heldItemPicture(1162), pal::W, 255)});
    out.push_back({"luminary_light", glowOver(heldItemPicture(1163), pal::Y1, 150)});
    out.push_back({"luminary_super_light", glowOver(heldItemPicture(1163), pal::Y2, 255)});
}

}  // namespace tessaly::imagegen
