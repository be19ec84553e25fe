#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Runtime.h"
#include "platform/Window.h"

namespace tessaly::platform {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowConfig config;
        config.hidden = true;
        runtime = std::make_unique<Runtime>(config);
        runtime->events().resize.add([this](ResizeNotice& n) { sizes.emplace_back(n.width, n.height); });
    }
    std::pair<int, int> sdlSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(runtime->window().sdl(), &w, &h);
        return {w, h};
    }
    std::unique_ptr<Runtime> runtime;
    std::vector<std::pair<int, int>> sizes;
};

// Headless, the full-screen request of a shown window changes nothing but SDL's idea of the
// size, as it does on a display without a window manager.
TEST_F(WindowTest, AFullScreenRequestNobodyCarriedOutLeavesTheWindowItsOwnSize) {
    runtime->surface().requestContext();
    ASSERT_NE(runtime->surface().context(), nullptr);
    Window& window = runtime->window();
    window.show();
    window.setFullScreen(true);
    ASSERT_TRUE(window.fullScreen());
    ASSERT_NE(sdlSize(), std::pair(800, 640)) << "SDL no longer takes the screen's size: the case is gone";
    runtime->runFrame();
    EXPECT_EQ(std::pair(window.width(), window.height()), std::pair(800, 640));
    int dw = 0, dh = 0;
    window.drawableSize(dw, dh);
    EXPECT_EQ(std::pair(dw, dh), std::pair(800, 640));
    EXPECT_TRUE(sizes.empty()) << "a resize to " << sizes[0].first << " x " << sizes[0].second;
}

TEST_F(WindowTest, EveryRealChangeOfSizeIsSentOnceAtTheNextFrame) {
    // Without a GL surface SDL's own size is all there is to go by.
    runtime->runFrame();
    EXPECT_TRUE(sizes.empty());
    SDL_SetWindowSize(runtime->window().sdl(), 1024, 768);
    runtime->runFrame();
    runtime->runFrame();
    SDL_SetWindowSize(runtime->window().sdl(), 800, 640);
    runtime->runFrame();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1024, 768}, {800, 640}}));
}

}  // namespace
}  // namespace tessaly::platform

namespace tessaly::platform {
namespace {

// The renderer's threads are capped at a few, by the core count on small machines, and a count
// the user set is never overridden. The variable is put back as it was.
TEST(SoftwareRendererThreadsTest, CappedUnlessTheUserSetThem) {
    const char* was = std::getenv("LP_NUM_THREADS");
    const std::string before = was ? was : "";
    setenv("LP_NUM_THREADS", "7", 1);
    capSoftwareRendererThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    unsetenv("LP_NUM_THREADS");
    capSoftwareRendererThreads();
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), std::to_string(std::min(cores, SOFTWARE_RENDERER_THREADS)));
    if (was)
        setenv("LP_NUM_THREADS", before.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

}  // namespace
}  // namespace tessaly::platform
