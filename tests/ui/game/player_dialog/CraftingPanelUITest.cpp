/*
 * Checks the crafting panel of the player window: which recipes a station lists and makes, how a
 * craft takes from the inventory, and how worn items are repaired. A test first fills the
 * inventory, then calls open() with a station, picks a tab and a row, and clicks the button.
 * Results are read from the inventory, the statistics and the hints the panel sends out. Some
 * tests call craft() directly, because it has to refuse by itself what the button already blocks.
 * The repair tests build on the same fixture through the panel's repair tab.
 */
#include "ui/game/player_dialog/CraftingPanelUI.h"

#include <gtest/gtest.h>

#include <map>

#include "Statistics.h"
#include "platform/Timer.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"

namespace tessaly {
namespace {

class CraftingPanelUITest : public test::CraftingWindowFixture {
protected:
    // Collects the hints of every window opened in a test; open() does not clear it, so the
    // comparisons cover the whole test so far.
    std::vector<std::string> hints;

    // May be called again within a test to change station: the former window is disposed of first,
    // while the inventory stays as it is. Tests that alter the inventory directly call it
    // afterwards, so that the new window is built from the new contents.
    CraftingPanelUI& open(int utility) {
        if (window) window->dispose();
        window = UI::create<PlayerDialogUI>(app.get());
        window->showCraftingPanel(utility);
        window->craftingPanel()->showHintSignal().add(this, [this](const std::string& h) { hints.push_back(h); });
        frame();
        return panel();
    }
    CraftingPanelUI& panel() { return *window->craftingPanel(); }
    void clickTab(int category) {
        clickOn(panel().categoryTab(category));
        frame();
    }
    // Brings the result's row into view and clicks it.
    void chooseRow(const Item* result) {
        auto& rows = panel().recipeRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->craftedItem->item != result) continue;
            auto& list = panel().recipeList();
            // Picks the first row to show so that the wanted one is in view. With 7 widgets and 12
            // rows, row 9 gives min(9, 5) = 5 and row 2 gives 2. With fewer rows than widgets the
            // difference is negative and becomes 0; the casts to int keep it from wrapping around
            // as an unsigned number.
            const int first = std::max(0, std::min(int(i), int(rows.size()) - RecipeListUI::ROWS));
            // Scrolls with nothing selected (-1), so the choice is made by the click below and not
            // by this call.
            list.setSelection({first, -1});
            frame();
            // Widgets are counted from the first row shown: row 9 with 5 at the top is widget 4.
            clickOn(*list.listItems()[i - size_t(first)]);
            frame();
            return;
        }
        // Ends the helper only, as it returns from this function; the calling test goes on.
        FAIL() << "no row for item " << result->id;
    }
    void clickCraft() {
        clickOn(panel().craftButton());
        frame();
    }
    // Gives the row's place in the whole list, not among the widgets in view, or -1 if the current
    // tab does not list the item.
    int rowOf(const Item* result) const {
        auto& rows = window->craftingPanel()->recipeRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->craftedItem->item == result) return int(i);
        return -1;
    }
};

