#include "graphics/SpriteBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "KazruScreen.h"
#include "graphics/Shaders.h"
#include "graphics/SpriteEffect.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"
#include "platform/GpuContext.h"
#include "platform/GpuError.h"

namespace tessaly {

namespace {

constexpr int POOL_GROWTH = 10;
// 255 * FACTOR_255 rounds to exactly 1, so white stays white.
constexpr float FACTOR_255 = 1.0f / 255.0f;
static_assert(255 * FACTOR_255 == 1.0f);
constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f / 180.0f;
constexpr GLsizeiptr VERTEX_BYTES =
    static_cast<GLsizeiptr>(SpriteBatch::VERTEX_TOTAL) * SpriteBatch::DATA_PER_VERTEX * sizeof(float);
constexpr int INDEX_TOTAL = SpriteBatch::SPRITE_TOTAL * SpriteBatch::INDEX_PER_SPRITE;
static_assert(SpriteBatch::VERTEX_TOTAL - 1 <= 0xFFFF, "indices must fit in 16 bits");

struct Rgb {
    float r, g, b;
};

// The top byte of a tint is not alpha; alpha always comes separately.
inline Rgb unpack(uint32_t color) {
    return {static_cast<float>((color >> 16) & 255) * FACTOR_255,
            static_cast<float>((color >> 8) & 255) * FACTOR_255, static_cast<float>(color & 255) * FACTOR_255};
}

inline void putVertex(float* v, float x, float y, float u, float t, Rgb c, float a) {
    v[0] = x;
    v[1] = y;
    v[2] = u;
    v[3] = t;
    v[4] = c.r;
    v[5] = c.g;
    v[6] = c.b;
    v[7] = a;
}

// Halves go upward: 2.5 -> 3, -2.5 -> -2.
inline float roundHalfUp(float v) { return std::floor(v + 0.5f); }

// The library's floor and round cost most of the test of every quad. Below 2^23 a float converts
// to int and back exactly, and adding a half to it is exact; from there on every float is whole.
constexpr float EXACT_INTS = 8388608.0f;

// v == floor(v): infinity counts, NaN does not.
[[gnu::always_inline]] inline bool whole(float v) {
    if (!(std::abs(v) < EXACT_INTS)) [[unlikely]]
        return v == v;
    return static_cast<float>(static_cast<int>(v)) == v;
}

// |v - round(v)| < 1e-3.
[[gnu::always_inline]] inline bool nearWhole(float v) {
    if (!(std::abs(v) < EXACT_INTS)) [[unlikely]]
        return std::abs(v - std::round(v)) < 1e-3f;
    const float rounded = static_cast<float>(static_cast<int>(v + (v < 0 ? -0.5f : 0.5f)));  // halves away from 0
    return std::abs(v - rounded) < 1e-3f;
}

// nearWhole of each of four values, the four at once through the same operations.
[[gnu::always_inline]] inline bool nearWhole4(float a, float b, float c, float d) {
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int __attribute__((vector_size(16)));
    const Floats v = {a, b, c, d};
    const Floats magnitude = v < 0 ? -v : v;
    const Ints inRange = magnitude < EXACT_INTS;
    if (!(inRange[0] & inRange[1] & inRange[2] & inRange[3])) [[unlikely]]
        return nearWhole(a) && nearWhole(b) && nearWhole(c) && nearWhole(d);
    const Floats half = v < 0 ? Floats{-0.5f, -0.5f, -0.5f, -0.5f} : Floats{0.5f, 0.5f, 0.5f, 0.5f};
    const Floats rounded = __builtin_convertvector(__builtin_convertvector(v + half, Ints), Floats);
    const Floats off = v - rounded;
    const Ints near = (off < 0 ? -off : off) < 1e-3f;
    return near[0] & near[1] & near[2] & near[3];
}

const TextureAtlas& atlasOf(const Texture2D& texture) {
    if (!texture.owner) throw std::logic_error("texture has no atlas: it was disposed");
    return *texture.owner;
}

}  // namespace

SpriteBatch::Uv SpriteBatch::uvOf(int left, int top, int right, int bottom) const {
    const float sx = _currentItem->texelWidth, sy = _currentItem->texelHeight;
    return {static_cast<float>(left) * sx, static_cast<float>(top) * sy, static_cast<float>(right) * sx,
            static_cast<float>(bottom) * sy};
}

SpriteBatch::SpriteBatch(Shaders& shaders)
    : _shaders(shaders),
      _vertexData(std::make_unique<float[]>(static_cast<size_t>(VERTEX_TOTAL) * DATA_PER_VERTEX)),
      _indexData(std::make_unique<uint16_t[]>(INDEX_TOTAL)),
      _quadFacts(std::make_unique<QuadFacts[]>(SPRITE_TOTAL)),
      _items(DEFAULT_ITEM_COUNT) {
    // Two triangles per quad sharing the left-bottom to right-top diagonal.
    for (int q = 0; q < SPRITE_TOTAL; ++q) {
        uint16_t* i = &_indexData[static_cast<size_t>(q) * INDEX_PER_SPRITE];
        const auto base = static_cast<uint16_t>(q * VERTEX_PER_SPRITE);
        i[0] = base;
        i[1] = static_cast<uint16_t>(base + 1);
        i[2] = static_cast<uint16_t>(base + 2);
        i[3] = base;
        i[4] = static_cast<uint16_t>(base + 2);
        i[5] = static_cast<uint16_t>(base + 3);
    }
}

void SpriteBatch::init() { createVBO(); }

void SpriteBatch::createVBO() {
    gpuContext->ensureUsable();
    _stamp.take();
    glGenBuffers(1, &_indexBuffer);
    glGenVertexArrays(UPLOAD_RING, _vertexArrays);
    glGenBuffers(UPLOAD_RING, _vertexBuffers);
    constexpr GLsizei stride = DATA_PER_VERTEX * sizeof(float);
    for (int slot = 0; slot < UPLOAD_RING; ++slot) {
        // Each vertex array object keeps its buffer's layout, so a flush only binds it.
        glBindVertexArray(_vertexArrays[slot]);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers[slot]);
        glBufferData(GL_ARRAY_BUFFER, VERTEX_BYTES, nullptr, GL_STREAM_DRAW);
        glEnableVertexAttribArray(Shaders::POSITION_ATTRIBUTE);
        glVertexAttribPointer(Shaders::POSITION_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(Shaders::UV_ATTRIBUTE);
        glVertexAttribPointer(Shaders::UV_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(Shaders::COLOR_ATTRIBUTE);
        glVertexAttribPointer(Shaders::COLOR_ATTRIBUTE, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(4 * sizeof(float)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        if (slot == 0)
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, INDEX_TOTAL * sizeof(uint16_t), _indexData.get(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    _ringSlot = 0;
    platform::glCheck("SpriteBatch::createVBO");
}

void SpriteBatch::dispose() {
    // Names of a lost context died with it; deleting them now could hit the new context's objects.
    if (_stamp.current()) {
        if (_vertexArrays[0]) glDeleteVertexArrays(UPLOAD_RING, _vertexArrays);
        if (_vertexBuffers[0]) glDeleteBuffers(UPLOAD_RING, _vertexBuffers);
        if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
        platform::glCheck("SpriteBatch::dispose");
    }
    for (int slot = 0; slot < UPLOAD_RING; ++slot) _vertexArrays[slot] = _vertexBuffers[slot] = 0;
    _indexBuffer = 0;
    _stamp.clear();
    // Deleting the buffer unmapped it; a lost context freed it. Quads queued since are dropped
    // with it, as the frame that queued them fails.
    if (_mapped) {
        _mapped = false;
        _vertices = nullptr;
        _vertexCount = 0;
        _itemCount = 0;
        _currentItem = nullptr;
    }
}

void SpriteBatch::lossContext() {
    dispose();
    createVBO();
}

void SpriteBatch::clear() {
    // A frame that failed inside a band would otherwise clip the next one, which may set none.
    _clip.reset();
    _itemCount = 0;
    _vertexCount = 0;
    _currentItem = nullptr;
}

void SpriteBatch::setClip(const std::optional<Clip>& clip) {
    if (clip == _clip) return;
    _clip = clip;
    // The next quad starts a run of its own, which carries the band.
    _currentItem = nullptr;
}

inline float* SpriteBatch::startQuad(const Texture2D& texture, int blendMode, bool uniform) {
    if (_vertexCount == VERTEX_TOTAL) [[unlikely]]
        render();
    if (_vertexCount == 0) [[unlikely]]
        beginBatch();
    else if (_mapped && !mappingAlive()) [[unlikely]]
        // The context went with the buffer: the frame fails at its flush, and until then the
        // quads go where nothing was freed.
        _mapped = false, _vertices = _vertexData.get();
    const TextureAtlas& atlas = atlasOf(texture);
    if (!_currentItem || _currentItem->blendMode != blendMode || _currentItem->texture != atlas.source) [[unlikely]]
        beginRun(atlas, blendMode);
    else
        _currentItem->triangleCount += 2;
    float* v = &_vertices[static_cast<size_t>(_vertexCount) * DATA_PER_VERTEX];
    _quadFacts[static_cast<size_t>(_vertexCount / VERTEX_PER_SPRITE)].uniform = uniform ? 1 + texture.white : 0;
    _vertexCount += VERTEX_PER_SPRITE;
    return v;
}

bool SpriteBatch::mappingAlive() const {
    return gpuContext && !gpuContext->lost() && gpuContext->generation() == _mappedGeneration;
}

void SpriteBatch::unmap() {
    _mapped = false;
    _vertices = nullptr;
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers[_ringSlot]);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(bound));
}

void SpriteBatch::beginBatch() {
    for (int i = 0; i < 16; ++i) _queueProjection[i] = static_cast<float>(screen->modelViewMatrix[i]);
    _queueOneToOne = viewOnePixelPerPixel();
    _viewBand = viewBand();
    if (_mapped) {
        // Still mapped after a clear: the quads start over in it.
        if (!mappingAlive()) _mapped = false;
        else if (writeMapped) return;
        else unmap();
    }
    if (writeMapped && _vertexBuffers[0] && _stamp.current()) {
        // Written straight into the buffer the flush draws from, the quads need no copy there.
        // Mapped for reading too, since the queue's fingerprint reads them back; the buffer drew
        // flushes ago, so mapping it waits for nothing.
        GLint bound = 0;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers[_ringSlot]);
        _vertices = static_cast<float*>(
            glMapBufferRange(GL_ARRAY_BUFFER, 0, VERTEX_BYTES, GL_MAP_READ_BIT | GL_MAP_WRITE_BIT));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(bound));
        _mapped = _vertices != nullptr;
        _mappedGeneration = gpuContext->generation();
    }
    if (!_mapped) _vertices = _vertexData.get();
}

std::optional<SpriteBatch::Clip> SpriteBatch::viewBand() const {
    const float* m = _queueProjection;
    if (m[1] != 0 || m[4] != 0 || m[0] == 0 || m[5] == 0) return std::nullopt;
    // The view pixels whose projection lies a hair inside the edges, as leavesView asks; a
    // rounding either way on the band's edge moves a draw's split, never a pixel.
    const double edge = m[15] * 0.9999f;
    const double x0 = (-edge - m[3]) / m[0], x1 = (edge - m[3]) / m[0];
    const double y0 = (-edge - m[7]) / m[5], y1 = (edge - m[7]) / m[5];
    return Clip{static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                static_cast<float>(std::max(x0, x1)), static_cast<float>(std::max(y0, y1))};
}

void SpriteBatch::endQuad(const float* quad, bool edgesWhole) {
    QuadFacts& facts = _quadFacts[static_cast<size_t>(_vertexCount / VERTEX_PER_SPRITE - 1)];
    // A view that is not one to one now samples bilinear if it becomes so by the flush: the same
    // pixels, only slower.
    facts.texelPerPixel =
        _queueOneToOne && texelPerPixel(quad, _currentItem->atlasWidth, _currentItem->atlasHeight, edgesWhole);
    facts.pixels = facts.uniform || facts.texelPerPixel ? quadPixels(quad) : 0;
    facts.leavesView = leavesView(quad);
}

inline void SpriteBatch::endUpright(const float* quad, float left, float top, float right, float bottom, const Uv& uv) {
    QuadFacts& facts = _quadFacts[static_cast<size_t>(_vertexCount / VERTEX_PER_SPRITE - 1)];
    facts.texelPerPixel = _queueOneToOne && texelPerPixel(left, top, right, bottom, uv, _currentItem->atlasWidth,
                                                          _currentItem->atlasHeight, true);
    // Half the cross product of the diagonals is the width times the height.
    facts.pixels = facts.uniform || facts.texelPerPixel ? std::abs((right - left) * (bottom - top)) : 0;
    if (_viewBand) {
        const Clip& b = *_viewBand;
        facts.leavesView = !((left >= b.left) & (left <= b.right) & (right >= b.left) & (right <= b.right) &
                             (top >= b.top) & (top <= b.bottom) & (bottom >= b.top) & (bottom <= b.bottom));
    } else {
        facts.leavesView = leavesView(quad);
    }
}

bool SpriteBatch::cornersInside(const Clip& band, const float (&x)[4], const float (&y)[4]) {
    bool inside = true;
    for (int corner = 0; corner < VERTEX_PER_SPRITE; ++corner)
        inside &= (x[corner] >= band.left) & (x[corner] <= band.right) & (y[corner] >= band.top) & (y[corner] <= band.bottom);
    return inside;
}

void SpriteBatch::endTransformed(const float* quad, const float (&x)[4], const float (&y)[4]) {
    QuadFacts& facts = _quadFacts[static_cast<size_t>(_vertexCount / VERTEX_PER_SPRITE - 1)];
    facts.texelPerPixel =
        _queueOneToOne && texelPerPixel(quad, _currentItem->atlasWidth, _currentItem->atlasHeight, false);
    facts.pixels = facts.uniform || facts.texelPerPixel ? quadPixels(quad) : 0;
    // The corners as computed, instead of read back from where they were written.
    facts.leavesView = _viewBand ? !cornersInside(*_viewBand, x, y) : leavesView(quad);
}

void SpriteBatch::beginRun(const TextureAtlas& atlas, int blendMode) {
    if (_itemCount == static_cast<int>(_items.size())) _items.resize(_items.size() + POOL_GROWTH);
    SpriteBatchItem& item = _items[_itemCount++];
    item.triangleCount = 2;
    item.blendMode = blendMode;
    item.texture = atlas.source;
    item.atlasWidth = static_cast<float>(atlas.width);
    item.atlasHeight = static_cast<float>(atlas.height);
    item.texelWidth = 1.0f / item.atlasWidth;
    item.texelHeight = 1.0f / item.atlasHeight;
    item.vertexIndex = _vertexCount / VERTEX_PER_SPRITE * INDEX_PER_SPRITE;
    item.clip = _clip;
    _currentItem = &item;
}

void SpriteBatch::draw(const Texture2D& t, float x, float y, int sourceX, int sourceY, int sourceWidth,
                       int sourceHeight, uint32_t color, float alpha, int effects, int blendMode) {
    float* v = startQuad(t, blendMode, t.uniform);
    const bool flipH = effects & SpriteEffect::FLIP_HORIZONTAL;
    const bool flipV = effects & SpriteEffect::FLIP_VERTICAL;
    const int marginRight = t.width - t.rawWidth - t.offsetX;
    const int marginBottom = t.height - t.rawHeight - t.offsetY;
    int left, top, width, height;
    if (sourceWidth == -1 || sourceHeight == -1) {
        // Mirroring swaps the margins, so the picture flips in place within its frame.
        left = t.x;
        top = t.y;
        width = t.rawWidth;
        height = t.rawHeight;
        x += static_cast<float>(flipH ? marginRight : t.offsetX);
        y += static_cast<float>(flipV ? marginBottom : t.offsetY);
    } else {
        const bool pastRight = sourceX + sourceWidth > t.offsetX + t.rawWidth;
        const bool beforeLeft = sourceX < t.offsetX;
        const bool pastBottom = sourceY + sourceHeight > t.offsetY + t.rawHeight;
        const bool beforeTop = sourceY < t.offsetY;
        if (flipH ? pastRight : beforeLeft) x += static_cast<float>(flipH ? marginRight : t.offsetX);
        if (flipV ? pastBottom : beforeTop) y += static_cast<float>(flipV ? marginBottom : t.offsetY);
        left = std::max(0, sourceX - t.offsetX) + t.x;
        top = std::max(0, sourceY - t.offsetY) + t.y;
        width = sourceWidth - (pastRight ? marginRight : 0) - (beforeLeft ? t.offsetX : 0);
        height = sourceHeight - (pastBottom ? marginBottom : 0) - (beforeTop ? t.offsetY : 0);
    }
    // Pixel art at its own size lands on whole pixels, or the sampling blurs it.
    x = roundHalfUp(x);
    y = roundHalfUp(y);
    Uv uv = uvOf(left, top, left + width, top + height);
    if (flipH) std::swap(uv.left, uv.right);
    if (flipV) std::swap(uv.top, uv.bottom);
    const float right = x + static_cast<float>(width);
    const float bottom = y + static_cast<float>(height);
    const Rgb c = unpack(color);
    putVertex(v, x, bottom, uv.left, uv.bottom, c, alpha);
    putVertex(v + 8, x, y, uv.left, uv.top, c, alpha);
    putVertex(v + 16, right, y, uv.right, uv.top, c, alpha);
    putVertex(v + 24, right, bottom, uv.right, uv.bottom, c, alpha);
    // Floors and whole sizes added to them: whole, or else not a number, which fails the test of
    // sizes anyway.
    endUpright(v, x, y, right, bottom, uv);
}

void SpriteBatch::buildMatrix(float x, float y, float scaleX, float scaleY, float rotation, float originX,
                              float originY, int effects) {
    // Flips act through the scale, so they mirror the rotated picture across the lines through (x, y).
    if (effects & SpriteEffect::FLIP_HORIZONTAL) scaleX = -scaleX;
    if (effects & SpriteEffect::FLIP_VERTICAL) scaleY = -scaleY;
    Matrix& m = _helpMatrix;
    m = Matrix{};
    if (rotation != 0) {
        const float theta = rotation * DEGREES_TO_RADIANS;
        const float cs = std::cos(theta);
        const float sn = std::sin(theta);
        m.a = cs;
        m.b = sn;
        m.c = -sn;
        m.d = cs;
    }
    // Scaling after rotating scales along the view's axes: unequal scales shear a rotated picture.
    if (scaleX != 1 || scaleY != 1) {
        m.a *= scaleX;
        m.c *= scaleX;
        m.b *= scaleY;
        m.d *= scaleY;
    }
    m.tx = x;
    m.ty = y;
    if (originX != 0 || originY != 0) {
        originX = roundHalfUp(originX);
        originY = roundHalfUp(originY);
        m.tx = x - m.a * originX - m.c * originY;
        m.ty = y - m.b * originX - m.d * originY;
    }
    if (rotation == 0 && std::abs(scaleX) == 1 && std::abs(scaleY) == 1) {
        m.tx = roundHalfUp(m.tx);
        m.ty = roundHalfUp(m.ty);
    }
}

// Corners in frame pixels, transformed by the help matrix.
void SpriteBatch::writeTransformed(float* v, int left, int top, int right, int bottom, const Uv& uv,
                                   uint32_t color, float alpha) {
    const Matrix& m = _helpMatrix;
    const Rgb c = unpack(color);
    const auto l = static_cast<float>(left), t = static_cast<float>(top);
    const auto r = static_cast<float>(right), b = static_cast<float>(bottom);
    const float x[4] = {m.a * l + m.c * b + m.tx, m.a * l + m.c * t + m.tx, m.a * r + m.c * t + m.tx, m.a * r + m.c * b + m.tx};
    const float y[4] = {m.b * l + m.d * b + m.ty, m.b * l + m.d * t + m.ty, m.b * r + m.d * t + m.ty, m.b * r + m.d * b + m.ty};
    putVertex(v, x[0], y[0], uv.left, uv.bottom, c, alpha);
    putVertex(v + 8, x[1], y[1], uv.left, uv.top, c, alpha);
    putVertex(v + 16, x[2], y[2], uv.right, uv.top, c, alpha);
    putVertex(v + 24, x[3], y[3], uv.right, uv.bottom, c, alpha);
    endTransformed(v, x, y);
}

void SpriteBatch::drawEx(const Texture2D& t, float x, float y, float scaleX, float scaleY, float rotation,
                         float originX, float originY, uint32_t color, float alpha, int effects,
                         int blendMode) {
    float* v = startQuad(t, blendMode, t.uniform);
    buildMatrix(x, y, scaleX, scaleY, rotation, originX, originY, effects);
    // The stored pixels at their place in the frame; flips act through the matrix, never the uv.
    writeTransformed(v, t.offsetX, t.offsetY, t.offsetX + t.rawWidth, t.offsetY + t.rawHeight,
                     uvOf(t.x, t.y, t.x + t.rawWidth, t.y + t.rawHeight), color, alpha);
}

void SpriteBatch::drawEx_2(const Texture2D& t, float x, float y, int sourceX, int sourceY, int sourceWidth,
                           int sourceHeight, float scaleX, float scaleY, float rotation, float originX,
                           float originY, uint32_t color, float alpha, int effects, int blendMode) {
    float* v = startQuad(t, blendMode);
    buildMatrix(x, y, scaleX, scaleY, rotation, originX, originY, effects);
    if (sourceWidth == -1 || sourceHeight == -1) {
        sourceX = sourceY = 0;
        sourceWidth = t.width;
        sourceHeight = t.height;
    }
    // The source rectangle is in frame pixels, but only the stored pixels are the picture's: the
    // trimmed margins around them are transparent, and past the stored pixels the atlas holds its
    // neighbours. The part that is stored keeps its place, with the source's corner at the origin.
    const int left = std::max(sourceX, t.offsetX);
    const int top = std::max(sourceY, t.offsetY);
    const int right = std::max(left, std::min(sourceX + sourceWidth, t.offsetX + t.rawWidth));
    const int bottom = std::max(top, std::min(sourceY + sourceHeight, t.offsetY + t.rawHeight));
    const int atlasLeft = t.x + left - t.offsetX;
    const int atlasTop = t.y + top - t.offsetY;
    writeTransformed(v, left - sourceX, top - sourceY, right - sourceX, bottom - sourceY,
                     uvOf(atlasLeft, atlasTop, atlasLeft + right - left, atlasTop + bottom - top), color, alpha);
}

void SpriteBatch::drawColor(const Texture2D& t, float x, float y, uint32_t colorTopLeft, float alphaTopLeft,
                            uint32_t colorTopRight, float alphaTopRight, uint32_t colorBottomLeft,
                            float alphaBottomLeft, uint32_t colorBottomRight, float alphaBottomRight,
                            int blendMode, bool rawSize) {
    float* v = startQuad(t, blendMode, t.uniform);
    const Uv uv = uvOf(t.x, t.y, t.x + t.rawWidth, t.y + t.rawHeight);
    // A frame larger than the stored pixels stretches them: the sky fills the view this way.
    const bool whole = rawSize || (t.width == t.rawWidth && t.height == t.rawHeight);
    if (whole) {
        x = roundHalfUp(x);
        y = roundHalfUp(y);
    }
    const float left = x + static_cast<float>(t.offsetX);
    const float top = y + static_cast<float>(t.offsetY);
    const float right = left + static_cast<float>(rawSize ? t.rawWidth : t.width);
    const float bottom = top + static_cast<float>(rawSize ? t.rawHeight : t.height);
    putVertex(v, left, bottom, uv.left, uv.bottom, unpack(colorBottomLeft), alphaBottomLeft);
    putVertex(v + 8, left, top, uv.left, uv.top, unpack(colorTopLeft), alphaTopLeft);
    putVertex(v + 16, right, top, uv.right, uv.top, unpack(colorTopRight), alphaTopRight);
    putVertex(v + 24, right, bottom, uv.right, uv.bottom, unpack(colorBottomRight), alphaBottomRight);
    // Drawn at its size on whole pixels it is as upright and whole as a plain draw.
    if (whole)
        endUpright(v, left, top, right, bottom, uv);
    else
        endQuad(v);
}

void SpriteBatch::drawParticle(const Texture2D& t, float x, float y, float scale, float rotation, float originX,
                               float originY, float red, float green, float blue, float alpha, int blendMode) {
    float* v = startQuad(t, blendMode);
    // Particle textures carry no trim: the whole frame is sampled.
    const Uv uv = uvOf(t.x, t.y, t.x + t.width, t.y + t.height);
    auto width = static_cast<float>(t.width);
    auto height = static_cast<float>(t.height);
    if (scale != 1) {
        width *= scale;
        height *= scale;
        originX *= scale;
        originY *= scale;
    }
    const float sn = std::sin(rotation);
    const float cs = std::cos(rotation);
    const float l = -originX, tp = -originY, r = width - originX, b = height - originY;
    const Rgb c{red, green, blue};
    putVertex(v, x + cs * l - sn * b, y + sn * l + cs * b, uv.left, uv.bottom, c, alpha);
    putVertex(v + 8, x + cs * l - sn * tp, y + sn * l + cs * tp, uv.left, uv.top, c, alpha);
    putVertex(v + 16, x + cs * r - sn * tp, y + sn * r + cs * tp, uv.right, uv.top, c, alpha);
    putVertex(v + 24, x + cs * r - sn * b, y + sn * r + cs * b, uv.right, uv.bottom, c, alpha);
    endQuad(v);
}

void SpriteBatch::scissor(const Clip& clip) const {
    // The band's corners through the view's projection onto the back buffer, widened to whole
    // pixels: every pixel the band touches stays drawable.
    const auto& m = screen->modelViewMatrix;
    const double w = gpuContext->backBufferWidth(), h = gpuContext->backBufferHeight();
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (float vx : {clip.left, clip.right})
        for (float vy : {clip.top, clip.bottom}) {
            const double px = (m[0] * vx + m[1] * vy + m[3] + 1) * 0.5 * w;
            const double py = (m[4] * vx + m[5] * vy + m[7] + 1) * 0.5 * h;
            x0 = std::min(x0, px), x1 = std::max(x1, px);
            y0 = std::min(y0, py), y1 = std::max(y1, py);
        }
    const int left = static_cast<int>(std::floor(std::clamp(x0, 0.0, w)));
    const int bottom = static_cast<int>(std::floor(std::clamp(y0, 0.0, h)));
    const int right = static_cast<int>(std::ceil(std::clamp(x1, 0.0, w)));
    const int top = static_cast<int>(std::ceil(std::clamp(y1, 0.0, h)));
    glScissor(left, bottom, right - left, top - bottom);
}

bool SpriteBatch::texelPerPixel(const float* quad, float atlasWidth, float atlasHeight, bool edgesWhole) {
    constexpr int D = DATA_PER_VERTEX;
    const float* lb = quad;
    const float* lt = quad + D;
    const float* rt = quad + 2 * D;
    const float* rb = quad + 3 * D;
    // Unturned: the corners share their edges, and so do their texture coordinates.
    if (lb[0] != lt[0] || rt[0] != rb[0] || lt[1] != rt[1] || lb[1] != rb[1]) return false;
    if (lb[2] != lt[2] || rt[2] != rb[2] || lt[3] != rt[3] || lb[3] != rb[3]) return false;
    return texelPerPixel(lt[0], lt[1], rt[0], lb[1], {lt[2], lt[3], rt[2], lb[3]}, atlasWidth, atlasHeight, edgesWhole);
}

bool SpriteBatch::texelPerPixel(float x0, float y0, float x1, float y1, const Uv& uv, float atlasWidth,
                                float atlasHeight, bool edgesWhole) {
    const float u0 = uv.left * atlasWidth, u1 = uv.right * atlasWidth;
    const float v0 = uv.top * atlasHeight, v1 = uv.bottom * atlasHeight;
    // The sizes first: they part scaled quads from the rest at the least cost.
    if (!(std::abs(std::abs(u1 - u0) - std::abs(x1 - x0)) < 1e-3f && std::abs(std::abs(v1 - v0) - std::abs(y1 - y0)) < 1e-3f))
        return false;
    return (edgesWhole || (whole(x0) && whole(x1) && whole(y0) && whole(y1))) && nearWhole4(u0, u1, v0, v1);
}

float SpriteBatch::quadPixels(const float* v) {
    constexpr int D = DATA_PER_VERTEX;
    // Half the cross product of the diagonals, left-bottom to right-top and left-top to right-bottom.
    const float ax = v[2 * D] - v[0], ay = v[2 * D + 1] - v[1];
    const float bx = v[3 * D] - v[D], by = v[3 * D + 1] - v[D + 1];
    return 0.5f * std::abs(ax * by - ay * bx);
}

bool SpriteBatch::viewOnePixelPerPixel() const {
    const auto& m = screen->modelViewMatrix;
    const double w = gpuContext->backBufferWidth(), h = gpuContext->backBufferHeight();
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    const double offsetX = (m[3] + 1) * 0.5 * w, offsetY = (m[7] + 1) * 0.5 * h;
    return m[1] == 0 && m[4] == 0 && near(m[0] * 0.5 * w, 1) && near(-m[5] * 0.5 * h, 1) &&
           near(offsetX, std::round(offsetX)) && near(offsetY, std::round(offsetY));
}

SpriteBatch::Clip SpriteBatch::backBufferBand() const {
    const auto& m = screen->modelViewMatrix;
    const double x0 = (-1 - m[3]) / m[0], x1 = (1 - m[3]) / m[0];
    const double y0 = (-1 - m[7]) / m[5], y1 = (1 - m[7]) / m[5];
    return Clip{static_cast<float>(std::round(std::min(x0, x1))), static_cast<float>(std::round(std::min(y0, y1))),
                static_cast<float>(std::round(std::max(x0, x1))), static_cast<float>(std::round(std::max(y0, y1)))};
}

bool SpriteBatch::leavesView(const float* v) const {
    if (_viewBand) {
        // Four comparisons a corner instead of projecting it.
        constexpr int D = DATA_PER_VERTEX;
        return !cornersInside(*_viewBand, {v[0], v[D], v[2 * D], v[3 * D]}, {v[1], v[D + 1], v[2 * D + 1], v[3 * D + 1]});
    }
    const float* m = _queueProjection;
    // A hair inside the edges: a corner on an edge may round out of the view on the GPU.
    const float edge = m[15] * 0.9999f;
    for (int corner = 0; corner < VERTEX_PER_SPRITE; ++corner, v += DATA_PER_VERTEX) {
        const float x = m[0] * v[0] + m[1] * v[1] + m[3];
        const float y = m[4] * v[0] + m[5] * v[1] + m[7];
        if (!(std::abs(x) <= edge && std::abs(y) <= edge)) return true;
    }
    return false;
}

void SpriteBatch::drawQuads(int from, int count) {
    auto draw = [this](int a, int b) {
        if (b <= a) return;
        if (baseVertexDraws) {
            // The first quads' indices shifted to the stretch's first vertex, with their range
            // known: the software renderer then fetches and shades the stretch's vertices in
            // one pass instead of looking each index up in its cache of shaded vertices.
            glDrawRangeElementsBaseVertex(GL_TRIANGLES, 0, (b - a) * VERTEX_PER_SPRITE - 1, (b - a) * INDEX_PER_SPRITE,
                                          GL_UNSIGNED_SHORT, nullptr, a * VERTEX_PER_SPRITE);
        } else {
            glDrawElements(GL_TRIANGLES, (b - a) * INDEX_PER_SPRITE, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(a) * INDEX_PER_SPRITE * sizeof(uint16_t)));
        }
        ++_stats.drawCalls;
    };
    const int end = from + count;
    const int stretch = std::max(1, insideStretchQuads);
    // Depth never clips when z lies inside [-w, w], which the screen's projection keeps.
    if (count <= stretch || !(std::abs(_projection[10]) <= _projection[15])) return draw(from, end);
    // A vertex outside the view sends the software renderer down its clipping path for a whole
    // stretch of the draw's vertices, several times slower than the direct one, although only the
    // triangles that cross an edge are cut. Long stretches inside the view are drawn apart from
    // the few quads that leave it: the same triangles in the same order, so the same pixels.
    int pending = from;  // the first quad not drawn yet
    int inside = from;   // the first quad after the last one that leaves the view
    for (int q = from; q < end; ++q) {
        if (!_quadFacts[static_cast<size_t>(q)].leavesView) continue;
        if (q - inside >= stretch) {
            draw(pending, inside);
            draw(inside, q);
            pending = q;
        }
        inside = q + 1;
    }
    if (end - inside >= stretch) {
        draw(pending, inside);
        draw(inside, end);
    } else {
        draw(pending, end);
    }
}

void SpriteBatch::drawRun(const SpriteBatchItem& item, bool oneToOne, int& sampling) {
    const int first = item.vertexIndex / INDEX_PER_SPRITE, quads = item.triangleCount / 2;
    const int end = first + quads;
    // The cheapest way each quad gives its pixels: 2 reads no texel, 1 samples nearest, 0 bilinear.
    auto cheapestAt = [&](int q) {
        if (!nearestWhereExact) return 0;
        const QuadFacts& facts = _quadFacts[static_cast<size_t>(q)];
        if (facts.uniform) return int(facts.uniform);
        return oneToOne && facts.texelPerPixel ? 1 : 0;
    };
    auto drawSampled = [&](int way, int from, int to) {
        if (to <= from) return;
        const bool white = way == 2;
        if (white != bool(sampling & 2)) _shaders.useWhite(white);
        if (!white && way != (sampling & 1)) _shaders.sampleNearest(way == 1);
        sampling = white ? (sampling & 1) | 2 : way;
        drawQuads(from, to - from);
    };
    // A change of sampler or program costs the software renderer as much as the cheaper way
    // saves on a few thousand pixels, so only stretches covering more switch; bilinear gives the
    // same pixels on the rest. Each quad is looked at once.
    int pending = first;  // the first quad not drawn yet
    for (int q = first; q < end;) {
        const int way = cheapestAt(q);
        int stretch = q + 1;
        float pixels = _quadFacts[static_cast<size_t>(q)].pixels;
        if (way != 0)
            while (stretch < end && cheapestAt(stretch) == way) pixels += _quadFacts[static_cast<size_t>(stretch++)].pixels;
        if (way != 0 && pixels >= nearestMinimumPixels) {
            drawSampled(0, pending, q);
            drawSampled(way, q, stretch);
            pending = stretch;
        }
        q = stretch;
    }
    drawSampled(0, pending, end);
}

void SpriteBatch::render() {
    gpuContext->bindBackBuffer();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shaders.use();

    for (int i = 0; i < 16; ++i) _projection[i] = static_cast<float>(screen->modelViewMatrix[i]);
    _shaders.setProjectionRows(_projection);

    glBindVertexArray(_vertexArrays[_ringSlot]);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers[_ringSlot]);
    _ringSlot = (_ringSlot + 1) % UPLOAD_RING;
    const auto bytes = static_cast<GLsizeiptr>(_vertexCount) * DATA_PER_VERTEX * static_cast<GLsizeiptr>(sizeof(float));
    _stats.quads += _vertexCount / VERTEX_PER_SPRITE;
    if (countPixels && (!_mapped || mappingAlive()))
        for (int q = 0; q < _vertexCount / VERTEX_PER_SPRITE; ++q)
            _stats.pixels += quadPixels(vertexData() + static_cast<size_t>(q) * VERTEX_PER_SPRITE * DATA_PER_VERTEX);
    if (_mapped && !mappingAlive()) {
        // The quads went with the context that held them.
        _mapped = false;
        _vertices = nullptr;
        glBindVertexArray(0);
        throw platform::GpuError(0, "GPU context lost");
    }
    if (_mapped) {
        _mapped = false;
        _vertices = nullptr;
        // A buffer whose contents were lost while mapped (a mode switch, say) would draw garbage.
        if (!glUnmapBuffer(GL_ARRAY_BUFFER)) {
            glBindVertexArray(0);
            throw platform::GpuError(0, "sprite vertices lost while mapped");
        }
        _stats.uploadedBytes += bytes;
    } else if (_vertexCount > 0) {
        // Only the queued quads: a light frame would otherwise send the whole 640,000-byte array.
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertexData.get());
        _stats.uploadedBytes += bytes;
    }
    glActiveTexture(GL_TEXTURE0 + Shaders::TEXTURE_UNIT);

    int currentMode = DEFAULT_BLEND_MODE;
    std::optional<Clip> currentClip;
    const bool oneToOne = nearestWhereExact && viewOnePixelPerPixel();
    int sampling = 0;  // bit 0: the nearest sampler is bound (use() binds bilinear); bit 1: the white program
    for (int i = 0; i < _itemCount; ++i) {
        SpriteBatchItem& item = _items[i];
        if (item.blendMode != currentMode) {
            if (item.blendMode == OPAQUE_BLEND_MODE) {
                glDisable(GL_BLEND);
            } else {
                if (currentMode == OPAQUE_BLEND_MODE) glEnable(GL_BLEND);
                if (item.blendMode == ADDITIVE_BLEND_MODE)
                    glBlendFunc(GL_ONE, GL_ONE);
                else
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            currentMode = item.blendMode;
        }
        if (item.clip != currentClip) {
            if (item.clip) {
                glEnable(GL_SCISSOR_TEST);
                scissor(*item.clip);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            currentClip = item.clip;
        }
        glBindTexture(GL_TEXTURE_2D, item.texture);
        drawRun(item, oneToOne, sampling);
    }
    if (sampling & 2) _shaders.useWhite(false);
    if (currentMode == OPAQUE_BLEND_MODE) glEnable(GL_BLEND);
    if (currentClip) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // The program's sampler would otherwise override the filtering of whoever draws next.
    glBindSampler(Shaders::TEXTURE_UNIT, 0);
    platform::glCheck("SpriteBatch::render");
    ++_stats.flushes;
    _itemCount = 0;
    _vertexCount = 0;
    _currentItem = nullptr;
}

SpriteBatch::Mark SpriteBatch::mark() {
    _currentItem = nullptr;
    return {_stats.flushes, _vertexCount, _itemCount};
}

void SpriteBatch::queuedSince(const Mark& mark, std::vector<std::byte>& out) const {
    out.clear();
    if (mark.flushes != _stats.flushes) return;
    auto put = [&out](const void* data, size_t bytes) {
        const auto* b = static_cast<const std::byte*>(data);
        out.insert(out.end(), b, b + bytes);
    };
    put(screen->modelViewMatrix.data(), sizeof(screen->modelViewMatrix));
    const int size[2] = {gpuContext->backBufferWidth(), gpuContext->backBufferHeight()};
    put(size, sizeof(size));
    for (int i = mark.items; i < _itemCount; ++i) {
        const SpriteBatchItem& item = _items[static_cast<size_t>(i)];
        const Clip clip = item.clip.value_or(Clip{-1, -1, -1, -1});
        const int counts[] = {item.blendMode, static_cast<int>(item.texture), item.triangleCount,
                              item.vertexIndex / INDEX_PER_SPRITE * VERTEX_PER_SPRITE - mark.vertices};
        const float sizes[] = {item.atlasWidth, item.atlasHeight, clip.left, clip.top, clip.right, clip.bottom};
        put(counts, sizeof(counts));
        put(sizes, sizeof(sizes));
    }
    put(&vertexData()[static_cast<size_t>(mark.vertices) * DATA_PER_VERTEX],
        static_cast<size_t>(_vertexCount - mark.vertices) * DATA_PER_VERTEX * sizeof(float));
    // A byte a quad, written in place: a whole covered view is thousands of them a frame.
    const int first = mark.vertices / VERTEX_PER_SPRITE, last = _vertexCount / VERTEX_PER_SPRITE;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(std::max(0, last - first)));
    for (int q = first; q < last; ++q)
        out[at + static_cast<size_t>(q - first)] = static_cast<std::byte>(_quadFacts[static_cast<size_t>(q)].uniform);
}

