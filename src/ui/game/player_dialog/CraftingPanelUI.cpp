/*
 * Lists either the recipes of the chosen tab or the items to repair, and carries out the crafting
 * or mending asked for there. Control starts in setUtility, which selects a tab; its SELECT event
 * leads to onTabSelected, which swaps the two pages and rebuilds the list of the visible one.
 * Choosing a recipe row stores it in _currentRecipeItem, which the lower area and craft() work
 * from. Crafting and repairing change the player's inventory first, then refresh the rows, and
 * then signal the change.
 */
#include "ui/game/player_dialog/CraftingPanelUI.h"

#include <algorithm>

#include "Context.h"
#include "Game.h"
#include "Statistics.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/UIStyle.h"
#include "ui/game/player_dialog/SidePanelParts.h"
#include "utils/Fonts.h"
#include "worlds/Crafting.h"
#include "worlds/Item.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

using platform::display::Event;

namespace {
constexpr int LIST_X = 0;
constexpr int LIST_Y = 46;
// The last row counts with its own height and not with the pitch, so no gap is added below it.
constexpr int LIST_HEIGHT = RecipeListUI::ROW_PITCH * (RecipeListUI::ROWS - 1) + RecipeListItemUI::HEIGHT;
constexpr int SCROLL_X = LIST_X + RecipeListItemUI::WIDTH + 2;
constexpr int LOWER_Y = LIST_Y + LIST_HEIGHT + 6;

// The button's text and size for the chosen recipe; an empty key leaves it enabled.
struct CraftButtonLook {
    const char* key;
    double size;
    bool enabled;
};

// The station is judged before the resources: a row that is not available names the station it
// needs, even if ingredients are short as well. Only an available row with no shortage enables the
// button.
CraftButtonLook craftButtonLook(const RecipeListData& row) {
    const bool shop = row.requiredUtility == Recipe::SHOP_UTILITY;
    if (row.available) {
        if (row.lackResources) return shop ? CraftButtonLook{"ui_btn_craft_lack_gold", 13, false}
                                           : CraftButtonLook{"ui_btn_craft_lack_resources", 11, false};
        return {shop ? "ui_btn_craft_buy" : "ui_btn_craft_create", 18, true};
    }
    switch (row.requiredUtility) {
        case Recipe::WORKBENCH_UTILITY: return {"ui_btn_craft_required_workbench", 11, false};
        case Recipe::ANVIL_UTILITY: return {"ui_btn_craft_required_anvil", 11, false};
        case Recipe::ALCHEMICAL_TABLE_UTILITY: return {"ui_btn_craft_required_alchemical", 11, false};
        case Recipe::TECHNO_WORKBENCH_UTILITY: return {"ui_btn_craft_required_techno_workbench", 11, false};
        // Takes in every utility without a case above, so a new station needs its own case or it
        // shows this text.
        default: return {"ui_btn_craft_required_techno_alchemical", 11, false};
    }
}

std::shared_ptr<BrownScrollBarUI> scrollBesideList(UI* page, ListBoxUI& list) {
    auto bar = UI::create<BrownScrollBarUI>(page, SCROLL_X, LIST_Y);
    // Puts the lower edge of the down button level with the bottom of the list.
    bar->setDownButtonY(LIST_HEIGHT - BrownScrollBarUI::BUTTON_SIZE);
    list.setScroll(&bar->scrollBar());
    return bar;
}
}  // namespace

int CraftingPanelUI::preselectedCategory(int utility) {
    switch (utility) {
        case Recipe::WORKBENCH_UTILITY: return Recipe::DECORS_CATEGORY;
        case Recipe::ANVIL_UTILITY: return Recipe::TOOLS_CATEGORY;
        case Recipe::TECHNO_WORKBENCH_UTILITY: return Recipe::ARMORS_CATEGORY;
        case Recipe::SHOP_UTILITY: return Recipe::SHOP_CATEGORY;
        default: return Recipe::CONSUMABLES_CATEGORY;  // by hand, alchemical table, workshop
    }
}

void CraftingPanelUI::init() {
    // Without a game or player _inventory stays null; crafting and the repair methods test for
    // that before they use it.
    if (Context::game && Context::game->player) _inventory = Context::game->player->inventory;
    PanelUI::init();
    setSize(302, 456);
}

