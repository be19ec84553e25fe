/*
 * Checks item stacks in memory and in their two stored forms, a byte record and a JSON array, each
 * holding item id, data word and count. The 32-bit word has two halves: durability or a general
 * counter in the low one, modification id or an additional value in the high one. The storage
 * tests write a record, set the buffer back to its start and load it, while the others use the
 * setters and check that neither half disturbs the other.
 */
#include "worlds/ItemStack.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/ByteBuffer.h"
#include "support/Catalogues.h"
#include "worlds/Modification.h"

namespace tessaly {
namespace {

using Bytes = std::vector<uint8_t>;
using nlohmann::json;

class ItemStackTest : public ::testing::Test {
protected:
    void SetUp() override { test::buildItemCatalogues(); }
};

TEST_F(ItemStackTest, ByteRecordsOfAStackAndOfAnEmptySlot) {
    ItemStack sword(Item::IRON_SWORD);
    sword.setDurability(100);
    sword.setModificationId(1);
    platform::ByteBuffer buffer;
    ItemStack::save(buffer, &sword);
    ItemStack::save(buffer, nullptr);
    // 0x0429 is id 1065. The word 0x00010064 holds modification 1 above durability 100, and the
    // count is 1. The last four bytes are the empty slot: a single int 0, so a record takes 12
    // bytes or 4.
    EXPECT_EQ(buffer.bytes(), (Bytes{0, 0, 4, 0x29, 0, 1, 0, 0x64, 0, 0, 0, 1, 0, 0, 0, 0}));

    buffer.setPosition(0);
    auto read = ItemStack::load(buffer);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->item, Item::IRON_SWORD);
    EXPECT_EQ(read->modification(), Modification::BLUNT);
    EXPECT_EQ(ItemStack::load(buffer), nullptr);
    // Nothing is left over, so load took 12 bytes for the sword and just 4 for the empty slot.
    EXPECT_EQ(buffer.bytesAvailable(), 0u);
}

TEST_F(ItemStackTest, BothStoredFormsRoundTripANegativeWord) {
    // The top bit is set, so as a signed int the word is -1698950604, the number expected in the
    // JSON below.
    ItemStack stack(Item::COAL, int32_t(0x9ABC1234u), 37);
    platform::ByteBuffer buffer;
    ItemStack::save(buffer, &stack);
    buffer.setPosition(0);
    for (const ItemStackPtr& back : {ItemStack::load(buffer), ItemStack::fromArray(ItemStack::toArray(&stack))}) {
        ASSERT_TRUE(back);
        EXPECT_EQ(back->item, Item::COAL);
        EXPECT_EQ(back->itemData, stack.itemData);
        EXPECT_EQ(back->count, 37);
    }
    EXPECT_EQ(ItemStack::toArray(&stack), json::parse(R"([1024, -1698950604, 37])"));
    EXPECT_TRUE(ItemStack::toArray(nullptr).is_null());
}

TEST_F(ItemStackTest, RecordsNamingNoCatalogueItemOrNothingToHoldGiveNoStack) {
    // An id without a row, a negative id, an id in the gap between walls and blocks, then counts
    // below and at zero.
    const int32_t bad[][3] = {{4095, 0, 1}, {-7, 0, 1}, {31, 0, 1}, {Item::COAL->id, 0, -3}, {Item::COAL->id, 0, 0}};
    for (const auto& record : bad) {
        platform::ByteBuffer buffer;
        for (int32_t value : record) buffer.writeInt(value);
        // A further int follows the record, so that reading too far would show in the position.
        buffer.writeInt(0);
        buffer.setPosition(0);
        EXPECT_EQ(ItemStack::load(buffer), nullptr) << record[0] << " " << record[2];
        EXPECT_EQ(buffer.position(), 12u);  // the next record starts where it should
        EXPECT_EQ(ItemStack::fromArray(json::array({record[0], record[1], record[2]})), nullptr);
    }
    // Wrong type, wrong length, a text id, a fraction, and numbers that do not fit in 32 bits are
    // refused, not rounded or cut.
    for (const char* entry : {"null", "[]", "[1024, 0]", "[1024, 0, 1, 5]", R"(["1024", 0, 1])", "[1024, 0.5, 1]",
                              "[1024, 4294967296, 1]", "[99999999999, 0, 1]", "{}"})
        EXPECT_EQ(ItemStack::fromArray(json::parse(entry)), nullptr) << entry;
    // 4294967295 still fits in 32 bits, so it is taken as the same bit pattern, which is -1 when
    // signed.
    auto unsignedWord = ItemStack::fromArray(json::parse("[1024, 4294967295, 2]"));
    ASSERT_TRUE(unsignedWord);
    EXPECT_EQ(unsignedWord->itemData, -1);
}

TEST_F(ItemStackTest, StoredCountsAboveTheStackLimitAreCutToIt) {
    const int coalMost = Item::COAL->maxStackSize;
    const int swordMost = Item::IRON_SWORD->maxStackSize;
    const struct {
        const Item* item;
        // 64 bits wide, because the last case exceeds what an int32_t can hold.
        int64_t stored;
        int32_t read;
    } cases[] = {{Item::COAL, 2147483647, coalMost}, {Item::COAL, coalMost + 1, coalMost}, {Item::COAL, coalMost, coalMost},
                 {Item::IRON_SWORD, swordMost + 5, swordMost}, {Item::COAL, 99999999999, coalMost}};
    for (const auto& c : cases) {
        auto fromJson = ItemStack::fromArray(json::array({c.item->id, 0, c.stored}));
        ASSERT_TRUE(fromJson) << c.stored;
        EXPECT_EQ(fromJson->count, c.read) << c.stored;
        // The byte record has only 32 bits for a count, so the largest case exists in JSON alone.
        if (c.stored > std::numeric_limits<int32_t>::max()) continue;
        platform::ByteBuffer buffer;
        for (int32_t value : {c.item->id, 0, int32_t(c.stored)}) buffer.writeInt(value);
        buffer.setPosition(0);
        EXPECT_EQ(ItemStack::load(buffer)->count, c.read) << c.stored;
    }
}

TEST_F(ItemStackTest, EachHalfKeepsTheOther) {
    ItemStack stack(Item::IRON_SWORD);
    stack.setModificationId(2);
    // Clamped to 0; the sign bits of a raw -5 would otherwise spill into the modification half.
    stack.setDurability(-5);
    EXPECT_EQ(stack.durability(), 0);
    EXPECT_EQ(stack.modificationId(), 2);
    stack.setDurability(150);
    stack.setModificationId(1);
    EXPECT_EQ(stack.durability(), 150);
    stack.setGeneral(70000);  // the counter is not clamped, only cut to its half
    // 70000 is 0x11170; the bit above the sixteen is dropped and 4464 remains.
    EXPECT_EQ(stack.general(), 70000 & 0xFFFF);
    stack.setAdditional(20);
    EXPECT_EQ(stack.modificationId(), 20);
    EXPECT_EQ(stack.general(), 70000 & 0xFFFF);
}

TEST_F(ItemStackTest, ModificationsOnlyForItemsThatAreNotLegendaryAndOnlyForRowsThatExist) {
    ItemStack hammer(Item::GROMON);
    // The high half does hold 20, but for this item it is not read as a modification.
    hammer.setAdditional(20);
    EXPECT_FALSE(hammer.hasModification());
    EXPECT_EQ(hammer.modification(), nullptr);
    ItemStack sword(Item::IRON_SWORD);
    for (int id : {1, 2}) {
        sword.setModificationId(id);
        EXPECT_TRUE(sword.hasModification());
        EXPECT_EQ(sword.modification(), Modification::MODIFICATIONS[size_t(id)]);
    }
    // Ids without a row, up to 65535, the largest the half can hold, must give null and not read
    // past the table.
    for (int id : {3, 255, 256, 65535}) {
        sword.setModificationId(id);
        EXPECT_EQ(sword.modification(), nullptr) << id;
    }
}

TEST_F(ItemStackTest, CloneIsIndependentAndSharesTheRow) {
    ItemStack stack(Item::ARROW, 0, 10);
    auto copy = stack.clone();
    copy->count = 3;
    copy->setDurability(9);
    EXPECT_EQ(stack.count, 10);
    EXPECT_EQ(stack.itemData, 0);
    // Count and word are the copy's own, but the item is the same catalogue row, compared by
    // pointer.
    EXPECT_EQ(copy->item, stack.item);
}

}  // namespace
}  // namespace tessaly
