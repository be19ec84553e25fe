/*
 * Plays the real program from the lobby into the planet and back, driving it with keys, clicks and
 * frames and checking both the game's state and its pixels. Waits are for a condition with a limit
 * in frames, so a step that never happens ends as a failed check and not as a hang. A second play
 * must follow a full way back: saveAndQuitToLobby, then a wait until the lobby exists and the game
 * loop has stopped, then startGame. World, inventory and player are read from Context again after
 * that, because what was fetched earlier belongs to the first play.
 */
#include "Input.h"
#include "KazruScreen.h"
#include "platform/GpuContext.h"
#include "platform/PngEncoder.h"
#include "Game.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "inventories/CharacterInventory.h"
#include "inventories/WarehouseInventory.h"
#include "Controller.h"
#include "ui/game/dialogs/DailyBonusDialogUI.h"
#include "ui/game/dialogs/PauseDialogUI.h"
#include "support/ProgramFixture.h"
#include "ui/game/player_dialog/InventoryPanelUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "ui/lobby/HomePageUI.h"
#include "ui/lobby/LobbyScreenUI.h"
#include "ui/lobby/MainScreenArt.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/BlockItem.h"
#include "worlds/items/BlockItemKinds.h"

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
    // The mask drops the alpha byte, so an opaque black pixel also counts as nothing drawn.
    EXPECT_NE(centre & 0xFFFFFF, 0u) << "the lobby draws nothing";

    auto& start = *app()->lobby->_homePage->mainScreen().part(MainScreenArt::START);
    // Bounds are asked for in the stage's coordinates, the ones the click uses; the button's own
    // would be relative to its parent.
    auto r = start.getBounds(&program->stage());
    clickAt(r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(enterGame()) << "the game never started";
    EXPECT_EQ(app()->lobby, nullptr);
    EXPECT_TRUE(Context::gameWasLoaded);
    frames(10);
    // The view follows the player, who stands on the ground at the spawn point: the ground under
    // its feet is drawn over the sky.
    EXPECT_TRUE(Context::game->player->active) << "the player was not let into the world";
    // Read from the game's GPU buffer, unlike the lobby check above, which reads the stage.
    EXPECT_NE(app()->gameProcess->gpuContext->readPixel(400, 440), 0xFF7EC0EEu) << "the planet is not drawn";

    ASSERT_TRUE(saveAndQuitToLobby());
    // Both halves are needed: the lobby can only be taken as reached for good once the old game
    // loop no longer runs.
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby")) << "no way back";
    EXPECT_TRUE(fs::exists(store / "player.json"));
    EXPECT_TRUE(fs::exists(store / "world.bin"));
    // Besides the files, the player's data must also be held in memory once the game is left.
    EXPECT_TRUE(Context::cachedPlayerData.has_value());
    frames(30);
    saveStage("e2e_lobby_again.png");
    EXPECT_FALSE(Console::getInstance().enabled());

    // The lobby's quit button ends the frame loop; the program then closes down cleanly.
    auto& quit = *app()->lobby->_homePage->mainScreen().part(MainScreenArt::QUIT);
    auto q = quit.getBounds(&program->stage());
    clickAt(q.x + q.width / 2, q.y + q.height / 2);
    bool running = true;
    // runFrame returns false when the loop has ended, and the condition then keeps it from being
    // called again. Ten frames are the limit for the click to take effect.
    for (int i = 0; i < 10 && running; ++i) running = program->runtime().runFrame();
    EXPECT_FALSE(running);
}