void CraftingPanelUI::addChildren() {
    PanelUI::addChildren();
    _tabStrip = UI::create<UI>(this);
    for (int i = 0; i < TABS; ++i) {
        // Categories past CONSUMABLES_CATEGORY share x = 0 with the first tab. That works because
        // setUtility decides which tabs are visible and shows the shop's tab alone.
        const int x = i == REPAIR_CATEGORY ? REPAIR_TAB_X : i <= Recipe::CONSUMABLES_CATEGORY ? TAB_PITCH * i : 0;
        auto tab = UI::create<TabButtonUI>(_tabStrip.get(), x, 0);
        tab->setGroupName(TAB_GROUP);
        tab->setImage(i == REPAIR_CATEGORY ? Images::TAB_CRAFT_REPAIR : Images::TAB_ITEM_CATEGORIES[size_t(i)]);
        tab->setSize(TAB_SIZE, TAB_SIZE);
        // Must stay an int: the SELECT listener reads it with any_cast<int>, which throws on
        // another type.
        tab->tag = i;
        _categoryTabs[size_t(i)] = tab;
    }

    _firstPanel = UI::create<UI>(this);
    _recipeList = UI::create<RecipeListUI>(_firstPanel.get(), LIST_X, LIST_Y);
    _recipeScroll = scrollBesideList(_firstPanel.get(), *_recipeList);
    _itemViewer = UI::create<ItemViewerUI>(_firstPanel.get(), 6, LOWER_Y + 6);
    _itemViewer->setAvailableHidden(true);
    _itemViewer->setDurabilityHidden(true);
    _itemViewer->setHideLessThanTwo(true);
    // The result, its name, the ingredients and the button stay hidden until showSelectedRecipe
    // has a row to show.
    _itemViewer->setVisible(false);
    _itemNameLabel = UI::create<LabelUI>(_firstPanel.get(), 44, LOWER_Y + 4);
    _itemNameLabel->setAutoSize(false);
    _itemNameLabel->setWordWrap(true);
    _itemNameLabel->setSize(110, 36);
    _itemNameLabel->setSystemFont("Verdana", TextUI::isThai() ? 12 : 10, 0xFFFFFF);
    _itemNameLabel->setFontBold(true);
    _itemNameLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _itemNameLabel->setVisible(false);
    for (size_t i = 0; i < _ingredientsViewers.size(); ++i) {
        _ingredientsViewers[i] = UI::create<IngredientViewerUI>(_firstPanel.get(), 6 + 41 * int(i), LOWER_Y + 48);
        _ingredientsViewers[i]->setVisible(false);
    }
    _craftButton = UI::create<ButtonUI>(_firstPanel.get(), 170, LOWER_Y + 18);
    _craftButton->setImage(Images::BUTTON_GAME_INVENTORY_GREEN_BIG);
    _craftButton->setSize(122, 59);
    _craftButton->setTextFont(Fonts::ZANTROKE, 18, 0xFFFFFF);
    _craftButton->setTextFilters(UIStyle::BLACK_STROKE_FILTER);
    // The longer refusals take two lines.
    _craftButton->label().setWordWrap(true);
    _craftButton->setVisible(false);

    _secondPanel = UI::create<UI>(this);
    _secondPanel->setVisible(false);
    _repairList = UI::create<RepairListUI>(_secondPanel.get(), LIST_X, LIST_Y);
    // A repair is asked for by a row's REPAIR_ITEM event, so this list needs no chosen row.
    _repairList->setSelectable(false);
    _repairScroll = scrollBesideList(_secondPanel.get(), *_repairList);
    _repairMessageLabel =
        side_panel_parts::descriptionLabel(_secondPanel.get(), 4, LOWER_Y + 8, 285, Text::getValue("ui_lbl_repair_desc"));
}

void CraftingPanelUI::addEventListeners() {
    PanelUI::addEventListeners();
    // One listener on the strip serves all tabs. The checks pass over events from other objects
    // and from a tab that is not selected.
    _tabsSelect.listen(*_tabStrip, Event::SELECT, [this](Event& e) {
        auto* tab = dynamic_cast<TabButtonUI*>(e.targetObject());
        if (tab && tab->selected() && tab->tag.has_value()) onTabSelected(std::any_cast<int>(tab->tag));
    });
    _recipeSelect.listen(*_recipeList, Event::SELECT, [this](Event& e) {
        // Only the list's own SELECT means that a row was chosen; one raised by a child is passed
        // over.
        if (e.target() != _recipeList.get()) return;
        const auto* row = _recipeList->selectedValueAs<RecipeListDataPtr>();
        if (!row || !*row) return;
        // Shares the row with _recipeListData, so updateShortages on the list also updates the
        // chosen recipe until the list is rebuilt.
        _currentRecipeItem = *row;
        showSelectedRecipe();
    });
    _craftClick.listen(*_craftButton, platform::display::MouseEvent::CLICK, [this](Event&) { craft(); });
    _repairRequest.listen(*_repairList, RepairItemEvent::REPAIR_ITEM, [this](Event& e) {
        onRepairItem(static_cast<RepairItemEvent&>(e).repairData);
    });
}