TEST_F(CraftingPanelUITest, CraftingTakesEightWoodFromFiveAndTenAndCountsTheCraft) {
    // The workbench needs 8: slot 0 gives its 5 and slot 1 the other 3, so 7 of the 15 remain.
    inventory.items[0] = stack(Item::WOOD, 5);
    inventory.items[1] = stack(Item::WOOD, 10);
    open(Recipe::HAND_UTILITY);
    EXPECT_EQ(panel().currentCategory(), Recipe::CONSUMABLES_CATEGORY);
    EXPECT_EQ(window->secondCaption().text(), Text::getValue("ui_lbl_item_consumables"));
    clickTab(Recipe::DECORS_CATEGORY);
    EXPECT_EQ(window->secondCaption().text(), Text::getValue("ui_lbl_item_decor"));
    chooseRow(Item::WORKBENCH);
    ASSERT_EQ(panel().currentRecipe()->craftedItem->item, Item::WORKBENCH);
    EXPECT_TRUE(panel().craftButton().enabled());
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_create"));
    // The label shows the amount needed, 8, not the 15 held; whether enough is held shows in its
    // colour.
    EXPECT_EQ(panel().ingredientViewer(0).countLabel().text(), "8");
    EXPECT_EQ(panel().ingredientViewer(0).countLabel().fontColor(), IngredientViewerUI::HELD_COLOR);

    clickCraft();
    EXPECT_EQ(inventory.count(Item::WOOD), 7);
    EXPECT_EQ(inventory.count(Item::WORKBENCH), 1);
    // The lowest slot gives first; the workbench takes the first free slot, and shows there.
    EXPECT_EQ(inventory.items[0]->item, Item::WORKBENCH);
    EXPECT_EQ(inventory.items[1]->count, 7);
    EXPECT_EQ(window->inventoryPanel().slot(0).itemStack(), inventory.items[0]);
    EXPECT_EQ(statistics.craftedItemCount, 1);
    // A craft that succeeds sends no hint.
    EXPECT_TRUE(hints.empty());

    // Seven left: the button follows at once, the row keeps its place until a tab is chosen.
    EXPECT_FALSE(panel().craftButton().enabled());
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_lack_resources"));
    EXPECT_EQ(panel().ingredientViewer(0).countLabel().fontColor(), IngredientViewerUI::SHORT_COLOR);
    const int place = rowOf(Item::WORKBENCH);
    // The row is marked as short of wood although the list has not been sorted again.
    EXPECT_TRUE(panel().recipeRows()[size_t(place)]->lackResources);
    panel().craft();  // a click that got past the button changes nothing
    EXPECT_EQ(inventory.count(Item::WOOD), 7);
    EXPECT_EQ(hints, std::vector<std::string>{Text::getValue("ui_hint_lack_resources")});
}

TEST_F(CraftingPanelUITest, ARecipeOfAStationIsListedButRefusedByHand) {
    // Enough wood for the pickaxe, so the station is the only thing missing: `available` is false
    // while `lackResources` is false too.
    inventory.items[0] = stack(Item::WOOD, 20);
    open(Recipe::HAND_UTILITY);
    clickTab(Recipe::TOOLS_CATEGORY);
    // Craftable rows first: the wooden pickaxe, a workbench's, comes after them.
    const auto& rows = panel().recipeRows();
    // Once a row that cannot be made has been seen, a craftable one after it breaks the order.
    bool seenOther = false;
    for (const auto& row : rows) {
        if (!row->craftable()) seenOther = true;
        else EXPECT_FALSE(seenOther) << "a craftable row after one that is not";
    }
    chooseRow(Item::WOOD_PICKAXE);
    // Belongs to the window now open, so it is not read after the open() further down, which
    // disposes of that window.
    const auto& chosen = *panel().currentRecipe();
    EXPECT_FALSE(chosen.available);
    EXPECT_FALSE(chosen.lackResources);
    EXPECT_FALSE(panel().craftButton().enabled());
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_required_workbench"));
    // Calling it past the disabled button must leave both the wood and the result count unchanged.
    panel().craft();
    EXPECT_EQ(inventory.count(Item::WOOD), 20);
    EXPECT_EQ(inventory.count(Item::WOOD_PICKAXE), 0);

    // The same recipe at a workbench is made.
    open(Recipe::WORKBENCH_UTILITY);
    clickTab(Recipe::TOOLS_CATEGORY);
    chooseRow(Item::WOOD_PICKAXE);
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_create"));
    clickCraft();
    EXPECT_EQ(inventory.count(Item::WOOD_PICKAXE), 1);
    // 20 less the 8 the pickaxe costs.
    EXPECT_EQ(inventory.count(Item::WOOD), 12);
}

