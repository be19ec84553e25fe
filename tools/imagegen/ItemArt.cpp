// Item icons: a 16 x 16 shape per item, shaded from the top left, outlined and doubled.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Art.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::imagegen {

namespace {

// Turns an item's number into a small picture, mostly composed on a 16 x 16 grid. The number finds
// a row of the item table, and the row's kind and name choose the drawing: a text sprite coloured
// by ramps, a generated block surface, or shapes placed by hand. That raw shape is then shaded,
// outlined and doubled into an icon, or first enlarged and moved so that its handle meets the
// hand. Chance comes from dice seeded with the item's name, so neighbouring drawings don't affect
// each other. The atlas builder runs over the whole table and adds glow layers for the listed
// items.
struct ItemRow {
    int id;
    const char* name;
    const char* kind;
};

// The table's order is the order of the atlas, and lookups by number or name take the first row
// that matches, so a repeated number would leave the later row without a drawing of its own.
const ItemRow ITEM_ROWS[] = {
#include "ItemTable.inc"
};

// The sprites sit in a static inside the function, so they are built on the first call and the
// returned reference stays good for the rest of the run. Keys are the shape names that callers
// pass to shape(), some of them assembled from parts, such as a tool's name followed by "_small".
const std::map<std::string, std::vector<std::string>>& shapes() {
    static const std::map<std::string, std::vector<std::string>> all = {
#include "ItemSprites.inc"
    };
    return all;
}

// Matches anywhere in the name, so where several words could fit, the order of the tests decides
// which one wins.
bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }
// Searching backwards from position 0 can only match at the very start, so a name that doesn't
// begin with the word is turned down without a scan of the rest.
bool starts(const std::string& s, const char* word) { return s.rfind(word, 0) == 0; }

const Ramp WOOD{pal::B4, pal::B3, pal::B2};
const Ramp STONE{pal::G5, pal::G4, pal::G3};
const Ramp IRON{pal::G6, pal::G5, pal::G3};
const Ramp GOLD{pal::Y2, pal::Y1, pal::O1};
const Ramp DIAMOND{pal::U4, pal::C1, pal::U2};
const Ramp FIRE{pal::O2, pal::R3, pal::R1};
const Ramp BRONZE{pal::O2, pal::O1, pal::B2};
const Ramp OBSIDIAN{pal::P3, pal::P2, pal::P1};
const Ramp LEATHER{pal::B4, pal::B3, pal::B1};
const Ramp TECHNO{pal::G4, pal::G2, pal::G1};
const Ramp RED{pal::R4, pal::R3, pal::R2};
const Ramp GREEN{pal::N4, pal::N3, pal::N2};
const Ramp BLUE{pal::U4, pal::U3, pal::U2};
const Ramp PURPLE{pal::P3, pal::P2, pal::P1};
const Ramp YELLOW{pal::Y2, pal::Y1, pal::O2};
const Ramp ORANGE{pal::O2, pal::O1, pal::R2};
const Ramp WHITE{pal::W, pal::G6, pal::G4};
const Ramp BLACK{pal::G3, pal::G2, pal::G1};
const Ramp GREY{pal::G5, pal::G4, pal::G2};
const Ramp SKIN{pal::S1, pal::S2, pal::B3};
// The same three tones as DIAMOND, but a constant of its own: a change to the colour of diamond
// tools leaves the energy cell, the gills potion, the techno bed and the blue coral as they are.
const Ramp CYAN{pal::U4, pal::C1, pal::U2};
// The metal that colours the whole shape, and the accents that setPiece lays over it pixel by
// pixel. setPiece tells the sets apart by their address and not by their colours, so the named
// constants themselves have to be passed, never a copy.
struct ArmourSet {
    Ramp main, trim;
};

const Ramp PINK{rgb(0xffc6e0), rgb(0xf07ab8), rgb(0xa83a78)};

// Looks up a sprite and colours it through three ramps: m fills the letters a, d and f, h fills h
// and j, and s fills A, D and F. The other letters are fixed palette colours that no ramp reaches,
// which is why some callers recolour the result afterwards. The middle tone of h has no letter, so
// only its light and dark tones can show. A sprite with A, D or F turns red when the caller gives
// no third ramp, and an unknown name throws.
Canvas shape(const std::string& name, Ramp m, Ramp h = WOOD, Ramp s = RED) {
    auto it = shapes().find(name);
    if (it == shapes().end()) throw std::runtime_error("no item shape " + name);
    std::vector<Legend> legend = {
        {'a', m.light}, {'d', m.mid},   {'f', m.dark},  {'h', h.light}, {'j', h.dark},  {'A', s.light},
        {'D', s.mid},   {'F', s.dark},  {'k', pal::INK}, {'1', pal::G1}, {'2', pal::G2}, {'3', pal::G3},
        {'4', pal::G4}, {'5', pal::G5}, {'6', pal::G6}, {'q', pal::B1}, {'w', pal::B2}, {'e', pal::B3},
        {'r', pal::B4}, {'t', pal::B5}, {'z', pal::R1}, {'x', pal::R2}, {'c', pal::R3}, {'v', pal::R4},
        {'o', pal::O1}, {'O', pal::O2}, {'y', pal::Y1}, {'Y', pal::Y2}, {'n', pal::N1}, {'m', pal::N2},
        {'g', pal::N3}, {'G', pal::N4}, {'u', pal::U1}, {'i', pal::U2}, {'b', pal::U3}, {'B', pal::U4},
        {'p', pal::P1}, {'P', pal::P2}, {'l', pal::P3}, {'C', pal::C1}, {'s', pal::S1}, {'S', pal::S2},
        {'W', pal::W},
    };
    Canvas c = sprite(it->second, legend);
    // A small variant is its own smaller square, drawn at that size.
    const bool small = name.ends_with("_small");
    // Callers go on to set pixels at fixed coordinates, so a sprite of another size would put
    // their details in the wrong place. An ordinary shape has to be exactly 16 x 16. A small one
    // may be any square up to that: 12 x 12 passes and 12 x 10 throws.
    if (small ? (c.width() != c.height() || c.width() > 16) : (c.width() != 16 || c.height() != 16))
        throw std::runtime_error("item shape " + name + (small ? " is not a square of at most 16" : " is not 16 x 16"));
    return c;
}

// Paints the pixels of one colour with a generated pattern.
template <typename F>
void paintOver(Canvas& c, Rgba marker, F paint) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y) == marker) c.set(x, y, paint(x, y));
}

// --- surfaces of blocks and walls -------------------------------------------------------------

void speckle(Canvas& c, Dice& d, Rgba base, Rgba a, Rgba b, double pa, double pb) {
    // The second chance is only thrown when the first fails, so b covers less than pb suggests.
    // With the stone's 0.18 and 0.12, a takes 18% of the pixels, b takes 0.82 * 0.12, just under
    // 10%, and the base keeps about 72%. The number of throws therefore varies, and a change to
    // either chance also shifts whatever is drawn later from the same dice.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) c.set(x, y, d.chance(pa) ? a : (d.chance(pb) ? b : base));
}

// Lays courses rowH pixels high whose last row is mortar, with bricks brickW wide whose last
// column is mortar. By default a brick shows 3 rows by 6 columns.
void bricks(Canvas& c, Rgba brick, Rgba hi, Rgba mortar, int rowH = 4, int brickW = 7) {
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) {
            // Odd courses slide by half a brick, rounded down, so that the joints don't line up.
            // With a width of 7 the first course has its joints at x = 7 and 14, and the second,
            // moved by 3, has them at x = 4 and 11.
            int row = (y - 1) / rowH, off = (row % 2) * (brickW / 2);
            bool mortarRow = (y - 1) % rowH == rowH - 1;
            bool mortarCol = (x - 1 + off) % brickW == brickW - 1;
            Rgba p = mortarRow || mortarCol ? mortar : brick;
            // The top row and left column of each brick catch the light. Mortar is ruled out
            // first, or the highlight of the top row would run straight across the upright joints.
            if (!mortarRow && !mortarCol && ((y - 1) % rowH == 0 || (x - 1 + off) % brickW == 0)) p = hi;
            c.set(x, y, p);
        }
}

// Four plates of 7 x 7 pixels fill the face, each lit along its top and left and dark along its
// bottom and right.
void plates(Canvas& c, Ramp r) {
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) {
            Rgba p = r.mid;
            if (x == 1 || y == 1 || x == 8 || y == 8) p = r.light;
            // Tested after the light edges, so the dark wins where the two meet: the pixel at (7,
            // 1) lies in a light row and a dark column and ends up dark.
            if (x == 7 || y == 7 || x == 14 || y == 14) p = r.dark;
            c.set(x, y, p);
        }
    // Two rivets to a plate, on its falling diagonal: (3, 3) and (5, 5) in the first, and the same
    // pair moved by 7 for each of the others.
    for (Pt q : {Pt{3, 3}, Pt{5, 5}, Pt{10, 3}, Pt{12, 5}, Pt{3, 10}, Pt{5, 12}, Pt{10, 10}, Pt{12, 12}})
        c.set(q.x, q.y, r.dark);
}

// Covers the whole 14 x 14 face, so of the block underneath only the outermost ring of pixels
// still shows.
void ingots(Canvas& c, Ramp r) {
    c.rect(1, 1, 14, 14, pal::G2);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            // The middle row is pushed one pixel right, so its second ingot starts at 2 + 6 + 1 =
            // 9 and ends at 14, the last column of the face. A wider ingot or a larger push would
            // run over the edge. Rows start at y = 2, 6 and 10 and are 3 high, which leaves one
            // dark line between them.
            int x = 2 + col * 6 + (row % 2) * 1, y = 2 + row * 4;
            c.rect(x, y, 6, 3, r.mid);
            c.hline(x, x + 5, y, r.light);
            c.hline(x, x + 5, y + 2, r.dark);
        }
}

// Grows over whatever is already painted, so it has to run after the bricks or plates. The four
// top rows are thick with it: the two chances together give 0.55 + 0.45 * 0.08, close to 59%.
// Below them only 8% of the pixels are covered.
void moss(Canvas& c, Dice& d) {
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x)
            if ((y < 5 && d.chance(0.55)) || d.chance(0.08)) c.set(x, y, d.chance(0.5) ? pal::N3 : pal::N2);
}

// The first colour word found wins, and a name with none of them gets a middle grey, so a new
// designer colour has to be added here or its tile turns out grey without any error.
Rgba designerColour(const std::string& n) {
    if (has(n, "BLACK")) return pal::G1;
    if (has(n, "WHITE")) return pal::G6;
    if (has(n, "RED")) return pal::R3;
    if (has(n, "GREEN")) return pal::N3;
    if (has(n, "BLUE")) return pal::U3;
    if (has(n, "YELLOW")) return pal::Y1;
    return pal::G4;
}

