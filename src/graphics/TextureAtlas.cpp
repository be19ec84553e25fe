#include "graphics/TextureAtlas.h"

#include <epoxy/gl.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "graphics/ContextStamp.h"
#include "platform/GpuContext.h"
#include "platform/GpuError.h"
#include "platform/ImageDecoder.h"

namespace tessaly {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A descriptor number cut toward zero; anything that is not a number reads as 0.
int readInt(const pugi::xml_attribute& attribute) {
    const char* text = attribute.value();
    while (isSpace(*text)) ++text;
    if (!*text) return 0;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text) return 0;
    while (isSpace(*end)) ++end;
    if (*end || !std::isfinite(value)) return 0;
    value = std::trunc(value);
    constexpr double LOW = -std::numeric_limits<int>::max();  // so negating it stays in range
    constexpr double HIGH = std::numeric_limits<int>::max();
    return static_cast<int>(value < LOW ? LOW : value > HIGH ? HIGH : value);
}

}  // namespace

TextureAtlas::Pixels TextureAtlas::decode(const std::vector<uint8_t>& image) {
    Pixels pixels;
    try {
        platform::Image decoded = platform::decodePng(image.data(), image.size());
        platform::premultiplyAlpha(decoded);
        pixels.maskWords = (decoded.width + 63) / 64;
        pixels.opaqueMask.assign(static_cast<size_t>(pixels.maskWords) * decoded.height, 0);
        pixels.paintMask.assign(pixels.opaqueMask.size(), 0);
        for (int y = 0; y < decoded.height; ++y) {
            const uint8_t* row = &decoded.rgba[static_cast<size_t>(y) * decoded.width * 4];
            uint64_t* bits = &pixels.opaqueMask[static_cast<size_t>(y) * pixels.maskWords];
            uint64_t* paint = &pixels.paintMask[static_cast<size_t>(y) * pixels.maskWords];
            for (int x = 0; x < decoded.width; ++x) {
                const uint8_t alpha = row[x * 4 + 3];
                if (alpha == 255) bits[x >> 6] |= uint64_t(1) << (x & 63);
                if (alpha) paint[x >> 6] |= uint64_t(1) << (x & 63);
            }
        }
        pixels.premultiplied = std::move(decoded);
    } catch (...) {
        pixels = Pixels{};
        pixels.error = std::current_exception();
    }
    return pixels;
}

TextureAtlas::TextureAtlas(std::vector<uint8_t> image, const std::string& descriptor)
    : TextureAtlas(std::move(image), descriptor, std::nullopt) {}

TextureAtlas::TextureAtlas(std::vector<uint8_t> image, const std::string& descriptor, Pixels pixels)
    : TextureAtlas(std::move(image), descriptor, std::optional<Pixels>(std::move(pixels))) {}

TextureAtlas::TextureAtlas(std::vector<uint8_t> image, const std::string& descriptor, std::optional<Pixels> given)
    : _image(std::move(image)) {
    Pixels pixels = given ? std::move(*given) : decode(_image);
    if (pixels.error) std::rethrow_exception(pixels.error);
    createSource(pixels);
    try {
        readDescriptor(descriptor, pixels.premultiplied);
    } catch (...) {
        releaseSource();
        throw;
    }
}

void TextureAtlas::createSource(Pixels& pixels) {
    platform::GpuContext* context = GameComponent::gpuContext;
    if (!context) throw platform::GpuError(0, "no GPU context");
    context->ensureUsable();
    const platform::Image& decoded = pixels.premultiplied;
    _maskWords = pixels.maskWords;
    _opaqueMask = std::move(pixels.opaqueMask);
    _paintMask = std::move(pixels.paintMask);
    _opaqueAnswers.clear();
    _paintAnswers.clear();

    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, decoded.width, decoded.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 decoded.rgba.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    try {
        platform::glCheck("TextureAtlas upload");
    } catch (...) {
        glDeleteTextures(1, &texture);
        throw;
    }
    source = texture;
    width = decoded.width;
    height = decoded.height;
    _sourceStamp.take();
}

