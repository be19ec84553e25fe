/*
 * Runs the whole program frame by frame, with simulated clicks and keys, from the lobby into a
 * game and back. startProgram() comes first, and reachLobby() has to succeed before app()->lobby
 * is used. The lobby pointer is null once a game runs and the world may be another one after a new
 * start, so both are fetched again after a switch. Waiting goes through runUntil(), which runs
 * frames until its condition holds.
 */
#include "platform/GpuContext.h"
#include "standin/Game.h"
#include "support/ProgramFixture.h"
#include "ui/lobby/HomePageUI.h"
#include "ui/lobby/LobbyScreenUI.h"
#include "ui/lobby/MainScreenArt.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using EndToEndTest = test::ProgramFixture;

TEST_F(EndToEndTest, LobbyGameSaveAndQuitLobbyAgain) {
    startProgram();
    ASSERT_TRUE(reachLobby()) << "the lobby never opened";
    EXPECT_TRUE(consoleHas("Game version: 1.31"));
    EXPECT_FALSE(Console::getInstance().enabled()) << "something was logged as an error on the way";
    frames(30);
    saveStage("e2e_lobby.png");
    uint32_t centre = program->stage().pixel(400, 320);
    // The mask drops the alpha byte, so an opaque black pixel, 0xFF000000, counts as nothing
    // drawn.
    EXPECT_NE(centre & 0xFFFFFF, 0u) << "the lobby draws nothing";

    auto& start = *app()->lobby->_homePage->mainScreen().part(MainScreenArt::START);
    auto r = start.getBounds(&program->stage());
    clickAt(r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; })) << "the game never started";
    EXPECT_EQ(app()->lobby, nullptr);
    EXPECT_TRUE(Context::gameWasLoaded);
    frames(10);
    // The view follows the player, who stands on the ground at the spawn point: the ground under
    // its feet is drawn over the sky.
    EXPECT_TRUE(Context::game->player->active) << "the player was not let into the world";
    EXPECT_NE(app()->gameProcess->gpuContext->readPixel(400, 440), 0xFF7EC0EEu) << "the planet is not drawn";

    key(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(runUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; })) << "no way back";
    EXPECT_TRUE(fs::exists(store / "player.json"));
    EXPECT_TRUE(fs::exists(store / "world.bin"));
    EXPECT_TRUE(Context::cachedPlayerData.has_value());
    frames(30);
    saveStage("e2e_lobby_again.png");
    EXPECT_FALSE(Console::getInstance().enabled());

    // The lobby's quit button ends the frame loop; the program then closes down cleanly.
    auto& quit = *app()->lobby->_homePage->mainScreen().part(MainScreenArt::QUIT);
    // The bounds come from the newly opened lobby; those taken before the game belong to a lobby
    // that is gone.
    auto q = quit.getBounds(&program->stage());
    clickAt(q.x + q.width / 2, q.y + q.height / 2);
    bool running = true;
    // runFrame() returns false once the program is to end; ten frames are allowed for the click to
    // take effect.
    for (int i = 0; i < 10 && running; ++i) running = program->runtime().runFrame();
    EXPECT_FALSE(running);
}

TEST_F(EndToEndTest, PlayLoadsTheDefaultPlanetAndAGameLeftWithEscapeKeepsItsWorld) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }));
    World* world = Context::world;
    ASSERT_TRUE(world && world->created);
    // The planet stands on ground: the spawn point is two rows above grass, with dirt below.
    const int x = world->spawnPlayerX, y = world->spawnPlayerY;
    EXPECT_EQ(world->tileAt(x, y + 2).blockId(), Block::GRASS->id);
    EXPECT_EQ(world->tileAt(x, y + 3).blockId(), Block::DIRT->id);
    EXPECT_EQ(world->tileAt(x, y).blockId(), 0);
    // Two marks that tell this world from the default planet: wood in a tile just seen to be
    // empty, and a spawn point one column to the right. A second start that loaded the default
    // planet again would lose both.
    world->tileAt(x, y).setBlockId(Block::WOOD->id);
    world->spawnPlayerX = x + 1;

    key(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(runUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }));
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }));
    // x and y are copies and stay good, but the world pointer is read again because the second
    // start may have put another world in its place.
    world = Context::world;
    ASSERT_TRUE(world && world->created);
    EXPECT_EQ(world->spawnPlayerX, x + 1);
    EXPECT_EQ(world->tileAt(x, y).blockId(), Block::WOOD->id) << "the edit was lost";
}

TEST_F(EndToEndTest, TheLobbyIsLaidOutForTheSizeTheWindowKeptAfterTheFullScreenRequest) {
    startProgram(true);
    ASSERT_TRUE(reachLobby());
    frames(5);
    platform::Window& window = program->runtime().window();
    ASSERT_TRUE(window.fullScreen());
    auto& stage = program->stage();
    EXPECT_EQ(std::pair(stage.stageWidth(), stage.stageHeight()), std::pair(800, 640));
    LobbyScreenUI& lobby = *app()->lobby;
    EXPECT_EQ(std::pair(lobby.width(), lobby.height()), std::pair(800.0, 640.0));
    // The title, the buttons and the bar all lie inside the window.
    const platform::display::Rect view{0, 0, 800, 640};
    auto inside = [&](const platform::display::DisplayObject& o) {
        auto r = o.getBounds(&stage);
        // A part without width counts as outside. Half a pixel of rounding is allowed on the right
        // and bottom edges only: a right edge at 800.4 passes, one at 801 does not.
        return r.width > 0 && r.x >= view.x && r.y >= view.y && r.x + r.width <= view.width + 0.5 &&
               r.y + r.height <= view.height + 0.5;
    };
    MainScreenArt& art = lobby._homePage->mainScreen();
    for (const char* part : {MainScreenArt::GAME_NAME, MainScreenArt::START, MainScreenArt::CHARACTER,
                             MainScreenArt::QUIT, MainScreenArt::LANGUAGE})
        EXPECT_TRUE(inside(*art.part(part))) << part;
    EXPECT_TRUE(inside(lobby.bottomBar()));
    EXPECT_TRUE(inside(lobby.soundButton()));
    // A top edge at 604 of 640 rows leaves 36 for the bar.
    EXPECT_EQ(lobby.bottomBar().y(), 604);
}

}  // namespace
}  // namespace tessaly
