/*
 * Runs a preloader on a stage in a hidden window, frame by frame, until it swaps its loading
 * picture for the registered application. The swap needs both the resources to have arrived and
 * the frame count to pass 100, so the frames run are counted exactly. The error screen's wording
 * is checked separately.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "pre/ClassRegistry.h"
#include "pre/Preloader.h"
#include "pre/PreloaderUI.h"
#include "support/WaitUntil.h"

namespace tessaly {
namespace {

struct FakeApp : platform::display::Sprite {};

TEST(PreloaderTest, CreatesTheAppOnlyAfterArrivalAndMoreThanAHundredFrames) {
    platform::WindowConfig config;
    config.hidden = true;
    platform::Runtime runtime(config);
    auto stage = std::make_shared<platform::display::Stage>();
    stage->attach(runtime);
    int created = 0;
    ClassRegistry::add("App", [&] {
        ++created;
        return std::make_shared<FakeApp>();
    });
    auto preloader = std::make_shared<Preloader>();
    stage->addChild(preloader);
    EXPECT_EQ(preloader->numChildren(), 1);  // the loading picture
    for (int i = 0; i < 50; ++i) runtime.runFrame();
    // The picture fills the window, also after the window changed its size.
    SDL_SetWindowSize(runtime.window().sdl(), 1024, 768);
    for (int i = 0; i < 50; ++i) runtime.runFrame();
    auto* picture = preloader->getChildAt(0);
    // Scale times the picture's own size gives the size on screen, which must match the resized
    // window.
    EXPECT_EQ(std::pair(picture->scaleX() * PreloaderUI::WIDTH, picture->scaleY() * PreloaderUI::HEIGHT),
              std::pair(1024.0, 768.0));
    // Waits after exactly 50 + 50 frames, so arrival is settled and the frame count alone holds
    // the application back.
    ASSERT_TRUE(test::waitUntil([&] { return preloader->arrived(); })) << "the resources were never read";
    EXPECT_EQ(created, 0);  // a complete program still waits for its 101st frame
    runtime.runFrame();
    EXPECT_EQ(created, 1);
    ASSERT_EQ(preloader->numChildren(), 1);
    EXPECT_NE(dynamic_cast<FakeApp*>(preloader->getChildAt(0)), nullptr);
    // A further frame must not call the factory again.
    runtime.runFrame();
    EXPECT_EQ(created, 1);
    // The stage lets go of the runtime while that is still alive.
    stage->removeChildren();
    stage->detach();
}

TEST(PreloaderTest, ErrorScreenTexts) {
    // Text is shown as it stands, while a number gets a leading "#".
    EXPECT_EQ(Preloader::errorText(std::string("disk gone")), "An error has occurred.\n\nError: disk gone");
    EXPECT_EQ(Preloader::errorText(2032), "An error has occurred.\n\nError: #2032");
}

}  // namespace
}  // namespace tessaly
