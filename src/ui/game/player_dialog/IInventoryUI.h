#pragma once
#include <vector>

#include "worlds/ItemStack.h"

namespace tessaly {

class ItemViewerUI;

// How the inventory window reads and writes the slots of any container view without knowing what
// the container is. The view maps a slot widget's index onto its own storage; the widgets keep
// only the index.
class IInventoryUI {
public:
    virtual ~IInventoryUI() = default;
    // Whether the stack (never none) may go into the view's slot. A refusal may show a hint; the
    // caller does nothing further.
    virtual bool canSetItem(ItemViewerUI& view, const ItemStackPtr& stack) = 0;
    // Stores the stack (or none) into the view's slot, replacing what was there.
    virtual void setItem(ItemViewerUI& view, ItemStackPtr stack) = 0;
    // The stack in that slot, or none.
    virtual ItemStackPtr getItem(int index) const = 0;
};

// The entry of a container's own row of stacks at a slot index; null without a row or past its
// ends.
inline ItemStackPtr* slotEntry(std::vector<ItemStackPtr>* items, int index) {
    if (!items || index < 0 || index >= static_cast<int>(items->size())) return nullptr;
    return &(*items)[static_cast<size_t>(index)];
}

}  // namespace tessaly
