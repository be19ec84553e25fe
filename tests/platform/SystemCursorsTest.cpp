/*
 * Takes named cursors through registering, selecting, replacing, removing and clearing in one
 * sequence, between SDL_Init and SDL_Quit. The registry is reached without an object, so each step
 * depends on those before it.
 */
#include "platform/SystemCursors.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace tessaly::platform {
namespace {

TEST(SystemCursorsTest, RegistersReplacesSelectsAndRemovesByName) {
    SDL_Init(SDL_INIT_VIDEO);
    Image a{2, 2, std::vector<uint8_t>(16, 255)}, b{3, 1, std::vector<uint8_t>(12, 7)};
    SystemCursors::add("A", a);
    SystemCursors::add("B", b);
    EXPECT_TRUE(SystemCursors::select("A"));
    EXPECT_EQ(SystemCursors::selected(), "A");
    // Selecting an unknown name reports false and leaves the earlier selection in place.
    EXPECT_FALSE(SystemCursors::select("C"));
    EXPECT_EQ(SystemCursors::selected(), "A");
    SystemCursors::add("A", b);  // a second registration replaces the first
    EXPECT_EQ(SystemCursors::image("A")->width, 3);
    SystemCursors::remove("B");
    EXPECT_FALSE(SystemCursors::has("B"));
    EXPECT_EQ(SystemCursors::image("B"), nullptr);
    SystemCursors::clear();
    EXPECT_FALSE(SystemCursors::has("A"));
    EXPECT_EQ(SystemCursors::selected(), "");
    SDL_Quit();
}

}  // namespace
}  // namespace tessaly::platform