bool SpriteBatch::quadsSince(const Mark& mark, std::vector<QueuedQuad>& out) const {
    if (mark.flushes != _stats.flushes) return false;
    constexpr int D = DATA_PER_VERTEX, Q = VERTEX_PER_SPRITE * DATA_PER_VERTEX;
    const float* queued = vertexData();
    for (int i = mark.items; i < _itemCount; ++i) {
        const SpriteBatchItem& item = _items[static_cast<size_t>(i)];
        const int from = item.vertexIndex / INDEX_PER_SPRITE, to = from + item.triangleCount / 2;
        for (int q = from; q < to; ++q) {
            QueuedQuad& quad = out.emplace_back();
            quad.blendMode = item.blendMode;
            quad.texture = item.texture;
            quad.atlasWidth = item.atlasWidth, quad.atlasHeight = item.atlasHeight;
            if (item.clip) quad.clip = *item.clip;
            quad.uniform = _quadFacts[static_cast<size_t>(q)].uniform;
            std::copy_n(queued + static_cast<size_t>(q) * Q, Q, quad.vertices);
            float top = quad.vertices[1], bottom = top;
            bool number = !std::isnan(top);
            for (int c = 1; c < VERTEX_PER_SPRITE; ++c) {
                const float y = quad.vertices[c * D + 1];
                number = number && !std::isnan(y);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            // Every row a corner's span reaches, and every row the scissor widened from the band,
            // one more each way for rounding on an edge; a corner not a number may reach any row.
            if (item.clip)
                top = std::max(top, std::floor(item.clip->top) - 1), bottom = std::min(bottom, std::ceil(item.clip->bottom) + 1);
            constexpr float FAR = 1 << 20;  // far past any view
            if (!number || std::isnan(top) || std::isnan(bottom)) top = -FAR, bottom = FAR;
            quad.top = static_cast<int>(std::floor(std::clamp(top, -FAR, FAR)));
            quad.bottom = static_cast<int>(std::ceil(std::clamp(bottom, -FAR, FAR)));
            quad.bottom = std::max(quad.top, quad.bottom);
        }
    }
    return true;
}

void SpriteBatch::clipQueuedSince(const Mark& mark, const Clip& band) {
    if (mark.flushes != _stats.flushes) return;
    for (int i = mark.items; i < _itemCount; ++i) {
        std::optional<Clip>& clip = _items[static_cast<size_t>(i)].clip;
        clip = !clip ? band
                     : Clip{std::max(clip->left, band.left), std::max(clip->top, band.top),
                            std::min(clip->right, band.right), std::min(clip->bottom, band.bottom)};
    }
    // Later quads must not join the last run under its band.
    _currentItem = nullptr;
}

void SpriteBatch::dropQueuedSince(const Mark& mark) {
    if (mark.flushes != _stats.flushes) return;
    _vertexCount = mark.vertices;
    _itemCount = mark.items;
    _currentItem = nullptr;
}

bool SpriteBatch::clipQueuedSinceToBands(const Mark& mark, const std::vector<Clip>& bands) {
    if (mark.flushes != _stats.flushes) return false;
    constexpr int D = DATA_PER_VERTEX, Q = VERTEX_PER_SPRITE * DATA_PER_VERTEX;
    const int firstQuad = mark.vertices / VERTEX_PER_SPRITE, endQuad = _vertexCount / VERTEX_PER_SPRITE;
    const float* queued = vertexData();
    // Each quad's bounds, and for each band the quads that reach into it.
    std::vector<Clip> bounds(size_t(endQuad - firstQuad));
    for (int q = firstQuad; q < endQuad; ++q) {
        const float* v = queued + size_t(q) * Q;
        Clip& b = bounds[size_t(q - firstQuad)];
        b = {v[0], v[1], v[0], v[1]};
        for (int c = 1; c < VERTEX_PER_SPRITE; ++c) {
            b.left = std::min(b.left, v[c * D]), b.right = std::max(b.right, v[c * D]);
            b.top = std::min(b.top, v[c * D + 1]), b.bottom = std::max(b.bottom, v[c * D + 1]);
        }
    }
    auto meet = [](const Clip& a, const Clip& b) {
        return Clip{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    };
    auto reaches = [](const Clip& quad, const Clip& band) {
        return quad.left < band.right && band.left < quad.right && quad.top < band.bottom && band.top < quad.bottom;
    };
    long copies = 0;
    for (const Clip& band : bands)
        for (int q = firstQuad; q < endQuad; ++q) copies += reaches(bounds[size_t(q - firstQuad)], band);
    if (mark.vertices + copies * VERTEX_PER_SPRITE > VERTEX_TOTAL) return false;
    // The queue since the mark, set aside, then written anew band by band.
    const std::vector<float> vertices(queued + size_t(mark.vertices) * D, queued + size_t(_vertexCount) * D);
    const std::vector<QuadFacts> facts(_quadFacts.get() + firstQuad, _quadFacts.get() + endQuad);
    const std::vector<SpriteBatchItem> items(_items.begin() + mark.items, _items.begin() + _itemCount);
    dropQueuedSince(mark);
    float* out = _vertices ? _vertices : _vertexData.get();
    for (const Clip& band : bands)
        for (const SpriteBatchItem& item : items) {
            const int from = item.vertexIndex / INDEX_PER_SPRITE, to = from + item.triangleCount / 2;
            const Clip clip = item.clip ? meet(*item.clip, band) : band;
            if (clip.left >= clip.right || clip.top >= clip.bottom) continue;
            bool begun = false;
            for (int q = from; q < to; ++q) {
                if (!reaches(bounds[size_t(q - firstQuad)], clip)) continue;
                if (!begun) {
                    if (_itemCount == static_cast<int>(_items.size())) _items.resize(_items.size() + POOL_GROWTH);
                    SpriteBatchItem& copy = _items[size_t(_itemCount++)];
                    copy = item;
                    copy.triangleCount = 0;
                    copy.vertexIndex = _vertexCount / VERTEX_PER_SPRITE * INDEX_PER_SPRITE;
                    copy.clip = clip;
                    begun = true;
                }
                std::copy_n(vertices.data() + size_t(q - firstQuad) * Q, Q, out + size_t(_vertexCount) * D);
                _quadFacts[size_t(_vertexCount / VERTEX_PER_SPRITE)] = facts[size_t(q - firstQuad)];
                _vertexCount += VERTEX_PER_SPRITE;
                _items[size_t(_itemCount - 1)].triangleCount += 2;
            }
        }
    _currentItem = nullptr;
    return true;
}

int SpriteBatch::backBufferRowOf(int viewRow) const {
    if (!viewOnePixelPerPixel()) return -1;
    const auto& m = screen->modelViewMatrix;
    const double h = gpuContext->backBufferHeight();
    // GL rows run bottom-up; the view's run top-down.
    return static_cast<int>(std::lround(h - (m[5] * viewRow + m[7] + 1) * 0.5 * h));
}

}  // namespace tessaly
