#include "platform/PngEncoder.h"

#include <gtest/gtest.h>

#include "platform/ImageDecoder.h"

namespace tessaly::platform {
namespace {

TEST(PngEncoderTest, StraightAlphaColoursSurviveEncodeAndDecodeExactly) {
    Image image{3, 2, {}};
    for (int i = 0; i < 6; ++i) image.rgba.insert(image.rgba.end(), {uint8_t(40 * i), 7, 250, uint8_t(i * 51)});
    std::vector<uint8_t> png = encodePng(image);
    EXPECT_EQ(encodePng(image), png);
    Image back = decodePng(png.data(), png.size());
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngEncoderTest, MismatchedPixelBufferIsRefused) {
    EXPECT_THROW(encodePng(Image{2, 2, std::vector<uint8_t>(15)}), std::invalid_argument);
    EXPECT_THROW(encodePng(Image{}), std::invalid_argument);
}

TEST(ImageDecoderTest, PremultipliesWithRounding) {
    Image image{2, 1, {255, 128, 1, 128, 9, 9, 9, 0}};
    premultiplyAlpha(image);
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{128, 64, 1, 128, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace tessaly::platform
