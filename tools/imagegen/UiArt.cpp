// The interface's own pictures: cursors, buttons, tabs, scroll pieces, panels, bars, frames,
// badges, row strips and the lobby's backdrop.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "Art.h"
#include "ArtChecks.h"

namespace tessaly::imagegen {

namespace {

// A substring test that matches anywhere in the name, so where names overlap the order of the
// tests decides. A search for "_1" is also true for a name with "_12" in it. Use == where one
// exact container is meant.
bool has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// Panel and button tones.
const Ramp WOODEN{pal::B4, pal::B2, pal::B1};
// A Ramp lists its tones as light, middle, dark. This one fills the inside of the panel bodies and
// is the default ramp of a well, so a change here shifts both together.
const Ramp INSIDE{rgb(0x3a3548), rgb(0x2b2838), rgb(0x1f1c29)};
const Ramp GREENB{pal::N4, pal::N3, pal::N1};
const Ramp REDB{pal::R4, pal::R3, pal::R1};
const Ramp BLUEB{pal::U4, pal::U3, pal::U1};
const Ramp GOLDB{pal::Y2, pal::Y1, pal::O1};
const Ramp STONEB{pal::G5, pal::G4, pal::G2};
// Replaces a button's or tab's own ramp in the disabled state, whatever colour it has in the
// others.
const Ramp GREYB{pal::G4, pal::G3, pal::G2};

// --- building blocks ---------------------------------------------------------------------------

// A raised plate: outline, a light rim at the top and left, a dark rim at the bottom and right.
void plate(Canvas& c, int x, int y, int w, int h, Ramp r, int radius = 2) {
    // The four fills are nested and each covers most of the last, so their order makes the rims.
    // With h = 20 the light fill ends at row 17 and leaves row 18 dark, just above the ink row 19.
    c.roundRect(x, y, w, h, radius, pal::INK);
    // A radius of 0 is allowed: the clamp stops the inner corners from getting a radius of -1.
    c.roundRect(x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1), r.dark);
    c.roundRect(x + 1, y + 1, w - 2, h - 3, std::max(0, radius - 1), r.light);
    c.roundRect(x + 2, y + 2, w - 4, h - 5, std::max(0, radius - 1), r.mid);
}

// The inside of the panel being drawn on this thread: a well cut there must leave the frame and
// its trim whole.
struct Area {
    // Held as x, y, width and height in canvas pixels, without the frame.
    Box box{0, 0, 0, 0};
    // False until a panel body has been drawn; while it is false, well() cuts without any check.
    bool set = false;
};
// Written at the end of panelBody, read by well and cleared by drawNamedPanel on entry and exit.
// It is kept per thread so that pictures drawn side by side on several threads do not test their
// wells against each other's panels.
thread_local Area panelInside;

// A sunk well: darker than the surface it is cut in, shadowed at the top and left, lit at the
// bottom and right.
void well(Canvas& c, int x, int y, int w, int h, Ramp r = INSIDE) {
    // wellFault answers with an empty string when the well fits. Any other answer is thrown and
    // ends the drawing of this picture, so a wrong coordinate shows up as an error and not as a
    // damaged frame. Pictures built on plate, rect or book leave the box unset and skip this test.
    if (panelInside.set)
        if (const std::string fault = wellFault(panelInside.box, {x, y, w, h}); !fault.empty()) throw std::runtime_error(fault);
    // Three fills, each covering part of the one before. In a 32 px slot at 0, 0 the lit tone
    // survives in column 31 and row 31, ink survives in row 0 and column 0, and the dark floor
    // takes 1 to 30 both ways. Another order would lose the edges.
    c.rect(x, y, w, h, mix(r.light, pal::W, 0.15));
    c.rect(x, y, w - 1, h - 1, pal::INK);
    c.rect(x + 1, y + 1, w - 2, h - 2, mix(r.dark, pal::INK, 0.25));
    // These two shadows lie on the floor itself, one pixel inside the ink, so they have to follow
    // the floor's fill.
    c.hline(x + 1, x + w - 2, y + 1, mix(r.dark, pal::INK, 0.55));
    c.vline(x + 1, y + 1, y + h - 2, mix(r.dark, pal::INK, 0.45));
}

void rivet(Canvas& c, int x, int y) {
    // x and y are the top left corner of a 3 x 3 mark, not its centre. Light tones at the upper
    // left and a dark one at the lower right make it look raised.
    c.rect(x, y, 3, 3, pal::O1);
    c.set(x, y, pal::Y2);
    c.set(x + 1, y, pal::Y1), c.set(x, y + 1, pal::Y1);
    c.set(x + 2, y + 2, pal::B1);
}

// A dialog or window body: a wooden frame lit from above with a gold trim round a dark, faintly
// woven inside that sinks under the frame's edge; rivets in the corners where the frame is wide
// enough to hold them.
void panelBody(Canvas& c, int x, int y, int w, int h, Ramp frameR = WOODEN, int border = 10) {
    // The whole area is first filled as a plate, middle included; the steps below repaint it from
    // the frame inwards, so they cannot be reordered freely.
    plate(c, x, y, w, h, frameR, 4);
    for (int j = 2; j < h - 3; ++j) {  // the frame darkens towards the bottom
        const double t = double(j) / h;
        // t runs from 0 at the top to nearly 1 at the foot. In the lower half the share of the
        // dark tone grows from 0: at t = 0.75 it is 0.25 * 0.6 = 0.15, so the frame stays close to
        // its middle tone even at the bottom.
        const Rgba tone = t < 0.5 ? mix(frameR.light, frameR.mid, 0.55 + t) : mix(frameR.mid, frameR.dark, (t - 0.5) * 0.6);
        // Just the pixels that still hold the exact middle tone are changed, which spares the
        // outline and the light and dark rims of the plate. This must run before the grain, whose
        // strokes have a different colour and would be left out.
        for (int i = 2; i < w - 2; ++i)
            if (c.get(x + i, y + j) == frameR.mid) c.set(x + i, y + j, tone);
    }
    // Nothing but the panel's size feeds the seed, so neither its name nor its colours alter the
    // grain.
    Dice d(uint64_t(w) * 131 + h);
    for (int i = 0; i < (w + h) / 3; ++i) {  // grain on the frame
        int gx = x + 3 + d.range(0, w - 7), gy = y + 3 + d.range(0, h - 7);
        // Both positions are drawn before this test, so strokes that are dropped still use up
        // throws. An accepted stroke may run a few pixels past the frame's inner edge; the trim,
        // the ink line and the inside painted next cover that end.
        bool onFrame = gx < x + border - 2 || gx >= x + w - border + 2 || gy < y + border - 2 || gy >= y + h - border + 2;
        if (onFrame) c.hline(gx, gx + d.range(1, 4), gy, mix(frameR.mid, pal::INK, 0.22));
    }
    int ix = x + border, iy = y + border, iw = w - 2 * border, ih = h - 2 * border;
    // The trim needs 3 px outside the inside area. With a border of 6 the columns from the left
    // are ink, light rim, wood, two of trim, ink, and then the inside at column 6; a thinner
    // border would put the trim on the outline or rim.
    if (border >= 6) {
        c.frame(ix - 3, iy - 3, iw + 6, ih + 6, pal::O1);
        c.frame(ix - 2, iy - 2, iw + 4, ih + 4, pal::Y1);
    }
    // Drawn for any border width, so the inside has an ink edge even where the frame is too thin
    // for trim.
    c.frame(ix - 1, iy - 1, iw + 2, ih + 2, pal::INK);
    for (int j = 0; j < ih; ++j) {
        // The colour fades from the light tone at the top to the dark one at the foot.
        Rgba row = mix(INSIDE.light, INSIDE.dark, double(j) / std::max(1, ih));
        // Pixels where i + j is a multiple of 4 are a little darker and line up as diagonals; that
        // is the weave.
        for (int i = 0; i < iw; ++i) c.set(ix + i, iy + j, ((i + j) % 4 == 0) ? mix(row, pal::INK, 0.12) : row);
    }
    for (int k = 0; k < 3; ++k) {  // the frame's shadow on the inside
        // The share of ink falls from 0.5 to 0.35 to 0.2 over three rows. The left side gets just
        // the first two steps, as the light is meant to come from above.
        const Rgba shadow = mix(INSIDE.dark, pal::INK, 0.5 - 0.15 * k);
        c.hline(ix, ix + iw - 1, iy + k, shadow);
        if (k < 2) c.vline(ix + k, iy, iy + ih - 1, shadow);
    }
    if (border >= 9) {
        // Sets the 3 px rivet between the outline and the trim. With a border of 10, r0 is 2: the
        // rivet takes columns 2 to 4 and the trim begins at column 7. With 9 it takes 1 to 3 and
        // the trim begins at 6.
        const int r0 = (border - 6) / 2;
        rivet(c, x + r0, y + r0), rivet(c, x + w - 3 - r0, y + r0), rivet(c, x + r0, y + h - 3 - r0),
            rivet(c, x + w - 3 - r0, y + h - 3 - r0);
    }
    // From here on a well is tested against this box, so the body has to be drawn before the wells
    // that belong to it.
    panelInside = {{ix, iy, iw, ih}, true};
}

// The plate on which a dialog's title is written.
// Dark enough that the pale, black-stroked captions stand out on it in every script.
void titlePlate(Canvas& c, int x, int y, int w, int h) {
    plate(c, x, y, w, h, Ramp{pal::B4, pal::B2, pal::B1}, 1);
    // plate leaves one light row at h - 3, under its middle tone. This line dims that row between
    // the rounded ends.
    c.hline(x + 4, x + w - 5, y + h - 3, mix(pal::B2, pal::INK, 0.3));
}

// The grids of slots are laid out 34 px apart, so wells of 32 px leave a gap of 2 px between
// neighbours.
void slotWell(Canvas& c, int x, int y, int size = 32) { well(c, x, y, size, size); }

// Stacks the states of a picture from top to bottom with one empty row between them. Four frames
// of height 20 give 4 * 20 + 3 = 83 rows, and frame 2 starts at row 2 * 21 = 42. There must be at
// least one frame, as zero would ask for a height of -1.
Canvas strip(int w, int h, int frames, const std::function<void(Canvas&, int)>& face) {
    Canvas c(w, frames * h + frames - 1);
    for (int f = 0; f < frames; ++f) {
        // Each frame starts from a fresh canvas of its own and is copied in afterwards, so a face
        // draws from 0, 0 and cannot spill into the frame above or below. The faces run in order
        // before strip returns, which is why callers may capture locals by reference.
        Canvas one(w, h);
        face(one, f);
        c.blit(one, 0, f * (h + 1));
    }
    return c;
}

// Turns a picture into its disabled form and leaves the original as it was. The alpha of each
// pixel is kept, so the shape and its see-through parts do not change.
Canvas greyed(const Canvas& c) {
    Canvas out = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Rgba p = c.get(x, y);
            // The weights 3, 5 and 2 add up to 10, so the result stays within 0 to 255. A pixel of
            // 200, 100, 50 gives (600 + 500 + 100) / 10 = 120, which is then drawn 35 percent
            // towards a fixed grey to flatten the contrast.
            uint8_t l = uint8_t((p.r * 3 + p.g * 5 + p.b * 2) / 10);
            out.set(x, y, withAlpha(mix(Rgba{l, l, l, 255}, pal::G3, 0.35), p.a));
        }
    return out;
}

// --- glyphs for button faces (small sprites, 1 = ink, 2 = light) ------------------------------

Canvas glyph(const std::vector<std::string>& rows, Rgba main, Rgba accent = pal::Y1) {
    // The fire cursor counts on 'o' being exactly G1, since it swaps that colour for red after the
    // glyph is made.
    return sprite(rows, {{'#', main}, {'+', accent}, {'k', pal::INK}, {'o', pal::G1}});
}

