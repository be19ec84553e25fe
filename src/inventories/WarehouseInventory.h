#pragma once
#include "InventoryBase.h"

namespace tessaly {

// The player's second store, filled by rewards and the daily bonus. It never refuses a stack:
// when one does not fit it grows by a slot. The player only takes stacks out of it.
class WarehouseInventory final : public InventoryBase {
public:
    // The list takes the array's length and its entries; a non-empty result is news.
    void load(const nlohmann::json& array, RecordRepairs* repairs = nullptr) override;
    // Sets "result" of the given object to one entry per slot.
    void save(nlohmann::json& object) const override;
    int count(const Item* item) const override { return basicCount(items, item); }
    bool contains(const Item* item, int n = 1) const override { return basicContains(items, item, n); }
    void remove(const Item* item, int n) override { basicRemove(items, item, n); }
    bool canAdd(const ItemStack&) const override { return true; }
    // Wearing items arrive whole; nothing is ever dropped, so this answers 0.
    int add(const ItemStackPtr& stack) override;
    void checkEmpty();
    // Drops the empty slots after the last occupied one.
    void resize();

    bool hasNewItem = false;
    bool empty = true;
    Slots items;
};

}  // namespace tessaly