TEST_F(EndToEndTest, PlayLoadsTheDefaultPlanetAndAGameLeftWithEscapeKeepsItsWorld) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    World* world = Context::world;
    ASSERT_TRUE(world && world->created);
    // The planet stands on ground: the spawn point is two rows above grass, with dirt below.
    const int x = world->spawnPlayerX, y = world->spawnPlayerY;
    // Rows grow downwards: with the spawn at row 40, grass is expected at row 42 and dirt at row
    // 43.
    EXPECT_EQ(world->tileAt(x, y + 2).blockId(), Block::GRASS->id);
    EXPECT_EQ(world->tileAt(x, y + 3).blockId(), Block::DIRT->id);
    // The edit goes into the first empty tile over the spawn (the landing ship stands there).
    int editY = y;
    while (editY > 0 && world->tileAt(x, editY).blockId() != 0) --editY;
    ASSERT_EQ(world->tileAt(x, editY).blockId(), 0);
    world->tileAt(x, editY).setBlockId(Block::WOOD->id);
    // A second change, outside the tile grid, so that both the tiles and the world's own fields
    // are followed through the save. The constant x keeps the old column for the comparison.
    world->spawnPlayerX = x + 1;

    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    // The pointer from the first play must not be used past this point.
    world = Context::world;
    ASSERT_TRUE(world && world->created);
    EXPECT_EQ(world->spawnPlayerX, x + 1);
    EXPECT_EQ(world->tileAt(x, editY).blockId(), Block::WOOD->id) << "the edit was lost";
}

TEST_F(EndToEndTest, EscapeThatClosesTheConsoleLeavesTheGameRunningAndUnsaved) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    // The file has to be missing before Escape is pressed, or the last check could not show that
    // the key saved nothing.
    ASSERT_FALSE(fs::exists(store / "player.json"));
    key(SDL_SCANCODE_GRAVE);
    frames(3);
    ASSERT_TRUE(Console::getInstance().enabled());
    key(SDL_SCANCODE_ESCAPE);
    // Leaves time for a mistaken exit or save to show itself before the checks.
    frames(10);
    EXPECT_FALSE(Console::getInstance().enabled());
    EXPECT_TRUE(app()->gameProcess->gameLoopRuns) << "the game left";
    EXPECT_FALSE(fs::exists(store / "player.json")) << "the game saved";
}

TEST_F(EndToEndTest, TheLobbyIsLaidOutForTheSizeTheWindowKeptAfterTheFullScreenRequest) {
    // The argument asks for full screen. The window then reports full screen while its stage stays
    // at 800 by 640, and the layout has to follow the stage.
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
        // The width test rejects a part with empty bounds, which would otherwise count as inside.
        // The view starts at 0, so its width and height are also its right and bottom edges; half
        // a pixel is allowed there for rounding.
        return r.width > 0 && r.x >= view.x && r.y >= view.y && r.x + r.width <= view.width + 0.5 &&
               r.y + r.height <= view.height + 0.5;
    };
    MainScreenArt& art = lobby._homePage->mainScreen();
    for (const char* part : {MainScreenArt::GAME_NAME, MainScreenArt::START, MainScreenArt::CHARACTER,
                             MainScreenArt::QUIT, MainScreenArt::LANGUAGE})
        EXPECT_TRUE(inside(*art.part(part))) << part;
    EXPECT_TRUE(inside(lobby.bottomBar()));
    EXPECT_TRUE(inside(lobby.soundButton()));
    // Leaves 36 pixels under the bar's top edge, as 640 - 604 = 36.
    EXPECT_EQ(lobby.bottomBar().y(), 604);
}