void CraftingPanelUI::dispose() {
    // The handlers use this panel and its children, so they are cut off before the base class
    // disposes of the panel.
    _tabsSelect.reset();
    _recipeSelect.reset();
    _craftClick.reset();
    _repairRequest.reset();
    _itemRemoved.disconnect();
    PanelUI::dispose();
}

void CraftingPanelUI::setUtility(int utility) {
    // Set before the tab is selected, because selecting it builds the rows with _utility.
    _utility = utility;
    categoryTab(preselectedCategory(utility)).setSelected(true);
    for (int i = 0; i < TABS; ++i) {
        const bool special = i == Recipe::MACHINERY_CATEGORY || i == Recipe::SHOP_CATEGORY || i == Recipe::TECHNO_WORKBENCH_CATEGORY;
        // A shop has the one category and nothing to repair.
        const bool shown = utility == Recipe::SHOP_UTILITY ? i == Recipe::SHOP_CATEGORY : !special;
        categoryTab(i).setVisible(shown);
    }
    // Comes after the tab has listed its rows, and replaces a choice that onTabSelected may have
    // restored.
    _recipeList->setSelectedIndex(0);
}

void CraftingPanelUI::registerItemRemoved(Signal<ItemStackPtr>& signal) {
    _itemRemoved = signal.connect(this, &CraftingPanelUI::onItemRemoved);
}

void CraftingPanelUI::setElementsForTutorial(std::map<std::string, UI*>& elements) {
    elements["craftButton"] = _craftButton.get();
    elements["recipeList"] = _recipeList.get();
    elements["repairList"] = _repairList.get();
    // The strip holds the ten tabs in category order.
    elements["categoryTabs"] = _tabStrip.get();
}

// --- tabs ---

void CraftingPanelUI::onTabSelected(int category) {
    _currentCategory = category;
    const bool repair = category == REPAIR_CATEGORY;
    _firstPanel->setVisible(!repair);
    _secondPanel->setVisible(repair);
    if (repair) generateRepairList();
    else generateRecipeList(category);
    _categoryChangedSignal.dispatch(category);

    if (repair || !_currentRecipeItem || _currentRecipeItem->category != category) return;
    // The rows have just been rebuilt, so the former row object is not among them. The match goes
    // by the craftedItem pointer, which relies on rows of the same recipe sharing that stack.
    const auto chosen = std::find_if(_recipeListData.begin(), _recipeListData.end(), [&](const RecipeListDataPtr& row) {
        return row->craftedItem.get() == _currentRecipeItem->craftedItem.get();
    });
    if (chosen == _recipeListData.end()) return;
    _recipeList->setSelectedIndex(int(chosen - _recipeListData.begin()));
    _recipeList->scrollToSelectedItem();
}

// --- recipes ---

void CraftingPanelUI::generateRecipeList(int category) {
    std::vector<RecipeListDataPtr> rows;
    for (const Recipe* recipe : Recipe::list(category)) {
        // Inserting at the front reverses the craftable rows while the others keep their order: of
        // recipes 1 to 4 with 1 and 3 craftable, the list becomes 3, 1, 2, 4.
        auto row = makeRecipeListData(*recipe, _utility);
        // Craftable rows go in front of all placed so far, the others behind them.
        if (row->craftable()) rows.insert(rows.begin(), std::move(row));
        else rows.push_back(std::move(row));
    }
    _recipeListData = std::move(rows);
    // The list is given the address of the member, so the new rows have to be moved in before this
    // call.
    _recipeList->setItemsSource(&_recipeListData);
}

void CraftingPanelUI::updateRecipeList() {
    // Updates the rows in place without sorting them again: a row that is no longer craftable
    // keeps its position until its tab is next chosen, and the selection does not jump.
    for (const RecipeListDataPtr& row : _recipeListData) updateShortages(*row);
    _recipeList->updateAllItems();
}

