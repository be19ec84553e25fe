#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/GpuContext.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/OverlayCompositor.h"
#include "support/GlFixture.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {

class DisplayOverlayTest : public ::tessaly::test::GlFixture {
protected:
    void TearDown() override {
        stage.detach();
        GlFixture::TearDown();
    }
    Stage stage;
};

TEST_F(DisplayOverlayTest, UploadsTheWholeImageOnceThenOnlyWhatChanged) {
    stage.attach(*runtime);
    EXPECT_EQ(stage.stageWidth(), 800);
    EXPECT_EQ(stage.stageHeight(), 640);
    auto panel = stage.add(test::box(0xFF0000, 10, 10, 40, 20));
    ASSERT_TRUE(runtime->runFrame());
    const OverlayCompositor* c = stage.overlayCompositor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->uploads(), 1);
    EXPECT_EQ(c->uploadedPixels(), 800 * 640);

    runtime->runFrame();
    EXPECT_EQ(c->uploads(), 1);
    EXPECT_TRUE(stage.lastStats().idle());

    panel->setX(20);
    runtime->runFrame();
    EXPECT_EQ(c->uploads(), 2);
    EXPECT_EQ(c->uploadedPixels(), 800 * 640 + 50 * 20);
}

TEST_F(DisplayOverlayTest, BlendsPremultipliedOverTheViewTheRightWayUp) {
    stage.add(test::box(0xFF0000, 10, 10, 40, 20));
    stage.add(test::box(0xFFFFFF, 100, 100, 10, 10, 0.5));
    stage.render();
    gpu().clear(0, 0, 1, 1);
    gpu().bindBackBuffer();
    stage.drawOverlay(gpu(), 800, 640);
    auto px = gpu().readBackBuffer();
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 800 + x]; };
    EXPECT_EQ(at(15, 15), 0xFFFF0000u);
    EXPECT_EQ(at(15, 35), 0xFF0000FFu);
    uint32_t half = at(105, 105);
    EXPECT_NEAR(int((half >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(half & 0xFF, 0xFFu);
    EXPECT_EQ(at(400, 400), 0xFF0000FFu);
}

// Only the tiles that hold paint are laid over the window, and they follow what moves; over the
// black window the image is copied, which gives the colours blending gives.
TEST_F(DisplayOverlayTest, LaysDownOnlyThePaintedTiles) {
    auto panel = stage.add(test::box(0xFF0000, 10, 10, 40, 20));
    stage.add(test::box(0xFFFFFF, 100, 40, 10, 10, 0.5));
    auto drawn = [&] {
        stage.render();
        gpu().clear(0, 0, 0, 1);
        gpu().bindBackBuffer();
        stage.drawOverlay(gpu(), 800, 640, false);
        return stage.overlayCompositor()->paintedRects();
    };
    using Rects = std::vector<Rect>;
    EXPECT_EQ(drawn(), (Rects{{0, 0, 64, 32}, {96, 32, 32, 32}}));
    auto px = gpu().readBackBuffer();
    EXPECT_EQ(px[15 * 800 + 15], 0xFFFF0000u);
    EXPECT_NEAR(int((px[45 * 800 + 105] >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(px[400 * 800 + 400], 0xFF000000u);
    panel->setX(500);
    panel->setY(600);
    EXPECT_EQ(drawn(), (Rects{{96, 32, 32, 32}, {480, 576, 64, 64}}));
    stage.removeChildren();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(DisplayOverlayTest, ANewContextGetsTheWholeImageAgain) {
    stage.attach(*runtime);
    stage.add(test::box(0x00FF00, 0, 0, 10, 10));
    runtime->runFrame();
    runtime->surface().simulateContextLoss();
    runtime->runFrame();
    ASSERT_NE(runtime->surface().context(), nullptr);
    EXPECT_EQ(runtime->surface().context()->generation(), 2);
    EXPECT_EQ(stage.overlayCompositor()->uploadedPixels(), 2 * 800 * 640);
}

// Laid over the world's picture in main memory, the overlay gives the very pixels the renderer's
// blending over the window gives: every alpha over every value under it, at many values of its
// own, in each channel; then, over a world that stands still, what changed on the overlay alone.
TEST_F(DisplayOverlayTest, LaidInMemoryItGivesThePixelsBlendingOverTheWindowGives) {
    GpuContext& g = gpu();
    if (!g.copiesThroughWindowLayout()) GTEST_SKIP() << "the world reaches the window by a blit here";
    const int w = 800, h = 640;
    // The world: each channel runs through every value against every alpha of the overlay.
    std::vector<uint32_t> world(size_t(w) * h);
    for (size_t i = 0; i < world.size(); ++i)
        world[i] = 0xFF000000u | uint32_t((i * 13 + 5) & 255) << 16 | uint32_t(i & 255) << 8 | uint32_t((i * 7 + 3) & 255);
    GLuint texture = 0, fbo = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, world.data());
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    g.bindBackBuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    g.present();
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &texture);

    auto image = BitmapData::create(w, h);
    uint32_t* px = image->data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t i = uint32_t(y * w + x), a = (i >> 8) & 255;
            const auto share = [&](uint32_t level) { return a * (level & 7) / 7; };
            px[size_t(y) * image->stridePixels() + x] = a << 24 | share(i >> 16) << 16 | share(i >> 3) << 8 | share(i >> 11);
        }
    image->markChanged();
    stage.add(std::make_shared<Bitmap>(image));
    auto window = [&](bool inMemory) {
        stage.render();
        g.overlay = [&](int dw, int dh, bool overWorld) { stage.drawOverlay(g, dw, dh, overWorld); };
        if (inMemory) g.overlayInMemory = [&](uint32_t* p, int pw, int ph) { return stage.overlayInMemory(p, pw, ph); };
        g.invalidateWindow();
        g.composeToWindow(true);
        g.overlay = nullptr;
        g.overlayInMemory = nullptr;
        std::vector<uint32_t> shown(size_t(w) * h);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, shown.data());
        g.bindBackBuffer();
        for (uint32_t& p : shown) p &= 0xFFFFFFu;
        return shown;
    };
    auto differing = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    const std::vector<uint32_t> blended = window(false);
    EXPECT_EQ(differing(window(true), blended), 0u);
    // Half the overlay cleared: only the memory path sees it, through the damage it leaves.
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * image->stridePixels() + x] = 0;
    image->markChanged();
    const std::vector<uint32_t> halfInMemory = window(true);
    EXPECT_EQ(differing(halfInMemory, window(false)), 0u);
    EXPECT_NE(differing(halfInMemory, blended), 0u);
}

// A window resized by less than a tile keeps the count of tiles: the overlay laid in memory must
// still cover the new width and height exactly, neither short of the right and bottom edges nor
// past them into the next row or beyond the picture.
TEST(OverlayInMemory, FollowsASizeThatKeepsTheCountOfTiles) {
    const uint32_t sentinel = 0x12345678u;
    // Alpha 128 over opaque white blends to 0xFFBFBFBF once; twice it would be darker.
    auto lay = [&](OverlayCompositor& compositor, int w, int h) {
        // Both buffers run on, so that a fault shows as pixels instead of a crash.
        const std::vector<uint32_t> image(size_t(w) * h + 4096, 0x80404040u);
        std::vector<uint32_t> target(size_t(w) * h + 4096, sentinel);
        std::fill_n(target.begin(), size_t(w) * h, 0xFFFFFFFFu);
        compositor.blendOnto(image.data(), w, h, w, {0, 0, double(w), double(h)}, target.data());
        size_t wrong = 0, spilled = 0;
        for (size_t i = 0; i < size_t(w) * h; ++i) wrong += target[i] != 0xFFBFBFBFu;
        for (size_t i = size_t(w) * h; i < target.size(); ++i) spilled += target[i] != sentinel;
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(spilled, 0u);
    };
    // Narrower and shorter, then wider and taller, by less than a tile.
    using Size = std::pair<int, int>;
    for (auto [from, to] : {std::pair{Size{120, 90}, Size{100, 70}}, std::pair{Size{100, 70}, Size{120, 90}}}) {
        SCOPED_TRACE(testing::Message() << from.first << "x" << from.second << " to " << to.first << "x" << to.second);
        OverlayCompositor compositor;
        lay(compositor, from.first, from.second);
        lay(compositor, to.first, to.second);
    }
}

}  // namespace
}  // namespace tessaly::platform::display
