// The quests' pictures: a wide little scene of what each quest asks, its items and creatures drawn
// from their own shapes and portraits on a 230 x 70 grid, doubled.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

const double PI = 3.14159265358979;

Canvas finished(Canvas c, int scale = 1) {
    c.shade();
    c.outline();
    return c.scaled(scale);
}

// The smallest part of a picture holding all its opaque pixels, so it can stand on the ground.
Canvas trimmed(const Canvas& c) {
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (!c.get(x, y).clear()) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return c;
    return c.region(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

Canvas item(int id, int scale = 1) { return trimmed(finished(itemShape(id), scale)); }
Canvas mob(const std::string& key, int scale = 2) { return trimmed(finished(mobFigure(key), scale)); }

struct Scene {
    Canvas c;
    int W, H;
    std::vector<int> top;  // the ground's first row in each column

    Scene(int w, int h) : c(w, h), W(w), H(h), top(size_t(w), h) {}

    int groundAt(int x) const { return top[size_t(std::clamp(x, 0, W - 1))]; }
    // A picture standing on the ground, its bottom centre at x, sunk a little into it.
    void stand(const Canvas& p, int cx, int sink = 1) { c.blit(p, cx - p.width() / 2, groundAt(cx) - p.height() + sink); }
    void put(const Canvas& p, int x, int y) { c.blit(p, x, y); }
    // Translucent strokes laid over the picture: the canvas's own strokes replace the pixels below.
    template <class Draw>
    void over(Draw draw) {
        Canvas layer(W, H);
        draw(layer);
        c.blit(layer, 0, 0);
    }
    void glow(int cx, int cy, int r, Rgba colour, int strength = 150) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                double d = std::hypot(x - cx, y - cy) / r;
                if (d < 1) c.blend(x, y, withAlpha(colour, uint8_t(strength * (1 - d) * (1 - d))));
            }
    }
};

void sky(Scene& s, Rgba top, Rgba bottom) {
    for (int y = 0; y < s.H; ++y) s.c.hline(0, s.W - 1, y, mix(top, bottom, double(y) / s.H));
}

// Open land under a day or a night sky; the ground rolls gently from `from` to the right edge.
void outdoors(Scene& s, bool night, uint64_t seed, int from = 0, bool withSky = true) {
    Dice d(seed);
    if (!withSky) {
    } else if (night) {
        sky(s, rgb(0x14122e), rgb(0x3a3470));
        s.over([&](Canvas& l) { for (int i = 0; i < 45; ++i) l.set(d.range(0, s.W - 1), d.range(0, s.H / 2), withAlpha(pal::W, uint8_t(d.range(110, 255)))); });
        s.c.ellipse(196, 5, 14, 14, pal::Y2);  // the moon, a crescent
        s.c.ellipse(200, 3, 13, 13, rgb(0x1a1736));
    } else {
        sky(s, rgb(0x5a8ad8), rgb(0xbfe0f8));
        for (int i = 0; i < 3; ++i) {
            int x = d.range(20 + i * 60, 50 + i * 60), y = d.range(4, 14);
            s.over([&](Canvas& l) { l.ellipse(x, y, 24, 8, withAlpha(pal::W, 210)), l.ellipse(x + 7, y - 4, 14, 8, withAlpha(pal::W, 210)); });
        }
    }
    const double phase = d.range(0, 6);
    const Rgba dirt = night ? pal::B1 : pal::B3, grass = night ? pal::N2 : pal::N3;
    for (int x = from; x < s.W; ++x) {
        int g = int(std::lround(s.H - 15 + 2 * std::sin(x * 0.045 + phase)));
        s.top[size_t(x)] = g;
        for (int y = g; y < s.H; ++y) s.c.set(x, y, y < g + 2 ? grass : y == g + 2 ? mix(grass, dirt, 0.5) : dirt);
        if ((x * 7 + int(phase)) % 11 == 0) s.c.set(x, g - 1, grass);  // tufts
    }
    for (int i = 0; i < 30; ++i) s.c.set(d.range(from, s.W - 1), d.range(s.H - 9, s.H - 1), mix(dirt, pal::INK, 0.35));
}

