/*
 * Keeps pictures in cairo image surfaces and reads, fills, copies, draws and filters them. Colours
 * are straight at the pixel accessors and premultiplied in memory, with premultiply() and
 * unpremultiply() converting between the two. Pixels are touched either by cairo or directly, so
 * direct access to a surface cairo may have drawn on is preceded by a flush. An operation that
 * changes pixels ends in markChanged(), which tells cairo, raises the version and invalidates the
 * registered display objects.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"
#include "platform/display/Renderer.h"

namespace tessaly::platform::display {

// Adding 127 before the division rounds to the nearest value. Half-transparent red 0x80FF0000
// gives (255 * 128 + 127) / 255 = 128, so it is stored as 0x80800000.
uint32_t BitmapData::premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// Low alpha loses colour for good: red 100 at alpha 1 is stored as 0 and comes back as 0. The cap
// at 255 covers stored pixels whose colour exceeds their alpha, which would otherwise spill into
// the next channel.
uint32_t BitmapData::unpremultiply(uint32_t px) {
    uint32_t a = px >> 24;
    if (a == 255) return px;
    if (a == 0) return 0;
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((px >> 16) & 0xFF) << 16) | (div((px >> 8) & 0xFF) << 8) | div(px & 0xFF);
}

// Sizes below 1 become 1, so there is a pixel to hold. Cairo clears a new image surface, so a
// transparent bitmap with fill 0 needs no pass, while an opaque one has to be filled with black.
BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : _width(std::max(1, width)), _height(std::max(1, height)), _transparent(transparent) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    if (fillColor) fillRect(rect(), fillColor);
    else if (!transparent) fillRect(rect(), 0xFF000000);
}

BitmapData::~BitmapData() { cairo_surface_destroy(_surface); }

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent, uint32_t fillColor) {
    return std::make_shared<BitmapData>(width, height, transparent, fillColor);
}

namespace {
// The pixels premultiply() makes, without a call per pixel: an opaque pixel only moves its
// bytes, and the others scale red and blue side by side in one word, taking x / 255 as
// (x + 1 + (x >> 8)) >> 8, which is exact for every channel times alpha plus the rounding.
void premultiplyRows(const uint8_t* rgba, int width, int firstRow, int endRow, uint32_t* out, int stride) {
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t* p = rgba + static_cast<size_t>(y) * width * 4;
        uint32_t* row = out + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += 4) {
            uint32_t abgr;
            if constexpr (std::endian::native == std::endian::little) std::memcpy(&abgr, p, 4);
            else abgr = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
            const uint32_t a = abgr >> 24;
            if (a == 255) {
                // The bytes R, G, B, A were read as 0xAABBGGRR. Swapping gives 0xRRGGBBAA and the
                // rotation 0xAARRGGBB: 0xFF302010 becomes 0x102030FF, then 0xFF102030.
                row[x] = std::rotr(__builtin_bswap32(abgr), 8);
                continue;
            }
            // Red sits in the low half and blue in the high half. With alpha at most 254 here, a
            // product plus 127 is at most 64897, and the division step adds at most 254 more, so
            // red never carries into blue.
            uint32_t rb = (abgr & 0x00FF00FF) * a + 0x007F007F;
            rb = ((rb + 0x00010001 + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
            uint32_t g = ((abgr >> 8) & 0xFF) * a + 127;
            g = (g + 1 + (g >> 8)) >> 8;
            row[x] = a << 24 | (rb & 0xFF) << 16 | g << 8 | rb >> 16;
        }
    }
}

// A picture this large (the lobby's backdrop) is shared among a few threads; each pixel is its
// own, so the bands give the pixels one pass would.
constexpr size_t PIXELS_FOR_THREADS = size_t(1) << 20;
// Counts the calling thread too: three helpers take the first bands and the caller the last.
constexpr int BANDS = 4;
}  // namespace

std::shared_ptr<BitmapData> BitmapData::fromRgba(const uint8_t* rgba, int width, int height) {
    auto bmp = create(width, height);
    uint32_t* out = bmp->data();
    const int stride = bmp->stridePixels();
    std::vector<std::thread> helpers;
    int firstRow = 0;
    if (static_cast<size_t>(width) * height >= PIXELS_FOR_THREADS) {
        try {
            for (int band = 1; band < BANDS; ++band) {
                // The product is taken in 64 bits so that a tall picture cannot overflow it. A
                // height of 1030 splits at rows 257, 515 and 772, and the caller goes on to 1030.
                const int endRow = int(int64_t(height) * band / BANDS);
                helpers.emplace_back(premultiplyRows, rgba, width, firstRow, endRow, out, stride);
                // Advanced only once the helper exists, so if a thread cannot be made the caller
                // starts at the first row nobody has taken.
                firstRow = endRow;
            }
        } catch (const std::system_error&) {
            // No thread to be had: this one does the rest.
        }
    }
    premultiplyRows(rgba, width, firstRow, height, out, stride);
    // The helpers read the caller's bytes and write this surface, so they must finish before the
    // change is announced and the function returns.
    for (auto& helper : helpers) helper.join();
    bmp->markChanged();
    return bmp;
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const Image& image) {
    return fromRgba(image.rgba.data(), image.width, image.height);
}

std::shared_ptr<BitmapData> BitmapData::fromPng(const uint8_t* data, size_t size) {
    return fromImage(decodePng(data, size));
}

cairo_surface_t* BitmapData::surface() const {
    cairo_surface_flush(_surface);
    return _surface;
}

void BitmapData::markChanged() {
    cairo_surface_mark_dirty(_surface);
    ++_version;
    // This walks the live list, so a user must not register or leave from within
    // invalidateContent().
    for (auto* u : _users)
        if (u) u->invalidateContent();
}

void BitmapData::addUser(DisplayObject* user) {
    // An object may be listed more than once, for instance when it uses the picture twice.
    // removeUser() takes off one entry, so each addUser() needs its own removeUser().
    if (user) _users.push_back(user);
}

void BitmapData::removeUser(DisplayObject* user) {
    auto it = std::find(_users.begin(), _users.end(), user);
    if (it != _users.end()) _users.erase(it);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    cairo_surface_flush(_surface);
    return unpremultiply(data()[y * stridePixels() + x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    if (!_transparent) argb |= 0xFF000000;
    cairo_surface_flush(_surface);
    data()[y * stridePixels() + x] = premultiply(argb);
    // Each call invalidates the users, so for many pixels it is cheaper to write data() and call
    // markChanged() once.
    markChanged();
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    // Clipping to the bitmap keeps the row loop inside the buffer. An area that misses it entirely
    // leaves both pixels and version alone.
    Rect area = r.roundedOut().intersection(rect());
    if (area.isEmpty()) return;
    if (!_transparent) argb |= 0xFF000000;
    uint32_t px = premultiply(argb);
    cairo_surface_flush(_surface);
    int x0 = int(area.x), y0 = int(area.y), x1 = int(area.right()), y1 = int(area.bottom());
    uint32_t* d = data();
    int stride = stridePixels();
    for (int y = y0; y < y1; ++y) std::fill(d + y * stride + x0, d + y * stride + x1, px);
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, const Point& dest, bool mergeAlpha) {
    cairo_t* cr = cairo_create(_surface);
    cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    double dx = std::round(dest.x), dy = std::round(dest.y);
    // The source is shifted so that the corner of sourceRect lands on dest: a corner at (10, 0)
    // and a dest of (50, 20) put the source's origin at (40, 20). Rounding keeps it on whole
    // pixels, so nothing is resampled.
    cairo_set_source_surface(cr, source.surface(), dx - std::round(sourceRect.x), dy - std::round(sourceRect.y));
    cairo_rectangle(cr, dx, dy, std::round(sourceRect.width), std::round(sourceRect.height));
    cairo_clip(cr);
    // Only the source's own area is copied; the rest of the clip keeps its pixels.
    cairo_rectangle(cr, dx - std::round(sourceRect.x), dy - std::round(sourceRect.y), source.width(), source.height());
    cairo_fill(cr);
    cairo_destroy(cr);
    // Replacing pixels brings the source's alpha along, so an opaque bitmap gets its alpha back to
    // 255. The colours stay premultiplied, which looks like the source laid over black.
    if (!_transparent) {
        cairo_surface_flush(_surface);
        for (int i = 0, n = stridePixels() * _height; i < n; ++i) data()[i] |= 0xFF000000;
    }
    markChanged();
}

void BitmapData::draw(DisplayObject& source, const Matrix& m, const Rect* clip) {
    cairo_t* cr = cairo_create(_surface);
    if (clip) {
        // No matrix has been set yet, so the clip is in this bitmap's pixels, not in the
        // coordinates of the source.
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    RenderStats stats;
    RenderContext rc{cr, &stats, nullptr};
    Renderer::renderInside(source, m, rc);
    cairo_destroy(cr);
    markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, bool smoothing) {
    cairo_t* cr = cairo_create(_surface);
    // Set before the source, because cairo fixes a pattern to the matrix in force when it becomes
    // the source.
    setMatrix(cr, m);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, source.width(), source.height());
    cairo_fill(cr);
    cairo_destroy(cr);
    markChanged();
}

void BitmapData::applyFilter(const BitmapData& source, const Rect& sourceRect, const Point& dest,
                             const BitmapFilter& filter) {
    Rect src = sourceRect.roundedOut().intersection(source.rect());
    if (src.isEmpty()) return;
    int w = int(src.width), h = int(src.height);
    // The filter works on a private copy, so source and destination may be the same bitmap. The
    // copy is exactly the clipped area, so nothing that an effect would spread beyond it is
    // written.
    std::vector<uint32_t> buf(static_cast<size_t>(w) * h);
    cairo_surface_flush(source._surface);
    for (int y = 0; y < h; ++y)
        std::memcpy(&buf[static_cast<size_t>(y) * w], source.data() + (int(src.y) + y) * source.stridePixels() + int(src.x),
                    static_cast<size_t>(w) * 4);
    filter.apply(buf.data(), w, h, w);
    cairo_surface_flush(_surface);
    int dx0 = int(std::round(dest.x)), dy0 = int(std::round(dest.y));
    for (int y = 0; y < h; ++y) {
        int dy = dy0 + y;
        // Rows and columns that fall outside are skipped singly: a dest.x of -3 drops the first
        // three columns and writes the rest from column 0.
        if (dy < 0 || dy >= _height) continue;
        for (int x = 0; x < w; ++x) {
            int dx = dx0 + x;
            if (dx < 0 || dx >= _width) continue;
            data()[dy * stridePixels() + dx] = buf[static_cast<size_t>(y) * w + x];
        }
    }
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = create(_width, _height, _transparent);
    cairo_surface_flush(_surface);
    // Both surfaces have the same width and format, hence the same stride, so one block holds all
    // the rows. The registered users stay with the original.
    std::memcpy(copy->data(), data(), static_cast<size_t>(stridePixels()) * 4 * _height);
    copy->markChanged();
    return copy;
}

Image BitmapData::toImage() const {
    Image img;
    img.width = _width;
    img.height = _height;
    img.rgba.resize(static_cast<size_t>(_width) * _height * 4);
    cairo_surface_flush(_surface);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            uint32_t p = unpremultiply(data()[y * stridePixels() + x]);
            // Image rows are packed at the width, without the surface's stride. Writing byte by
            // byte gives R, G, B, A order on any machine.
            uint8_t* o = &img.rgba[(static_cast<size_t>(y) * _width + x) * 4];
            o[0] = (p >> 16) & 0xFF;
            o[1] = (p >> 8) & 0xFF;
            o[2] = p & 0xFF;
            o[3] = p >> 24;
        }
    return img;
}

}  // namespace tessaly::platform::display