TEST_F(CraftingPanelUITest, CraftableRowsComeFirstLastMadeFirstAndTheOthersFollowInTheBooksOrder) {
    inventory.items[0] = stack(Item::WOOD, 20);
    inventory.items[1] = stack(Item::COBBLESTONE, 10);  // a furnace, but only at a workbench
    open(Recipe::HAND_UTILITY);
    clickTab(Recipe::DECORS_CATEGORY);
    const auto& rows = panel().recipeRows();
    ASSERT_GE(rows.size(), 5u);
    // Workbench and ladder can be made from the wood held and lead the list; the other three
    // cannot be made here.
    const Item* expected[] = {Item::WORKBENCH, Item::LADDER, Item::IRON_LADDER, Item::FURNACE, Item::ANVIL};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rows[i]->craftedItem->item, expected[i]) << i;
    EXPECT_TRUE(rows[1]->craftable());
    EXPECT_FALSE(rows[3]->craftable());
    // The materials for the furnace are held, yet it stands among the later rows: the order goes
    // by craftable(), which also asks for the right station.
    EXPECT_FALSE(rows[3]->lackResources);
    // However many recipes a tab has, seven row widgets show them.
    EXPECT_EQ(panel().recipeList().listItems().size(), size_t(RecipeListUI::ROWS));
    // Sixty rows, and still the same seven widgets: the list moves its rows through them rather
    // than making one for each.
    open(Recipe::SHOP_UTILITY);
    EXPECT_EQ(panel().recipeRows().size(), 60u);
    EXPECT_EQ(panel().recipeList().listItems().size(), size_t(RecipeListUI::ROWS));
}

TEST_F(CraftingPanelUITest, StationsMakeTheirOwnRecipesAndThoseTheyStandFor) {
    struct Case {
        int utility, required;
        bool makes;
    };
    // The relation runs one way only. The mechanical station makes the alchemical table's recipes
    // but not the reverse, and the techno workbench covers workbench and anvil but not the
    // alchemical table.
    const Case cases[] = {
        {Recipe::HAND_UTILITY, Recipe::HAND_UTILITY, true},
        {Recipe::WORKBENCH_UTILITY, Recipe::HAND_UTILITY, true},
        {Recipe::WORKBENCH_UTILITY, Recipe::ANVIL_UTILITY, false},
        {Recipe::TECHNO_WORKBENCH_UTILITY, Recipe::WORKBENCH_UTILITY, true},
        {Recipe::TECHNO_WORKBENCH_UTILITY, Recipe::ANVIL_UTILITY, true},
        {Recipe::TECHNO_WORKBENCH_UTILITY, Recipe::ALCHEMICAL_TABLE_UTILITY, false},
        {Recipe::MECHANICAL_UTILITY, Recipe::ALCHEMICAL_TABLE_UTILITY, true},
        {Recipe::ALCHEMICAL_TABLE_UTILITY, Recipe::MECHANICAL_UTILITY, false},
        {Recipe::ANVIL_UTILITY, Recipe::WORKBENCH_UTILITY, false},
    };
    // Asked without a window; the rest of the test looks at how the panel shows the same rule.
    for (const Case& c : cases) EXPECT_EQ(stationMakes(c.utility, c.required), c.makes) << c.utility << " " << c.required;

    // An anvil recipe at a plain workbench names the anvil and still shows what is held.
    inventory.items[0] = stack(Item::IRON_BAR, 6);
    open(Recipe::WORKBENCH_UTILITY);
    clickTab(Recipe::TOOLS_CATEGORY);
    chooseRow(Item::IRON_PICKAXE);
    EXPECT_FALSE(panel().craftButton().enabled());
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_required_anvil"));
    // Six bars cover the first ingredient and nothing held covers the second. The colours report
    // this even though the station already rules the recipe out. The recipe has two ingredients,
    // so the third viewer is hidden.
    EXPECT_EQ(panel().ingredientViewer(0).countLabel().fontColor(), IngredientViewerUI::HELD_COLOR);
    EXPECT_EQ(panel().ingredientViewer(1).countLabel().fontColor(), IngredientViewerUI::SHORT_COLOR);
    EXPECT_FALSE(panel().ingredientViewer(2).visible());
}

