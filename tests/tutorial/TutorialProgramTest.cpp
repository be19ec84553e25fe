/*
 * Plays the opening of a new game in the running program: it reaches the lobby, enters a game,
 * waits for the jump step, presses Space and waits for the step after it. Waiting goes through
 * runUntil with a frame limit, and each wait is asserted because the checks behind it rely on what
 * it waited for. The last frame is saved as a picture.
 */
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
    // SDL_PushEvent copies the event into the queue, so the same struct can be reused for the
    // release. The key stays down until the jump is seen.
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    EXPECT_FALSE(tutorial.currentQuestActivated());
    ASSERT_TRUE(runUntil([&] { return tutorial.currentQuestActivated(); }, 750, "the next step shown")) << "the next step never came";
    EXPECT_EQ(tutorial.currentQuestIndex(), 2);
    EXPECT_EQ(tutorial.quests()[2].message, Text::getValue("tutor_destroy_block"));

    // The dig step's arrow grows in over the ground beside the player: a picture to look at.
    frames(90);
    ASSERT_TRUE(saveFrame("tutorial_dig_step.png")) << "the view's frame could not be read";
}

}  // namespace
}  // namespace tessaly
