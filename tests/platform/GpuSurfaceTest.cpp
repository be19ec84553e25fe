#include <epoxy/gl.h>
#include <gtest/gtest.h>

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