// A cave: a dark back wall between a ceiling and a floor of stone blocks.
void cave(Scene& s, uint64_t seed, const std::string& rock = "STONE") {
    Dice d(seed);
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x) s.c.set(x, y, d.chance(0.2) ? pal::G1 : d.chance(0.1) ? pal::INK : rgb(0x28232f));
    auto block = [&](int x, int y) { s.c.blit(materialSurface(rock, d.next()).region(1, 1, 14, 14), x, y); };
    for (int x = 0; x < s.W; x += 14) {
        block(x, -8);
        if (d.chance(0.3)) block(x, 6);  // the ceiling hangs lower here and there
        int floor = s.H - 14 - (d.chance(0.25) ? 3 : 0);
        for (int i = 0; i < 14; ++i) s.top[size_t(std::min(s.W - 1, x + i))] = floor;
        block(x, floor), block(x, floor + 14);
    }
}

// A room's planked back wall with a beam and a floor of boards.
void room(Scene& s) {
    for (int x = 0; x < s.W; ++x) {
        Rgba board = (x / 10) % 2 ? pal::B2 : mix(pal::B2, pal::B3, 0.35);
        s.c.vline(x, 0, s.H - 1, x % 10 == 0 ? pal::B1 : board);
        s.top[size_t(x)] = s.H - 10;
    }
    s.c.rect(0, 8, s.W, 3, pal::B1);
    s.c.rect(0, s.H - 10, s.W, 10, pal::B3);
    s.c.hline(0, s.W - 1, s.H - 10, pal::B4);
    for (int x = 6; x < s.W; x += 24) s.c.vline(x, s.H - 9, s.H - 1, pal::B2);
}

Canvas glyph(const std::vector<std::string>& rows, Rgba colour) { return sprite(rows, {{'#', colour}}); }

// A flying arrow pointing right, its shaft `length` long.
void arrow(Scene& s, int x, int y, int length) {
    s.over([&](Canvas& l) {  // its trail
        for (int i = 0; i < 4; ++i) l.set(x - 4 - i * 5, y, withAlpha(pal::W, 120));
    });
    s.c.hline(x, x + length, y, pal::B4);
    s.c.hline(x, x + length, y + 1, pal::B2);
    s.c.polygon({{x + length, y - 2}, {x + length + 4, y}, {x + length, y + 3}}, pal::G5);
    s.c.rect(x, y - 2, 3, 2, pal::W), s.c.rect(x, y + 2, 3, 2, pal::G5);
}

// A tree of a trunk and a crown of leaves.
Canvas tree(int height) {
    const int w = height * 4 / 5, mid = w / 2, trunk = height / 3 + 2;
    Canvas c(w, height);
    c.rect(mid - 2, height - trunk - 4, 5, trunk + 4, pal::B3);
    c.vline(mid - 2, height - trunk, height - 1, pal::B4);
    const int crown = height - trunk;
    c.ellipse(0, 1, w, crown, pal::N2);
    c.ellipse(w / 8, 0, w * 5 / 8, crown * 3 / 4, pal::N3);
    c.ellipse(w / 2, crown / 5, w * 3 / 8, crown / 2, pal::N3);
    for (int i = 0; i < w / 5; ++i) c.set(w / 6 + i * 4, 3 + (i * 5) % (crown / 2), pal::N4);
    c.shade();
    c.outline();
    return c;
}

void firstNight(Scene& s) {
    outdoors(s, true, 11);
    // the shelter: plank walls under a roof, its window lit from within
    const int hx = 30, hw = 60, base = s.groundAt(60);
    Canvas hut(hw + 12, 44);
    hut.rect(6, 16, hw, 28, pal::B3);
    for (int x = 6; x < hw + 6; x += 6) hut.vline(x, 16, 43, pal::B2);
    hut.polygon({{0, 18}, {hw / 2 + 6, 0}, {hw + 12, 18}}, pal::R2);
    hut.hline(2, hw + 9, 17, pal::R1);
    hut.rect(12, 24, 12, 10, pal::Y1), hut.rect(13, 25, 10, 8, pal::Y2), hut.vline(18, 24, 33, pal::B2), hut.hline(12, 23, 29, pal::B2);
    hut.rect(40, 26, 12, 18, pal::B1), hut.set(49, 35, pal::Y1);
    s.put(finished(hut), hx, base - 44 + 1);
    s.glow(hx + 24, base - 16, 22, pal::Y1, 90);
    // a torch at the door, burning
    Canvas torch = item(298, 2);
    s.glow(112, base - 26, 20, pal::O2, 150);
    s.stand(torch, 112);
    // the night's monsters coming over the hill
    s.stand(mob("zombie"), 170, 6);
    s.stand(mob("zombie", 1), 212, 3);
}