TEST_F(CraftingPanelUITest, SpecialTabsStandAtTheFirstTabsPlaceAndOnlyTheShopShowsOne) {
    struct Case {
        int utility, category;
    };
    const Case cases[] = {
        {Recipe::HAND_UTILITY, Recipe::CONSUMABLES_CATEGORY},       {Recipe::WORKBENCH_UTILITY, Recipe::DECORS_CATEGORY},
        {Recipe::ANVIL_UTILITY, Recipe::TOOLS_CATEGORY},            {Recipe::ALCHEMICAL_TABLE_UTILITY, Recipe::CONSUMABLES_CATEGORY},
        {Recipe::MECHANICAL_UTILITY, Recipe::CONSUMABLES_CATEGORY}, {Recipe::TECHNO_WORKBENCH_UTILITY, Recipe::ARMORS_CATEGORY},
        {Recipe::SHOP_UTILITY, Recipe::SHOP_CATEGORY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utility);
        // Each pass replaces the window of the pass before, so every station starts from a newly
        // opened panel.
        open(c.utility);
        EXPECT_EQ(panel().currentCategory(), c.category);
        EXPECT_TRUE(panel().categoryTab(c.category).selected());
        // The window opens with the tab's first row chosen.
        ASSERT_TRUE(panel().currentRecipe());
        // Compares the row objects themselves, so the page and the list must share one row, not
        // two equal ones.
        EXPECT_EQ(panel().currentRecipe(), panel().recipeRows()[0]);
        EXPECT_EQ(panel().recipeList().selectedIndex(), 0);
        for (int i = 0; i < CraftingPanelUI::TABS; ++i) {
            // Relies on the special categories being numbered without a gap between these two
            // constants; a category added in between would count as special.
            const bool special = i >= Recipe::MACHINERY_CATEGORY && i <= Recipe::TECHNO_WORKBENCH_CATEGORY;
            // Ordinary tabs stand 42 apart, so tab 3 is at 126, and repair has a fixed place at
            // 257. The special ones all share place 0 with the first tab, so they must not be
            // visible together with it.
            const int x = special ? 0 : i == CraftingPanelUI::REPAIR_CATEGORY ? 257 : 42 * i;
            EXPECT_EQ(panel().categoryTab(i).x(), x) << i;
            // The shop shows its own tab and nothing else; every other station shows all tabs that
            // are not special, repair included.
            const bool shown = c.utility == Recipe::SHOP_UTILITY ? i == Recipe::SHOP_CATEGORY : !special;
            EXPECT_EQ(panel().categoryTab(i).visible(), shown) << i;
        }
    }
}

TEST_F(CraftingPanelUITest, TheShopSellsForGoldBars) {
    inventory.items[4] = stack(Item::GOLD_BAR, 3);
    open(Recipe::SHOP_UTILITY);
    EXPECT_EQ(window->secondCaption().text(), Text::getValue("ui_lbl_item_shop"));
    // Every shop row must be available and cost gold bars alone, whichever goods it offers.
    for (const auto& row : panel().recipeRows()) {
        EXPECT_TRUE(row->available);
        ASSERT_EQ(row->ingredients->size(), 1u);
        EXPECT_EQ((*row->ingredients)[0].item, Item::GOLD_BAR);
    }
    chooseRow(Item::SCROLL_TELEPORT);
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_buy"));
    clickCraft();
    EXPECT_EQ(inventory.count(Item::SCROLL_TELEPORT), 1);
    // The scroll costs one of the three bars.
    EXPECT_EQ(inventory.count(Item::GOLD_BAR), 2);

    // The slot is emptied behind the window's back, so the shop is opened again to read it.
    inventory.items[4] = nullptr;
    open(Recipe::SHOP_UTILITY);
    chooseRow(Item::SCROLL_TELEPORT);
    EXPECT_FALSE(panel().craftButton().enabled());
    // In the shop a shortage is worded as missing gold, not with the general text used at other
    // stations.
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_lack_gold"));
}

TEST_F(CraftingPanelUITest, AResultThatDoesNotFitIsRefusedAndNothingIsUsed) {
    // All 45 slots hold 50 wood. Paying 8 would leave 42 in the first slot and free none, so the
    // workbench has no place even after the payment.
    for (size_t i = 0; i < inventory.items.size(); ++i) inventory.items[i] = stack(Item::WOOD, 50);
    open(Recipe::HAND_UTILITY);
    clickTab(Recipe::DECORS_CATEGORY);
    chooseRow(Item::WORKBENCH);
    // The wood suffices and the click goes through; the refusal comes from the craft itself, which
    // must find out about the space before it takes anything.
    clickCraft();
    EXPECT_EQ(hints, std::vector<std::string>{Text::getValue("ui_hint_not_enough_space")});
    EXPECT_EQ(inventory.count(Item::WOOD), 45 * 50);
    EXPECT_EQ(statistics.craftedItemCount, 0);
}

