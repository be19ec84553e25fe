#include <gtest/gtest.h>

#include "platform/GpuContext.h"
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

}  // namespace
}  // namespace tessaly::platform::display
