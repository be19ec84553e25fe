/*
 * Runs the whole drawing path once, from a packed atlas through Core's game loop to pixels read
 * back from the GPU. A manual clock and a hidden window make the frames repeatable. Start-up is
 * asynchronous, so frames are pumped until Core reports that it is ready, and only then are the
 * sprites loaded and the loop started. The pixels read back are compared with the atlas image
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Context.h"
#include "Core.h"
#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "platform/Clock.h"
#include "platform/GpuContext.h"
#include "platform/ImageDecoder.h"
#include "platform/PngEncoder.h"
#include <fstream>
#include "platform/Runtime.h"

namespace tessaly {
namespace {

// A scene as the game runs it: Core's loop draws frames of a generated, packed atlas.
struct SceneCore : Core {
    using Core::Core;
    // Must be set before the loop starts, since render reads it without a check.
    std::shared_ptr<const FrameList> water;
    int frames = 0;
    void render(SpriteBatch& batch) override {
        ++frames;
        for (int i = 0; i < static_cast<int>(water->size()); ++i)
            batch.draw(*(*water)[i], 40.0f + i * 48.0f, 40.0f);
        batch.draw(*(*water)[0], 40.0f, 120.0f, 0, 0, -1, -1, 0xFF0000);  // tinted red
    }
};

TEST(CoreSceneTest, LoopDrawsSpritesOfAGeneratedAtlas) {
    platform::ManualClock clock(1000);
    platform::Clock::use(&clock);
    KazruScreen::resetStatics();
    KazruScreen screen;
    Context::provideScreen(&screen);
    platform::WindowConfig config;
    config.hidden = true;
    platform::Runtime runtime(config);
    // The factory hands out a worker that does nothing, as the scene needs no background work.
    SceneCore core(nullptr, runtime, [] { return [](platform::WorkerScope&) {}; });
    bool ready = false;
    core.initCompletedSignal.add(&ready, [&] { ready = true; });
    core.init();
    // Gives up after 100 frames, so a start-up that never completes fails the assertion below
    // instead of hanging.
    for (int i = 0; i < 100 && !ready; ++i) runtime.runFrame();
    ASSERT_TRUE(ready);

    AtlasManager atlases;
    Context::provideAtlases(&atlases);
    atlases.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
    core.water = atlases.getFrames("water", "tiles");
    // Two frames are compared further down, so the atlas must hold at least that many.
    ASSERT_GE(core.water->size(), 2u);

    core.runGameLoop();
    for (int i = 0; i < 3; ++i) {
        clock.advance(16);
        runtime.runFrame();
    }
    EXPECT_EQ(core.frames, 3);

    // Expected: the atlas pixel, premultiplied, over the black clear colour.
    platform::Image atlasImage = Atlases::TILES.take();
    // Blending a premultiplied pixel over black leaves it as it is, so these values can be
    // compared directly. A channel of 200 at alpha 128 is expected as about 100.
    platform::premultiplyAlpha(atlasImage);
    // px and py count from the sprite's corner. The atlas position adds the texture's x and y, the
    // view position its offsets. A red tint multiplies green and blue by zero, and the tolerance
    // of 2 allows for rounding.
    auto expectAt = [&](const Texture2D& t, int viewX, int viewY, int px, int py, bool red) {
        const uint8_t* p = &atlasImage.rgba[(static_cast<size_t>(t.y + py) * atlasImage.width + t.x + px) * 4];
        uint32_t got = core.gpuContext->readPixel(viewX + t.offsetX + px, viewY + t.offsetY + py);
        int r = p[0], g = red ? 0 : p[1], b = red ? 0 : p[2];
        EXPECT_NEAR(static_cast<int>((got >> 16) & 255), r, 2);
        EXPECT_NEAR(static_cast<int>((got >> 8) & 255), g, 2);
        EXPECT_NEAR(static_cast<int>(got & 255), b, 2);
    };
    const Texture2D& first = *(*core.water)[0];
    const Texture2D& second = *(*core.water)[1];
    // Samples near both edges and in the middle, one pixel in from the border.
    for (int py : {1, first.rawHeight / 2, first.rawHeight - 2})
        for (int px : {1, first.rawWidth / 2, first.rawWidth - 2}) {
            expectAt(first, 40, 40, px, py, false);
            // The second sprite lies 48 pixels to the right of the first, at 40 + 48 = 88.
            expectAt(second, 88, 40, px, py, false);
            expectAt(first, 40, 120, px, py, true);
        }
    EXPECT_EQ(core.gpuContext->readPixel(5, 5), 0xFF000000u);  // untouched background

    // Kept in the build tree for looking at.
    auto argb = core.gpuContext->readBackBuffer();
    platform::Image frame{core.gpuContext->backBufferWidth(), core.gpuContext->backBufferHeight(), {}};
    // The back buffer packs a pixel as ARGB and the image wants RGBA bytes: 0xFF336699 becomes 33,
    // 66, 99, FF.
    for (uint32_t px : argb)
        frame.rgba.insert(frame.rgba.end(), {uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px), uint8_t(px >> 24)});
    auto png = platform::encodePng(frame);
    std::ofstream("core_scene_frame.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());

    // The loop stops before its resources go, and the shared pointers are cleared last because
    // they refer to locals of this test.
    core.stopGameLoop();
    core.dispose();
    atlases.dispose();
    Context::provideAtlases(nullptr);
    Context::provideScreen(nullptr);
    platform::Clock::use(nullptr);
}

}  // namespace
}  // namespace tessaly