// Exactly the 8 wood needed is held, and all of it goes onto the pointer.
TEST_F(CraftingPanelUITest, WoodLiftedOntoThePointerIsNotThereToCraftWith) {
    inventory.items[0] = stack(Item::WOOD, 8);
    open(Recipe::HAND_UTILITY);
    clickTab(Recipe::DECORS_CATEGORY);
    chooseRow(Item::WORKBENCH);
    clickOn(window->inventoryPanel().slot(0));  // lifted
    frame();
    ASSERT_TRUE(window->itemMoving());
    // Lifting the wood did not change the button, which still offers to create. The inventory
    // therefore has to be counted again in craft().
    EXPECT_EQ(panel().craftButton().text(), Text::getValue("ui_btn_craft_create"));
    panel().craft();
    EXPECT_EQ(hints, std::vector<std::string>{Text::getValue("ui_hint_lack_resources")});
    // The stack on the pointer is not used as payment either.
    EXPECT_EQ(window->heldStack()->count, 8);
}

TEST_F(CraftingPanelUITest, TheChosenRecipeStaysAcrossTabsAndIsFoundAgainOnItsOwn) {
    // Enough for one pickaxe and no more.
    inventory.items[0] = stack(Item::WOOD, 8);
    open(Recipe::WORKBENCH_UTILITY);
    clickTab(Recipe::TOOLS_CATEGORY);
    chooseRow(Item::WOOD_PICKAXE);
    clickTab(Recipe::BLOCKS_CATEGORY);
    EXPECT_EQ(panel().currentRecipe()->craftedItem->item, Item::WOOD_PICKAXE);
    // The new tab has no such row, so the list selects nothing, while the panel keeps the recipe
    // by itself.
    EXPECT_EQ(panel().recipeList().selectedIndex(), -1);
    EXPECT_EQ(panel().itemNameLabel().text(), Item::WOOD_PICKAXE->name);
    clickCraft();  // still acts on the pickaxe
    EXPECT_EQ(inventory.count(Item::WOOD_PICKAXE), 1);

    clickTab(Recipe::TOOLS_CATEGORY);
    // The craft used up the wood, so the row may now stand elsewhere among those that cannot be
    // made; its place is looked up instead of assumed.
    const int index = rowOf(Item::WOOD_PICKAXE);
    EXPECT_EQ(panel().recipeList().selectedIndex(), index);
    const int first = panel().recipeList().itemIndex();
    // Selecting is not enough: the list must also have scrolled so that the row lies within the
    // seven shown from `first` on.
    EXPECT_LE(first, index);
    EXPECT_LT(index, first + RecipeListUI::ROWS);
}