// The 14 x 14 face of a material at (1, 1).
Canvas surface(const std::string& m, uint64_t seed) {
    // Most materials stay inside columns and rows 1 to 14 and leave the outer ring clear, for
    // block() to fill or wall() to leave empty. Material names are matched exactly, apart from the
    // designer tiles, and a name with no branch throws at the end of the chain.
    Canvas c(16, 16);
    Dice d(seed);
    if (m == "STONE") speckle(c, d, pal::G4, pal::G3, pal::G5, 0.18, 0.12);
    else if (m == "DIRT") speckle(c, d, pal::B3, pal::B2, pal::B4, 0.2, 0.08);
    else if (m == "BEDROCK") {
        speckle(c, d, pal::G1, pal::G2, pal::INK, 0.25, 0.2);
        c.line(2, 5, 6, 8, pal::INK), c.line(6, 8, 5, 13, pal::INK);
        c.line(9, 2, 11, 6, pal::INK), c.line(11, 6, 14, 7, pal::INK);
    }
    else if (m == "GRASS") {
        speckle(c, d, pal::B3, pal::B2, pal::B4, 0.2, 0.08);
        for (int x = 1; x < 15; ++x) {
            // The turf hangs down to a different depth in each column, which gives it a ragged
            // lower edge over the dirt speckled first. For a depth of 4, rows 1 to 4 turn green
            // with row 1 the brightest, and row 5 gets the dark green that closes it off.
            int depth = 3 + d.range(0, 2);
            for (int y = 1; y < 1 + depth; ++y) c.set(x, y, y == 1 ? pal::N4 : pal::N3);
            c.set(x, 1 + depth, pal::N2);
        }
    } else if (m == "SAND") speckle(c, d, pal::B5, pal::Y1, pal::B4, 0.15, 0.15);
    else if (m == "CLAY") {
        speckle(c, d, mix(pal::R4, pal::B4, 0.5), pal::S2, pal::R4, 0.1, 0.1);
        for (int y = 3; y < 15; y += 4) c.hline(1, 14, y, pal::S2);
    } else if (m == "LOG") {
        // The grain repeats every four columns, a dark line with a bright one to its right: dark
        // at x = 4, bright at 5, plain at 6 and 7.
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) c.set(x, y, (x % 4 == 0) ? pal::B2 : ((x % 4 == 1) ? pal::B4 : pal::B3));
        // Knots are thrown independently and may fall on the same pixel, so a log shows six at
        // most.
        for (int i = 0; i < 6; ++i) c.set(d.range(1, 14), d.range(1, 14), pal::B1);
    } else if (m == "PLANKS") {
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) {
                int row = (y - 1) / 4;
                // Besides the seam under each board, every board gets an upright joint in a
                // different place. With a step of 5 and a period of 11, the joints fall at x = 11
                // in the first row, at 6 in the second, at 1 and 12 in the third and at 7 in the
                // last.
                bool seam = (y - 1) % 4 == 3 || ((x + row * 5) % 11 == 0);
                c.set(x, y, seam ? pal::B2 : ((y - 1) % 4 == 0 ? pal::B5 : pal::B4));
            }
    } else if (m == "DARK_PLANKS") {
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) {
                // These boards stand upright: four columns of wood and then a dark seam, at x = 5
                // and 10, with the bright edge in the column right after each seam.
                bool seam = (x - 1) % 5 == 4;
                c.set(x, y, seam ? pal::B1 : ((x - 1) % 5 == 0 ? pal::B3 : pal::B2));
            }
        for (int y = 3; y < 15; y += 8) c.hline(1, 14, y, pal::B1);
    } else if (m == "BRICK") bricks(c, pal::R3, pal::R4, pal::G5);
    else if (m == "STONE_BRICK") bricks(c, pal::G4, pal::G5, pal::G2);
    else if (m == "WHITE_BRICK") bricks(c, pal::G6, pal::W, pal::G4);
    else if (m == "MOSS_STONE_BRICK") {
        bricks(c, pal::G4, pal::G5, pal::G2);
        moss(c, d);
    } else if (m == "MYSTIC_STONE_BRICK") {
        // Taller courses than the other bricks: with a height of 5 the mortar lies in rows 5 and
        // 10, and each brick shows four rows.
        bricks(c, pal::P2, pal::P3, pal::P1, 5, 7);
        for (int i = 0; i < 5; ++i) c.set(d.range(2, 13), d.range(2, 13), pal::C1);
    } else if (m == "OBSIDIAN") {
        speckle(c, d, pal::P1, pal::P2, pal::G1, 0.2, 0.15);
        c.line(3, 4, 6, 2, pal::P3);
        c.line(9, 12, 12, 9, pal::P3);
    } else if (m == "OBSIDIAN_BRICK") bricks(c, pal::P1, pal::P2, pal::G1);
    else if (m == "GLASS" || m == "GLASS_BLUE" || m == "GLASS_RED") {
        Rgba tintC = m == "GLASS" ? pal::U4 : (m == "GLASS_BLUE" ? pal::U3 : pal::R3);
        // The pane is see-through while the frame and the slanting glints are laid over it much
        // more strongly, so the glass can still be made out in front of other tiles.
        c.rect(1, 1, 14, 14, withAlpha(tintC, 110));
        c.frame(1, 1, 14, 14, mix(tintC, pal::W, 0.4));
        c.line(3, 7, 7, 3, withAlpha(pal::W, 230));
        c.line(4, 8, 8, 4, withAlpha(pal::W, 160));
        c.line(8, 12, 12, 8, withAlpha(pal::W, 200));
    } else if (m == "METAL") plates(c, IRON);
    else if (m == "METAL_MOSS" || m == "MOSS_METAL") {
        plates(c, STONE);
        moss(c, d);
    } else if (m == "BRONZE") plates(c, BRONZE);
    else if (m == "GOLD") plates(c, GOLD);
    else if (m == "TECHNO") {
        c.rect(1, 1, 14, 14, pal::G1);
        c.frame(1, 1, 14, 14, pal::G3);
        c.hline(3, 12, 5, pal::C1);
        c.vline(12, 5, 11, pal::C1);
        c.hline(4, 12, 11, pal::C1);
        c.vline(4, 8, 11, pal::C1);
        c.set(3, 5, pal::U4), c.set(4, 8, pal::U4);
    } else if (m == "FENCE") {
        for (int x = 2; x < 15; x += 4) c.rect(x, 1, 2, 14, pal::B3);
        c.rect(1, 4, 14, 2, pal::B4);
        c.rect(1, 10, 14, 2, pal::B4);
    } else if (m == "DESIGNER_CAGE") {
        for (int i = 1; i < 15; i += 3) c.vline(i, 1, 14, pal::G3), c.hline(1, 14, i, pal::G3);
        c.frame(1, 1, 14, 14, pal::G4);
    } else if (starts(m, "DESIGNER_")) {
        // Takes every remaining designer name, so the cage, which begins with the same prefix, has
        // to be tested before it. The three nested squares are shades of one colour, mixed towards
        // INK and towards white.
        Rgba k = designerColour(m);
        c.rect(1, 1, 14, 14, k);
        c.frame(3, 3, 10, 10, mix(k, pal::INK, 0.25));
        c.rect(6, 6, 4, 4, mix(k, pal::W, 0.3));
    } else if (m == "COBBLESTONE") {
        c.rect(1, 1, 14, 14, pal::G2);
        // Nine stones in three rows, each 6 x 5 on a pitch of 5 so that they overlap. The middle
        // row is moved 2 to the left and starts at x = -1, and the last stone reaches past the
        // face at the right and bottom. block() paints its outer ring afterwards and wall() copies
        // only the inside, so the overhang doesn't show in either.
        for (int i = 0; i < 9; ++i) {
            int x = 1 + (i % 3) * 5 - ((i / 3) % 2) * 2, y = 1 + (i / 3) * 5;
            c.ellipse(x, y, 6, 5, d.chance(0.5) ? pal::G4 : pal::G5);
        }
    } else if (m == "FLEECE") {
        c.rect(1, 1, 14, 14, pal::G6);
        for (int y = 2; y < 15; y += 3)
            for (int x = 2 + (y % 2); x < 15; x += 4) c.set(x, y, pal::G5), c.set(x + 1, y, pal::G4);
    } else if (m == "LEAVES") speckle(c, d, pal::N2, pal::N3, pal::N1, 0.3, 0.15);
    else if (m == "TILE") {
        // Integer division splits the face into four squares of 7 pixels, coloured by whether the
        // sum of the two halves is odd. The grout is drawn last, over column 7 and row 7, which
        // belong to the first squares.
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x)
                c.set(x, y, ((x - 1) / 7 + (y - 1) / 7) % 2 ? pal::R4 : pal::B5);
        c.hline(1, 14, 7, pal::G4), c.vline(7, 1, 14, pal::G4);
    } else if (m == "TECHNO_PLATE") {
        c.rect(1, 1, 14, 14, pal::G2);
        c.hline(2, 13, 3, pal::R3);
        c.hline(2, 13, 12, pal::R3);
        for (int x = 3; x < 13; x += 3) c.set(x, 7, pal::O2);
    } else throw std::runtime_error("no surface " + m);
    return c;
}

// Takes the flat face, works a rim into its outermost pixels and then fills the ring around it, so
// the tile reaches all 16 columns and rows.
Canvas block(const std::string& material, uint64_t seed) {
    Canvas c = surface(material, seed);
    // A raised block: light top and left rim, dark bottom and right rim.
    for (int i = 1; i < 15; ++i) {
        // Alpha is raised to at least 200 along the rim, so that it stays visible on a see-through
        // material: a pixel at 110 goes to 200, and one at 255 is left as it is. The rims are
        // mixed in place, so a corner pixel takes the change from both sides that meet in it.
        c.set(i, 1, withAlpha(mix(c.get(i, 1), pal::W, 0.35), std::max<uint8_t>(c.get(i, 1).a, 200)));
        c.set(1, i, withAlpha(mix(c.get(1, i), pal::W, 0.25), std::max<uint8_t>(c.get(1, i).a, 200)));
        c.set(i, 14, withAlpha(mix(c.get(i, 14), pal::INK, 0.4), std::max<uint8_t>(c.get(i, 14).a, 200)));
        c.set(14, i, withAlpha(mix(c.get(14, i), pal::INK, 0.3), std::max<uint8_t>(c.get(14, i).a, 200)));
    }
    // Its edge is its own material in shadow, not the outline of an object: a dark frame round a
    // block, on the ground or in a slot, reads as a smaller block in a box.
    const Canvas face = c;
    for (int i = 0; i < 16; ++i)
        for (const Pt& p : {Pt{i, 0}, Pt{i, 15}, Pt{0, i}, Pt{15, i}}) {
            // Clamping finds the nearest pixel of the face: (0, 5) takes its colour from (1, 5),
            // and the corner (0, 0) from (1, 1). Where that pixel is clear the ring stays clear
            // too, and a see-through one passes on its alpha.
            const Rgba in = face.get(std::clamp(p.x, 1, 14), std::clamp(p.y, 1, 14));
            if (in.a) c.set(p.x, p.y, withAlpha(mix(in, pal::INK, 0.35), in.a));
        }
    return c;
}

// A background wall: the material darkened and sunk behind a dark rim, smaller than a block.
Canvas wall(const std::string& material, uint64_t seed) {
    // Keeps only the inner 12 x 12 of the face. The rim lies on the ring at 1 and 14, and the
    // outermost ring stays empty, which makes the wall smaller than a block of the same material.
    Canvas face = surface(material, seed);
    Canvas c(16, 16);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) {
            Rgba p = face.get(x, y);
            // A clear pixel is copied as it is. Mixing it towards INK first would risk giving the
            // holes of an open material a colour.
            c.set(x, y, p.a ? withAlpha(mix(p, pal::INK, 0.4), p.a) : p);
        }
    c.frame(1, 1, 14, 14, pal::G1);
    for (int i = 2; i < 14; ++i) c.set(i, 2, mix(c.get(i, 2), pal::INK, 0.4));  // shadow under the rim
    return c;
}

// A slab in the lower half of the tile, made from the upper half of the block: row 8 shows the
// block's row 1 and row 14 its row 7. It keeps the block's lit top and its side rims, but not the
// dark bottom one.
Canvas plate(const std::string& material, uint64_t seed) {
    Canvas full = block(material, seed);
    Canvas c(16, 16);
    for (int y = 8; y < 15; ++y)
        for (int x = 1; x < 15; ++x) c.set(x, y, full.get(x, y - 7 + (y == 8 ? 0 : 0)));
    // The top row already carries the block's highlight and is lightened once more, so that the
    // slab's upper edge stands out.
    for (int x = 1; x < 15; ++x) c.set(x, 8, mix(c.get(x, 8), pal::W, 0.35));
    return c;
}

// A framed painting whose scene follows the seed.
Canvas painting(int w, int h, uint64_t seed, Rgba frameC) {
    // Centres a picture of w x h in the tile and draws its scene from back to front. The dice are
    // read in a fixed order, so an extra throw put in early would change the scene of every
    // painting, while one added at the end would leave the rest alone.
    Canvas c(16, 16);
    int x0 = (16 - w) / 2, y0 = (16 - h) / 2;
    Dice d(seed);
    Rgba sky = std::vector<Rgba>{pal::U4, pal::O2, pal::P3, pal::U3, pal::R4, pal::C1, pal::Y2}[d.range(0, 6)];
    Rgba land = std::vector<Rgba>{pal::N3, pal::N2, pal::B4, pal::G4, pal::U2}[d.range(0, 4)];
    // The horizon stays in the middle third. For a picture 8 high that begins at y = 4, it lies
    // between 2 and 5 rows below the first inner row, so somewhere from y = 7 to 10.
    int horizon = y0 + 1 + d.range(h / 3, 2 * h / 3);
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
        for (int x = x0 + 1; x < x0 + w - 1; ++x) c.set(x, y, y < horizon ? sky : land);
    // The range is held at zero or more for very narrow pictures. In one 8 wide the hill starts
    // between x = 5 and 8 and, being 4 wide, can reach x = 11, which is the frame's own column.
    int hx = x0 + 1 + d.range(0, std::max(0, w - 5));
    c.ellipse(hx, horizon - 2, 4, 4, land);  // a hill
    if (d.chance(0.6)) c.set(x0 + 1 + d.range(1, w - 4), y0 + 2, pal::Y2);  // a sun
    if (d.chance(0.5)) c.vline(x0 + w / 2, horizon - 3, horizon, pal::B2);  // a trunk
    // Drawn last on purpose of the order: the hill and the trunk may touch the border, and the
    // frame covers whatever ran onto it.
    c.frame(x0, y0, w, h, frameC);
    return c;
}

