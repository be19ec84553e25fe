/*
 * Finds the worn stacks in the player's inventory, offers a material for each and shows them as
 * rows with a repair button. generateRepairList builds the row data through refresh, which can run
 * again on a row once the inventory has changed. A click only sends the row's offer up as an
 * event; the mending is done by repair, which takes that request and the inventory. Since repair
 * leaves row data alone, a row shows its old count until it is refreshed and handed to its view
 * again.
 */
#include "ui/game/player_dialog/RepairListUI.h"

#include <algorithm>
#include <string>

#include "assets/Images.h"
#include "inventories/CharacterInventory.h"
#include "ui/base/UIBitmaps.h"
#include "worlds/Item.h"

namespace tessaly {

namespace repairs {

namespace {
bool worn(const ItemStackPtr& stack) {
    return stack && stack->item && stack->item->destroyable && stack->durability() != stack->item->durability;
}

int unitsFor(const ItemStack& stack, const Item* material) {
    const int points = Item::getRepairPoints(material);
    // Durability above the item's full value counts as nothing missing rather than as a negative
    // amount. The division below rounds up: 50 missing at 20 points a unit gives (50 + 19) / 20 =
    // 3, as two units would fall short.
    const int missing = std::max(0, stack.item->durability - stack.durability());
    // A material that restores nothing asks for nothing rather than dividing by zero.
    return points > 0 ? (missing + points - 1) / points : 0;
}
}  // namespace

const Item* getItemForRepair(const Item& item, const CharacterInventory& inventory) {
    const Item* best = nullptr;
    // Starting below zero lets a material held zero times be chosen, so a row can still name what
    // the player lacks. Null comes back only for an item with no candidates. Counts of 0, 4 and 4
    // pick the second.
    int most = -1;
    for (const Item* candidate : item.getMaterialItemForRepair()) {
        const int held = inventory.count(candidate);
        if (held > most) {
            best = candidate;
            most = held;
        }
    }
    return best;
}

// The row must already have a stack with an item; generateRepairList ensures this by testing each
// stack with worn first.
void refresh(RepairListData& row, const CharacterInventory& inventory) {
    row.materialItem = getItemForRepair(*row.repairedItem->item, inventory);
    row.requiredMaterialCount = row.materialItem ? unitsFor(*row.repairedItem, row.materialItem) : 0;
    // Holding a single unit is enough, even when more are required, because repair also mends in
    // part.
    row.canRepairForMaterials = row.materialItem && inventory.contains(row.materialItem);
}

std::vector<RepairListDataPtr> generateRepairList(const CharacterInventory& inventory) {
    std::vector<RepairListDataPtr> rows;
    for (const auto* slots : {&inventory.items, &inventory.armors, &inventory.socialArmors, &inventory.projectiles})
        for (const ItemStackPtr& stack : *slots) {
            if (!worn(stack)) continue;
            auto row = std::make_shared<RepairListData>();
            row->repairedItem = stack;
            refresh(*row, inventory);
            rows.push_back(std::move(row));
        }
    // Compares durability points, not the share left: 30 of 200 comes before 40 of 50. The stable
    // sort keeps stacks with equal points in slot order.
    std::stable_sort(rows.begin(), rows.end(), [](const RepairListDataPtr& a, const RepairListDataPtr& b) {
        return a->repairedItem->durability() < b->repairedItem->durability();
    });
    return rows;
}

bool repair(const RepairData& request, CharacterInventory& inventory) {
    if (!request.repairedItem || !request.materialItem || !inventory.contains(request.materialItem)) return false;
    ItemStack& stack = *request.repairedItem;
    // With 3 units asked, 2 held and 20 points a unit, 2 are used and 40 points are added.
    const int units = std::min(inventory.count(request.materialItem), request.requiredMaterialCount);
    const int points = units * Item::getRepairPoints(request.materialItem);
    // Capped because rounding up can overshoot: 3 units of 20 bring 60 points where only 50 were
    // missing.
    stack.setDurability(std::min(stack.durability() + points, stack.item->durability));
    inventory.remove(request.materialItem, units);
    return true;
}

}  // namespace repairs

// --- button ---

void RepairButtonUI::init() {
    ButtonUI::init();
    setImage(Images::BUTTON_GAME_INVENTORY_GREEN_SMALL);
    setSize(56, 29);
}

void RepairButtonUI::addChildren() {
    ButtonUI::addChildren();
    label().setSystemFont("Verdana", 12, ENABLED_COLOR);
    label().setFontBold(true);
}

RepairButtonUI& RepairButtonUI::setIconImage(BitmapPtr image) {
    return assignAndRedraw(*this, _iconImage, std::move(image));
}

RepairButtonUI& RepairButtonUI::setCount(int count) {
    label().setText(std::to_string(count));
    invalidate();
    return *this;
}

void RepairButtonUI::update() {
    label().setFontColor(_enabled ? ENABLED_COLOR : DISABLED_COLOR);
    ButtonUI::update();
    // The count keeps to the right of the icon.
    label().setWidth(24);
    // With a width of 56 the label starts at x 28, clear of an icon 20 wide drawn from x 4.
    label().setX(_width - 24 - 4);
}

void RepairButtonUI::draw() {
    ButtonUI::draw();
    if (_iconImage) drawImage(_iconImage, 4, (_height - _iconImage->height()) / 2);
}

// --- row ---

void RepairListItemUI::init() {
    ListBoxItemUI::init();
    setSize(WIDTH, HEIGHT);
    // Only the children take the pointer: the viewer for its tooltip, the button for its click.
    setMouseEnabled(false);
}

void RepairListItemUI::addChildren() {
    _itemViewer = UI::create<ItemViewerUI>(this, 11, 7);
    _itemViewer->setAvailableHidden(true);
    _itemViewer->setToolTipDirection(LEFT_TOOLTIP_DIRECTION);
    // The name ends at 52 + 148 = 200 and the button starts at 281 - 56 - 12 = 213, so the width
    // can stay fixed, unlike in a recipe row.
    _nameLabel = rowNameLabel(this, 148);
    _repairForItemsButton = UI::create<RepairButtonUI>(this, WIDTH - 56 - 12, 9);
}

void RepairListItemUI::addEventListeners() {
    ListBoxItemUI::addEventListeners();
    _click.listen(*_repairForItemsButton, platform::display::MouseEvent::CLICK,
                  [this](platform::display::Event&) { repairButton_OnClick(); });
}

void RepairListItemUI::dispose() {
    // The click handler captures this row, so it is released before the base class takes the row
    // down.
    _click.reset();
    ListBoxItemUI::dispose();
}

void RepairListItemUI::dataChanged(const std::any& data) {
    const auto* held = std::any_cast<RepairListDataPtr>(&data);
    if (!held || !*held || !(*held)->repairedItem) return;
    const RepairListData& row = **held;
    _itemViewer->setItemStack(row.repairedItem);
    fitRowName(*_nameLabel, row.repairedItem->item ? row.repairedItem->item->name : "", RecipeListItemUI::NAME_SIZE());
    _repairForItemsButton->setEnabled(row.canRepairForMaterials);
    _repairForItemsButton->setCount(row.requiredMaterialCount);
    // Row views are reused for other data, so a null icon is passed on to replace the one left by
    // the previous item.
    _repairForItemsButton->setIconImage(
        row.materialItem ? ItemViewerUI::itemIcon(row.materialItem->id, RepairButtonUI::ICON_WIDTH) : nullptr);
}

void RepairListItemUI::repairButton_OnClick() {
    const auto* held = dataAs<RepairListDataPtr>();
    // The enabled state is tested here too, so a click that reaches the handler of a disabled
    // button sends nothing.
    if (!held || !*held || !_repairForItemsButton->enabled()) return;
    const RepairListData& row = **held;
    // The event holds its own copies of the pointers and the count, so the request stays whole
    // even if a handler replaces this row's data. The last argument makes it bubble; otherwise
    // listeners above the row would not hear it.
    RepairItemEvent event(RepairItemEvent::REPAIR_ITEM, {row.repairedItem, row.materialItem, row.requiredMaterialCount}, true);
    dispatchEvent(event);
}

}  // namespace tessaly
