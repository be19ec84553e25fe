#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GpuError.h"
#include "support/GlFixture.h"

namespace tessaly::platform {
namespace {

using test::GlFixture;

TEST_F(GlFixture, ClearedBackBufferReadsBackItsColour) {
    gpu().clear(1.0f, 0.5f, 0.0f, 1.0f);
    uint32_t px = gpu().readPixel(10, 10);
    EXPECT_EQ(px >> 24, 0xFFu);
    EXPECT_EQ((px >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((px >> 8) & 0xFF), 128, 1);
    EXPECT_EQ(px & 0xFF, 0u);
    auto all = gpu().readBackBuffer();
    ASSERT_EQ(all.size(), 800u * 640u);
    EXPECT_EQ(all[0], px);
    gpu().present();  // presenting must not disturb the back buffer
    EXPECT_EQ(gpu().readPixel(799, 639), px);
}

// What the window shows, read inside the compose just before the swap.
uint32_t composedPixel(GpuContext& gpu, bool showWorld) {
    uint32_t px = 0;
    gpu.overlay = [&](int, int, bool) {
        glReadPixels(0, 0, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
    };
    gpu.invalidateWindow();
    gpu.composeToWindow(showWorld);
    gpu.overlay = nullptr;
    return px;
}

// Presenting trades the buffers: the window keeps the last presented picture while the next
// frame is drawn, and a frame that never reaches present is never shown.
TEST_F(GlFixture, TheWindowShowsTheLastPresentedPictureWhileTheNextIsDrawn) {
    gpu().clear(1, 0, 0, 1);
    gpu().present();
    gpu().clear(0, 0, 1, 1);
    EXPECT_EQ(gpu().readPixel(5, 5), 0xFF0000FFu) << "read-back gives the picture being drawn";
    EXPECT_EQ(composedPixel(gpu(), true), 0xFFFF0000u);
    gpu().present();
    EXPECT_EQ(composedPixel(gpu(), true), 0xFF0000FFu);
    EXPECT_EQ(gpu().readPixel(5, 5), 0xFF0000FFu) << "after present, read-back gives the presented picture";
    EXPECT_EQ(composedPixel(gpu(), false), 0xFF000000u) << "a hidden world leaves the window black";
}

// The window is drawn and swapped only when it would show something new: a presented picture,
// a changed overlay, a world shown or hidden, or a window that lost its pixels.
TEST_F(GlFixture, ComposeDrawsOnlyWhenTheWindowWouldChange) {
    GpuContext& g = gpu();
    bool overlayNew = false;
    g.overlay = [](int, int, bool) {};
    g.overlayChanged = [&] { return overlayNew; };
    auto composes = [&](bool showWorld) {
        const long before = g.composedFrames();
        g.composeToWindow(showWorld);
        return g.composedFrames() - before;
    };
    EXPECT_EQ(composes(false), 1) << "the first compose";
    EXPECT_EQ(composes(false), 0);
    overlayNew = true;
    EXPECT_EQ(composes(false), 1);
    overlayNew = false;
    EXPECT_EQ(composes(true), 0) << "no world picture was presented yet";
    g.clear(0, 1, 0, 1);
    g.present();
    EXPECT_EQ(composes(true), 1);
    EXPECT_EQ(composes(true), 0);
    EXPECT_EQ(composes(false), 1);
    g.invalidateWindow();
    EXPECT_EQ(composes(false), 1);
    g.overlay = nullptr;
    EXPECT_EQ(composes(false), 1) << "the overlay went";
    // The display server saying the window was uncovered reaches the next frame's compose.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = runtime->window().id();
    SDL_PushEvent(&e);
    const long before = g.composedFrames();
    runtime->runFrame();
    EXPECT_EQ(g.composedFrames() - before, 1);
    runtime->runFrame();
    EXPECT_EQ(g.composedFrames() - before, 1);
}

// Draws a picture of blocks in distinct colours into the back buffer and presents it, so a
// picture shown upside down, shifted or with its channels swapped differs from it.
void presentBlocks(GpuContext& gpu, int seed) {
    gpu.clear(0, 0, 0, 1);
    const int w = gpu.backBufferWidth(), h = gpu.backBufferHeight();
    glEnable(GL_SCISSOR_TEST);
    for (int y = 0; y < h; y += 32)
        for (int x = 0; x < w; x += 32) {
            glScissor(x, y, 32, 32);
            glClearColor(float((x / 32 * 17 + seed) % 256) / 255, float((y / 32 * 29 + seed * 3) % 256) / 255,
                         float(((x ^ y) / 32 * 7 + seed * 5) % 256) / 255, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    glDisable(GL_SCISSOR_TEST);
    gpu.present();
}

// What the window holds when the overlay starts to draw, rows from the top, without alpha.
std::vector<uint32_t> composedWindow(GpuContext& gpu, bool invalidate = true) {
    std::vector<uint32_t> rows;
    gpu.overlay = [&](int w, int h, bool) {
        std::vector<uint32_t> up(static_cast<size_t>(w) * h);
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, up.data());
        rows.resize(up.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) rows[size_t(y) * w + x] = up[size_t(h - 1 - y) * w + x] & 0xFFFFFFu;
        // What a dialog would lay over the world; the next compose must not find it.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, w / 2, h / 2);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    if (invalidate) gpu.invalidateWindow();
    gpu.composeToWindow(true);
    gpu.overlay = nullptr;
    return rows;
}

std::vector<uint32_t> withoutAlpha(std::vector<uint32_t> pixels) {
    for (uint32_t& p : pixels) p &= 0xFFFFFFu;
    return pixels;
}

// The window shows every byte of the presented picture, whichever way it is moved there: after
// a new picture, under an overlay recomposed while the world stands still (without the overlay
// it showed before), while the next picture is half drawn, and stretched over a larger window.
TEST_F(GlFixture, TheWindowShowsThePresentedPictureExactly) {
    GpuContext& g = gpu();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && std::string(renderer).find("llvmpipe") != std::string::npos) {
        EXPECT_TRUE(g.copiesThroughWindowLayout()) << "the software renderer would draw the blit";
    }
    presentBlocks(g, 1);
    const std::vector<uint32_t> first = withoutAlpha(g.readBackBuffer());
    EXPECT_EQ(composedWindow(g), first) << "a new picture";
    EXPECT_EQ(composedWindow(g), first) << "recomposed over the world standing still";
    g.clear(0.5f, 0.25f, 1, 1);
    EXPECT_EQ(composedWindow(g), first) << "the next picture is not presented yet";
    presentBlocks(g, 2);
    const std::vector<uint32_t> second = withoutAlpha(g.readBackBuffer());
    ASSERT_NE(second, first);
    EXPECT_EQ(composedWindow(g, false), second) << "a new picture composes by itself";

    // A view of half the window's size is stretched over it, each picture pixel two by two.
    g.configureBackBuffer(400, 320);
    presentBlocks(g, 3);
    const std::vector<uint32_t> small = withoutAlpha(g.readBackBuffer());
    const std::vector<uint32_t> window = composedWindow(g);
    ASSERT_EQ(window.size(), 800u * 640u);
    int wrong = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 800; ++x) wrong += window[size_t(y) * 800 + x] != small[size_t(y / 2) * 400 + x / 2];
    EXPECT_EQ(wrong, 0);

    g.configureBackBuffer(800, 640);
    presentBlocks(g, 4);
    EXPECT_EQ(composedWindow(g), withoutAlpha(g.readBackBuffer())) << "back at the window's size";
}

// A band kept aside comes back row for row into a later frame, and only under its own name: a
// band kept over it replaces it, so nobody puts back what another kept.
TEST_F(GlFixture, AKeptBandComesBackUnderItsNameOnly) {
    auto paint = [&](float red) {
        gpu().clear(red, 0.25f, 0.5f, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(100, 100, 40, 300);  // a stripe across the band's edges, in GL rows from the bottom
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    paint(1);
    const std::vector<uint32_t> painted = gpu().readBackBuffer();
    const long first = gpu().keepRows(300, 500);
    EXPECT_NE(first, 0);
    gpu().present();
    gpu().clear(0, 0, 0, 1);
    ASSERT_TRUE(gpu().restoreRows(first));
    const std::vector<uint32_t> restored = gpu().readBackBuffer();
    for (int y = 0; y < 640; y += 7)
        for (int x = 0; x < 800; x += 3) {
            const uint32_t expected = y >= 300 && y < 500 ? painted[size_t(y) * 800 + size_t(x)] : 0xFF000000u;
            ASSERT_EQ(restored[size_t(y) * 800 + size_t(x)], expected) << x << ", " << y;
        }
    // Kept again over the same rows, by another: the first name puts nothing back.
    paint(0);
    const long second = gpu().keepRows(300, 500);
    EXPECT_NE(second, first);
    EXPECT_FALSE(gpu().restoreRows(first));
    EXPECT_TRUE(gpu().restoreRows(second));
    EXPECT_EQ(gpu().keepRows(600, 700), 0) << "rows past the bottom";
    EXPECT_TRUE(gpu().restoreRows(second)) << "a band refused replaces nothing it does not overlap";
    gpu().configureBackBuffer(400, 320);
    EXPECT_FALSE(gpu().restoreRows(second)) << "a back buffer made anew keeps nothing";
}

// The clear owed until the first draw leaves out only the rows put back meanwhile, in that frame
// only: every other row shows the colour, never what the buffer held two pictures before.
TEST_F(GlFixture, AnOwedClearLeavesOutOnlyTheRowsPutBack) {
    GpuContext& g = gpu();
    presentBlocks(g, 1);
    const std::vector<uint32_t> first = g.readBackBuffer();
    presentBlocks(g, 1);  // the buffer drawn next holds the same picture
    const long top = g.keepRows(0, 200), bottom = g.keepRows(440, 640);
    ASSERT_NE(top, 0);
    ASSERT_NE(bottom, 0);
    presentBlocks(g, 2);  // the buffer drawn next holds blocks in every row

    g.clearBeforeDrawing(0x336699);
    ASSERT_TRUE(g.restoreRows(top));
    ASSERT_TRUE(g.restoreRows(bottom));
    g.bindBackBuffer();
    glEnable(GL_SCISSOR_TEST);
    glScissor(10, 640 - 110, 20, 10);  // rows 100..110 from the top, inside the top band
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    g.present();
    const std::vector<uint32_t> shown = g.readBackBuffer();
    int wrong = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 800; ++x) {
            const size_t at = size_t(y) * 800 + size_t(x);
            const bool drawn = x >= 10 && x < 30 && y >= 100 && y < 110;
            const uint32_t expected = drawn ? 0xFF00FF00u : y >= 200 && y < 440 ? 0xFF336699u : first[at];
            wrong += shown[at] != expected;
        }
    EXPECT_EQ(wrong, 0) << "the bands, the draw over them, and the cleared rows between";

    g.clearBeforeDrawing(0x112233);
    g.present();
    const std::vector<uint32_t> bare = g.readBackBuffer();
    EXPECT_EQ(std::count(bare.begin(), bare.end(), 0xFF112233u), 800 * 640) << "a frame that puts nothing back";
    g.clearBeforeDrawing(0x445566);
    EXPECT_EQ(g.readPixel(0, 639), 0xFF445566u) << "a read before any draw";
}

// A band kept apart lives beside the shared ones, overlapping them, and replaces only what was
// kept apart; as its rows may show the clear, it comes back only under the clear it was kept with.
TEST_F(GlFixture, ABandKeptApartOverlapsTheSharedOnesAndNeedsItsOwnClear) {
    GpuContext& g = gpu();
    g.clearBeforeDrawing(0x336699);
    g.clear(1, 0, 0, 1);
    const long shared = g.keepRows(0, 400), apart = g.keepRows(300, 640, true);
    ASSERT_NE(shared, 0);
    ASSERT_NE(apart, 0);
    g.present();
    g.clearBeforeDrawing(0x336699);
    EXPECT_TRUE(g.restoreRows(shared));
    EXPECT_TRUE(g.restoreRows(apart));
    EXPECT_EQ(g.readPixel(5, 350), 0xFFFF0000u);
    EXPECT_EQ(g.readPixel(5, 639), 0xFFFF0000u);
    const long other = g.keepRows(350, 500);
    EXPECT_FALSE(g.restoreRows(shared)) << "replaced by the shared band over it";
    EXPECT_TRUE(g.restoreRows(other));
    EXPECT_TRUE(g.restoreRows(apart)) << "a shared band replaces none kept apart";
    g.present();
    g.clearBeforeDrawing(0x112233);
    EXPECT_FALSE(g.restoreRows(apart)) << "under another clear";
    EXPECT_TRUE(g.restoreRows(other));
    const long again = g.keepRows(600, 640, true);
    g.clearBeforeDrawing(0x112233);
    EXPECT_FALSE(g.restoreRows(apart)) << "replaced by the band kept apart over it";
    EXPECT_TRUE(g.restoreRows(again));
}

TEST_F(GlFixture, BackBufferIsClampedTo4096) {
    gpu().configureBackBuffer(5000, 10);
    EXPECT_EQ(gpu().backBufferWidth(), 4096);
    EXPECT_EQ(gpu().backBufferHeight(), 10);
}

TEST_F(GlFixture, ContextLossNotifiesAndNewContextDraws) {
    int created = 0;
    runtime->surface().onContextCreated = [&] { ++created; };
    runtime->surface().deliverNotices();  // the first context's notice
    EXPECT_EQ(created, 1);
    GpuContext* first = &gpu();
    runtime->surface().simulateContextLoss();
    EXPECT_TRUE(first->lost() || first != runtime->surface().context());
    runtime->surface().deliverNotices();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(gpu().generation(), 2);
    gpu().clear(0, 0, 1, 1);
    EXPECT_EQ(gpu().readPixel(0, 0), 0xFF0000FFu);
}

TEST_F(GlFixture, FailedRequestReportsError) {
    int id = 0;
    std::string text;
    runtime->surface().onError = [&](int i, const std::string& t) { id = i, text = t; };
    runtime->surface().failNextRequest(3702, "no device");
    runtime->surface().requestContext();
    runtime->surface().deliverNotices();
    EXPECT_EQ(id, 3702);
    EXPECT_EQ(text, "no device");
}

TEST_F(GlFixture, ErrorCheckingRaisesAtFailingCall) {
    gpu().clear(0, 0, 0, 1);
    glBindTexture(0x1234, 1);  // not a texture target
    EXPECT_THROW(glCheck("glBindTexture"), GpuError);
    EXPECT_NO_THROW(glCheck("after"));
}

}  // namespace
}  // namespace tessaly::platform
