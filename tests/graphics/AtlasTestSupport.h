#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Context.h"
#include "platform/PngEncoder.h"
#include "support/GlFixture.h"

namespace tessaly::test {

using Rgba = std::array<uint8_t, 4>;

// PNG bytes of a w x h picture whose pixel (x, y) is pixel(x, y).
template <class F>
std::vector<uint8_t> makePng(int w, int h, F pixel) {
    platform::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            std::copy(p.begin(), p.end(), image.rgba.begin() + (static_cast<size_t>(y) * w + x) * 4);
        }
    return platform::encodePng(image);
}

inline std::vector<uint8_t> solidPng(int w, int h, Rgba colour = {255, 255, 255, 255}) {
    return makePng(w, h, [&](int, int) { return colour; });
}

// The texture's level 0 as RGBA bytes, rows from the top.
inline std::vector<uint8_t> readTexture(unsigned texture, int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return pixels;
}

// A live context that the atlases see as the current one.
class AtlasFixture : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        Context::provideGpuContext(&gpu());
    }
    void TearDown() override {
        Context::provideGpuContext(nullptr);
        GlFixture::TearDown();
    }
    // As the runtime does on a driver reset: a new context, made current before anyone is told.
    void loseContext() {
        runtime->surface().simulateContextLoss();
        Context::provideGpuContext(runtime->surface().context());
    }
};

}  // namespace tessaly::test
