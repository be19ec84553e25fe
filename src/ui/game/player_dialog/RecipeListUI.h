#pragma once
#include <array>
#include <memory>
#include <vector>

#include "assets/Images.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "worlds/Recipe.h"

namespace tessaly {

// One listed recipe, made anew each time its category is listed. The result stack and the
// ingredients are the catalogue's own and are never changed here.
struct RecipeListData {
    int category = 0;
    // Whether this window's station can make it.
    bool available = false;
    bool lackResources = false;
    int requiredUtility = Recipe::HAND_UTILITY;
    // The recipe's own stack, held without owning it: the catalogue keeps it for the whole run.
    ItemStackPtr craftedItem;
    const std::vector<Ingredient>* ingredients = nullptr;
    std::array<bool, Recipe::MAX_INGREDIENTS> ingredientsShortages{};

    bool craftable() const { return available && !lackResources; }
};
using RecipeListDataPtr = std::shared_ptr<RecipeListData>;

// A row for the recipe as this station and the player's inventory stand now.
RecipeListDataPtr makeRecipeListData(const Recipe& recipe, int utility);
// Recomputes the shortage flags from the inventory; availability stays.
void updateShortages(RecipeListData& row);
// Whether a station makes recipes of another: a techno workbench those of the workbench and the
// anvil, a workshop those of the alchemical table; anyone those made by hand.
bool stationMakes(int utility, int requiredUtility);
// Shows a row's item name in Verdana at the size given, or smaller where the name would wrap past
// the label's box: a long name must not spill over the next row.
void fitRowName(LabelUI& label, const std::string& name, double size);

// One ingredient of a recipe: its icon on the cell and the count the recipe asks for, red while
// the inventory holds fewer, green otherwise. Its tooltip names the item and nothing more.
class IngredientViewerUI final : public UI {
public:
    static constexpr int WIDTH = 42;
    static constexpr int HEIGHT = 30;
    static constexpr int ICON_WIDTH = 24;
    static constexpr uint32_t SHORT_COLOR = 0xFF5F07;
    static constexpr uint32_t HELD_COLOR = 0x71C63B;

    IngredientViewerUI& setIngredient(const Ingredient* ingredient);
    IngredientViewerUI& setShortage(bool flag);
    const Ingredient* ingredient() const { return _ingredient; }
    bool shortage() const { return _shortage; }
    LabelUI& countLabel() { return *_countLabel; }
    void initToolTip(ToolTipUI& tooltip) override;

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;

private:
    const Ingredient* _ingredient = nullptr;
    bool _shortage = false;
    std::shared_ptr<LabelUI> _countLabel;
};

using IngredientViewers = std::array<std::shared_ptr<IngredientViewerUI>, Recipe::MAX_INGREDIENTS>;
// Shows a row's ingredients in the first viewers, with their shortages, and hides the rest;
// returns how many show.
size_t showIngredients(const IngredientViewers& viewers, const RecipeListData& row);

// A recipe row: the result, its name and up to three ingredients from the right. Its frame
// says whether it is craftable and whether it is chosen.
class RecipeListItemUI final : public ListBoxItemUI {
public:
    static constexpr int WIDTH = 281;
    static constexpr int HEIGHT = 46;
    static constexpr int NAME_X = 52;
    // The name's size; Thai glyphs need more.
    static double NAME_SIZE() { return TextUI::isThai() ? 13 : 11; }

    // The strip frame for a row state.
    static int frameFor(bool craftable, bool selected) { return (craftable ? 0 : 2) + (selected ? 1 : 0); }

    ItemViewerUI& resultViewer() { return *_itemViewer; }
    LabelUI& nameLabel() { return *_nameLabel; }
    IngredientViewerUI& ingredientViewer(size_t i) { return *_ingredientViewers[i]; }

protected:
    void init() override;
    void addChildren() override;
    void draw() override;
    void dataChanged(const std::any& data) override;

private:
    std::shared_ptr<ItemViewerUI> _itemViewer;
    std::shared_ptr<LabelUI> _nameLabel;
    IngredientViewers _ingredientViewers;
};

// The name of a row's item, beside its picture: bold white Verdana with a black stroke, wrapped
// in a box `width` wide.
std::shared_ptr<LabelUI> rowNameLabel(UI* row, int width);

// The pool of the recipe and repair lists: seven rows 42 pixels apart, overlapping by four,
// the three row pictures alternating.
constexpr int CRAFTING_LIST_ROWS = 7;
constexpr int CRAFTING_LIST_ROW_PITCH = 42;
template <class Row>
void addCraftingRows(ListBoxUI* list, std::vector<std::shared_ptr<ListBoxItemUI>>& rows) {
    for (int i = 0; i < CRAFTING_LIST_ROWS; ++i) {
        auto row = UI::create<Row>(list, 0, CRAFTING_LIST_ROW_PITCH * i);
        row->setImage(Images::GAME_CRAFTING_ITEMS[size_t(i % 3)]);
        rows.push_back(row);
    }
}

// Scrolled one row at a time.
class RecipeListUI final : public ListBoxUI {
public:
    static constexpr int ROWS = CRAFTING_LIST_ROWS;
    static constexpr int ROW_PITCH = CRAFTING_LIST_ROW_PITCH;

protected:
    void addChildren() override { addCraftingRows<RecipeListItemUI>(this, _listItems); }
};

}  // namespace tessaly
