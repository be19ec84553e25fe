/*
 * Draws the whole player window on the stage in several languages and checks that its texts and
 * tooltips are visible and fit their places. Each test sets a language, opens a new window under
 * it, lets frames run, measures or saves pictures, and disposes of the window before the next
 * language. The inventory belongs to the fixture and outlives these windows, so a test that moves
 * an item must put it back. After its loop each test returns to English.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/PngEncoder.h"
#include "ui/SceneChecks.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "utils/Fonts.h"
#include "worlds/Modification.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// The window as the player sees it, with a tooltip open, kept as pictures beside the build.
class PlayerDialogSceneTest : public test::PlayerDialogFixture {
protected:
    // Draws a frame first, so the picture holds the state the test has just set up. Only the
    // existence of the file is checked; its content is there for a person to look at.
    void keep(const std::string& name) {
        SCOPED_TRACE(name);
        frame();
        EXPECT_TRUE(std::filesystem::exists(scene::savePicture(stage, name)));
    }
    void fill() {
        // Only the upper half is set here, so a durability can be added with a bitwise or. In the
        // next line the division binds tighter: a durability of 200 would put 100 into the lower
        // half.
        const auto skillful = int32_t(uint32_t(Modification::SKILLFUL->id) << 16);
        inventory.items[0] = stack(Item::IRON_SWORD, 1, skillful | Item::IRON_SWORD->durability / 2);
        inventory.items[1] = stack(Item::WOOD_PICKAXE, 1, Item::WOOD_PICKAXE->durability);
        inventory.items[2] = stack(Item::ITEMS[259], 37);
        inventory.items[3] = stack(Item::BAILER, 1, 6);
        inventory.items[12] = stack(Item::ARROW, 50);
        inventory.items[20] = stack(Item::GNOME_GLASSES);
        inventory.armors[0] = worn(Item::LEATHER_HELMET);
        inventory.armors[1] = worn(Item::LEATHER_CHAINMAIL);
        // A durability of 0 makes this piece broken, so the window also has a broken item to draw.
        inventory.armors[2] = worn(Item::LEATHER_GREAVES, 0);
        inventory.projectiles[0] = stack(Item::ARROW, 24);
    }
    // Every text of the window where it belongs while no tooltip covers any, then the tooltip of
    // the slot the pointer goes to, whole on the stage with its texts.
    void expectShownWithTooltipOf(PlayerDialogUI& window, const UI& slot, const std::string& picture) {
        // The pointer goes to the stage's corner, away from the slots, and the frame lets a
        // tooltip from an earlier step disappear.
        move(4, 4);
        frame();
        EXPECT_FALSE(window.toolTip().visible());
        scene::expectOnStage(stage, window.backgroundPanel(), "the body");
        // Small CJK glyphs at 12 pixels keep few pixels of the pure text colour.
        EXPECT_GE(scene::expectTextsShown(stage, window, 2), 9);
        auto at = centreOf(slot);
        move(at.x, at.y);
        // Saving also draws the frame in which the tooltip appears after the move, so it has to
        // come before the tooltip is checked.
        keep(picture);
        ASSERT_TRUE(window.toolTip().visible());
        scene::expectOnStage(stage, window.toolTip(), "the tooltip");
        EXPECT_GE(scene::expectTextsShown(stage, window.toolTip(), 4), 2);
    }
};

TEST_F(PlayerDialogSceneTest, WindowWithAnItemTooltipInEnglishRussianAndChinese) {
    // Filled once for all three languages: each new window shows the same inventory.
    fill();
    for (const char* code : {"en", "ru", "zh"}) {
        SCOPED_TRACE(code);
        // Set before the window is opened, so that its texts are made in this language.
        useLanguage(code);
        auto window = openWindow();
        auto& panel = window->inventoryPanel();
        expectShownWithTooltipOf(*window, panel.slot(0), std::string("inventory-window-") + code + ".png");
        EXPECT_FALSE(window->toolTip().shownGeneralText());
        // A stack in hand refused by the body armour slot, over an empty ammunition slot, which
        // explains itself.
        clickOn(panel.slot(0));
        clickOn(panel.slot(51));  // refused, with the hint of that slot
        // Gives the hint time to fade in before its alpha is read.
        run(400);
        EXPECT_GT(window->hint().alpha(), 0.9);
        expectShownWithTooltipOf(*window, panel.slot(57), std::string("inventory-window-holding-") + code + ".png");
        EXPECT_TRUE(window->movingItemViewer().visible());
        // Puts the sword back where it came from; otherwise the next language would start with the
        // first slot empty and have no item tooltip to show there.
        clickOn(panel.slot(0));
        window->dispose();
    }
    useLanguage("en");
}

TEST_F(PlayerDialogSceneTest, CraftingAndRepairPagesInEnglishAndThai) {
    // The recipes must exist before a crafting panel is opened on them.
    Recipe::staticInit();
    inventory.items[0] = stack(Item::WOOD, 14);
    inventory.items[1] = worn(Item::WOOD_PICKAXE, 20);
    // The pickaxe and the sword are given a set durability, while wood and stone come as plain
    // stacks, so the inventory has both tools and materials for the two pages.
    inventory.items[2] = stack(Item::STONE, 30);
    inventory.items[3] = worn(Item::IRON_SWORD, 90);
    for (const char* code : {"en", "ti"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        auto window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(Recipe::WORKBENCH_UTILITY);
        CraftingPanelUI& panel = *window->craftingPanel();
        frame();
        // Takes the pointer off the panel, so that no tooltip covers a text while the texts are
        // counted.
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
        // Switches the same window to the repair page; the frame after it draws that page before
        // its texts are looked for.
        clickOn(panel.categoryTab(CraftingPanelUI::REPAIR_CATEGORY));
        frame();
        EXPECT_GE(scene::expectTextsShown(stage, panel.repairPage(), 2), 3);
        keep(std::string("crafting-repair-") + code + ".png");
        window->dispose();
    }
    useLanguage("en");
}

// Every text the craft button can show fits on it, in every language, at its size.
TEST_F(PlayerDialogSceneTest, EveryCraftButtonTextFitsTheButtonInEveryLanguage) {
    Recipe::staticInit();
    // Pairs each text with its font size. The test puts both on the button itself instead of
    // bringing the panel into each state, so a size changed in the panel must be changed here as
    // well.
    const std::pair<const char*, double> looks[] = {
        {"ui_btn_craft_create", 18},
        {"ui_btn_craft_buy", 18},
        {"ui_btn_craft_lack_resources", 11},
        {"ui_btn_craft_lack_gold", 13},
        {"ui_btn_craft_required_workbench", 11},
        {"ui_btn_craft_required_anvil", 11},
        {"ui_btn_craft_required_alchemical", 11},
        {"ui_btn_craft_required_techno_workbench", 11},
        {"ui_btn_craft_required_techno_alchemical", 11},
    };
    for (const char* code : {"en", "ru", "fr", "es", "vi", "ti", "zh"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        auto window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(Recipe::HAND_UTILITY);
        ButtonUI& button = window->craftingPanel()->craftButton();
        for (auto [key, size] : looks) {
            SCOPED_TRACE(key);
            button.setTextFont(Fonts::ZANTROKE, size, 0xFFFFFF);
            button.setText(Text::getValue(key));
            frame();
            auto& field = button.label().textField();
            // Checked besides the size, because a text whose letters the font lacks could still be
            // small enough to fit.
            EXPECT_EQ(field.unknownGlyphCount(), 0);
            EXPECT_LE(field.textWidth(), button.width());
            EXPECT_LE(field.textHeight(), button.height());
        }
        window->dispose();
    }
    useLanguage("en");
}

// Every recipe's name fits its row beside its ingredients, in every language.
TEST_F(PlayerDialogSceneTest, EveryRecipeNameFitsItsRowInEveryLanguage) {
    Recipe::staticInit();
    for (const char* code : {"en", "ru", "fr", "es", "vi", "ti", "zh"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        auto window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(Recipe::TECHNO_WORKBENCH_UTILITY);
        CraftingPanelUI& panel = *window->craftingPanel();
        // One row is enough: it is filled with each recipe in turn. The cast is unchecked, so the
        // list must have at least one row and its rows must be of this type. The row belongs to
        // the window, so it is fetched anew for each language.
        auto& row = static_cast<RecipeListItemUI&>(*panel.recipeList().listItems()[0]);
        for (int category = 0; category < Recipe::CATEGORIES; ++category)
            for (const Recipe* recipe : Recipe::list(category)) {
                SCOPED_TRACE(recipe->craftedItem.item->name);
                // The new data must be redrawn before the label is measured, or the sizes would be
                // those of the recipe before.
                row.setData(makeRecipeListData(*recipe, Recipe::TECHNO_WORKBENCH_UTILITY));
                row.updateNow();
                frame();
                auto& field = row.nameLabel().textField();
                EXPECT_LE(field.textWidth(), row.nameLabel().width());
                EXPECT_LE(field.textHeight(), row.nameLabel().height());
            }
        window->dispose();
    }
    useLanguage("en");
}

}  // namespace
}  // namespace tessaly
