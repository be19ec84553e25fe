/*
 * Lays a premultiplied 32-bit image over a picture, either in memory through blendOnto or with
 * OpenGL through draw. Both keep a map of which tiles hold paint, rescan the tiles the dirty area
 * touches, and work on rectangles built from that map, so unpainted tiles are skipped. A change to
 * the image outside dirty can therefore go unseen. The GL objects are made at the first draw and
 * last until release or forget; the map, the rectangles and the texture carry over between calls.
 */
#include "platform/display/OverlayCompositor.h"

#include <epoxy/gl.h>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <string>
#include <utility>

#include "platform/GlProgram.h"
#include "platform/GpuError.h"

namespace tessaly::platform::display {

namespace {
// Rectangles in image pixels, image row 0 at the top of the window.
const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec2 position;
uniform vec2 imageSize;
out vec2 uv;
void main() {
    vec2 p = position / imageSize;
    uv = p;
    gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
}
)";

const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 uv;
uniform sampler2D image;
out vec4 oc;
void main() { oc = texture(image, uv); }
)";

// The ends x1 and y1 are exclusive. In premultiplied form a clear pixel is zero in all channels,
// so a row can be ORed together and tested once.
bool anyPaint(const uint32_t* pixels, int stridePixels, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * stridePixels;
        uint32_t any = 0;
        for (int x = x0; x < x1; ++x) any |= row[x];
        if (any) return true;
    }
    return false;
}

}  // namespace

// Makes no GL call: the objects are deleted only by release, which needs their context current.
OverlayCompositor::~OverlayCompositor() = default;

void OverlayCompositor::release() {
    if (_texture) glDeleteTextures(1, &_texture);
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
    forget();
}

// Drops the names without deleting anything, which also fits a context that is already gone. With
// _program at 0 the next draw creates everything again, and the cleared flag makes it refill the
// new vertex buffer.
void OverlayCompositor::forget() {
    _program = _vao = _vertexBuffer = _texture = 0;
    _texW = _texH = 0;
    _rectsUploaded = false;
}

void OverlayCompositor::create() {
    _program = platform::linkProgram(VERTEX_SOURCE, FRAGMENT_SOURCE, "overlay");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    GLint prevVao = 0, prevBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &prevVao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &prevBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so draw needs to bind only the
    // vertex array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(GLuint(prevVao));
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(prevBuffer));
    platform::glCheck("overlay create");
}

// The rectangles never overlap, so no pixel counts twice; clear pixels inside painted tiles are
// included.
int64_t OverlayCompositor::paintedPixels() const {
    int64_t n = 0;
    for (const Rect& r : _rects) n += int64_t(r.width) * int64_t(r.height);
    return n;
}

void OverlayCompositor::scanTiles(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& area) {
    // The rectangles end at the image's edges: another size, even of as many tiles, finds every
    // tile and makes them anew.
    const bool anew = width != _mapWidth || height != _mapHeight;
    if (anew) {
        _tilesX = (width + TILE - 1) / TILE;
        _tilesY = (height + TILE - 1) / TILE;
        _mapWidth = width;
        _mapHeight = height;
        _painted.assign(static_cast<size_t>(_tilesX) * _tilesY, 0);
    }
    Rect a = (anew ? Rect{0, 0, double(width), double(height)} : area.roundedOut()).intersection({0, 0, double(width), double(height)});
    if (a.isEmpty()) {
        if (anew) buildRects(width, height);
        return;
    }
    const int tx0 = int(a.x) / TILE, ty0 = int(a.y) / TILE;
    const int tx1 = (int(a.right()) + TILE - 1) / TILE, ty1 = (int(a.bottom()) + TILE - 1) / TILE;
    bool changed = false;
    for (int ty = ty0; ty < ty1; ++ty)
        for (int tx = tx0; tx < tx1; ++tx) {
            // The whole tile is read even when the area covers a corner of it, because paint
            // outside the area may keep it painted.
            const uint8_t painted = anyPaint(pixels, stridePixels, tx * TILE, ty * TILE, std::min(width, (tx + 1) * TILE),
                                             std::min(height, (ty + 1) * TILE));
            uint8_t& known = _painted[static_cast<size_t>(ty) * _tilesX + tx];
            changed = changed || known != painted;
            known = painted;
        }
    // Changes inside tiles that stay painted leave the rectangles, and the vertex buffer made from
    // them, as they were.
    if (changed || anew) buildRects(width, height);
}

