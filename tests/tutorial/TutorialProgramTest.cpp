#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "Game.h"
#include "KazruScreen.h"
#include "Text.h"
#include "platform/GpuContext.h"
#include "platform/PngEncoder.h"
#include "support/ProgramFixture.h"
#include "tutorial/Tutorial.h"

namespace tessaly {
namespace {

using TutorialProgramTest = test::ProgramFixture;

TEST_F(TutorialProgramTest, ANewPlayerIsShownTheJumpStepJumpsAndTheNextStepAppears) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    Game& game = *Context::game;
    ASSERT_TRUE(game.tutorial);
    Tutorial& tutorial = *game.tutorial;
    ASSERT_TRUE(runUntil([&] { return tutorial.currentQuestActivated(); }, 400, "a step shown")) << "no step was shown";
    EXPECT_EQ(tutorial.currentQuestIndex(), 1) << "the first shown step is the jump";
    EXPECT_TRUE(tutorial.questDoneFlag(0));
    EXPECT_TRUE(game.playerTooltipShown()) << "the step's text is said in the bubble";

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_SPACE;
    SDL_PushEvent(&e);
    ASSERT_TRUE(runUntil([&] { return tutorial.questDoneFlag(1); }, STEP_FRAMES, "the jump seen")) << "the jump was not seen";
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    EXPECT_FALSE(tutorial.currentQuestActivated());
    ASSERT_TRUE(runUntil([&] { return tutorial.currentQuestActivated(); }, 750, "the next step shown")) << "the next step never came";
    EXPECT_EQ(tutorial.currentQuestIndex(), 2);
    EXPECT_EQ(tutorial.quests()[2].message, Text::getValue("tutor_destroy_block"));

    // The dig step's arrow grows in over the ground beside the player: a picture to look at.
    frames(90);
    std::vector<uint32_t> argb = Context::gpuContext->readBackBuffer();
    const int w = KazruScreen::WIDTH, h = KazruScreen::HEIGHT;
    ASSERT_GE(argb.size(), size_t(w) * h);
    platform::Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        image.rgba[i * 4] = uint8_t(argb[i] >> 16);
        image.rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        image.rgba[i * 4 + 2] = uint8_t(argb[i]);
        image.rgba[i * 4 + 3] = 255;
    }
    auto png = platform::encodePng(image);
    std::ofstream("tutorial_dig_step.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
}

}  // namespace
}  // namespace tessaly
