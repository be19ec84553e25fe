/*
 * Steers the tutorial arrow over the crafting controls. setElements picks the controls out by
 * name, and dynamiclyUpdate works out the current step on each call from the tabs, the list rows
 * and the inventory or statistics. No step is remembered, so a player who changes tab or picks
 * another row is led back on the next call. A missing control hides the arrow instead of failing.
 */
#include "ui/game/tutorial/TutorialWatcherUI.h"

#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"
#include "ui/base/TabButtonUI.h"
#include "ui/game/player_dialog/CraftingPanelUI.h"
#include "ui/game/player_dialog/RecipeListUI.h"
#include "ui/game/player_dialog/RepairListUI.h"
#include "worlds/Item.h"
#include "worlds/ItemStack.h"
#include "worlds/Recipe.h"

namespace tessaly {

namespace {
constexpr int TOP = TutorialArrowUI::TOP_ORIENTATION;
constexpr int LEFT = TutorialArrowUI::LEFT_ORIENTATION;

// A category's number doubles as its tab's position among the children, so the tabs must be added
// in category order; selectedTutorialCategory relies on the same match.
const UI* tab(const UI* categoryTabs, int category) {
    if (!categoryTabs || category < 0 || category >= categoryTabs->numChildren()) return nullptr;
    return dynamic_cast<const UI*>(categoryTabs->getChildAt(category));
}

// The first row view of a list whose element `holds` accepts; there may be none (paged away).
template <class Data, class Holds>
const ListBoxItemUI* rowHolding(const UI* list, Holds holds) {
    // The cast gives null both for a null list and for an element that is no list box.
    const auto* box = dynamic_cast<const ListBoxUI*>(list);
    if (!box) return nullptr;
    for (const auto& row : box->listItems())
        if (const auto* data = row->dataAs<Data>(); data && *data && holds(**data)) return row.get();
    return nullptr;
}

// Items are compared by address, so both sides must refer to the same Item object. A null item
// matches nothing, which keeps an unset goal from picking an empty row.
bool stackOf(const ItemStackPtr& stack, const Item* item) { return item && stack && stack->item == item; }
}  // namespace

// Children that are no tab buttons are passed over but still count in the numbering. With no tab
// selected the result is -1.
int selectedTutorialCategory(const UI* categoryTabs) {
    if (!categoryTabs) return -1;
    for (int i = 0; i < categoryTabs->numChildren(); ++i)
        if (const auto* tabButton = dynamic_cast<const TabButtonUI*>(categoryTabs->getChildAt(i));
            tabButton && tabButton->selected())
            return i;
    return -1;
}

void TutorialWatcherUI::init() {
    UI::init();
    // It only points: presses go to the controls under it.
    setMouseEnabled(false);
    setMouseChildren(false);
    _dynamiclyUpdateEnabled = true;
}

void TutorialWatcherUI::addChildren() { _tutorialArrow = UI::create<TutorialArrowUI>(this); }

UI* TutorialWatcherUI::element(const Elements& elements, const char* key) {
    const auto found = elements.find(key);
    return found == elements.end() ? nullptr : found->second;
}

void TutorialWatcherUI::pointAt(const UI* target, int orientation) {
    if (!target) {
        _tutorialArrow->setVisible(false);
        return;
    }
    _tutorialArrow->setTarget(target, orientation);
}

void ButtonWatcherUI::dynamiclyUpdate(int /*elapsed*/) { pointAt(_button, TOP); }

// A name that is absent leaves its pointer null, and the step that needs it then hides the arrow.
void CraftRecipeWatcherUI::setElements(const Elements& elements) {
    _closeButton = element(elements, "closeButton");
    _craftButton = element(elements, "craftButton");
    _recipeList = element(elements, "recipeList");
    _categoryTabs = element(elements, "categoryTabs");
}

void CraftRecipeWatcherUI::dynamiclyUpdate(int /*elapsed*/) {
    const int selected = selectedTutorialCategory(_categoryTabs);
    const bool reached = _inventory && _goal && _inventory->contains(_goal);
    const Item* goal = _goal;
    const ListBoxItemUI* row = rowHolding<RecipeListDataPtr>(
        _recipeList, [goal](const RecipeListData& data) { return stackOf(data.craftedItem, goal); });
    // The order of the tests makes the sequence: right tab, then the goal's row, then the craft
    // button. Having the goal item comes first, so the arrow goes to the close button whichever
    // tab is open. On the right tab with the row scrolled out of view, the arrow is hidden.
    if (reached)
        pointAt(_closeButton, LEFT);
    else if (selected != _category)
        pointAt(tab(_categoryTabs, _category), TOP);
    else if (row && !row->selected())
        pointAt(row, LEFT);
    else if (row)
        pointAt(_craftButton, TOP);
    else
        pointAt(nullptr, TOP);
}

// Only the goal and its category are set here; the steps are those of the base class.
CraftWorkbenchWatcherUI::CraftWorkbenchWatcherUI(const CharacterInventory* inventory)
    : CraftRecipeWatcherUI(Item::WORKBENCH, Recipe::DECORS_CATEGORY, inventory) {}

CraftPickaxeWatcherUI::CraftPickaxeWatcherUI(const CharacterInventory* inventory)
    : CraftRecipeWatcherUI(Item::WOOD_PICKAXE, Recipe::TOOLS_CATEGORY, inventory) {}

void RepairPickaxeWatcherUI::setElements(const Elements& elements) {
    _closeButton = element(elements, "closeButton");
    _repairList = element(elements, "repairList");
    _categoryTabs = element(elements, "categoryTabs");
}

void RepairPickaxeWatcherUI::dynamiclyUpdate(int /*elapsed*/) {
    const int selected = selectedTutorialCategory(_categoryTabs);
    // A fully mended pickaxe drops out of the repair list, so a missing row cannot tell a finished
    // repair from one scrolled away; the statistics flag can.
    const bool reached = _statistics && _statistics->repairedItem;
    const ListBoxItemUI* row = rowHolding<RepairListDataPtr>(
        _repairList, [](const RepairListData& data) { return stackOf(data.repairedItem, Item::WOOD_PICKAXE); });
    // The arrow stays on the pickaxe's row until the flag is set, with no separate step for the
    // button. A null row hides it.
    if (reached)
        pointAt(_closeButton, LEFT);
    else if (selected != CraftingPanelUI::REPAIR_CATEGORY)
        pointAt(tab(_categoryTabs, CraftingPanelUI::REPAIR_CATEGORY), TOP);
    else
        pointAt(row, LEFT);
}

}  // namespace tessaly
