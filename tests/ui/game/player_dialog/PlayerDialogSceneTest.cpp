#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/PngEncoder.h"
#include "ui/SceneChecks.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/Modification.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// The window as the player sees it, with a tooltip open, kept as pictures beside the build.
class PlayerDialogSceneTest : public test::PlayerDialogFixture {
protected:
    void keep(const std::string& name) {
        SCOPED_TRACE(name);
        frame();
        EXPECT_TRUE(std::filesystem::exists(scene::savePicture(stage, name)));
    }
    void fill() {
        const auto skillful = int32_t(uint32_t(Modification::SKILLFUL->id) << 16);
        inventory.items[0] = stack(Item::IRON_SWORD, 1, skillful | Item::IRON_SWORD->durability / 2);
        inventory.items[1] = stack(Item::WOOD_PICKAXE, 1, Item::WOOD_PICKAXE->durability);
        inventory.items[2] = stack(Item::ITEMS[259], 37);
        inventory.items[3] = stack(Item::BAILER, 1, 6);
        inventory.items[12] = stack(Item::ARROW, 50);
        inventory.items[20] = stack(Item::GNOME_GLASSES);
        inventory.armors[0] = worn(Item::LEATHER_HELMET);
        inventory.armors[1] = worn(Item::LEATHER_CHAINMAIL);
        inventory.armors[2] = worn(Item::LEATHER_GREAVES, 0);
        inventory.projectiles[0] = stack(Item::ARROW, 24);
    }
    // Every text of the window where it belongs while no tooltip covers any, then the tooltip of
    // the slot the pointer goes to, whole on the stage with its texts.
    void expectShownWithTooltipOf(PlayerDialogUI& window, const UI& slot, const std::string& picture) {
        move(4, 4);
        frame();
        EXPECT_FALSE(window.toolTip().visible());
        scene::expectOnStage(stage, window.backgroundPanel(), "the body");
        // Small CJK glyphs at 12 pixels keep few pixels of the pure text colour.
        EXPECT_GE(scene::expectTextsShown(stage, window, 2), 9);
        auto at = centreOf(slot);
        move(at.x, at.y);
        keep(picture);
        ASSERT_TRUE(window.toolTip().visible());
        scene::expectOnStage(stage, window.toolTip(), "the tooltip");
        EXPECT_GE(scene::expectTextsShown(stage, window.toolTip(), 4), 2);
    }
};

TEST_F(PlayerDialogSceneTest, WindowWithAnItemTooltipInEnglishRussianAndChinese) {
    fill();
    for (const char* code : {"en", "ru", "zh"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        auto window = openWindow();
        auto& panel = window->inventoryPanel();
        expectShownWithTooltipOf(*window, panel.slot(0), std::string("inventory-window-") + code + ".png");
        EXPECT_FALSE(window->toolTip().shownGeneralText());
        // A stack in hand refused by the body armour slot, over an empty ammunition slot, which
        // explains itself.
        clickOn(panel.slot(0));
        clickOn(panel.slot(51));  // refused, with the hint of that slot
        run(400);
        EXPECT_GT(window->hint().alpha(), 0.9);
        expectShownWithTooltipOf(*window, panel.slot(57), std::string("inventory-window-holding-") + code + ".png");
        EXPECT_TRUE(window->movingItemViewer().visible());
        clickOn(panel.slot(0));
        window->dispose();
    }
    useLanguage("en");
}

TEST_F(PlayerDialogSceneTest, CraftingAndRepairPagesInEnglishAndThai) {
    Recipe::staticInit();
    inventory.items[0] = stack(Item::WOOD, 14);
    inventory.items[1] = worn(Item::WOOD_PICKAXE, 20);
    inventory.items[2] = stack(Item::STONE, 30);
    inventory.items[3] = worn(Item::IRON_SWORD, 90);
    for (const char* code : {"en", "ti"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        auto window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(Recipe::WORKBENCH_UTILITY);
        CraftingPanelUI& panel = *window->craftingPanel();
        frame();
        move(4, 4);
        frame();
        EXPECT_GE(scene::expectTextsShown(stage, panel, 2), 5);
        keep(std::string("crafting-workbench-") + code + ".png");
        // An ingredient names itself.
        auto at = centreOf(panel.ingredientViewer(0));
        move(at.x, at.y);
        keep(std::string("crafting-ingredient-tooltip-") + code + ".png");
        ASSERT_TRUE(window->toolTip().visible());
        scene::expectOnStage(stage, window->toolTip(), "the tooltip");
        move(4, 4);
        clickOn(panel.categoryTab(CraftingPanelUI::REPAIR_CATEGORY));
        frame();
        EXPECT_GE(scene::expectTextsShown(stage, panel.repairPage(), 2), 3);
        keep(std::string("crafting-repair-") + code + ".png");
        window->dispose();
    }
    useLanguage("en");
}

}  // namespace
}  // namespace tessaly
