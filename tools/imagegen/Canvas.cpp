/*
 * Paints pixel art into a row-major vector of straight-alpha colours. Shapes overwrite whole
 * pixels, alpha included, and clip to the grid, while blit and text go through blend and so mix
 * with what is already there. The finishing steps read alpha alone to find a shape's edge: shade
 * recolours the rim and outline paints just outside it, so shade belongs before outline. Text is
 * rendered by Pango and Cairo on a scratch surface and brought over as coverage, one thread at a
 * time behind a shared mutex.
 */
#include "Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tessaly::imagegen {

namespace {
// Rounds to the nearest integer, halves away from zero, then saturates: 127.5 gives 128 and 300
// gives 255. The long literals match the type lround returns, which std::clamp needs.
uint8_t clamp8(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }
std::mutex g_textMutex;  // fontconfig and pango set-up are not safe to share between threads
}  // namespace

// Moves every channel, alpha included, from a at t = 0 to b at t = 1: 100 toward 200 at 0.25 gives
// 125. The differences are taken as int, so a falling channel works as well as a rising one.
Rgba mix(Rgba a, Rgba b, double t) {
    return {clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
            clamp8(a.a + (b.a - a.a) * t)};
}

Rgba withAlpha(Rgba c, uint8_t a) { return {c.r, c.g, c.b, a}; }

void Canvas::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0) return;
    Rgba& d = _px[size_t(y) * _w + x];
    // An opaque source hides what is below, and an empty pixel has no colour worth mixing, so both
    // take the source exactly, with no rounding.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    double sa = c.a / 255.0, da = d.a / 255.0;
    // The source covers its share and the old pixel fills part of the rest: half over half gives
    // 0.5 + 0.5 * 0.5 = 0.75. The early return for a clear source keeps this above zero for the
    // division below.
    double oa = sa + da * (1 - sa);
    // Weights both colours by their alpha, then divides by the result's alpha to get back to
    // straight colour. Red 200 at alpha 128 over opaque red 100 gives 150.
    auto ch = [&](uint8_t s, uint8_t dd) { return clamp8((s * sa + dd * da * (1 - sa)) / oa); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa * 255)};
}

void Canvas::fill(Rgba c) { std::fill(_px.begin(), _px.end(), c); }

// A clear colour erases here, since nothing is blended. The loop bounds are cut to the grid
// because the index is not checked, and a width or height of zero or less paints nothing.
void Canvas::rect(int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(_h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(_w, x + w); ++i) _px[size_t(j) * _w + i] = c;
}

// The far sides sit at x + w - 1 and y + h - 1 because hline and vline include both ends. Width
// and height must be at least 1, as those calls put reversed ends in order and would still paint.
void Canvas::frame(int x, int y, int w, int h, Rgba c) {
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, Rgba c) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) set(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Rgba c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) set(x, y, c);
}

// Bresenham's walk for any direction: err weighs the steps still owed in x against those in y,
// with dy held negative. From (0, 0) to (3, 1) it paints (0, 0), (1, 0), (2, 1) and (3, 1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        // Tested after painting, so both end points are drawn and a line of one point paints one
        // pixel.
        if (x0 == x1 && y0 == y1) break;
        // Both tests below use this one value, taken before either changes err; when both pass,
        // the step is diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

// Repeats the line at t by t offsets, so the stroke grows right and down from the given points and
// is not centred on them. A thickness below 1 draws nothing.
void Canvas::thickLine(int x0, int y0, int x1, int y1, int t, Rgba c) {
    for (int i = 0; i < t; ++i)
        for (int j = 0; j < t; ++j) line(x0 + i, y0 + j, x1 + i, y1 + j, c);
}

void Canvas::ellipse(int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0) return;
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Measures from the pixel's centre, scaled so the rim lies at 1. In a 4 x 4 box a
            // corner gives 0.75² + 0.75² = 1.125 and is left out; in a 3 x 3 box it gives 0.89, so
            // the whole square is painted.
            double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(i, j, c);
        }
}

void Canvas::ring(int x, int y, int w, int h, int t, Rgba c) {
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    // The thickness is taken inward from the box. Once it reaches either radius no inner ellipse
    // is left, and the ring becomes a filled ellipse.
    double irx = rx - t, iry = ry - t;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            double dx = (i + 0.5 - cx), dy = (j + 0.5 - cy);
            bool in = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0;
            bool inner = irx > 0 && iry > 0 && (dx * dx) / (irx * irx) + (dy * dy) / (iry * iry) <= 1.0;
            if (in && !inner) set(i, j, c);
        }
}

