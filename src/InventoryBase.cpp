/*
 * Implements the slot rules that inventories share, on a slot list passed in by the caller. Stored
 * records enter through arrayToItems and leave through itemsToArray, the array index being the
 * slot number both ways. basicCanAdd predicts the outcome of basicAdd without changing anything.
 * Adding matches items by id, while counting and removing compare item pointers.
 */
#include "InventoryBase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Context.h"
#include "records/RecordRepairs.h"
#include "quality/ILogger.h"

namespace tessaly {

void InventoryBase::arrayToItems(const nlohmann::json& array, Slots& slots, RecordRepairs* repairs) {
    if (!array.is_array()) return;
    for (size_t i = 0; i < array.size(); ++i) {
        if (array[i].is_null()) continue;
        // The index is tested before the stack is built, so an entry past the end gives null and
        // takes the same path as an unreadable one.
        if (ItemStackPtr stack = i < slots.size() ? ItemStack::fromArray(array[i], repairs) : nullptr) {
            slots[i] = std::move(stack);
            continue;
        }
        // An id no item has, an entry that is no stack, or one past the last slot: that slot stays
        // empty, the rest loads.
        if (repairs) repairs->dropped("repair_what_item", {}, array[i]);
        if (i < slots.size() && Context::logger)
            Context::logger->warning("Stored item entry {0} dropped: {1}", std::to_string(i), array[i].dump());
    }
}

nlohmann::json InventoryBase::itemsToArray(const Slots& slots) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& stack : slots) array.push_back(ItemStack::toArray(stack.get()));
    return array;
}

int InventoryBase::basicCount(const Slots& slots, const Item* item) {
    int total = 0;
    for (const auto& stack : slots)
        if (stack && stack->item == item) total += stack->count;
    return total;
}

bool InventoryBase::basicContains(const Slots& slots, const Item* item, int n) {
    long held = 0;
    for (const auto& stack : slots) {
        if (!stack || stack->item != item) continue;
        held += stack->count;
        if (held >= n) return true;
    }
    return false;
}

namespace {

bool sameItem(const ItemStack& a, const ItemStack& b) { return a.item && b.item && a.item->id == b.item->id; }

}  // namespace

bool InventoryBase::basicCanAdd(const Slots& slots, const ItemStack& stack) {
    if (slots.empty() || !stack.item) return false;
    long remaining = stack.count;
    const int most = stack.item->maxStackSize;
    bool anyEmpty = false;
    for (const auto& slot : slots) {
        if (!slot) {
            anyEmpty = true;
            continue;
        }
        // With a limit of 10, a stack of 7 and slots holding 6 and 8, the remainder goes 7, 3, 1,
        // so an empty slot is still needed.
        if (sameItem(*slot, stack) && slot->count < most) remaining -= std::min<long>(remaining, most - slot->count);
        if (remaining <= 0) return true;
    }
    return anyEmpty;
}

int InventoryBase::basicAdd(Slots& slots, const ItemStackPtr& stack) {
    if (!stack || !stack->item) return 0;
    int remaining = stack->count;
    const int most = stack->item->maxStackSize;
    for (auto& slot : slots) {
        if (!slot || !sameItem(*slot, *stack) || slot->count >= most) continue;
        const int room = most - slot->count;
        if (remaining > room) {
            slot->count = most;
            remaining -= room;
        } else {
            // The rest fits here. The caller's stack keeps its old count on this path; the
            // returned 0 tells that it was used up.
            slot->count += remaining;
            return 0;
        }
    }
    if (remaining <= 0) return 0;
    for (auto& slot : slots) {
        if (slot) continue;
        // The count is set before the object is shared, since slot and caller hold the same stack
        // from here on.
        stack->count = remaining;
        slot = stack;
        return 0;
    }
    // The caller's stack keeps what found no room, so it can still be dropped or given back.
    stack->count = remaining;
    return remaining;
}

void InventoryBase::basicRemove(Slots& slots, const Item* item, int n) {
    for (auto& slot : slots) {
        if (n <= 0) return;
        if (!slot || slot->item != item) continue;
        if (n < slot->count) {
            slot->count -= n;
            return;
        }
        // Removing 5 from stacks of 3 and 4 clears the first, leaves n at 2 and cuts the second to
        // 2. An exact match also lands here, so it leaves no stack of zero.
        n -= slot->count;
        slot.reset();
    }
}

}  // namespace tessaly
