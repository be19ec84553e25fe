#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "platform/GpuContext.h"
#include "platform/display/Filters.h"
#include "support/ProgramFixture.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/LightingIconUI.h"
#include "ui/general/LanguageDialogUI.h"
#include "ui/lobby/LobbyScreenUI.h"

namespace tessaly {
namespace {

using platform::display::DisplayObject;
using platform::display::RenderStats;
using platform::display::Stage;

// A window or a dialog over the running game or the lobby, as a player has it: the layer beneath
// blurred once when it opens, and again only where it changes beneath; what shows is what a
// picture blurred whole would show. The frames are kept in the build folder to be looked at.
class WindowOverPlayTest : public test::ProgramFixture {
protected:
    Stage& stage() { return program->stage(); }

    // Pixel by pixel, the stage as it is against the stage once the blurred layer is drawn and
    // blurred whole again; nothing else runs between, so nothing else changes. A unit a channel
    // is allowed: a scaled picture rounds a little otherwise where a part's edge cuts it.
    std::string differenceFromWholeBlur(DisplayObject& layer) {
        const auto patched = stage().snapshot();
        layer.setFilters(layer.filters());
        const RenderStats& whole = stage().render();
        if (whole.cachesRebuilt == 0) return "the layer was not blurred again";
        const auto blurred = stage().snapshot();
        for (int y = 0; y < stage().stageHeight(); ++y)
            for (int x = 0; x < stage().stageWidth(); ++x)
                for (int shift : {0, 8, 16, 24}) {
                    const int a = int(patched->getPixel32(x, y) >> shift & 0xFF), b = int(blurred->getPixel32(x, y) >> shift & 0xFF);
                    if (std::abs(a - b) > 1)
                        return "differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
        return {};
    }
};

TEST_F(WindowOverPlayTest, TheInventoryOverPlayIsBlurredOnceAndAgainOnlyWhereTheDisplayBeneathMoves) {
    for (auto [w, h] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        startSized(w, h);
        ASSERT_TRUE(reachLobby());
        app()->startGame();
        ASSERT_TRUE(enterGame());
        ASSERT_TRUE(runUntil([&] { return !Context::game->blackScreenShown(); }, INTRO_FRAMES, "the black cover gone"));
        GameScreenUI& hud = *Context::game->_gameScreen;
        // The day's bonus went to the warehouse, whose button glows: the display beneath moves.
        ASSERT_TRUE(hud.notifyLighting().visible());
        frames(3);
        saveWindowFrame("window_over_play_before_" + std::to_string(w) + ".png", w, h);

        Context::game->showInventory();
        frames(1);
        DialogUI* window = Context::game->currentDialog();
        ASSERT_NE(window, nullptr);
        DisplayObject* layer = window->blurTarget();
        ASSERT_NE(layer, nullptr);
        auto* beneath = dynamic_cast<platform::display::DisplayObjectContainer*>(layer);
        ASSERT_NE(beneath, nullptr);
        EXPECT_TRUE(beneath->contains(&hud));
        const int64_t stagePixels = int64_t(w) * h;
        EXPECT_GE(stage().totalStats().filteredPixels, stagePixels);

        // Every frame after blurs nothing or a patch around the glow, and the glow does move.
        const int64_t before = stage().totalStats().filteredPixels;
        int patched = 0;
        EXPECT_TRUE(runUntil([&] {
            const RenderStats& s = stage().lastStats();
            EXPECT_EQ(s.cachesRebuilt, 0);
            EXPECT_LT(s.filteredPixels, stagePixels / 50);
            if (s.filteredPixels > 0) ++patched;
            return patched >= 3;
        }, 600, "three frames that blurred a patch"));
        EXPECT_LT(stage().totalStats().filteredPixels - before, stagePixels / 10);
        EXPECT_EQ(differenceFromWholeBlur(*layer), "");
        saveWindowFrame("window_over_play_inventory_" + std::to_string(w) + ".png", w, h);
        program.reset();
    }
}

// The language dialog over the lobby: a new language and a new window size redraw the lobby
// beneath, and what shows of it is the new lobby blurred.
TEST_F(WindowOverPlayTest, OverTheLobbyANewLanguageAndANewSizeShowTheNewLobbyBlurred) {
    startSized(800, 640);
    ASSERT_TRUE(reachLobby());
    app()->showLanguageDialog();
    frames(3);
    LanguageDialogUI* dialog = nullptr;
    DisplayObject* layer = nullptr;
    for (int i = 0; i < app()->numChildren() && !layer; ++i)
        if (auto* d = dynamic_cast<LanguageDialogUI*>(app()->getChildAt(i)); d && d->visible()) {
            dialog = d;
            layer = d->blurTarget();
        }
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer, app()->lobby.get());
    const auto english = stage().snapshot();

    app()->changeLanguage("ru");
    frames(2);
    const auto russian = stage().snapshot();
    int changed = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 800; ++x) changed += english->getPixel32(x, y) != russian->getPixel32(x, y);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(differenceFromWholeBlur(*layer), "");
    saveWindowFrame("window_over_lobby_language.png", 800, 640);

    // The stage takes a new size as the window's notice gives it.
    platform::ResizeNotice resize{1024, 768};
    program->runtime().events().resize.dispatch(resize);
    frames(2);
    ASSERT_EQ(stage().stageWidth(), 1024);
    EXPECT_GE(stage().lastStats().filteredPixels + stage().totalStats().filteredPixels, 1024 * 768);
    EXPECT_EQ(differenceFromWholeBlur(*layer), "");
}

}  // namespace
}  // namespace tessaly
