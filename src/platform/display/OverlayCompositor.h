#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace tessaly::platform::display {

// Lays the interface image over the window with premultiplied blending, only where it holds
// paint: the image is kept as square tiles, each known to be empty or painted, and only the
// painted ones are drawn, as few rectangles as their rows allow. A pixel of all zeros adds
// nothing to what lies under it, so leaving the empty tiles out changes no pixel.
// The texture lives in one GL context; after a context is lost the compositor is told to forget
// its names (they died with it) and uploads the whole image into the next one.
class OverlayCompositor {
public:
    static constexpr int TILE = 32;

    OverlayCompositor() = default;
    ~OverlayCompositor();
    OverlayCompositor(const OverlayCompositor&) = delete;
    OverlayCompositor& operator=(const OverlayCompositor&) = delete;

    // pixels: premultiplied 0xAARRGGBB rows of stridePixels; dirty: the area changed since the
    // last draw (ignored when the texture must be filled anew). Over the world picture the image
    // is blended; over the cleared black window it is copied, which gives the same colours.
    void draw(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& dirty, int drawableWidth,
              int drawableHeight, bool overWorld = true);
    // The same image laid over a picture in main memory instead: `target` holds 0xAARRGGBB rows of
    // `width` pixels, the image's own size, rows from the top. Only the painted tiles are blended,
    // with the rounding the GL blend of the software renderer gives. The texture misses what
    // changed meanwhile, so the next draw uploads the whole image.
    void blendOnto(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& dirty, uint32_t* target);
    // Frees the GL names; only while their context is current. Without it they die with the context.
    void release();
    void forget();
    // Whether the next draw must upload the whole image.
    bool needsWholeImage(int width, int height) const {
        return !_texture || _texW != width || _texH != height || _textureStale;
    }
    // Whether the image was last laid over a picture in memory rather than drawn.
    bool laidInMemory() const { return _laidInMemory; }
    int uploads() const { return _uploads; }
    int64_t uploadedPixels() const { return _uploadedPixels; }
    // The rectangles the last draw laid down, in image pixels, and the pixels they cover.
    const std::vector<Rect>& paintedRects() const { return _rects; }
    int64_t paintedPixels() const;

private:
    void create();
    // Finds again which tiles of the area hold paint (all of them at a new size), then the
    // rectangles that cover them.
    void scanTiles(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& area);
    void buildRects(int width, int height);

    unsigned _program = 0;
    unsigned _vao = 0;
    unsigned _vertexBuffer = 0;
    unsigned _texture = 0;
    int _texW = 0;
    int _texH = 0;
    int _uploads = 0;
    int64_t _uploadedPixels = 0;
    int _tilesX = 0;
    int _tilesY = 0;
    int _mapWidth = 0;  // the image size the tiles and rectangles were found for
    int _mapHeight = 0;
    std::vector<uint8_t> _painted;
    std::vector<Rect> _rects;
    bool _rectsUploaded = false;
    bool _textureStale = false;
    bool _laidInMemory = false;
};

}  // namespace tessaly::platform::display
