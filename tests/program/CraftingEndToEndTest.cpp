// Crafting in the real program: a workbench placed from the hand on the default planet, opened
// with a right click, a wooden pickaxe made in its panel from wood in the inventory, kept through
// a quit to the lobby and a new start.
#include <gtest/gtest.h>

#include "inventories/CharacterInventory.h"
#include "support/ProgramFixture.h"
#include "ui/game/player_dialog/CraftingPanelUI.h"
#include "ui/game/player_dialog/PlayerDialogUI.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {
namespace {

using CraftingEndToEndTest = test::ProgramFixture;

TEST_F(CraftingEndToEndTest, AWoodenPickaxeMadeAtAWorkbenchIsInTheInventoryAfterAnotherPlay) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World* world = Context::world;
    auto& bench = dynamic_cast<BlockItem&>(*Item::WORKBENCH);

    int bx = -1, by = -1;
    ASSERT_TRUE(freeSpotFor(bench, bx, by)) << "no room for a workbench near the player";
    auto& items = Context::game->inventory->items;
    items[20] = std::make_shared<ItemStack>(Item::WOOD, 0, 11);
    ASSERT_TRUE(placeFromHotbar(Item::WORKBENCH, bx, by, [&] { return world->blockAt(bx, by) == Block::WORKBENCH; }))
        << "the workbench was not placed";

    useTile(bx, by);
    PlayerDialogUI* window = nullptr;
    ASSERT_TRUE(runUntil([&] { return (window = dynamic_cast<PlayerDialogUI*>(Context::game->currentDialog())) != nullptr; },
                            STEP_FRAMES, "the player's window open"))
        << "the workbench opened no inventory window";
    CraftingPanelUI* panel = window->craftingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->utility(), Recipe::WORKBENCH_UTILITY);
    frames(3);

    clickOn(panel->categoryTab(Recipe::TOOLS_CATEGORY));
    ASSERT_EQ(panel->currentCategory(), Recipe::TOOLS_CATEGORY);
    // Craftable rows come first, so the pickaxe is among the rows shown.
    const auto& rows = panel->recipeRows();
    int row = -1;
    for (size_t i = 0; i < rows.size() && i < size_t(RecipeListUI::ROWS); ++i)
        if (rows[i]->craftedItem->item == Item::WOOD_PICKAXE) row = int(i);
    ASSERT_GE(row, 0) << "the wooden pickaxe is not among the first rows";
    clickOn(*panel->recipeList().listItems()[size_t(row)]);
    ASSERT_EQ(panel->currentRecipe()->craftedItem->item, Item::WOOD_PICKAXE);
    ASSERT_TRUE(panel->craftButton().enabled());
    clickOn(panel->craftButton());
    frames(2);
    EXPECT_EQ(Context::game->inventory->count(Item::WOOD_PICKAXE), 1);
    EXPECT_EQ(Context::game->inventory->count(Item::WOOD), 3);
    // It shows in the window at once.
    bool shown = false;
    for (ItemViewerUI* slot : window->inventoryPanel().slots())
        if (slot->itemStack() && slot->itemStack()->item == Item::WOOD_PICKAXE) shown = true;
    EXPECT_TRUE(shown) << "the pickaxe is not drawn in the inventory";
    saveStage("e2e_crafting_workbench.png");

    key(SDL_SCANCODE_E);
    ASSERT_TRUE(runUntil([&] { return Context::game->currentDialog() == nullptr; }, STEP_FRAMES, "the dialog closed"));
    frames(5);
    ASSERT_TRUE(saveAndQuitToLobby());
    ASSERT_TRUE(frameUntil([&] { return app()->lobby && !app()->gameProcess->gameLoopRuns; }, "back in the lobby"));
    app()->startGame();
    ASSERT_TRUE(enterGame());
    EXPECT_EQ(Context::game->inventory->count(Item::WOOD_PICKAXE), 1) << "the pickaxe was lost";
    EXPECT_EQ(Context::game->inventory->count(Item::WOOD), 3);
}

}  // namespace
}  // namespace tessaly