// What a player does on the default planet: walk, dig the ground, watch the drop fly in, put it
// down somewhere else, leave with Escape and come back to both changes.
class PlayTest : public test::ProgramFixture {
protected:
    // The nearest column beside the player (right first) whose ground is soil three deep (the
    // first pickaxe's work), bare (no plant on it) and no lower than the ground under the feet,
    // so that the hole's bottom is in reach: (column, ground row), or (-1, -1).
    std::pair<int, int> bareGround() {
        const World& world = *Context::world;
        // The bottom edge divided by the tile size gives the row stood on: a player whose feet are
        // at 320 fills row 9 and stands on row 10.
        const int feetRow = int((player().position.y + player().height) / 32);
        const int px = int(player().position.x / 32);
        for (int dx : {1, 2, 3, -1, -2, -3}) {
            const int c = px + dx;
            // Looks from two rows above the ground row downwards and stops at the ground row at
            // the latest, so a column with a step up is accepted and one with a drop is not. If
            // nothing hard was met, g is the ground row itself and the soil test decides.
            int g = feetRow - 2;
            while (g < feetRow && !world.hasHardBlock(c, g)) ++g;
            const auto soil = [&](int y) {
                const int id = world.tileAt(c, y).blockId();
                return id == Block::DIRT->id || id == Block::GRASS->id;
            };
            // The empty tile above rules out a plant, which is not a hard block and so does not
            // stop the search.
            if (soil(g) && soil(g + 1) && soil(g + 2) && world.tileAt(c, g - 1).blockId() == 0) return {c, g};
        }
        return {-1, -1};
    }
    // Three tiles right, away from the landing ship, to stand still again.
    Result walkRight() {
        const double startX = player().position.x;
        hold(SDL_SCANCODE_D, true);
        // 96 pixels are three tiles of 32.
        auto walked = runUntil([&] { return player().position.x > startX + 96; }, 180, "three tiles walked");
        // Released before the result is looked at, so the key does not stay down when the walk
        // fails.
        hold(SDL_SCANCODE_D, false);
        if (!walked) return walked;
        // Standing alone is not enough: the columns worked on next are counted from the player's
        // position, which must no longer change.
        return runUntil([&] { return standing() && player().velocity.x == 0; }, STEP_FRAMES, "standing still");
    }
    // Holds the button over the tile's centre until the test holds.
    bool workAt(int tx, int ty, const std::function<bool()>& done) {
        // World pixels: tile 10 begins at 320, and its centre is at 336.
        pointAt(tx * 32 + 16, ty * 32 + 16);
        // Lets the game see the new pointer position before the button goes down, so that the work
        // starts on this tile and not on the one pointed at before.
        frames(2);
        button(true);
        // The button is let go whether the condition held or the 240 frames ran out.
        const bool ok = runUntil(done, 240, "done working the tile");
        button(false);
        frames(3);
        return ok;
    }
};

