/*
 * Records drawing calls as a list of commands and replays that list through cairo, either to paint
 * or to test a point. Gradient and bitmap styles lie in lists of their own, which a fill command
 * refers to by index. Each recorded command passes through push to changed, which drops the cached
 * bounds and tells the owner. drawKept can replace a replay with a stored picture: a first call
 * remembers the drawing and transform, a later one with the same key rasterises them, and further
 * ones paste the result.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"

namespace tessaly::platform::display {

namespace {
// Larger drawings are replayed every time rather than kept.
constexpr double MAX_PICTURE_PIXELS = 1024.0 * 1024.0;
// Each see-through pixel is looked up in the target whenever the picture is drawn, so this caps
// the cost of that check.
constexpr size_t MAX_SEE_THROUGH = 4096;

// frexp gives a fraction from 0.5 up to 1, and exactly 0.5 for a power of two: 8 is 0.5 * 2^4,
// while 3 is 0.75 * 2^2. Zero and negative scales fail, so mirrored drawings are not kept.
bool powerOfTwo(double v) {
    int e = 0;
    return v > 0 && std::frexp(v, &e) == 0.5;
}

// A transform under which drawing onto a picture placed at whole pixels gives the same pixels as
// drawing in place: the library maps each point through the transform and then through the
// picture's whole-pixel offset, which is exact, and the inverse it takes for bitmap and gradient
// fills stays exact only when the scales are powers of two.
bool keepableTransform(const Matrix& m) { return m.b == 0 && m.c == 0 && powerOfTwo(m.a) && powerOfTwo(m.d); }

// A single context for hit tests, made at first use and never freed. One pixel is enough because
// cairo's fill and stroke tests look at the path and ignore the surface's size. Since it is
// shared, a user must leave neither state nor path behind.
cairo_t* scratch() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}

// The scaling is undone before anyone strokes the path; otherwise the pen would be stretched along
// with the circle. The new sub-path keeps cairo from joining an earlier current point to the start
// of the arc.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// ew and eh are the full width and height of the corner ellipses, so their halves are the radii,
// capped at half the side: w = 10 with ew = 30 gives rx = 5. A radius of zero either way leaves
// square corners.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // One cubic a corner, as the library's own arc draws a quarter of any radius a panel has;
    // its arc would save, scale and restore the state and take sines for each of the four.
    constexpr double K = 0.5522847498307936;  // 4/3 tan(pi/8)
    const double kx = rx * K, ky = ry * K, r = x + w, b = y + h;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, r - rx, y);
    cairo_curve_to(cr, r - rx + kx, y, r, y + ry - ky, r, y + ry);
    cairo_line_to(cr, r, b - ry);
    cairo_curve_to(cr, r, b - ry + ky, r - rx + kx, b, r - rx, b);
    cairo_line_to(cr, x + rx, b);
    cairo_curve_to(cr, x + rx - kx, b, x, b - ry + ky, x, b - ry);
    cairo_line_to(cr, x, y + ry);
    cairo_curve_to(cr, x, y + ry - ky, x + rx - kx, y, x + rx, y);
    cairo_close_path(cr);
}
}  // namespace

// Balances the addUser made for each recorded bitmap fill.
Graphics::~Graphics() {
    for (auto& b : _bitmaps) b.bitmap->removeUser(_owner);
}

Graphics::Picture::~Picture() {
    if (surface) cairo_surface_destroy(surface);
}

// Must run after the command list has changed, as it compares the newest command with the kept
// picture. A drawing that is cleared and then recorded again identically keeps its picture; the
// first command that differs drops it.
void Graphics::changed() {
    _bounds.reset();
    if (_picture && !pictureStillAhead()) _picture.reset();
    if (_owner) _owner->invalidateContent();
}

bool Graphics::pictureStillAhead() const {
    // Checked at every command, so only the newest needs looking at.
    if (_cmds.empty()) return true;
    // The earlier commands were compared when they were added, and a mismatch then would have
    // dropped the picture. A drawing that grows past the remembered one fails the size test here;
    // one that stops short is caught by samePictureKey.
    size_t i = _cmds.size() - 1;
    if (i >= _picture->cmds.size() || !(_cmds[i] == _picture->cmds[i])) return false;
    const Cmd& c = _cmds[i];
    // The command holds just an index into the styles, and equal indexes can stand for different
    // styles after a clear, so the styles themselves are compared too.
    if (c.op == Op::FILL_GRADIENT)
        return c.style < _picture->gradients.size() && _gradients[c.style] == _picture->gradients[c.style];
    if (c.op == Op::FILL_BITMAP) return c.style < _picture->bitmaps.size() && _bitmaps[c.style] == _picture->bitmaps[c.style];
    return true;
}

void Graphics::push(Cmd c) {
    _cmds.push_back(c);
    changed();
}

// Clearing an empty drawing returns early and so does not invalidate the owner. Otherwise changed
// sees an empty list, which still counts as the start of the kept picture, and the picture waits
// to be matched against what is drawn next.
void Graphics::clear() {
    if (_cmds.empty()) return;
    // Done while the entries still hold their bitmaps.
    for (auto& b : _bitmaps) b.bitmap->removeUser(_owner);
    _cmds.clear();
    _gradients.clear();
    _bitmaps.clear();
    changed();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    Cmd c{Op::FILL_SOLID};
    c.color = color;
    c.v[0] = std::clamp(alpha, 0.0, 1.0);
    push(c);
}

void Graphics::beginGradientFill(const GradientStyle& style) {
    Cmd c{Op::FILL_GRADIENT};
    // The index is taken before the style is appended, and the style is appended before push,
    // because push leads to pictureStillAhead, which reads the style.
    c.style = _gradients.size();
    _gradients.push_back(style);
    push(c);
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    // Without a bitmap the current fill ends, so the shapes that follow are not painted with the
    // previous fill.
    if (!bitmap) {
        endFill();
        return;
    }
    Cmd c{Op::FILL_BITMAP};
    c.style = _bitmaps.size();
    // Called before the pointer is moved into the list, after which bitmap is null.
    bitmap->addUser(_owner);
    _bitmaps.push_back({std::move(bitmap), matrix, repeat, smooth});
    push(c);
}

void Graphics::endFill() { push({Op::END_FILL}); }

void Graphics::lineStyle() { push({Op::LINE_NONE}); }

// A thickness of zero, which negative values become, still draws: replay makes it a line one
// device pixel wide. The call without arguments is what turns lines off.
void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    Cmd c{Op::LINE_STYLE};
    c.v[0] = std::max(0.0, thickness);
    c.v[1] = std::clamp(alpha, 0.0, 1.0);
    c.color = color;
    push(c);
}

void Graphics::moveTo(double x, double y) { push({Op::MOVE, {x, y}}); }
void Graphics::lineTo(double x, double y) { push({Op::LINE, {x, y}}); }
// A quadratic curve with one control point; replay turns it into the cubic that cairo takes.
void Graphics::curveTo(double cx, double cy, double x, double y) { push({Op::CURVE, {cx, cy, x, y}}); }

// Negative sizes are turned round to cover the same area: x = 10 with w = -4 is stored as x = 6
// with w = 4. The other shapes drop a negative size instead.
void Graphics::drawRect(double x, double y, double w, double h) {
    if (w == 0 || h == 0) return;
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    push({Op::RECT, {x, y, w, h}});
}

// An eh of zero or less means the corners are as high as they are wide.
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (w <= 0 || h <= 0) return;
    push({Op::ROUND_RECT, {x, y, w, h, ew, eh > 0 ? eh : ew}});
}

// Stored as the box around the circle, so bounds and replay treat it as an ellipse: a radius of 5
// at (10, 10) becomes (5, 5, 10, 10).
void Graphics::drawCircle(double x, double y, double r) {
    if (r <= 0) return;
    push({Op::ELLIPSE, {x - r, y - r, 2 * r, 2 * r}});
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    if (w <= 0 || h <= 0) return;
    push({Op::ELLIPSE, {x, y, w, h}});
}

// Walks the commands with the same pen position and line state that replay follows, and caches the
// result until changed resets it. A move adds nothing by itself.
Rect Graphics::bounds() const {
    if (_bounds) return *_bounds;
    Rect r;
    double pen = 0;  // half the current line width
    double px = 0, py = 0;
    // With no line the pen is zero, and a rectangle of zero size would count as empty and be
    // ignored by united. The 1e-9 keeps such a point in the result.
    auto addPoint = [&](double x, double y) { r = r.united(Rect{x - pen, y - pen, 2 * pen + 1e-9, 2 * pen + 1e-9}); };
    bool line = false;
    for (const auto& c : _cmds) {
        switch (c.op) {
            case Op::LINE_STYLE:
                line = true;
                // A zero-thickness line is one device pixel wide when drawn, but the scale is not
                // known here, so half a unit each side stands for it.
                pen = c.v[0] > 0 ? c.v[0] / 2 : 0.5;
                break;
            case Op::LINE_NONE:
                line = false;
                pen = 0;
                break;
            case Op::MOVE:
                px = c.v[0], py = c.v[1];
                break;
            case Op::LINE:
                if (line) addPoint(px, py);
                addPoint(c.v[0], c.v[1]);
                px = c.v[0], py = c.v[1];
                break;
            case Op::CURVE:
                // A curve stays within the hull of its ends and control point, so including the
                // control point covers it, though the box may be larger than the curve itself.
                addPoint(px, py);
                addPoint(c.v[0], c.v[1]);
                addPoint(c.v[2], c.v[3]);
                px = c.v[2], py = c.v[3];
                break;
            case Op::RECT:
            case Op::ROUND_RECT:
            case Op::ELLIPSE:
                r = r.united(Rect{c.v[0] - pen, c.v[1] - pen, c.v[2] + 2 * pen, c.v[3] + 2 * pen});
                break;
            default: break;
        }
    }
    _bounds = r;
    return r;
}

// The bounds turn away most distant points without a replay. The point is in the drawing's own
// coordinates, hence the identity matrix; a zero-thickness line is therefore one unit wide for the
// test.
bool Graphics::hitTest(double x, double y) const {
    if (_cmds.empty() || !bounds().contains(x, y)) return false;
    bool hit = false;
    cairo_t* cr = scratch();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    replay(cr, 1, true, x, y, &hit);
    cairo_restore(cr);
    return hit;
}

void Graphics::render(cairo_t* cr, double alpha) const {
    if (_cmds.empty()) return;
    replay(cr, alpha, false, 0, 0, nullptr);
}

// An empty result means that the drawing cannot be kept under m. At scale 2 without translation,
// bounds of (3.2, 4, 10, 10) become x 6.4..26.4 and y 8..28, round out to 6..27 and 8..28, and end
// as (5, 7, 23, 22). Empty bounds are refused as well: the inflation puts them at (-1, -1), past
// the top left edge.
Rect Graphics::pictureArea(const Matrix& m) const {
    if (_cmds.empty() || !keepableTransform(m)) return {};
    // A pixel of room for antialiasing and rounding.
    Rect area = m.applyToRect(bounds()).roundedOut().inflated(1, 1);
    // Offsets are exact only towards zero: a picture reaching past the target's top or left
    // edge is not kept.
    if (area.x < 0 || area.y < 0 || area.width * area.height > MAX_PICTURE_PIXELS) return {};
    return area;
}

// Zero while the drawing is merely remembered or has been refused, as there is no surface then.
size_t Graphics::keptPictureBytes() const {
    if (!_picture || !_picture->surface) return 0;
    return size_t(cairo_image_surface_get_stride(_picture->surface)) * cairo_image_surface_get_height(_picture->surface) +
           _picture->seeThrough.size() * sizeof(_picture->seeThrough[0]);
}

// Comparing the number of commands is enough, since changed has already dropped a picture whose
// commands differ. The bitmap versions are compared because a bitmap's pixels can change without
// any command being recorded here.
bool Graphics::samePictureKey(const Matrix& m) const {
    if (!_picture || _picture->cmds.size() != _cmds.size() || !(_picture->m == m)) return false;
    if (_picture->bitmapVersions.size() != _bitmaps.size()) return false;
    for (size_t i = 0; i < _bitmaps.size(); ++i)
        if (_picture->bitmapVersions[i] != _bitmaps[i].bitmap->version()) return false;
    return true;
}

namespace {
// The caller owns the returned surface. Cairo hands out image surfaces already zeroed, so blank
// pixels need no filling; pixels written directly must be reported with mark_dirty before cairo
// draws on them.
cairo_surface_t* replayedOnto(uint32_t under, const Rect& area) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    if (under) {
        auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
        std::fill_n(px, size_t(cairo_image_surface_get_stride(s) / 4) * size_t(area.height), under);
        cairo_surface_mark_dirty(s);
    }
    // Placed by the device offset, so every point goes through the drawing's own transform
    // exactly as on the target and then moves by whole pixels.
    cairo_surface_set_device_offset(s, -area.x, -area.y);
    return s;
}
}  // namespace

void Graphics::rasterise(const Rect& area) {
    // Replayed onto blank pixels and onto opaque white. Every step of a replay blends each
    // channel of a pixel with what lies beneath by a rising function of it, so a pixel that
    // comes out the same over both extremes comes out the same over anything; the others are
    // the picture's see-through pixels.
    cairo_surface_t* pictures[2] = {replayedOnto(0, area), replayedOnto(0xFFFFFFFF, area)};
    for (cairo_surface_t* p : pictures) {
        cairo_t* pcr = cairo_create(p);
        setMatrix(pcr, _picture->m);
        replay(pcr, 1, false, 0, 0, nullptr);
        cairo_destroy(pcr);
        cairo_surface_flush(p);
        // The offset serves the replay alone. drawKept places the surface by the picture's x and
        // y, and an offset left on it would shift it a second time.
        cairo_surface_set_device_offset(p, 0, 0);
    }
    int w = int(area.width), h = int(area.height), stride = cairo_image_surface_get_stride(pictures[0]) / 4;
    const auto* blank = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pictures[0]));
    const auto* white = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pictures[1]));
    auto& seeThrough = _picture->seeThrough;
    seeThrough.clear();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half-transparent black is 0x80000000 over blank but an opaque grey over white, so it
            // is listed; opaque red is the same over both and is not.
            uint32_t b = blank[y * stride + x];
            // Unpainted pixels show what lies beneath either way.
            if (b != 0 && b != white[y * stride + x]) seeThrough.emplace_back(uint16_t(x), uint16_t(y));
        }
    cairo_surface_destroy(pictures[1]);
    // A mostly see-through drawing (a translucent veil) is cheaper replayed than checked.
    if (seeThrough.size() > MAX_SEE_THROUGH) {
        // Refusal is recorded in the picture, so later calls with the same key skip the two
        // replays. It lasts until the picture is replaced or dropped.
        cairo_surface_destroy(pictures[0]);
        seeThrough.clear();
        _picture->refused = true;
        return;
    }
    // The surface now belongs to the picture, whose destructor frees it.
    _picture->surface = pictures[0];
    _picture->x = int(area.x);
    _picture->y = int(area.y);
}

// Returns true when the picture was painted and false when nothing was, so that the drawing still
// has to be replayed. A drawing that changes between calls costs a copy of its commands and no
// rasterising, as pixels are made at the second call with one key. clip is in target pixels and
// should match the clip set on cr, because the paint below is limited by cr's own.
bool Graphics::drawKept(cairo_t* cr, const Matrix& m, const Rect& clip, cairo_surface_t* target) {
    Rect area = pictureArea(m);
    if (area.isEmpty()) return false;
    if (!samePictureKey(m)) {
        // First met: only remembered.
        _picture = std::make_unique<Picture>();
        _picture->m = m;
        _picture->cmds = _cmds;
        _picture->gradients = _gradients;
        _picture->bitmaps = _bitmaps;
        // The copied fills point at the same bitmaps, so the copies alone could not show that the
        // pixels have changed since.
        for (auto& b : _bitmaps) _picture->bitmapVersions.push_back(b.bitmap->version());
        return false;
    }
    if (_picture->refused) return false;
    if (!_picture->surface) rasterise(area);
    // rasterise may just have refused the drawing.
    if (!_picture->surface) return false;
    // The see-through pixels inside the clip must fall on blank ones.
    cairo_surface_flush(target);
    const auto* under = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(target));
    int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    int stride = cairo_image_surface_get_stride(target) / 4;
    // See-through pixels outside the clip or the target are not painted, so what lies under them
    // does not matter.
    int cx0 = std::max(0, int(clip.x)), cy0 = std::max(0, int(clip.y));
    int cx1 = std::min(tw, int(clip.right())), cy1 = std::min(th, int(clip.bottom()));
    for (auto [px, py] : _picture->seeThrough) {
        int x = _picture->x + px, y = _picture->y + py;
        if (x >= cx0 && x < cx1 && y >= cy0 && y < cy1 && under[y * stride + x] != 0) return false;
    }
    cairo_save(cr);
    // The picture already contains the transform's effect and is placed in whole device pixels, so
    // the transform must not be applied again.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, _picture->surface, _picture->x, _picture->y);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

// Gathers shapes until the fill changes, then fills them as one path and strokes them on top. With
// forHit nothing is painted: *hit is set to true when (hx, hy) lies in a fill or stroke and is
// never set back, so the caller starts it at false. When painting, hit may be null. fill and
// shapes point into _cmds, which must not change meanwhile.
void Graphics::replay(cairo_t* cr, double alpha, bool forHit, double hx, double hy, bool* hit) const {
    struct Line {
        bool on = false;
        double thickness = 0;
        uint32_t color = 0;
        double alpha = 1;
    };
    const Cmd* fill = nullptr;
    Line line;
    // The shapes since the fill began, each with the line style it was drawn under.
    std::vector<std::pair<const Cmd*, Line>> shapes;
    // Where the pen stood at the last flush. It carries over, so a line drawn straight after a new
    // fill begins continues from the previous end point.
    double penX = 0, penY = 0;

    // Adds one shape to cairo's path and moves the given pen along. startSubpath forces a move to
    // the pen position, for the first shape of a stroke whose path has just been emptied.
    auto emit = [&](const Cmd& c, double& x, double& y, bool startSubpath) {
        switch (c.op) {
            case Op::MOVE:
                cairo_move_to(cr, c.v[0], c.v[1]);
                x = c.v[0], y = c.v[1];
                break;
            case Op::LINE:
                if (startSubpath || !cairo_has_current_point(cr)) cairo_move_to(cr, x, y);
                cairo_line_to(cr, c.v[0], c.v[1]);
                x = c.v[0], y = c.v[1];
                break;
            case Op::CURVE: {
                if (startSubpath || !cairo_has_current_point(cr)) cairo_move_to(cr, x, y);
                // The cubic equal to a quadratic has its control points two thirds of the way from
                // each end to the quadratic's own. From (0, 0) by (30, 0) to (30, 30) they are
                // (20, 0) and (30, 10).
                double x1 = x + 2.0 / 3 * (c.v[0] - x), y1 = y + 2.0 / 3 * (c.v[1] - y);
                double x2 = c.v[2] + 2.0 / 3 * (c.v[0] - c.v[2]), y2 = c.v[3] + 2.0 / 3 * (c.v[1] - c.v[3]);
                cairo_curve_to(cr, x1, y1, x2, y2, c.v[2], c.v[3]);
                x = c.v[2], y = c.v[3];
                break;
            }
            case Op::RECT:
                cairo_rectangle(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
                break;
            case Op::ROUND_RECT:
                roundRectPath(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
                break;
            case Op::ELLIPSE:
                ellipsePath(cr, c.v[0] + c.v[2] / 2, c.v[1] + c.v[3] / 2, c.v[2] / 2, c.v[3] / 2);
                break;
            default: break;
        }
    };

    auto flush = [&]() {
        if (shapes.empty()) return;
        // One hit settles the answer, so the remaining shapes are dropped untested.
        if (hit && *hit) {
            shapes.clear();
            return;
        }
        // The fill and the strokes go over the same shapes separately, and both must start from
        // the same pen position.
        double startX = penX, startY = penY;
        if (fill) {
            cairo_new_path(cr);
            double x = startX, y = startY;
            for (auto& s : shapes) emit(*s.first, x, y, false);
            // Shapes of one fill that overlap cut holes in each other: a small rectangle inside a
            // larger one leaves a window.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (forHit) {
                if (cairo_in_fill(cr, hx, hy)) *hit = true;
            } else if (fill->op == Op::FILL_SOLID) {
                setSourceColor(cr, fill->color, fill->v[0] * alpha);
                cairo_fill(cr);
            } else {
                cairo_pattern_t* pat = nullptr;
                if (fill->op == Op::FILL_GRADIENT) {
                    const GradientStyle& g = _gradients[fill->style];
                    pat = g.type == GradientType::LINEAR ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                                                         : cairo_pattern_create_radial(0, 0, 0, 0, 0, 819.2);
                    for (size_t i = 0; i < g.colors.size(); ++i) {
                        uint32_t col = g.colors[i];
                        // Missing alphas count as opaque, and missing ratios spread the colours
                        // evenly: three colours without ratios stop at 0, 0.5 and 1. A given ratio
                        // of 51 stops at 0.2.
                        double a = i < g.alphas.size() ? g.alphas[i] : 1;
                        double r = i < g.ratios.size() ? g.ratios[i] / 255.0 : (g.colors.size() > 1 ? double(i) / (g.colors.size() - 1) : 0);
                        cairo_pattern_add_color_stop_rgba(pat, std::clamp(r, 0.0, 1.0), ((col >> 16) & 0xFF) / 255.0,
                                                          ((col >> 8) & 0xFF) / 255.0, (col & 0xFF) / 255.0, a);
                    }
                    // The style's matrix leads from the gradient square to the drawing, while
                    // cairo's pattern matrix leads from the drawing to the pattern, so it is
                    // inverted. Bitmap fills do the same.
                    cairo_matrix_t m = toCairo(g.matrix.inverted());
                    cairo_pattern_set_matrix(pat, &m);
                    cairo_pattern_set_extend(pat, g.spread == SpreadMethod::PAD       ? CAIRO_EXTEND_PAD
                                                  : g.spread == SpreadMethod::REFLECT ? CAIRO_EXTEND_REFLECT
                                                                                      : CAIRO_EXTEND_REPEAT);
                } else {
                    const BitmapFill& b = _bitmaps[fill->style];
                    pat = cairo_pattern_create_for_surface(b.bitmap->surface());
                    cairo_matrix_t m = toCairo(b.matrix.inverted());
                    cairo_pattern_set_matrix(pat, &m);
                    cairo_pattern_set_extend(pat, b.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                    cairo_pattern_set_filter(pat, b.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
                }
                cairo_set_source(cr, pat);
                // A pattern carries its own colours, so the overall alpha cannot be multiplied
                // into them as for a solid fill. Clipping to the path and painting with alpha does
                // it, and the restore removes that clip.
                if (alpha >= 1) {
                    cairo_fill(cr);
                } else {
                    cairo_save(cr);
                    cairo_clip(cr);
                    cairo_paint_with_alpha(cr, alpha);
                    cairo_restore(cr);
                }
                cairo_pattern_destroy(pat);
            }
        }
        // Strokes, one run per stretch of shapes under the same line style.
        double x = startX, y = startY;
        size_t i = 0;
        while (i < shapes.size()) {
            const Line& ls = shapes[i].second;
            size_t j = i;
            cairo_new_path(cr);
            // Only the run's first shape is forced to start at the pen; the later ones join on, so
            // corners within a run get a line join.
            bool first = true;
            // Styles are compared by value, so setting the same line style again does not split
            // the run. Runs without a line are walked too, because emit must still move the pen
            // for the next run.
            while (j < shapes.size() && shapes[j].second.on == ls.on && shapes[j].second.thickness == ls.thickness &&
                   shapes[j].second.color == ls.color && shapes[j].second.alpha == ls.alpha) {
                emit(*shapes[j].first, x, y, first);
                first = false;
                ++j;
            }
            if (ls.on) {
                double w = ls.thickness;
                // One device pixel measured in the drawing's units: at a scale of 4 the width
                // becomes 0.25.
                if (w <= 0) {
                    double dx = 1, dy = 0;
                    cairo_device_to_user_distance(cr, &dx, &dy);
                    w = std::hypot(dx, dy);
                }
                cairo_set_line_width(cr, w);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                if (forHit) {
                    if (cairo_in_stroke(cr, hx, hy)) *hit = true;
                } else {
                    setSourceColor(cr, ls.color, ls.alpha * alpha);
                    cairo_stroke(cr);
                }
            }
            i = j;
        }
        // The hit tests leave the path in place, and cairo's save and restore do not cover it, so
        // it is emptied here before the context is used again.
        cairo_new_path(cr);
        penX = x, penY = y;
        shapes.clear();
    };

    for (const auto& c : _cmds) {
        switch (c.op) {
            case Op::FILL_SOLID:
            case Op::FILL_GRADIENT:
            case Op::FILL_BITMAP:
                // The gathered shapes belong to the old fill, which flush reads, so they are drawn
                // before it is replaced.
                flush();
                fill = &c;
                break;
            case Op::END_FILL:
                flush();
                fill = nullptr;
                break;
            // A new line style does not flush: each shape keeps a copy of its own style, so one
            // fill can span several styles and still be a single path.
            case Op::LINE_STYLE: line = {true, c.v[0], c.color, c.v[1]}; break;
            case Op::LINE_NONE: line = {}; break;
            default: shapes.emplace_back(&c, line); break;
        }
    }
    // A drawing need not finish with endFill; this draws the shapes still waiting.
    flush();
}

}  // namespace tessaly::platform::display