// Each branch piece reads apart from its neighbours: a side branch's number sets its length and
// how many leaf clusters it carries, a top's number the size and shape of its crown; the left
// pieces mirror the right ones.
Canvas branch(const ItemRow& row) {
    const std::string n = row.name;
    // The name ends in the piece's side (R, L or T for the top) and its number.
    const char side = n.size() >= 2 ? n[n.size() - 2] : 'T';
    // Only the last character is read, so the number is a single digit: a name that ends in L3
    // gives side L and number 3. Anything below 1 is lifted to 1, since both the trunk's height
    // and the cluster count are worked out from it.
    const int number = std::max(1, n.back() - '0');
    Canvas c(16, 16);
    if (side == 'T') {
        // The higher the number, the taller the trunk: it ends at y = 8 for 1 and at y = 5 for 4.
        // The crown goes over its upper end.
        c.thickLine(7, 15, 7, 9 - number, 2, pal::B3);
        switch (number) {
            case 1:  // a young sprig
                c.ellipse(4, 4, 8, 6, pal::N3);
                break;
            case 2:  // two tiers
                c.ellipse(3, 7, 10, 5, pal::N2), c.ellipse(5, 2, 7, 6, pal::N3);
                break;
            case 3:  // a pointed crown
                c.polygon({{8, 0}, {14, 11}, {1, 11}}, pal::N2), c.polygon({{8, 2}, {12, 8}, {4, 8}}, pal::N3);
                break;
            default:  // a full, wide crown
                c.ellipse(0, 2, 9, 8, pal::N2), c.ellipse(7, 2, 9, 8, pal::N2), c.ellipse(3, 0, 10, 8, pal::N3);
                break;
        }
        // One bright leaf for each step of the number, two columns apart and alternating between
        // rows 3 and 5.
        for (int i = 0; i < number; ++i) c.set(5 + 2 * i, 3 + (i % 2) * 2, pal::N4);
    } else {
        // A side branch grows from the left edge, where it meets the trunk, to a tip that moves
        // one pixel out with each number. Odd numbers rise by 1 and even ones by 3, so that
        // neighbours in the series also differ in slope.
        const int tip = 5 + number, y = 10, rise = number % 2 ? 1 : 3;
        c.thickLine(0, y, tip, y - rise, 2, pal::B3);
        if (number >= 5) c.line(tip / 2, y - 1, tip / 2 + 3, y - 5, pal::B3);  // a twig
        // Every second number adds a cluster: 1 and 2 carry one, 3 and 4 two, 5 and 6 three.
        const int clusters = 1 + (number - 1) / 2;
        for (int i = 0; i < clusters; ++i) {
            // Clusters step back from the tip by 3 pixels, each second one 3 lower, and the first
            // is a little larger. Number 5 has its tip at 10 and clusters at x = 7, 4 and 1.
            // Longer rows could pass the left edge, so the position is held at 0 when it is drawn.
            const int cx = tip - 3 - i * 3, cy = y - rise - 4 + (i % 2) * 3, size = 4 + (i == 0);
            c.ellipse(std::max(0, cx), cy, size, size - 1, i % 2 ? pal::N2 : pal::N3);
        }
        c.set(std::min(15, tip), y - rise - 1, pal::N4);
        // Everything above is drawn as a right piece. Mirroring moves the foot from the left edge
        // to the right one, and a tip at x = 10 lands at 5.
        if (side == 'L') c = c.flippedH();
    }
    return c;
}

// The first word found decides and a name without a colour word gets grey, so robes, banners and
// beams in a new colour need a line here before they look any different.
Ramp colourWord(const std::string& n) {
    if (has(n, "BLACK")) return BLACK;
    if (has(n, "GRAY") || has(n, "GREY")) return GREY;
    if (has(n, "GREEN")) return GREEN;
    if (has(n, "PURPLE")) return PURPLE;
    if (has(n, "RED")) return RED;
    if (has(n, "BLUE")) return BLUE;
    if (has(n, "ORANGE")) return ORANGE;
    if (has(n, "WHITE")) return WHITE;
    if (has(n, "YELLOW")) return YELLOW;
    return GREY;
}

// A paper sack with a picture of what grows from it in its window.
Canvas seedBag(const std::string& n) {
    // The little plants have a legend of their own, because they are drawn straight with sprite()
    // and not through shape(). A letter used in one of the pictures below has to be listed here.
    static const std::vector<Legend> inks = {
        {'x', pal::R2}, {'c', pal::R3}, {'v', pal::R4}, {'g', pal::N3}, {'m', pal::N2}, {'y', pal::Y1},
        {'Y', pal::Y2}, {'b', pal::U3}, {'B', pal::U4}, {'O', pal::O2}, {'o', pal::O1}, {'P', pal::P2},
        {'l', pal::P3}};
    // Each picture is 6 x 6, the first word that fits the name picks it, and the bunch of green
    // blades serves every other seed.
    const std::vector<std::string> plant =
        has(n, "ROSE")       ? std::vector<std::string>{"..xcx.", ".xcvcx", "..xcx.", "...g..", "..gg..", "...g.."}
        : has(n, "TULPAN")   ? std::vector<std::string>{".v.v.v", ".vvvvv", ".vcvcv", "..vvv.", "...g..", "..ggg."}
        : has(n, "GELINEYA") ? std::vector<std::string>{"..y.y.", "...Y..", "..yYy.", "...y..", "...g..", "..gg.."}
        : has(n, "LETOCH")   ? std::vector<std::string>{".bbbb.", "bBBBBb", "bbbbbb", ".b.b.b", "...g..", "..gg.."}
        : has(n, "CARROT")   ? std::vector<std::string>{"..g.g.", "...g..", "..OOO.", "..OOo.", "...O..", "...o.."}
        : has(n, "PUMPKIN")  ? std::vector<std::string>{"...m..", "...g..", ".OoOo.", "OoOoOo", "OoOoOo", ".OoOo."}
        : has(n, "EGGPLANT") ? std::vector<std::string>{"...gg.", "..gPg.", "..PPP.", ".PPlP.", ".PPPP.", "..PP.."}
                             : std::vector<std::string>{"g..g..", "gg.g.g", ".g.gg.", ".gg.g.", "..g.g.", "..ggg."};
    Canvas c = shape("seed_sack", WOOD);
    // The picture covers columns 5 to 10 and rows 6 to 11, so a plant of another size would no
    // longer fit the sack's window.
    c.blit(sprite(plant, inks), 5, 6);
    return c;
}

Canvas potion(const std::string& n) {
    // The colour goes in as the third ramp, so only the liquid changes while the glass stays grey
    // and the stopper wooden. A potion with no word of its own in this chain looks like a healing
    // one.
    Ramp liquid = has(n, "GREAT_HEALING")     ? RED
                  : has(n, "HEALING")         ? RED
                  : has(n, "INVISIBILITY")    ? Ramp{withAlpha(pal::G6, 200), withAlpha(pal::G5, 170), withAlpha(pal::G4, 170)}
                  : has(n, "GILLS")           ? CYAN
                  : has(n, "LEVITATION")      ? Ramp{pal::P3, pal::P3, pal::P2}
                  : has(n, "ANTIDOTE")        ? GREEN
                  : has(n, "SPEED")           ? YELLOW
                  : has(n, "CHANGE_GENDER")   ? PINK
                  : has(n, "CHANGE_POSITION") ? BLUE
                  : has(n, "LIGHT")           ? Ramp{pal::Y2, pal::Y2, pal::Y1}
                                              : RED;
    // The size depends only on the word GREAT and not on the effect, so a stronger version of any
    // potion gets the big flask in the same colour.
    Canvas c = shape(has(n, "GREAT") ? "big_flask" : "flask", GREY, WOOD, liquid);
    if (has(n, "SPEED")) c.line(6, 7, 9, 10, pal::W);          // a lightning streak
    if (has(n, "CHANGE_POSITION")) c.ring(5, 6, 6, 5, 1, pal::W);  // a swirl
    if (has(n, "LIGHT")) c.set(2, 4, pal::Y2), c.set(13, 4, pal::Y2), c.set(1, 9, pal::Y2);
    if (has(n, "CHANGE_GENDER")) c.set(7, 8, pal::W), c.set(8, 8, pal::W);
    return c;
}

// The three sets drawn for their own looks: the sky metal's dark iron bound in red, the
// experimental suit's white shell with its blue-green lights, and the shadow set's deep violet
// with gold seams that shine in the dark.
const ArmourSet ZARTANE{{pal::G4, pal::G3, pal::G2}, {pal::R3, pal::R2, pal::R1}};
const ArmourSet PROTO{{pal::G6, pal::G5, pal::G3}, {pal::C1, pal::U3, pal::U2}};
const ArmourSet ANAPTAN{{pal::P2, pal::P1, pal::G1}, {pal::Y2, pal::Y1, pal::O1}};

// Goes by the beginning of the name, so a material word further on doesn't count: FIRE_IRON tools
// match FIRE_IRON and never IRON. Whatever isn't recognised is iron, with no error, so a new
// material has to be entered here to be seen.
Ramp toolMaterial(const std::string& n) {
    if (starts(n, "FIRE_IRON")) return FIRE;
    if (starts(n, "WOOD")) return WOOD;
    if (starts(n, "STONE")) return STONE;
    if (starts(n, "BRONZE")) return BRONZE;
    if (starts(n, "IRON")) return IRON;
    if (starts(n, "GOLD")) return GOLD;
    if (starts(n, "DIAMOND")) return DIAMOND;
    if (starts(n, "LEATHER")) return LEATHER;
    if (starts(n, "ZARTANE")) return ZARTANE.main;
    if (starts(n, "PROTO")) return PROTO.main;
    if (starts(n, "ANAPTAN")) return ANAPTAN.main;
    if (starts(n, "SPACE_MARINE")) return Ramp{pal::N4, pal::N2, pal::N1};
    return IRON;
}

// A piece of one of the drawn sets: the common shapes of its part in the set's metal, with the
// set's trim where its worn pieces carry it (the brow, the chest's core and belt, the knees).
Canvas setPiece(const ItemRow& row, const ArmourSet& set) {
    const std::string n = row.name;
    const Ramp m = set.main, t = set.trim;
    if (has(n, "HELMET")) {
        // An address comparison: it holds only when the caller passes the constant itself. A
        // copied ZARTANE would fall through to the winged helmet.
        if (&set == &ZARTANE) {
            Canvas c = shape("horned_helmet", m);
            c.hline(5, 10, 5, t.mid);
            c.set(6, 7, pal::O2), c.set(9, 7, pal::O2);  // the eyes' glow in the slits
            return c;
        }
        if (&set == &PROTO) {
            Canvas c = shape("visor_helmet", m);
            c.hline(4, 11, 9, t.dark);
            return c;
        }
        Canvas c = shape("winged_helmet", m);
        // The wings use a fixed yellow from the legend, which the ramps can't reach, so it is
        // swapped for the set's light trim after the sprite is coloured.
        c.replace(pal::Y1, t.light);
        c.hline(5, 10, 5, t.mid);
        return c;
    }
    if (has(n, "CHAINMAIL")) {
        Canvas c = shape("chestplate", m);
        // The trim is placed by coordinates that fit this sprite alone, so a redrawn chestplate
        // needs its belt, core and pauldron pixels moved with it.
        c.hline(4, 11, 10, t.dark);                          // the belt
        c.rect(7, 4, 2, 2, t.mid), c.set(7, 4, t.light);  // the core
        c.set(3, 3, t.mid), c.set(12, 3, t.mid);             // the pauldrons' rims
        return c;
    }
    // Whatever is neither a helmet nor chainmail is taken for the leg piece, without a check of
    // the name.
    Canvas c = shape("greaves", m);
    c.hline(5, 10, 2, t.dark);  // the belt
    c.rect(5, 6, 2, 2, t.mid), c.rect(9, 6, 2, 2, t.mid);  // the knee plates
    c.set(5, 6, t.light), c.set(9, 6, t.light);
    return c;
}

