/*
 * Turns catalogue recipes into row data and shows them as rows of the crafting list.
 * makeRecipeListData settles availability once for a station, while updateShortages can run again
 * on the same data as the inventory changes. A row's dataChanged passes that data to its child
 * viewers and name label, and draw picks the frame from it. Plain pointers into the recipe run
 * through all of this, so the recipe must outlive the row data and the viewers showing it.
 */
#include "ui/game/player_dialog/RecipeListUI.h"

#include <algorithm>
#include <string>

#include "Context.h"
#include "Game.h"
#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/ToolTipUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "worlds/Item.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

// The relation runs one way: a techno workbench takes anvil recipes, but an anvil takes only its
// own and those made by hand, so the order of the arguments matters.
bool stationMakes(int utility, int requiredUtility) {
    if (requiredUtility == utility || requiredUtility == Recipe::HAND_UTILITY) return true;
    if (utility == Recipe::TECHNO_WORKBENCH_UTILITY)
        return requiredUtility == Recipe::WORKBENCH_UTILITY || requiredUtility == Recipe::ANVIL_UTILITY;
    return utility == Recipe::MECHANICAL_UTILITY && requiredUtility == Recipe::ALCHEMICAL_TABLE_UTILITY;
}

RecipeListDataPtr makeRecipeListData(const Recipe& recipe, int utility) {
    auto row = std::make_shared<RecipeListData>();
    row->category = recipe.category;
    row->requiredUtility = recipe.requiredUtility;
    row->available = stationMakes(utility, recipe.requiredUtility);
    // Aliasing an empty shared_ptr gives a pointer that is not null yet owns nothing, so dropping
    // the row never deletes the recipe's stack. Writing through it would change the recipe itself.
    row->craftedItem = ItemStackPtr(ItemStackPtr(), const_cast<ItemStack*>(&recipe.craftedItem));
    row->ingredients = &recipe.ingredients;
    // Runs after the ingredients are set; without them it would mark nothing as short.
    updateShortages(*row);
    return row;
}

void updateShortages(RecipeListData& row) {
    // Cleared first so that a row checked again loses its old shortages; a row without ingredients
    // ends up lacking nothing.
    row.lackResources = false;
    row.ingredientsShortages.fill(false);
    const CharacterInventory* inventory = Context::game && Context::game->player ? Context::game->player->inventory : nullptr;
    if (!row.ingredients) return;
    for (size_t i = 0; i < row.ingredients->size() && i < row.ingredientsShortages.size(); ++i) {
        const Ingredient& ingredient = (*row.ingredients)[i];
        // With no game or no player there is no inventory, and each ingredient counts as short.
        const bool shortage = !inventory || !inventory->contains(ingredient.item, ingredient.count);
        row.ingredientsShortages[i] = shortage;
        row.lackResources = row.lackResources || shortage;
    }
}

void fitRowName(LabelUI& label, const std::string& name, double size) {
    constexpr double SMALLEST = 8;
    label.setText(name);
    label.setSystemFont("Verdana", size, label.fontColor());
    label.updateNow();
    // The text height follows from the wrapping at the current size, so the label is laid out
    // again before each measurement. From 11 it tries 10, 9 and 8, then stops even if the name is
    // still too tall. The label's box must have its final size before the call.
    while (size > SMALLEST && label.textField().textHeight() > label.height()) {
        label.setSystemFont("Verdana", --size, label.fontColor());
        label.updateNow();
    }
}

// --- ingredient ---

void IngredientViewerUI::init() {
    _width = WIDTH;
    _height = HEIGHT;
    UI::init();
    setToolTipEnabled(true);
}

void IngredientViewerUI::addChildren() {
    _countLabel = boxLabel(this, WIDTH - 18, 0, 18, HEIGHT);
    _countLabel->setSystemFont("Verdana", 11, HELD_COLOR);
    _countLabel->setFontBold(true);
    _countLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
}

// The viewer keeps the bare pointer, so the ingredient has to live until another is set.
IngredientViewerUI& IngredientViewerUI::setIngredient(const Ingredient* ingredient) {
    return assignAndRedraw(*this, _ingredient, ingredient);
}

IngredientViewerUI& IngredientViewerUI::setShortage(bool flag) { return assignAndRedraw(*this, _shortage, flag); }

void IngredientViewerUI::update() {
    _countLabel->setVisible(_ingredient != nullptr);
    if (_ingredient) {
        _countLabel->setText(std::to_string(_ingredient->count));
        _countLabel->setFontColor(_shortage ? SHORT_COLOR : HELD_COLOR);
    }
    UI::update();
}

