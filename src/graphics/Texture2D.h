#pragma once
#include <memory>
#include <vector>

namespace tessaly {

class TextureAtlas;

// One named rectangle of an atlas image. The stored pixels are the picture with its transparent
// margins trimmed away; (offsetX, offsetY) places them inside the full frame of width x height.
// Fields are public and may be changed by users (the sky is stretched by resizing its frame).
struct Texture2D {
    // Null once the atlas was disposed; such a texture can no longer be drawn.
    TextureAtlas* owner = nullptr;
    int x = 0;
    int y = 0;
    int rawWidth = 0;
    int rawHeight = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    // Every pixel a draw of the stored pixels may sample, with the ring filtering reads around
    // them, is one colour: any filtering gives that colour.
    bool uniform = false;
    // Uniform in opaque white: the tint alone gives every pixel, with no texel to read.
    bool white = false;
};

// The numbered sub-textures of one animation; shared by every user, never changed.
using FrameList = std::vector<std::shared_ptr<Texture2D>>;

}  // namespace tessaly