// Runs from the special to the general: pieces with a drawing of their own by name, then the drawn
// sets, then the common shapes by kind. A new named piece has to come before the tests on the
// kind, or it gets the plain helmet, greaves or chestplate.
Canvas armour(const ItemRow& row) {
    std::string n = row.name, k = row.kind;
    Ramp m = toolMaterial(n);
    if (n == "GRINDOL_CROWN") return shape("crown", GOLD);
    if (n == "HOOD") return shape("hood", WOOD, WOOD, Ramp{pal::N3, pal::N2, pal::N1});
    if (n == "GNOME_GLASSES") return shape("goggles", IRON);
    // The cloth takes the colour found in the name through the third ramp, while the iron and wood
    // ramps only matter for fittings that use their letters. The body and legs below work the same
    // way, which keeps the parts of one set in one colour.
    if (starts(n, "MAGE_HEAD")) return shape("wizard_hat", IRON, WOOD, colourWord(n));
    if (starts(n, "MAGE_BODY")) return shape("robe", IRON, WOOD, colourWord(n));
    if (starts(n, "MAGE_LEGS")) return shape("robe_skirt", IRON, WOOD, colourWord(n));
    if (n == "COSMO_HELMET") return shape("bubble_helmet", IRON);
    if (n == "PIRATE_HELMET") return shape("tricorn", IRON);
    if (n == "PIRATE_JACKET") return shape("jacket", IRON, WOOD, Ramp{pal::R3, pal::R2, pal::R1});
    if (n == "PIRATE_SKIRT") return shape("pants", IRON, WOOD, Ramp{pal::G3, pal::G2, pal::G1});
    if (n == "HORSE_MASK") return shape("horse_mask", IRON);
    if (n == "BOWLER_HAT") return shape("bowler", IRON);
    if (n == "DRAGON_HELMET") return shape("dragon_helmet", Ramp{pal::N3, pal::N2, pal::N1});
    if (n == "SCOTTISH_JACKET") return shape("jacket", IRON, WOOD, Ramp{pal::N3, pal::N2, pal::N1});
    if (n == "SCOTTISH_SKIRT") return shape("kilt", IRON, WOOD, Ramp{pal::N3, pal::N2, pal::N1});
    if (n == "TRADER_JACKET") return shape("jacket", IRON, WOOD, Ramp{pal::Y1, pal::O1, pal::B2});
    if (n == "TRADER_PANTS") return shape("pants", IRON, WOOD, Ramp{pal::B4, pal::B3, pal::B2});
    // Points at the constants themselves, as setPiece's comparisons need. A null pointer means
    // that the name belongs to none of the three sets, and the general shapes below take over.
    if (const ArmourSet* set = starts(n, "ZARTANE") ? &ZARTANE : starts(n, "PROTO") ? &PROTO : starts(n, "ANAPTAN") ? &ANAPTAN : nullptr)
        return setPiece(row, *set);
    if (n == "SPACE_MARINE_HELMET") return shape("visor_helmet", m);
    if (k.find("Head") != std::string::npos || k.find("Helmet") != std::string::npos) return shape("helmet", m);
    if (k.find("Legs") != std::string::npos) return shape("greaves", m);
    // The last resort: a piece whose kind mentions neither head, helmet nor legs is drawn as a
    // chestplate.
    return shape("chestplate", m);
}

// The holy war hammer: a long haft, grip at the bottom left, and a heavy steel head across its
// top end, bound in gold, a pale rune glowing at its heart.
Canvas warHammer() {
    // The head is worked out in turned coordinates, because it sits slanted across a haft that
    // runs from the bottom left to the top right.
    Canvas c(16, 16);
    c.thickLine(1, 14, 8, 7, 2, pal::B2);
    c.line(1, 14, 8, 7, pal::B3);
    c.set(1, 14, pal::Y1), c.set(2, 14, pal::Y1), c.set(1, 13, pal::O1);  // the pommel
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int along = x + y, across = x - y;  // the head runs along x + y
            // Keeps a slanted rectangle. The pixel (9, 5) has along 14 and across 4 and lies near
            // its middle, while the haft's end at (8, 7) has across 1 and stays just outside.
            if (across < 2 || across > 9 || along < 6 || along > 22) continue;
            Rgba p = pal::G5;
            if (along <= 7) p = pal::G6;        // the lit striking face
            else if (along >= 21) p = pal::G4;  // the far face
            else if (across >= 8) p = pal::G4;  // the underside
            // Overrides the steel chosen above. Pixels that share one x + y touch only at their
            // corners, so a band needs two neighbouring sums to come out solid: 9 with 10, and 18
            // with 19.
            if (along == 9 || along == 10 || along == 18 || along == 19) p = across >= 8 ? pal::O1 : pal::Y1;  // gold bands
            c.set(x, y, p);
        }
    // Set after the loop, which would otherwise paint steel over it. The pixel at (9, 5) is
    // written twice, and the white that follows stays as the rune's bright heart.
    for (Pt q : {Pt{9, 5}, Pt{10, 4}, Pt{8, 6}, Pt{9, 4}}) c.set(q.x, q.y, pal::U4);  // the rune
    c.set(9, 5, pal::W);
    return c;
}

// The holy battle axe: a broad crescent of pale gold on one side of a gilded haft, a spike
// on the other, its edge the brightest of it.
Canvas battleAxe() {
    // The blade is tested pixel by pixel in coordinates turned by 45 degrees, and the haft is
    // drawn afterwards so that it covers the blade's inner edge.
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // u across the haft (negative to the upper left), v along it from the head's middle
            const double u = ((x - 8.5) + (y - 7.5)) / 2.0, v = ((x - 8.5) - (y - 7.5)) / 2.0;
            if (u < -6.2 || u > 0) continue;
            // The blade widens away from the haft: half its width is 1 at u = 0 and 1 + 0.55 * 6 =
            // 4.3 at u = -6.
            if (std::abs(v) > 1.0 + 0.55 * -u) continue;
            // A parabola that reaches furthest in the middle and draws back towards the corners:
            // -6.2 at v = 0, and about -3 at v = 3. Everything within one unit of it is white. The
            // pixel (3, 2) has u = -5.5 and v = 0, lies before -5.2, and so belongs to the bright
            // edge.
            const double edge = -6.2 + 0.36 * v * v;  // the curved cutting edge
            if (u < edge) continue;
            c.set(x, y, u < edge + 1 ? pal::W : (v > 0.5 ? pal::Y2 : pal::Y1));
        }
    c.line(11, 9, 13, 11, pal::G5);  // the back spike
    c.thickLine(1, 14, 11, 4, 2, pal::O1);
    c.line(1, 14, 11, 4, pal::Y1);
    c.set(12, 2, pal::W), c.set(12, 3, pal::Y2);  // the top point
    return c;
}

// The world breaker: a blade wider and longer than any sword's, reaching corner to corner, a
// red fire along its fuller and a heavy crossguard.
Canvas greatsword() {
    // The lines of the blade follow the thick one so that they lie on top of it: dark along one
    // side, light along the other, and the fire between them. The pommel at (0, 15) fills the
    // bottom-left corner, the spot from which the held picture works out the grip.
    Canvas c(16, 16);
    c.thickLine(4, 11, 14, 1, 3, pal::G5);
    c.line(5, 11, 15, 1, pal::G3);
    c.line(4, 10, 14, 0, pal::G6);
    c.line(6, 9, 13, 2, pal::R3);  // the fuller's fire
    c.set(10, 5, pal::O2), c.set(8, 7, pal::O2);
    c.thickLine(2, 8, 7, 13, 2, pal::R2);  // the crossguard
    c.set(2, 8, pal::Y1), c.set(7, 13, pal::Y1);
    c.thickLine(1, 14, 3, 12, 2, pal::G2);  // the grip
    c.set(0, 15, pal::Y1);
    return c;
}

// Last in itemShape's line of drawings, so it has nobody to hand an unknown item on to and throws
// instead. Tests on the kind and on the name are mixed, and their order decides: the generic tools
// return before any name is looked at.
Canvas weapon(const ItemRow& row) {
    std::string n = row.name, k = row.kind;
    if (k == "PickaxeItem") return shape("pickaxe", toolMaterial(n));
    if (k == "DrillItem") return shape("drill", DIAMOND, IRON);
    if (k == "AxeItem") return shape("axe", toolMaterial(n));
    if (k == "SawItem") return shape("chainsaw", DIAMOND);
    if (k == "ShovelItem") return shape("shovel", toolMaterial(n));
    if (k == "HammerItem") {
        // a block head across the handle's end
        Ramp m = toolMaterial(n);
        Canvas c(16, 16);
        c.thickLine(1, 13, 9, 5, 2, pal::B3);
        c.line(1, 14, 9, 6, pal::B2);
        // A slanted block with its long sides running down to the right. The side towards the
        // upper left gets two light lines and the one towards the lower right a dark line, which
        // matches light from the top left.
        c.polygon({{8, 0}, {15, 7}, {11, 11}, {4, 4}}, m.mid);
        c.line(8, 0, 4, 4, m.light), c.line(8, 1, 5, 4, m.light);
        c.line(15, 7, 11, 11, m.dark);
        return c;
    }
    if (n == "DEMONIC_SWORD") {
        Canvas c = shape("sword", FIRE, Ramp{pal::G2, pal::G1, pal::G1});
        // Three notches along one diagonal, where x + y is 16, so they follow the slope of the
        // blade. They are tied to the sword sprite as it is drawn now.
        c.set(12, 4, pal::INK), c.set(10, 6, pal::INK), c.set(8, 8, pal::INK);  // a jagged edge
        return c;
    }
    if (n == "SWORD_DEPTHS") return shape("sword", Ramp{pal::C1, pal::U3, pal::U1}, Ramp{pal::P3, pal::P2, pal::P1});
    if (n == "GROMON") return warHammer();
    if (n == "LUMINARY") return battleAxe();
    if (n == "EXTERMINATUS") return greatsword();
    if (n == "SCYTHE") {
        Canvas c(16, 16);
        // the snath's foot is its leftmost point: the hand holds it at the picture's left edge
        c.thickLine(1, 14, 12, 2, 1, pal::B3);
        c.polygon({{12, 2}, {5, 1}, {2, 3}, {7, 3}, {11, 4}}, pal::G5);
        c.line(2, 3, 7, 3, pal::P2);
        return c;
    }
    if (n == "ALLIGATOR") {
        Canvas c = shape("sword", Ramp{pal::N4, pal::N3, pal::N1}, Ramp{pal::N2, pal::N1, pal::N1});
        // The teeth climb along the blade from (10, 6) to (13, 3), one pixel right and one up each
        // time.
        for (int i = 0; i < 4; ++i) c.set(9 + i * 1 + 1, 6 - i, pal::W);  // teeth
        return c;
    }
    if (n == "RUDE_MACE") {
        Canvas c(16, 16);
        c.thickLine(2, 14, 8, 8, 2, pal::B3);
        c.ellipse(7, 2, 8, 8, pal::G4);
        for (Pt p : {Pt{11, 1}, Pt{15, 5}, Pt{6, 4}, Pt{10, 10}, Pt{14, 9}}) c.set(p.x, p.y, pal::G6);
        return c;
    }
    if (n == "BLOODY_SUNRISE_KATANA") {
        Canvas c(16, 16);
        c.line(3, 12, 14, 1, pal::G6);
        c.line(4, 12, 14, 2, pal::R3);
        c.thickLine(1, 14, 3, 12, 2, pal::R2);
        c.set(4, 11, pal::Y1), c.set(3, 10, pal::Y1), c.set(5, 12, pal::Y1);
        return c;
    }
    // Comes after the swords that have their own drawing, because those could share these kinds
    // and would otherwise all turn into the plain sword of their material.
    if (k == "SwordItem" || k == "LongSwordItem") return shape("sword", toolMaterial(n));
    if (n == "BOW") return shape("bow", WOOD, WOOD);
    if (n == "CROSSBOW") return shape("crossbow", IRON, WOOD);
    if (n == "MINICROSSBOW") {
        // The window starts two pixels above and left of the small sprite, which places it at (2,
        // 2) and gives a picture of the usual 16 x 16.
        return shape("crossbow_small", GOLD, WOOD).region(-2, -2, 16, 16);
    }
    if (n == "MINIBLASTER") return shape("miniblaster", IRON);
    if (n == "BLASTER") return shape("blaster", IRON);
    if (n == "REVOLVER") return shape("revolver", IRON, WOOD);
    if (n == "DAMZAN_EAGLE") return shape("revolver", GOLD, Ramp{pal::G2, pal::G1, pal::G1});
    if (n == "SHOOTGUN") return shape("shotgun", IRON, WOOD);
    if (n == "FLAMETHROWER") return shape("flamethrower", IRON);
    if (n == "ARROW") return shape("arrow", IRON);
    if (n == "BOLT") return shape("bolt", IRON);
    if (n == "BLASTERENERGY") return shape("cell", IRON, WOOD, CYAN);
    if (n == "BLASTERPOWEREDENERGY") return shape("cell", IRON, WOOD, PINK);
    if (n == "BULLET") return shape("bullet", BRONZE);
    if (n == "FUEL_FLAMETHROWER") return shape("canister", IRON);
    throw std::runtime_error("no weapon drawing for " + n);
}

