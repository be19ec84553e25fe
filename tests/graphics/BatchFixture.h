#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "KazruScreen.h"
#include "graphics/Shaders.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"
#include "platform/ImageDecoder.h"
#include "platform/PngEncoder.h"
#include "support/GlFixture.h"

namespace tessaly::test {

// Straight-alpha RGBA colour for painting test atlases.
struct Rgba {
    uint8_t r, g, b, a;
};

// A test atlas image painted rectangle by rectangle; everything else is transparent.
class AtlasPainter {
public:
    AtlasPainter(int width, int height) {
        _image.width = width;
        _image.height = height;
        _image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    }
    AtlasPainter& fill(int x, int y, int w, int h, Rgba c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                uint8_t* p = &_image.rgba[(static_cast<size_t>(j) * _image.width + i) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return *this;
    }
    std::vector<uint8_t> png() const { return platform::encodePng(_image); }

private:
    platform::Image _image;
};

// The engine's drawing set-up on a live context: screen projection at 800 x 640, the program and
// the batch, as the loop builds them on the first context.
class BatchFixture : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideGpuContext(&gpu());
        KazruScreen::resetStatics();
        screen = std::make_unique<KazruScreen>();
        Context::provideScreen(screen.get());
        shaders = std::make_unique<Shaders>();
        batch = std::make_unique<SpriteBatch>(*shaders);
        shaders->init();
        batch->init();
    }
    void TearDown() override {
        batch.reset();
        shaders.reset();
        atlases.clear();
        Context::provideScreen(nullptr);
        screen.reset();
        GlFixture::TearDown();
        Context::provideGpuContext(nullptr);
    }

    TextureAtlas& makeAtlas(const AtlasPainter& painter, const std::string& descriptor) {
        atlases.push_back(std::make_unique<TextureAtlas>(painter.png(), descriptor));
        return *atlases.back();
    }

    // One 64 x 64 atlas with a sub-texture for each kind of case; "trim" has a 40 x 40 frame with
    // its 30 x 20 stored pixels at (4, 10).
    TextureAtlas& standardAtlas() {
        AtlasPainter painter(64, 64);
        painter.fill(0, 0, 8, 8, RED)
            .fill(8, 0, 10, 10, RED)
            .fill(18, 0, 10, 10, BLUE)
            .fill(32, 0, 8, 8, WHITE)
            .fill(40, 0, 8, 8, {255, 0, 0, 128})
            .fill(48, 0, 8, 8, {0x40, 0x80, 0xC0, 255})
            .fill(60, 0, 4, 4, BLUE)
            .fill(0, 16, 30, 20, GREEN)
            .fill(32, 16, 16, 16, WHITE);
        return makeAtlas(painter, R"(<TextureAtlas imagePath="test.png">
            <SubTexture name="red" x="0" y="0" width="8" height="8"/>
            <SubTexture name="half" x="8" y="0" width="20" height="10"/>
            <SubTexture name="white" x="32" y="0" width="8" height="8"/>
            <SubTexture name="semi" x="40" y="0" width="8" height="8"/>
            <SubTexture name="grey" x="48" y="0" width="8" height="8"/>
            <SubTexture name="edge" x="60" y="0" width="4" height="4"/>
            <SubTexture name="trim" x="0" y="16" width="30" height="20" frameX="-4" frameY="-10"
                        frameWidth="40" frameHeight="40"/>
            <SubTexture name="particle" x="32" y="16" width="16" height="16"/>
        </TextureAtlas>)");
    }

    static constexpr Rgba RED{255, 0, 0, 255};
    static constexpr Rgba GREEN{0, 255, 0, 255};
    static constexpr Rgba BLUE{0, 0, 255, 255};
    static constexpr Rgba WHITE{255, 255, 255, 255};

    // The back buffer as it would be shown; 0xAARRGGBB.
    uint32_t pixel(int x, int y) { return gpu().readPixel(x, y); }

    // Lets a person look at a composed frame: written next to the test binary.
    // The back buffer as a PNG; `opaque` writes every pixel at full alpha, as the screen shows it.
    void saveFrame(const std::string& fileName, bool opaque = false) {
        std::vector<uint32_t> argb = gpu().readBackBuffer();
        platform::Image image;
        image.width = gpu().backBufferWidth();
        image.height = gpu().backBufferHeight();
        image.rgba.reserve(argb.size() * 4);
        for (uint32_t p : argb) {
            image.rgba.push_back(static_cast<uint8_t>(p >> 16));
            image.rgba.push_back(static_cast<uint8_t>(p >> 8));
            image.rgba.push_back(static_cast<uint8_t>(p));
            image.rgba.push_back(opaque ? uint8_t(255) : static_cast<uint8_t>(p >> 24));
        }
        std::vector<uint8_t> png = platform::encodePng(image);
        std::ofstream(fileName, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                        static_cast<std::streamsize>(png.size()));
    }

    std::unique_ptr<KazruScreen> screen;
    std::unique_ptr<Shaders> shaders;
    std::unique_ptr<SpriteBatch> batch;
    std::vector<std::unique_ptr<TextureAtlas>> atlases;
};

// Channels of a 0xAARRGGBB pixel, for readable expectations.
inline int red(uint32_t p) { return static_cast<int>((p >> 16) & 255); }
inline int green(uint32_t p) { return static_cast<int>((p >> 8) & 255); }
inline int blue(uint32_t p) { return static_cast<int>(p & 255); }

#define EXPECT_RGB_NEAR(pixelValue, r, g, b)                                   \
    do {                                                                       \
        const uint32_t p_ = (pixelValue);                                      \
        EXPECT_NEAR(::tessaly::test::red(p_), (r), 1) << std::hex << p_;       \
        EXPECT_NEAR(::tessaly::test::green(p_), (g), 1) << std::hex << p_;     \
        EXPECT_NEAR(::tessaly::test::blue(p_), (b), 1) << std::hex << p_;      \
    } while (0)

}  // namespace tessaly::test
