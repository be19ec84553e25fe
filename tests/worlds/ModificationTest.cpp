/*
 * Checks the static modification rows and the rule that awards an armour set's bonus. An item
 * points to its modification, and an armour piece's modification points on to the set it belongs
 * to. Modification::completeSet takes the three worn stacks and returns the set they share, or
 * null. The fixture builds the catalogues before each test, since both tests read those static
 * pointers.
 */
#include "worlds/Modification.h"

#include <gtest/gtest.h>

#include "support/Catalogues.h"
#include "worlds/ItemStack.h"

namespace tessaly {
namespace {

class ModificationTest : public ::testing::Test {
protected:
    void SetUp() override { test::buildItemCatalogues(); }

    // The default of 10 stands for an unbroken piece; passing 0 makes a broken one.
    static ItemStack worn(const Item* item, int durability = 10) {
        ItemStack stack(item);
        stack.setDurability(durability);
        return stack;
    }
};

TEST_F(ModificationTest, OnlyTheTwoPrefixesHaveIdsAndEveryPartNamesItsSet) {
    // Only ids 1 and 2 fill a slot, so set and part rows are reached through their static
    // pointers, not by id.
    for (size_t id = 0; id < Modification::MODIFICATIONS.size(); ++id)
        EXPECT_EQ(Modification::MODIFICATIONS[id] != nullptr, id == 1 || id == 2) << id;
    EXPECT_EQ(Modification::BLUNT->modifiers, (ModifierMap{{Ability::DAMAGE, -3}, {Ability::CRIT, -0.02}}));
    EXPECT_EQ(Modification::SPEEDER->modifiers, (ModifierMap{{Ability::ACCELERATION, 0}}));
    EXPECT_EQ(Modification::ZARTANE_ARMOR_SET->modifiers, (ModifierMap{{Ability::HEALTH, 20}, {Ability::DEFENSE, 16}}));
    EXPECT_EQ(Modification::ANAPTANIUM_GREAVES_PART_SET->modificationSet, Modification::ANAPTANIUM_ARMOR_SET);
    EXPECT_TRUE(Modification::LEATHER_HELMET_PART_SET->modifiers.empty());
    EXPECT_EQ(Modification::FLAMY->modificationSet, nullptr);
    EXPECT_EQ(Item::FIRE_IRON_CHAINMAIL->modification, Modification::FIRE_IRON_CHAINMAIL_PART_SET);
    EXPECT_THROW(Modification(256), std::out_of_range);
    try {
        // std::out_of_range is a logic_error, so the handler below would not catch a refused id;
        // it sees only the runtime_error from setPrefix.
        Modification(0).setPrefix("");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Wrong prefix.");
    }
}

TEST_F(ModificationTest, ThreeUnbrokenPiecesOfOneSetEarnItsBonus) {
    // These stacks must outlive the table, which keeps only their addresses; a null address stands
    // for an empty slot.
    const ItemStack helmet = worn(Item::LEATHER_HELMET), mail = worn(Item::LEATHER_CHAINMAIL),
                    greaves = worn(Item::LEATHER_GREAVES), broken = worn(Item::LEATHER_GREAVES, 0),
                    ironHelmet = worn(Item::IRON_HELMET), sword = worn(Item::FIRE_IRON_SWORD);
    struct Case {
        const char* name;
        const ItemStack *head, *body, *legs;
        Modification* set;
    } cases[] = {
        {"complete", &helmet, &mail, &greaves, Modification::LEATHER_ARMOR_SET},
        {"a broken piece", &helmet, &mail, &broken, nullptr},
        {"an empty slot", &helmet, &mail, nullptr, nullptr},
        {"two sets mixed", &ironHelmet, &mail, &greaves, nullptr},
        {"a piece with a row of no set", &sword, &mail, &greaves, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Modification::completeSet(c.head, c.body, c.legs), c.set) << c.name;

    // The legendary flag plays no part in a set.
    const ItemStack a = worn(Item::SPACE_MARINE_HELMET), b = worn(Item::SPACE_MARINE_CHESTPLATE),
                    l = worn(Item::SPACE_MARINE_GREAVES);
    EXPECT_EQ(Modification::completeSet(&a, &b, &l), Modification::SPACE_FORCE_ARMOR_SET);
}

}  // namespace
}  // namespace tessaly
