#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "GameComponent.h"
#include "worlds/ItemStack.h"

namespace tessaly {

// A list of slots, each empty (null) or holding one shared stack. The rules every inventory
// shares: counting, testing, merging a stack in, taking out, and the stored array form. The
// stack objects given to an inventory are kept: adding may put the very object into a slot.
class InventoryBase : public GameComponent {
public:
    using Slots = std::vector<ItemStackPtr>;

    // What the record held that the slots cannot is noted in `repairs`.
    virtual void load(const nlohmann::json& /*record*/, RecordRepairs* /*repairs*/ = nullptr) {}
    virtual void save(nlohmann::json& /*record*/) const {}
    virtual int count(const Item* /*item*/) const { return 0; }
    virtual bool contains(const Item* /*item*/, int /*n*/ = 1) const { return false; }
    virtual bool canAdd(const ItemStack& /*stack*/) const { return false; }
    // Stores the stack, merging it into partial stacks first. Answers how many could not be
    // placed (0 when the whole stack went in); the given stack then holds them, and the caller
    // must keep or drop them. A true canAdd for the stack guarantees 0.
    [[nodiscard]] virtual int add(const ItemStackPtr& /*stack*/) { return 0; }
    virtual void remove(const Item* /*item*/, int /*n*/) {}

protected:
    // Fills the slot of each index from a non-null entry [id, data, count]. Null entries,
    // entries past the list's end and entries naming no catalogue item or no positive count
    // leave their slots as they were; all but the null ones are noted in `repairs` as left out.
    static void arrayToItems(const nlohmann::json& array, Slots& slots, RecordRepairs* repairs = nullptr);
    // One entry per slot: null, or [id, data, count].
    static nlohmann::json itemsToArray(const Slots& slots);
    static int basicCount(const Slots& slots, const Item* item);
    static bool basicContains(const Slots& slots, const Item* item, int n = 1);
    // Whether partial stacks of the item absorb the whole stack, or some slot is empty.
    static bool basicCanAdd(const Slots& slots, const ItemStack& stack);
    // Tops partial stacks up in slot order, then puts the stack object itself, holding the
    // remainder, into the first empty slot. Answers what found no room.
    static int basicAdd(Slots& slots, const ItemStackPtr& stack);
    // Takes from the lowest slots first; a shortfall is ignored.
    static void basicRemove(Slots& slots, const Item* item, int n);
};

}  // namespace tessaly
