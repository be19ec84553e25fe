/*
 * Keeps a slot list that grows on demand, with the flags empty and hasNewItem set beside it by
 * load and add.
 */
#include "inventories/WarehouseInventory.h"

#include <nlohmann/json.hpp>

#include "records/RecordRepairs.h"

namespace tessaly {

void WarehouseInventory::load(const nlohmann::json& array, RecordRepairs* repairs) {
    if (!array.is_array()) {
        if (repairs) repairs->reset("repair_what_warehouse", {}, array);
        return;
    }
    items.assign(array.size(), nullptr);
    arrayToItems(array, items, repairs);
    checkEmpty();
    if (!empty) hasNewItem = true;
}

void WarehouseInventory::save(nlohmann::json& object) const { object["result"] = itemsToArray(items); }

int WarehouseInventory::add(const ItemStackPtr& stack) {
    if (!stack || !stack->item) return 0;
    empty = false;
    hasNewItem = true;
    // Growing first gives basicAdd a free slot for what does not fit.
    if (!basicCanAdd(items, *stack)) items.push_back(nullptr);
    if (stack->item->destroyable) stack->setDurability(stack->item->durability);
    return basicAdd(items, stack);
}

// Needed after stacks are taken out, since remove leaves the flag as it was.
void WarehouseInventory::checkEmpty() {
    empty = true;
    for (const auto& slot : items)
        if (slot) empty = false;
}

// Only trailing slots go, so the indexes of the remaining stacks do not change.
void WarehouseInventory::resize() {
    while (!items.empty() && !items.back()) items.pop_back();
}

}  // namespace tessaly
