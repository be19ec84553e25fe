/*
 * Builds small RGBA images in memory and checks that a PNG round trip returns the same size and
 * bytes, that a buffer which does not fit its dimensions is refused, and that premultiplying
 * matches a rounded integer division.
 */
#include "platform/PngEncoder.h"

#include <gtest/gtest.h>

#include "platform/ImageDecoder.h"

namespace tessaly::platform {
namespace {

TEST(PngEncoderTest, StraightAlphaColoursSurviveEncodeAndDecodeExactly) {
    Image image{3, 2, {}};
    // Alpha runs 0, 51, ... 255. The first pixel is fully transparent yet keeps its colour 0, 7,
    // 250, which would be lost if either direction went through premultiplied values.
    for (int i = 0; i < 6; ++i) image.rgba.insert(image.rgba.end(), {uint8_t(40 * i), 7, 250, uint8_t(i * 51)});
    std::vector<uint8_t> png = encodePng(image);
    EXPECT_EQ(encodePng(image), png);
    Image back = decodePng(png.data(), png.size());
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngEncoderTest, MismatchedPixelBufferIsRefused) {
    // Two by two pixels of four bytes need 16, so 15 is one short.
    EXPECT_THROW(encodePng(Image{2, 2, std::vector<uint8_t>(15)}), std::invalid_argument);
    EXPECT_THROW(encodePng(Image{}), std::invalid_argument);
}

TEST(ImageDecoderTest, PremultipliesWithRounding) {
    Image image{2, 1, {255, 128, 1, 128, 9, 9, 9, 0}};
    premultiplyAlpha(image);
    // A colour of 1 at alpha 128 gives (128 + 127) / 255 = 1, where plain truncation would give 0.
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{128, 64, 1, 128, 0, 0, 0, 0}));

    // Every colour at every alpha, against the rounded division.
    Image all{256, 256, std::vector<uint8_t>(256 * 256 * 4)};
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            uint8_t* px = &all.rgba[(size_t(a) * 256 + c) * 4];
            px[0] = uint8_t(c), px[1] = uint8_t(255 - c), px[2] = uint8_t(c ^ 0x5A), px[3] = uint8_t(a);
        }
    const Image straight = all;
    premultiplyAlpha(all);
    for (size_t i = 0; i < all.rgba.size(); i += 4) {
        const unsigned a = straight.rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) ASSERT_EQ(all.rgba[i + c], (straight.rgba[i + c] * a + 127) / 255) << i;
        ASSERT_EQ(all.rgba[i + 3], a);
    }
}

}  // namespace
}  // namespace tessaly::platform
