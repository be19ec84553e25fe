// The character portrait's layers: every one drawn in place on the common 200 x 300 frame (a
// 100 x 150 grid doubled), so that stacking them at the origin composes the character.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

constexpr int GRID_W = 100, GRID_H = 150, SCALE = 2;

// Where the parts of a figure lie on the grid.
struct Figure {
    bool male;
    int headX, headY, headW, headH;
    int torsoX, torsoY, torsoW, torsoH, waist;
    int legY, legH, legW, leftLegX, rightLegX;
    int armX, armY, armW, armLen;
};

// Both figures are centred on frame x 114 (grid 57), right of the frame's middle: the portrait
// shows only frame x 57 to 170, and the head has to come out whole and centred in it.
Figure figureOf(bool male) {
    if (male) return {true, 32, 48, 50, 50, 41, 97, 32, 29, 30, 124, 22, 12, 44, 58, 70, 99, 8, 26};
    return {false, 34, 51, 46, 47, 44, 97, 26, 28, 22, 123, 23, 10, 46, 58, 67, 99, 7, 25};
}

bool maleOf(const ImageEntry& s) { return s.container.rfind("MALE", 0) == 0; }

Canvas grid() { return Canvas(GRID_W, GRID_H); }

Canvas finishLayer(Canvas c) {
    c.shade(0.22, 0.22);
    c.outline();
    return c.scaled(SCALE);
}

const Ramp SKINS[5] = {
    {pal::S1, rgb(0xe0a880), pal::S2},
    {rgb(0xf8dcc0), pal::S1, rgb(0xd8a080)},
    {rgb(0xd8a070), pal::S2, pal::B3},
    {rgb(0xb07850), rgb(0x8c5a3a), pal::B2},
    {rgb(0xf0c8b0), rgb(0xe8b090), rgb(0xc88870)},
};

const Ramp HAIRS[5] = {
    {pal::B3, pal::B2, pal::B1},
    {pal::G3, pal::G2, pal::G1},
    {pal::Y2, pal::Y1, pal::O1},
    {pal::O2, pal::O1, pal::R1},
    {pal::G6, pal::G5, pal::G4},
};

Ramp byMaterial(const std::string& name) { return materialRamp(name); }

// --- bare layers -------------------------------------------------------------------------------

void torso(Canvas& c, const Figure& f, Ramp cloth, bool sleevesBack = true) {
    int x = f.torsoX, y = f.torsoY, w = f.torsoW, h = f.torsoH;
    int inset = (w - f.waist) / 2;
    c.polygon({{x, y + 3}, {x + 3, y}, {x + w - 4, y}, {x + w - 1, y + 3}, {x + w - 1 - inset, y + h - 1},
               {x + inset, y + h - 1}},
              cloth.mid);
    c.rect(x + inset, y + h - 4, f.waist, 4, cloth.dark);  // belt line
    if (sleevesBack) {  // the far arm, behind the body
        c.rect(x - 4, y + 2, 5, f.armLen - 4, cloth.dark);
        c.rect(x - 4, y + f.armLen - 3, 5, 5, SKINS[0].dark);
    }
}

void legs(Canvas& c, const Figure& f, Ramp cloth, Ramp boots) {
    for (int lx : {f.leftLegX, f.rightLegX}) {
        c.rect(lx, f.legY, f.legW, f.legH - 4, cloth.mid);
        c.rect(lx - 1, f.legY + f.legH - 5, f.legW + 2, 5, boots.mid);
        c.hline(lx - 1, lx + f.legW, f.legY + f.legH - 5, boots.light);
    }
    c.rect(f.leftLegX, f.legY, f.rightLegX + f.legW - f.leftLegX, 5, cloth.mid);  // hips
}

void arm(Canvas& c, const Figure& f, Ramp sleeve, Ramp skin, int sleeveLen) {
    c.rect(f.armX, f.armY, f.armW, sleeveLen, sleeve.mid);
    c.rect(f.armX, f.armY + sleeveLen, f.armW, f.armLen - sleeveLen, skin.mid);
    c.ellipse(f.armX - 1, f.armY + f.armLen - 2, f.armW + 2, 7, skin.mid);  // the hand
}

