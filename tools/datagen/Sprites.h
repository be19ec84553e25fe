#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::datagen {

// A small picture being drawn: straight-alpha 0xAARRGGBB pixels, rows from the top. Shapes are
// filled without antialiasing so every edge stays on the pixel grid.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    uint32_t at(int x, int y) const;
    void set(int x, int y, uint32_t argb);
    void rect(int x, int y, int w, int h, uint32_t argb);
    // Pixels whose centres lie within r of (cx, cy).
    void disc(double cx, double cy, double r, uint32_t argb);
    // A closed polygon through the points (x0, y0, x1, y1, ...), in pixel units.
    void polygon(const std::vector<double>& points, uint32_t argb);
    // A line of pixels from (x0, y0) to (x1, y1), both ends included.
    void line(int x0, int y0, int x1, int y1, uint32_t argb);

    // Light from the top left: edges facing up or left brighten, edges facing down or right
    // darken. For solid sprites, before the outline.
    void shade();
    // The dark rim around every opaque shape, drawn into the transparent pixels beside it.
    void outline();

    void savePng(const std::filesystem::path& path) const;

private:
    bool opaque(int x, int y) const;

    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
};

struct Sprite {
    std::string name;
    Canvas canvas;
};

using SpriteList = std::vector<Sprite>;

// What each atlas holds: its constant's name and the drawing of every sub-texture it carries.
// New sub-textures go into the atlas's list in Sprites.cpp.
struct AtlasManifest {
    const char* atlas;
    void (*draw)(SpriteList& out);
};

const std::vector<AtlasManifest>& atlasManifest();

// Draws the atlas's sprites into the folder, one PNG per sub-texture named like it. Throws
// std::invalid_argument for an atlas the manifest does not list.
void writeAtlasSprites(const std::string& atlas, const std::filesystem::path& folder);

}  // namespace tessaly::datagen