void IngredientViewerUI::draw() {
    // Cleared before the check, so a viewer that lost its ingredient keeps no old picture.
    clearGraphics();
    if (!_ingredient || !_ingredient->item) return;
    drawImage(UIBitmaps::of(Images::INGREDIENT_BACKGROUND));
    if (const auto& icon = ItemViewerUI::itemIcon(_ingredient->item->id, ICON_WIDTH)) drawImage(icon, 2, 3);
}

void IngredientViewerUI::initToolTip(ToolTipUI& tooltip) {
    if (!_ingredient || !_ingredient->item) return;
    ItemToolTip::fill(tooltip, 0xFFFFFF, _ingredient->item->name, "", "");
}

// Viewers past the count are only hidden and keep their previous ingredient, so what they hold
// means nothing until they are shown again.
size_t showIngredients(const IngredientViewers& viewers, const RecipeListData& row) {
    const size_t count = row.ingredients ? std::min(row.ingredients->size(), viewers.size()) : 0;
    for (size_t i = 0; i < viewers.size(); ++i) {
        IngredientViewerUI& viewer = *viewers[i];
        viewer.setVisible(i < count);
        if (i >= count) continue;
        viewer.setIngredient(&(*row.ingredients)[i]);
        viewer.setShortage(row.ingredientsShortages[i]);
    }
    return count;
}

// --- row ---

void RecipeListItemUI::init() {
    ListBoxItemUI::init();
    setSize(WIDTH, HEIGHT);
}

void RecipeListItemUI::addChildren() {
    _itemViewer = UI::create<ItemViewerUI>(this, 11, 7);
    _itemViewer->setAvailableHidden(true);
    _itemViewer->setDurabilityHidden(true);
    _itemViewer->setHideLessThanTwo(true);
    _itemViewer->setToolTipDirection(LEFT_TOOLTIP_DIRECTION);
    _nameLabel = rowNameLabel(this, 175);
    for (size_t i = 0; i < _ingredientViewers.size(); ++i) {
        // Index 0 is the rightmost and each next one sits 43 further left, at x 227, 184 and 141,
        // which leaves one pixel between cells 42 wide.
        _ingredientViewers[i] = UI::create<IngredientViewerUI>(this, 227 - 43 * int(i), 8);
        _ingredientViewers[i]->setToolTipDirection(LEFT_TOOLTIP_DIRECTION);
    }
}

std::shared_ptr<LabelUI> rowNameLabel(UI* row, int width) {
    auto label = UI::create<LabelUI>(row, RecipeListItemUI::NAME_X, 5);
    label->setAutoSize(false);
    label->setWordWrap(true);
    label->setSize(width, 36);
    label->setSystemFont("Verdana", RecipeListItemUI::NAME_SIZE(), 0xFFFFFF);
    label->setFontBold(true);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    return label;
}

void RecipeListItemUI::draw() {
    if (!_image) return;
    const auto* row = dataAs<RecipeListDataPtr>();
    const bool craftable = row && *row && (*row)->craftable();
    clearGraphics();
    // The image is a vertical strip whose frames start one pixel more than a row's height apart. A
    // chosen row that is not craftable takes frame 2 + 1 = 3, at y 3 * 47 = 141.
    drawImageEx(_image, 0, 0, 0, frameFor(craftable, _selected) * (_height + 1), _width, _height);
}

void RecipeListItemUI::dataChanged(const std::any& data) {
    const auto* held = std::any_cast<RecipeListDataPtr>(&data);
    // The pointer form of any_cast gives null for an empty or foreign value instead of throwing;
    // the row then keeps what it showed.
    if (!held || !*held) return;
    const RecipeListData& row = **held;
    _itemViewer->setItemStack(row.craftedItem);
    const size_t shown = showIngredients(_ingredientViewers, row);
    // The last viewer shown is the leftmost, so the name may run up to it. With two shown it ends
    // at 184 and gets 184 - 52 = 132 pixels; with none it ends at 277 and gets 225.
    const int nameEnd = shown > 0 ? int(_ingredientViewers[shown - 1]->x()) : WIDTH - 4;
    _nameLabel->setSize(nameEnd - NAME_X, 36);
    fitRowName(*_nameLabel, row.craftedItem && row.craftedItem->item ? row.craftedItem->item->name : "", NAME_SIZE());
}

}  // namespace tessaly
