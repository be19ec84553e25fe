/*
 * Checks the recipe book that Recipe::staticInit fills from the item catalogues. One test walks
 * the book category by category, holds each row to the same rules and counts rows and worn results
 * as it goes; the other pins single rows by their index. Both read static lists, so the fixture
 * prepares the catalogues and then the book before each test.
 */
#include <gtest/gtest.h>

#include "support/Catalogues.h"
#include "worlds/Recipe.h"

namespace tessaly {
namespace {

class RecipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogues come first, because recipe rows point at items and the tests compare
        // those pointers with Item's own.
        test::buildItemCatalogues();
        Recipe::staticInit();
    }
};

TEST_F(RecipeTest, TheBookHoldsEachCategorysRowsWithSoundIngredients) {
    // Indexed by category, so the order matters. 41 + 50 + 27 + 30 + 11 + 16 + 60 make the 235
    // expected at the end; categories 6 and 8 are empty.
    const size_t sizes[Recipe::CATEGORIES] = {41, 50, 27, 30, 11, 16, 0, 60, 0};
    size_t total = 0, worn = 0;
    for (int c = 0; c < Recipe::CATEGORIES; ++c) {
        ASSERT_EQ(Recipe::list(c).size(), sizes[c]) << c;
        for (const Recipe* r : Recipe::list(c)) {
            ++total;
            EXPECT_EQ(r->category, c);
            ASSERT_TRUE(r->craftedItem.item);
            EXPECT_GE(r->craftedItem.count, 1);
            EXPECT_FALSE(r->craftedItem.hasModification());
            EXPECT_GE(r->ingredients.size(), 1u);
            EXPECT_LE(r->ingredients.size(), Recipe::MAX_INGREDIENTS);
            for (const Ingredient& i : r->ingredients) {
                EXPECT_TRUE(i.item);
                EXPECT_GE(i.count, 1);
            }
            // A worn result comes whole; nothing else carries item data.
            const Item& item = *r->craftedItem.item;
            EXPECT_EQ(r->craftedItem.itemData, item.destroyable ? item.durability : 0) << item.id;
            if (item.destroyable) ++worn;
            if (c == Recipe::SHOP_CATEGORY) {
                EXPECT_EQ(r->requiredUtility, Recipe::SHOP_UTILITY);
                ASSERT_EQ(r->ingredients.size(), 1u);
                EXPECT_EQ(r->ingredients[0].item, Item::GOLD_BAR);
            }
        }
    }
    EXPECT_EQ(total, 235u);
    EXPECT_EQ(worn, 61u);
    // An index on either side of 0 to 8 gives an empty list.
    EXPECT_TRUE(Recipe::list(-1).empty());
    EXPECT_TRUE(Recipe::list(9).empty());
}

TEST_F(RecipeTest, RowsTheWindowAndItsGuidesLookFor) {
    const auto& shop = Recipe::SHOP;
    EXPECT_EQ(shop[3]->craftedItem.item, Item::DIAMOND);
    // Diamonds are sold in two rows, and the count tells this one apart.
    EXPECT_EQ(shop[35]->craftedItem.item, Item::DIAMOND);
    EXPECT_EQ(shop[35]->craftedItem.count, 2);
    const Recipe* workbench = Recipe::DECORS[2];
    EXPECT_EQ(workbench->craftedItem.item, Item::WORKBENCH);
    EXPECT_EQ(workbench->requiredUtility, Recipe::HAND_UTILITY);
    ASSERT_EQ(workbench->ingredients.size(), 1u);
    EXPECT_EQ(workbench->ingredients[0].item, Item::WOOD);
    EXPECT_EQ(workbench->ingredients[0].count, 8);
    const Recipe* whiteBrick = Recipe::BLOCKS[33];
    ASSERT_EQ(whiteBrick->ingredients.size(), 2u);
    EXPECT_EQ(whiteBrick->ingredients[1].item, Item::LEATHER_SHEEP);
    bool woodPickaxe = false;
    // Searched by item and not by index, so the tools may change order without breaking this
    // check.
    for (const Recipe* r : Recipe::TOOLS) woodPickaxe |= r->craftedItem.item == Item::WOOD_PICKAXE;
    EXPECT_TRUE(woodPickaxe);
}

}  // namespace
}  // namespace tessaly