void OverlayCompositor::buildRects(int width, int height) {
    _rects.clear();
    _rectsUploaded = false;
    // Runs of painted tiles along each row; a row whose runs match the row above lengthens its
    // rectangles instead of starting new ones.
    std::vector<std::pair<int, int>> runs, above;
    // Index of the first rectangle for the runs in above. It stays put while rows match, so run i
    // belongs to rectangle aboveFirst + i.
    size_t aboveFirst = 0;
    for (int ty = 0; ty < _tilesY; ++ty) {
        runs.clear();
        const uint8_t* row = &_painted[static_cast<size_t>(ty) * _tilesX];
        for (int tx = 0; tx < _tilesX;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < _tilesX && row[end]) ++end;
            runs.emplace_back(tx, end);
            tx = end;
        }
        const double top = ty * TILE, bottom = std::min(height, (ty + 1) * TILE);
        // If rows 0 and 1 both have tiles 1 and 2 painted, and row 2 only tile 1, the result is
        // one rectangle two tiles high and a second one below it. An unpainted row empties above,
        // so paint after a gap starts anew.
        if (!runs.empty() && runs == above) {
            for (size_t i = 0; i < runs.size(); ++i) _rects[aboveFirst + i].height = bottom - _rects[aboveFirst + i].y;
            continue;
        }
        aboveFirst = _rects.size();
        for (auto [from, to] : runs)
            _rects.push_back({double(from * TILE), top, double(std::min(width, to * TILE) - from * TILE), bottom - top});
        above = runs;
    }
}

namespace {
// Premultiplied "over" of one pixel, rounded as the software renderer blends eight-bit channels:
// each channel under is multiplied by 255 - alpha, p, and divided by 255 as
// (p + p / 256 + 128) / 256, which rounds the odd half down; the image's channel is added.
inline uint32_t over(uint32_t under, uint32_t image) {
    const uint32_t keep = 255 - (image >> 24);
    if (keep == 255) return under;
    if (keep == 0) return image;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t scaled = ((under >> shift) & 0xFF) * keep;
        // With 200 under, an image alpha of 128 and an image channel of 64, keep is 127, scaled is
        // 25400 and (25400 + 99 + 128) >> 8 is 100, so the channel becomes 164. The limit at 255
        // below stops a sum from spilling into the next channel.
        const uint32_t channel = ((image >> shift) & 0xFF) + ((scaled + (scaled >> 8) + 0x80) >> 8);
        out |= std::min(channel, 255u) << shift;
    }
    return out;
}

// A row of pixels, four at a time where the machine has the instructions for it.
void overRow(uint32_t* under, const uint32_t* image, int count) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), all = _mm_set1_epi32(255);
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF), ones = _mm_set1_epi32(-1);
    for (; x + 4 <= count; x += 4) {
        const __m128i i = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image + x));
        // Four clear pixels leave what is under them, four opaque ones replace it: both as the
        // blend would, most of an interface's painted tiles being either.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(i, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(i, colours), ones)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(under + x), i);
            continue;
        }
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + x));
        // Spreads each pixel's 255 - alpha over its four bytes, so every channel meets its own
        // copy: 0x7F becomes 0x7F7F, then 0x7F7F7F7F.
        __m128i keep = _mm_sub_epi32(all, _mm_srli_epi32(i, 24));
        keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 8));
        keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
        auto scale = [&](__m128i channels, __m128i by) {
            // The largest product is 255 * 255 = 65025; adding 254 and 128 gives 65407, which
            // still fits the unsigned 16-bit lane.
            const __m128i p = _mm_mullo_epi16(channels, by);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), half), 8);
        };
        const __m128i low = scale(_mm_unpacklo_epi8(u, zero), _mm_unpacklo_epi8(keep, zero));
        const __m128i high = scale(_mm_unpackhi_epi8(u, zero), _mm_unpackhi_epi8(keep, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(under + x), _mm_adds_epu8(i, _mm_packus_epi16(low, high)));
    }
#endif
    // Takes the last zero to three pixels, or the whole row without SSE2.
    for (; x < count; ++x) under[x] = over(under[x], image[x]);
}
}  // namespace