TEST_F(PlayTest, WalkDigPlaceLeaveAndFindBothChanges) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;
    saveFrame("e2e_play_0_spawned.png");

    // Walk right for a while.
    ASSERT_TRUE(walkRight()) << "the player does not walk";
    saveFrame("e2e_play_1_walked.png");

    // Dig the ground just right of the feet.
    const int feetRow = int((player().position.y + player().height) / 32);
    // Asked for after the walk, since the columns are searched outwards from where the player
    // stands now.
    const auto [digX, digY] = bareGround();
    ASSERT_GE(digX, 0) << "no bare ground beside the feet";
    const int dugId = world->tileAt(digX, digY).blockId();
    ASSERT_NE(dugId, 0) << "no ground under the feet";
    ASSERT_TRUE(workAt(digX, digY, [&] { return world->tileAt(digX, digY).blockId() == 0; })) << "the block never broke";
    saveFrame("e2e_play_2_dug.png");
    // Returns the first filled slot, or null when there is none. It stands for the drop only while
    // nothing else is carried.
    auto taken = [&]() -> ItemStackPtr {
        for (const auto& stack : Context::game->inventory->items)
            if (stack) return stack;
        return nullptr;
    };
    // An empty ground as well as a filled slot: the drop must have arrived whole, with nothing
    // still lying or flying.
    ASSERT_TRUE(runUntil([&] { return taken() && world->entitiesOnGround.empty(); }, 180, "the drop taken"))
        << "the drop never reached the inventory";
    // The cast also tells whether the drop can be placed at all; its block id is what the target
    // tile must show later.
    const auto* placed = dynamic_cast<const BlockItem*>(taken()->item);
    ASSERT_TRUE(placed && placed->block);

    // Put it down two tiles left of the player, on the ground.
    int slot = 0;
    while (Context::game->inventory->items[size_t(slot)] != taken()) ++slot;
    // Only slots 0 to 8 have a number key.
    ASSERT_LT(slot, 9) << "the drop is not on the hotbar";
    // The scancodes of 1 to 9 follow each other, so slot 2 is chosen with SDL_SCANCODE_3.
    key(SDL_Scancode(SDL_SCANCODE_1 + slot));
    frames(3);
    // An empty tile on hard ground a little way off, within reach.
    const int px = int(player().position.x / 32);
    int placeX = -1, placeY = -1;
    // Nearest columns first, starting two tiles off so that the block does not land in the player.
    for (int dx : {-2, 2, -3, 3, -4, 4}) {
        for (int y = feetRow - 3; y <= feetRow + 2 && placeX < 0; ++y)
            if (world->tileAt(px + dx, y).blockId() == 0 && world->hasHardBlock(px + dx, y + 1) &&
                (px + dx != digX || y != digY)) {
                // Setting placeX also ends the row loop, so the topmost fitting row of the column
                // is kept. The hole just dug is left out, as filling it would undo the first
                // change the test follows.
                placeX = px + dx;
                placeY = y;
            }
        if (placeX >= 0) break;
    }
    ASSERT_GE(placeX, 0) << "no free tile on the ground near the player";
    pointAt(placeX * 32 + 16, placeY * 32 + 16);
    frames(3);
    saveFrame("e2e_play_3_preview.png");
    // The same button press digs and places; here the tile must take the id of the chosen block.
    ASSERT_TRUE(workAt(placeX, placeY, [&] { return world->tileAt(placeX, placeY).blockId() == placed->block->id; }))
        << "the block was not placed";
    saveFrame("e2e_play_4_placed.png");

    // For a look: a stack lying out of reach, and the preview of a plate.
    world->dropLoot(player().center.x - 220, player().position.y, std::make_shared<ItemStack>(placed, 0, 3), -1);
    const BlockItem* plate = nullptr;
    for (const Item* item : Item::ITEMS)
        if (const auto* b = dynamic_cast<const PlateItem*>(item); b && b->block) {
            plate = b;
            break;
        }
    ASSERT_NE(plate, nullptr);
    // Index 8 is the slot that key 9 selects.
    Context::game->inventory->items[8] = std::make_shared<ItemStack>(plate);
    key(SDL_SCANCODE_9);
    pointAt(player().center.x + 40, player().position.y - 40);
    // The thrown stack settles before the next throw.
    runUntil([&] {
        // Watches the first entity on the ground. The outcome of this wait is not checked: after
        // 120 frames the test goes on either way.
        const auto* lying = world->entitiesOnGround.empty() ? nullptr
                                                            : dynamic_cast<const ItemEntity*>(world->entitiesOnGround[0].get());
        return lying && lying->velocity().x == 0 && lying->velocity().y == 0;
    }, 120, "the stack settled");
    frames(2);
    saveFrame("e2e_play_6_lying_and_preview.png");
    EXPECT_TRUE(Context::game->controller->previewShown());
    // Taken out before the game is left, so that the plate does not go into the save.
    Context::game->inventory->items[8].reset();

    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    world = Context::world;
    // Asks for a hard block and not for an empty tile, so something soft that grew in the hole
    // does not fail the test.
    EXPECT_FALSE(world->hasHardBlock(digX, digY)) << "the dug tile came back";
    // Grass may have grown over the placed dirt meanwhile; a block it is.
    EXPECT_NE(world->tileAt(placeX, placeY).blockId(), 0) << "the placed block was lost";
    frames(5);
    saveFrame("e2e_play_5_again.png");
}

