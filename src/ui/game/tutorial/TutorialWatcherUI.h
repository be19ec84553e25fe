#pragma once
#include <map>
#include <memory>
#include <string>

#include "ui/base/UI.h"
#include "ui/game/TutorialArrowUI.h"

namespace tessaly {

class Item;
class Statistics;
class CharacterInventory;

// Leads the player through the interface during one of the tutorial's interface steps: every
// frame it decides which control its arrow points at. It only points; whether the step is done
// is the step's own decision. It lives on the root whose controls it reads (the game screen or
// an inventory window) and goes with it or with its step, so the controls it keeps never
// outlive it.
class TutorialWatcherUI : public UI {
public:
    // The controls a root hands out for the tutorial, by name.
    using Elements = std::map<std::string, UI*>;

    virtual void setElements(const Elements& /*elements*/) {}
    TutorialArrowUI& arrow() { return *_tutorialArrow; }

protected:
    void init() override;
    void addChildren() override;
    static UI* element(const Elements& elements, const char* key);
    // The arrow hidden, or pointing at `target` from `orientation` (hidden when there is none).
    void pointAt(const UI* target, int orientation);

    std::shared_ptr<TutorialArrowUI> _tutorialArrow;
};

// One button of the bottom panel, by its element's name, from above.
class ButtonWatcherUI : public TutorialWatcherUI {
public:
    explicit ButtonWatcherUI(const char* key) : _key(key) {}
    void setElements(const Elements& elements) override { _button = element(elements, _key); }

protected:
    void dynamiclyUpdate(int elapsed) override;

private:
    const char* _key;
    UI* _button = nullptr;
};

class SaveWatcherUI final : public ButtonWatcherUI {
public:
    SaveWatcherUI() : ButtonWatcherUI("saveButton") {}
};

class InventoryWatcherUI final : public ButtonWatcherUI {
public:
    InventoryWatcherUI() : ButtonWatcherUI("inventoryButton") {}
};

// The crafting panel's road to one recipe: its category tab, its row, the craft button, and
// the window's close button once the crafted item is held.
class CraftRecipeWatcherUI : public TutorialWatcherUI {
public:
    void setElements(const Elements& elements) override;

protected:
    CraftRecipeWatcherUI(Item* const& goal, int category, const CharacterInventory* inventory)
        : _goal(goal), _category(category), _inventory(inventory) {}
    void dynamiclyUpdate(int elapsed) override;

private:
    // The catalogue's own constant, read each frame: the catalogue may be built again.
    Item* const& _goal;
    const int _category;
    const CharacterInventory* _inventory;
    UI* _closeButton = nullptr;
    UI* _craftButton = nullptr;
    UI* _recipeList = nullptr;
    UI* _categoryTabs = nullptr;
};

class CraftWorkbenchWatcherUI final : public CraftRecipeWatcherUI {
public:
    explicit CraftWorkbenchWatcherUI(const CharacterInventory* inventory);
};

class CraftPickaxeWatcherUI final : public CraftRecipeWatcherUI {
public:
    explicit CraftPickaxeWatcherUI(const CharacterInventory* inventory);
};

// The repair tab, the wooden pickaxe's repair row (which carries its own button), and the close
// button as soon as anything has been repaired.
class RepairPickaxeWatcherUI final : public TutorialWatcherUI {
public:
    explicit RepairPickaxeWatcherUI(const Statistics* statistics) : _statistics(statistics) {}
    void setElements(const Elements& elements) override;

protected:
    void dynamiclyUpdate(int elapsed) override;

private:
    const Statistics* _statistics;
    UI* _closeButton = nullptr;
    UI* _repairList = nullptr;
    UI* _categoryTabs = nullptr;
};

// The index of the first selected tab of a crafting panel's strip, or -1 when none is.
int selectedTutorialCategory(const UI* categoryTabs);

}  // namespace tessaly