// --- heads -------------------------------------------------------------------------------------

void head(Canvas& c, const Figure& f, int index) {
    Ramp skin = SKINS[index];
    int x = f.headX, y = f.headY, w = f.headW, h = f.headH;
    c.rect(x + w / 2 - 5, y + h - 4, 10, 7, skin.dark);  // neck
    c.ellipse(x - 3, y + h / 2 - 4, 8, 11, skin.mid);   // ears
    c.ellipse(x + w - 5, y + h / 2 - 4, 8, 11, skin.mid);
    c.ellipse(x, y, w, h, skin.mid);
    // eyes, brows, nose and mouth; each head index has its own look
    int ey = y + h * 52 / 100, ex1 = x + w * 30 / 100, ex2 = x + w * 62 / 100;
    Rgba iris[5] = {pal::U2, pal::B2, pal::N2, pal::B1, pal::P2};
    int eyeH = f.male ? 5 : 6;
    for (int ex : {ex1, ex2}) {
        c.rect(ex, ey, 6, eyeH, pal::W);
        c.rect(ex + 2, ey + 1, 3, eyeH - 1, iris[index]);
        c.set(ex + 3, ey + 1, pal::W);
        if (!f.male) c.hline(ex - 1, ex + 6, ey - 1, pal::INK), c.set(ex - 2, ey - 2, pal::INK);
        int browY = ey - (f.male ? 4 : 5);
        c.rect(ex - (index % 2), browY, 7, f.male ? 2 : 1, mix(skin.dark, pal::INK, 0.6));
    }
    c.rect(x + w / 2 - 1, ey + 7, 3, 4, skin.dark);  // nose
    int my = y + h * 80 / 100;
    if (f.male) {
        c.hline(x + w / 2 - 5, x + w / 2 + 5, my, mix(skin.dark, pal::INK, 0.4));
        if (index == 3) c.rect(x + w / 2 - 8, my + 2, 17, 3, mix(skin.dark, pal::INK, 0.3));  // a beard line
    } else {
        c.rect(x + w / 2 - 4, my, 9, 2, pal::R3);
        c.ellipse(ex1 - 3, ey + 7, 6, 4, withAlpha(pal::R4, 160)), c.ellipse(ex2 + 3, ey + 7, 6, 4, withAlpha(pal::R4, 160));
    }
    if (index == 4)
        for (int i = 0; i < 6; ++i) c.set(ex1 + (i % 3) * 2, ey + 8 + i / 3, skin.dark), c.set(ex2 + (i % 3) * 2, ey + 8 + i / 3, skin.dark);
}

// --- hair --------------------------------------------------------------------------------------

void hairCap(Canvas& c, const Figure& f, Ramp r, int lift) {
    int x = f.headX, y = f.headY, w = f.headW;
    c.ellipse(x - 3, y - 3 - lift, w + 6, f.headH * 55 / 100 + lift, r.mid);
    c.ellipse(x + 6, y - 1 - lift, w / 2, 8, r.light);  // shine
}

void mohawk(Canvas& c, const Figure& f, Ramp r) {
    int x = f.headX, y = f.headY, w = f.headW, h = f.headH, cx = x + w / 2;
    c.ellipse(cx - 5, y - 3, 10, h * 34 / 100, r.mid);  // the strip over the crown, the sides shaved
    // a row of spiky tufts standing on the strip, fanned a little; drawn from the outside in, the
    // middle one in front, each parted from the one behind it by a dark edge
    const int TUFTS = 5, LEAN[TUFTS] = {-11, -5, 0, 5, 11}, RISE[TUFTS] = {12, 18, 22, 18, 12};
    for (int k : {0, 4, 1, 3, 2}) {
        int bx = cx + (k - 2) * 3, by = y + 3 + std::abs(k - 2);
        Pt tip{cx + LEAN[k], y - RISE[k]};
        c.polygon({{bx - 4, by}, tip, {bx + 4, by}}, r.mid);
        c.line(bx, by - 1, (bx + tip.x) / 2, (by + tip.y) / 2, r.light);
        for (int side : {-1, 1}) {  // the outer sides lie over the farther tufts
            int edge = bx + side * 4;
            if (k == 2 || (k == 1 && side < 0) || (k == 3 && side > 0))
                c.line(edge, by - 1, (edge + 3 * tip.x) / 4, (by + 3 * tip.y) / 4, r.dark);
        }
    }
}

