#pragma once
#include <vector>

#include "worlds/ItemStack.h"

namespace tessaly {

class WarehouseInventory;

// The content of a reward, handed to the player when the reward is collected.
class IRewardItem {
public:
    virtual ~IRewardItem() = default;
    virtual void give(WarehouseInventory& warehouse) const = 0;
};

// A bundle of item stacks, each with item data 0.
class RewardItems final : public IRewardItem {
public:
    RewardItems& addItem(const Item* item, int count = 1);
    const std::vector<ItemStackPtr>& itemsStacks() const { return _itemsStacks; }
    // A copy of every stack, in order; the warehouse always takes it and makes wearing items whole.
    void give(WarehouseInventory& warehouse) const override;

private:
    std::vector<ItemStackPtr> _itemsStacks;
};

}  // namespace tessaly
