#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaly::platform {

// A decoded picture: rows from the top, 4 bytes a pixel in R, G, B, A order, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class ImageDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ImageDecodeError when the bytes are not a readable PNG.
Image decodePng(const uint8_t* data, size_t size);

// Colour scaled by alpha, rounded to nearest, in place: the form the GPU textures hold.
void premultiplyAlpha(Image& image);

}  // namespace tessaly::platform