// The names are private to this file: buttonLook, drawToggle and drawNamedScroll pass them in. A
// new name needs a branch here before one of those uses it.
Canvas glyphFor(const std::string& name) {
    if (name == "close")
        return glyph({"##...##", ".##.##.", "..###..", ".##.##.", "##...##"}, pal::W);
    if (name == "minus") return glyph({".......", ".......", "#######", "#######", ".......", "......."}, pal::W);
    if (name == "plus")
        return glyph({"..##...", "..##...", "######.", "######.", "..##...", "..##..."}, pal::W);
    if (name == "up") return glyph({"...#...", "..###..", ".#####.", "#######"}, pal::W);
    if (name == "down") return glyph({"#######", ".#####.", "..###..", "...#..."}, pal::W);
    if (name == "left") return glyph({"...#", "..##", ".###", "####", ".###", "..##", "...#"}, pal::W);
    if (name == "right") return glyph({"#...", "##..", "###.", "####", "###.", "##..", "#..."}, pal::W);
    if (name == "dot") return glyph({".###.", "#####", "#####", "#####", ".###."}, pal::W);
    if (name == "back") return glyph({"..#......", ".##......", "#########", ".##......", "..#......"}, pal::W);
    if (name == "fullscreen")
        return glyph({"###.###", "#.....#", "#.....#", ".......", "#.....#", "#.....#", "###.###"}, pal::W);
    if (name == "credits")
        return glyph({"...#...", "..#+#..", "#######", ".#+++#.", "..#+#..", ".##.##.", "##...##"}, pal::Y1, pal::Y2);
    if (name == "sound_on")
        return glyph({"....#......", "...##....#.", "..###..#..#", "#####...#.#", "#####...#.#", "#####...#.#",
                      "..###..#..#", "...##....#.", "....#......"},
                     pal::W);
    if (name == "sound_off")
        return glyph({"....#......", "...##......", "..###.##.##", "#####..###.", "#####...#..", "#####..###.",
                      "..###.##.##", "...##......", "....#......"},
                     pal::W);
    if (name == "planet")
        return glyph({"..####...", ".#++#+#..", "#+##+##+.", "#####+#+#", "#+##+###.", ".#+####..", "..####..."},
                     pal::U3, pal::N3);
    if (name == "save")  // a storage disk
        return glyph({"#######.", "#+#++#+#", "#+#++#+#", "#+####+#", "#++++++#", "#+####+#", "#+#..#+#", "########"},
                     pal::INK, pal::U4);
    if (name == "globe")
        return glyph({"..###..", ".#+#+#.", "#+###+#", "#######", "#+###+#", ".#+#+#.", "..###.."}, pal::U4, pal::U2);
    if (name == "zoom")
        return glyph({".###...", "#+++#..", "#+#+#..", "#+++#..", ".####..", "....##.", ".....##"}, pal::W, pal::U4);
    if (name == "male")
        return glyph({"....###", ".....##", "..##.#.", ".#..#..", "#....#.", "#....#.", ".#..#..", "..##..."},
                     pal::U4);
    if (name == "female")
        return glyph({"..###..", ".#...#.", ".#...#.", "..###..", "...#...", ".#####.", "...#..."}, pal::R4);
    // An unknown name does not fail. It gives a single white pixel, which placeGlyph then enlarges
    // to a plain square, so a misspelt name shows up as a square on the button.
    return glyph({"#"}, pal::W);
}

// --- button faces ------------------------------------------------------------------------------

Ramp lighter(Ramp r, double t) { return {mix(r.light, pal::W, t), mix(r.mid, pal::W, t), mix(r.dark, pal::W, t)}; }
Ramp darker(Ramp r, double t) {
    return {mix(r.light, pal::INK, t), mix(r.mid, pal::INK, t), mix(r.dark, pal::INK, t)};
}

// One button frame: 0 default, 1 over, 2 down, 3 disabled (the toggle's selected frames use
// `down` with a lit rim).
void buttonFace(Canvas& c, Ramp r, int state, bool lit = false) {
    // Draws over the whole canvas from 0, 0, so the canvas must be exactly one frame in size. The
    // symbol goes on afterwards.
    int w = c.width(), h = c.height();
    // The disabled state drops the ramp passed in, so disabled buttons of different colours end up
    // the same grey.
    Ramp use = state == 1 ? lighter(r, 0.18) : state == 2 ? darker(r, 0.15) : state == 3 ? GREYB : r;
    int press = state == 2 ? 1 : 0;
    c.roundRect(0, 0, w, h, 3, pal::INK);
    if (state == 2) {
        c.roundRect(1, 1, w - 2, h - 2, 2, use.dark);
        // Starts one row lower than the side margins ask for, which leaves two dark rows at the
        // top and one at the bottom. That uneven edge makes the face look pushed in.
        c.roundRect(2, 2 + press, w - 4, h - 4 - press, 2, use.mid);
    } else {
        c.roundRect(1, 1, w - 2, h - 2, 2, use.dark);
        // Ends at row h - 4 and so leaves two dark rows, h - 3 and h - 2, above the outline. They
        // form the thick lower edge of a raised button.
        c.roundRect(1, 1, w - 2, h - 4, 2, use.light);
        c.roundRect(2, 2, w - 4, h - 6, 2, use.mid);
        c.hline(3, w - 4, 2, mix(use.light, pal::W, 0.3));
    }
    if (lit) {
        // Repaints the face from the outline inwards, so of the state drawn above just its tones
        // remain, not its pressed or raised edges. The bright frame has to come last, as the fills
        // before it would cover it.
        c.roundRect(0, 0, w, h, 3, pal::Y1);
        c.roundRect(1, 1, w - 2, h - 2, 2, use.dark);
        c.roundRect(2, 2, w - 4, h - 4, 2, use.mid);
        c.frame(1, 1, w - 2, h - 2, pal::Y2);
    }
}

// The symbol is enlarged first and then outlined once, 1 px around its outer silhouette, so its
// holes stay open at any size; `closeGaps` keeps the ground between strokes set apart by one or two
// pixels (a speaker's sound waves) free of ink as well.
void placeGlyph(Canvas& c, const Canvas& g, int state, int closeGaps = 0) {
    // Finds the largest whole factor, up to 6, that leaves room for the outline and a small
    // margin. A 7 x 5 glyph on a 32 x 32 face: 9 * 3 = 27 fits into 28 but 9 * 4 = 36 does not, so
    // f is 3. A glyph that is too large still gets a factor of 1.
    int f = 1;
    while ((g.width() + 2) * (f + 1) <= c.width() - 4 && (g.height() + 2) * (f + 1) <= c.height() - 4 && f < 6) ++f;
    // Takes one pixel more on each side, as the outline is drawn inside the canvas and would
    // otherwise have no room at the edges.
    const Canvas bare = g.scaled(f).region(-1, -1, g.width() * f + 2, g.height() * f + 2);
    Canvas s = bare;
    s.outline(pal::INK, closeGaps);
    // Needs the symbol both before and after the outline, hence the copy in bare. It must stay
    // ahead of the greying, which changes the colours of the ink and the symbol alike.
    if (const std::string fault = symbolFault(bare, s, closeGaps); !fault.empty()) throw std::runtime_error(fault);
    // Greyed after the outline was added, so the outline fades with the symbol.
    if (state == 3) s = greyed(s);
    // The symbol sits one pixel above the middle, because the lower edge of a raised face is
    // thicker than the upper one. When pressed it drops back by one: a 17 px symbol on a 32 px
    // face starts at row 6, or at row 7 when pressed.
    c.blit(s, (c.width() - s.width()) / 2, (c.height() - s.height()) / 2 + (state == 2 ? 1 : 0) - 1);
}

void placeIcon(Canvas& c, const Canvas& icon, int state) {
    // Unlike placeGlyph this adds no outline; the item icons bring their own from smallItem.
    Canvas i = state == 3 ? greyed(icon) : icon;
    // The same search as for a glyph, but capped at 4 and with no allowance for an outline. A 16 x
    // 16 icon on a 40 x 40 face is doubled, as 32 fits into 36 and 48 does not.
    int f = 1;
    while (i.width() * (f + 1) <= c.width() - 4 && i.height() * (f + 1) <= c.height() - 4 && f < 4) ++f;
    Canvas s = i.scaled(f);
    c.blit(s, (c.width() - s.width()) / 2, (c.height() - s.height()) / 2 + (state == 2 ? 1 : 0) - 1);
}

// Item ids whose icons stand on buttons and tabs.
Canvas smallItem(int id) {
    // The shape is shaded first and outlined second, so that the shading does not touch the
    // outline.
    Canvas s = itemShape(id);
    s.shade();
    s.outline();
    return s;
}

// The code has to stand between two underscores, so a name that ends in "_EN" is not recognised
// and gets the question mark. The names are written in their own scripts, so this source must be
// read as UTF-8.
std::string languageName(const std::string& n) {
    if (has(n, "_EN_")) return "English";
    if (has(n, "_RU_")) return "Русский";
    if (has(n, "_FR_")) return "Français";
    if (has(n, "_ES_")) return "Español";
    if (has(n, "_VI_")) return "Tiếng Việt";
    if (has(n, "_TI_")) return "ไทย";
    if (has(n, "_ZH_")) return "中文";
    return "?";
}

void languageFace(Canvas& c, const std::string& name, int state) {
    buttonFace(c, BLUEB, state);
    std::string text = languageName(name);
    // Every script bold and centred on the span from the top of its glyphs to its baseline. Thai
    // has no capitals: its name is set a little larger to stand as tall as the capitalised ones.
    const bool thai = has(name, "_TI_");
    // Chinese and Thai get fonts that hold their scripts; DejaVu Sans covers the Latin, Vietnamese
    // and Cyrillic names.
    std::string font = thai ? "Loma Bold" : has(name, "_ZH_") ? "WenQuanYi Micro Hei Bold" : "DejaVu Sans Bold";
    const double size = thai ? 22 : 20;
    const int tw = Canvas::textWidth(text, font, size);
    const Canvas::TextSpan span = Canvas::textSpan(text, font, size);
    int x = (c.width() - tw) / 2;
    // Centres the part from the top of the ink to the baseline, so letters that hang below the
    // line do not push the word up. With a height of 40, ink from 5 and a baseline at 20, y is (40
    // - 15) / 2 - 5 - 1 = 6, and the ink then runs from row 11 to 26.
    int y = (c.height() - (span.baseline - span.inkTop)) / 2 - span.inkTop - 1 + (state == 2 ? 1 : 0);
    Rgba ink = state == 3 ? pal::G4 : pal::W;
    // Writes the word in ink at the eight neighbouring positions, which gives a stroke of one
    // pixel. The coloured word must follow, or the ink would cover it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) c.text(text, x + dx, y + dy, font, size, pal::INK);
    c.text(text, x, y, font, size, ink);
}

// What goes on a button besides its state. When item is not 0 it wins over glyph, and with neither
// set the button stays a blank face.
struct Look {
    Ramp ramp = WOODEN;
    std::string glyph;
    int item = 0;  // an item icon instead of a glyph
};

// Names are compared whole, so the order of the lines does not matter. The language buttons never
// get here, as drawButton takes them out first.
Look buttonLook(const ImageEntry& s) {
    const std::string& n = s.container;
    if (n == "BUTTON_GAME_INVENTORY_EXIT") return {REDB, "close"};
    if (n == "BUTTON_GAME_INVENTORY_GREEN_BIG" || n == "BUTTON_GAME_INVENTORY_GREEN_SMALL") return {GREENB, ""};
    if (n == "BUTTON_GAME_INVENTORY_RED_BIG") return {REDB, ""};
    if (n == "BUTTON_SET_AVATAR") return {GREENB, ""};
    if (n == "BUTTON_AVATAR_TO_ALBUM") return {REDB, ""};
    if (n == "BUTTON_PLAYER_LOAD") return {BLUEB, ""};
    if (n == "BUTTON_RATING_LOAD") return {GOLDB, ""};
    if (n == "BUTTON_RESTART") return {Ramp{pal::O2, pal::O1, pal::R1}, ""};
    if (n == "BUTTON_MINUS") return {WOODEN, "minus"};
    if (n == "BUTTON_PLUS") return {WOODEN, "plus"};
    if (n == "PZBUTTON_ADDITIONAL_MENU") return {Ramp{pal::P3, pal::P2, pal::P1}, "planet"};
    if (n == "LOBBY_BACK_BUTTON") return {WOODEN, "back"};
    if (n == "LOBBY_CREDITS_BUTTON") return {WOODEN, "credits"};
    if (n == "LOBBY_FULLSCREEN_BUTTON") return {WOODEN, "fullscreen"};
    if (n == "LOBBY_DELSAVE_BUTTON") return {Ramp{pal::O2, pal::O1, pal::R1}, "planet"};
    if (n == "BUTTON_GAME_SAVE") return {BLUEB, "save"};
    if (n == "BUTTON_MENU_INVENTORY") return {WOODEN, "", 296};  // a chest
    if (n == "BUTTON_MENU_LOBBY") return {REDB, "", 288};        // a door
    if (n == "BUTTON_GAME_SCALE") return {WOODEN, "zoom"};
    if (n == "BUTTON_GAME_SMALL_LANGUAGE") return {WOODEN, "globe"};
    if (n == "BUTTON_NOTIFICATION_BOOK_TRAVELER") return {Ramp{pal::B5, pal::B4, pal::B2}, "", 477};
    if (n == "BUTTON_NOTIFICATION_CHEST") return {Ramp{pal::B5, pal::B4, pal::B2}, "", 453};
    if (n == "BUTTON_NOTIFICATION_REWARD") return {GOLDB, "", 420};
    if (n == "BUTTON_NOTIFICATION_TUTORIAL_QUEST") return {GREENB, "", 1111};
    // A button not listed above is still drawn, as a plain wooden face, so a forgotten entry
    // causes no error.
    return {WOODEN, ""};
}