// Names are compared whole, so an ore and its ingot can't be mistaken for each other. A name that
// isn't listed gives an empty canvas, the sign for itemShape to try the next drawing.
Canvas material(const ItemRow& row) {
    std::string n = row.name;
    if (n == "COAL") return shape("lump", BLACK, WOOD, Ramp{pal::G2, pal::G2, pal::G1});
    // All the ores share one sprite, and the third ramp alone tells the metals apart. Most of them
    // use a single tone for all three steps, so the specks come out flat and shine evenly.
    if (n == "IRON_ORE") return shape("ore", IRON, WOOD, Ramp{pal::S1, pal::S2, pal::S2});
    if (n == "GOLD_ORE") return shape("ore", IRON, WOOD, Ramp{pal::Y1, pal::Y1, pal::Y1});
    if (n == "FIRE_IRON_ORE") return shape("ore", IRON, WOOD, Ramp{pal::R3, pal::R3, pal::R3});
    if (n == "BRONZE_ORE") return shape("ore", IRON, WOOD, Ramp{pal::O2, pal::O2, pal::O2});
    if (n == "DIAMOND") return shape("gem", DIAMOND);
    if (n == "IRON_BAR") return shape("ingot", IRON);
    if (n == "GOLD_BAR") return shape("ingot", GOLD);
    if (n == "FIRE_IRON_BAR") return shape("ingot", FIRE);
    if (n == "BRONZE_BAR") return shape("ingot", BRONZE);
    if (n == "RESIN") return shape("drop", GOLD);
    if (n == "GILLIWEED") return shape("weed", GREEN);
    if (n == "ESSENCE_LIVE") return shape("orb", GREEN, WOOD, Ramp{pal::N4, pal::N3, pal::N2});
    if (n == "INVISIBILITY_POWDER") return shape("pouch", IRON, WOOD, Ramp{pal::P3, pal::P2, pal::P1});
    if (n == "CARROT") return shape("carrot", ORANGE);
    if (n == "PUMPKIN") return shape("pumpkin", ORANGE);
    if (n == "EGGPLANT") return shape("eggplant", PURPLE);
    if (n == "TREASURE_KEY") return shape("key", GOLD);
    if (n == "GEAR") return shape("gear", IRON);
    if (n == "CIRCULAR_SAW") return shape("sawblade", IRON);
    if (n == "BATTERY") return shape("battery", IRON);
    if (n == "LEATHER") return shape("hide", LEATHER, WOOD, LEATHER);
    if (n == "LEATHER_SHEEP") return shape("hide", WHITE, WOOD, Ramp{pal::G6, pal::G5, pal::G4});
    if (n == "FEATHER_CHICKEN") return shape("feather", WHITE);
    return Canvas();
}

// A bucket whose opening shows what it holds: a dark empty inside; water with a glint; glowing
// magma with bubbles.
Canvas bucket(const std::string& n) {
    // The two named buckets are tested whole and everything else is taken for magma, so a bucket
    // with another filling needs its own test before the end.
    if (n == "EMPTY_BUCKET") {
        Canvas c = shape("bucket", IRON, WOOD, Ramp{pal::G3, pal::G2, pal::G1});
        c.hline(3, 12, 7, pal::INK);  // the bottom, deep in shadow
        return c;
    }
    if (n == "BUCKET_WITH_WATER") {
        Canvas c = shape("bucket", IRON, WOOD, Ramp{pal::U4, pal::U3, pal::U2});
        c.set(4, 5, pal::W), c.set(5, 5, pal::W), c.set(6, 6, pal::U4), c.set(10, 6, pal::U4);
        return c;
    }
    Canvas c = shape("bucket", IRON, WOOD, Ramp{pal::Y2, pal::O2, pal::O1});
    c.set(5, 6, pal::Y1), c.set(9, 7, pal::Y1), c.set(10, 5, pal::W), c.set(7, 6, pal::Y2);  // bubbles
    return c;
}

// Potions, buckets and cages are found by a word anywhere in the name, and seeds by their kind. As
// this runs before furniture and plant, an item of theirs with one of these words in its name
// would be drawn here.
Canvas consumable(const ItemRow& row) {
    std::string n = row.name;
    if (has(n, "POTION")) return potion(n);
    if (n == "BOTTLE_WITH_WATER") return shape("bottle", GREY, WOOD, BLUE);
    if (n == "EMPTY_BOTTLE") return shape("bottle", GREY, WOOD, Ramp{pal::U4, pal::U4, pal::U4});
    if (n == "MEAT") return shape("drumstick", IRON, WOOD, Ramp{pal::R4, pal::R3, pal::R2});
    if (n == "ROAST") return shape("drumstick", IRON, WOOD, Ramp{pal::O2, pal::B3, pal::B2});
    if (n == "APPLE") return shape("apple", RED);
    if (n == "EGG") return shape("egg", WHITE);
    if (n == "FRIED_EGG") return shape("fried_egg", WHITE);
    if (n == "MEAT_FISH") return shape("fish", IRON, WOOD, Ramp{pal::R4, pal::S2, pal::S2});
    if (n == "ROAST_FISH") return shape("fish", IRON, WOOD, Ramp{pal::O2, pal::B3, pal::B2});
    if (n == "HORN_GARGOYLE") return shape("horn", WOOD);
    if (n == "SCROLL_TELEPORT") return shape("scroll", WOOD);
    if (n == "BAGPIPES") return shape("bagpipes", WOOD);
    if (n == "FIREWORK") return shape("rocket", WOOD);
    if (n == "STICKY_DYNAMITE") return shape("dynamite", WOOD);
    if (n == "STICK_SHADOW") return shape("staff", PURPLE, BLACK);  // its candle flame burns between the prongs
    if (n == "BAILER") return shape("scoop", IRON, WOOD);
    if (n == "PICKER") return shape("picker", IRON, WOOD);
    if (n == "SHEARS") return shape("shears", IRON);
    if (has(n, "BUCKET")) return bucket(n);
    if (has(n, "CAGE")) {
        Canvas c = shape("cage", IRON);
        // The animal is laid over the finished cage. Any other name with CAGE in it keeps the
        // empty one.
        if (n == "CAGE_WITH_HARE") c.ellipse(6, 7, 5, 4, pal::G6), c.rect(7, 5, 1, 3, pal::G6), c.set(7, 8, pal::INK);
        if (n == "CAGE_WITH_SURINOT") c.ellipse(6, 7, 5, 4, pal::B4), c.set(7, 8, pal::INK), c.set(9, 8, pal::INK);
        return c;
    }
    if (std::string(row.kind).find("SeedItem") != std::string::npos) return seedBag(n);
    return Canvas();
}

// The med station, where potions are brewed by machine: a white cabinet with the red cross on
// its door and a screen.
Canvas medStation() {
    Canvas c(16, 16);
    c.rect(1, 4, 14, 9, pal::G6);
    c.hline(1, 14, 4, pal::W);
    c.hline(1, 14, 12, pal::G4);
    c.vline(8, 5, 11, pal::G5);  // the seam between the door and the drawers
    c.rect(4, 6, 2, 6, pal::R3), c.rect(2, 8, 6, 2, pal::R3);  // the cross
    c.rect(10, 6, 4, 3, pal::U1);  // the screen and its pulse
    // The pulse has to follow the screen, whose rectangle would wipe it out.
    c.set(10, 7, pal::C1), c.set(11, 7, pal::C1), c.set(12, 6, pal::C1), c.set(13, 8, pal::C1);
    c.hline(10, 13, 10, pal::G4), c.set(11, 11, pal::G3);  // a drawer and its knob
    c.rect(2, 13, 2, 2, pal::G3), c.rect(12, 13, 2, 2, pal::G3);  // the feet
    return c;
}

// The bluetail's nest: a bowl woven of twigs with two blue eggs in its hollow and a tail
// feather caught in its rim.
Canvas nest() {
    Canvas c(16, 16);
    // The feather goes first so that the bowl covers its foot and it seems to be stuck in the rim.
    c.line(11, 7, 14, 2, pal::U3), c.line(12, 7, 15, 3, pal::U2), c.set(14, 2, pal::U4);  // the feather
    c.ellipse(1, 7, 14, 7, pal::B3);
    // Dark twigs lean one way and light ones the other, starting at x = 2, 5, 8 and 11, which
    // gives the bowl its woven zigzag. The hollow and the eggs are drawn over them next.
    for (int x = 2; x < 14; x += 3) c.line(x, 8, x + 2, 12, pal::B2), c.line(x + 1, 12, x + 3, 9, pal::B4);
    c.ellipse(3, 6, 10, 4, pal::B1);  // the hollow
    c.ellipse(4, 5, 4, 4, pal::U3), c.ellipse(7, 5, 4, 4, pal::U4);
    c.set(8, 5, pal::W);
    c.hline(1, 14, 8, pal::B4);  // the rim, over the eggs' lower halves
    return c;
}

// A carved and painted block of a totem pole, as wide as its tile so that a stack reads as one
// pole: an eagle with spread wings, a bear with bared teeth, a frog and an owl, each in its wood.
Canvas totem(int kind) {
    // The kind indexes both tables without a check and has to be 0 to 3. It comes from the last
    // digit of the item's name, so a fifth totem needs a row in each table as well as a case
    // below.
    const Ramp woods[] = {{pal::B4, pal::B3, pal::B2}, {pal::B3, pal::B2, pal::B1}, {pal::B5, pal::B4, pal::B3},
                          {pal::S2, pal::B3, pal::B2}};
    const Ramp paint[] = {RED, BLUE, GREEN, YELLOW};
    const Ramp w = woods[kind], a = paint[kind];
    Canvas c(16, 16);
    // The pole is 10 columns wide, from 3 to 12, and the light and dark edges follow its fill. The
    // carvings come last and may stand out beyond it, as the eagle's wings do to columns 0 and 15.
    c.rect(3, 1, 10, 14, w.mid);
    c.vline(3, 1, 14, w.light), c.vline(12, 1, 14, w.dark);
    c.hline(3, 12, 1, w.light), c.hline(3, 12, 14, w.dark);  // the cut ends
    switch (kind) {
        case 0:  // eagle: wings out to the sides, a hooked beak
            c.polygon({{3, 5}, {0, 3}, {0, 9}, {3, 9}}, a.mid), c.polygon({{12, 5}, {15, 3}, {15, 9}, {12, 9}}, a.mid);
            c.vline(0, 4, 8, a.dark), c.vline(15, 4, 8, a.dark);
            c.rect(5, 4, 2, 2, pal::W), c.rect(9, 4, 2, 2, pal::W), c.set(6, 5, pal::INK), c.set(9, 5, pal::INK);
            c.polygon({{6, 7}, {9, 7}, {8, 11}, {7, 11}}, pal::Y1), c.hline(6, 9, 7, pal::O2);
            c.hline(4, 11, 13, a.mid);
            break;
        case 1:  // bear: ears on the top, a wide mouth of teeth
            c.rect(3, 0, 2, 2, w.dark), c.rect(11, 0, 2, 2, w.dark);
            c.rect(5, 4, 2, 2, a.mid), c.rect(9, 4, 2, 2, a.mid), c.set(6, 5, pal::INK), c.set(9, 5, pal::INK);
            c.rect(7, 7, 2, 2, pal::INK);
            c.rect(5, 10, 6, 3, pal::INK);
            // The upper teeth stand at x = 5, 7 and 9 and the lower ones at 6, 8 and 10, so that
            // the two rows interlock in the dark mouth.
            for (int x = 5; x < 11; x += 2) c.set(x, 10, pal::W), c.set(x + 1, 12, pal::W);
            break;
        case 2:  // frog: round eyes on its brow, a long smile
            c.ellipse(4, 2, 4, 4, a.mid), c.ellipse(8, 2, 4, 4, a.mid);
            c.rect(5, 3, 2, 2, pal::Y2), c.rect(9, 3, 2, 2, pal::Y2), c.set(6, 4, pal::INK), c.set(9, 4, pal::INK);
            c.line(4, 9, 6, 11, pal::INK), c.hline(6, 9, 11, pal::INK), c.line(9, 11, 11, 9, pal::INK);
            c.hline(4, 11, 13, a.dark);
            break;
        default:  // owl: great ringed eyes, a small beak, tufts on top
            c.set(4, 0, w.dark), c.set(11, 0, w.dark);
            c.ellipse(4, 3, 4, 4, a.mid), c.ellipse(8, 3, 4, 4, a.mid);
            c.rect(5, 4, 2, 2, pal::INK), c.rect(9, 4, 2, 2, pal::INK), c.set(5, 4, pal::W), c.set(9, 4, pal::W);
            c.polygon({{7, 7}, {8, 7}, {8, 10}, {7, 10}}, pal::O1);
            for (int x = 4; x < 12; x += 2) c.set(x, 12, w.dark), c.set(x + 1, 11, w.dark);  // carved feathers
            break;
    }
    return c;
}

