#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/base/BrownScrollBarUI.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/Subscription.h"
#include "ui/base/TabButtonUI.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "ui/game/player_dialog/RecipeListUI.h"
#include "ui/game/player_dialog/RepairListUI.h"
#include "utils/Signal.h"

namespace tessaly {

class CharacterInventory;

// The inventory window's right half for crafting: ten tabs (nine recipe categories, the tenth
// repair), the listed recipes of the chosen tab, and below them the chosen recipe with its result,
// its ingredients and the craft button. At a shop the one tab lists goods priced in gold bars and
// the button buys. Rows are rebuilt whenever a tab is chosen, so they show the inventory of that
// moment; between tab changes only their shortages follow it.
class CraftingPanelUI final : public PanelUI {
public:
    void dispose() override;
    static constexpr int REPAIR_CATEGORY = 9;
    static constexpr int TABS = 10;
    static constexpr int TAB_SIZE = 41;
    static constexpr int TAB_PITCH = 42;
    static constexpr int REPAIR_TAB_X = 257;
    static constexpr const char* TAB_GROUP = "craftCategories";

    // The tab a station opens on.
    static int preselectedCategory(int utility);

    // Chooses the station: selects its tab (which lists it), hides the tabs it has no use for
    // and chooses the first row.
    void setUtility(int utility);
    int utility() const { return _utility; }
    int currentCategory() const { return _currentCategory; }
    // The window's notice of every stack it threw out of the inventory.
    void registerItemRemoved(Signal<ItemStackPtr>& signal);
    void setElementsForTutorial(std::map<std::string, UI*>& elements);

    Signal<std::string>& showHintSignal() { return _showHintSignal; }
    Signal<>& itemsChangedSignal() { return _itemsChangedSignal; }
    Signal<int>& categoryChangedSignal() { return _categoryChangedSignal; }

    TabButtonUI& categoryTab(int category) { return *_categoryTabs[size_t(category)]; }
    RecipeListUI& recipeList() { return *_recipeList; }
    RepairListUI& repairList() { return *_repairList; }
    BrownScrollBarUI& recipeScroll() { return *_recipeScroll; }
    ButtonUI& craftButton() { return *_craftButton; }
    ItemViewerUI& resultViewer() { return *_itemViewer; }
    LabelUI& itemNameLabel() { return *_itemNameLabel; }
    IngredientViewerUI& ingredientViewer(size_t i) { return *_ingredientsViewers[i]; }
    UI& recipePage() { return *_firstPanel; }
    UI& repairPage() { return *_secondPanel; }
    LabelUI& repairMessage() { return *_repairMessageLabel; }
    const std::vector<RecipeListDataPtr>& recipeRows() const { return _recipeListData; }
    const std::vector<RepairListDataPtr>& repairRows() const { return _repairListData; }
    const RecipeListDataPtr& currentRecipe() const { return _currentRecipeItem; }

    // What a click on the craft button does, for the chosen row.
    void craft();

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    void onTabSelected(int category);
    void generateRecipeList(int category);
    void updateRecipeList();
    void showSelectedRecipe();
    void generateRepairList();
    void updateRepairList();
    void onRepairItem(const RepairData& request);
    void onItemRemoved(const ItemStackPtr& stack);

    int _utility = 0;
    CharacterInventory* _inventory = nullptr;
    int _currentCategory = 0;
    RecipeListDataPtr _currentRecipeItem;
    std::vector<RecipeListDataPtr> _recipeListData;
    std::vector<RepairListDataPtr> _repairListData;
    RepairData _currentRepairData;

    std::shared_ptr<UI> _tabStrip;
    std::array<std::shared_ptr<TabButtonUI>, TABS> _categoryTabs;
    std::shared_ptr<UI> _firstPanel;
    std::shared_ptr<RecipeListUI> _recipeList;
    std::shared_ptr<BrownScrollBarUI> _recipeScroll;
    std::shared_ptr<ButtonUI> _craftButton;
    std::shared_ptr<ItemViewerUI> _itemViewer;
    std::shared_ptr<LabelUI> _itemNameLabel;
    IngredientViewers _ingredientsViewers;
    std::shared_ptr<UI> _secondPanel;
    std::shared_ptr<RepairListUI> _repairList;
    std::shared_ptr<BrownScrollBarUI> _repairScroll;
    std::shared_ptr<LabelUI> _repairMessageLabel;

    Signal<std::string> _showHintSignal;
    Signal<> _itemsChangedSignal;
    Signal<int> _categoryChangedSignal;
    Connection _itemRemoved;
    Subscription _tabsSelect;
    Subscription _recipeSelect;
    Subscription _craftClick;
    Subscription _repairRequest;
};

}  // namespace tessaly