void OverlayCompositor::blendOnto(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& dirty,
                                  uint32_t* target) {
    // The dirty area limits only the scan: every rectangle is blended whole, so target has to hold
    // the picture without the image, or translucent paint would be laid twice. Its rows are width
    // pixels long, without padding, while the image's are stridePixels apart.
    scanTiles(pixels, width, height, stridePixels, dirty);
    // This dirty area never reaches the texture, so the texture no longer matches the image.
    _textureStale = true;
    _laidInMemory = true;
    for (const Rect& r : _rects) {
        const int x0 = int(r.x), x1 = int(r.right()), y0 = int(r.y), y1 = int(r.bottom());
        for (int y = y0; y < y1; ++y)
            overRow(target + static_cast<size_t>(y) * width + x0, pixels + static_cast<size_t>(y) * stridePixels + x0,
                    x1 - x0);
    }
}

// The context has to be current. Program, vertex array, texture binding, active unit and blend
// switch are put back at the end; the viewport and blend function stay as set here.
void OverlayCompositor::draw(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& dirty,
                             int drawableWidth, int drawableHeight, bool overWorld) {
    if (!_program) create();
    _laidInMemory = false;
    GLint prevProgram = 0, prevVao = 0, prevTexture = 0, prevActive = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &prevProgram);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &prevVao);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &prevActive);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    GLboolean blend = glIsEnabled(GL_BLEND);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stridePixels);
    if (needsWholeImage(width, height)) {
        if (!_texture) glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        // Each pixel is read as one 32-bit value with alpha in the top byte, whatever the
        // machine's byte order, which is the layout over uses too.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _texW = width;
        _texH = height;
        _textureStale = false;
        ++_uploads;
        _uploadedPixels += int64_t(width) * height;
        // Clearing the known size makes scanTiles treat the image as new and read every tile,
        // whatever area it is given.
        _mapWidth = _mapHeight = 0;
        scanTiles(pixels, width, height, stridePixels, {});
    } else {
        glBindTexture(GL_TEXTURE_2D, _texture);
        Rect d = dirty.roundedOut().intersection({0, 0, double(width), double(height)});
        if (!d.isEmpty()) {
            int x = int(d.x), y = int(d.y), w = int(d.width), h = int(d.height);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                            pixels + static_cast<size_t>(y) * stridePixels + x);
            ++_uploads;
            _uploadedPixels += int64_t(w) * h;
            scanTiles(pixels, width, height, stridePixels, d);
        }
    }
    // Zero is GL's default; a row length left behind would skew the next upload made elsewhere.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    if (!_rects.empty()) {
        if (!_rectsUploaded) {
            std::vector<float> corners;
            // Two triangles of three corners, two floats each, make 12 floats. A 10 by 20
            // rectangle at the origin gives (0,0) (10,0) (0,20) and (0,20) (10,0) (10,20).
            corners.reserve(_rects.size() * 12);
            for (const Rect& r : _rects) {
                const float l = float(r.x), t = float(r.y), rt = float(r.right()), b = float(r.bottom());
                for (float v : {l, t, rt, t, l, b, l, b, rt, t, rt, b}) corners.push_back(v);
            }
            GLint prevBuffer = 0;
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &prevBuffer);
            glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_DYNAMIC_DRAW);
            glBindBuffer(GL_ARRAY_BUFFER, GLuint(prevBuffer));
            _rectsUploaded = true;
        }
        // One view pixel per screen pixel: sample exactly unless the drawable is scaled (high DPI).
        GLint filter = drawableWidth == width && drawableHeight == height ? GL_NEAREST : GL_LINEAR;
        // Set at each draw because the drawable can change size while the texture stays. The
        // texture has no mipmaps, and GL's default minifying filter would need them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glViewport(0, 0, drawableWidth, drawableHeight);
        if (overWorld) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            // Over opaque black, premultiplied colours blend to themselves; the alpha stays opaque.
            glDisable(GL_BLEND);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        }
        glUseProgram(_program);
        glUniform1i(glGetUniformLocation(_program, "image"), 0);
        glUniform2f(glGetUniformLocation(_program, "imageSize"), float(width), float(height));
        glBindVertexArray(_vao);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(_rects.size() * 6));
        // The mask also affects later clears and draws, so alpha writing is turned back on.
        if (!overWorld) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    glBindVertexArray(GLuint(prevVao));
    glUseProgram(GLuint(prevProgram));
    // Unit 0 is still active here, where the binding was read; the earlier unit is selected
    // afterwards.
    glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));
    glActiveTexture(GLenum(prevActive));
    if (blend) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    platform::glCheck("overlay draw");
}

}  // namespace tessaly::platform::display
