// Each side panel of the inventory window as the player sees it, kept as pictures beside the
// build, in English and in Thai.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "inventories/WarehouseInventory.h"
#include "ui/SceneChecks.h"
#include "ui/game/player_dialog/ContainerPanelsUI.h"
#include "ui/game/player_dialog/FurnacePanelUI.h"
#include "ui/game/player_dialog/SidePanelTestSupport.h"
#include "ui/game/player_dialog/WarehousePanelUI.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// Owns one filled container of each kind. The panels are given pointers to these members, so the
// containers have to stay in place while a window shows them.
class SidePanelsSceneTest : public test::SidePanelFixture {
protected:
    ChestTileEntity chest;
    TreasureChestTileEntity treasure;
    BurnerTileEntity burner;
    RobotPanelTileEntity robot;
    FurnaceTileEntity furnace;
    WarehouseInventory warehouse;

    void SetUp() override {
        SidePanelFixture::SetUp();
        inventory.items[0] = stack(Item::IRON_SWORD, 1, Item::IRON_SWORD->durability);
        inventory.items[1] = stack(Item::COAL, 12);
        inventory.items[9] = stack(Item::IRON_ORE, 20);
        chest.items[0] = stack(Item::GOLD_BAR, 6);
        chest.items[1] = stack(Item::ARROW, 40);
        chest.items[8] = stack(Item::WOOD, 50);
        chest.items[14] = stack(Item::BATTERY, 1);
        chest.items[39] = stack(Item::TREASURE_KEY, 1);
        treasure.items[0] = stack(Item::GOLD_BAR, 3);
        // A sword at a third of its durability, so that a worn item appears in the pictures next
        // to the full one in the inventory.
        treasure.items[6] = stack(Item::IRON_SWORD, 1, Item::IRON_SWORD->durability / 3);
        burner.items[2] = stack(Item::COBBLESTONE, 30);
        burner.items[37] = stack(Item::SAND, 4);
        robot.items[0] = stack(Item::BATTERY, 2);
        furnace.items[0] = stack(Item::IRON_ORE, 10);
        furnace.items[1] = stack(Item::COAL, 2);
        for (int i = 0; i < 14; ++i) furnace.update(i);  // a bar made, the second under way
        // Stackable items come as 5 and the others as 1, which keeps each stack within its item's
        // limit. What add returns is not needed here.
        for (const Item* item : {Item::WOOD, Item::GOLD_BAR, Item::IRON_SWORD, Item::ARROW, Item::COAL, Item::BATTERY,
                                 Item::TREASURE_KEY, Item::SAND, Item::IRON_BAR})
            (void)warehouse.add(stack(item, item->maxStackSize > 1 ? 5 : 1));
    }
    void TearDown() override {
        // Done here and not at the end of the test, because a failed assertion leaves the test
        // body early and would otherwise keep Thai texts for the tests that follow. It runs before
        // the base teardown since it works through the fixture's app.
        useLanguage("en");
        SidePanelFixture::TearDown();
    }
    // Checks the open window and stores its picture. The number of texts is a lower bound, and the
    // picture itself is not compared with anything: only its existence is checked.
    void keep(const std::string& name, int minTexts) {
        SCOPED_TRACE(name);
        // The pointer goes to the corner so that a tooltip or hover left by the last click does
        // not get into the picture.
        move(4, 4);
        frame();
        scene::expectOnStage(stage, window->backgroundPanel(), "the body");
        // Small glyphs keep few pixels of the pure text colour.
        EXPECT_GE(scene::expectTextsShown(stage, *window->sidePanel(), 2), minTexts);
        EXPECT_TRUE(std::filesystem::exists(scene::savePicture(stage, name)));
    }
};

TEST_F(SidePanelsSceneTest, EveryPanelInEnglishAndThai) {
    for (const char* code : {"en", "ti"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        // The language code is part of the file name, so the Thai round does not overwrite the
        // English pictures.
        const std::string suffix = std::string("-") + code + ".png";
        struct Panel {
            const char* name;
            std::function<void(PlayerDialogUI&)> show;
            int texts;
        };
        // Each show function runs only when its window is opened, after the language was set, so
        // the treasure chest's title is looked up in the right language. A further panel needs
        // just another row.
        const Panel panels[] = {
            {"chest", [&](PlayerDialogUI& w) { w.showChestPanel(&chest.items); }, 1},
            {"treasure-chest", [&](PlayerDialogUI& w) { w.showSmallChestPanel(Text::getValue("ui_lbl_treasure_chest"), &treasure.items); }, 1},
            {"burner", [&](PlayerDialogUI& w) { w.showBurnerPanel(&burner); }, 1},
            {"robot-panel", [&](PlayerDialogUI& w) { w.showRobotPanel(&robot); }, 1},
            {"furnace", [&](PlayerDialogUI& w) { w.showFurnacePanel(&furnace); }, 3},
            {"warehouse", [&](PlayerDialogUI& w) { w.showWarehousePanel(&warehouse); }, 1},
        };
        for (const Panel& p : panels) {
            openWith(p.show);
            keep(std::string("side-panel-") + p.name + suffix, p.texts);
            window->dispose();
        }
        // The burner's question over its window.
        openWith(panels[2].show);
        auto& burnerPanel = panel<BurnerPanelUI>();
        clickOn(burnerPanel.button());
        frame();
        // Stops the test when the click opened no dialog, because the dialog is dereferenced
        // below.
        ASSERT_NE(burnerPanel.confirmDialog(), nullptr);
        frame();
        // The texts are counted in the dialog and not in the side panel, which is why keep() is
        // not used here.
        EXPECT_GE(scene::expectTextsShown(stage, *burnerPanel.confirmDialog(), 2), 3);
        EXPECT_TRUE(std::filesystem::exists(scene::savePicture(stage, "side-panel-burner-confirm" + suffix)));
        window->dispose();
    }
}

}  // namespace
}  // namespace tessaly