Canvas furniture(const ItemRow& row) {
    std::string n = row.name, k = row.kind;
    // The seed comes from the name, so each painting keeps its scene from one run to the next and
    // two of the same size still differ.
    uint64_t seed = hashName(n);
    // The ramp for whole families such as beds, chairs and tables, read from the start of the name
    // or from a word after an underscore. The first match wins and wood is the rest. Items with a
    // line of their own below mostly name their ramp themselves.
    Ramp set = starts(n, "IRON") || has(n, "_IRON") ? IRON
               : starts(n, "GOLD") || has(n, "_GOLD") ? GOLD
               : starts(n, "TECHNO")                  ? TECHNO
               : starts(n, "GREAT")                   ? Ramp{pal::R3, pal::R2, pal::R1}
                                                      : WOOD;
    if (n == "WOOD_DOOR") return shape("door", WOOD);
    if (n == "GNOME_DOOR") return shape("round_door", WOOD);
    if (n == "WOOD_TRAPDOOR") return shape("trapdoor", WOOD);
    if (n == "IRON_DOOR") return shape("door", IRON);
    if (n == "GOLD_DOOR") return shape("door", GOLD);
    if (n == "TECHNO_DOOR") return shape("door", TECHNO);
    if (n == "WINDOW_DOOR") return shape("window_door", WOOD);
    if (n == "WORKBENCH") return shape("workbench", WOOD);
    if (n == "TECHNO_WORKBENCH") {
        Canvas c = shape("workshop", TECHNO);
        c.rect(5, 3, 2, 2, pal::C1);
        return c;
    }
    if (n == "WORKSHOP") return medStation();
    if (n == "FURNACE") return shape("furnace", STONE);
    if (n == "ANVIL") return shape("anvil", IRON);
    if (n == "ALCHEMICAL_TABLE") return shape("alchemy_table", WOOD);
    // Drawn by kind, so every bed shares the sprite: the frame follows the family's ramp, and the
    // name only picks the colour of the bedding.
    if (k == "BedItem" || k == "BedBigItem")
        return shape("bed", set, WOOD, n == "GREAT_BED" ? Ramp{pal::R3, pal::R2, pal::R1} : (n == "TECHNO_BED" ? CYAN : BLUE));
    if (n == "CHEST") return shape("chest", WOOD);
    if (n == "CHEST_GOLD") return shape("chest", GOLD);
    if (n == "TREASURE_CHEST") {
        Canvas c = shape("chest", Ramp{pal::R3, pal::R2, pal::R1});
        c.hline(2, 13, 6, pal::Y1);
        c.hline(2, 13, 11, pal::Y1);
        return c;
    }
    if (n == "LADDER") return shape("ladder", WOOD);
    if (n == "IRON_LADDER") return shape("ladder", IRON);
    if (n == "TORCH") return shape("torch", WOOD);
    if (n == "SMALL_TORCH") return shape("small_torch", WOOD);
    if (k == "ChairItem") return shape("chair", set);
    if (k == "TableItem") return shape("table", set);
    if (k == "SofaItem") return shape("sofa", set, WOOD, n == "GREAT_SOFA" ? RED : (n == "TECHNO_SOFA" ? CYAN : GREY));
    if (k == "BookcaseItem") return shape("bookcase", set);
    if (n == "CHANDELIER") return shape("chandelier", GOLD);
    if (n == "IRON_CHANDELIER") return shape("chandelier", IRON);
    if (n == "IRON_CHANDELIER_SMALL") return shape("chandelier_small", IRON).region(-2, -1, 16, 16);
    if (n == "LAMP") return shape("lamp", GOLD);
    if (n == "IRON_LAMP") return shape("hanging_lamp", IRON);
    if (n == "CANDELABRUM") return shape("candelabrum", GOLD);
    if (n == "BIG_CANDELSTICK") return shape("candlestick", GOLD);
    if (n == "TECHNO_TV") return shape("tv", TECHNO);
    if (n == "TVFORWALL") {
        Canvas c = shape("tv", TECHNO);
        c.rect(4, 1, 8, 3, Rgba{});
        c.rect(4, 11, 8, 2, Rgba{});
        return c;
    }
    if (n == "SHOP") return shape("stall", WOOD);
    if (n == "SHOP_EXCHANGE") return shape("exchange", GOLD);
    if (n == "BURNER") return shape("burner", IRON);
    if (n == "MARKER") return shape("sign", WOOD);
    if (n == "THRONE") return shape("throne", GOLD);
    if (n == "PILLAR") return shape("pillar", STONE);
    if (n == "STATUE") return shape("statue", STONE);
    if (n == "HERO_STATUE") {
        Canvas c = shape("statue", GOLD);
        // The statue's stone is made of fixed greys that the ramp passed in can't reach, so they
        // are exchanged one by one. None of the new colours is a grey still to be replaced, so the
        // three steps don't disturb each other.
        c.replace(pal::G4, pal::Y1), c.replace(pal::G5, pal::Y2), c.replace(pal::G6, pal::O2);
        return c;
    }
    if (n == "GARGOYLE") return shape("gargoyle", STONE);
    if (n == "SKULLS") return shape("skulls", WHITE);
    if (n == "CHICKEN_HOUSE") return shape("coop", WOOD);
    if (n == "SPACE_SHIP") return shape("spaceship", IRON);
    if (n == "LIGHTHOUSE_LAMP") return shape("lighthouse", IRON);
    if (n == "AQUARIUM") return shape("aquarium", BLUE);
    if (k == "ArmsRacksItem") {
        Canvas c = shape("rack", WOOD);
        if (n == "ARMS_RACKS_SECOND") c.rect(4, 2, 8, 1, pal::G4), c.replace(pal::Y1, pal::R3);
        return c;
    }
    if (n == "POSTER_HAMSTER") {
        // Three equal tones make the sheet one flat colour, whatever shading letters the sprite
        // uses, and the picture is then drawn on it.
        Canvas c = shape("poster", WOOD, WOOD, Ramp{pal::Y2, pal::Y2, pal::Y2});
        c.ellipse(5, 5, 6, 5, pal::O2), c.set(6, 6, pal::INK), c.set(9, 6, pal::INK), c.set(7, 8, pal::R3);
        return c;
    }
    if (n == "POSTER_ROCKET") {
        Canvas c = shape("poster", WOOD, WOOD, Ramp{pal::U1, pal::U1, pal::U1});
        c.rect(7, 4, 2, 5, pal::G6), c.set(7, 3, pal::R3), c.set(8, 3, pal::R3), c.set(7, 9, pal::O2),
            c.set(8, 9, pal::Y1), c.set(4, 4, pal::W), c.set(11, 7, pal::W);
        return c;
    }
    if (n == "PURPLE_HOME") return shape("house", WOOD, WOOD, PURPLE);
    if (n == "SURINOT_HOME") return shape("house", WOOD, WOOD, Ramp{pal::B4, pal::B3, pal::B2});
    if (n == "BLUETAIL_HOME") return nest();
    if (n == "BOOK_OF_MEMORIES") return shape("book", WOOD, WOOD, Ramp{pal::U3, pal::U2, pal::U1});
    if (n == "BOOK_OF_MEMORIES_PART2") return shape("book", WOOD, WOOD, Ramp{pal::N3, pal::N2, pal::N1});
    if (n == "BOOK_SHADOWS") return shape("book", WOOD, WOOD, PURPLE);
    if (n == "MECHANICAL_GUARD") {  // a clockwork sentry: the winding key stands out of its back
        // The key is added by coordinates to the right of the sprite, first as a gold bar and then
        // with darker pixels over its ends.
        Canvas c = shape("guard", IRON);
        c.set(12, 4, pal::O1);
        c.rect(13, 2, 2, 5, pal::Y1), c.set(14, 2, pal::O1), c.set(14, 6, pal::O1);
        return c;
    }
    if (n == "GARLANDS") return shape("garland", WOOD);
    if (n == "CHRISTMAS_TREE") return shape("xmas_tree_small", WOOD).region(-2, -3, 16, 16);
    if (n == "BIG_CHRISTMAS_TREE") return shape("xmas_tree", WOOD);
    if (n == "SPIKES_TRAP") return shape("spikes", IRON);
    if (n == "SAW_TRAP") return shape("saw_trap", IRON);
    if (n == "FIRE_TRAP") return shape("fire_trap", IRON);
    if (n == "FIREBALL_TRAP") return shape("fireball_trap", IRON);
    if (n == "ARROW_TRAP") return shape("arrow_trap", IRON);
    if (n == "SLIDING_PLATE_TRAP") return shape("plate_trap", IRON);
    if (n == "LOUVER") return shape("louver", WOOD);
    if (n == "SLUG_EGGS") return shape("eggs", WOOD);
    if (n == "SLUG") return shape("slug", WOOD);
    if (n == "WEB") return shape("web", WOOD);
    if (n == "PERESVET") return peresvetShape(5);
    if (starts(n, "TOTEMS_")) return totem(n.back() - '0');
    if (starts(n, "ENERGY_BEAM_")) return shape("beam", IRON, WOOD, colourWord(n));
    if (k == "BannerItem") return shape("banner", WOOD, WOOD, colourWord(n));
    if (n == "BOUQUET_ROSES") return shape("bouquet", WOOD, WOOD, RED);
    if (n == "BIG_BOUQUET_RANDOM") {
        Canvas c = shape("bouquet", WOOD, WOOD, YELLOW);
        c.set(5, 2, pal::R3), c.set(9, 2, pal::U3), c.set(4, 4, pal::P3), c.set(10, 4, pal::R3);
        return c;
    }
    // The kind sets the size and the frame's colour, and the seed sets the scene. Every size has
    // to fit 16 x 16, since painting() centres the picture in the tile.
    if (k == "SmallPictureItem") return painting(8, 8, seed, pal::Y1);
    if (k == "MediumPictureItem") return painting(12, 10, seed, pal::B3);
    if (k == "BigHorPictureItem") return painting(14, 9, seed, pal::B2);
    if (k == "BigVerPictureItem") return painting(9, 14, seed, pal::B2);
    if (k == "VeryBigPictureItem") return painting(14, 13, seed, pal::Y1);
    return Canvas();
}

// Ore lodged in a stone block: a few clusters of the ore's colour with a glint each.
Canvas oreBlock(Rgba ore, Rgba glint, uint64_t seed) {
    // The stone beneath is speckled from the ore's own seed, so the blocks differ in more than the
    // colour of their clusters.
    Canvas c = block("STONE", seed);
    const Pt clusters[] = {{3, 3}, {9, 4}, {5, 9}, {10, 10}};
    for (const Pt& p : clusters) {
        // Each cluster is 3 x 2 with two more pixels below on the right, and the glint replaces
        // its first corner. The one furthest out, at (10, 10), ends at (12, 12), so none of them
        // touches the block's shaded rim.
        c.rect(p.x, p.y, 3, 2, ore);
        c.rect(p.x + 1, p.y + 2, 2, 1, ore);
        c.set(p.x, p.y, glint);
    }
    return c;
}