void CraftingPanelUI::showSelectedRecipe() {
    if (!_currentRecipeItem) return;
    const RecipeListData& row = *_currentRecipeItem;
    const CraftButtonLook look = craftButtonLook(row);
    _craftButton->setVisible(true);
    _craftButton->setEnabled(look.enabled);
    _craftButton->setTextFont(Fonts::ZANTROKE, look.size, 0xFFFFFF);
    _craftButton->setText(Text::getValue(look.key));

    _itemViewer->setVisible(true);
    _itemViewer->setItemStack(row.craftedItem);
    _itemNameLabel->setVisible(true);
    fitRowName(*_itemNameLabel, row.craftedItem && row.craftedItem->item ? row.craftedItem->item->name : "",
               TextUI::isThai() ? 12 : 10);
    showIngredients(_ingredientsViewers, row);
}

void CraftingPanelUI::craft() {
    if (!_currentRecipeItem || !_inventory || !_currentRecipeItem->available) return;
    const RecipeListData& row = *_currentRecipeItem;
    // Tested now, not taken from the row: stacks lifted onto the pointer are not in the inventory.
    if (!Crafting::canCraftItem(*row.ingredients)) {
        _showHintSignal.dispatch(Text::getValue("ui_hint_lack_resources"));
        return;
    }
    // Both tests come before craftItem, so a refusal costs no ingredients. Space is judged while
    // the ingredients are still in the inventory, so a slot they would free does not count.
    if (!_inventory->canAdd(*row.craftedItem)) {
        _showHintSignal.dispatch(Text::getValue("ui_hint_not_enough_space"));
        return;
    }
    // canAdd said the whole stack fits, so nothing is left over.
    (void)_inventory->add(Crafting::craftItem(*row.ingredients, *row.craftedItem));
    // The shortages must be updated first, since showSelectedRecipe takes the button's text and
    // state from the row. After the last craft the stock allows, the button thus turns to its
    // refusal at once.
    updateRecipeList();
    showSelectedRecipe();
    _itemsChangedSignal.dispatch();
    playSound(&Sounds::CRAFT);
}

// --- repair ---

void CraftingPanelUI::generateRepairList() {
    _repairListData = _inventory ? repairs::generateRepairList(*_inventory) : std::vector<RepairListDataPtr>{};
    _repairList->setItemsSource(&_repairListData);
}

void CraftingPanelUI::updateRepairList() {
    if (_inventory)
        for (const RepairListDataPtr& row : _repairListData) repairs::refresh(*row, *_inventory);
    _repairList->updateAllItems();
}

void CraftingPanelUI::onRepairItem(const RepairData& request) {
    _currentRepairData = request;
    if (!_inventory || !request.repairedItem || !request.materialItem) return;
    // A failed repair ends here with a hint that names the material; the rows stay as they were
    // and no change is signalled.
    if (!repairs::repair(request, *_inventory)) {
        _showHintSignal.dispatch(Text::getValue("ui_hint_required_for_repairs", request.materialItem->name));
        return;
    }
    const ItemStack& mended = *request.repairedItem;
    // Only a fully mended item leaves the list. With a full durability of 100, an item brought to
    // 80 keeps its row and can be repaired again.
    if (mended.durability() >= mended.item->durability) {
        const auto row = std::find_if(_repairListData.begin(), _repairListData.end(), [&](const RepairListDataPtr& r) {
            return r->repairedItem == request.repairedItem;
        });
        if (row != _repairListData.end()) _repairList->removeItem(int(row - _repairListData.begin()));
    }
    // Runs for the remaining rows too, since they may need the material that this repair used.
    updateRepairList();
    _itemsChangedSignal.dispatch();
    if (Context::game && Context::game->statistics) Context::game->statistics->repairedItem = true;
    playSound(&Sounds::REPAIR);
}

void CraftingPanelUI::onItemRemoved(const ItemStackPtr& stack) {
    // Stays 0 if no tab is selected, which then counts as a recipe tab.
    int selected = 0;
    for (int i = 0; i < TABS; ++i)
        if (_categoryTabs[size_t(i)]->selected()) {
            selected = i;
            break;
        }
    if (selected != REPAIR_CATEGORY) {
        updateRecipeList();
        return;
    }
    if (_repairListData.empty()) return;
    // A removed stack may be a listed item, whose row goes, or something else such as a material,
    // which has no row here. The refresh below covers both cases.
    const auto row = std::find_if(_repairListData.begin(), _repairListData.end(),
                                  [&](const RepairListDataPtr& r) { return r->repairedItem == stack; });
    if (row != _repairListData.end()) _repairList->removeItem(int(row - _repairListData.begin()));
    updateRepairList();
}

}  // namespace tessaly
