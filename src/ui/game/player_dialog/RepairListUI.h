#pragma once
#include <memory>
#include <vector>

#include "platform/display/Event.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"
#include "ui/base/Subscription.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "ui/game/player_dialog/RecipeListUI.h"

namespace tessaly {

class CharacterInventory;
class Item;

// One worn item the player carries, with the material offered to mend it. The stack is the
// inventory's own, so a repair mends what the player uses.
struct RepairListData {
    ItemStackPtr repairedItem;
    const Item* materialItem = nullptr;
    int requiredMaterialCount = 0;
    bool canRepairForMaterials = false;
};
using RepairListDataPtr = std::shared_ptr<RepairListData>;

// What a row's button asks for.
struct RepairData {
    ItemStackPtr repairedItem;
    const Item* materialItem = nullptr;
    int requiredMaterialCount = 0;
};

// Raised by a row's button; it bubbles up to the list.
class RepairItemEvent final : public platform::display::Event {
public:
    static constexpr const char* REPAIR_ITEM = "REPAIR_ITEM";
    RepairItemEvent(std::string type, RepairData data, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), repairData(std::move(data)) {}
    RepairData repairData;
};

// The repair arithmetic over the player's inventory: which worn stacks are listed, which material
// each is offered and what a repair takes and gives. Materials are counted in the 45 item slots.
namespace repairs {
// Every worn stack over the item, armour, cosmetic and ammunition slots, lowest durability first.
std::vector<RepairListDataPtr> generateRepairList(const CharacterInventory& inventory);
// The candidate held most of; on a tie (none held too) the first.
const Item* getItemForRepair(const Item& item, const CharacterInventory& inventory);
// Material, units and whether any unit is held, from the stack's present durability.
void refresh(RepairListData& row, const CharacterInventory& inventory);
// Mends with what is held, up to the units asked; false (and nothing changes) without a unit.
bool repair(const RepairData& request, CharacterInventory& inventory);
}  // namespace repairs

// Mends for a count of one material: its icon at the left, the count at the right, dark green
// while it can be pressed and dark grey while not.
class RepairButtonUI final : public ButtonUI {
public:
    static constexpr uint32_t ENABLED_COLOR = 0x324A02;
    static constexpr uint32_t DISABLED_COLOR = 0x2B2724;
    static constexpr int ICON_WIDTH = 20;

    RepairButtonUI& setIconImage(BitmapPtr image);
    RepairButtonUI& setCount(int count);
    const BitmapPtr& iconImage() const { return _iconImage; }

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;

private:
    BitmapPtr _iconImage;
};

// A worn item: its slot picture with the wear bar, its name and the repair button.
class RepairListItemUI final : public ListBoxItemUI {
public:
    void dispose() override;
    static constexpr int WIDTH = 281;
    static constexpr int HEIGHT = 46;

    ItemViewerUI& itemViewer() { return *_itemViewer; }
    LabelUI& nameLabel() { return *_nameLabel; }
    RepairButtonUI& repairButton() { return *_repairForItemsButton; }

protected:
    void init() override;
    void addChildren() override;
    void addEventListeners() override;
    void dataChanged(const std::any& data) override;

private:
    void repairButton_OnClick();

    std::shared_ptr<ItemViewerUI> _itemViewer;
    std::shared_ptr<LabelUI> _nameLabel;
    std::shared_ptr<RepairButtonUI> _repairForItemsButton;
    Subscription _click;
};

// Laid out as the recipe list; the crafting panel makes it not selectable.
class RepairListUI final : public ListBoxUI {
protected:
    void addChildren() override { addCraftingRows<RepairListItemUI>(this, _listItems); }
};

}  // namespace tessaly
