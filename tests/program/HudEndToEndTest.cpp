// The heads-up display in the real program: the hotbar picked by a number key, and pictures of
// the display in play at 800 x 640, in Russian and in Thai, with the player hurt
// and under water, each text inside its box and nothing off the stage.
#include <gtest/gtest.h>

#include <string>

#include "Controller.h"
#include "KazruScreen.h"
#include "Text.h"
#include "support/ProgramFixture.h"
#include "ui/SceneChecks.h"
#include "ui/game/ExperienceBarUI.h"
#include "ui/game/FastPanelUI.h"
#include "ui/game/InfoPanelsUI.h"
#include "ui/game/TopPanelUI.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"

namespace tessaly {
namespace {

class HudEndToEndTest : public test::ProgramFixture {
protected:
    Game& game() const { return *Context::game; }
    GameScreenUI& hud() const { return *Context::game->_gameScreen; }
    // Water over the player's head, from its feet up to two tiles above it.
    void flood() {
        World& w = *Context::world;
        const int tx = int(player().center.x) / 32, ty = int(player().center.y) / 32;
        for (int x = tx - 1; x <= tx + 1; ++x)
            for (int y = ty - 3; y <= ty + 1; ++y)
                if (!w.hasHardBlock(x, y)) w.setLiquid(x, y, Liquids::WATER_ID);
    }
};

TEST_F(HudEndToEndTest, ANumberKeyPicksTheSlotAndTheDisplayFitsInRussianAndThai) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    ASSERT_TRUE(runUntil([&] { return !game().blackScreenShown(); }, INTRO_FRAMES, "the black cover gone"));
    FastPanelUI& hotbar = hud().topPanel().fastPanel();

    key(SDL_SCANCODE_3);
    ASSERT_TRUE(runUntil([&] { return game().controller->selectedItemIndex == 2; }, STEP_FRAMES, "the third slot chosen"));
    frames(2);
    EXPECT_EQ(hotbar.selectedItemIndex(), 2) << "the frame follows the key";

    player().health = player().maxHealth() / 3;
    flood();
    ASSERT_TRUE(runUntil([&] { return player().oxygen < player().maxOxygen - 1; }, 400, "short of breath")) << "never short of breath";

    PlayerInfoUI& panel = hud().topPanel().playerInfo();
    {
        const int w = 800;
        for (const char* code : {"ru", "ti"}) {
            SCOPED_TRACE(std::to_string(w) + " " + code);
            app()->changeLanguage(code);
            // The pointer over the player's panel shows its health in numbers.
            auto at = panel.localToGlobal({panel.width() / 2, panel.height() / 2});
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
            push(e);
            frames(4);
            EXPECT_TRUE(panel.healthLabel().visible());
            EXPECT_EQ(panel.healthLabel().text(),
                      std::to_string(player().health) + "/" + std::to_string(player().maxHealth()));
            EXPECT_EQ(panel.nameLabel().text(), Text::getValue("you_hero"));
            saveStage("e2e_hud_" + std::to_string(w) + "_" + code + ".png");
            const auto& stage = program->stage();
            EXPECT_GE(test::scene::expectTextsShown(stage, hud()), 3) << "the name, the level and the health";
            for (UI* part : {(UI*)&hud().topPanel().playerInfo(), (UI*)&hotbar, (UI*)&hud().topPanel().experienceBar(),
                             (UI*)hud().bottomPanel(), (UI*)&hud().bookTravelerButton()})
                test::scene::expectOnStage(stage, *part);
        }
    }
    app()->changeLanguage("en");
    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
}

}  // namespace
}  // namespace tessaly
