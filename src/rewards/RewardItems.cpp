/*
 * Collects the stacks of a reward and hands out clones, so the bundle keeps its own stacks.
 */
#include "rewards/RewardItems.h"

#include <stdexcept>

#include "inventories/WarehouseInventory.h"

namespace tessaly {

RewardItems& RewardItems::addItem(const Item* item, int count) {
    // Refused here, before a stack is made, so give never meets a stack built without an item.
    if (!item) throw std::runtime_error("Wrong item name.");
    _itemsStacks.push_back(std::make_shared<ItemStack>(item, 0, count));
    return *this;
}

void RewardItems::give(WarehouseInventory& warehouse) const {
    for (const auto& stack : _itemsStacks) (void)warehouse.add(stack->clone());
}

}  // namespace tessaly