// --- panels ------------------------------------------------------------------------------------

void inventoryWells(Canvas& c) {
    // Counting from 9 makes i / 9 - 1 the row and i % 9 the column. Slot 9 lands at 8, 310 and
    // slot 44 at 8 + 34 * 8 = 280, 310 + 34 * 3 = 412. The first nine indices go to the row at
    // 452, set a little apart from these.
    for (int i = 9; i < 45; ++i) slotWell(c, 8 + 34 * (i % 9), 310 + 34 * (i / 9 - 1));
    for (int i = 0; i < 9; ++i) slotWell(c, 8 + 34 * i, 452);
    // Two columns of three, to the left and right of the stage that the inventory panel paints
    // between x 84 and 229. Moving either means moving the other.
    for (int k = 0; k < 3; ++k) slotWell(c, 23, 67 + 50 * k), slotWell(c, 266, 67 + 50 * k);
    for (int k = 0; k < 3; ++k) slotWell(c, 8 + 34 * k, 270);
}

void gridWells(Canvas& c, int x0, int y0, int cols, int rows) {
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) slotWell(c, x0 + 34 * i, y0 + 34 * j);
}

void sidePanel(Canvas& c) {
    // A border of 8 is wide enough for the gold trim but too narrow for rivets. It fills the whole
    // canvas and sets the area for the well check, so it comes first in the panels that use it.
    panelBody(c, 0, 0, c.width(), c.height(), Ramp{pal::B3, pal::B2, pal::B1}, 8);
}

// Takes the position and size of the button itself and cuts 2 px wider on each side, so the sunk
// edge still shows round the button. A button at 12, 154 of 190 x 49 gets a well at 10, 152 of 194
// x 53.
void buttonWellAt(Canvas& c, int x, int y, int w, int h) { well(c, x - 2, y - 2, w + 4, h + 4); }

// An open book: two pages side by side.
void book(Canvas& c, Ramp cover, Ramp page) {
    int w = c.width(), h = c.height();
    // The cover starts at row 6 and the pages at row 2, so the pages stand out above the cover. No
    // inside area is recorded here, so wells cut into a book are not tested.
    plate(c, 0, 6, w, h - 6, cover, 6);
    c.roundRect(10, 2, w / 2 - 12, h - 12, 4, pal::INK);
    c.roundRect(w / 2 + 2, 2, w / 2 - 12, h - 12, 4, pal::INK);
    c.roundRect(11, 3, w / 2 - 14, h - 14, 3, page.mid);
    c.roundRect(w / 2 + 3, 3, w / 2 - 14, h - 14, 3, page.mid);
    for (int y = 3; y < h - 11; ++y) {
        // Two steps of shade on either side of the middle make the pages seem to curve down into
        // the fold.
        c.set(w / 2 - 3, y, page.dark), c.set(w / 2 - 4, y, mix(page.mid, page.dark, 0.5));
        c.set(w / 2 + 3, y, page.dark), c.set(w / 2 + 4, y, mix(page.mid, page.dark, 0.5));
    }
    c.rect(w / 2 - 2, 2, 4, h - 10, cover.dark);
}

// The inside of an open chest round a grid of slots: its lid thrown back above, planks between
// iron (or gold) bands, the corners held by brackets with rivets.
void crateInside(Canvas& c, int x, int y, int w, int h, Ramp wood, Ramp metal) {
    // The lid takes the 30 rows above y, so y must be at least 30 for it to show in full. The grid
    // of slots is drawn by the caller afterwards, on top of the planks.
    const int lidTop = y - 30;
    c.polygon({{x + 12, lidTop}, {x + w - 13, lidTop}, {x + w - 1, y - 1}, {x, y - 1}}, pal::INK);
    c.polygon({{x + 13, lidTop + 1}, {x + w - 14, lidTop + 1}, {x + w - 3, y - 2}, {x + 2, y - 2}}, wood.dark);
    for (int j = lidTop + 4; j < y - 3; j += 7) {  // the lid's planks, seen from below
        // Follows the slanted sides of the lid, from 12 px at its top to 0 at its foot. Four lines
        // are drawn: the first, 4 rows down, has an inset of 12 - 48 / 30 = 11, the last, 25 rows
        // down, has 2.
        const int inset = 12 - 12 * (j - lidTop) / 30;
        c.hline(x + inset + 3, x + w - inset - 4, j, mix(wood.dark, wood.mid, 0.5));
    }
    // The same slope taken 12 rows down: 12 - 144 / 30 is 8 in whole numbers, so the band ends
    // where the lid's sides are.
    const int bandY = lidTop + 12, bandInset = 12 - 12 * 12 / 30;
    c.rect(x + bandInset + 2, bandY, w - 2 * bandInset - 4, 4, metal.mid);
    c.hline(x + bandInset + 2, x + w - bandInset - 3, bandY, metal.light);
    rivet(c, x + w / 2 - 1, bandY + 6);  // the lock's hasp
    c.rect(x, y, w, h, pal::INK);
    for (int j = 1; j < h - 1; ++j) {
        const int plank = (j - 1) / 14;
        // A plank takes 14 rows, 13 of wood and one of seam. The first seam falls at j = 14, since
        // j starts at 1 inside the outline.
        const bool seam = (j - 1) % 14 == 13;
        const Rgba tone = seam ? wood.dark : (plank % 2 ? wood.mid : mix(wood.mid, wood.light, 0.3));
        c.hline(x + 1, x + w - 2, y + j, tone);
    }
    Dice d(uint64_t(w) * 7 + h);
    // The number of strokes grows with the area, so small and large chests look equally rough. A
    // chest of 228 x 228 gets 288 of them.
    for (int i = 0; i < w * h / 180; ++i) {  // grain
        const int gx = x + 3 + d.range(0, w - 10), gy = y + 2 + d.range(0, h - 5);
        c.hline(gx, gx + d.range(2, 6), gy, mix(wood.mid, wood.dark, 0.6));
    }
    // Laid over the grain, so the strokes do not run across the metal. Both bands stay one pixel
    // inside the ink edge.
    for (int band : {y + 1, y + h - 6}) {
        c.rect(x + 1, band, w - 2, 5, metal.mid);
        c.hline(x + 1, x + w - 2, band, metal.light);
        c.hline(x + 1, x + w - 2, band + 4, metal.dark);
    }
    // The brackets come after the bands and cover their ends at the corners.
    for (auto [bx, by] : {Pt{x + 1, y + 1}, Pt{x + w - 13, y + 1}, Pt{x + 1, y + h - 13}, Pt{x + w - 13, y + h - 13}}) {
        c.rect(bx, by, 12, 12, metal.mid);
        c.frame(bx, by, 12, 12, metal.dark);
        c.hline(bx + 1, bx + 10, by + 1, metal.light);
        rivet(c, bx + 4, by + 4);
    }
}

// A brick furnace: the hopper on top over the ingredient, the fire box in the middle where the
// flame burns, the grate over the fuel at the bottom, a chimney above, and the stone spout that
// carries the smelt to the result's shelf.
void furnaceBody(Canvas& c) {
    const Ramp brick{rgb(0xb0604a), rgb(0x8a4536), rgb(0x5c2a22)};
    // x1 and y1 are one past the last pixel, so the body is 66 x 208. The positions in this
    // function are fixed and belong together with the three slots that the furnace panel cuts at
    // (58, 92), (58, 232) and (208, 163).
    const int x0 = 40, y0 = 74, x1 = 106, y1 = 282;
    c.rect(72 - 12, 36, 24, y0 - 36, pal::INK);  // chimney
    c.rect(72 - 11, 37, 22, y0 - 37, pal::G3);
    for (int yy = 40; yy < y0; yy += 8) c.hline(72 - 11, 72 + 10, yy, pal::G2);
    c.rect(72 - 14, 34, 28, 5, pal::G2), c.hline(72 - 14, 72 + 13, 34, pal::G4);
    c.rect(x0, y0, x1 - x0, y1 - y0, pal::INK);
    for (int yy = y0 + 1; yy < y1 - 1; ++yy) {
        // A course is 7 rows high, six of brick and one of mortar.
        const int row = (yy - y0 - 1) / 7;
        const bool mortar = (yy - y0 - 1) % 7 == 6;
        for (int xx = x0 + 1; xx < x1 - 1; ++xx) {
            // Bricks are 16 px wide and odd courses are shifted by half a brick. In course 0 the
            // joints fall 16, 32, 48 and 64 px from the left edge, in course 1 at 8, 24, 40 and
            // 56.
            const bool joint = (xx - x0 + (row % 2) * 8) % 16 == 0;
            // Course and brick number are added, and one brick in three is light; the light ones
            // therefore step sideways from course to course.
            Rgba k = mortar || joint ? pal::G2 : ((row + (xx - x0 + (row % 2) * 8) / 16) % 3 == 0 ? brick.light : brick.mid);
            // Applies to mortar as well as bricks, over the last 18 rows inside the outline.
            if (yy > y1 - 20) k = mix(k, brick.dark, 0.35);  // soot towards the foot
            c.set(xx, yy, k);
        }
    }
    c.hline(x0 + 1, x1 - 2, y0 + 1, brick.light);
    // The fire box: a dark arch with embers at its floor.
    c.roundRect(56, 156, 36, 74, 8, pal::INK);
    c.roundRect(57, 157, 34, 72, 7, rgb(0x2a1412));
    c.hline(60, 87, 226, pal::R2), c.hline(61, 86, 227, pal::O1);
    for (int i = 62; i < 86; i += 5) c.set(i, 225, pal::O2);
    // The hopper and the grate round the two wells.
    c.rect(52, 86, 44, 44, pal::G2), c.frame(52, 86, 44, 44, pal::INK), c.hline(53, 94, 87, pal::G4);
    // This block starts just 2 px above its slot, while the upper one leaves 6 px all round. The
    // slot ends at row 263, which leaves room for the slits at rows 268 to 272.
    c.rect(52, 230, 44, 44, pal::G2), c.frame(52, 230, 44, 44, pal::INK), c.hline(53, 94, 231, pal::G4);
    for (int i = 55; i < 94; i += 4) c.vline(i, 268, 272, pal::G1);
    // The spout from the fire box to the result, and the result's stone shelf.
    c.rect(86, 140, 120, 26, pal::INK);
    c.rect(87, 141, 118, 24, rgb(0x2a2226));
    c.hline(87, 204, 141, pal::G1);
    // Drawn after the spout, whose right end it covers.
    c.rect(203, 155, 44, 48, pal::INK), c.rect(204, 156, 42, 46, pal::G3);
    c.hline(204, 245, 156, pal::G5), c.hline(204, 245, 201, pal::G2);
}