// A hole dug three deep below the feet: the last drop lies at its bottom, out of reach, and the
// block put back over it must look like the ground around it, not like a block in a dark frame.
TEST_F(PlayTest, ABlockPutBackIntoItsHoleLooksLikeTheGroundAroundIt) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;
    ASSERT_TRUE(walkRight());
    const auto [x, top] = bareGround();
    ASSERT_GE(x, 0) << "no bare ground beside the player";
    const int bottom = top + 2;
    // From the top down, because each row opens the way to the next. With top at 20 the rows are
    // 20, 21 and 22, the three that bareGround found to be soil.
    for (int y = top; y <= bottom; ++y)
        ASSERT_TRUE(workAt(x, y, [&] { return world->tileAt(x, y).blockId() == 0; })) << "row " << y << " never broke";
    // True for a drop that has stopped on both axes, is not being drawn to the player and has its
    // centre in the hole's lowest cell.
    auto lyingInTheHole = [&] {
        for (const auto& e : world->entitiesOnGround) {
            const auto* item = dynamic_cast<const ItemEntity*>(e.get());
            if (item && !item->flyingToPlayer() && item->velocity().x == 0 && item->velocity().y == 0 &&
                int(item->center.x / 32) == x && int(item->center.y / 32) == bottom)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(runUntil(lyingInTheHole, 300, "a drop at rest in the hole")) << "no drop came to rest at the bottom of the hole";
    int slot = 0;
    // An empty slot gives a null item, and the cast of null is null, so empty slots and items that
    // are not blocks are passed over alike. The bound on slot is tested first and keeps the index
    // on the hotbar.
    while (slot < 9 && !dynamic_cast<const BlockItem*>(Context::game->inventory->items[size_t(slot)]
                                                           ? Context::game->inventory->items[size_t(slot)]->item
                                                           : nullptr))
        ++slot;
    ASSERT_LT(slot, 9) << "no block on the hotbar to put back";
    key(SDL_Scancode(SDL_SCANCODE_1 + slot));
    frames(3);
    // The bottom is filled before the row above it, which would otherwise shut it off. The top row
    // stays open.
    for (int y : {bottom, bottom - 1})
        ASSERT_TRUE(workAt(x, y, [&] { return world->tileAt(x, y).blockId() != 0; })) << "row " << y << " was not filled";
    // Filling the cell must neither remove the drop nor push it out, since the picture is about a
    // block drawn with a drop behind it.
    ASSERT_TRUE(lyingInTheHole()) << "the drop under the block went";
    // Moves the pointer three tiles above the player's top, so that no preview or marking lies
    // over the cells measured below.
    pointAt(player().center.x, player().position.y - 96);
    frames(5);
    saveFrame("e2e_block_put_back.png");

    // Each side of the cell, two pixels deep, is about as light as its inside, as in the ground
    // beside it: no frame, light or dark, marks it out.
    const std::vector<uint32_t> argb = Context::gpuContext->readBackBuffer();
    // Guards the indexing below, which takes the buffer as full rows of the screen's width.
    ASSERT_GE(argb.size(), size_t(KazruScreen::WIDTH) * KazruScreen::HEIGHT);
    auto sidesAgainstInside = [&](int tx, int ty) {
        // From world pixels to screen pixels: tile 50 begins at 1600, and with the view's left
        // edge at 1200 it is drawn from 400. The tile must be wholly on screen, as the reads below
        // are not clipped.
        const int left = tx * 32 - Context::screen->x, top = ty * 32 - Context::screen->y;
        auto mean = [&](int x0, int y0, int w, int h) {
            double sum = 0;
            for (int j = y0; j < y0 + h; ++j)
                for (int i = x0; i < x0 + w; ++i) {
                    const uint32_t c = argb[size_t(top + j) * KazruScreen::WIDTH + size_t(left + i)];
                    // The usual weights for perceived brightness, green the most and blue the
                    // least; they add up to 1, so white gives 255. The alpha byte is not used.
                    sum += 0.3 * (c >> 16 & 0xFF) + 0.59 * (c >> 8 & 0xFF) + 0.11 * (c & 0xFF);
                }
            return sum / (w * h);
        };
        // The inside is the 32 pixel cell without its two-pixel border: 32 - 2 * 2 = 28.
        const double inside = mean(2, 2, 28, 28);
        double worst = 0;
        // Top, bottom, left and right strips; they share the corner pixels.
        for (const double side : {mean(0, 0, 32, 2), mean(0, 30, 32, 2), mean(0, 0, 2, 32), mean(30, 0, 2, 32)})
            worst = std::max(worst, std::abs(side - inside) / inside);
        return worst;
    };
    // Untouched ground measured first with the same limit: if it failed too, the limit and not the
    // block put back would be in question.
    EXPECT_LT(sidesAgainstInside(x + 1, bottom), 0.15) << "the natural ground";
    EXPECT_LT(sidesAgainstInside(x, bottom), 0.15) << "a frame round the block put back";
}

TEST_F(PlayTest, TheIntroIsSkippedByAKeyADialogStopsTheWorldAndItsClosingKeyNeverOpensItAgain) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(runUntil([&] { return app()->gameProcess->gameLoopRuns; }, START_FRAMES, "the game under way"));
    Game& game = *Context::game;
    frames(10);
    EXPECT_TRUE(game.cutsceneMode()) << "no intro";
    // During the intro the player is not yet active in the world, so the wait after the key needs
    // both the end of the cutscene and an active player.
    EXPECT_FALSE(player().active);
    key(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(runUntil([&] { return !game.cutsceneMode() && player().active; }, STEP_FRAMES, "the intro skipped")) << "the key did not skip the intro";
    frames(2);
    // A new player's first day: only the daily bonus opened, and neither E nor Escape closes it.
    EXPECT_EQ(game.openDialogs(), 1) << "the key that skipped reached the game";
    // Asserted, because the keys and the bonus step that follow make sense only with this dialog
    // in front.
    ASSERT_NE(dynamic_cast<DailyBonusDialogUI*>(game.currentDialog()), nullptr);
    key(SDL_SCANCODE_E);
    key(SDL_SCANCODE_ESCAPE);
    frames(5);
    EXPECT_EQ(game.openDialogs(), 1);
    ASSERT_TRUE(takeDailyBonus());
    // Taking the bonus starts a save that pauses the game loop; walking can be tested only once
    // the pause is over.
    ASSERT_TRUE(frameUntil([&] { return !game.gameLoopPause(); }, "the bonus's save done")) << "the bonus's save never ended";
    EXPECT_EQ(game.openDialogs(), 0);
    EXPECT_FALSE(game.warehouseInventory->empty) << "the day's item is not in the warehouse";
    EXPECT_TRUE(fs::exists(store / "player.json"));
    ASSERT_TRUE(runUntil([&] { return standing(); }, INTRO_FRAMES, "standing"));
    const double startX = player().position.x;
    hold(SDL_SCANCODE_D, true);
    ASSERT_TRUE(runUntil([&] { return player().position.x > startX + 64; }, 180, "two tiles walked")) << "the player does not walk";
    hold(SDL_SCANCODE_D, false);

    // Something falls from high above, and the inventory opens while it does.
    World* world = Context::world;
    // High enough that the coal is still in the air when the window opens, so that a world that
    // did not stop would be noticed by its position.
    world->dropLoot(player().center.x, player().position.y - 600, std::make_shared<ItemStack>(Item::COAL, 0, 1), -1);
    ASSERT_FALSE(world->entitiesOnGround.empty());
    // A plain pointer to an object the world's list owns; it holds good only as long as the coal
    // stays in that list.
    const Entity* falling = world->entitiesOnGround.back().get();
    frames(3);
    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return game.currentDialog() != nullptr; }, STEP_FRAMES, "a dialog open")) << "E opened nothing";
    // The values to compare are read after the dialog has settled, so that the frames spent
    // opening it do not count as movement.
    frames(2);
    const double heldY = falling->position.y;
    const int heldTime = world->gameTime;
    frames(30);
    // Exact equality of doubles is meant: a world that stands still leaves the value untouched.
    EXPECT_EQ(falling->position.y, heldY) << "the world moved under the dialog";
    EXPECT_EQ(world->gameTime, heldTime) << "the clock ran under the dialog";
    saveStage("e2e_dialog_over_world.png");

    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return game.currentDialog() == nullptr; }, STEP_FRAMES, "the dialog closed"));
    // A key press handled twice would open the window again within these frames.
    frames(20);
    EXPECT_EQ(game.openDialogs(), 0) << "the E that closed the window opened it again";
    // Greater means lower, as y grows downwards.
    EXPECT_GT(falling->position.y, heldY) << "the world did not go on";
    EXPECT_FALSE(game.gameLoopPause());

    // The pause dialog, closed with each of its keys.
    for (SDL_Scancode closing : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P, SDL_SCANCODE_E}) {
        // Adds the closing key's scancode to a failure message, since the same checks run for
        // three keys.
        SCOPED_TRACE(closing);
        key(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(runUntil([&] { return game.currentDialog() != nullptr; }, STEP_FRAMES, "a dialog open"));
        EXPECT_NE(dynamic_cast<PauseDialogUI*>(game.currentDialog()), nullptr);
        frames(2);
        key(closing);
        ASSERT_TRUE(runUntil([&] { return game.currentDialog() == nullptr; }, STEP_FRAMES, "the dialog closed"));
        frames(10);
        EXPECT_EQ(game.openDialogs(), 0) << "closing it opened it again";
        // Checked in each round, because a pause left behind would carry over into the next.
        EXPECT_FALSE(game.gameLoopPause());
    }
}

