#pragma once
#include <cstdint>

#include "platform/display/Geometry.h"

namespace tessaly::platform::display {

// Lays the interface image over the window as one textured quad with premultiplied blending.
// The texture lives in one GL context; after a context is lost the compositor is told to forget
// its names (they died with it) and uploads the whole image into the next one.
class OverlayCompositor {
public:
    OverlayCompositor() = default;
    ~OverlayCompositor();
    OverlayCompositor(const OverlayCompositor&) = delete;
    OverlayCompositor& operator=(const OverlayCompositor&) = delete;

    // pixels: premultiplied 0xAARRGGBB rows of stridePixels; dirty: the area changed since the
    // last draw (ignored when the texture must be filled anew).
    void draw(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& dirty, int drawableWidth,
              int drawableHeight);
    // Frees the GL names; only while their context is current. Without it they die with the context.
    void release();
    void forget();
    int uploads() const { return _uploads; }
    int64_t uploadedPixels() const { return _uploadedPixels; }

private:
    void create();

    unsigned _program = 0;
    unsigned _vao = 0;
    unsigned _texture = 0;
    int _texW = 0;
    int _texH = 0;
    int _uploads = 0;
    int64_t _uploadedPixels = 0;
};

}  // namespace tessaly::platform::display
