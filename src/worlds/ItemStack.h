#pragma once
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "worlds/Item.h"

namespace tessaly {

namespace platform {
class ByteBuffer;
}
class RecordRepairs;

class ItemStack;
// Stacks are shared objects: moving one between holders moves the object.
using ItemStackPtr = std::shared_ptr<ItemStack>;

// A catalogue item, one 32-bit data word and a count. The low half of the word is the
// durability of items that wear, else a general counter; the high half is the id of a random
// modification, or a counter of legendary items. Which name applies follows from the item.
class ItemStack final {
public:
    explicit ItemStack(const Item* stackItem = nullptr, int32_t data = 0, int32_t stackCount = 1)
        : item(stackItem), itemData(data), count(stackCount) {}

    int durability() const { return int(uint32_t(itemData) & 0xFFFF); }
    // Negative values are stored as 0; the high half stays.
    void setDurability(int value) { setLow(value < 0 ? 0 : value); }
    int general() const { return durability(); }
    void setGeneral(int value) { setLow(value); }
    int modificationId() const { return int((uint32_t(itemData) >> 16) & 0xFFFF); }
    void setModificationId(int value);
    int additional() const { return modificationId(); }
    void setAdditional(int value) { setModificationId(value); }

    // The high half names a modification unless the item is legendary.
    bool hasModification() const;
    // The row the high half names; none without one, and none for an id that has no row.
    Modification* modification() const;

    ItemStackPtr clone() const { return std::make_shared<ItemStack>(item, itemData, count); }

    // The byte record: int32 id, data and count, or a lone int32 0 for no stack.
    static void save(platform::ByteBuffer& output, const ItemStack* stack);
    // Reads one record. No stack for an empty slot, and for a record naming no catalogue item
    // or holding fewer than one; the whole record is consumed either way. What was dropped or cut
    // is noted in `repairs`.
    static ItemStackPtr load(platform::ByteBuffer& input, RecordRepairs* repairs = nullptr);

    // The player-record form: [id, data, count], or null for no stack.
    static nlohmann::json toArray(const ItemStack* stack);
    // No stack for null, for anything that is not three whole numbers, and under the same rules
    // as the byte record; a count cut to the item's stack limit is noted in `repairs`.
    static ItemStackPtr fromArray(const nlohmann::json& entry, RecordRepairs* repairs = nullptr);

    const Item* item;
    int32_t itemData;
    int32_t count;

private:
    void setLow(int value);
};

}  // namespace tessaly