// The gargoyle statue's control panel: a bolted steel plate with a socket ringed in light for
// the battery, a battery sign over it, lamps and the cables that lead off to the statue.
void controlConsole(Canvas& c) {
    // The plate's corner and size. Some parts below are placed from these and others by fixed
    // numbers, so changing x or y alone would pull the console apart.
    const int x = 44, y = 50, w = 212, h = 290;
    plate(c, x, y, w, h, Ramp{pal::G5, pal::G4, pal::G2}, 6);
    c.rect(x + 8, y + 8, w - 16, h - 16, pal::G3);
    c.frame(x + 8, y + 8, w - 16, h - 16, pal::G2);
    for (auto [bx, by] : {Pt{x + 3, y + 3}, Pt{x + w - 7, y + 3}, Pt{x + 3, y + h - 7}, Pt{x + w - 7, y + h - 7}}) {
        c.rect(bx, by, 4, 4, pal::G2), c.set(bx, by, pal::G6), c.set(bx + 2, by + 1, pal::INK);
    }
    // The socket: a ring of light round the slot.
    c.ellipse(154 - 34, 182 - 34, 68, 68, pal::INK);
    // The rings are centred on (154, 182), the middle of the 32 px slot that the panel cuts at
    // (138, 166) afterwards. With a radius of 32 to 34 they stay visible all round it.
    c.ellipse(154 - 32, 182 - 32, 64, 64, pal::G1);
    c.ring(154 - 32, 182 - 32, 64, 64, 3, pal::C1);
    c.ring(154 - 29, 182 - 29, 58, 58, 1, mix(pal::C1, pal::G1, 0.5));
    // A battery sign with its plus.
    const int sx = 138, sy = 86;
    c.rect(sx, sy, 32, 18, pal::INK), c.rect(sx + 1, sy + 1, 30, 16, pal::G2);
    c.rect(sx + 32, sy + 5, 3, 8, pal::INK);
    c.rect(sx + 3, sy + 3, 12, 12, pal::N3);
    c.hline(sx + 19, sx + 27, sy + 9, pal::Y1), c.vline(sx + 23, sy + 5, sy + 13, pal::Y1);
    c.polygon({{146, 112}, {162, 112}, {154, 121}}, pal::C1);  // it goes in below
    // Lamps.
    for (int i = 0; i < 4; ++i) {
        const Rgba lamp = i == 0 ? pal::R3 : i == 1 ? pal::Y1 : pal::N3;
        c.ellipse(x + 24 + i * 16, y + 22, 9, 9, pal::INK), c.ellipse(x + 25 + i * 16, y + 23, 7, 7, lamp);
        c.set(x + 26 + i * 16, y + 24, pal::W);
    }
    // Cables from the socket down off the plate.
    for (int k = 0; k < 3; ++k) {
        const Rgba cable = k == 0 ? pal::R2 : k == 1 ? pal::U2 : pal::N2;
        // The cables leave the foot of the socket at x 142, 154 and 166 and spread out to 112, 154
        // and 196 before they run straight down.
        const int cx = 142 + k * 12;
        c.thickLine(cx, 216, cx - 30 + k * 30, 300, 3, cable);
        c.thickLine(cx - 30 + k * 30, 300, cx - 30 + k * 30, y + h - 10, 3, cable);
    }
    // A vent of slits at the foot.
    for (int i = 0; i < 6; ++i) c.rect(x + 20 + i * 8, y + h - 40, 4, 24, pal::G2);
}

// Shelves behind a grid of cells: a dark back, a plank ledge under each row, posts at the ends.
void shelves(Canvas& c, int x0, int y0, int cols, int rows) {
    // The shelves must be drawn before the grid of wells, as the dark back would cover them.
    const int w = cols * 34 + 4, h = rows * 34 + 2;
    c.rect(x0 - 3, y0 - 3, w + 2, h + 2, pal::B1);
    for (int r = 0; r < rows; ++r) {
        // The row just under a 32 px slot. With y0 = 46 the first ledge is painted on rows 77 to
        // 79; the slot drawn later covers row 77, so two rows of plank show beneath it.
        const int ledge = y0 + 34 * r + 32;
        c.rect(x0 - 3, ledge - 1, w + 2, 3, pal::B3);
        c.hline(x0 - 3, x0 + w - 2, ledge - 1, pal::B4);
    }
    // Drawn after the ledges so that the posts cover their ends.
    c.rect(x0 - 3, y0 - 3, 2, h + 2, pal::B2), c.rect(x0 + w - 3, y0 - 3, 2, h + 2, pal::B2);
}

// In each branch the body comes first, as it paints over what lies under it, and panelBody also
// sets the area against which the later wells are tested. Title plates go through plate and may
// therefore overlap the frame.
Canvas drawNamedPanel(const ImageEntry& s) {
    // Clears the area on entry and again on exit, also when a well throws. Without it the next
    // picture on this thread, a row strip for example, would have its wells tested against the
    // inside of this panel.
    struct Scope {
        Scope() { panelInside = {}; }
        ~Scope() { panelInside = {}; }
    } scope;
    Canvas c(s.pictureWidth(), s.pictureHeight());
    const std::string& n = s.container;
    int w = c.width(), h = c.height();
    if (n == "PANEL_CONFIRM_BACKGROUND") {
        // The close cross at (382, -2) sits on the frame's corner; the message well reaches up to
        // the frame, so no empty strip is left above the message.
        panelBody(c, 0, 1, w, h - 1, WOODEN, 8);
        well(c, 12, 12, 386, 136);
        // The two wells run from x 10 to 203 and from 206 to 399, so 2 px of the inside stay
        // between them.
        buttonWellAt(c, 12, 154, 190, 49), buttonWellAt(c, 208, 154, 190, 49);
    } else if (n == "PANEL_ERROR_BACKGROUND") {
        // The caption at (145, 7) is as tall as its text and written at the top of its box: the
        // strip lies under that line.
        panelBody(c, 0, 6, w, h - 6, Ramp{pal::R3, pal::R2, pal::R1});
        titlePlate(c, 137, 5, 152, 26);
        well(c, 22, 46, 382, 196);
        buttonWellAt(c, 16, 256, 190, 49), buttonWellAt(c, 220, 256, 190, 49);
    } else if (n == "LANGUAGES_WINDOW") {
        // The language buttons stand at x 45 to 215: the body starts at 22 so they sit in its
        // middle, the strip spans the body up to the close cross at (209, 0) with the caption's
        // centre (its box is 15 to 214) at its own, and the cross sits on the body's corner.
        panelBody(c, 22, 6, w - 22, h - 6);
        titlePlate(c, 22, 0, 186, 24);
        well(c, 40, 37, 180, 344);
    } else if (n == "BG_CUSTOMIZE") {
        panelBody(c, 0, 0, w, h, WOODEN, 6);
    } else if (n == "BG_ACHIEVEMENTS") {
        // With a border of 4 there is neither trim nor rivets, which leaves room for wells that
        // start at x 6.
        panelBody(c, 0, 0, w, h, WOODEN, 4);
        titlePlate(c, 4, 4, 378, 30);
        well(c, 6, 46, 351, 530);
        well(c, 358, 48, 20, 526, Ramp{pal::B2, pal::B1, pal::INK});
    } else if (n == "ACHIEVEMENT_BACKGROUND") {
        plate(c, 0, 0, w, h, Ramp{rgb(0x4a4460), rgb(0x3a3548), rgb(0x24202e)}, 4);
        well(c, 28, 2, 270, 12);
    } else if (n == "PANEL_DAILY_BONUS_BACKGROUND") {
        panelBody(c, 0, 0, w, h, GOLDB);
        titlePlate(c, w / 2 - 110, 6, 220, 26);
        well(c, 12, 60, w - 24, 86);
        well(c, 18, 166, 68, 68);
        buttonWellAt(c, w - 280, 220, 250, 49);
    } else if (n == "PANEL_TOP") {
        // The band behind the experience bar and the hotbar, centred on an 800-wide layout.
        int x0 = 184, x1 = 616;
        // Built on a plain plate, so its wells are not tested. The centre is x 400: the plate runs
        // from 184 to 616, the bar's well from 197 to 603 and the nine slots, 40 px apart, from
        // 224 to 576. Change one and the others have to follow.
        plate(c, x0, 0, x1 - x0, 108, WOODEN, 6);
        c.rect(x0 + 6, 6, x1 - x0 - 12, 96, INSIDE.mid);
        well(c, 197, 8, 406, 16);
        for (int i = 0; i < 9; ++i) slotWell(c, 224 + 40 * i, 68);
        rivet(c, x0 + 3, 3), rivet(c, x1 - 6, 3), rivet(c, x0 + 3, 100), rivet(c, x1 - 6, 100);
    } else if (n == "PANEL_BOTTOM") {
        c.rect(0, 0, w, h, WOODEN.mid);
        c.hline(0, w - 1, 0, pal::INK), c.hline(0, w - 1, 1, WOODEN.light);
        for (int i = 0; i < 6; ++i) well(c, i * 41 + 3, 4, 35, h - 7);
    } else if (n == "PANEL_BOTTOM_TILE") {
        // The same fill and top lines as PANEL_BOTTOM and no line at the sides, so that copies
        // join it and each other without a seam.
        c.rect(0, 0, w, h, WOODEN.mid);
        c.hline(0, w - 1, 0, pal::INK), c.hline(0, w - 1, 1, WOODEN.light);
        c.set(3, 10, WOODEN.dark), c.set(4, 10, WOODEN.dark), c.set(6, 18, WOODEN.dark);
    } else if (n == "PAUSE_BACKGROUND" || n == "CLOUD_BACKGROUND" || n == "REWARD_BACKGROUND") {
        // Leaves 10 columns at the right and 6 rows at the top outside the body. The title plate
        // starts at row 0 and so rises above the frame, and it is centred on the body, not on the
        // whole picture.
        panelBody(c, 0, 6, w - 10, h - 6, n == "CLOUD_BACKGROUND" ? BLUEB : (n == "REWARD_BACKGROUND" ? GOLDB : WOODEN));
        titlePlate(c, (w - 10) / 2 - 88, 0, 176, 26);
        if (n == "REWARD_BACKGROUND") well(c, 20, 100, w - 50, 120);
        if (n == "CLOUD_BACKGROUND") {
            c.ellipse(110, 60, 40, 24, pal::G6), c.ellipse(130, 50, 40, 30, pal::G6), c.ellipse(150, 60, 40, 24, pal::G6);
        }
    } else if (n == "SHOP_EXCHANGE_BACKGROUND") {
        // The two lists of five 70-pixel rows 73 apart from (28, 44) and (452, 44); the big cards
        // at (150, 150) and (338, 150) with the cost and the quantity above them; an arrow from
        // what is paid to what is bought; the exchange button at (195, 300).
        panelBody(c, 0, 6, w - 10, h - 6, GOLDB);
        titlePlate(c, (w - 10) / 2 - 100, 0, 200, 26);
        // Each list well is 4 px larger than its list on every side. Five rows of 70 at steps of
        // 73 take 4 * 73 + 70 = 362, and with 8 more that is 370.
        well(c, 24, 40, 78, 370), well(c, 448, 40, 78, 370);
        well(c, 146, 146, 70, 70), well(c, 334, 146, 70, 70);
        well(c, 134, 110, 94, 28), well(c, 342, 110, 54, 28);
        const Rgba arrow = pal::Y1;
        // The ink shape comes first and the smaller yellow one is laid inside it, which leaves an
        // outline.
        c.polygon({{228, 176}, {298, 176}, {298, 166}, {322, 181}, {298, 196}, {298, 186}, {228, 186}}, pal::INK);
        c.polygon({{230, 178}, {300, 178}, {300, 171}, {318, 181}, {300, 191}, {300, 184}, {230, 184}}, arrow);
        c.hline(230, 300, 178, pal::Y2);
        buttonWellAt(c, 195, 300, 160, 49);
    } else if (n == "TRAP_BACKGROUND") {
        // Untitled; each row draws its own well, as a trap shows two rows or three.
        panelBody(c, 0, 6, w - 10, h - 6, STONEB);
    } else if (n == "MARKER_BACKGROUND") {
        // Untitled: the text box, the save button and the arrow cross say what it is.
        panelBody(c, 0, 6, w - 10, h - 6);
        well(c, 18, 36, 276, 110);
        well(c, 100, 156, 100, 80);
    } else if (n == "PANEL_SCREENSHOT_BACKGROUND") {
        // The 500 x 400 picture at (18, 39) in its well; the memory books write on the same page.
        panelBody(c, 0, 6, w, h - 6);
        titlePlate(c, w / 2 - 120, 0, 240, 26);
        // The picture's 500 x 400 at (18, 39) with 4 px more on each side.
        well(c, 14, 35, 508, 408);
    } else if (n == "BOOK_SHADOWS_BACKGROUND") {
        // A dark cover round pale pages, so that the brown and purple names on the entries read.
        book(c, Ramp{pal::G2, pal::G1, pal::INK}, Ramp{mix(pal::B5, pal::W, 0.5), mix(pal::B5, pal::G5, 0.35), pal::B4});
        titlePlate(c, 297, 0, 206, 26);
    } else if (n == "BOOK_SHADOWS_MOB_BACKGROUND") {
        // A pale card: the portrait, at twice its size, in the well on the left; the name, the
        // description and the drops are written beside it in dark inks.
        plate(c, 0, 0, w, h, Ramp{mix(pal::B5, pal::W, 0.7), mix(pal::B5, pal::W, 0.45), pal::B4}, 4);
        well(c, 6, 6, 76, 84, Ramp{pal::G3, pal::G2, pal::G1});
        c.hline(92, w - 8, 29, mix(pal::B5, pal::B4, 0.6));
        c.hline(92, w - 8, 30, mix(pal::B5, pal::W, 0.8));
    } else if (n == "TRAVEL_BOOK_BACKGROUND") {
        book(c, Ramp{pal::R3, pal::R2, pal::R1}, Ramp{pal::B5, rgb(0xd8b880), pal::B4});
        titlePlate(c, w / 2 - 100, 0, 200, 26);
        // The reward row from y 30 with its caption below; the quest list at (34, 126) and its
        // bar beside it.
        titlePlate(c, 41, 100, 517, 21);
        well(c, 30, 122, 548, 342, Ramp{pal::B4, rgb(0xcaa870), pal::B3});
    } else if (n == "GAME_INVENTORY_BACKGROUND") {
        // The first slot column starts 8 px from the edge: a thin frame keeps the wells clear of it.
        panelBody(c, 0, 0, w, h, WOODEN, 6);
        titlePlate(c, 90, 2, 140, 24), titlePlate(c, 400, 2, 180, 24);
        for (int j = 0; j < 180; ++j) c.hline(84, 229, 26 + j, mix(rgb(0x5a6a90), rgb(0x2a2840), j / 180.0));  // the character's stage
        // Sits one pixel outside the gradient, which fills x 84 to 229 and rows 26 to 205.
        c.frame(83, 25, 148, 182, pal::INK);
        c.ellipse(104, 186, 106, 16, rgb(0x3a3050));
        // The body's border is 6 here, so the slots at x 8 pass the well check with 2 px to spare.
        inventoryWells(c);
        // The shield the defence value is written on.
        c.polygon({{143, 215}, {173, 215}, {173, 230}, {158, 247}, {143, 230}}, pal::INK);
        c.polygon({{145, 217}, {171, 217}, {171, 229}, {158, 244}, {145, 229}}, pal::G5);
        c.polygon({{147, 219}, {158, 219}, {158, 241}, {147, 229}}, pal::G6);
        c.hline(145, 171, 217, pal::W);
        well(c, 323, 30, 306, 460);
    } else if (n == "CHEST_BACKGROUND") {
        sidePanel(c);
        crateInside(c, 37, 64, 228, 228, Ramp{pal::B4, pal::B3, pal::B2}, Ramp{pal::G4, pal::G3, pal::G1});
        gridWells(c, 49, 76, 6, 6);
        buttonWellAt(c, 92, 373, 122, 59);
    } else if (n == "CHEST_SMALL_BACKGROUND") {
        sidePanel(c);
        crateInside(c, 72, 88, 158, 192, Ramp{pal::R3, pal::R2, pal::R1}, GOLDB);
        gridWells(c, 84, 100, 4, 5);
        buttonWellAt(c, 92, 373, 122, 59);
    } else if (n == "FURNACE_BACKGROUND") {
        sidePanel(c);
        furnaceBody(c);
        slotWell(c, 58, 92), slotWell(c, 58, 232), slotWell(c, 208, 163);
    } else if (n == "ROBOT_PANEL_BACKGROUND") {
        sidePanel(c);
        controlConsole(c);
        slotWell(c, 138, 166);
        buttonWellAt(c, 92, 373, 122, 59);
    } else if (n == "WAREHOUSE_BACKGROUND") {
        panelBody(c, 0, 0, w, h, Ramp{pal::B3, pal::B2, pal::B1}, 5);  // the scroll well runs to x 294
        shelves(c, 22, 46, 7, 8);
        gridWells(c, 22, 46, 7, 8);
        well(c, 272, 30, 22, 270, Ramp{pal::B2, pal::B1, pal::INK});
    } else {
        // A panel without a branch of its own gets a plain wooden body with no title and no wells.
        panelBody(c, 0, 0, w, h);
    }
    return c;
}