void TextureAtlas::releaseSource() {
    if (source && _sourceStamp.current()) {
        GLuint name = source;
        glDeleteTextures(1, &name);
    }
    source = 0;
    _sourceStamp.clear();
}

namespace {

// One coordinate moved by `by`, then held to [0, limit]: counted wide, since a damaged
// descriptor's numbers may lie anywhere in the range of int.
int heldTo(int value, int64_t by, int limit) { return int(std::clamp<int64_t>(value + by, 0, limit)); }

// What a draw of the picture may sample, cut to width x height: its stored pixels and the ring
// filtering reads around them. Empty (left >= right or top >= bottom) when nothing is left.
struct Window {
    int left, top, right, bottom;
};
Window drawnWindow(const Texture2D& t, int width, int height) {
    return {heldTo(t.x, -1, width), heldTo(t.y, -1, height), heldTo(t.x, int64_t(t.rawWidth) + 1, width),
            heldTo(t.y, int64_t(t.rawHeight) + 1, height)};
}

// The colour every drawn pixel has, or nothing when they differ.
std::optional<uint32_t> uniformWhenDrawn(const platform::Image& image, const Texture2D& t) {
    const auto [left, top, right, bottom] = drawnWindow(t, image.width, image.height);
    if (left >= right || top >= bottom) return std::nullopt;
    const uint8_t* first = &image.rgba[(static_cast<size_t>(top) * image.width + left) * 4];
    for (int y = top; y < bottom; ++y) {
        const uint8_t* row = &image.rgba[(static_cast<size_t>(y) * image.width + left) * 4];
        for (int x = 0; x < right - left; ++x)
            if (std::memcmp(row + x * 4, first, 4) != 0) return std::nullopt;
    }
    uint32_t colour = 0;
    std::memcpy(&colour, first, 4);
    return colour;
}

}  // namespace

void TextureAtlas::readDescriptor(const std::string& descriptor, const platform::Image& decoded) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(descriptor.data(), descriptor.size());
    if (!parsed)
        throw AtlasDescriptorError(std::string("atlas descriptor is not valid XML: ") + parsed.description() +
                                   " at offset " + std::to_string(parsed.offset));
    for (pugi::xml_node child : document.document_element().children()) {
        // Every child element of the root is a sub-texture, whatever its name.
        if (child.type() != pugi::node_element) continue;
        auto texture = std::make_shared<Texture2D>();
        texture->owner = this;
        texture->x = readInt(child.attribute("x"));
        texture->y = readInt(child.attribute("y"));
        texture->rawWidth = readInt(child.attribute("width"));
        texture->rawHeight = readInt(child.attribute("height"));
        texture->offsetX = -readInt(child.attribute("frameX"));
        texture->offsetY = -readInt(child.attribute("frameY"));
        texture->width = readInt(child.attribute("frameWidth"));
        texture->height = readInt(child.attribute("frameHeight"));
        if (texture->width == 0) {
            texture->width = texture->rawWidth;
            texture->height = texture->rawHeight;
        }
        const std::optional<uint32_t> colour = uniformWhenDrawn(decoded, *texture);
        texture->uniform = colour.has_value();
        texture->white = colour == 0xFFFFFFFFu;
        textures[child.attribute("name").value()] = std::move(texture);
    }
}

bool TextureAtlas::opaque(int left, int top, int right, int bottom) const {
    if (left < 0 || top < 0 || right > width || bottom > height || left >= right || top >= bottom) return false;
    if (_opaqueMask.empty()) return false;
    const uint64_t key = uint64_t(left) << 48 | uint64_t(top) << 32 | uint64_t(right) << 16 | uint64_t(bottom);
    if (auto known = _opaqueAnswers.find(key); known != _opaqueAnswers.end()) return known->second;
    bool full = true;
    for (int y = top; y < bottom && full; ++y) {
        const uint64_t* bits = &_opaqueMask[static_cast<size_t>(y) * _maskWords];
        for (int x = left; x < right;) {
            const int word = x >> 6, from = x & 63, to = std::min(64, from + (right - x));
            const uint64_t want = (to == 64 ? ~uint64_t(0) : (uint64_t(1) << to) - 1) & ~((uint64_t(1) << from) - 1);
            if ((bits[word] & want) != want) {
                full = false;
                break;
            }
            x += to - from;
        }
    }
    _opaqueAnswers.emplace(key, full);
    return full;
}