void Canvas::polygon(const std::vector<Pt>& p, Rgba c) {
    if (p.size() < 3) return;
    int ymin = p[0].y, ymax = p[0].y;
    for (auto& q : p) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
    for (int y = ymin; y <= ymax; ++y) {
        // Corners lie on whole rows, so a scan line through the middle of a row never meets one.
        // Each row then crosses the edges an even number of times, and a level edge is never
        // crossed, which keeps b.y - a.y from being zero below.
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < p.size(); ++i) {
            Pt a = p[i], b = p[(i + 1) % p.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as enter and leave, so overlapping parts of a shape fill by the
        // even-odd rule. A span from 2.0 to 5.0 holds the centres 2.5 to 4.5 and paints columns 2
        // to 4.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x) set(x, y, c);
    }
    // Keep edges: a shape of whole-pixel corners also owns its border pixels.
    for (size_t i = 0; i < p.size(); ++i) {
        Pt a = p[i], b = p[(i + 1) % p.size()];
        // The fill stops short of the right column and the bottom row, as the span above shows, so
        // these lines are what bring a shape out to its corner points.
        line(a.x, a.y, b.x, b.y, c);
    }
}

void Canvas::roundRect(int x, int y, int w, int h, int r, Rgba c) {
    r = std::min({r, w / 2, h / 2});
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Counts how deep the pixel is in a corner zone: r in the outermost column, 1 in the
            // innermost, 0 between the corners. The next line does the same for rows.
            int dx = i < r ? r - i : (i >= w - r ? i - (w - r - 1) : 0);
            int dy = j < r ? r - j : (j >= h - r ? j - (h - r - 1) : 0);
            // Only where both counts are non-zero can a pixel be cut. With r = 3 the corner gives
            // 2.5² + 2.5² = 12.5, over 9, and is skipped; its neighbour gives 6.25 + 2.25 = 8.5
            // and stays.
            if (dx && dy && (dx - 0.5) * (dx - 0.5) + (dy - 0.5) * (dy - 0.5) > r * r) continue;
            set(x + i, y + j, c);
        }
}

// Works on the whole canvas. mix would also pull alpha toward that of c, so the pixel's own alpha
// is put back.
void Canvas::tint(Rgba c, double t) {
    for (auto& p : _px)
        if (p.a) p = withAlpha(mix(p, c, t), p.a);
}

void Canvas::shade(double light, double dark) {
    std::vector<Rgba> out = _px;
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            Rgba p = get(x, y);
            if (p.a == 0) continue;
            // get returns a clear pixel beyond the grid, so a shape that touches the canvas border
            // is shaded there as well.
            bool lit = get(x - 1, y).a == 0 || get(x, y - 1).a == 0;
            bool dim = get(x + 1, y).a == 0 || get(x, y + 1).a == 0;
            // A pixel open on both kinds of side, as in a stroke one pixel wide, matches neither
            // line and keeps its colour.
            if (lit && !dim) out[size_t(y) * _w + x] = withAlpha(mix(p, pal::W, light), p.a);
            if (dim && !lit) out[size_t(y) * _w + x] = withAlpha(mix(p, pal::INK, dark), p.a);
        }
    _px = std::move(out);
}

std::vector<bool> Canvas::silhouette(int closeGaps) const {
    const size_t n = size_t(_w) * _h;
    std::vector<bool> solid(n);
    for (size_t i = 0; i < n; ++i) solid[i] = _px[i].a > 0;
    // A closing (grow, then shrink by as much) bridges the openings between strokes.
    auto grow = [&](const std::vector<bool>& in, bool value) {
        // One pass moves the edge by one pixel in all eight directions: value true grows the set,
        // false shrinks it. Reading from in and writing to a copy stops a change from spreading
        // further within the same pass.
        std::vector<bool> out = in;
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        // Beyond the grid counts as the opposite of value, so the canvas border
                        // neither grows into the picture nor eats into a shape that touches it.
                        const bool there = inside(xx, yy) ? in[size_t(yy) * _w + xx] : !value;
                        if (there == value) out[size_t(y) * _w + x] = value;
                    }
        return out;
    };
    std::vector<bool> closed = solid;
    for (int i = 0; i < closeGaps; ++i) closed = grow(closed, true);
    for (int i = 0; i < closeGaps; ++i) closed = grow(closed, false);
    for (size_t i = 0; i < n; ++i) closed[i] = closed[i] || solid[i];
    // Whatever clear area the border does not reach is a hole, inside the silhouette.
    std::vector<bool> outside(n);
    std::vector<Pt> todo;
    auto reach = [&](int x, int y) {
        if (!inside(x, y)) return;
        const size_t i = size_t(y) * _w + x;
        // Marking a pixel before it is pushed means it enters the stack at most once, which bounds
        // the flood by the number of pixels.
        if (closed[i] || outside[i]) return;
        outside[i] = true;
        todo.push_back({x, y});
    };
    for (int x = 0; x < _w; ++x) reach(x, 0), reach(x, _h - 1);
    for (int y = 0; y < _h; ++y) reach(0, y), reach(_w - 1, y);
    // The flood steps to four neighbours only, so a wall whose pixels touch just at their corners
    // still holds it back.
    while (!todo.empty()) {
        const Pt p = todo.back();
        todo.pop_back();
        reach(p.x - 1, p.y), reach(p.x + 1, p.y), reach(p.x, p.y - 1), reach(p.x, p.y + 1);
    }
    // What the flood did not reach is the closed shape together with its holes, so inverting the
    // marks gives the silhouette.
    for (size_t i = 0; i < n; ++i) outside[i] = !outside[i];
    return outside;
}