// --- bars, frames, badges ----------------------------------------------------------------------

void gradientBar(Canvas& c, int x, int y, int w, int h, Ramp r) {
    // The middle tone is reached at 35 percent of the height and the rest fades to the dark one.
    // With h = 21 that is row 7, as 7 / 20 = 0.35. A bar of one row has t = 0 and is just the
    // light tone.
    for (int j = 0; j < h; ++j) {
        double t = h > 1 ? double(j) / (h - 1) : 0;
        Rgba k = t < 0.35 ? mix(r.light, r.mid, t / 0.35) : mix(r.mid, r.dark, (t - 0.35) / 0.65);
        c.hline(x, x + w - 1, y + j, k);
    }
    // Bars of one or two rows go without the highlight, which would take up half of them or more.
    if (h > 2) c.hline(x, x + w - 1, y, mix(r.light, pal::W, 0.4));
    for (int i = x + 6; i < x + w; i += 12) c.set(i, y + 1, mix(r.light, pal::W, 0.6));  // glints
}

// The canvas starts out empty and a name without a branch is returned that way; there is no
// fallback picture as there is for panels and frames.
Canvas drawNamedBar(const ImageEntry& s) {
    Canvas c(s.pictureWidth(), s.pictureHeight());
    const std::string& n = s.container;
    int w = c.width(), h = c.height();
    if (n == "EXPERIENCE_BAR") gradientBar(c, 2, 2, w - 4, h - 4, Ramp{pal::U4, pal::U3, pal::U2});
    else if (n == "EXPERIENCE_BAR_GREEN") gradientBar(c, 2, 2, w - 4, h - 4, Ramp{pal::N4, pal::N3, pal::N2});
    else if (n == "AVATAR_HP_BACKGROUND") {
        c.rect(0, 0, w, h, pal::INK);
        c.rect(1, 1, w - 2, h - 2, rgb(0x3a1820));
        c.hline(1, w - 2, 1, pal::G1);
    } else if (n == "AVATAR_HP_BAR") gradientBar(c, 1, 1, w - 2, h - 2, REDB);
    else if (n == "AVATAR_OXYGEN_BAR") gradientBar(c, 0, 0, w, h, Ramp{pal::W, pal::U4, pal::U3});
    else if (n == "ACHIEVEMENT_PROGRESS_BACKGROUND") {
        c.roundRect(0, 0, w, h, 3, pal::INK);
        c.roundRect(1, 1, w - 2, h - 2, 2, rgb(0x201c2a));
    } else if (n == "ACHIEVEMENT_PROGRESS_BAR") {
        c.roundRect(1, 1, w - 2, h - 2, 2, pal::O1);
        gradientBar(c, 2, 2, w - 4, h - 4, GOLDB);
    } else if (n == "DB_PROGRESS") {
        for (int j = 0; j < h; ++j) {
            // d is the distance from the middle row as a share of half the height. The glow is
            // strongest there with an alpha of 70, about 35 at d = 0.45, and the test below stops
            // before the value could fall under 0. The solid bar drawn next covers the centre.
            double d = std::abs(j - h / 2.0) / (h / 2.0);
            if (d < 0.9) c.hline(0, w - 1, j, withAlpha(pal::Y1, uint8_t(70 * (1 - d / 0.9))));
        }
        c.roundRect(0, h / 2 - 9, w, 18, 6, pal::INK);
        gradientBar(c, 1, h / 2 - 8, w - 2, 16, GOLDB);
    } else if (n == "ITEM_FILLING") {
        for (int j = 4; j < h; ++j) c.hline(0, w - 1, j, withAlpha(pal::U3, 120));
        // The surface steps between rows 3 and 4 every three pixels. The alphas of 120 and 200 are
        // partial, so what lies behind the filling can show through.
        for (int i = 0; i < w; ++i) c.set(i, 3 + ((i / 3) % 2), withAlpha(pal::U4, 200));
    } else if (n == "ITEM_DURABILITY") {
        Rgba k = s.index == 0 ? pal::R3 : s.index == 1 ? pal::Y1 : pal::N3;
        // The alpha rises from 60 at the top to just under 110 at the foot; at half height it is
        // 85.
        for (int j = 0; j < h; ++j) c.hline(0, w - 1, j, withAlpha(k, uint8_t(60 + 50 * j / h)));
    } else if (n == "FURNACE_FIRE") {
        // A fixed seed, so the ragged tip comes out the same whenever the picture is made.
        Dice d(7);
        for (int j = 0; j < h; ++j) {
            double t = double(j) / h;  // 0 top, 1 foot
            // The square root widens the flame quickly near the tip and slowly near the foot. With
            // w = 28, a quarter of the way down gives 13 * 0.5 + 1 = 7.5, cut to 7. The added 1
            // keeps half from being 0, by which the line for core divides.
            int half = int((w / 2 - 1) * std::sqrt(t) + 1);
            for (int i = w / 2 - half; i < w / 2 + half; ++i) {
                double core = std::abs(i + 0.5 - w / 2.0) / half;
                Rgba k = core < 0.35 && t > 0.3 ? pal::Y2 : core < 0.7 ? pal::O2 : pal::R3;
                // Leaves out about four in ten pixels in the top 15 percent. Further down the dice
                // are not thrown at all, as the first test already fails.
                if (t < 0.15 && d.chance(0.4)) continue;
                c.set(i, j, k);
            }
        }
        c.outline(pal::R1);
    } else if (n == "FURNACE_PROGRESS") {
        // The head is always 14 px long and the shaft takes the rest, so the arrow needs a picture
        // clearly wider than that.
        c.polygon({{0, 5}, {w - 14, 5}, {w - 14, 0}, {w - 1, h / 2}, {w - 14, h - 1}, {w - 14, h - 6}, {0, h - 6}},
                  pal::INK);
        c.polygon({{1, 6}, {w - 15, 6}, {w - 15, 2}, {w - 3, h / 2}, {w - 15, h - 3}, {w - 15, h - 7}, {1, h - 7}},
                  pal::O2);
        c.hline(1, w - 16, 6, pal::Y2);
    }
    return c;
}

// Maps the index of an item frame to its tones. Values outside 0 to 4 all get the last ramp, so
// there is no failing input.
Ramp rarity(int type) {
    switch (type) {
        case 0: return Ramp{pal::B5, pal::B4, pal::B2};  // general
        case 1: return Ramp{pal::G4, pal::G3, pal::G1};  // bad
        case 2: return Ramp{pal::U4, pal::U3, pal::U1};  // magic
        case 3: return Ramp{pal::N4, pal::N3, pal::N1};  // set
        case 4: return Ramp{pal::Y2, pal::O2, pal::O1};  // legendary
        default: return Ramp{pal::P3, pal::P2, pal::P1};  // shadow
    }
}

// Draws t rings of metal between two ink lines, t + 2 px in total, and leaves the middle
// untouched. With t = 2 the rings are light and dark; the middle tone first appears with t = 3.
void ringFrame(Canvas& c, int x, int y, int w, int h, int t, Ramp r) {
    c.frame(x, y, w, h, pal::INK);
    for (int i = 1; i <= t; ++i) c.frame(x + i, y + i, w - 2 * i, h - 2 * i, i == 1 ? r.light : (i == t ? r.dark : r.mid));
    c.frame(x + t + 1, y + t + 1, w - 2 * t - 2, h - 2 * t - 2, pal::INK);
}