void hairStyle(Canvas& c, const Figure& f, int style, Ramp r) {
    int x = f.headX, y = f.headY, w = f.headW, h = f.headH;
    int fringe = y + h * 36 / 100;
    if (f.male) {
        switch (style) {
            case 1:  // short crop
                hairCap(c, f, r, 2);
                for (int i = 0; i < w; i += 6) c.polygon({{x + i, fringe - 4}, {x + i + 6, fringe - 4}, {x + i + 3, fringe + 2}}, r.mid);
                break;
            case 2:  // spikes
                hairCap(c, f, r, 2);
                for (int i = -2; i < w + 2; i += 8) c.polygon({{x + i, y + 6}, {x + i + 8, y + 6}, {x + i + 3, y - 12}}, r.mid);
                for (int i = 0; i < w; i += 7) c.polygon({{x + i, fringe - 4}, {x + i + 7, fringe - 4}, {x + i + 2, fringe + 4}}, r.mid);
                break;
            case 3:  // long, to the neck
                hairCap(c, f, r, 3);
                c.rect(x - 4, y + h / 3, 8, h * 2 / 3, r.mid), c.rect(x + w - 4, y + h / 3, 8, h * 2 / 3, r.mid);
                c.rect(x + 4, fringe - 4, w - 8, 6, r.mid);
                break;
            case 4:  // mohawk: shaved sides, a fan of spiky tufts along the middle of the crown
                mohawk(c, f, r);
                break;
        }
    } else {
        switch (style) {
            case 0:  // long and straight
                hairCap(c, f, r, 3);
                c.rect(x - 5, y + h / 3, 10, h * 4 / 5, r.mid), c.rect(x + w - 5, y + h / 3, 10, h * 4 / 5, r.mid);
                c.rect(x + 3, fringe - 4, w - 6, 7, r.mid);
                break;
            case 1:  // bob
                hairCap(c, f, r, 3);
                c.rect(x - 5, y + h / 3, 10, h / 2, r.mid), c.rect(x + w - 5, y + h / 3, 10, h / 2, r.mid);
                c.polygon({{x + 2, fringe - 6}, {x + w - 2, fringe - 6}, {x + w - 6, fringe + 4}, {x + 8, fringe + 1}}, r.mid);
                break;
            case 2:  // ponytail
                hairCap(c, f, r, 2);
                c.ellipse(x + w - 4, y + 4, 14, 12, r.dark);
                c.polygon({{x + w + 2, y + 10}, {x + w + 10, y + 12}, {x + w + 8, y + h}, {x + w + 2, y + h - 6}}, r.mid);
                c.rect(x + 4, fringe - 4, w - 10, 5, r.mid);
                break;
            case 3:  // two buns
                hairCap(c, f, r, 2);
                c.ellipse(x - 8, y - 6, 18, 18, r.mid), c.ellipse(x + w - 10, y - 6, 18, 18, r.mid);
                c.ellipse(x - 4, y - 3, 8, 6, r.light), c.ellipse(x + w - 6, y - 3, 8, 6, r.light);
                c.rect(x + 3, fringe - 4, w - 6, 5, r.mid);
                break;
            case 4:  // long curls
                hairCap(c, f, r, 4);
                for (int j = 0; j < 5; ++j)
                    c.ellipse(x - 8, y + h / 4 + j * 11, 13, 13, r.mid), c.ellipse(x + w - 5, y + h / 4 + j * 11, 13, 13, r.mid);
                for (int i = 0; i < w; i += 9) c.ellipse(x + i, fringe - 8, 10, 10, r.mid);
                break;
        }
    }
}