// The hint's fading and the scroll buttons' repeats are timers of the frame loop's own queue, fired
// between frames on its thread; the window leaves none of them behind.
TEST_F(CraftingPanelUITest, ItsTimersRunOnTheFrameLoopsQueueAndEndWithTheWindow) {
    // The queue is shared, so the test compares with the count at the start and does not expect it
    // to be zero.
    const size_t before = platform::Timers::shared().pending();
    open(Recipe::WORKBENCH_UTILITY);
    // More than ten rows leave the list several steps to scroll; with fewer it could reach its end
    // before a repeat was proved.
    ASSERT_GT(panel().recipeRows().size(), size_t(RecipeListUI::ROWS) + 3);
    panel().craft();  // nothing held: refused with a hint, which fades on a timer
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_GT(platform::Timers::shared().pending(), before);

    // Held down, the scroll bar's down button moves the list row after row as frames go by.
    auto at = centreOf(panel().recipeScroll().downButton());
    // The pointer is brought over the button before it is pressed, and no release is ever sent, so
    // the button stays held until the window goes.
    move(at.x, at.y);
    pointer(platform::PointerKind::LEFT_DOWN, at.x, at.y);
    frame();
    const int first = panel().recipeList().itemIndex();
    run(1500);
    // One press alone could move the list by a single row; going further shows that holding
    // repeats it.
    EXPECT_GT(panel().recipeList().itemIndex(), first + 1);

    std::map<std::string, UI*> elements;
    window->setElementsForTutorial(elements);
    // Looking up a name the window did not fill in adds a null entry, so a missing element fails
    // the comparison instead of throwing.
    EXPECT_EQ(elements["craftButton"], &panel().craftButton());
    EXPECT_EQ(elements["recipeList"], &panel().recipeList());
    EXPECT_EQ(elements["repairList"], &panel().repairList());
    ASSERT_NE(elements["categoryTabs"], nullptr);
    // The entry for the tabs is the panel that holds them, not any single tab.
    EXPECT_EQ(elements["categoryTabs"], panel().categoryTab(0).parent());

    window->dispose();  // with the button still held and the hint still shown
    // Releases the test's reference before counting, so that timers ended only by destruction are
    // gone as well.
    window.reset();
    EXPECT_EQ(platform::Timers::shared().pending(), before);
}

// --- repair ---

class RepairListTest : public CraftingPanelUITest {
protected:
    // Repair is a tab like the others and is reached here without any station.
    CraftingPanelUI& openRepair() {
        open(Recipe::HAND_UTILITY);
        clickTab(CraftingPanelUI::REPAIR_CATEGORY);
        return panel();
    }
    // Counts widgets, not rows. The two agree as long as the list is at its top, as it is in these
    // tests, which never scroll it.
    RepairListItemUI& rowWidget(size_t i) {
        return static_cast<RepairListItemUI&>(*panel().repairList().listItems()[i]);
    }
};

TEST_F(RepairListTest, WornStacksOfEverySlotAreListedLowestFirst) {
    // The slots are filled out of order on purpose: the list must come out by durability, 0, 20,
    // 30, 35, whatever part of the inventory a stack lies in.
    inventory.items[44] = worn(Item::WOOD_PICKAXE, 35);
    inventory.items[3] = worn(Item::IRON_PICKAXE);  // whole: not listed
    inventory.items[5] = stack(Item::WOOD, 2);      // does not wear
    inventory.armors[0] = worn(Item::IRON_HELMET, 20);
    inventory.socialArmors[2] = worn(Item::LEATHER_HELMET, 30);
    inventory.items[9] = worn(Item::IRON_PICKAXE, 0);  // broken counts as worn
    openRepair();
    EXPECT_FALSE(panel().recipePage().visible());
    EXPECT_TRUE(panel().repairPage().visible());
    EXPECT_EQ(window->secondCaption().text(), Text::getValue("ui_lbl_craft_repair"));
    EXPECT_EQ(panel().repairMessage().text(), Text::getValue("ui_lbl_repair_desc"));
    const auto& rows = panel().repairRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->repairedItem, inventory.items[9]);
    EXPECT_EQ(rows[1]->repairedItem, inventory.armors[0]);
    EXPECT_EQ(rows[2]->repairedItem, inventory.socialArmors[2]);
    EXPECT_EQ(rows[3]->repairedItem, inventory.items[44]);
    EXPECT_EQ(rows[3]->materialItem, Item::WOOD);
    // The 2 wood in slot 5 are enough to allow a repair of the wooden pickaxe; no iron is held, so
    // the iron one is refused.
    EXPECT_TRUE(rows[3]->canRepairForMaterials);
    EXPECT_FALSE(rows[0]->canRepairForMaterials);
    EXPECT_FALSE(rowWidget(0).repairButton().enabled());
    EXPECT_TRUE(rowWidget(3).repairButton().enabled());
}