Canvas drawNamedFrame(const ImageEntry& s) {
    Canvas c(s.pictureWidth(), s.pictureHeight());
    const std::string& n = s.container;
    int w = c.width(), h = c.height();
    if (n == "ITEM_BACKGROUND" || n == "ITEM_BIG_BACKGROUND" || n == "BOOK_SHADOWS_ITEM_BACKGROUND") {
        Ramp r = n == "BOOK_SHADOWS_ITEM_BACKGROUND" ? Ramp{rgb(0x5c4e74), rgb(0x40365a), rgb(0x251f36)} : INSIDE;
        c.roundRect(0, 0, w, h, 2, r.dark);
        c.roundRect(1, 1, w - 2, h - 2, 2, r.mid);
        c.hline(2, w - 3, 1, mix(r.dark, pal::INK, 0.3));
        // Dots on every fourth row, shifted by 2 px on alternate rows: x starts at 3 for y = 3, at
        // 5 for y = 7 and at 3 again for y = 11.
        for (int y = 3; y < h - 2; y += 4)
            for (int x = 3 + (y / 4) % 2 * 2; x < w - 2; x += 4) c.set(x, y, r.light);
    } else if (n == "ITEM_FRAMES") {
        ringFrame(c, 0, 0, w, h, 2, rarity(s.index));
        if (s.index >= 2) {  // corner gems mark the special kinds
            Rgba g = rarity(s.index).light;
            for (Pt p : {Pt{1, 1}, Pt{w - 3, 1}, Pt{1, h - 3}, Pt{w - 3, h - 3}}) c.rect(p.x, p.y, 2, 2, g);
        }
    } else if (n == "ITEM_FRAME_LVL") {
        ringFrame(c, 0, 0, w, h, 2, REDB);
        for (int i = 3; i < w - 3; i += 4) c.set(i, 1, pal::INK), c.set(i, h - 2, pal::INK);
    } else if (n == "ITEM_BIG_FRAMES") {
        // The large frames number the kinds differently from rarity: index 0 is the general one, 1
        // to 3 become 2 to 4 there, which skips the bad kind, and 4 is gold with its own corner
        // pieces.
        Ramp r = s.index == 0 ? Ramp{pal::B5, pal::B4, pal::B2}
                 : s.index == 4 ? GOLDB
                                : rarity(s.index + 1);
        ringFrame(c, 0, 0, w, h, 3, r);
        if (s.index == 4)
            for (Pt p : {Pt{0, 0}, Pt{w - 8, 0}, Pt{0, h - 8}, Pt{w - 8, h - 8}}) {
                c.rect(p.x, p.y, 8, 8, pal::INK), c.rect(p.x + 1, p.y + 1, 6, 6, pal::Y1), c.rect(p.x + 3, p.y + 3, 2, 2, pal::W);
            }
        else
            for (Pt p : {Pt{2, 2}, Pt{w - 5, 2}, Pt{2, h - 5}, Pt{w - 5, h - 5}}) rivet(c, p.x, p.y);
    } else if (n == "CUSTOMIZE_BACKGROUND") {
        plate(c, 0, 0, w, h, WOODEN, 4);
        well(c, 3, 3, 64, 64);
    } else if (n == "SHOP_ITEM_SELECTION") {
        // Four nested fills with alphas of 230, 180, 130 and 80 going inwards. The next fill
        // empties the middle, and the solid line drawn last takes the place of the innermost ring.
        for (int i = 0; i < 4; ++i) c.roundRect(i, i, w - 2 * i, h - 2 * i, 6, withAlpha(pal::Y1, uint8_t(230 - i * 50)));
        c.roundRect(4, 4, w - 8, h - 8, 4, Rgba{});
        c.frame(3, 3, w - 6, h - 6, pal::Y2);
    } else if (n == "PANEL_TOP_SELECTED_ITEM") {
        c.frame(0, 0, w, h, pal::INK);
        c.frame(1, 1, w - 2, h - 2, pal::Y2);
        c.frame(2, 2, w - 4, h - 4, pal::Y1);
        c.frame(3, 3, w - 6, h - 6, pal::INK);
        for (Pt p : {Pt{0, 0}, Pt{w - 5, 0}, Pt{0, h - 5}, Pt{w - 5, h - 5}}) c.rect(p.x, p.y, 5, 5, pal::O2);
    } else if (n == "ACHIEVEMENT_FRAME") {
        c.ring(0, 0, w, h, 6, pal::INK);
        c.ring(1, 1, w - 2, h - 2, 4, pal::Y1);
        c.ring(2, 2, w - 4, h - 4, 2, pal::O1);
        c.ring(1, 1, w - 2, h - 2, 1, pal::Y2);
    } else if (has(n, "CIRCLE_DAY_FRAME")) {
        Ramp r = has(n, "_1") ? STONEB : has(n, "_2") ? BLUEB : GOLDB;
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, r.light);
        c.ellipse(3, 3, w - 6, h - 6, r.dark);
        c.ellipse(5, 5, w - 10, h - 10, pal::INK);
        c.ellipse(6, 6, w - 12, h - 12, INSIDE.mid);
    } else if (has(n, "DB_DAY_FRAME")) {
        Ramp r = has(n, "_2") ? Ramp{pal::B5, pal::B4, pal::B2} : GOLDB;
        c.roundRect(0, 0, w, h, 8, pal::INK);
        c.roundRect(1, 1, w - 2, h - 2, 7, r.light);
        c.roundRect(3, 3, w - 6, h - 6, 6, r.dark);
        c.roundRect(5, 5, w - 10, h - 10, 5, pal::INK);
        c.roundRect(6, 6, w - 12, h - 12, 4, rgb(0xe8d4a8));
    } else if (has(n, "AVATAR_BACKGROUND")) {
        Ramp r = has(n, "BLUE") ? BLUEB : has(n, "GREEN") ? GREENB : REDB;
        for (int j = 0; j < h; ++j) c.hline(0, w - 1, j, mix(r.mid, r.dark, double(j) / h));
        for (int j = 0; j < h / 2; ++j) c.hline(2, w - 3, j + 2, withAlpha(r.light, uint8_t(90 - j * 4)));
    } else if (n == "AVATAR_INFO_FRAME_IRON" || n == "AVATAR_INFO_FRAME_GOLD") {
        Ramp r = has(n, "GOLD") ? GOLDB : STONEB;
        // Windows are left clear: the name band at the top left, the portrait at (166, 3), the
        // level socket under the name's end and the health trough along the bottom.
        auto ringBox = [&](int x, int y, int bw, int bh) {
            // The last fill empties the middle, so the window is the given box less 4 px on each
            // side: the portrait's box at (162, -1) of 44 x 48 leaves 36 x 40 clear at (166, 3).
            // It has to be called after the name's body is painted, into which it cuts.
            c.rect(x, y, bw, bh, pal::INK);
            c.rect(x + 1, y + 1, bw - 2, bh - 2, r.light);
            c.rect(x + 2, y + 2, bw - 4, bh - 4, r.mid);
            c.rect(x + 3, y + 3, bw - 6, bh - 6, pal::INK);
            c.rect(x + 4, y + 4, bw - 8, bh - 8, Rgba{});
        };
        c.roundRect(2, 2, 164, 44, 5, pal::INK);                  // the body behind the name
        c.roundRect(3, 3, 162, 42, 4, r.dark);
        c.roundRect(3, 3, 162, 40, 4, r.light);
        c.roundRect(4, 4, 160, 38, 4, r.mid);
        c.roundRect(6, 4, 148, 20, 4, withAlpha(pal::INK, 170)); // the name band
        c.hline(10, 150, 24, r.light);
        ringBox(162, -1, 44, 48);                                // portrait window, 36 x 40 clear
        ringBox(48, 43, 157, 18);                                // health trough, clear from (52, 47)
        // The portrait's box starts one row above the picture, so its upper corner pieces are
        // moved down to row 0 to keep their full height.
        for (Pt p : {Pt{162, -1}, Pt{202, -1}, Pt{162, 43}, Pt{202, 43}}) c.rect(p.x, std::max(0, p.y), 4, 4, r.light);
        c.ellipse(150, 22, 30, 30, pal::INK);                    // level socket
        // Drawn after both windows, so the socket lies over the corner where their frames meet.
        c.ellipse(151, 23, 28, 28, r.light);
        c.ellipse(153, 25, 24, 24, r.dark);
        c.ellipse(155, 27, 20, 20, rgb(0x2b2838));
        if (has(n, "GOLD"))
            for (Pt p : {Pt{164, 0}, Pt{200, 0}, Pt{50, 57}, Pt{199, 57}}) c.rect(p.x, p.y, 3, 3, pal::Y2);
    } else if (n == "AVATAR_OXYGEN_FRAME") {
        c.roundRect(2, 4, w - 4, 12, 3, pal::INK);
        c.roundRect(3, 5, w - 6, 10, 2, STONEB.mid);
        // Empties a trough of 142 x 6 in the plate, with the plate's edge left standing round it.
        c.rect(4, 6, 142, 6, Rgba{});
        c.ellipse(w - 14, 0, 8, 8, pal::U4), c.ellipse(w - 8, 2, 6, 6, pal::U4);
        c.ring(w - 14, 0, 8, 8, 1, pal::U2);
    } else if (n == "EXPERIENCE_FRAME") {
        c.frame(0, 0, w, h, pal::INK);
        c.frame(1, 1, w - 2, h - 2, pal::B4);
        // Marks off the bar every 40 px, between the upper and the lower frame lines.
        for (int x = 40; x < w - 1; x += 40) c.vline(x, 2, h - 3, withAlpha(pal::INK, 140));
    } else if (n == "INGREDIENT_BACKGROUND") {
        c.roundRect(0, 0, w, h, 3, INSIDE.dark);
        c.roundRect(1, 1, w - 2, h - 2, 3, INSIDE.mid);
        c.rect(2, 3, 24, 24, INSIDE.light);
    } else if (n == "TRAP_SETTINGS") {
        c.roundRect(0, 0, w, h, 4, pal::INK);
        c.roundRect(1, 1, w - 2, h - 2, 3, WOODEN.mid);
        well(c, 22, 2, w - 44, h - 4);
    } else {
        ringFrame(c, 0, 0, w, h, 2, WOODEN);
    }
    return c;
}

// As with the bars, a name that has no branch here comes back as an empty canvas.
Canvas drawNamedBadge(const ImageEntry& s) {
    Canvas c(s.pictureWidth(), s.pictureHeight());
    const std::string& n = s.container;
    int w = c.width(), h = c.height();
    if (n == "SMALL_PADLOCK") {
        c.ring(3, 0, 10, 12, 2, pal::G4);
        // Covers the lower part of the ring, so that just the arch of the shackle is left standing
        // above the body.
        c.rect(1, 8, 14, 11, pal::Y1);
        c.rect(2, 9, 12, 9, pal::O2);
        c.hline(2, 13, 9, pal::Y2);
        c.rect(7, 12, 2, 4, pal::INK);
        c.outline();
    } else if (n == "MOB_LEVEL_ANIMAL") {
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, pal::N3);
        c.ellipse(6, 8, 6, 5, pal::B1);
        for (Pt p : {Pt{4, 5}, Pt{7, 3}, Pt{10, 3}, Pt{12, 5}}) c.rect(p.x, p.y, 2, 2, pal::B1);
    } else if (n == "MOB_LEVEL_SCULL") {
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, pal::R3);
        c.ellipse(4, 3, 9, 8, pal::G6);
        c.rect(6, 10, 5, 3, pal::G6);
        c.rect(5, 6, 2, 2, pal::INK), c.rect(10, 6, 2, 2, pal::INK);
        c.set(7, 12, pal::INK), c.set(9, 12, pal::INK);
    } else if (n == "TOOLTIP_ARROW") {
        c.polygon({{0, 0}, {w - 1, 0}, {w / 2, h - 1}}, pal::INK);
        // Starts at row 0 like the ink shape behind it, so no line closes the top and the arrow
        // can run on from the box above it.
        c.polygon({{2, 0}, {w - 3, 0}, {w / 2, h - 3}}, rgb(0x2b2838));
    } else if (n == "BUTTON_JUMP") {
        // A round button with an arrow jumping up over a bar.
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, pal::U2);
        c.ellipse(2, 2, w - 4, h - 5, pal::U3);
        c.ellipse(4, 3, w - 10, h - 14, withAlpha(pal::U4, 160));
        c.polygon({{16, 5}, {25, 15}, {20, 15}, {20, 22}, {12, 22}, {12, 15}, {7, 15}}, pal::W);
        c.polygon({{16, 7}, {22, 14}, {18, 14}, {18, 20}, {16, 20}}, pal::G6);
        c.rect(9, 24, 14, 2, pal::W);
    } else if (n == "JOYSTICK_BASE") {
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, pal::G2);
        c.ellipse(3, 3, w - 6, h - 6, pal::G1);
        c.ring(10, 10, w - 20, h - 20, 1, pal::G3);
        // the four directions
        const int m = w / 2;
        c.polygon({{m, 4}, {m + 4, 8}, {m - 4, 8}}, pal::G5);
        c.polygon({{m, h - 5}, {m + 4, h - 9}, {m - 4, h - 9}}, pal::G5);
        c.polygon({{4, m}, {8, m - 4}, {8, m + 4}}, pal::G5);
        c.polygon({{w - 5, m}, {w - 9, m - 4}, {w - 9, m + 4}}, pal::G5);
    } else if (n == "JOYSTICK_STICK") {
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, pal::G3);
        c.ellipse(2, 2, w - 4, h - 5, pal::G4);
        c.ellipse(5, 4, w - 12, h - 13, pal::G5);
    } else if (n == "TRAVEL_BOOK_COMPLETE") {
        c.ellipse(0, 0, w, h, pal::INK);
        c.ellipse(1, 1, w - 2, h - 2, pal::N3);
        c.thickLine(6, 12, 10, 16, 2, pal::W);
        c.thickLine(10, 16, 17, 7, 2, pal::W);
    } else if (n == "TRAVEL_BOOK_ARROW_UP" || n == "TRAVEL_BOOK_ARROW_DOWN") {
        Canvas g(w, h);
        g.polygon({{2, h - 4}, {w / 2, 2}, {w - 3, h - 4}}, pal::Y1);
        // Cuts a smaller triangle out of the first one, which leaves an open chevron pointing up.
        // The picture pointing down is the same one, outline included, with row y copied to row h
        // - 1 - y.
        g.polygon({{5, h - 4}, {w / 2, 6}, {w - 6, h - 4}}, Rgba{});
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (g.get(x, y).a == 0 && y > h - 6) g.set(x, y, Rgba{});
        g.outline();
        c = has(n, "UP") ? g : g.flippedH();
        if (!has(n, "UP")) {
            Canvas f(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) f.set(x, h - 1 - y, g.get(x, y));
            c = f;
        }
    } else if (n == "TUTORIAL_ARROW_LEFT" || n == "TUTORIAL_ARROW_TOP") {
        // Drawn at a fixed 48 x 32, and the result replaces the canvas made above, so the size in
        // the entry has no effect on these two arrows. It is outlined twice, in ink and then in
        // white, to stand out on dark and light ground.
        Canvas a(48, 32);
        a.polygon({{1, 10}, {26, 10}, {26, 2}, {45, 15}, {26, 29}, {26, 21}, {1, 21}}, pal::Y1);
        a.polygon({{2, 11}, {27, 11}, {27, 5}, {42, 15}}, pal::Y2);
        a.outline();
        a.outline(pal::W);
        if (n == "TUTORIAL_ARROW_LEFT") c = a;  // stands left of its target and points right at it
        else {
            // A quarter turn clockwise: pixel x, y goes to 31 - y, x. The tip at (45, 15) moves to
            // (16, 45) and so points down.
            Canvas t(32, 48);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 48; ++x) t.set(31 - y, x, a.get(x, y));
            c = t;  // stands above its target and points down at it
        }
    }
    return c;
}

