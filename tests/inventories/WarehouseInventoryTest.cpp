/*
 * Checks a store whose slot list grows when a stack does not fit and shrinks when its tail is
 * empty. Adding tops up partial stacks before appending a slot, while loading takes its length
 * from the saved array. The tests also follow two flags, empty and hasNewItem, through adding and
 * loading.
 */
#include "inventories/WarehouseInventory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Catalogues.h"

namespace tessaly {
namespace {

ItemStackPtr stack(const Item* item, int count = 1, int32_t data = 0) {
    return std::make_shared<ItemStack>(item, data, count);
}

class WarehouseInventoryTest : public ::testing::Test {
protected:
    void SetUp() override { test::buildItemCatalogues(); }
    WarehouseInventory store;
};

TEST_F(WarehouseInventoryTest, GrowsBySlotWhenAStackDoesNotFitAndNeverDropsAnything) {
    EXPECT_TRUE(store.empty);
    auto first = stack(Item::WOOD, 40);
    EXPECT_EQ(store.add(first), 0);
    ASSERT_EQ(store.items.size(), 1u);
    EXPECT_EQ(store.items[0], first);
    EXPECT_FALSE(store.empty);
    EXPECT_TRUE(store.hasNewItem);

    store.add(stack(Item::WOOD, 5));  // absorbed: no new slot
    EXPECT_EQ(store.items.size(), 1u);
    // Slot 0 holds 45 by now: 5 of these 30 fill it to 50, and the stack itself is appended with
    // the other 25.
    auto more = stack(Item::WOOD, 30);
    EXPECT_EQ(store.add(more), 0);
    ASSERT_EQ(store.items.size(), 2u);
    EXPECT_EQ(store.items[0]->count, 50);
    EXPECT_EQ(store.items[1], more);
    EXPECT_EQ(more->count, 25);
}

TEST_F(WarehouseInventoryTest, WearingItemsArriveAsNewAndKeepTheirModification) {
    // Modification 3 in the high half and durability 2 in the low half; adding refills the low
    // half alone, in the very stack given.
    auto pick = stack(Item::WOOD_PICKAXE, 1, (3 << 16) | 2);
    store.add(pick);
    EXPECT_EQ(pick->durability(), Item::WOOD_PICKAXE->durability);
    EXPECT_EQ(pick->modificationId(), 3);
}

TEST_F(WarehouseInventoryTest, TrimmingDropsOnlyTheEmptyTail) {
    for (int i = 0; i < 7; ++i) store.items.push_back(stack(Item::APPLE));
    store.items[2] = nullptr;
    store.items[5] = store.items[6] = nullptr;
    // Slots 5 and 6 go, but the gap at 2 stays, so the stacks behind it keep their places.
    store.resize();
    EXPECT_EQ(store.items.size(), 5u);
    EXPECT_EQ(store.items[2], nullptr);
    // Assigning to the list cannot update the flag by itself; checkEmpty looks at the slots, and
    // three null ones count as empty.
    store.items.assign(3, nullptr);
    store.checkEmpty();
    EXPECT_TRUE(store.empty);
}

TEST_F(WarehouseInventoryTest, LoadingTakesTheArraysLengthAndSavingWritesOneEntryPerSlot) {
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) array.push_back(nullptr);
    store.load(array);
    EXPECT_EQ(store.items.size(), 12u);
    EXPECT_TRUE(store.empty);
    EXPECT_FALSE(store.hasNewItem);

    array[7] = {Item::APPLE->id, 0, 4};
    array[8] = {12345, 0, 4};  // names no item: an empty slot
    WarehouseInventory loaded;
    loaded.load(array);
    EXPECT_EQ(loaded.items.size(), 12u);
    ASSERT_TRUE(loaded.items[7]);
    EXPECT_EQ(loaded.items[8], nullptr);
    EXPECT_FALSE(loaded.empty);
    EXPECT_TRUE(loaded.hasNewItem);

    nlohmann::json out;
    WarehouseInventory().save(out);
    // A store without slots is saved as an empty array, not as null.
    EXPECT_EQ(out["result"], nlohmann::json::array());
    loaded.items[7] = nullptr;
    loaded.save(out);
    EXPECT_EQ(out["result"].size(), 12u);
    EXPECT_EQ(out["result"][7], nullptr);
}

}  // namespace
}  // namespace tessaly
