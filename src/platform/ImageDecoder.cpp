#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include "platform/ImageDecoder.h"

#include <stb_image.h>

#include <climits>

namespace tessaly::platform {

Image decodePng(const uint8_t* data, size_t size) {
    if (!data || size == 0) throw ImageDecodeError("PNG decode failed: no data");
    if (size > static_cast<size_t>(INT_MAX)) throw ImageDecodeError("PNG decode failed: data too large");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) throw ImageDecodeError(std::string("PNG decode failed: ") + stbi_failure_reason());
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

void premultiplyAlpha(Image& image) {
    // (c * a + 127) / 255 without a division or a branch: with t = c * a + 128, (t + (t >> 8)) >> 8
    // is that quotient for every c and a. An opaque pixel comes out as it went in.
    uint8_t* px = image.rgba.data();
    const size_t count = image.rgba.size() / 4;
    for (size_t i = 0; i < count; ++i, px += 4) {
        const uint32_t a = px[3];
        for (int c = 0; c < 3; ++c) {
            const uint32_t t = px[c] * a + 128;
            px[c] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
        }
    }
}

}  // namespace tessaly::platform