// --- cursors -----------------------------------------------------------------------------------

Canvas arrow16() {
    // The tip is the top left pixel, and the cursors that use the arrow place it at 0, 0, so the
    // tip stays in the picture's corner.
    return glyph({"#.........", "##........", "#+#.......", "#++#......", "#+++#.....", "#++++#....",
                  "#+++++#...", "#++++++#..", "#++++###..", "#+#++#....", "##.#++#...", "#..#++#...",
                  "....##...."},
                 pal::INK, pal::W);
}

Canvas drawNamedCursor(const ImageEntry& s) {
    const std::string& n = s.container;
    // Cursors are drawn on a 16 x 16 grid and doubled on return, so positions below count as 2 px
    // in the finished picture of 32 x 32.
    Canvas c(16, 16);
    if (n == "CURSOR_TARGET") {
        c.ring(2, 2, 12, 12, 2, pal::R3);
        c.rect(7, 0, 2, 5, pal::R3), c.rect(7, 11, 2, 5, pal::R3), c.rect(0, 7, 5, 2, pal::R3), c.rect(11, 7, 5, 2, pal::R3);
        c.rect(7, 7, 2, 2, pal::Y2);
        c.outline();
        return c.scaled(2);
    }
    Canvas a = arrow16();
    if (n == "CURSOR_ACTIVE") {
        a = glyph({"##........", "#+#.......", "#++#......", "#++####...", "#++#++###.", "#++#++#++#",
                   "#+++++++##", "#+++++++#.", ".#+++++#..", "..#++++#..", "..######.."},
                  pal::INK, pal::Y2);
        c.blit(a, 0, 0);
    } else if (n == "CURSOR_ATTACK") {
        c.blit(a, 0, 0);
        // The cut is 11 px wide because it is placed at 5, and 5 + 11 just fills the 16 px canvas.
        Canvas sw = smallToolShape("sword", "IRON").region(1, 1, 11, 11);
        sw.outline();
        c.blit(sw, 5, 5);
    } else if (n == "CURSOR_FIRE") {
        c.blit(a, 0, 0);
        Canvas f = glyph({"..#...", ".#+#..", ".#++#.", "#+oo+#", "#+oo+#", ".####."}, pal::O2, pal::Y1);
        // glyph knows two free colours, so the third, the red heart of the flame, is drawn in its
        // grey and exchanged here. This must come before the outline.
        f.replace(pal::G1, pal::R3);
        f.outline();
        c.blit(f.scaled(1), 8, 8);
    } else if (n == "CURSOR_PET") {
        c.blit(a, 0, 0);
        Canvas h = glyph({".##.##.", "#++#++#", "#+++++#", ".#+++#.", "..#+#..", "...#..."}, pal::INK, pal::R4);
        c.blit(h, 8, 9);
    } else if (n == "CURSOR_BUILD") {
        c.blit(glyph({"#......", "##.....", "#+#....", "#++#...", "#+++#..", "#++###.", "##....."}, pal::INK, pal::W), 0, 0);
        // After doubling, this box is 20 x 20 and starts at 12, 12.
        c.frame(6, 6, 10, 10, withAlpha(pal::W, 120));  // where the held item's icon goes
    } else {
        c.blit(a, 0, 0);
    }
    return c.scaled(2);
}

// --- scroll pieces -----------------------------------------------------------------------------

Ramp thumbTone(int state) {
    // Uses the same state numbers as buttonFace: 0 default, 1 over, 2 down, 3 disabled.
    Ramp r{pal::B5, pal::B4, pal::B2};
    return state == 1 ? lighter(r, 0.2) : state == 2 ? darker(r, 0.2) : state == 3 ? GREYB : r;
}

void thumbRows(Canvas& c, int y, int rows, Ramp r) {
    // Each row has the same cross-section: ink, light, middle, dark, ink. The caps are made from
    // such rows by clearing their corners afterwards.
    for (int j = 0; j < rows; ++j) {
        c.set(0, y + j, pal::INK), c.set(c.width() - 1, y + j, pal::INK);
        c.set(1, y + j, r.light), c.set(c.width() - 2, y + j, r.dark);
        c.hline(2, c.width() - 3, y + j, r.mid);
    }
}

Canvas drawNamedScroll(const ImageEntry& s) {
    const std::string& n = s.container;
    int w = s.width, h = s.height;
    if (n == "GAME_SCROLL_BAR_TILE") {
        // One row of pixels for each of the four states, with no empty rows between, so state k is
        // simply row k. The other thumb pieces go through strip and do have the gap.
        Canvas c(w, 4);
        for (int k = 0; k < 4; ++k) thumbRows(c, k, 1, thumbTone(k));
        return c;
    }
    if (n == "GAME_SCROLL_BAR_TOP" || n == "GAME_SCROLL_BAR_MIDDLE" || n == "GAME_SCROLL_BAR_BOTTOM")
        return strip(w, h, 4, [&](Canvas& f, int k) {
            Ramp r = thumbTone(k);
            thumbRows(f, 0, h, r);
            if (n == "GAME_SCROLL_BAR_TOP") {
                // Rounds the cap: the two outer pixels on each side of the first row are cleared,
                // and ink at columns 1 and w - 2 of the second row closes the outline diagonally.
                // The bottom cap does the same in its last two rows.
                f.hline(2, w - 3, 0, pal::INK), f.set(1, 0, Rgba{}), f.set(w - 2, 0, Rgba{}), f.set(0, 0, Rgba{}),
                    f.set(w - 1, 0, Rgba{});
                f.set(1, 1, pal::INK), f.set(w - 2, 1, pal::INK);
                f.hline(2, w - 3, 1, r.light);
            } else if (n == "GAME_SCROLL_BAR_BOTTOM") {
                f.hline(2, w - 3, h - 1, pal::INK), f.set(0, h - 1, Rgba{}), f.set(1, h - 1, Rgba{}),
                    f.set(w - 1, h - 1, Rgba{}), f.set(w - 2, h - 1, Rgba{});
                f.set(1, h - 2, pal::INK), f.set(w - 2, h - 2, pal::INK);
                f.hline(2, w - 3, h - 2, r.dark);
            } else {
                // Pairs of a dark and a light line every three rows look like grooves for the
                // grip.
                for (int y = 3; y < h - 2; y += 3) f.hline(5, w - 6, y, r.dark), f.hline(5, w - 6, y + 1, r.light);
            }
        });
    if (n == "GAME_SCROLL_BUTTON_UP" || n == "GAME_SCROLL_BUTTON_DOWN")
        return strip(w, h, 4, [&](Canvas& f, int k) {
            buttonFace(f, WOODEN, k);
            placeGlyph(f, glyphFor(n == "GAME_SCROLL_BUTTON_UP" ? "up" : "down"), k);
        });
    // The track pieces, and any other name that gets this far, are a single picture without
    // states. The full track is drawn first and its ends are cut off after.
    Canvas c(w, h);
    Ramp g{pal::B2, pal::B1, pal::INK};
    for (int y = 0; y < h; ++y) {
        c.set(0, y, pal::INK), c.set(w - 1, y, pal::INK);
        c.set(1, y, g.dark), c.set(w - 2, y, pal::B3);
        c.hline(2, w - 3, y, g.mid);
        c.set(w / 2, y, g.light);
    }
    if (n == "BROWN_SCROL_BAR_BEG") {
        // Clears the first three rows and closes the track with ink on the last of them, rounded
        // by the two pixels on the row below. The other end gives up five rows in the same way.
        c.rect(0, 0, w, 3, Rgba{});
        c.hline(2, w - 3, 2, pal::INK);
        c.set(1, 3, pal::INK), c.set(w - 2, 3, pal::INK);
    } else if (n == "BROWN_SCROL_BAR_END") {
        c.rect(0, h - 5, w, 5, Rgba{});
        c.hline(2, w - 3, h - 5, pal::INK);
        c.set(1, h - 6, pal::INK), c.set(w - 2, h - 6, pal::INK);
    } else {
        c.set(w / 2 - 2, 1, g.light);
    }
    return c;
}

// --- row strips --------------------------------------------------------------------------------

Canvas drawNamedRows(const ImageEntry& s) {
    int w = s.width, h = s.height;
    if (s.container == "TRAVEL_BOOK_ELEMENT")
        return strip(w, h, 2, [&](Canvas& f, int k) {
            // A dark wooden row for the pale, outlined title, with a pale tag at x 374 to 486 for
            // the dark brown or green word that says whether the quest is done.
            Ramp r = k == 0 ? Ramp{pal::B3, pal::B2, pal::B1} : Ramp{pal::B4, pal::B3, pal::B1};
            plate(f, 0, 0, w, h, r, 4);
            well(f, 2, 2, 36, 36, Ramp{pal::B3, pal::B2, pal::B1});
            f.hline(44, 340, h - 8, withAlpha(pal::B1, 160));
            const Ramp tag = k == 0 ? Ramp{mix(pal::B5, pal::W, 0.6), mix(pal::B5, pal::W, 0.3), pal::B4}
                                    : Ramp{mix(pal::B5, pal::W, 0.8), mix(pal::B5, pal::W, 0.5), pal::B4};
            plate(f, 374, 6, 112, 28, tag, 2);
        });
    // Recipe rows: three shades that alternate down the list.
    double shadeBy = 0.06 * s.index;
    return strip(w, h, 4, [&](Canvas& f, int k) {
        // The four frames are craftable, craftable and selected, not craftable, not craftable and
        // selected.
        bool craftable = k < 2, selected = k % 2 == 1;
        Ramp base = craftable ? Ramp{rgb(0x5a5270), rgb(0x48415c), rgb(0x2a2538)}
                              : Ramp{rgb(0x5a3a40), rgb(0x452c34), rgb(0x2a1a20)};
        base = darker(base, shadeBy);
        plate(f, 0, 0, w, h, base, 4);
        well(f, 8, 5, 36, 36);
        // The wells stand at 225, 182 and 139 and are 44 px wide at steps of 43, so neighbours
        // share one column and no double line appears between them.
        for (int i = 0; i < 3; ++i) well(f, 225 - 43 * i, 7, 44, 32);
        if (selected) {
            // The gold edge is made by filling the whole row and laying the base back inside it,
            // which wipes out the wells above. That is why they are cut a second time.
            f.roundRect(0, 0, w, h, 4, pal::Y1);
            f.roundRect(2, 2, w - 4, h - 4, 3, base.mid);
            well(f, 8, 5, 36, 36);
            for (int i = 0; i < 3; ++i) well(f, 225 - 43 * i, 7, 44, 32);
            f.frame(1, 1, w - 2, h - 2, pal::Y2);
        }
    });
}