void Canvas::outline(Rgba c, int closeGaps) {
    const std::vector<bool> in = silhouette(closeGaps);
    auto at = [&](int x, int y) { return inside(x, y) && in[size_t(y) * _w + x]; };
    std::vector<Rgba> out = _px;
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            if (at(x, y)) continue;
            // Only pixels outside the silhouette get here, so holes and bridged openings stay as
            // they are. A shape flush with the canvas border has no room for its outline on that
            // side.
            if (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1)) out[size_t(y) * _w + x] = c;
        }
    _px = std::move(out);
}

void Canvas::blit(const Canvas& src, int x, int y) {
    for (int j = 0; j < src._h; ++j)
        for (int i = 0; i < src._w; ++i) blend(x + i, y + j, src.get(i, j));
}

void Canvas::replace(Rgba from, Rgba to) {
    for (auto& p : _px)
        if (p == from) p = to;
}

Canvas Canvas::scaled(int f) const {
    Canvas out(_w * f, _h * f);
    // Whole-number division sends each f x f block to one source pixel: with f = 3, columns 0 to 2
    // all read column 0. The factor must be at least 1.
    for (int y = 0; y < out._h; ++y)
        for (int x = 0; x < out._w; ++x) out._px[size_t(y) * out._w + x] = _px[size_t(y / f) * _w + x / f];
    return out;
}

Canvas Canvas::flippedH() const {
    Canvas out(_w, _h);
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) out.set(_w - 1 - x, y, get(x, y));
    return out;
}

