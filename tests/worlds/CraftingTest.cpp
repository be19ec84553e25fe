/*
 * Checks crafting against a real player inventory. The Crafting calls take no inventory, so the
 * fixture links inventory, player, game and world and provides the last two through Context. Tests
 * then fill slots, ask canCraftItem or call craftItem, and read the slots or the returned stack.
 */
#include <gtest/gtest.h>

#include "Context.h"
#include "Game.h"
#include "worlds/entities/PlayerEntity.h"
#include "inventories/CharacterInventory.h"
#include "support/Catalogues.h"
#include "worlds/Crafting.h"
#include "worlds/World.h"

namespace tessaly {
namespace {

class CraftingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::buildItemCatalogues();
        previous = Context::game;
        previousWorld = Context::world;
        player.setInventory(&inventory);
        game.player = &player;
        world.setPlayer(&player);
        Context::provideGame(&game);
        Context::provideWorld(&world);
    }
    void TearDown() override {
        // Members are destroyed in reverse order, the player before the world, so the link is cut
        // while both still exist.
        world.setPlayer(nullptr);
        Context::provideGame(previous);
        Context::provideWorld(previousWorld);
    }
    // Returns a reference, so a test writes straight into the inventory's slots.
    auto& slots() { return inventory.items; }

    Game game;
    World world;
    CharacterInventory inventory;
    PlayerEntity player;
    Game* previous = nullptr;
    World* previousWorld = nullptr;
};

TEST_F(CraftingTest, IngredientsAreCountedTogetherAndTakenFromTheLowestSlotsFirst) {
    slots()[2] = std::make_shared<ItemStack>(Item::WOOD, 0, 5);
    slots()[7] = std::make_shared<ItemStack>(Item::WOOD, 0, 10);
    const std::vector<Ingredient> eight{{Item::WOOD, 8}};
    EXPECT_TRUE(Crafting::canCraftItem(eight));
    // The two stacks hold 5 + 10 = 15, one short of this.
    EXPECT_FALSE(Crafting::canCraftItem({{Item::WOOD, 16}}));
    EXPECT_FALSE(Crafting::canCraftItem({{Item::WOOD, 1}, {Item::IRON_BAR, 1}}));
    EXPECT_TRUE(Crafting::canCraftItem({}));
    // Slot 2 gives its 5 and becomes null, not a stack of 0; slot 7 gives the other 3 and keeps 7.
    Crafting::craftItem(eight, ItemStack(Item::WORKBENCH));
    EXPECT_EQ(slots()[2], nullptr);
    ASSERT_TRUE(slots()[7]);
    EXPECT_EQ(slots()[7]->count, 7);
}

TEST_F(CraftingTest, WornArmourDoesNotCountAndEachCraftIsItsOwnStack) {
    inventory.armors[0] = std::make_shared<ItemStack>(Item::FIRE_IRON_HELMET);
    EXPECT_FALSE(Crafting::canCraftItem({{Item::FIRE_IRON_HELMET, 1}}));
    const ItemStack result(Item::WOOD_PICKAXE, Item::WOOD_PICKAXE->durability, 1);
    auto first = Crafting::craftItem({}, result);
    auto second = Crafting::craftItem({}, result);
    ASSERT_TRUE(first && second);
    // Compares pointers: two crafts must not share a stack, or wearing one tool down would wear
    // the other and the recipe's result too.
    EXPECT_NE(first, second);
    first->setDurability(1);
    EXPECT_EQ(second->durability(), Item::WOOD_PICKAXE->durability);
    EXPECT_EQ(result.durability(), Item::WOOD_PICKAXE->durability);
}

}  // namespace
}  // namespace tessaly