void spawnPoint(Scene& s) {
    room(s);
    // a window onto the night
    s.c.rect(24, 16, 34, 26, pal::B1);
    Canvas night(30, 22);
    for (int y = 0; y < 22; ++y) night.hline(0, 29, y, mix(rgb(0x14122e), rgb(0x3a3470), y / 22.0));
    night.ellipse(18, 3, 8, 8, pal::Y2), night.ellipse(20, 2, 7, 7, rgb(0x17142f));
    night.set(5, 4, pal::W), night.set(10, 12, pal::W), night.set(26, 15, pal::W), night.set(3, 17, pal::W);
    night.vline(14, 0, 21, pal::B2), night.hline(0, 29, 11, pal::B2);
    s.put(night, 26, 18);
    // the bed, and sleep rising from it
    Canvas bed = item(295, 3);
    s.stand(bed, 128);
    const Canvas z = finished(glyph({"#####", "...#.", "..#..", ".#...", "#####"}, pal::W));
    s.put(z, 143, 25), s.put(z, 151, 18), s.put(z.scaled(2), 160, 11);
    s.glow(200, 26, 16, pal::O2, 120);
    s.put(item(298), 194, 18);
}

void healthAndProtection(Scene& s) {
    outdoors(s, false, 13);
    int x = 30;
    for (int id : {1073, 1078, 1083}) {  // the leather set
        s.stand(item(id, 2), x, 0);
        x += 36;
    }
    // roasts cooking over the furnace
    s.glow(170, s.groundAt(170) - 14, 26, pal::O2, 130);
    s.stand(item(292, 2), 170, 0);
    Canvas roast = item(1107);
    const int hearth = s.groundAt(170) - item(292, 2).height() + 2;
    s.put(roast, 156, hearth - roast.height() + 2), s.put(roast, 172, hearth - roast.height() + 2);
    s.over([&](Canvas& l) { for (int i = 0; i < 3; ++i) l.line(160 + i * 7, hearth - 12, 162 + i * 7, hearth - 17, withAlpha(pal::W, 150)); });
    // the strength it gives back
    Canvas heart = finished(glyph({".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."}, pal::R3));
    s.stand(heart.scaled(2), 210, -10);
}

void levelUp(Scene& s) {
    outdoors(s, false, 14);
    // a defeated monster gives up its experience, which flies to the rising arrow
    Canvas foe = mob("zombie");
    for (int y = 0; y < foe.height(); ++y)
        for (int x = 0; x < foe.width(); ++x) foe.set(x, y, withAlpha(foe.get(x, y), uint8_t(foe.get(x, y).a / 2)));
    s.stand(foe, 190, 10);
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        int x = int(180 - 110 * t), y = int(s.H - 40 - 26 * std::sin(t * PI) + 8 * t);
        bool boss = i == 3;
        Canvas o = boss ? experienceOrb(10, pal::O1, pal::Y1, pal::Y2) : experienceOrb(8, pal::N2, pal::N3, pal::N4);
        s.glow(x + o.width() / 2, y + o.height() / 2, 6, boss ? pal::Y1 : pal::N4, 110);
        s.put(finished(o), x, y);
    }
    const int ax = 46, ay = 4;
    for (int i = 0; i < 12; ++i) {
        double a = i * PI / 6;
        s.over([&](Canvas& l) { l.line(ax + 14, ay + 24, int(ax + 14 + 24 * std::cos(a)), int(ay + 24 + 20 * std::sin(a)), withAlpha(pal::Y2, 150)); });
    }
    Canvas up(30, 46);
    up.polygon({{15, 0}, {29, 16}, {21, 16}, {21, 45}, {9, 45}, {9, 16}, {1, 16}}, pal::Y1);
    up.polygon({{15, 3}, {25, 14}, {18, 14}, {18, 43}, {12, 43}, {12, 14}}, pal::Y2);
    s.stand(finished(up), ax + 14, 2);
    s.stand(item(1064, 2), 120, 6);  // the sword it was won with, stuck in the ground
}