TextureAtlas::Box TextureAtlas::paintBounds(int left, int top, int right, int bottom) const {
    left = std::max(0, left), top = std::max(0, top);
    right = std::min(width, right), bottom = std::min(height, bottom);
    if (left >= right || top >= bottom || _paintMask.empty()) return {};
    const uint64_t key = uint64_t(left) << 48 | uint64_t(top) << 32 | uint64_t(right) << 16 | uint64_t(bottom);
    if (auto known = _boundsAnswers.find(key); known != _boundsAnswers.end()) return known->second;
    Box box{right, bottom, left, top};
    for (int y = top; y < bottom; ++y) {
        const uint64_t* bits = &_paintMask[static_cast<size_t>(y) * _maskWords];
        for (int x = left; x < right; ++x)
            if ((bits[x >> 6] >> (x & 63)) & 1) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y + 1);
            }
    }
    if (box.left >= box.right) box = {};
    _boundsAnswers.emplace(key, box);
    return box;
}

bool TextureAtlas::opaqueWhenDrawn(const Texture2D& t) const {
    if (t.rawWidth <= 0 || t.rawHeight <= 0) return false;
    // Samples past the atlas's edge are clamped to it.
    const auto [left, top, right, bottom] = drawnWindow(t, width, height);
    return opaque(left, top, right, bottom);
}

std::shared_ptr<const PaintColumns> TextureAtlas::paintColumns(const Texture2D& t) const {
    if (t.rawWidth <= 0 || t.rawHeight <= 0 || width <= 0 || height <= 0 || _paintMask.empty() ||
        t.rawHeight > std::numeric_limits<int16_t>::max() - 2 || t.rawWidth > std::numeric_limits<int16_t>::max() - 2)
        return nullptr;
    const uint64_t key = uint64_t(uint16_t(t.x)) << 48 | uint64_t(uint16_t(t.y)) << 32 |
                         uint64_t(uint16_t(t.rawWidth)) << 16 | uint64_t(uint16_t(t.rawHeight));
    if (auto known = _paintAnswers.find(key); known != _paintAnswers.end()) return known->second;
    auto paint = std::make_shared<PaintColumns>();
    paint->rawWidth = t.rawWidth;
    paint->rawHeight = t.rawHeight;
    paint->columns.reserve(static_cast<size_t>(t.rawWidth) + 2);
    auto bit = [this](const std::vector<uint64_t>& mask, int x, int y) {
        return (mask[static_cast<size_t>(y) * _maskWords + (x >> 6)] >> (x & 63)) & 1;
    };
    for (int i = -1; i <= t.rawWidth; ++i) {
        // Filtering clamps what it reads past the atlas's edge to the edge.
        const int x = heldTo(t.x, i, width - 1);
        PaintColumns::Column column{int16_t(t.rawHeight + 1), -1, int16_t(t.rawHeight + 1)};
        bool opaqueBelow = true;
        for (int j = t.rawHeight; j >= -1; --j) {
            const int y = heldTo(t.y, j, height - 1);
            if (bit(_paintMask, x, y)) {
                if (column.last < 0) column.last = int16_t(j);
                column.first = int16_t(j);
            }
            opaqueBelow = opaqueBelow && bit(_opaqueMask, x, y);
            if (opaqueBelow) column.opaqueFrom = int16_t(j);
        }
        paint->columns.push_back(column);
    }
    _paintAnswers.emplace(key, paint);
    return paint;
}

std::shared_ptr<Texture2D> TextureAtlas::texture(const std::string& name) const {
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

void TextureAtlas::lossContext() {
    releaseSource();
    Pixels pixels = decode(_image);
    if (pixels.error) std::rethrow_exception(pixels.error);
    createSource(pixels);
}

void TextureAtlas::dispose() {
    releaseSource();
    for (auto& [name, texture] : textures) texture->owner = nullptr;
}

}  // namespace tessaly