// --- worn pieces -------------------------------------------------------------------------------

void helmetDome(Canvas& c, const Figure& f, Ramp m, bool cheeks) {
    int x = f.headX, y = f.headY, w = f.headW, h = f.headH;
    c.ellipse(x - 5, y - 6, w + 10, h * 62 / 100 + 6, m.mid);
    c.rect(x - 5, y + h * 30 / 100, w + 10, 5, m.dark);  // brim
    if (cheeks) c.rect(x - 5, y + h * 30 / 100, 8, h * 45 / 100, m.mid), c.rect(x + w - 3, y + h * 30 / 100, 8, h * 45 / 100, m.mid);
    c.ellipse(x + 4, y - 3, w / 3, 7, m.light);
}

void headPiece(Canvas& c, const Figure& f, int id) {
    int x = f.headX, y = f.headY, w = f.headW, h = f.headH;
    switch (id) {
        case 1095: {  // crown
            Ramp g{pal::Y2, pal::Y1, pal::O1};
            c.ellipse(x - 2, y - 2, w + 4, h / 3, pal::R2);  // its cap
            c.rect(x + 2, y - 4, w - 4, 10, g.mid);
            for (int i = 0; i < 5; ++i) c.polygon({{x + 2 + i * (w - 4) / 5, y - 3}, {x + 2 + (i + 1) * (w - 4) / 5, y - 3}, {x + 2 + i * (w - 4) / 5 + (w - 4) / 10, y - 14}}, g.mid);
            c.rect(x + w / 2 - 2, y - 1, 5, 4, pal::R3), c.rect(x + 8, y, 3, 3, pal::U3), c.rect(x + w - 11, y, 3, 3, pal::N3);
            return;
        }
        case 1094: {  // hood
            Ramp g{pal::N3, pal::N2, pal::N1};
            c.ellipse(x - 7, y - 8, w + 14, h + 10, g.mid);
            c.ellipse(x + 4, y + h * 28 / 100, w - 8, h * 72 / 100, Rgba{});
            c.polygon({{x + w / 2 - 4, y - 8}, {x + w / 2 + 4, y - 8}, {x + w / 2 + 14, y - 16}}, g.dark);
            return;
        }
        case 1113: {  // goggles over the eyes, the hair stays
            int ey = y + h * 52 / 100;
            c.rect(x - 4, ey - 1, w + 8, 4, pal::B1);
            for (int ex : {x + w * 24 / 100, x + w * 56 / 100}) {
                c.ellipse(ex, ey - 4, 14, 12, pal::G3);
                c.ellipse(ex + 2, ey - 2, 10, 8, pal::U4);
                c.rect(ex + 3, ey - 1, 3, 2, pal::W);
            }
            return;
        }
        case 1173: case 1177: case 1180: case 1183: {  // wizard hats
            Ramp r = id == 1173 ? Ramp{pal::G3, pal::G2, pal::G1}
                     : id == 1177 ? Ramp{pal::G5, pal::G4, pal::G3}
                     : id == 1180 ? Ramp{pal::N4, pal::N3, pal::N2}
                                  : Ramp{pal::P3, pal::P2, pal::P1};
            c.ellipse(x - 12, y + 4, w + 24, 12, r.dark);
            c.polygon({{x + 2, y + 9}, {x + w - 2, y + 9}, {x + w / 2 + 12, y - 34}, {x + w / 2 + 22, y - 30}, {x + w / 2 + 6, y - 40}}, r.mid);
            c.rect(x + 4, y + 2, w - 8, 5, pal::Y1);
            return;
        }
        case 1210: {  // glass bubble
            c.ellipse(x - 9, y - 10, w + 18, h + 18, withAlpha(pal::U4, 90));
            c.ring(x - 9, y - 10, w + 18, h + 18, 2, withAlpha(pal::W, 200));
            c.rect(x - 6, y + h + 2, w + 12, 6, pal::G4);
            c.ellipse(x + 2, y - 4, 12, 8, withAlpha(pal::W, 200));
            return;
        }
        case 1221: {  // tricorn
            c.ellipse(x - 12, y - 2, w + 24, 16, pal::G1);
            c.ellipse(x - 2, y - 14, w + 4, 22, pal::G2);
            c.rect(x - 8, y + 4, w + 16, 3, pal::Y1);
            c.ellipse(x + w / 2 - 5, y - 8, 10, 9, pal::W), c.rect(x + w / 2 - 3, y - 5, 2, 2, pal::INK), c.rect(x + w / 2 + 1, y - 5, 2, 2, pal::INK);
            return;
        }
        case 1226: {  // horse mask over the whole head
            Ramp r{pal::B4, pal::B3, pal::B2};
            c.ellipse(x - 6, y - 8, w + 12, h + 14, r.mid);
            c.ellipse(x + w / 2 - 2, y + h / 2, w / 2 + 10, h / 2 + 4, r.light);  // the muzzle, turned right
            c.rect(x + 10, y + h * 40 / 100, 5, 5, pal::INK);
            c.rect(x + w - 2, y + h * 80 / 100, 4, 3, pal::INK);
            c.polygon({{x + 4, y - 6}, {x + 12, y - 6}, {x + 6, y - 20}}, r.dark), c.polygon({{x + 16, y - 7}, {x + 24, y - 7}, {x + 19, y - 20}}, r.dark);
            for (int i = 0; i < 6; ++i) c.rect(x + 2 + i * 4, y - 10 + (i % 2) * 2, 4, 12, pal::B1);  // mane
            return;
        }
        case 1229: {  // bowler hat
            c.ellipse(x - 8, y + 2, w + 16, 10, pal::G1);
            c.ellipse(x + 2, y - 14, w - 4, 26, pal::G2);
            c.rect(x + 2, y, w - 4, 4, pal::R2);
            return;
        }
        default: break;
    }
    std::string name = id == 1073 ? "LEATHER" : id == 1074 ? "IRON" : id == 1075 ? "GOLD" : id == 1076 ? "DIAMOND"
                       : id == 1077 ? "FIRE_IRON" : id == 1097 ? "ZARTANE" : id == 1169 ? "PROTO"
                       : id == 1196 ? "BRONZE" : id == 1208 ? "WOOD" : id == 1224 ? "DRAGON"
                       : id == 1230 ? "SPACE_MARINE" : id == 1238 ? "ANAPTAN" : "IRON";
    Ramp m = name == "DRAGON" ? Ramp{pal::N3, pal::N2, pal::N1} : byMaterial(name);
    bool closed = id == 1169 || id == 1230;
    helmetDome(c, f, m, !closed);
    if (closed) {  // a full helmet with a visor
        c.ellipse(x - 5, y - 6, w + 10, h + 10, m.mid);
        c.rect(x + 4, y + h * 42 / 100, w - 8, 10, id == 1169 ? pal::C1 : pal::Y1);
        c.rect(x + 6, y + h * 42 / 100 + 2, 6, 3, pal::W);
    }
    if (id == 1097) {  // horns
        c.polygon({{x - 4, y + 4}, {x + 4, y}, {x - 14, y - 18}}, pal::B5);
        c.polygon({{x + w + 4, y + 4}, {x + w - 4, y}, {x + w + 14, y - 18}}, pal::B5);
    }
    if (id == 1238) {  // wings
        for (int side : {-1, 1}) {
            // swept up rather than out, to stay clear of the frame's right edge
            int bx = side < 0 ? x - 4 : x + w + 4;
            c.polygon({{bx, y + 8}, {bx + side * 11, y - 18}, {bx + side * 6, y + 1}, {bx + side * 10, y + 4}}, pal::G6);
            c.line(bx + side, y + 5, bx + side * 8, y - 10, pal::G5);  // a feather's quill
        }
    }
    if (id == 1224) {  // dragon: spikes and eyes on the crest
        for (int i = 0; i < 4; ++i) c.polygon({{x + 6 + i * 10, y - 4}, {x + 14 + i * 10, y - 4}, {x + 10 + i * 10, y - 14}}, m.dark);
        c.rect(x + 8, y + 2, 5, 4, pal::Y1), c.rect(x + w - 13, y + 2, 5, 4, pal::Y1);
    }
    if (id == 1073 || id == 1208) c.rect(x - 5, y + h * 30 / 100, w + 10, 3, m.light);  // stitched or carved brim
}

