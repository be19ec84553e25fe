/*
 * Checks what the loot pass puts into chests, by depth and by the number of chests registered. The
 * helpers place a real chest in the world, look up its tile entity and register it, and the pass
 * then distributes over that registry. Plain chests receive ores, swords, keys, scrolls and
 * pictures, while treasure chests are filled by a separate call from a pool of their own. Because
 * the placing is random, the tests check totals, ranges and sets instead of naming the chest that
 * gets each thing.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "support/LivingWorldFixture.h"
#include "support/ScriptedRandom.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {
namespace {

class ChestFillGeneratorTest : public test::LivingWorldFixture {
protected:
    // The item is set first, since that creates the tile entity looked up next. The world keeps
    // ownership, and the returned pointer is valid only until the chest is removed.
    ChestTileEntity* chestAt(int x, int y) {
        static_cast<BlockItem*>(Item::CHEST)->setItem(x, y);
        auto* chest = world.getTileEntity<ChestTileEntity>(x, y);
        fill.addChest(x, y, chest);
        return chest;
    }
    TreasureChestTileEntity* treasureAt(int x, int y) {
        static_cast<BlockItem*>(Item::TREASURE_CHEST)->setItem(x, y);
        auto* chest = world.getTileEntity<TreasureChestTileEntity>(x, y);
        fill.addTreasureChest(x, y, chest);
        return chest;
    }
    // Adds up the pieces over all slots, so two stacks of ten count as 20.
    static int count(const SlotsTileEntity& chest, const Item* item) {
        int n = 0;
        for (const auto& stack : chest.items)
            if (stack && stack->item == item) n += stack->count;
        return n;
    }
    // Counts occupied slots whatever their size, so two stacks of ten count as 2.
    static int stacks(const SlotsTileEntity& chest, const Item* item) {
        int n = 0;
        for (const auto& stack : chest.items) n += stack && stack->item == item;
        return n;
    }

    test::ScriptedRandom seeded;
    // Built on the base fixture's world and kept for the whole test, so chests registered by the
    // helpers are the ones a later fill works on.
    ChestFillGenerator fill{world};
};

TEST_F(ChestFillGeneratorTest, EachDepthGetsOnlyItsOwnOre) {
    struct Case {
        int row;
        const Item* ore;  // null: no ore at that depth
    };
    // The rows sit on both sides of each border: 119 still belongs to bronze and 120 already to
    // iron, while 300 and 389 mark the ends of a stretch without ore.
    const Case cases[] = {{30, nullptr},           {50, Item::BRONZE_ORE}, {119, Item::BRONZE_ORE},
                          {120, Item::IRON_ORE},   {209, Item::IRON_ORE},  {210, Item::GOLD_ORE},
                          {299, Item::GOLD_ORE},   {300, nullptr},         {389, nullptr},
                          {390, Item::FIRE_IRON_ORE}, {489, Item::FIRE_IRON_ORE}, {490, nullptr}};
    std::map<int, std::vector<ChestTileEntity*>> byRow;
    // Forty chests a row, in columns 4 to 121, leave room for chance: a single chest may stay
    // without ore, but its row should not.
    for (const Case& c : cases)
        for (int i = 0; i < 40; ++i) byRow[c.row].push_back(chestAt(4 + 3 * (i % 40), c.row));
    fill.fillChests();
    const Item* ores[] = {Item::BRONZE_ORE, Item::IRON_ORE, Item::GOLD_ORE, Item::FIRE_IRON_ORE};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::map<const Item*, int> found;
        for (ChestTileEntity* chest : byRow[c.row])
            for (const Item* ore : ores) {
                const int n = count(*chest, ore);
                // This counts the chests that hold the ore, not the pieces. The number of pieces
                // must lie between 4 and 10 in each such chest.
                if (n) found[ore] += 1;
                if (n) EXPECT_TRUE(n >= 4 && n <= 10) << n;
            }
        if (c.ore) {
            // One entry means that no ore of another depth turned up anywhere in the row, and the
            // next check makes sure it is the right one.
            EXPECT_EQ(found.size(), 1u);
            EXPECT_GT(found[c.ore], 0);
        } else {
            EXPECT_TRUE(found.empty());
        }
    }
}

TEST_F(ChestFillGeneratorTest, SwordsGoTwoToABandSkilfulFirstAndOneToALoneChest) {
    // Row 130 belongs to two sword bands at once, so this one chest must get a skilful sword from
    // each.
    ChestTileEntity* lone = chestAt(10, 130);  // the iron band's only chest; also in the bronze band
    std::vector<ChestTileEntity*> gold = {chestAt(20, 220), chestAt(30, 230), chestAt(40, 240)};
    for (int i = 0; i < 7; ++i) chestAt(50 + 3 * i, 20);  // above every band
    fill.fillChests();
    const auto sword = [](const ChestTileEntity& chest, const Item* item) -> const ItemStack* {
        for (const auto& stack : chest.items)
            if (stack && stack->item == item) return stack.get();
        return nullptr;
    };
    const ItemStack* iron = sword(*lone, Item::IRON_SWORD);
    ASSERT_TRUE(iron);
    EXPECT_EQ(iron->modificationId(), Modification::SKILLFUL->id);
    const ItemStack* bronze = sword(*lone, Item::BRONZE_SWORD);
    ASSERT_TRUE(bronze) << "rows 120 .. 149 lie in the iron and the bronze band";
    EXPECT_EQ(bronze->modificationId(), Modification::SKILLFUL->id);
    std::multiset<int> goldMods;
    for (ChestTileEntity* chest : gold)
        if (const ItemStack* s = sword(*chest, Item::GOLD_SWORD)) goldMods.insert(s->modificationId());
    // Which of the three chests gets which sword is left to chance, so only the set of
    // modifications is compared: one skilful and one blunt.
    EXPECT_EQ(goldMods, (std::multiset<int>{Modification::SKILLFUL->id, Modification::BLUNT->id}));
    int fireIron = 0;
    // Every chest in the world is searched, with the cast passing over other tile entities.
    for (const auto& entity : world.tilesEntities)
        if (auto* chest = dynamic_cast<ChestTileEntity*>(entity.get())) fireIron += stacks(*chest, Item::FIRE_IRON_SWORD);
    EXPECT_EQ(fireIron, 0) << "no chest in the fire-iron band";
}

TEST_F(ChestFillGeneratorTest, TenChestsHoldOneKeyEachAndTheScatteredThingsAllArrive) {
    std::vector<ChestTileEntity*> chests;
    for (int i = 0; i < 10; ++i) chests.push_back(chestAt(10 + 3 * i, 20));
    chests.front()->addItem(std::make_shared<ItemStack>(Item::GOLD_BAR, 0, 30));  // a pass filled it first
    fill.fillChests();
    int scrolls = 0, small = 0, medium = 0;
    for (ChestTileEntity* chest : chests) {
        EXPECT_EQ(count(*chest, Item::TREASURE_KEY), 1);
        // All twenty scrolls could fall into the same chest, and stacked by ten they would still
        // take just two slots.
        EXPECT_LE(stacks(*chest, Item::SCROLL_TELEPORT), 2) << "scrolls stack to ten";
        scrolls += count(*chest, Item::SCROLL_TELEPORT);
        for (Item* p : Item::SMALL_PICTURES) small += stacks(*chest, p);
        for (Item* p : Item::MEDIUM_PICTURES) medium += stacks(*chest, p);
    }
    EXPECT_EQ(scrolls, 20);
    // Pictures are counted by slot, so two copies of one picture merged into a single stack would
    // fall short of 8.
    EXPECT_EQ(small, 8) << "each small picture twice, a slot each";
    EXPECT_EQ(medium, 3);
    ASSERT_TRUE(chests.front()->items[0]);
    EXPECT_EQ(chests.front()->items[0]->item, Item::GOLD_BAR) << "what the pass put in keeps the first slot";
}

TEST_F(ChestFillGeneratorTest, FewerChestsThanKeysTakeOneEachAndNothingFails) {
    std::vector<ChestTileEntity*> chests = {chestAt(10, 20), chestAt(20, 20), chestAt(30, 20)};
    EXPECT_NO_THROW(fill.generate());
    for (ChestTileEntity* chest : chests) EXPECT_EQ(count(*chest, Item::TREASURE_KEY), 1);
    // This generator shares the world with the three chests but has none registered, so it shows
    // that loot follows the registry and not what stands in the world.
    ChestFillGenerator none(world);
    EXPECT_NO_THROW(none.generate()) << "no chest at all: no loot, and no restart";
}

TEST_F(ChestFillGeneratorTest, AChestTakenAwayAfterRegisteringLeavesTheRegistry) {
    std::vector<ChestTileEntity*> chests;
    for (int i = 0; i < 11; ++i) chests.push_back(chestAt(10 + 3 * i, 20));
    // Column 13 is the second chest, 10 + 3 * 1. Removing it through its item must also drop it
    // from the registry, or the fill below would reach for an entity that is gone.
    static_cast<BlockItem*>(Item::CHEST)->removeItem(13, 20, world.tileAt(13, 20).blockData(), false);
    ASSERT_EQ(world.getTileEntity<ChestTileEntity>(13, 20), nullptr);
    ASSERT_EQ(fill.chests().size(), 10u);
    fill.generate();
    int keys = 0;
    // The loop runs over the registry because the local list still holds the pointer to the chest
    // that was removed.
    for (ChestTileEntity* chest : fill.chests()) keys += count(*chest, Item::TREASURE_KEY);
    EXPECT_EQ(keys, 10) << "every key in a chest that is still there";
    fill.reset();
    EXPECT_TRUE(fill.chests().empty());
}

TEST_F(ChestFillGeneratorTest, SixTreasureChestsShareThePoolAndLaterOnesGetGoldAlone) {
    std::vector<TreasureChestTileEntity*> chests;
    for (int i = 0; i < 8; ++i) chests.push_back(treasureAt(10 + 2 * i, 200));
    fill.fillTreasureChests();
    std::set<const Item*> pool;
    for (size_t i = 0; i < chests.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& items = chests[i]->items;
        ASSERT_TRUE(items[0]);
        EXPECT_EQ(items[0]->item, Item::GOLD_BAR);
        EXPECT_TRUE(items[0]->count >= 1 && items[0]->count <= 20);
        int extra = 0;
        // Slot 0 is checked above as gold, so anything from slot 1 onwards was drawn from the
        // pool.
        for (size_t s = 1; s < items.size(); ++s)
            if (items[s]) {
                ++extra;
                // Inserting fails when the item is already in the set, which catches an entry
                // handed out twice, within one chest or across two.
                EXPECT_TRUE(pool.insert(items[s]->item).second) << "a pool entry goes to one chest";
                if (items[s]->item == Item::STATUE) EXPECT_EQ(items[s]->count, 10);
            }
        // Six chests with three entries each use up the 18 in the pool, so the seventh and eighth
        // hold nothing besides gold.
        EXPECT_EQ(extra, i < 6 ? 3 : 0);
    }
    EXPECT_EQ(pool.size(), 18u);
}

}  // namespace
}  // namespace tessaly
