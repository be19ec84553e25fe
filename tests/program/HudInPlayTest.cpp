#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/GpuContext.h"
#include "support/ProgramFixture.h"
#include "ui/SceneChecks.h"
#include "ui/game/BuffViewerUI.h"
#include "ui/game/GameScreenUI.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// The heads-up display over the running game as a player sees it: hurt, short of breath and
// with three buffs, in the languages with the longest and the tallest texts, in the smallest
// window and a wide one. The frames are kept in the build folder to be looked at.
class HudInPlayTest : public test::ProgramFixture {};

TEST_F(HudInPlayTest, HurtUnderWaterWithThreeBuffsInRussianAndThaiOnTheSmallestAndAWideWindow) {
    for (const char* code : {"ru", "ti"})
        for (auto [w, h] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(w));
            startSized(w, h);
            ASSERT_TRUE(reachLobby());
            app()->changeLanguage(code);
            app()->startGame();
            ASSERT_TRUE(enterGame());
            ASSERT_TRUE(runUntil([&] { return !Context::game->blackScreenShown(); }, INTRO_FRAMES, "the black cover gone"));
            PlayerEntity& player = *Context::game->player;
            player.addBuff(*Buff::gills, 150);
            player.addBuff(*Buff::speed, 42);
            player.addBuff(*Buff::light, BuffEffect::ENDLESS);
            player.health = player.maxHealth() * 2 / 5;
            player.oxygen = player.maxOxygen / 2;
            frames(3);
            GameScreenUI& hud = *Context::game->_gameScreen;
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(hud.buffViewer(i).visible()) << i;
                scene::expectOnStage(program->stage(), hud.buffViewer(i), "a buff");
            }
            EXPECT_FALSE(hud.buffViewer(3).visible());
            EXPECT_EQ(hud.buffViewer(2).timeLabel().text(), "~");
            // Over the world, which the interface's own picture does not hold: the texts are
            // checked for their glyphs, their boxes and the stage, their pixels by eye.
            EXPECT_GE(scene::expectTextsShown(program->stage(), hud, 0), 4);
            saveWindowFrame(std::string("hud_in_play_") + code + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
            program.reset();
        }
}

}  // namespace
}  // namespace tessaly
