/*
 * Checks how a character's inventory shares out, counts, wears and saves item stacks. It has 45
 * item slots and three slots each for ammunition, armour and cosmetic armour, and an empty slot is
 * a null pointer. Adding goes through partial stacks first and then an empty slot, returning the
 * amount that found no room. Defence and modifiers are worked out from what is worn and held at
 * the moment of the call, so the tests change slots directly and ask again.
 */
#include "inventories/CharacterInventory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CatalogueSlots.h"
#include "support/Catalogues.h"
#include "worlds/Modification.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {
namespace {

// Count comes before data here, the other way round from the ItemStack constructor.
ItemStackPtr stack(const Item* item, int count = 1, int32_t data = 0) {
    return std::make_shared<ItemStack>(item, data, count);
}

// A piece at full durability: the data word carries the durability in its low half, and a data of
// 0 would be a broken piece.
ItemStackPtr worn(const Item* item) { return stack(item, 1, item->durability); }

class CharacterInventoryTest : public ::testing::Test {
protected:
    // The Item constants used by the tests are filled in by the catalogues, so these must be built
    // before a test body runs.
    void SetUp() override { test::buildItemCatalogues(); }
    // Every item slot holds one apple, but those named.
    void fillItemsBut(std::initializer_list<int> free) {
        // Each slot gets its own stack, so a change to one does not show in another. Apples cannot
        // merge with the wood and ammunition that the tests add.
        for (auto& slot : inv.items) slot = stack(Item::APPLE);
        for (int i : free) inv.items[size_t(i)] = nullptr;
    }
    CharacterInventory inv;
};

TEST_F(CharacterInventoryTest, AddingTopsUpInSlotOrderThenStoresTheVeryStackForTheRest) {
    inv.items[3] = stack(Item::WOOD, 45);
    inv.items[7] = stack(Item::WOOD, 48);
    auto incoming = stack(Item::WOOD, 20);
    EXPECT_TRUE(inv.canAdd(*incoming));
    // Wood stacks to 50: slot 3 takes 5 and slot 7 takes 2, leaving 13 of the 20. Slot 0 comes
    // earlier but is empty, so it is used after both partial stacks are full.
    EXPECT_EQ(inv.add(incoming), 0);
    EXPECT_EQ(inv.items[3]->count, 50);
    EXPECT_EQ(inv.items[7]->count, 50);
    EXPECT_EQ(inv.items[0], incoming) << "the first empty slot takes the given object";
    EXPECT_EQ(incoming->count, 13);

    // Absorbed whole by a partial stack: the given object stays out, its count untouched.
    inv.items[0]->count = 40;
    auto small = stack(Item::WOOD, 5);
    // The count of a given stack does not tell whether it was taken: the 5 pieces are now in slot
    // 0 as well. The returned 0 does.
    EXPECT_EQ(inv.add(small), 0);
    EXPECT_EQ(inv.items[0]->count, 45);
    EXPECT_EQ(small->count, 5);
    EXPECT_EQ(inv.items[1], nullptr);

    // A remainder past the stack size still lands whole in one slot.
    CharacterInventory fresh;
    auto big = stack(Item::WOOD, 70);
    EXPECT_EQ(fresh.add(big), 0);
    EXPECT_EQ(fresh.items[0], big);
    EXPECT_EQ(big->count, 70);
}

TEST_F(CharacterInventoryTest, AFullInventoryTakesOnlyWhatPartialStacksAbsorbAndReportsTheRest) {
    fillItemsBut({});
    inv.items[4] = stack(Item::WOOD, 45);
    auto incoming = stack(Item::WOOD, 12);
    // canAdd asks about the whole stack. It says no although add goes on to place 5 of the 12.
    EXPECT_FALSE(inv.canAdd(*incoming));
    EXPECT_EQ(inv.add(incoming), 7);
    EXPECT_EQ(inv.items[4]->count, 50);
    EXPECT_EQ(incoming->count, 7) << "the caller keeps what found no room";

    inv.items[44] = nullptr;  // one empty slot: any amount fits
    auto ten = stack(Item::WOOD, 10);
    EXPECT_TRUE(inv.canAdd(*ten));
    EXPECT_EQ(inv.add(ten), 0);
    EXPECT_EQ(inv.items[44], ten);
}

TEST_F(CharacterInventoryTest, AmmunitionGoesToItsSlotsOnlyWhenTheWholeStackFitsThere) {
    // The arrow slot has room for 10 and the other two hold other ammunition, so 30 arrows do not
    // fit. None of them go there, not even the 10 that would.
    inv.projectiles = {stack(Item::ARROW, 40), stack(Item::BOLT, 5), stack(Item::BULLET, 5)};
    auto arrows = stack(Item::ARROW, 30);
    EXPECT_TRUE(inv.canAdd(*arrows));
    EXPECT_EQ(inv.add(arrows), 0);
    EXPECT_EQ(inv.projectiles[0]->count, 40);
    EXPECT_EQ(inv.items[0], arrows);
    EXPECT_EQ(arrows->count, 30);

    // Here two ammunition slots are empty: 10 arrows fill the first stack to 50 and the other 20
    // take the next slot, so the item slots stay untouched.
    CharacterInventory other;
    other.projectiles[0] = stack(Item::ARROW, 40);
    auto more = stack(Item::ARROW, 30);
    EXPECT_EQ(other.add(more), 0);
    EXPECT_EQ(other.projectiles[0]->count, 50);
    EXPECT_EQ(other.projectiles[1], more);
    EXPECT_EQ(more->count, 20);
    EXPECT_EQ(other.items[0], nullptr);
}

TEST_F(CharacterInventoryTest, CountingAndTakingSeeTheItemSlotsOnly) {
    inv.items[2] = stack(Item::ARROW, 5);
    inv.items[9] = stack(Item::ARROW, 5);
    inv.projectiles[0] = stack(Item::ARROW, 50);
    inv.armors[0] = worn(Item::LEATHER_HELMET);
    EXPECT_EQ(inv.count(Item::ARROW), 10);
    EXPECT_TRUE(inv.contains(Item::ARROW, 10));
    EXPECT_FALSE(inv.contains(Item::ARROW, 11));
    EXPECT_FALSE(inv.contains(Item::LEATHER_HELMET));
    // Taken in slot order: all 5 from slot 2, which becomes null, then 2 from slot 9.
    inv.remove(Item::ARROW, 7);
    EXPECT_EQ(inv.items[2], nullptr);
    EXPECT_EQ(inv.items[9]->count, 3);
    // Asking for more than there is takes the 3 that remain and stops, without reaching into the
    // ammunition slots.
    inv.remove(Item::ARROW, 20);
    EXPECT_EQ(inv.items[9], nullptr);
    EXPECT_EQ(inv.projectiles[0]->count, 50);
}

TEST_F(CharacterInventoryTest, DefenceCountsUnbrokenWornPiecesAndTheCompleteSet) {
    inv.armors = {worn(Item::LEATHER_HELMET), worn(Item::LEATHER_CHAINMAIL), worn(Item::LEATHER_GREAVES)};
    // Computed from the catalogue, so the test holds whatever defence values the pieces are given.
    const int pieces = dynamic_cast<const ArmorItem*>(Item::LEATHER_HELMET)->defense +
                       dynamic_cast<const ArmorItem*>(Item::LEATHER_CHAINMAIL)->defense +
                       dynamic_cast<const ArmorItem*>(Item::LEATHER_GREAVES)->defense;
    EXPECT_TRUE(inv.hasSet());
    EXPECT_EQ(inv.getDefense(), pieces + int(inv.getSetModifier(Ability::DEFENSE)));
    // A set bonus of 0 would let the sum above pass without the bonus being counted at all.
    EXPECT_GT(inv.getSetModifier(Ability::DEFENSE), 0);

    inv.armors[1]->setDurability(0);
    EXPECT_FALSE(inv.hasSet());
    // The broken piece costs twice: its own defence and, the set being incomplete, the set's
    // bonus.
    EXPECT_EQ(inv.getDefense(), pieces - dynamic_cast<const ArmorItem*>(Item::LEATHER_CHAINMAIL)->defense);
    EXPECT_EQ(inv.getBodyArmorItem(), nullptr) << "a broken worn piece is not drawn";
    const int helmet = inv.armors[0]->durability();
    inv.damageArmor();
    EXPECT_EQ(inv.armors[0]->durability(), helmet - 1);
    // Wear stops at 0, so a broken piece does not go negative.
    EXPECT_EQ(inv.armors[1]->durability(), 0);

    // A cosmetic piece is drawn even when broken, and never defends.
    inv.socialArmors[1] = stack(Item::FIRE_IRON_CHAINMAIL, 1, 0);
    EXPECT_EQ(inv.getBodyArmorItem(), Item::FIRE_IRON_CHAINMAIL);
    EXPECT_EQ(inv.getDefense(), pieces - dynamic_cast<const ArmorItem*>(Item::LEATHER_CHAINMAIL)->defense);
    inv.damageArmor();
    EXPECT_EQ(inv.socialArmors[1]->durability(), 0);

    ItemStack pick(Item::WOOD_PICKAXE, 3);
    // 3 - 5 is held at 0.
    inv.damageItem(pick, 5);
    EXPECT_EQ(pick.durability(), 0);
    inv.canDamageItems = false;
    inv.damageArmor();
    // Two calls wore the helmet down by 2. The third came after canDamageItems was cleared and
    // took nothing.
    EXPECT_EQ(inv.armors[0]->durability(), helmet - 2);
}

TEST_F(CharacterInventoryTest, ModifiersComeFromWornPiecesTheHeldStackAndTheSetButNotFromLooks) {
    test::ItemSlots slots;
    Modification own(0), prefix(0);
    // The light has value 0 to tell "has this modifier" from "its value is not zero".
    own.modifiers = {{Ability::DAMAGE, 2}, {Ability::FIRE_IRON_LIGHT, 0}};
    prefix.modifiers = {{Ability::DAMAGE, 0.5}};
    // A global table now points at a local object, so the entry has to be cleared before this body
    // ends.
    Modification::MODIFICATIONS[250] = &prefix;
    HeadArmorItem helmet(4001);
    helmet.setDurability(50).setModification(&own);
    Item sword(4002);
    sword.setDurability(50).setModification(&own);
    // The modification id sits in the high half of the data word and the durability in the low
    // half: here id 250 and durability 50.
    const int32_t withPrefix = (250 << 16) | 50;

    inv.armors[0] = stack(&helmet, 1, withPrefix);
    EXPECT_DOUBLE_EQ(inv.getModifier(Ability::DAMAGE), 2.5);
    EXPECT_TRUE(inv.hasModifier(Ability::FIRE_IRON_LIGHT)) << "held at value 0";
    inv.items[0] = stack(&sword, 1, 50);
    // The helmet's 2 and its prefix's 0.5, plus 2 from the held sword, which has no prefix.
    EXPECT_DOUBLE_EQ(inv.getModifier(Ability::DAMAGE), 4.5);
    inv.itemInHandIndex = 1;
    EXPECT_DOUBLE_EQ(inv.getModifier(Ability::DAMAGE), 2.5) << "only the held slot counts";

    // A legendary piece worn adds its own power but not the stack's prefix; held, nothing.
    helmet.setLegendary();
    sword.setLegendary();
    inv.itemInHandIndex = 0;
    EXPECT_DOUBLE_EQ(inv.getModifier(Ability::DAMAGE), 2);

    // Worn as looks only: no modifier, but the cosmetic question answers.
    inv.socialArmors[0] = inv.armors[0];
    inv.armors[0] = nullptr;
    inv.items[0] = nullptr;
    EXPECT_FALSE(inv.hasModifier(Ability::FIRE_IRON_LIGHT));
    EXPECT_TRUE(inv.hasSocialModifier(Ability::FIRE_IRON_LIGHT));
    EXPECT_FALSE(inv.hasSocialModifier(Ability::DEFENSE));
    EXPECT_DOUBLE_EQ(inv.getModifier(Ability::DAMAGE), 0);
    // inv belongs to the fixture and outlives this body, whereas helmet and prefix do not. The
    // last stack that points at the helmet and the table entry for the prefix go first.
    inv.socialArmors[0] = nullptr;
    Modification::MODIFICATIONS[250] = nullptr;
}

TEST_F(CharacterInventoryTest, SavedSlotsLoadBackAndBadEntriesAreSkipped) {
    inv.items[0] = stack(Item::WOOD, 17);
    // The top bit is set, so the data is negative as an int32_t; the round trip must keep its sign
    // and both halves.
    inv.items[44] = stack(Item::WOOD_PICKAXE, 1, int32_t(0x80010005));
    inv.armors[2] = worn(Item::LEATHER_GREAVES);
    inv.projectiles[1] = stack(Item::ARROW, 33);
    nlohmann::json another = nlohmann::json::object();
    inv.save(another);
    ASSERT_EQ(another["items"].size(), 45u);
    EXPECT_EQ(another["items"][1], nullptr);
    EXPECT_EQ(another["armors"].size(), 3u);

    CharacterInventory back;
    back.load(another);
    ASSERT_TRUE(back.items[0] && back.items[44] && back.armors[2] && back.projectiles[1]);
    EXPECT_EQ(back.items[0]->count, 17);
    EXPECT_EQ(back.items[44]->itemData, int32_t(0x80010005));
    EXPECT_EQ(back.armors[2]->item, Item::LEATHER_GREAVES);
    EXPECT_EQ(back.projectiles[1]->count, 33);
    EXPECT_EQ(back.items[1], nullptr);

    // Unknown ids, empty catalogue slots, bad counts and junk are passed over; the rest loads.
    nlohmann::json damaged = {
        {"items", {{99999, 0, 1}, {4095, 0, 1}, {Item::WOOD->id, 0, 0}, "junk", {Item::WOOD->id, 0, 3}}},
        {"armors", nullptr},
        {"projectiles", {{Item::ARROW->id, 0, 5}, nullptr, nullptr, {Item::ARROW->id, 0, 5}}},
    };
    CharacterInventory careful;
    careful.load(damaged);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(careful.items[size_t(i)], nullptr) << i;
    ASSERT_TRUE(careful.items[4]);
    EXPECT_EQ(careful.items[4]->count, 3);
    ASSERT_TRUE(careful.projectiles[0]);
    EXPECT_EQ(careful.projectiles.size(), 3u) << "entries past the slots are ignored";
}

}  // namespace
}  // namespace tessaly
