/*
 * Writes item stacks to a byte record or a JSON array and reads them back. Both readers pass their
 * three numbers to one helper, which alone decides whether a stack results and how large it is.
 * The data word passes through unchanged.
 */
#include "worlds/ItemStack.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "records/RecordRepairs.h"
#include "platform/ByteBuffer.h"
#include "worlds/Modification.h"

namespace tessaly {

namespace {

const Item* catalogueItem(int64_t id) {
    if (id <= 0 || id >= Item::MAX_ITEMS) return nullptr;
    return Item::ITEMS[size_t(id)];
}

// A stored count above the item's stack limit (a damaged or edited record) is cut to the limit:
// no road of play makes such a stack, and saving it back would keep it for good.
ItemStackPtr stackOf(int64_t id, int32_t data, int64_t count, RecordRepairs* repairs = nullptr) {
    const Item* item = catalogueItem(id);
    if (!item || count < 1) return nullptr;
    const int64_t most = std::max(1, item->maxStackSize);
    if (count > most && repairs) repairs->changed("repair_what_stack", item->name, count, std::to_string(most));
    // The cut comes before the narrowing, so a count of 5000000000 becomes the limit instead of
    // wrapping.
    return std::make_shared<ItemStack>(item, data, int32_t(std::min(count, most)));
}

}  // namespace

// Bits above the low 16 of the value are lost: 0x12345 stored into 0x00050010 gives 0x00052345.
void ItemStack::setLow(int value) {
    itemData = int32_t((uint32_t(itemData) & 0xFFFF0000u) | (uint32_t(value) & 0xFFFFu));
}

void ItemStack::setModificationId(int value) {
    // Shifted as unsigned, since an id from 0x8000 up reaches the sign bit and makes the word
    // negative; modificationId() still reads it back whole.
    itemData = int32_t((uint32_t(itemData) & 0xFFFFu) | ((uint32_t(value) & 0xFFFFu) << 16));
}

bool ItemStack::hasModification() const { return modificationId() != 0 && !(item && item->legendary); }

Modification* ItemStack::modification() const {
    if (!hasModification()) return nullptr;
    int mod = modificationId();
    return mod < int(Modification::MODIFICATIONS.size()) ? Modification::MODIFICATIONS[size_t(mod)] : nullptr;
}

void ItemStack::save(platform::ByteBuffer& output, const ItemStack* stack) {
    if (!stack || !stack->item) {
        output.writeInt(0);
        return;
    }
    output.writeInt(stack->item->id);
    output.writeInt(stack->itemData);
    output.writeInt(stack->count);
}

ItemStackPtr ItemStack::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    int32_t id = input.readInt();
    // An empty slot is one int long, so reading on would eat into the next record.
    if (id == 0) return nullptr;
    int32_t data = input.readInt();
    int32_t count = input.readInt();
    ItemStackPtr stack = stackOf(id, data, count, repairs);
    // With a known item the count was below 1; otherwise the id itself was refused.
    if (!stack && repairs) {
        if (const Item* item = catalogueItem(id))
            repairs->dropped("repair_what_stack", item->name, count);
        else
            repairs->dropped("repair_what_item", {}, id);
    }
    return stack;
}

nlohmann::json ItemStack::toArray(const ItemStack* stack) {
    if (!stack || !stack->item) return nullptr;
    return nlohmann::json::array({stack->item->id, stack->itemData, stack->count});
}

ItemStackPtr ItemStack::fromArray(const nlohmann::json& entry, RecordRepairs* repairs) {
    if (!entry.is_array() || entry.size() != 3) return nullptr;
    int64_t numbers[3];
    for (size_t i = 0; i < 3; ++i) {
        const auto& number = entry[i];
        // Asked first because is_number_integer() also holds for unsigned numbers, and a huge one
        // would turn negative in get<int64_t>().
        if (number.is_number_unsigned()) {
            if (number.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return nullptr;
            numbers[i] = int64_t(number.get<uint64_t>());
        } else if (number.is_number_integer()) {
            numbers[i] = number.get<int64_t>();
        } else {
            return nullptr;
        }
    }
    // The word is written signed; the same bits written unsigned read the same.
    int64_t data = numbers[1];
    // Both spellings fit this range: -65536 and 4294901760 each become the word 0xFFFF0000.
    if (data < std::numeric_limits<int32_t>::min() || data > int64_t(std::numeric_limits<uint32_t>::max())) return nullptr;
    return stackOf(numbers[0], int32_t(uint32_t(uint64_t(data))), numbers[2], repairs);
}

}  // namespace tessaly