// The box may reach past the canvas, even to negative positions; that part comes out clear.
Canvas Canvas::region(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

Canvas Canvas::sampled(int w, int h) const {
    Canvas out(w, h);
    // Takes the nearest pixel at or before the exact position: 10 columns sampled to 4 read
    // columns 0, 2, 5 and 7.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, get(x * _w / w, y * _h / h));
    return out;
}

namespace {
// Shared by measuring and drawing, so both lay the text out from the same font and size. The
// caller holds g_textMutex and must release the layout with g_object_unref.
PangoLayout* makeLayout(cairo_t* cr, const std::string& utf8, const std::string& font, double sizePx) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    // An absolute size is in device units, here pixels, where a plain size would be points and
    // depend on the resolution.
    pango_font_description_set_absolute_size(desc, sizePx * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    // The layout keeps its own copy of the description, so this one can be freed at once.
    pango_font_description_free(desc);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}
}  // namespace

int Canvas::textWidth(const std::string& utf8, const std::string& font, double sizePx) {
    // The mutex is not recursive, so code that already holds it, such as text, must measure for
    // itself and not call this.
    std::lock_guard<std::mutex> lock(g_textMutex);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    PangoLayout* layout = makeLayout(cr, utf8, font, sizePx);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

Canvas::TextSpan Canvas::textSpan(const std::string& utf8, const std::string& font, double sizePx) {
    std::lock_guard<std::mutex> lock(g_textMutex);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    PangoLayout* layout = makeLayout(cr, utf8, font, sizePx);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    // The ink rectangle is already in pixels, while the baseline comes in Pango units and is
    // divided down to match.
    const TextSpan span{ink.y, pango_layout_get_baseline(layout) / PANGO_SCALE};
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return span;
}

int Canvas::text(const std::string& utf8, int x, int y, const std::string& font, double sizePx, Rgba c) {
    std::lock_guard<std::mutex> lock(g_textMutex);
    // The layout is measured first and drawn on a surface of its own box alone: a label on a
    // large sheet would otherwise clear and scan the whole sheet for a few glyphs. Whole-pixel
    // offsets leave the glyphs' pixels as they would be on the full canvas.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    PangoLayout* layout = makeLayout(measure, utf8, font, sizePx);
    // The options go to the layout's context, and the layout must then be told of the change or it
    // may keep glyph positions worked out without them.
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), opts);
    pango_layout_context_changed(layout);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    constexpr int MARGIN = 2;  // antialiasing may reach a pixel past the ink's rounded box
    // The box joins ink and logical extents, since glyphs can overhang their advance, then adds
    // the margin and is cut to the canvas. With x = 10 and ink starting at -1, left is 10 - 1 - 2
    // = 7.
    const int left = std::max(0, x + std::min(ink.x, logical.x) - MARGIN);
    const int top = std::max(0, y + std::min(ink.y, logical.y) - MARGIN);
    const int right = std::min(_w, x + std::max(ink.x + ink.width, logical.x + logical.width) + MARGIN);
    const int bottom = std::min(_h, y + std::max(ink.y + ink.height, logical.y + logical.height) + MARGIN);
    // Text wholly off the canvas draws nothing, yet its measured width is still returned.
    if (right > left && bottom > top) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        // Canvas pixel (left, top) is the surface's origin. The offset turns negative when the
        // text starts before the canvas, which clips its beginning.
        cairo_move_to(cr, x - left, y - top);
        pango_cairo_show_layout(cr, layout);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int j = top; j < bottom; ++j)
            for (int i = left; i < right; ++i) {
                // Each pixel is a native 32-bit word with alpha in its top byte, which is byte 3
                // on a little-endian machine.
                uint8_t a = data[(j - top) * stride + (i - left) * 4 + 3];  // white text: alpha is the coverage
                // Coverage scales the colour's own alpha: 128 of 255 at alpha 200 gives 100.
                if (a) blend(i, j, withAlpha(c, uint8_t(a * c.a / 255)));
            }
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    g_object_unref(layout);
    cairo_font_options_destroy(opts);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);
    return w;
}

platform::Image Canvas::image() const {
    platform::Image img;
    img.width = _w;
    img.height = _h;
    img.rgba.resize(_px.size() * 4);
    for (size_t i = 0; i < _px.size(); ++i) {
        Rgba p = _px[i];
        // Changed on the local copy only, so the canvas keeps its values.
        if (p.a == 0) p = {};  // fully transparent pixels carry no colour
        img.rgba[i * 4] = p.r, img.rgba[i * 4 + 1] = p.g, img.rgba[i * 4 + 2] = p.b, img.rgba[i * 4 + 3] = p.a;
    }
    return img;
}

Canvas sprite(const std::vector<std::string>& rows, const std::vector<Legend>& legend) {
    int w = 0;
    // The longest row sets the width; shorter rows stay clear on the right.
    for (auto& r : rows) w = std::max(w, int(r.size()));
    Canvas out(w, int(rows.size()));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            char k = rows[y][x];
            if (k == '.' || k == ' ') continue;
            // The first entry with this key wins, and a character missing from the legend leaves
            // its pixel clear.
            for (auto& l : legend)
                if (l.key == k) {
                    out.set(x, y, l.colour);
                    break;
                }
        }
    return out;
}

void capsule(Canvas& c, double ax, double ay, double bx, double by, double r, Rgba colour) {
    int x0 = int(std::floor(std::min(ax, bx) - r)), x1 = int(std::ceil(std::max(ax, bx) + r));
    int y0 = int(std::floor(std::min(ay, by) - r)), y1 = int(std::ceil(std::max(ay, by) + r));
    double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // Projects the pixel's centre on the segment and holds it between the ends, which
            // rounds them off. When both ends coincide t is 0 and the shape is a disc around a.
            double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
            double ex = ax + t * dx - px, ey = ay + t * dy - py;
            if (ex * ex + ey * ey <= r * r) c.set(x, y, colour);
        }
}

// A xorshift step whose product's upper half is the result. A state of zero would stay zero for
// ever; the constant added in the constructor keeps seed 0 away from it.
uint32_t Dice::next() {
    _s ^= _s >> 12;
    _s ^= _s << 25;
    _s ^= _s >> 27;
    return uint32_t((_s * 0x2545F4914F6CDD1Dull) >> 32);
}

uint64_t hashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    // Mixes one byte at a time, wrapping modulo 2^64. Reading as unsigned char gives bytes above
    // 127 the same value on every platform, so a name's hash does not depend on the sign of char.
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace tessaly::imagegen