// --- lobby -------------------------------------------------------------------------------------

Canvas drawNamedLobby(const ImageEntry& s) {
    const std::string& n = s.container;
    if (n == "LOBBY_BACKGROUND") {
        // Works on a grid eight times smaller and enlarges it at the end. Whole-number division
        // drops the remainder, so a width or height that is not a multiple of 8 would come out up
        // to 7 px short.
        const int f = 8, w = s.width / f, h = s.height / f;  // 256 x 205 pixels, each 8 x 8
        Canvas c(w, h);
        Rgba top = rgb(0x0e0b24), mid = rgb(0x2a1d5a), low = rgb(0x1f4f6e);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double t = double(y) / h + ((x + y) % 2) * 0.012;  // a fine dither keeps bands soft
                Rgba k = t < 0.6 ? mix(top, mid, t / 0.6) : mix(mid, low, (t - 0.6) / 0.4);
                c.set(x, y, k);
            }
        // The fixed seed keeps the same sky each time. Adding or removing a throw in the loop
        // below moves the stars that follow.
        Dice d(2048);
        for (int i = 0; i < 520; ++i) {
            int x = d.range(0, w - 1), y = d.range(0, h * 3 / 4);
            // The second chance applies to what the first one leaves: 15 percent of the stars are
            // yellow, 0.85 * 0.2 = 17 percent blue and the other 68 percent white.
            Rgba k = d.chance(0.15) ? pal::Y2 : d.chance(0.2) ? pal::U4 : pal::W;
            // Blended over the sky: the backdrop stays opaque everywhere.
            c.blend(x, y, withAlpha(k, uint8_t(d.range(120, 255))));
            if (d.chance(0.05)) c.blend(x - 1, y, withAlpha(k, 110)), c.blend(x + 1, y, withAlpha(k, 110)),
                c.blend(x, y - 1, withAlpha(k, 110)), c.blend(x, y + 1, withAlpha(k, 110));
        }
        // a ringed planet and a small moon
        c.ellipse(176, 34, 40, 40, rgb(0xc86a5a));
        c.ellipse(180, 36, 30, 28, rgb(0xe08a6a));
        c.ellipse(182, 38, 10, 8, rgb(0xf2b08a));
        c.ring(160, 48, 72, 14, 2, rgb(0xf0d8a0));
        // The moon keeps to the left edge below the title and the character page's tab row, where
        // no page puts anything in front of it.
        c.ellipse(8, 58, 14, 14, pal::G6);
        c.ellipse(12, 60, 4, 4, pal::G5), c.ellipse(16, 66, 3, 3, pal::G5);
        // far hills along the bottom
        for (int x = 0; x < w; ++x) {
            // Two waves of different length added together, so the ridge does not visibly repeat.
            // With h = 205 it stays between rows 172 and 190, as the waves move it by 9 at most
            // from 181.
            int ridge = int(h - 24 + 6 * std::sin(x * 0.045) + 3 * std::sin(x * 0.13 + 1));
            for (int y = ridge; y < h; ++y) c.set(x, y, y == ridge ? rgb(0x2c3a5c) : rgb(0x141a30));
        }
        return c.scaled(f);
    }
    if (n == "LOBBY_BACKGROUND_LINE") {
        Canvas c(s.width, s.height);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                double dy = std::abs(y - s.height / 2.0) / (s.height / 2.0);
                double dx = std::abs(x - s.width / 2.0) / (s.width / 2.0);
                // Falls off as a curve towards the upper and lower edges. Sideways it is level
                // over the inner 70 percent and then fades to nothing at the ends: at dx = 0.85
                // half is left, which makes the alpha about 75 on the middle row.
                double a = (1 - dy * dy) * (dx < 0.7 ? 1 : std::max(0.0, 1 - (dx - 0.7) / 0.3));
                if (a > 0) c.set(x, y, withAlpha(rgb(0xfff0c8), uint8_t(150 * a)));
            }
        return c;
    }
    Canvas c(s.width, s.height);  // the lobby's bottom bar
    c.rect(0, 0, s.width, s.height, rgb(0x1f1c29));
    c.hline(0, s.width - 1, 0, pal::INK);
    c.hline(0, s.width - 1, 1, pal::B4);
    c.hline(0, s.width - 1, 2, pal::B2);
    for (int x = 10; x < s.width; x += 60) rivet(c, x, 5);
    return c;
}

}  // namespace

Canvas drawCursor(const ImageEntry& s) { return drawNamedCursor(s); }

Canvas drawButton(const ImageEntry& s) {
    // Has to come before buttonLook. BUTTON_GAME_SMALL_LANGUAGE has no underscore after the word,
    // so it is not caught here and gets its globe.
    if (has(s.container, "LANGUAGE_"))
        return strip(s.width, s.height, 4, [&](Canvas& f, int k) { languageFace(f, s.container, k); });
    Look look = buttonLook(s);
    // Four states, numbered as in buttonFace.
    return strip(s.width, s.height, 4, [&](Canvas& f, int k) {
        buttonFace(f, look.ramp, k);
        if (look.item) placeIcon(f, smallItem(look.item), k);
        else if (!look.glyph.empty()) placeGlyph(f, glyphFor(look.glyph), k);
    });
}

Canvas drawToggle(const ImageEntry& s) {
    const std::string& n = s.container;
    return strip(s.width, s.height, 5, [&](Canvas& f, int k) {
        // 0 default, 1 over, 2 selected, 3 selected over, 4 disabled
        bool selected = k == 2 || k == 3;
        // Translates the toggle's five frames into the states of buttonFace: 4 becomes 3 and an
        // unselected 1 stays 1. Selected frames pass 2 with the lit rim, so both of them get the
        // same face.
        int face = k == 4 ? 3 : (k == 1 || k == 3) ? 1 : 0;
        Ramp r = selected ? Ramp{pal::B5, pal::B4, pal::B2} : (n == "LOBBY_SOUND_BUTTON" ? BLUEB : WOODEN);
        buttonFace(f, r, selected ? 2 : face, selected);
        // The one thing that tells a selected button under the pointer from a selected one at
        // rest.
        if (selected && k == 3) f.frame(2, 2, f.width() - 4, f.height() - 4, withAlpha(pal::W, 160));
        // The symbol's state: grey when disabled, one pixel lower when selected. Being under the
        // pointer does not move it.
        int g = k == 4 ? 3 : selected ? 2 : 0;
        // Selected means that the sound is on. The 1 at the end keeps ink out of the narrow gaps
        // between the sound waves.
        if (n == "LOBBY_SOUND_BUTTON" || n == "BUTTON_GAME_SOUND") placeGlyph(f, glyphFor(selected ? "sound_on" : "sound_off"), g, 1);
        else if (n == "BUTTON_MALE") placeGlyph(f, glyphFor("male"), g);
        else if (n == "BUTTON_FEMALE") placeGlyph(f, glyphFor("female"), g);
        else if (n == "BUTTON_HELMET") placeIcon(f, selected || k == 1 ? smallItem(1074) : greyed(smallItem(1074)), g);
        else if (n == "BUTTON_MARKER") placeGlyph(f, glyphFor("dot"), g);
        else if (n == "BUTTON_MARKER_UP") placeGlyph(f, glyphFor("up"), g);
        else if (n == "BUTTON_MARKER_DOWN") placeGlyph(f, glyphFor("down"), g);
        else if (n == "BUTTON_MARKER_LEFT") placeGlyph(f, glyphFor("left"), g);
        else if (n == "BUTTON_MARKER_RIGHT") placeGlyph(f, glyphFor("right"), g);
    });
}

Canvas drawTab(const ImageEntry& s) {
    // Category icons: blocks, decorations, tools, armour, weapons, consumables, machinery, shop,
    // techno workbench; the repair tab shows the anvil.
    static const int CATEGORY_ITEMS[] = {283, 304, 1060, 1079, 1065, 1088, 1166, 1030, 456};
    // Made once here and then used for the four frames. For TAB_ITEM_CATEGORIES the index has to
    // lie between 0 and 8, as it picks from the nine items above; the remaining tabs choose by 0,
    // 1 and anything else.
    Canvas icon;
    if (s.container == "TAB_CRAFT_REPAIR") icon = smallItem(293);
    else if (s.container == "TAB_ITEM_CATEGORIES") icon = smallItem(CATEGORY_ITEMS[s.index]);
    else {
        // head, hair style, hair colour
        if (s.index == 0)
            icon = glyph({"..####..", ".#ssss#.", "#ssssss#", "#sk##ks#", "#ssssss#", "#ss##ss#", ".#ssss#.", "..####.."},
                         pal::INK, pal::S1);
        else if (s.index == 1)
            icon = glyph({"..####..", ".#++++#.", "#++++++#", "#+####+#", "#+#..#+#", "#+#..#+#", "#+#..#+#", ".#....#."},
                         pal::INK, pal::B3);
        else
            icon = glyph({"..####..", ".#+o+y#.", "#++++++#", "#c+..+b#", "#++..+g#", "#+w++++#", ".#++++#.", "..####.."},
                         pal::INK, pal::B5);
        if (s.index == 0) icon = sprite({"..####..", ".#ssss#.", "#ssssss#", "#sk##ks#", "#ssssss#", "#ss##ss#", ".#ssss#.", "..####.."},
                                        {{'#', pal::INK}, {'s', pal::S1}, {'k', pal::INK}});
        // Needs a key of its own, as glyph knows just four signs and this picture carries one dot
        // for each of several hair colours.
        if (s.index == 2) icon = sprite({"..####..", ".#rOyt#.", "#tttttt#", "#ct..tb#", "#tt..tg#", "#tqttWt#", ".#tttt#.", "..####.."},
                                        {{'#', pal::INK}, {'t', pal::B5}, {'r', pal::R3}, {'O', pal::O2}, {'y', pal::Y1},
                                         {'c', pal::R2}, {'b', pal::U3}, {'g', pal::N3}, {'q', pal::B1}, {'W', pal::W}});
    }
    return strip(s.width, s.height, 4, [&](Canvas& f, int k) {
        // 0 default, 1 over, 2 selected, 3 disabled
        int w = f.width(), h = f.height();
        Ramp r = k == 2 ? Ramp{pal::B5, pal::B4, pal::B2} : k == 1 ? lighter(WOODEN, 0.15) : k == 3 ? GREYB : WOODEN;
        // A selected tab starts at row 0 and the others at row 3, so it stands 3 px taller.
        int top = k == 2 ? 0 : 3;
        // Reaches 4 px past the foot of the frame, so the rounded lower corners fall outside the
        // picture and the tab meets the panel with straight sides.
        f.roundRect(0, top, w, h - top + 4, 5, pal::INK);
        f.roundRect(1, top + 1, w - 2, h - top + 2, 4, r.light);
        f.roundRect(2, top + 2, w - 4, h - top + 1, 4, r.mid);
        // Closes the foot of the tabs that are not selected. The selected one stays open and seems
        // to run on into the panel under it.
        if (k != 2) f.hline(0, w - 1, h - 1, pal::INK);
        placeIcon(f, k == 3 ? greyed(icon) : icon, k == 3 ? 3 : 0);
    });
}

Canvas drawScrollPiece(const ImageEntry& s) { return drawNamedScroll(s); }
Canvas drawPanel(const ImageEntry& s) { return drawNamedPanel(s); }
Canvas drawBar(const ImageEntry& s) { return drawNamedBar(s); }
Canvas drawFrame(const ImageEntry& s) { return drawNamedFrame(s); }
Canvas drawBadge(const ImageEntry& s) { return drawNamedBadge(s); }
Canvas drawRowStrip(const ImageEntry& s) { return drawNamedRows(s); }
Canvas drawLobbyArt(const ImageEntry& s) { return drawNamedLobby(s); }

}  // namespace tessaly::imagegen
