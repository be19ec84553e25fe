#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ImageDecoder.h"
#include "platform/display/Geometry.h"

namespace tessaly::platform::display {

class BitmapFilter;
class DisplayObject;

// A picture in memory: 32-bit pixels, colour premultiplied by alpha, rows from the top. The
// pixel accessors speak straight (not premultiplied) 0xAARRGGBB. Display objects that show a
// bitmap redraw when it changes through these operations; after writing data() directly, call
// markChanged().
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true, uint32_t fillColor = 0);
    // From rows of straight-alpha R, G, B, A bytes.
    static std::shared_ptr<BitmapData> fromRgba(const uint8_t* rgba, int width, int height);
    static std::shared_ptr<BitmapData> fromImage(const Image& image);
    // Throws ImageDecodeError when the bytes are not a readable PNG.
    static std::shared_ptr<BitmapData> fromPng(const uint8_t* data, size_t size);

    int width() const { return _width; }
    int height() const { return _height; }
    Rect rect() const { return {0, 0, double(_width), double(_height)}; }
    bool transparent() const { return _transparent; }

    // Outside the bitmap: 0.
    uint32_t getPixel32(int x, int y) const;
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rect& r, uint32_t argb);
    // Copies the area, replacing the destination pixels, or blending over them with mergeAlpha.
    void copyPixels(const BitmapData& source, const Rect& sourceRect, const Point& dest, bool mergeAlpha = false);
    // Renders a branch of the display list over the bitmap in the branch's own coordinates
    // mapped by m (the object's own position, scale and opacity are not applied).
    void draw(DisplayObject& source, const Matrix& m = {}, const Rect* clip = nullptr);
    void draw(const BitmapData& source, const Matrix& m = {}, bool smoothing = false);
    // The source area filtered, written at dest (replacing).
    void applyFilter(const BitmapData& source, const Rect& sourceRect, const Point& dest, const BitmapFilter& filter);
    std::shared_ptr<BitmapData> clone() const;

    // Straight-alpha RGBA copy, for PNG encoding and tests.
    Image toImage() const;

    uint32_t* data() { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface)); }
    const uint32_t* data() const { return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(_surface)); }
    int stridePixels() const { return cairo_image_surface_get_stride(_surface) / 4; }
    // Flushed, ready to be a cairo source.
    cairo_surface_t* surface() const;
    void markChanged();
    uint64_t version() const { return _version; }

    // Display objects redrawn on change (Bitmap, and the owners of bitmap fills).
    void addUser(DisplayObject* user);
    void removeUser(DisplayObject* user);

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t px);

private:
    int _width;
    int _height;
    bool _transparent;
    cairo_surface_t* _surface;
    uint64_t _version = 0;
    std::vector<DisplayObject*> _users;
};

}  // namespace tessaly::platform::display