TEST_F(PlayTest, EOpensTheInventoryWindowAStackMovedFromTheHotbarStaysWhereItWasPutAfterEAndAnotherPlay) {
    startProgram();
    ASSERT_TRUE(reachLobby());
    app()->startGame();
    ASSERT_TRUE(enterGame());
    Game& game = *Context::game;
    auto& items = game.inventory->items;
    // Put straight into the hotbar's third slot, with a count that can be recognised after the
    // move and after the reload.
    items[2] = std::make_shared<ItemStack>(Item::COAL, 0, 7);
    key(SDL_SCANCODE_E);
    PlayerDialogUI* window = nullptr;
    ASSERT_TRUE(runUntil([&] { return (window = dynamic_cast<PlayerDialogUI*>(game.currentDialog())) != nullptr; },
                            STEP_FRAMES, "the player's window open"))
        << "E opened no inventory window";
    EXPECT_TRUE(game.gameLoopPause());
    frames(3);
    // Looks the slot up in the open window at each click, so it may be used only until the window
    // closes.
    auto clickSlot = [&](int index) { clickOn(window->inventoryPanel().slot(index)); };
    clickSlot(2);  // picked up
    // Picking up empties the slot at once; until the second click the stack is in neither slot.
    EXPECT_EQ(items[2], nullptr);
    clickSlot(30);  // put down in the backpack
    saveStage("e2e_inventory_window.png");
    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return game.currentDialog() == nullptr; }, STEP_FRAMES, "the dialog closed")) << "E did not close the window";
    frames(10);
    EXPECT_EQ(game.openDialogs(), 0) << "the E that closed the window opened it again";
    EXPECT_FALSE(game.gameLoopPause());
    EXPECT_EQ(items[2], nullptr) << "the hotbar slot kept the stack";
    // Asserted before the item and the count are read through the pointer.
    ASSERT_NE(items[30], nullptr);
    EXPECT_EQ(items[30]->item, Item::COAL);
    EXPECT_EQ(items[30]->count, 7);

    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    // Fetched from Context anew: game and items refer to the first play and must not be read after
    // it was left.
    const auto& again = Context::game->inventory->items;
    EXPECT_EQ(again[2], nullptr);
    // The same slot and count as before the save, so the arrangement is kept and not just the
    // contents.
    ASSERT_NE(again[30], nullptr);
    EXPECT_EQ(again[30]->item, Item::COAL);
    EXPECT_EQ(again[30]->count, 7);
}

}  // namespace
}  // namespace tessaly
