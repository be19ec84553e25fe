/*
 * Checks the furnace, chests, crafting stations, shop and other interactive objects as they are
 * placed, used and removed. Objects are placed through their items on a stone row, after which the
 * tests read the part data, find the tile entity and take the object away by mining or by removing
 * a support. A tile entity can sit away from the placement origin, so any part has to lead to it
 * and removal has to take it along. The last test swaps in its own effect manager and counts what
 * the end of a use adds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/EffectManager.h"
#include "support/EffectDefinitions.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

class MachineItemsTest : public test::HomeObjectsFixture {};

TEST_F(MachineItemsTest, TheFurnaceStandsOnThreeSupportsWithItsTopLeftTileFree) {
    auto& furnace = blockItem(Item::FURNACE);
    // The furnace has no single block of its own: it writes FURNACE_OFF at the tile that holds its
    // entity and FURNACE_PART beside it.
    EXPECT_EQ(furnace.block, nullptr);
    EXPECT_TRUE(furnace.interactive);
    ground(20, 32, 3);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool placeable;
    } cases[] = {
        {"free", [] {}, true},
        {"a block on the top-left tile stays", [&] { world.setBlock(20, 30, *Block::DIRT); }, true},
        {"the top-right tile taken", [&] { world.setBlock(22, 30, *Block::DIRT); }, false},
        {"the bottom-left tile taken", [&] { world.setBlock(20, 31, *Block::DIRT); }, false},
        {"a support missing", [&] { world.removeBlock(22, 32, Block::STONE); }, false},
    };
    for (const auto& c : cases) {
        // Empties the whole 3 by 2 area and lays the supports again, so that no case inherits the
        // dirt or the missing stone of another.
        for (int x = 20; x < 23; ++x)
            for (int y = 30; y < 32; ++y) world.removeBlock(x, y, nullptr);
        ground(20, 32, 3);
        c.arrange();
        EXPECT_EQ(furnace.canPlace(20, 30), c.placeable) << c.what;
    }
    world.setBlock(20, 30, *Block::DIRT);
    ground(20, 32, 3);
    furnace.setItem(20, 30);
    // The first value is read back from the world instead of being written out, because that tile
    // belongs to the dirt and the furnace leaves it alone.
    EXPECT_EQ(dataOf(20, 30, 3, 2), (std::vector<int>{data(20, 30), 3, 7, 1, 0, 5}));
    EXPECT_EQ(world.blockAt(20, 30), Block::DIRT);
    EXPECT_EQ(world.blockAt(21, 31), Block::FURNACE_OFF);
    EXPECT_NE(world.getTileEntity<FurnaceTileEntity>(21, 31), nullptr);
    // The furnace's five tiles all have to give the entity at (21, 31). The dirt tile (20, 30) is
    // left out because it is no part of the furnace.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{20, 31}, {21, 30}, {22, 31}, {22, 30}, {21, 31}}) {
        const InteractData got = furnace.getInteractData(x, y, data(x, y), &player);
        EXPECT_EQ(got.tileEntity, world.getTileEntity<FurnaceTileEntity>(21, 31)) << x << "," << y;
    }

    // A hard block beside its top-right part may go; a support under it may not.
    world.setBlock(23, 30, *Block::STONE);
    world.removeBlock(23, 30, Block::STONE);
    // Removing the block directly and then notifying its neighbours re-tests the furnace without
    // putting a stone among the drops, so the list below can hold the furnace alone.
    BlockItem::notifyNearestBlocks(23, 30);
    EXPECT_EQ(world.blockAt(22, 30), Block::FURNACE_PART);
    world.removeBlock(22, 32, Block::STONE);
    BlockItem::notifyNearestBlocks(22, 32);
    EXPECT_EQ(world.blockAt(22, 31), nullptr);
    // The drop lies at the entity's tile (21, 31), not at (20, 30), where the furnace was placed.
    EXPECT_EQ(drops(), std::vector<std::string>{at(*Item::FURNACE, 21, 31)});
    EXPECT_EQ(world.blockAt(20, 30), Block::DIRT);
}

TEST_F(MachineItemsTest, ChestsFaceLeftOrRightAndKeepTheirStacksAtTheLeftTile) {
    auto& chest = blockItem(Item::CHEST);
    ground(10, 21, 2);
    EXPECT_TRUE(chest.canPlaceDir(10, 20, Direction::RIGHT));
    chest.setItemDir(10, 20, Direction::LEFT);
    EXPECT_EQ(dataOf(10, 20, 2, 1), (std::vector<int>{0, 1}));
    mine(10, 20);
    chest.setItemDir(10, 20, Direction::DOWN);  // generation's call: any direction but LEFT faces right
    // The low bit is the column and facing right adds 2, giving 2 and 3 where a chest facing left
    // has 0 and 1.
    EXPECT_EQ(dataOf(10, 20, 2, 1), (std::vector<int>{2, 3}));
    auto* held = world.getTileEntity<ChestTileEntity>(10, 20);
    ASSERT_TRUE(held);
    // Used from the right tile: data 3 has its low bit set, so the chest steps one column back
    // from 11 to find the entity at 10.
    EXPECT_EQ(chest.getInteractData(11, 20, 3, &player).tileEntity, held);
    held->items[36] = stack(Item::GOLD_BAR, 30);
    world.entitiesOnGround.clear();
    mine(11, 20);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(chest, 10, 20), at(*Item::GOLD_BAR, 10, 20, 30)}));
    mine(10, 21);  // a second removal of the same chest drops nothing more
    // The chest and the gold bars were already lying there. The third drop comes from the ground
    // tile at (10, 21).
    EXPECT_EQ(drops().size(), 3u);
}

TEST_F(MachineItemsTest, EachStationWritesItsPartsAndMinesWholeFromAnyTile) {
    // parts lists the expected data of the w by h tiles. teDx and teDy lead from the origin to the
    // tile entity and may point outside the object: the workshop at (30, 40) has its entity at
    // (29, 38).
    struct Case {
        Item* item;
        int w, h;
        std::vector<int> parts;
        int tileEntityType;  // -1 for none
        int teDx, teDy;
    } cases[] = {
        {Item::BURNER, 2, 2, {0, 1, 4, 5}, TileEntity::BURNER_TYPE, 0, 0},
        {Item::ALCHEMICAL_TABLE, 2, 2, {0, 1, 4, 5}, -1, 0, 0},
        {Item::BOOK_OF_MEMORIES, 2, 2, {0, 1, 4, 5}, -1, 0, 0},
        {Item::BOOK_OF_MEMORIES_PART2, 2, 2, {0, 1, 4, 5}, -1, 0, 0},
        {Item::BOOK_SHADOWS, 2, 2, {0, 1, 2, 3}, -1, 0, 0},
        {Item::WORKBENCH, 2, 1, {0, 1}, -1, 0, 0},
        {Item::SHOP_EXCHANGE, 3, 2, {0, 1, 2, 4, 5, 6}, -1, 0, 0},
        {Item::TECHNO_WORKBENCH, 3, 2, {0, 1, 2, 4, 5, 6}, TileEntity::NPC_ROBOT_TYPE, -1, -1},
        {Item::WORKSHOP, 2, 1, {0, 1}, TileEntity::NPC_ROBOT_WHITE_TYPE, -1, -2},
        {Item::TREASURE_CHEST, 1, 1, {0}, TileEntity::TREASURE_CHEST_TYPE, 0, 0},
        {Item::ANVIL, 1, 1, {0}, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->nameKey);
        world.reset();
        world.create();
        // The supports go in the row just under the object, so a station two tiles high gets its
        // stone at row 42.
        ground(30, 40 + c.h, c.w);
        auto& item = blockItem(c.item);
        EXPECT_TRUE(item.interactive);
        EXPECT_EQ(item.maxStackSize, 1);
        ASSERT_TRUE(item.canPlace(30, 40));
        item.setItem(30, 40);
        EXPECT_EQ(dataOf(30, 40, c.w, c.h), c.parts);
        if (c.tileEntityType >= 0) EXPECT_NE(world.getTileEntity(30 + c.teDx, 40 + c.teDy, c.tileEntityType), nullptr);
        // Mines the bottom-right tile, the farthest from the origin. For a 3 by 2 station that is
        // (32, 41), and the single drop must still lie at (30, 40).
        mine(30 + c.w - 1, 40 + c.h - 1);
        EXPECT_TRUE(world.onlyEmptyBlocks(30, 40, c.w, c.h));
        EXPECT_EQ(drops(), std::vector<std::string>{at(item, 30, 40)});
        // Catches an entity left behind, including one that stood outside the station's own tiles.
        EXPECT_TRUE(world.tilesEntities.empty());
    }
}

TEST_F(MachineItemsTest, TheShopIsNeverRemoved) {
    ground(50, 42, 4);
    auto& shop = blockItem(Item::SHOP);
    shop.setItem(50, 40);
    ASSERT_NE(world.getTileEntity(49, 39, TileEntity::NPC_DWARF_TYPE), nullptr);
    // Three ways of removal are tried in turn: mining the far corner, taking a support away, and
    // clearing the whole area with removeItems. Tiles, drops and the dwarf's entity must come
    // through all of them unchanged.
    mine(53, 41);
    world.removeBlock(50, 42, Block::STONE);
    BlockItem::notifyNearestBlocks(50, 42);
    world.removeItems(50, 40, 4, 2);
    EXPECT_TRUE(world.onlyBlocks(50, 40, 4, 2, Block::SHOP->id));
    EXPECT_TRUE(drops().empty());
    EXPECT_NE(world.getTileEntity(49, 39, TileEntity::NPC_DWARF_TYPE), nullptr);
}

// What a use leaves when it ends: smoke over a furnace only while it burns, the burner's flame,
// the anvil's sparks; the chest and the books show nothing.
TEST_F(MachineItemsTest, AUseEndsWithItsObjectsOwnEffect) {
    test::loadEffectDefinitions();
    EffectManager effects;
    EffectManager* previous = Context::effects;
    Context::provideEffects(&effects);
    ground(10, 21, 20);
    auto& furnace = blockItem(Item::FURNACE);
    furnace.setItem(10, 19);
    // Returns how many effects one endInteract call adds, so effects still alive from earlier
    // calls do not disturb the count.
    const auto ended = [&](Item* item, int x, int y) {
        const int before = effects.effectCount();
        blockItem(item).endInteract(x, y, data(x, y), &player);
        return effects.effectCount() - before;
    };
    EXPECT_EQ(ended(Item::FURNACE, 12, 19), 0);
    auto* heat = world.getTileEntity<FurnaceTileEntity>(11, 20);
    heat->items[0] = stack(Item::IRON_ORE);
    heat->items[1] = stack(Item::COAL);
    // With ore and coal in place this update sets the furnace burning. The same call that added
    // nothing before now adds one effect.
    heat->update(0);
    EXPECT_EQ(ended(Item::FURNACE, 12, 19), 1);
    blockItem(Item::BURNER).setItem(14, 19);
    EXPECT_EQ(ended(Item::BURNER, 15, 20), 1);
    blockItem(Item::ANVIL).setItem(17, 20);
    EXPECT_EQ(ended(Item::ANVIL, 17, 20), 1);
    blockItem(Item::CHEST).setItem(18, 20);
    EXPECT_EQ(ended(Item::CHEST, 19, 20), 0);
    blockItem(Item::BOOK_SHADOWS).setItem(20, 19);
    EXPECT_EQ(ended(Item::BOOK_SHADOWS, 21, 20), 0);
    // effects is a local object, so the shared pointer must stop referring to it before the test
    // returns.
    Context::provideEffects(previous);
}

}  // namespace
}  // namespace tessaly