// A young plant: a stem and two pairs of leaves in its own green, a bud of its crop's colour.
Canvas sprout(Ramp leaf, Rgba bud) {
    Canvas c(16, 16);
    c.vline(7, 7, 13, leaf.dark);
    c.rect(4, 9, 3, 2, leaf.mid), c.rect(8, 9, 3, 2, leaf.mid);
    c.rect(5, 6, 2, 2, leaf.light), c.rect(8, 6, 2, 2, leaf.light);
    // A bud with zero alpha means that there is none, which is what the crops pass when they show
    // their fruit at the soil instead.
    if (bud.a) c.rect(7, 4, 2, 2, bud);
    c.hline(4, 11, 14, pal::B2);  // the soil it stands in
    c.hline(5, 10, 13, pal::B3);
    return c;
}

// Tiles of the planet that no recipe makes: the core, bedrock, ores, fields, wild growth, crops.
Canvas natural(const ItemRow& row) {
    // Tried before the other drawings in itemShape's list, with whole names only, so it can't take
    // an item by accident. Ores and bedrock go through block() and get its rim, while the core and
    // the field are speckled directly and keep a clear outer ring.
    std::string n = row.name;
    uint64_t seed = hashName(n);
    if (n == "CORE") {
        Canvas c(16, 16);
        Dice d(seed);
        speckle(c, d, pal::R3, pal::O2, pal::R2, 0.3, 0.2);
        c.ellipse(4, 4, 8, 8, pal::O2);
        c.ellipse(5, 5, 6, 6, pal::Y1);
        c.rect(7, 7, 2, 2, pal::Y2);
        return c;
    }
    if (n == "BEDROCK") return block("BEDROCK", seed);
    if (n == "COAL_ORE_BLOCK") return oreBlock(pal::G1, pal::G3, seed);
    if (n == "IRON_ORE_BLOCK") return oreBlock(pal::S2, pal::S1, seed);
    if (n == "GOLD_ORE_BLOCK") return oreBlock(pal::Y1, pal::Y2, seed);
    if (n == "DIAMOND_ORE_BLOCK") return oreBlock(pal::C1, pal::W, seed);
    if (n == "FIRE_IRON_ORE_BLOCK") return oreBlock(pal::R3, pal::O2, seed);
    if (n == "PLOWED_DIRT") {  // dark tilled soil in mounded rows
        Canvas c(16, 16);
        Dice d(seed);
        speckle(c, d, pal::B2, pal::B1, pal::B3, 0.25, 0.1);
        for (int row = 0; row < 3; ++row) {  // lumps of turned earth, each row a little offset
            const int y = 2 + row * 5;
            // The middle row starts one pixel further right, so the lumps don't stand in columns.
            // Each lump has a lit top and a dark line under it, and these lines together read as
            // furrows.
            for (int x = 1 + row % 2; x < 14; x += 4) {
                c.ellipse(x, y, 4, 3, pal::B3);
                c.hline(x + 1, x + 2, y, pal::B4);
                c.hline(x, x + 3, y + 3, pal::B1);
            }
        }
        return c;
    }
    if (n == "TALL_GRASS") {
        Canvas c(16, 16);
        // The top row of each blade, so a smaller number means a taller blade: the fourth, at x =
        // 8, runs from row 2 down to 14. The loop reads exactly seven entries.
        const int tops[] = {6, 3, 8, 2, 5, 4, 7};
        for (int i = 0; i < 7; ++i) {
            const int x = 2 + 2 * i;
            c.vline(x, tops[i], 14, i % 2 ? pal::N3 : pal::N2);
            c.set(x, tops[i], pal::N4);
        }
        return c;
    }
    if (n == "FLOWER_SEEDLING") return sprout(GREEN, pal::Y1);
    if (n == "GILLIWEED_SEEDLING") return sprout(CYAN, Rgba{});
    if (n == "CARROT_SEEDLING") {  // the orange root shows at the soil
        Canvas c = sprout(GREEN, Rgba{});
        c.rect(6, 12, 4, 2, pal::O2);
        c.set(6, 12, pal::Y1);
        return c;
    }
    if (n == "PUMPKIN_SEEDLING") {  // a small pumpkin already sits at the stem's foot
        Canvas c = sprout(Ramp{pal::N4, pal::N2, pal::N1}, Rgba{});
        c.ellipse(8, 10, 5, 4, pal::O2);
        c.set(9, 10, pal::O1), c.set(10, 11, pal::Y1);
        return c;
    }
    if (n == "EGGPLANT_SEEDLING") return sprout(GREEN, pal::P2);
    if (n == "CARROT_PLANT") {
        Canvas c = shape("carrot", ORANGE);
        c.hline(1, 14, 15, pal::B2);
        return c;
    }
    if (n == "PUMPKIN_PLANT") {
        Canvas c = shape("pumpkin", ORANGE);
        c.hline(1, 14, 15, pal::B2);
        return c;
    }
    if (n == "EGGPLANT_PLANT") {
        Canvas c = shape("eggplant", PURPLE);
        c.hline(1, 14, 15, pal::B2);
        return c;
    }
    if (n == "TREE") {
        Canvas c(16, 16);
        c.rect(7, 9, 2, 6, pal::B3);
        c.vline(7, 9, 14, pal::B2);
        c.ellipse(2, 1, 12, 10, pal::N2);
        c.ellipse(3, 1, 9, 7, pal::N3);
        c.ellipse(4, 2, 4, 3, pal::N4);
        return c;
    }
    if (n == "BIG_WEB") {  // the cave's great web: the small one with a second ring and longer anchors
        // The extra ring and the two anchors are drawn over the common web in the same pale grey,
        // so that they read as more threads of it.
        Canvas c = shape("web", WHITE);
        c.ring(3, 3, 10, 10, 1, pal::G6);
        c.line(0, 0, 3, 3, pal::G6), c.line(15, 0, 12, 3, pal::G6);
        return c;
    }
    if (n == "STALACTITE") {
        Canvas c(16, 16);
        c.rect(2, 1, 12, 2, pal::G3);
        c.polygon({{3, 3}, {12, 3}, {8, 14}}, pal::G4);
        c.polygon({{4, 3}, {8, 3}, {8, 12}}, pal::G5);
        return c;
    }
    if (n == "CRYSTAL_LIFE") return shape("gem", RED, WOOD, PINK);
    if (n == "SLUG_COLUMN") {  // a column grown by slugs, glowing in its grooves
        Canvas c = shape("pillar", ORANGE);
        // Tinting comes before the grooves, which would lose their bright yellow if the whole
        // column were tinted after them.
        c.tint(pal::O1, 0.55);
        for (int y = 3; y < 14; y += 3) c.hline(6, 9, y, pal::Y2);
        return c;
    }
    if (n == "GARGOYLE_PEDESTAL") {
        Canvas c(16, 16);
        c.rect(1, 12, 14, 3, pal::G3);
        c.rect(3, 5, 10, 7, pal::G4);
        c.rect(2, 3, 12, 2, pal::G5);
        c.vline(5, 6, 11, pal::G3), c.vline(10, 6, 11, pal::G3);
        return c;
    }
    return Canvas();
}

// The last list before the weapons, matched by whole names. A plant missing here falls through to
// weapon() and ends in its exception.
Canvas plant(const ItemRow& row) {
    std::string n = row.name;
    if (n == "ROSE") return shape("flower", WOOD, WOOD, RED);
    if (n == "TULPAN") return shape("tulip", WOOD, WOOD, PINK);
    if (n == "LETOCH") return shape("flower", WOOD, WOOD, BLUE);
    if (n == "RED_MUSHROOM") return shape("mushroom", WOOD, WOOD, RED);
    if (n == "BLUE_MUSHROOM") return shape("mushroom", WOOD, WOOD, BLUE);
    if (n == "GELINEYA") return shape("mushroom", WOOD, WOOD, YELLOW);
    if (n == "WITCHES_MUSHROOM") return shape("mushroom", WOOD, WOOD, PURPLE);
    if (n == "FIREFLOWER") return shape("tulip", WOOD, WOOD, ORANGE);
    if (n == "TREE_SEEDLING") return shape("sapling", WOOD);
    if (n == "BLUE_CORAL") return shape("coral", WOOD, WOOD, CYAN);
    if (n == "GREEN_CORAL") return shape("coral", WOOD, WOOD, GREEN);
    return Canvas();
}

// Returns a reference into the static table, which stays valid for good. A number that isn't there
// throws, so a mistyped item stops the run instead of giving a blank picture.
const ItemRow& rowOf(int id) {
    for (const auto& r : ITEM_ROWS)
        if (r.id == id) return r;
    throw std::runtime_error("no item " + std::to_string(id));
}

// Walls and surfaces use different words for the same wood: WOOD is the log and PLANKED the dark
// boards. Any other name goes through unchanged, so it has to be the name of a surface, or
// surface() throws.
std::string wallMaterial(const std::string& wallName) {
    if (wallName == "WOOD") return "LOG";
    if (wallName == "PLANKED") return "DARK_PLANKS";
    if (wallName == "WOOD_PLANKS") return "PLANKS";
    if (wallName == "METAL") return "METAL";
    return wallName;
}

// Says which items are plain full blocks and which surface each of them wears, by whole names.
// itemShape goes on to the other drawings when the result is empty.
std::string blockMaterial(const std::string& n) {
    static const std::map<std::string, std::string> m = {
        {"OBSIDIAN", "OBSIDIAN"}, {"STONE", "STONE"}, {"DIRT", "DIRT"}, {"SAND", "SAND"}, {"CLAY", "CLAY"},
        {"GRASS", "GRASS"}, {"LEAVES", "LEAVES"}, {"WOOD", "LOG"}, {"BRICK", "BRICK"}, {"GLASS", "GLASS"},
        {"FLEECE", "FLEECE"}, {"STONE_BRICK", "STONE_BRICK"}, {"COBBLESTONE", "COBBLESTONE"},
        {"MOSS_STONE_BRICK", "MOSS_STONE_BRICK"}, {"OBSIDIAN_BRICK", "OBSIDIAN_BRICK"}, {"GLASS_BLUE", "GLASS_BLUE"},
        {"GLASS_RED", "GLASS_RED"}, {"WHITE_BRICK", "WHITE_BRICK"}, {"WOOD_PLANKS", "PLANKS"}, {"METAL", "METAL"},
        {"MOSS_METAL_BLOCK", "MOSS_METAL"}, {"TILE_DESIGNER_CAGE", "DESIGNER_CAGE"},
        {"TILE_DESIGNER_BLACK", "DESIGNER_BLACK"}, {"TILE_DESIGNER_WHITE", "DESIGNER_WHITE"},
        {"TILE_DESIGNER_RED", "DESIGNER_RED"}, {"TILE_DESIGNER_GREEN", "DESIGNER_GREEN"},
        {"TILE_DESIGNER_BLUE", "DESIGNER_BLUE"}, {"TILE_DESIGNER_YELLOW", "DESIGNER_YELLOW"},
    };
    auto it = m.find(n);
    return it == m.end() ? "" : it->second;
}

// The names of plates differ from their surfaces, so each needs an entry: WOOD_PLATE wears PLANKS,
// and TECHNO_PLATE has a surface made only for it.
std::string plateMaterial(const std::string& n) {
    static const std::map<std::string, std::string> m = {
        {"WOOD_PLATE", "PLANKS"}, {"STONE_PLATE", "STONE"}, {"BRICK_PLATE", "BRICK"},
        {"STONE_BRICK_PLATE", "STONE_BRICK"}, {"OBSIDIAN_PLATE", "OBSIDIAN"}, {"WHITE_BRICK_PLATE", "WHITE_BRICK"},
        {"METAL_PLATE", "METAL"}, {"TILE_PLATE", "TILE"}, {"GOLD_PLATE", "GOLD"}, {"BRONZE_PLATE", "BRONZE"},
        {"TECHNO_PLATE", "TECHNO_PLATE"}, {"PLATE_DESIGNER_BLACK", "DESIGNER_BLACK"},
        {"PLATE_DESIGNER_WHITE", "DESIGNER_WHITE"}, {"PLATE_DESIGNER_RED", "DESIGNER_RED"},
        {"PLATE_DESIGNER_GREEN", "DESIGNER_GREEN"}, {"PLATE_DESIGNER_BLUE", "DESIGNER_BLUE"},
        {"PLATE_DESIGNER_YELLOW", "DESIGNER_YELLOW"},
    };
    auto it = m.find(n);
    return it == m.end() ? "" : it->second;
}

}  // namespace

