#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"
#include "worlds/Modification.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

class ContainerTileEntitiesTest : public test::HomeObjectsFixture {};

TEST_F(ContainerTileEntitiesTest, ChestFillersTakeTheFirstEmptySlotAndWearToolsDown) {
    ChestTileEntity chest;
    auto ore = stack(Item::IRON_ORE, 7, 0x1234);
    chest.items[0] = stack(Item::COAL);
    chest.addItem(ore);
    EXPECT_EQ(chest.items[1], ore);  // the object itself, its data kept
    EXPECT_EQ(chest.items[1]->itemData, 0x1234);
    chest.addItem(stack(Item::IRON_ORE, 3));
    EXPECT_EQ(chest.items[2]->count, 3);  // never merged
    EXPECT_EQ(chest.items[1]->count, 7);

    // A sword of 150 uses comes worn to a durability from 30 to 105, its modification kept.
    for (double draw : {0.0, 1e9}) {
        test::ScriptedRandom random({draw});
        ChestTileEntity worn;
        worn.addItem(stack(Item::IRON_SWORD, 1, 0x00020000 | 150));
        EXPECT_EQ(worn.items[0]->durability(), draw == 0 ? 30 : 105);
        EXPECT_EQ(worn.items[0]->modificationId(), 2);
    }
    {
        test::ScriptedRandom random({2.0, 50.0});
        ChestTileEntity mod;
        mod.addModItem(*Item::IRON_SWORD, {Modification::BLUNT, Modification::SKILLFUL, Modification::FLAMY});
        EXPECT_EQ(mod.items[0]->modificationId(), Modification::FLAMY->id);
        EXPECT_EQ(mod.items[0]->durability(), 50);
    }
    {
        test::ScriptedRandom random({0.0, 2.0});
        ChestTileEntity general;
        general.addGeneralItem(*Item::GOLD_BAR, 0, 2);
        EXPECT_EQ(general.items[0], nullptr);
        general.addGeneralItem(*Item::GOLD_BAR, 0, 2);
        EXPECT_EQ(general.items[0]->count, 2);
    }

    for (auto& slot : chest.items) slot = stack(Item::COAL);
    auto lost = stack(Item::GOLD_BAR);
    chest.addItem(lost);
    EXPECT_EQ(lost.use_count(), 1);  // a full chest keeps nothing

    TreasureChestTileEntity treasure;
    treasure.addItem(stack(Item::GOLD_BAR, 20));
    EXPECT_EQ(treasure.items[0]->count, 20);
    EXPECT_FALSE(treasure.isOpen());
    treasure.open();
    EXPECT_TRUE(treasure.isOpen());
}

// Breaking a chest with forty full slots, the unseen 36..39 included, leaves forty drops at its
// tile after the chest itself; a marker's message goes with it.
TEST_F(ContainerTileEntitiesTest, ABrokenChestDropsEveryStackAtItsTile) {
    ground(10, 21, 2);
    blockItem(Item::CHEST_GOLD).setItemDir(10, 20, Direction::RIGHT);
    auto* chest = world.getTileEntity<ChestTileEntity>(10, 20);
    ASSERT_TRUE(chest);
    for (int i = 0; i < ChestTileEntity::SLOTS; ++i) chest->items[size_t(i)] = stack(Item::IRON_ORE, i + 1);
    mine(11, 20);
    const auto dropped = drops();
    ASSERT_EQ(dropped.size(), 41u);
    EXPECT_EQ(dropped[0], at(*Item::CHEST_GOLD, 10, 20));
    for (int i = 0; i < ChestTileEntity::SLOTS; ++i) EXPECT_EQ(dropped[size_t(i + 1)], at(*Item::IRON_ORE, 10, 20, i + 1));
    EXPECT_EQ(world.getTileEntity<ChestTileEntity>(10, 20), nullptr);
    EXPECT_TRUE(world.tilesEntities.empty());
}

TEST_F(ContainerTileEntitiesTest, TheRobotPanelUsesUpItsSlotsAndWakesTheStatuesGargoyle) {
    auto* panel = static_cast<RobotPanelTileEntity*>(world.addTileEntity(40, 40, std::make_unique<RobotPanelTileEntity>()));
    auto* gargoyle = static_cast<UGargoyleTileEntity*>(world.addTileEntity(41, 41, std::make_unique<UGargoyleTileEntity>()));
    // Another spawner kind at a neighbouring tile is not the statue's.
    auto* gnome = static_cast<UGnomeTileEntity*>(world.addTileEntity(41, 40, std::make_unique<UGnomeTileEntity>()));
    panel->items[0] = stack(Item::BATTERY);
    panel->items[39] = stack(Item::GOLD_BAR, 5);
    panel->clear();
    for (const auto& slot : panel->items) EXPECT_EQ(slot, nullptr);
    EXPECT_NE(gargoyle->spawnedMob(), nullptr);
    EXPECT_FALSE(gnome->active);

    RobotPanelTileEntity alone;
    alone.x = 100;
    alone.items[0] = stack(Item::BATTERY);
    alone.clear();
    EXPECT_EQ(alone.items[0], nullptr);
    EXPECT_TRUE(world.entitiesOnGround.empty());

    BurnerTileEntity burner;
    burner.items[3] = stack(Item::COAL, 9);
    burner.clear();
    EXPECT_EQ(burner.items[3], nullptr);
    EXPECT_EQ(burner.items.size(), 40u);
}

// A home registered beside a marker's tile, at that very tile: removing either by its kind
// keeps the other's tile entity.
TEST_F(ContainerTileEntitiesTest, TwoObjectsAtOneTileKeepTheirOwnTileEntities) {
    for (int first : {TileEntity::NPC_CHICKEN_TYPE, TileEntity::MARKER_TYPE}) {
        world.tilesEntities.clear();
        const int second = first == TileEntity::MARKER_TYPE ? TileEntity::NPC_CHICKEN_TYPE : TileEntity::MARKER_TYPE;
        world.addTileEntity(7, 8, TileEntity::createTileEntity(first));
        auto* kept = world.addTileEntity(7, 8, TileEntity::createTileEntity(second));
        EXPECT_TRUE(world.removeTileEntity(7, 8, first));
        ASSERT_EQ(world.tilesEntities.size(), 1u);
        EXPECT_EQ(world.getTileEntity(7, 8, second), kept);
    }

    // A workbench's robot home lies one tile up and left of it, where a marker may stand.
    ground(20, 32, 3);
    auto* marker = world.addTileEntity(19, 29, std::make_unique<MarkerTileEntity>());
    blockItem(Item::TECHNO_WORKBENCH).setItem(20, 30);
    ASSERT_NE(world.getTileEntity(19, 29, TileEntity::NPC_ROBOT_TYPE), nullptr);
    mine(22, 31);
    EXPECT_EQ(world.getTileEntity(19, 29, TileEntity::NPC_ROBOT_TYPE), nullptr);
    EXPECT_EQ(world.getTileEntity<MarkerTileEntity>(19, 29), marker);
}

}  // namespace
}  // namespace tessaly