void mineOres(Scene& s) {
    cave(s, 15);
    Dice d(15);
    for (auto [x, y] : std::vector<Pt>{{22, 20}, {60, 30}, {100, 14}, {196, 24}, {214, 10}})
        s.put(item(261), x, y);
    // the pickaxe striking a vein, sparks flying
    Canvas vein = item(261, 2);
    s.stand(vein, 56);
    s.put(item(1059, 2), 64, s.groundAt(56) - 50);
    for (int i = 0; i < 6; ++i) s.c.set(52 + d.range(0, 16), s.groundAt(56) - 34 - d.range(0, 6), pal::Y2);
    s.stand(item(1025), 92), s.stand(item(1025), 108);
    // smelted in the furnace into three bars
    s.glow(150, s.groundAt(150) - 14, 26, pal::O2, 150);
    s.stand(item(292, 2), 150);
    Canvas bar = item(1029);
    s.stand(bar, 188), s.stand(bar, 206);
    s.put(bar, 197, s.groundAt(197) - bar.height() * 2 + 5);
}

void metalItems(Scene& s) {
    room(s);
    // the smith's anvil, and the bronze set hung on the wall
    s.glow(34, s.groundAt(34) - 10, 22, pal::O2, 100);
    s.stand(item(293, 2), 34);
    s.c.hline(66, 224, 14, pal::B1);
    int x = 70;
    for (int id : {1196, 1197, 1198, 1189, 1193}) {
        Canvas p = item(id, 2);
        s.c.vline(x + 15, 14, 18, pal::G2);  // its peg
        s.put(p, x + 16 - p.width() / 2, 19);
        x += 32;
    }
}

void rangedAttack(Scene& s) {
    outdoors(s, false, 17);
    s.stand(item(1069, 2), 30, 2);
    s.put(item(1071), 22, s.groundAt(40) - 16);  // arrows ready
    s.put(item(1071), 44, s.groundAt(44) - 14);
    arrow(s, 84, s.groundAt(84) - 20, 16);
    arrow(s, 132, s.groundAt(132) - 25, 16);
    s.stand(mob("zombie"), 186, 8);
    s.stand(mob("skeleton_archer", 1), 218, 3);
}

void gardener(Scene& s) {
    outdoors(s, false, 18);
    // from a seedling to a grown tree, and flowers beside it
    s.stand(item(280, 2), 28);
    s.stand(tree(28), 68, 1);
    s.stand(tree(50), 116, 1);
    s.stand(item(275, 2), 164);
    s.stand(item(276, 2), 196);
    s.stand(item(277), 220);
}

void alchemist(Scene& s) {
    room(s);
    s.glow(70, 30, 30, pal::C1, 90);
    s.stand(item(294, 3), 70);
    s.over([&](Canvas& l) { for (int i = 0; i < 6; ++i) l.ellipse(62 + (i * 7) % 18, 4 + i * 3, 3 + i % 2, 3 + i % 2, withAlpha(pal::C1, 190)); });
    s.stand(item(1088, 2), 150);
    s.stand(item(1092, 2), 188);
}

void pet(Scene& s) {
    outdoors(s, false, 19);
    s.stand(item(463, 3), 70);
    s.stand(mob("chicken_1"), 140, 4);
    s.stand(mob("chicken_2", 1), 188, 1);
    Canvas heart = finished(glyph({".#.#.", "#####", ".###.", "..#.."}, pal::R3));
    s.put(heart, 112, 16), s.put(heart.scaled(2), 156, 8);
}

void bookShadows(Scene& s) {
    cave(s, 21);
    // the book on its stone, glowing in the dark, watched from the shadows
    const int cx = 115;
    Canvas stone(40, 14);
    stone.rect(0, 4, 40, 10, pal::G3), stone.rect(3, 0, 34, 5, pal::G4);
    Canvas plinth = finished(stone), book = item(338, 2);
    const int onStone = s.groundAt(cx) - plinth.height() + 2;
    s.glow(cx, onStone - book.height() / 2, 36, pal::P3, 200);
    s.stand(plinth, cx);
    s.put(book, cx - book.width() / 2, onStone - book.height() + 1);
    for (auto [x, y] : std::vector<Pt>{{30, 30}, {58, 18}, {180, 26}, {206, 36}, {160, 14}}) {
        s.c.rect(x, y, 2, 2, pal::C1), s.c.rect(x + 5, y, 2, 2, pal::C1);
        s.glow(x + 3, y + 1, 5, pal::C1, 60);
    }
    s.glow(20, 44, 14, pal::O2, 120);
    s.stand(item(298), 20);
}

