#include <functional>
#include <string>

#include "App.h"
#include "Context.h"
#include "Game.h"
#include "GameProcess.h"
#include "Statistics.h"
#include "Text.h"
#include "main/saver/GameSaver.h"
#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "ui/game/GameScreenUI.h"
#include "support/ProgramFixture.h"
#include "ui/general/WaitingScreenUI.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The running game's saves on the real program and its one saver, requested over each other.
class GameSavesTest : public test::ProgramFixture {
protected:
    Game& game() const { return *Context::game; }
    GameSaver& saver() const { return *app()->saver; }
    bool waitingShown() const { return app()->_waitingScreen && app()->_waitingScreen->visible(); }
    std::string label() const { return game()._gameScreen->savingText(); }
    // The savers work on the frame's saving phase; a run of those between real frames takes an
    // autosave of the whole planet through in a few hundred frames of play.
    void saverFrames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::display::Event e(platform::display::Event::SAVE_FRAME);
            platform::display::EventDispatcher::broadcast(e);
        }
    }
    // An autosave's store runs on a thread of its own: the wait is bounded by real time.
    bool savesEnd() {
        return test::waitUntil([&] { return !game().saving() && !saver().busy(); }, test::WAIT_BOUND, [&] {
            saverFrames(10);
            frames(1);
        });
    }
};

TEST_F(GameSavesTest, OverlappingRequestsQueueOrAreRefusedAndEveryOneEndsWithThePauseAndLabelGone) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    ASSERT_TRUE(game().statistics->savedPlanet) << "the daily bonus saved the player";
    const std::string autosaving = Text::getValue("ui_lbl_autosaving");
    const std::string refused = Text::getValue("ui_tooltip_already_saving");

    struct Case {
        const char* what;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"a manual save while an autosave runs is refused with the bubble",
         [&] {
             ASSERT_TRUE(game().requestAutosave());
             EXPECT_EQ(label(), autosaving);
             EXPECT_FALSE(game().gameLoopPause()) << "an autosave runs beside play";
             game().save();
             EXPECT_TRUE(game().playerTooltipShown());
             EXPECT_FALSE(saver().foregroundSaving());
             EXPECT_FALSE(waitingShown());
         }},
        {"an autosave while a manual save runs is refused",
         [&] {
             game().save();
             EXPECT_TRUE(game().gameLoopPause());
             EXPECT_TRUE(waitingShown());
             EXPECT_FALSE(game().requestAutosave());
             EXPECT_FALSE(saver().backgroundSaving());
         }},
        {"a second manual save while one runs is refused",
         [&] {
             game().save();
             game().save();
             EXPECT_TRUE(game().playerTooltipShown());
         }},
        {"a player-only save during an autosave ends its own pause and the autosave goes on",
         [&] {
             ASSERT_TRUE(game().requestAutosave());
             frames(2);
             game().saveOnlyPlayer();
             EXPECT_TRUE(game().gameLoopPause());
             for (int i = 0; i < 20 && game().gameLoopPause(); ++i) frames(1);
             EXPECT_FALSE(game().gameLoopPause()) << "the player-only save never ended its pause";
             EXPECT_FALSE(waitingShown());
             EXPECT_TRUE(game().autosaving()) << "the autosave was taken for ended";
             EXPECT_EQ(label(), autosaving);
             EXPECT_FALSE(game().requestAutosave()) << "a second autosave beside the first";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game().hidePlayerTooltip();
        c.request();
        ASSERT_TRUE(savesEnd()) << "a save never ended";
        frames(2);
        EXPECT_FALSE(game().gameLoopPause());
        EXPECT_FALSE(waitingShown());
        EXPECT_TRUE(label().empty());
        EXPECT_GT(game().autosaveTimer(), Game::AUTOSAVE_TIME - 1000) << "the count did not start again";
    }

    // The lobby button during an autosave keeps its click: the saving screen shows at once, the
    // game goes to the lobby once the save ends, and the next Play finds the edit made since the
    // autosave began, whether the autosave was copying or compressing at the click.
    for (const int autosaveFrames : {0, 50, 320}) {
        SCOPED_TRACE(autosaveFrames);
        World* world = Context::world;
        const int x = world->spawnPlayerX + autosaveFrames % 7, y = world->spawnPlayerY - 3;
        ASSERT_TRUE(game().requestAutosave());
        saverFrames(autosaveFrames);
        ASSERT_TRUE(saver().backgroundSaving());
        world->tileAt(x, y).setBlockId(Block::WOOD->id);
        game().hidePlayerTooltip();
        game().saveAndQuit();
        game().saveAndQuit();  // a second click adds nothing
        EXPECT_FALSE(game().playerTooltipShown()) << "the click was refused";
        EXPECT_TRUE(waitingShown()) << "no saving caption";
        EXPECT_TRUE(game().gameLoopPause());
        ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby")) << "never left";
        EXPECT_FALSE(saver().busy()) << "a save outlived the game";
        EXPECT_FALSE(waitingShown());
        app()->startGame();
        ASSERT_TRUE(enterGame());
        EXPECT_EQ(Context::world->tileAt(x, y).blockId(), Block::WOOD->id) << "the autosave's older world won";
    }
}

}  // namespace
}  // namespace tessaly