struct BodyLook {
    Ramp main, trim;
    int pattern;  // 0 plates, 1 mail, 2 jacket, 3 robe, 4 tartan, 5 heavy
};

BodyLook bodyLook(int id) {
    switch (id) {
        case 1078: return {byMaterial("LEATHER"), {pal::B5, pal::B4, pal::B3}, 0};
        case 1079: return {byMaterial("IRON"), {pal::G4, pal::G3, pal::G2}, 1};
        case 1080: return {byMaterial("GOLD"), {pal::O2, pal::O1, pal::B2}, 0};
        case 1081: return {byMaterial("DIAMOND"), {pal::U3, pal::U2, pal::U1}, 0};
        case 1082: return {byMaterial("FIRE_IRON"), {pal::Y1, pal::O2, pal::O1}, 0};
        case 1098: return {byMaterial("ZARTANE"), {pal::R3, pal::R2, pal::R1}, 5};
        case 1114: return {{pal::N3, pal::N2, pal::N1}, {pal::R3, pal::R2, pal::R1}, 4};
        case 1125: return {{pal::Y1, pal::O1, pal::B2}, {pal::B4, pal::B3, pal::B2}, 2};
        case 1170: return {byMaterial("PROTO"), {pal::C1, pal::U3, pal::U2}, 5};
        case 1174: return {{pal::G3, pal::G2, pal::G1}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1178: return {{pal::G5, pal::G4, pal::G3}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1181: return {{pal::N4, pal::N3, pal::N2}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1184: return {{pal::P3, pal::P2, pal::P1}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1197: return {byMaterial("BRONZE"), {pal::B4, pal::B3, pal::B2}, 1};
        case 1209: return {byMaterial("WOOD"), {pal::B2, pal::B1, pal::B1}, 0};
        case 1222: return {{pal::R3, pal::R2, pal::R1}, {pal::Y1, pal::O1, pal::B2}, 2};
        case 1231: return {byMaterial("SPACE_MARINE"), {pal::G4, pal::G3, pal::G2}, 5};
        case 1239: return {byMaterial("ANAPTAN"), {pal::Y2, pal::Y1, pal::O1}, 5};
    }
    throw std::runtime_error("no body piece " + std::to_string(id));
}

void bodyPiece(Canvas& c, const Figure& f, int id) {
    BodyLook l = bodyLook(id);
    int x = f.torsoX, y = f.torsoY, w = f.torsoW, h = f.torsoH;
    torso(c, f, l.main, false);
    c.rect(x - 4, y + 2, 5, f.armLen - 4, l.main.dark);  // far sleeve
    c.rect(x - 4, y + f.armLen - 3, 5, 5, SKINS[0].dark);
    switch (l.pattern) {
        case 0:
            c.rect(x + 3, y + 3, w - 6, h / 2 - 2, l.main.light);
            c.hline(x + 2, x + w - 3, y + h / 2 + 1, l.trim.dark);
            break;
        case 1:
            for (int j = y + 3; j < y + h - 4; j += 3)
                for (int i = x + 3 + (j / 3) % 2; i < x + w - 3; i += 3) c.set(i, j, l.main.dark);
            break;
        case 2:
            c.rect(x + w / 2 - 3, y + 1, 6, h - 5, pal::W);
            for (int j = y + 5; j < y + h - 5; j += 6) c.rect(x + w / 2 + 4, j, 2, 2, l.trim.light);
            break;
        case 3:
            c.rect(x + w / 2 - 2, y + 1, 4, h - 1, l.trim.mid);
            c.rect(x + 1, y + h - 6, w - 2, 6, l.main.mid);  // the robe runs on over the belt
            break;
        case 4:
            for (int j = y + 2; j < y + h - 4; ++j)
                for (int i = x + 2; i < x + w - 2; ++i)
                    if ((i - x) % 7 == 0 || (j - y) % 7 == 0) c.set(i, j, l.trim.mid);
            break;
        case 5:
            c.rect(x - 3, y - 1, 9, 8, l.main.light), c.rect(x + w - 6, y - 1, 9, 8, l.main.light);  // pauldrons
            c.rect(x + w / 2 - 5, y + 6, 10, 10, l.trim.mid);
            c.rect(x + w / 2 - 2, y + 9, 4, 4, l.trim.light);
            break;
    }
    c.rect(x + (w - f.waist) / 2, y + h - 4, f.waist, 3, l.trim.dark);
}

void handPiece(Canvas& c, const Figure& f, int id) {
    BodyLook l = bodyLook(id);
    arm(c, f, l.main, SKINS[0], l.pattern == 3 ? f.armLen - 2 : f.armLen - 7);
    c.rect(f.armX - 1, f.armY + f.armLen - 8, f.armW + 2, 3, l.trim.mid);  // cuff
    if (l.pattern == 5) c.rect(f.armX - 2, f.armY - 1, f.armW + 4, 7, l.main.light);
    if (l.pattern == 0 || l.pattern == 1) c.rect(f.armX + 1, f.armY + 2, 3, f.armLen / 2, l.main.light);
}

void legsPiece(Canvas& c, const Figure& f, int id) {
    Ramp m, boots{pal::B3, pal::B2, pal::B1};
    int pattern = 0;
    switch (id) {
        case 1083: m = byMaterial("LEATHER"); break;
        case 1084: m = byMaterial("IRON"); pattern = 1; break;
        case 1085: m = byMaterial("GOLD"); pattern = 1; break;
        case 1086: m = byMaterial("DIAMOND"); pattern = 1; break;
        case 1087: m = byMaterial("FIRE_IRON"); pattern = 1; break;
        case 1099: m = byMaterial("ZARTANE"); pattern = 2; break;
        case 1115: m = {pal::N3, pal::N2, pal::N1}; pattern = 3; break;
        case 1126: m = {pal::B4, pal::B3, pal::B2}; break;
        case 1171: m = byMaterial("PROTO"); pattern = 2; break;
        case 1175: m = {pal::G3, pal::G2, pal::G1}; pattern = 4; break;
        case 1179: m = {pal::G5, pal::G4, pal::G3}; pattern = 4; break;
        case 1182: m = {pal::N4, pal::N3, pal::N2}; pattern = 4; break;
        case 1185: m = {pal::P3, pal::P2, pal::P1}; pattern = 4; break;
        case 1198: m = byMaterial("BRONZE"); pattern = 1; break;
        case 1215: m = byMaterial("WOOD"); break;
        case 1223: m = {pal::G3, pal::G2, pal::G1}; boots = {pal::G2, pal::G1, pal::INK}; pattern = 3; break;
        case 1232: m = byMaterial("SPACE_MARINE"); pattern = 2; break;
        case 1240: m = byMaterial("ANAPTAN"); pattern = 2; break;
        default: throw std::runtime_error("no legs piece " + std::to_string(id));
    }
    if (pattern == 1 || pattern == 2) boots = m;
    legs(c, f, m, boots);
    int w = f.rightLegX + f.legW - f.leftLegX;
    if (pattern == 1)
        for (int lx : {f.leftLegX, f.rightLegX}) c.rect(lx + 1, f.legY + 8, f.legW - 2, 4, m.light);  // knee plates
    if (pattern == 2)
        for (int lx : {f.leftLegX, f.rightLegX}) c.rect(lx - 1, f.legY + 6, f.legW + 2, 6, m.light), c.rect(lx + 2, f.legY + 8, f.legW - 4, 2, pal::C1);
    if (pattern == 3)  // a kilt or skirt over the legs
        c.polygon({{f.leftLegX - 1, f.legY - 1}, {f.leftLegX + w, f.legY - 1}, {f.leftLegX + w + 3, f.legY + 12}, {f.leftLegX - 4, f.legY + 12}}, id == 1115 ? pal::R2 : m.mid);
    if (pattern == 4)  // robe skirt to the ankles
        c.polygon({{f.leftLegX - 1, f.legY - 1}, {f.leftLegX + w, f.legY - 1}, {f.leftLegX + w + 4, f.legY + f.legH - 6}, {f.leftLegX - 5, f.legY + f.legH - 6}}, m.mid);
    for (int lx : {f.leftLegX, f.rightLegX}) {
        if (id == 1083) c.vline(lx + f.legW / 2, f.legY + 2, f.legY + f.legH - 7, pal::B5);        // laces
        if (id == 1126) c.vline(lx + f.legW - 2, f.legY, f.legY + f.legH - 6, pal::Y1);            // side stripes
        if (id == 1215) for (int j = f.legY + 4; j < f.legY + f.legH - 5; j += 5) c.hline(lx, lx + f.legW - 1, j, pal::B1);
    }
    if (id == 1115)
        for (int i = f.leftLegX - 2; i < f.leftLegX + w + 2; i += 4) c.vline(i, f.legY, f.legY + 11, pal::N2);
}

}  // namespace

Canvas drawCharacterBase(const ImageEntry& s) {
    Figure f = figureOf(maleOf(s));
    Canvas c = grid();
    Ramp shirt = f.male ? Ramp{pal::U4, pal::U3, pal::U2} : Ramp{pal::R4, pal::R3, pal::R2};
    Ramp trousers = f.male ? Ramp{pal::G4, pal::G3, pal::G2} : Ramp{pal::P3, pal::P2, pal::P1};
    if (s.container.find("BODY") != std::string::npos) {
        torso(c, f, shirt);
        c.rect(f.torsoX + f.torsoW / 2 - 4, f.torsoY, 8, 4, SKINS[0].mid);  // the neckline
    } else if (s.container.find("LEGS") != std::string::npos) {
        legs(c, f, trousers, Ramp{pal::B3, pal::B2, pal::B1});
    } else {
        arm(c, f, shirt, SKINS[0], 9);
    }
    return finishLayer(c);
}

// One layer of a figure: the figure of the picture's gender, drawn by `draw` and finished.
template <typename Draw>
Canvas layer(const ImageEntry& s, Draw draw) {
    Canvas c = grid();
    draw(c, figureOf(maleOf(s)));
    return finishLayer(c);
}

Canvas drawCharacterHead(const ImageEntry& s) {
    return layer(s, [&](Canvas& c, const Figure& f) { head(c, f, s.index); });
}

Canvas drawCharacterHair(const ImageEntry& s) {
    // the vector's name carries the style: FEMALE_HAIR_2, MALE_HAIR_4
    int style = s.container.back() - '0';
    return layer(s, [&](Canvas& c, const Figure& f) { hairStyle(c, f, style, HAIRS[s.index]); });
}

Canvas drawArmourHead(const ImageEntry& s) {
    return layer(s, [&](Canvas& c, const Figure& f) { headPiece(c, f, s.number); });
}

Canvas drawArmourBody(const ImageEntry& s) {
    return layer(s, [&](Canvas& c, const Figure& f) { bodyPiece(c, f, s.number); });
}

Canvas drawArmourHand(const ImageEntry& s) {
    return layer(s, [&](Canvas& c, const Figure& f) { handPiece(c, f, s.number); });
}

Canvas drawArmourLegs(const ImageEntry& s) {
    return layer(s, [&](Canvas& c, const Figure& f) { legsPiece(c, f, s.number); });
}

}  // namespace tessaly::imagegen