void planetCore(Scene& s) {
    // westward the land ends at a cliff, the sun setting past it
    const int edge = 70;
    sky(s, rgb(0x5a8ad8), rgb(0xf0b070));
    for (int x = 0; x < s.W; ++x)
        for (int y = 0; y < s.H; ++y)
            s.c.blend(x, y, withAlpha(rgb(0xf29a2e), uint8_t(std::max(0.0, 120 * (1 - x / 160.0)))));
    s.glow(22, 44, 30, pal::Y2, 200);
    s.c.ellipse(12, 34, 20, 20, pal::Y1);
    outdoors(s, false, 23, edge, false);
    Dice d(23);
    for (int y = s.groundAt(edge); y < s.H; ++y) {  // the cliff's ragged face
        int cut = edge - 2 + d.range(0, 3);
        for (int x = cut; x < edge; ++x) s.c.set(x, y, pal::B2);
        s.c.set(cut - 1, y, pal::INK);
    }
    // the signpost pointing west
    Canvas sign(34, 40);
    sign.rect(15, 8, 4, 32, pal::B3);
    sign.polygon({{0, 8}, {8, 1}, {32, 1}, {32, 15}, {8, 15}}, pal::B4);
    sign.hline(9, 28, 6, pal::B2), sign.hline(9, 24, 10, pal::B2);
    s.stand(finished(sign), 106, 2);
    s.stand(item(1111), 142);  // a traveller's scroll left by the path
}

void killGargoyle(Scene& s) {
    cave(s, 25);
    const int cx = 150;
    Canvas pedestal(44, 14);
    pedestal.rect(0, 0, 44, 4, pal::G4), pedestal.rect(5, 4, 34, 7, pal::G3), pedestal.rect(2, 11, 40, 3, pal::G4);
    pedestal.vline(12, 5, 10, pal::G2), pedestal.vline(31, 5, 10, pal::G2);
    Canvas plinth = finished(pedestal), g = mob("robot_transformer");  // the guardian the catacombs wake
    s.stand(plinth, cx);
    s.put(g, cx - g.width() / 2, s.groundAt(cx) - plinth.height() - g.height() + 3);
    s.stand(item(1065, 2), 60, 4);
    s.glow(20, 40, 14, pal::O2, 120);
    s.stand(item(298), 20);
}

void shop(Scene& s) {
    cave(s, 27);
    // the queen hanging in her web over the nest
    auto web = [&](int cx, int cy, int r) {
        for (int i = 0; i < 8; ++i) {
            double a = i * PI / 4;
            s.over([&](Canvas& l) { l.line(cx, cy, int(cx + r * std::cos(a)), int(cy + r * std::sin(a)), withAlpha(pal::G6, 170)); });
        }
        s.over([&](Canvas& l) { for (int k = 1; k <= 3; ++k) l.ring(cx - r * k / 3, cy - r * k / 3, 2 * r * k / 3, 2 * r * k / 3, 1, withAlpha(pal::G6, 110)); });
    };
    web(140, 24, 30);
    web(30, 6, 22);
    web(215, 8, 18);
    s.c.vline(140, 0, 20, pal::G6);
    Canvas queen = mob("u_big_spider");
    s.put(queen, 140 - queen.width() / 2, 14);
    for (int x : {96, 110, 178}) {  // her eggs
        s.c.ellipse(x, s.groundAt(x) - 7, 9, 8, pal::G6), s.c.ellipse(x + 1, s.groundAt(x) - 6, 5, 4, pal::W);
    }
    s.stand(mob("spider_tiny", 1), 200, 3);
    s.stand(item(1065, 2), 46, 4);
}

void shopExchange(Scene& s) {
    outdoors(s, true, 29);
    // the chief leading its zombies through the night
    s.stand(mob("zombie", 1), 92, 3);
    s.stand(mob("spit_zombie", 1), 196, 3);
    s.stand(mob("u_zombie"), 146, 4);
    s.stand(mob("zombie", 1), 222, 3);
    s.glow(40, s.groundAt(40) - 24, 20, pal::O2, 150);
    s.stand(item(298, 2), 40);
}