TEST_F(RepairListTest, APartialRepairUsesEveryUnitAndTheRowStays) {
    inventory.items[0] = worn(Item::WOOD_PICKAXE, 35);
    inventory.items[1] = stack(Item::WOOD, 2);
    openRepair();
    ASSERT_EQ(panel().repairRows().size(), 1u);
    EXPECT_EQ(panel().repairRows()[0]->requiredMaterialCount, 4);
    // The button shows how many units a full repair takes, 4, not the 2 that are held.
    EXPECT_EQ(rowWidget(0).repairButton().label().text(), "4");
    clickOn(rowWidget(0).repairButton());
    frame();
    // Each wood restores 10, so two raise 35 to 55 and the need falls from 4 to 2.
    EXPECT_EQ(inventory.items[0]->durability(), 55);
    EXPECT_EQ(inventory.count(Item::WOOD), 0);
    EXPECT_TRUE(statistics.repairedItem);
    ASSERT_EQ(panel().repairRows().size(), 1u);
    EXPECT_EQ(panel().repairRows()[0]->requiredMaterialCount, 2);
    // The row stays because the item is still worn, but with no wood left its button is disabled.
    EXPECT_FALSE(rowWidget(0).repairButton().enabled());
}

TEST_F(RepairListTest, AFullRepairTakesTheMaterialHeldMostAndRemovesTheRow) {
    inventory.items[0] = worn(Item::IRON_PICKAXE, 40);
    inventory.items[1] = stack(Item::IRON_ORE, 1);
    inventory.items[2] = stack(Item::IRON_BAR, 3);
    openRepair();
    ASSERT_EQ(panel().repairRows().size(), 1u);
    // Not read after the click, since the finished repair takes this row off the list.
    const auto& row = *panel().repairRows()[0];
    // Either ore or bars could serve; three bars outnumber the single ore.
    EXPECT_EQ(row.materialItem, Item::IRON_BAR);
    EXPECT_EQ(row.requiredMaterialCount, 2);
    clickOn(rowWidget(0).repairButton());
    frame();
    EXPECT_EQ(inventory.items[0]->durability(), Item::IRON_PICKAXE->durability);
    // Two of the three bars are used, and the ore is not touched to make up any part.
    EXPECT_EQ(inventory.count(Item::IRON_BAR), 1);
    EXPECT_EQ(inventory.count(Item::IRON_ORE), 1);
    EXPECT_TRUE(panel().repairRows().empty());
}

TEST_F(RepairListTest, MaterialLiftedAwayIsAskedForAndAThrownStackLeavesTheList) {
    inventory.items[0] = worn(Item::WOOD_PICKAXE, 35);
    inventory.items[1] = stack(Item::WOOD, 2);
    inventory.items[2] = worn(Item::IRON_PICKAXE, 100);
    openRepair();
    // The rows stay as they were built when the wood was still in its slot, so the repair button
    // can be clicked and the repair itself has to notice that the material is gone.
    clickOn(window->inventoryPanel().slot(1));  // the wood onto the pointer
    frame();
    ASSERT_EQ(panel().repairRows().size(), 2u);
    ASSERT_EQ(panel().repairRows()[0]->repairedItem, inventory.items[0]);
    clickOn(rowWidget(0).repairButton());
    frame();
    EXPECT_EQ(hints, std::vector<std::string>{Text::getValue("ui_hint_required_for_repairs", Item::WOOD->name)});
    EXPECT_EQ(inventory.items[0]->durability(), 35);
    // A refused repair must not be counted in the statistics.
    EXPECT_FALSE(statistics.repairedItem);

    // Dropping the wood back and throwing the iron pickaxe out leaves only the wooden one.
    clickOn(window->inventoryPanel().slot(1));
    frame();
    clickOn(window->inventoryPanel().slot(2));
    frame();
    // Clicking outside the window with a stack on the pointer throws it into the world, and the
    // repair list is then made again from what is left.
    click(2, 2);  // the dimmed area
    frame();
    ASSERT_EQ(panel().repairRows().size(), 1u);
    EXPECT_EQ(panel().repairRows()[0]->repairedItem, inventory.items[0]);
    // With the wood back in its slot, the remaining row can be repaired again.
    EXPECT_TRUE(panel().repairRows()[0]->canRepairForMaterials);
}

}  // namespace
}  // namespace tessaly
