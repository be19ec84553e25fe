/*
 * Pins down how items register in the static table Item::ITEMS, how their text keys resolve, and
 * how the chained setters and materials affect one another. The table is shared by every Item, so
 * an item's lifetime matters: constructing one with a table id changes a slot and destroying it
 * changes the slot again. Tests that need catalogue rows call test::buildItemCatalogues first; the
 * others work on a lone item with id -1.
 */
#include "worlds/Item.h"

#include <gtest/gtest.h>

#include "Text.h"
#include "support/Catalogues.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

// Ids the catalogue never uses.
constexpr int FREE_ID = 4000;

TEST(ItemTest, LaterItemOfAnIdTakesTheSlotAndADestroyedItemFreesItsOwn) {
    {
        Item first(FREE_ID);
        {
            Item second(FREE_ID);
            EXPECT_EQ(Item::ITEMS[FREE_ID], &second);
            EXPECT_EQ(first.id, FREE_ID);
        }
        EXPECT_EQ(Item::ITEMS[FREE_ID], nullptr);  // the earlier one is not brought back
    }
    test::buildItemCatalogues();
    {
        // Borrows COAL's id, so it holds that slot only while this scope lasts. FREE_ID has no
        // catalogue row to fall back on, which is why its slot ended up null above.
        Item stranger(Item::COAL->id);
        EXPECT_EQ(Item::ITEMS[size_t(stranger.id)], &stranger);
    }
    EXPECT_EQ(Item::ITEMS[size_t(Item::COAL->id)], Item::COAL);  // the catalogue's row comes back
    // -1 constructs without throwing, while -2 and MAX_ITEMS itself are refused.
    Item unregistered(-1);
    EXPECT_EQ(unregistered.texture, nullptr);
    EXPECT_THROW(Item(Item::MAX_ITEMS), std::out_of_range);
    EXPECT_THROW(Item(-2), std::out_of_range);
}

TEST(ItemTest, NamesResolveThroughTheTextTableAndEmptyKeysAreRefusedButKept) {
    // A row may be a plain string or an object whose text sits under "value". A key with no row,
    // such as k_missing below, yields Text::UNDEFINED instead of throwing.
    Text::init(R"({"k_text": "Axe", "k_record": {"value": "Hatchet"}})");
    Item item(-1);
    EXPECT_EQ(item.setName("k_text").name, "Axe");
    EXPECT_EQ(item.setName("k_record").name, "Hatchet");
    EXPECT_EQ(item.setDescription("k_missing").description, Text::UNDEFINED);
    try {
        // nameKey held k_record until this call, so the check after the handler shows that the key
        // is stored before the throw.
        item.setName("");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Wrong item name.");
    }
    EXPECT_EQ(item.nameKey, "");
    EXPECT_THROW(item.setDescription(""), std::runtime_error);
    EXPECT_EQ(item.descriptionKey, "");
}

TEST(ItemTest, DefaultsAreTheBareHandsAndSettersActInChainOrder) {
    Item item(-1);
    EXPECT_EQ(item.damage, 1);
    EXPECT_DOUBLE_EQ(item.crit, 0.01);
    EXPECT_DOUBLE_EQ(item.damageRadius, 0.3);
    EXPECT_EQ(item.maxStackSize, 50);
    EXPECT_EQ(item.speed, 10);
    EXPECT_TRUE(item.canBurn);

    item.setMaterial(Item::IRON_MATERIAL).setDurability(100);
    EXPECT_EQ(item.material, Item::NONE_MATERIAL);  // durability resets the material
    EXPECT_TRUE(item.destroyable);
    item.setDurability(100).setMaterial(Item::IRON_MATERIAL);
    EXPECT_EQ(item.material, Item::IRON_MATERIAL);
    EXPECT_TRUE(item.isMetallic());

    item.setMaterial(Item::OBSIDIAN_MATERIAL).setMaterial(Item::IRON_MATERIAL);
    EXPECT_FALSE(item.canBurn);  // nothing but setCanBurn gives it back
    // The flag ends up false because setLegendary runs after setCanBurn(true) and clears it again.
    item.setCanBurn(true).setLegendary();
    EXPECT_FALSE(item.canBurn);
    EXPECT_TRUE(item.legendary);

    EXPECT_FALSE(item.canUseInHand);
    // Giving a hand position also switches canUseInHand on.
    item.setPositionInHand(3, 28);
    EXPECT_TRUE(item.canUseInHand);
    EXPECT_EQ(item.positionInHand, (HandPosition{3, 28}));
}

TEST(ItemTest, RepairMaterialsAndPointsFollowTheMaterial) {
    // Must come before the table below, whose rows copy pointers such as Item::LEATHER when they
    // are initialised.
    test::buildItemCatalogues();
    struct Case {
        int material;
        std::vector<Item*> repairs;
    } cases[] = {
        {Item::LEATHER_MATERIAL, {Item::LEATHER}},
        {Item::BRONZE_MATERIAL, {Item::BRONZE_ORE, Item::BRONZE_BAR}},
        {Item::IRON_MATERIAL, {Item::IRON_ORE, Item::IRON_BAR}},
        {Item::UNKNOWN_MATERIAL, {Item::FIRE_IRON_ORE, Item::FIRE_IRON_BAR}},
        {Item::HEALTH_POTION_MATERIAL, {Item::HEALING_POTION, Item::GREAT_HEALING_POTION}},
        {Item::GLASS_MATERIAL, {}},
        {Item::NONE_MATERIAL, {}},
    };
    for (const auto& c : cases) {
        // A fresh item for each row, because effects such as a cleared canBurn outlast a change of
        // material.
        Item item(-1);
        item.setMaterial(c.material);
        // Comparing vectors fixes the order too: ore comes before bar.
        EXPECT_EQ(item.getMaterialItemForRepair(), c.repairs) << c.material;
    }
    EXPECT_EQ(Item::getRepairPoints(Item::LEATHER), 15);
    EXPECT_EQ(Item::getRepairPoints(Item::FIRE_IRON_BAR), 110);
    EXPECT_EQ(Item::getRepairPoints(Item::GREAT_HEALING_POTION), 200);
    // An item that is no repair material is worth 0 points, and so is null.
    EXPECT_EQ(Item::getRepairPoints(Item::IRON_SWORD), 0);
    EXPECT_EQ(Item::getRepairPoints(nullptr), 0);
    EXPECT_TRUE(Item::EMPTY_BOTTLE->getMaterialItemForRepair().empty());
}

}  // namespace
}  // namespace tessaly