void swordDepths(Scene& s) {
    cave(s, 31);
    // lava deep below, and the legendary weapon set in a rock
    for (int x = 150; x < s.W; ++x)
        for (int y = s.H - 9; y < s.H; ++y) s.c.set(x, y, y == s.H - 9 ? pal::Y1 : (x + y) % 7 ? pal::O2 : pal::R3);
    s.glow(190, s.H - 6, 40, pal::O2, 120);
    const int cx = 100;
    Canvas rock(40, 16);
    rock.ellipse(0, 0, 40, 30, pal::G3), rock.ellipse(6, 2, 16, 8, pal::G4);
    s.glow(cx, s.groundAt(cx) - 30, 34, pal::C1, 150);
    for (int i = 0; i < 8; ++i) {
        double a = PI + i * PI / 7;
        s.over([&](Canvas& l) { l.line(cx, s.groundAt(cx) - 30, int(cx + 44 * std::cos(a)), int(s.groundAt(cx) - 30 + 30 * std::sin(a)), withAlpha(pal::C1, 110)); });
    }
    Canvas sword = item(1162, 3);
    s.put(sword, cx - sword.width() / 2, s.groundAt(cx) - 12 - sword.height() + 10);
    s.stand(finished(rock), cx);
}

void eighthLevel(Scene& s) {
    outdoors(s, false, 33);
    // a peak climbed, its flag flying, and the badge of the eighth level over it
    Canvas hill(120, 40);
    hill.polygon({{0, 39}, {60, 0}, {119, 39}}, pal::G3);
    hill.polygon({{60, 0}, {48, 9}, {56, 8}, {62, 12}, {68, 7}, {73, 10}}, pal::G6);
    hill.polygon({{60, 0}, {119, 39}, {90, 39}}, pal::G2);
    s.stand(finished(hill), 140, 3);
    const int peak = s.groundAt(140) - 40;
    s.c.rect(139, peak - 12, 2, 14, pal::B2);
    s.c.polygon({{141, peak - 12}, {152, peak - 9}, {141, peak - 6}}, pal::R3);
    Canvas badge = questSign("8_level").scaled(2);
    s.glow(52, 24, 24, pal::U4, 140);
    s.put(badge, 36, 6);
    s.stand(item(1059), 200), s.stand(item(1064), 220);
}

void killShadows(Scene& s) {
    outdoors(s, true, 35);
    for (int x = 0; x < s.W; ++x)
        for (int y = 0; y < s.H; ++y) s.c.blend(x, y, withAlpha(pal::P2, 50));
    // the three shadow bosses: the spider, the zombie and the saucer overhead
    s.glow(52, 40, 26, pal::P3, 120);
    s.stand(mob("u_big_shadow_spider"), 52, 4);
    s.glow(116, 40, 26, pal::P3, 120);
    s.stand(mob("u_shadow_zombie"), 116, 6);
    const int ux = 174;
    Canvas ufo = mob("u_big_shadow_ufo");
    s.glow(ux, 22, 26, pal::P3, 120);
    s.over([&](Canvas& l) { l.polygon({{ux - 5, 4 + ufo.height() - 3}, {ux + 5, 4 + ufo.height() - 3}, {ux + 20, s.groundAt(ux)}, {ux - 20, s.groundAt(ux)}},
                withAlpha(pal::P3, 45)); });
    s.put(ufo, ux - ufo.width() / 2, 4);
}

const std::map<std::string, std::function<void(Scene&)>>& scenes() {
    static const std::map<std::string, std::function<void(Scene&)>> all = {
        {"first_night", firstNight},     {"spawn_point", spawnPoint},       {"health_and_protection", healthAndProtection},
        {"level_up", levelUp},           {"mine_ores", mineOres},           {"metall_items", metalItems},
        {"ranged_attack", rangedAttack}, {"gardener", gardener},            {"alchemist", alchemist},
        {"pet", pet},                    {"book_shadows", bookShadows},     {"planet_core", planetCore},
        {"kill_gargoyle", killGargoyle}, {"shop", shop},                    {"shop_exhange", shopExchange},
        {"sword_depths", swordDepths},   {"8_level", eighthLevel},          {"kill_shadows", killShadows},
    };
    return all;
}

}  // namespace

Canvas drawQuestPicture(const ImageEntry& s) {
    const std::string quest = s.text.substr(std::string("quest_").size());
    auto it = scenes().find(quest);
    if (it == scenes().end()) throw std::runtime_error("no quest picture " + quest);
    Scene scene(s.width / 2, s.height / 2);
    it->second(scene);
    scene.c.frame(0, 0, scene.W, scene.H, pal::INK);
    return scene.c.scaled(2);
}

}  // namespace tessaly::imagegen