// The peresvet, its leaves opened `open` steps of 5 around a yellow heart: shut (0 or 1) it is a
// green bud. The world's plant opens through these steps; the icon shows it open.
Canvas peresvetShape(int open) {
    Canvas c(16, 16);
    c.line(8, 15, 8, 7, pal::N2);
    c.set(7, 11, pal::N3), c.set(9, 12, pal::N3);
    // With two steps or more the leaves stand in a ring of five, the first pointing straight up
    // because a quarter turn is taken off the angle. The radius is 0.7 a step: at 2 the top leaf
    // starts at row 4, and at 5 the radius of 3.5 rounds to 4 and lifts it to row 1.
    if (open <= 1) c.ellipse(6, 3, 5, 5, pal::N3);
    else
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            c.ellipse(7 + int(std::lround(open * 0.7 * std::cos(a))), 5 + int(std::lround(open * 0.7 * std::sin(a))), 3, 3,
                      pal::N4);
        }
    // Set last, so that no leaf covers it, and set in the bud as well.
    c.set(8, 6, pal::Y2);
    return c;
}

// Lets other drawings use the same metals as the icons. A name it doesn't know gives iron, as it
// does here.
Ramp materialRamp(const std::string& name) { return toolMaterial(name); }

// The result keeps the small sprite's own size, so a caller has to ask for its width and height. A
// tool without a small variant throws.
Canvas smallToolShape(const std::string& tool, const std::string& material) {
    return shape(tool + "_small", toolMaterial(material));
}

// Sorts an item to its drawing, with the order as part of the rule. Walls, plates and branches go
// by kind, storage blocks by a word in the name, then come plain blocks and armour, and last the
// lists of names. The result is bare: no shading, outline or doubling, so that it can still be
// resized.
Canvas itemShape(int itemId) {
    const ItemRow& row = rowOf(itemId);
    std::string n = row.name, k = row.kind;
    uint64_t seed = hashName(n);
    // The prefix is nine characters long and the wall's name follows it: WallItem:PLANKED gives
    // PLANKED, which wallMaterial turns into DARK_PLANKS.
    if (starts(k, "WallItem:")) return wall(wallMaterial(k.substr(9)), seed);
    if (k == "PlateItem") return plate(plateMaterial(n), seed);
    if (k.find("BranchTree") != std::string::npos) return branch(row);
    if (n == "TILEROOF") return shape("roof", WOOD);
    if (has(n, "_STORAGE")) {
        Canvas c = block("STONE", seed);
        if (starts(n, "DIAMOND")) {
            c.rect(1, 1, 14, 14, pal::G2);
            // Four gems in a square, 7 pixels apart in both directions, on a plain dark face that
            // replaces the stone.
            for (int i = 0; i < 4; ++i) c.blit(shape("gem_small", DIAMOND), 0 + (i % 2) * 7, 0 + (i / 2) * 7);
            return c;
        }
        ingots(c, starts(n, "IRON") ? IRON : starts(n, "GOLD") ? GOLD : starts(n, "FIRE") ? FIRE : BRONZE);
        return c;
    }
    std::string bm = blockMaterial(n);
    // Has to come before the lists: TILE_DESIGNER_CAGE is a block, but the word CAGE in its name
    // would make consumable() draw an animal's cage.
    if (!bm.empty()) return block(bm, seed);
    if (k.find("ArmorItem") != std::string::npos || k.find("Helmet") != std::string::npos ||
        k.find("Armor") != std::string::npos || k.find("Legs") != std::string::npos)
        return armour(row);
    // Each function answers with a canvas of zero width when the item isn't its own, and the first
    // real picture is taken. weapon() stays outside the list because it throws instead of passing
    // an item on.
    for (auto draw : {natural, material, consumable, furniture, plant}) {
        Canvas c = draw(row);
        if (c.width()) return c;
    }
    return weapon(row);
}

// A 16 x 16 shape leaves here as 32 x 32, the size that grips and slots are measured in.
Canvas itemIcon(int itemId) { return finish(itemShape(itemId), 2); }

namespace {
// Where the catalogue puts the hand on the item's picture, if it is ever held.
std::optional<HandPosition> gripOf(int itemId) {
    // The catalogue has to be filled before ITEMS is read. A static set by a lambda does this
    // once, on the first call, however many items follow, and the value it holds serves no other
    // purpose. Item is initialised last, after the other four tables.
    static const bool built = [] {
        Wall::staticInit();
        Block::staticInit();
        Modification::staticInit();
        Buff::staticInit();
        Item::staticInit();
        return true;
    }();
    (void)built;
    // An id outside the catalogue throws from at(). An empty place in it counts as an item without
    // a grip, which then gets its ordinary icon.
    const Item* item = Item::ITEMS.at(size_t(itemId));
    return item ? item->positionInHand : std::nullopt;
}

// The shape's pixel nearest its bottom-left corner, where handles end, and the cell above and
// right of it: the middle of the grip rather than the pommel.
Pt hiltOf(const Canvas& shape) {
    // The corner is found as the largest y - x. The search starts below any value a pixel can
    // have, so the first painted one always counts, and the preset corner is only used for an
    // empty picture. For the greatsword the pommel at (0, 15) wins, and the grip becomes (1, 14).
    Pt end{0, shape.height() - 1};
    int best = -shape.width();
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (!shape.get(x, y).clear() && y - x > best) best = y - x, end = {x, y};
    return {end.x + 1, end.y - 1};
}
}  // namespace

Canvas heldItemPicture(int itemId) {
    const std::optional<HandPosition> grip = gripOf(itemId);
    // A grip that lies within 32 x 32 already fits the normal icon, and items that are never held
    // have none. Only a grip beyond that on either axis needs the larger drawing.
    if (!grip || (grip->x <= 32 && grip->y <= 32)) return itemIcon(itemId);
    // The long weapons hold their hand far down the picture: the shape is drawn larger, to a
    // picture a little taller than the grip, before shading and outline, so the outline stays as
    // thin as every other item's; then moved to put its hilt on the grip.
    const Canvas shape = itemShape(itemId);
    const Pt hilt = hiltOf(shape);
    // Grips are given in doubled pixels, so they are halved to compare with the shape. A grip at y
    // = 50 is 25 small pixels down, and with 1.5 to spare it asks for 26.5 / 16, about 1.66 times
    // the size.
    const double wanted = (grip->y / 2.0 + 1.5) / shape.height();
    // The scale is rounded to quarters and never falls below 1. The 1.66 above gives 6.6 quarters,
    // so 7, and a side of 16 * 7 / 4 = 28.
    const int quarters = std::max(4, int(std::lround(wanted * 4)));
    const int side = shape.width() * quarters / 4;
    const Canvas large = shape.sampled(side, side);
    // The bounds start inside out, so the first painted pixel sets all four. They hold the item
    // itself without its empty margin, and both the shift and the size below depend on them.
    int minX = side, minY = side, maxX = 0, maxY = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (!large.get(x, y).clear())
                minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    const double scale = quarters / 4.0;
    // Never cut the item: a grip nearer the edge than the hilt moves the hand a pixel along it.
    const int dx = std::max(1 - minX, int(std::lround(grip->x / 2.0 - (hilt.x + 0.5) * scale)));
    // The same for the height. With the grip at 50, a hilt in row 14 and a scale of 1.75, the
    // shift is 25 - 25.375, which rounds to 0, and an item that starts in row 0 is still moved
    // down to 1.
    const int dy = std::max(1 - minY, int(std::lround(grip->y / 2.0 - (hilt.y + 0.5) * scale)));
    // Wide enough for the item with one free pixel behind it: a last column of 27 gives a width of
    // 29. The second value makes sure that the grip itself also lies inside the picture, even
    // where the item ends before it.
    Canvas c(std::max(dx + maxX + 2, (grip->x + 1) / 2 + 1), std::max(dy + maxY + 2, (grip->y + 1) / 2 + 1));
    c.blit(large, dx, dy);
    // Shading and outline follow the enlargement here, and only the doubling comes after them, so
    // the outline is as wide as on an ordinary icon.
    return finish(c, 2);
}

// Unlike a lookup by number, an unknown name isn't an error here and gives an empty canvas, which
// a caller can tell by its zero width.
Canvas itemShapeNamed(const std::string& name) {
    for (const auto& r : ITEM_ROWS)
        if (name == r.name) return itemShape(r.id);
    return Canvas();
}

// The bare face without the rim and edge that block() adds, for callers that build something else
// from the material. It throws for an unknown one.
Canvas materialSurface(const std::string& material, uint64_t seed) { return surface(material, seed); }

Canvas drawItemIcon(const ImageEntry& entry) { return itemIcon(entry.number); }

namespace {
// Items that shine in the dark: their bright pixels are drawn again untinted by the light.
constexpr int GLOWING_ITEMS[] = {268, 298, 299, 315, 316, 320, 321, 357, 458, 1028, 1031, 1047, 1052, 1057,
                                 1063, 1068, 1077, 1082, 1087, 1096, 1205, 1238, 1239, 1240};

// The icon's brightest pixels, kept where they are; everything else clear.
Canvas glowOf(const Canvas& icon) {
    // The layer has the icon's own size and positions, so it can be laid exactly over it.
    Canvas light(icon.width(), icon.height());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            Rgba c = icon.get(x, y);
            if (c.clear()) continue;
            // The limit is an average of 170 over the three channels, a sum of 510: (255, 200, 60)
            // makes 515 and shines, while (240, 160, 80) makes 480 and stays dark.
            if (int(c.r) + int(c.g) + int(c.b) >= 3 * 170) light.set(x, y, c);
        }
    return light;
}
}  // namespace

// Three discs, one over the other, each hiding the middle of the last. The core is 4 wide and
// starts at side / 2 - 2, which centres it only for an even side: at 10 it covers 3 to 6. The
// white glint sits above its top left corner.
Canvas experienceOrb(int side, Rgba rim, Rgba body, Rgba core) {
    Canvas c(side, side);
    c.ellipse(0, 0, side, side, rim);
    c.ellipse(1, 1, side - 2, side - 2, body);
    c.ellipse(side / 2 - 2, side / 2 - 2, 4, 4, core);
    c.set(side / 2 - 2, 2, pal::W);
    c.set(side / 2 - 1, 2, pal::W);
    c.set(side / 2 - 3, 3, pal::W);
    return c;
}

// Every row of the table is drawn, so a single item without a drawing throws and no atlas is made.
// The pictures of one item are joined by their names alone: the glow of item_298 is
// item_light_298.
std::vector<NamedPicture> drawItemsAtlas() {
    std::vector<NamedPicture> out;
    out.push_back({"experience_mob", finish(experienceOrb(10, pal::N2, pal::N3, pal::N4), 2, false)});
    out.push_back({"experience_boss", finish(experienceOrb(12, pal::O1, pal::Y1, pal::Y2), 2, false)});
    for (const auto& row : ITEM_ROWS) {
        // The atlas holds what the hand draws; the interface's slots show the 32 x 32 icon.
        Canvas icon = heldItemPicture(row.id);
        // The icon is copied into the list and not moved, because the glow is still to be made
        // from it.
        out.push_back({"item_" + std::to_string(row.id), icon});
        if (std::find(std::begin(GLOWING_ITEMS), std::end(GLOWING_ITEMS), row.id) != std::end(GLOWING_ITEMS))
            out.push_back({"item_light_" + std::to_string(row.id), glowOf(icon)});
    }
    // Adds the animation frames, whose names carry a frame number after the item's, so they stand
    // beside the plain pictures and don't replace them.
    addHeldItemPictures(out);
    return out;
}

// The order matters: shading first, so that the outline isn't shaded with the item, and scaling
// last, so that an outline drawn at the small size grows with the picture. The canvas is taken by
// value, so the caller's shape stays as it was. Flames and orbs switch the shading off and keep
// their flat colours.
Canvas finish(Canvas small, int factor, bool shading) {
    if (shading) small.shade();
    small.outline();
    return small.scaled(factor);
}

}  // namespace tessaly::imagegen
