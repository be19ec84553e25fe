/*
 * Fills a furnace's slots, steps it and checks its stacks, its fire and the block that shows it.
 * Most tests call the furnace's update directly, one call for one step of smelting, and a separate
 * test shows that the world's own tick does the same once a second. An item takes 10 steps; wood
 * burns for 20 and coal for 80, and the fuel is taken from its slot when the fire starts.
 */
#include <gtest/gtest.h>

#include <utility>

#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

class FurnaceTileEntityTest : public test::HomeObjectsFixture {
protected:
    // The furnace covers columns 9 to 11 and rows 30 and 31 on ground laid in row 32. Its tile
    // entity sits at (10, 31), not at the tile where the item was placed.
    void SetUp() override {
        HomeObjectsFixture::SetUp();
        Context::provideLighting(&lights);
        ground(9, 32, 3);
        blockItem(Item::FURNACE).setItem(9, 30);
        furnace = world.getTileEntity<FurnaceTileEntity>(10, 31);
        ASSERT_TRUE(furnace);
    }
    // Null empties a slot. The result slot is left as it is, so bars from an earlier load stay
    // there and can block the next smelt.
    void load(const Item* ingredient, int count, const Item* fuel, int fuels) {
        furnace->items[FurnaceTileEntity::INGREDIENT_ITEM_INDEX] = ingredient ? stack(ingredient, count) : nullptr;
        furnace->items[FurnaceTileEntity::FUEL_ITEM_INDEX] = fuel ? stack(fuel, fuels) : nullptr;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) furnace->update(0);
    }
    int count(int slot) const {
        const auto& s = furnace->items[size_t(slot)];
        return s ? s->count : 0;
    }
    // Reads the block in the world, not the furnace's own state, so it shows that the two change
    // together.
    bool lit() const { return world.blockAt(10, 31) == Block::FURNACE_ON; }

    test::TileLights lights;
    FurnaceTileEntity* furnace = nullptr;
};

TEST_F(FurnaceTileEntityTest, SmeltsEachIngredientIntoItsResultWithCoalOrWood) {
    const std::pair<Item*, Item*> table[] = {
        {Item::MEAT, Item::ROAST},          {Item::MEAT_FISH, Item::ROAST_FISH}, {Item::EGG, Item::FRIED_EGG},
        {Item::BRONZE_ORE, Item::BRONZE_BAR}, {Item::IRON_ORE, Item::IRON_BAR},  {Item::GOLD_ORE, Item::GOLD_BAR},
        {Item::FIRE_IRON_ORE, Item::FIRE_IRON_BAR}, {Item::COBBLESTONE, Item::STONE}, {Item::SAND, Item::GLASS},
        {Item::CLAY, Item::BRICK},
    };
    for (auto [ingredient, result] : table) {
        ASSERT_TRUE(ingredient && result);
        EXPECT_TRUE(FurnaceTileEntity::isIngredient(ingredient)) << ingredient->id;
        EXPECT_EQ(FurnaceTileEntity::getSmeltingResult(ingredient), result) << ingredient->id;
        load(ingredient, 1, Item::WOOD, 1);
        // The previous round's result is a different item and would stop this smelt.
        furnace->items[FurnaceTileEntity::RESULT_ITEM_INDEX] = nullptr;
        steps(FurnaceTileEntity::SMELT_TIME);
        ASSERT_TRUE(furnace->items[FurnaceTileEntity::RESULT_ITEM_INDEX]) << ingredient->id;
        EXPECT_EQ(furnace->items[FurnaceTileEntity::RESULT_ITEM_INDEX]->item, result);
        // Wood lasts 20 steps and goes out on the one after; 10 were used for smelting, so 11 more
        // put it out and the next round starts cold.
        steps(FurnaceTileEntity::SMELT_TIME + 1);  // the wood burns out
        ASSERT_FALSE(furnace->burning());
    }
    EXPECT_EQ(FurnaceTileEntity::getFuelBurnTime(Item::COAL), 80);
    EXPECT_EQ(FurnaceTileEntity::getFuelBurnTime(Item::WOOD), 20);
    for (const Item* other : {Item::IRON_BAR, Item::GOLD_BAR, static_cast<Item*>(nullptr)}) {
        EXPECT_FALSE(FurnaceTileEntity::isFuel(other));
        EXPECT_FALSE(FurnaceTileEntity::isIngredient(other));
    }
    EXPECT_FALSE(FurnaceTileEntity::isIngredient(Item::COAL));
    EXPECT_EQ(statistics.meltedOreCount, 4);  // the four bars; the roast is counted apart
    // Of the three cooked foods in the table, just one adds to this count.
    EXPECT_EQ(statistics.meltedRoastCount, 1);
}

// One coal makes exactly eight bars: the fuel counts its first step at once.
TEST_F(FurnaceTileEntityTest, OneCoalBurnsEightyStepsAndSmeltsEightItems) {
    load(Item::IRON_ORE, 10, Item::COAL, 1);
    EXPECT_FALSE(lit());
    // The first step takes the coal, lights the block and already counts towards the first bar.
    steps(1);
    EXPECT_TRUE(lit());
    EXPECT_EQ(count(FurnaceTileEntity::FUEL_ITEM_INDEX), 0);
    EXPECT_EQ(furnace->fuelBurnTime, 80);
    ASSERT_TRUE(lights.at(10, 31));
    EXPECT_TRUE(lights.at(10, 31)->igniting());
    // This makes 80 steps in all, at 10 for a bar: 8 bars, with 2 of the 10 ores left.
    steps(79);
    EXPECT_EQ(count(FurnaceTileEntity::RESULT_ITEM_INDEX), 8);
    EXPECT_EQ(count(FurnaceTileEntity::INGREDIENT_ITEM_INDEX), 2);
    EXPECT_TRUE(lit());
    // Step 81 finds no more coal, so the fire goes out and the smelting timer is back at 0
    // although ore remains.
    steps(1);
    EXPECT_FALSE(lit());
    EXPECT_EQ(data(10, 31), 0);
    EXPECT_EQ(furnace->timerSmelt, 0);
}

