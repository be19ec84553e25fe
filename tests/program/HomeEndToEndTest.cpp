// The home's objects in the real program: a chest placed from the hand on the default planet,
// opened with a right click, filled while its panel is open, kept through a save and quit to the
// lobby and a new start.
#include <gtest/gtest.h>

#include "inventories/CharacterInventory.h"
#include "support/ProgramFixture.h"
#include "ui/game/player_dialog/ContainerPanelsUI.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "worlds/World.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using HomeEndToEndTest = test::ProgramFixture;

TEST_F(HomeEndToEndTest, AChestPlacedAndFilledKeepsItsStackThroughASaveAndANewStart) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;
    auto& chestItem = dynamic_cast<BlockItem&>(*Item::CHEST);

    int cx = -1, cy = -1;
    Context::game->inventory->items[4] = std::make_shared<ItemStack>(Item::GOLD_BAR, 0, 12);
    ASSERT_TRUE(freeSpotFor(chestItem, cx, cy)) << "no room for a chest near the player";
    ASSERT_TRUE(placeFromHotbar(Item::CHEST, cx, cy, [&] { return world->getTileEntity<ChestTileEntity>(cx, cy) != nullptr; }))
        << "the chest was not placed";

    // A right click on its right tile opens its panel, where a stack from the backpack goes
    // into a slot by two clicks.
    useTile(cx + 1, cy);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() != nullptr; }, STEP_FRAMES, "a dialog open")) << "the chest opened nothing";
    auto* window = dynamic_cast<PlayerDialogUI*>(Context::game->currentDialog());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<ChestPanelUI*>(window->sidePanel());
    ASSERT_NE(panel, nullptr) << "the chest opened another window";
    frames(3);
    clickOn(window->inventoryPanel().slot(4));
    clickOn(panel->slot(7));
    saveStage("e2e_chest_window.png");
    EXPECT_EQ(Context::game->inventory->items[4], nullptr);
    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() == nullptr; }, STEP_FRAMES, "the dialog closed"));

    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    world = Context::world;
    auto* chest = world->getTileEntity<ChestTileEntity>(cx, cy);
    ASSERT_NE(chest, nullptr) << "the chest was lost";
    ASSERT_TRUE(chest->items[7]);
    EXPECT_EQ(chest->items[7]->item, Item::GOLD_BAR);
    EXPECT_EQ(chest->items[7]->count, 12);
    EXPECT_EQ(world->blockAt(cx + 1, cy), Block::CHEST);
}

}  // namespace
}  // namespace tessaly
