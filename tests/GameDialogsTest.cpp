// The storage windows through the running game's dialog road: each object opens the inventory
// window with its own panel, and the road ends when the window closes.
#include <gtest/gtest.h>

#include <functional>

#include "inventories/WarehouseInventory.h"
#include "ui/game/player_dialog/ContainerPanelsUI.h"
#include "ui/game/player_dialog/FurnacePanelUI.h"
#include "ui/game/player_dialog/SidePanelTestSupport.h"
#include "ui/game/player_dialog/WarehousePanelUI.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"

namespace tessaly {
namespace {

// Gives each panel type a plain function of the same signature, so the table of cases below can
// hold the check as a function pointer. A null panel gives false, as dynamic_cast of null is null.
template <class Panel>
bool isA(UI* panel) {
    return dynamic_cast<Panel*>(panel) != nullptr;
}

class GameDialogsTest : public test::SidePanelFixture {
protected:
    // The fixture still owns the app; the game gets a plain pointer to it, after the base set-up
    // has run.
    void SetUp() override {
        SidePanelFixture::SetUp();
        game.app = app.get();  // the dialogs' root
    }
    // Null when no dialog is open and also when the open one is of another kind, so callers assert
    // on it before use.
    PlayerDialogUI* shownWindow() { return dynamic_cast<PlayerDialogUI*>(game.currentDialog()); }
    void closeByKey() {
        key(DialogUI::E_KEY, true);
        keyUp(DialogUI::E_KEY);
        frame();
    }
};

TEST_F(GameDialogsTest, EachStorageObjectOpensTheWindowWithItsOwnPanelAndCaption) {
    // Declared outside the loop because the cases hold them by reference and the windows are
    // handed their addresses.
    ChestTileEntity chest;
    TreasureChestTileEntity treasure;
    BurnerTileEntity burner;
    RobotPanelTileEntity robot;
    FurnaceTileEntity furnace;
    struct Case {
        const char* what;
        std::function<void()> open;
        bool (*isPanel)(UI*);
        const char* caption;
    };
    const Case cases[] = {
        {"chest", [&] { game.showInventory_Chest(&chest.items); }, &isA<ChestPanelUI>, "Chest"},
        {"treasure chest", [&] { game.showInventory_TreasureChest(&treasure.items); }, &isA<SmallChestPanelUI>,
         "Treasure chest"},
        {"burner", [&] { game.showInventory_Burner(&burner); }, &isA<BurnerPanelUI>, "Burner"},
        {"robot panel", [&] { game.showInventory_Robot(&robot); }, &isA<RobotPanelUI>, "Control panel"},
        {"furnace", [&] { game.showInventory_Furnace(&furnace); }, &isA<FurnacePanelUI>, "Furnace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        frame();
        PlayerDialogUI* shown = shownWindow();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(c.isPanel(shown->sidePanel()));
        EXPECT_EQ(shown->secondCaption().text(), c.caption);
        EXPECT_EQ(shown->scaleX(), 1);
        EXPECT_EQ(game.openDialogs(), 1);
        closeByKey();
        EXPECT_EQ(game.currentDialog(), nullptr);
        EXPECT_EQ(game.openDialogs(), 0);
    }
}

TEST_F(GameDialogsTest, TheWarehouseWindowTrimsTheWarehouseAndClearsItsNewsWhenItCloses) {
    WarehouseInventory warehouse;
    game.warehouseInventory = &warehouse;
    (void)warehouse.add(stack(Item::GOLD_BAR, 3));
    // Both flags are first shown to stand the other way, so the checks after closing prove a
    // change.
    ASSERT_FALSE(warehouse.empty);
    ASSERT_TRUE(warehouse.hasNewItem);
    game.showInventory_Warehouse();
    frame();
    PlayerDialogUI* shown = shownWindow();
    ASSERT_NE(shown, nullptr);
    auto* panel = dynamic_cast<WarehousePanelUI*>(shown->sidePanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(shown->secondCaption().text(), "Warehouse");
    // Two clicks move the stack: the first takes it from the list's first cell, the second puts it
    // into inventory slot 3. A frame runs after each, so the window handles one before the other.
    clickOn(panel->list().cell(0).viewer());
    frame();
    clickOn(shown->inventoryPanel().slot(3));
    frame();
    closeByKey();
    EXPECT_EQ(game.currentDialog(), nullptr);
    EXPECT_TRUE(warehouse.items.empty());
    EXPECT_FALSE(warehouse.hasNewItem);
    EXPECT_TRUE(warehouse.empty);
    ASSERT_NE(inventory.items[3], nullptr);
    EXPECT_EQ(inventory.items[3]->item, Item::GOLD_BAR);
    // warehouse is a local, so the game's pointer to it is cleared before it goes out of scope.
    game.warehouseInventory = nullptr;
}

}  // namespace
}  // namespace tessaly