TEST_F(FurnaceTileEntityTest, AFuelBurnsOnWithNothingLeftToSmelt) {
    load(Item::EGG, 1, Item::WOOD, 2);
    steps(10);
    EXPECT_EQ(count(FurnaceTileEntity::RESULT_ITEM_INDEX), 1);
    // The fire is now at its 20th step, the wood's last, and the second wood is still untouched.
    steps(10);
    EXPECT_TRUE(furnace->burning());
    EXPECT_EQ(count(FurnaceTileEntity::FUEL_ITEM_INDEX), 1);  // no second wood for nothing to smelt
    steps(1);
    EXPECT_FALSE(furnace->burning());
    EXPECT_FALSE(lit());

    // Fuel with no ingredient: nothing lights, nothing is used.
    load(nullptr, 0, Item::COAL, 3);
    steps(5);
    EXPECT_FALSE(lit());
    EXPECT_EQ(count(FurnaceTileEntity::FUEL_ITEM_INDEX), 3);
}

TEST_F(FurnaceTileEntityTest, AnInterruptedSmeltStartsAgainAndAFullResultStops) {
    load(Item::IRON_ORE, 5, Item::COAL, 1);
    steps(7);
    // Moving the stack out leaves the slot empty, as if a player had taken the ore in the middle
    // of a smelt.
    auto ore = std::move(furnace->items[FurnaceTileEntity::INGREDIENT_ITEM_INDEX]);
    steps(1);
    EXPECT_EQ(furnace->timerSmelt, 0);
    furnace->items[FurnaceTileEntity::INGREDIENT_ITEM_INDEX] = ore;
    // The 7 steps made before the break are lost: had they counted, 3 more would have given the
    // bar, but it takes the full 10.
    steps(9);
    EXPECT_EQ(count(FurnaceTileEntity::RESULT_ITEM_INDEX), 0);
    steps(1);
    EXPECT_EQ(count(FurnaceTileEntity::RESULT_ITEM_INDEX), 1);

    // 49 of 50: one more bar, then the fire burns on without smelting.
    furnace->items[FurnaceTileEntity::RESULT_ITEM_INDEX] = stack(Item::IRON_BAR, 49);
    steps(10);
    EXPECT_EQ(count(FurnaceTileEntity::RESULT_ITEM_INDEX), 50);
    const int oreLeft = count(FurnaceTileEntity::INGREDIENT_ITEM_INDEX);
    // By now the coal has burned for 38 of its 80 steps, so the smelting stops because of the full
    // result and not for want of fire.
    steps(10);
    EXPECT_EQ(count(FurnaceTileEntity::INGREDIENT_ITEM_INDEX), oreLeft);
    EXPECT_EQ(furnace->timerSmelt, 0);
    EXPECT_TRUE(furnace->burning());

    // Another item in the result slot stops it too.
    furnace->items[FurnaceTileEntity::RESULT_ITEM_INDEX] = stack(Item::GOLD_BAR, 1);
    EXPECT_FALSE(furnace->canSmelt());
}

// The world's tile tick alone steps a furnace, once a second.
TEST_F(FurnaceTileEntityTest, TheWorldTicksAFurnaceOnceASecond) {
    load(Item::IRON_ORE, 1, Item::COAL, 1);
    world.update(16);  // the world's first step ticks at once
    EXPECT_EQ(furnace->timerSmelt, 1);
    // The division gives 62, so these are 558 updates or 8928 ms: eight whole seconds, which add 8
    // to the first tick. The 63 updates that follow cross the next second and bring the tenth
    // step, which finishes the bar.
    for (int step = 0; step < 1000 / 16 * 9; ++step) world.update(16);
    EXPECT_EQ(furnace->timerSmelt, 9);
    for (int step = 0; step < 1000 / 16 + 1; ++step) world.update(16);
    EXPECT_EQ(count(FurnaceTileEntity::RESULT_ITEM_INDEX), 1);
}

TEST_F(FurnaceTileEntityTest, ABurningFurnaceBrokenDropsItsStacksAndItself) {
    load(Item::IRON_ORE, 4, Item::COAL, 2);
    steps(10);
    ASSERT_TRUE(lit());
    // Mining one part removes all six tiles, and the drops appear at the tile entity's tile, not
    // at the mined one.
    mine(11, 30);  // its top-right part
    for (int x = 9; x < 12; ++x)
        for (int y = 30; y < 32; ++y) EXPECT_EQ(world.blockAt(x, y), nullptr) << x << "," << y;
    // Ten steps used 1 of 4 ores and 1 of 2 coals and made 1 bar. The stacks drop first, in the
    // order ingredient, fuel, result, and the furnace itself comes last.
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::IRON_ORE, 10, 31, 3), at(*Item::COAL, 10, 31, 1),
                                                 at(*Item::IRON_BAR, 10, 31, 1), at(*Item::FURNACE, 10, 31)}));
    EXPECT_TRUE(world.tilesEntities.empty());
}

}  // namespace
}  // namespace tessaly
