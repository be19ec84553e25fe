/*
 * Checks traps, markers and energy beam emitters, which keep part of their state in tile data and
 * part in a tile entity. The tests place an item, compare the raw data with expected numbers,
 * fetch the tile entity, then remove the support or mine the block. Counting the world's tile
 * entities afterwards shows whether one outlived its block. Taking away a wall is enough to get
 * the object on it re-tested, while after world.removeBlock the tests call notifyNearestBlocks
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/Direction.h"
#include "worlds/EnergyBeamType.h"
#include "worlds/tile_entities/traps/TrapsFixture.h"

namespace tessaly {
namespace {

class DeviceItemsTest : public test::TrapsFixture {
protected:
    const Wall& wall() const { return *Wall::byId(1); }
    // Counts the whole world, so a test expecting zero must have removed each device it placed.
    size_t tileEntities() const { return world.tilesEntities.size(); }
};

TEST_F(DeviceItemsTest, FacingTrapsKeepTheirFacingInDataAndTileEntityAndStayWhenAllAroundGoes) {
    Item* const traps[] = {Item::SPIKES_TRAP, Item::FIRE_TRAP, Item::FIREBALL_TRAP, Item::ARROW_TRAP};
    for (Item* item : traps) {
        auto& trapItem = blockItem<TrapItem>(item);
        EXPECT_TRUE(trapItem.interactive);
        EXPECT_EQ(trapItem.maxStackSize, 1);
        EXPECT_EQ(trapItem.acceptedDirections, BlockItem::DEFAULT_ACCEPTED_DIRECTIONS);
        world.setBlock(9, 10, *Block::STONE);
        ASSERT_TRUE(trapItem.canPlaceDir(10, 10, Direction::RIGHT));
        // Without a direction the trap faces up, even though the stone that holds it is on its
        // left.
        trapItem.setItem(10, 10);
        EXPECT_EQ(data(10, 10), 0);
        auto* trap = dynamic_cast<TrapTileEntity*>(trapItem.getInteractData(10, 10, 0, nullptr).tileEntity);
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->direction(), Direction::UP);
        // The first trap and its tile entity have to be gone before the same tile is used again
        // with another facing.
        mine(10, 10);
        EXPECT_EQ(tileEntities(), 0u);
        trapItem.setItemDir(10, 10, Direction::RIGHT);
        EXPECT_EQ(data(10, 10), 3);
        // The lookup is by type as well as place, so it must find something for the spikes and
        // null for the other three traps.
        EXPECT_EQ(world.getTileEntity(10, 10, TileEntity::SPIKES_TRAP_TYPE + 0) != nullptr, item == Item::SPIKES_TRAP);
        world.removeBlock(9, 10, Block::STONE);
        // The stone was the trap's only support; telling the neighbours gives the trap its chance
        // to fall, and it must not take it.
        BlockItem::notifyNearestBlocks(9, 10);
        EXPECT_EQ(blockAt(10, 10), trapItem.block) << "no support test";
        mine(10, 10);
        EXPECT_EQ(tileEntities(), 0u) << "the tile entity goes with its block";
        world.removeAllEntitiesOnGround();
    }
}

TEST_F(DeviceItemsTest, TheFireBitOfTheFireTraps) {
    // The fire flag is the bit worth 4, and the other bits must pass through unchanged: 3 becomes
    // 7, 255 stays 255 when set and becomes 251 when cleared. Setting or clearing it twice changes
    // nothing more.
    const std::pair<int, int> on[] = {{3, 7}, {0, 4}, {7, 7}, {255, 255}};
    for (auto [from, to] : on) EXPECT_EQ(FireTrapItem::setFireOn(from), to) << from;
    const std::pair<int, int> off[] = {{7, 3}, {0, 0}, {4, 0}, {255, 251}};
    for (auto [from, to] : off) EXPECT_EQ(FireballTrapItem::setFireOff(from), to) << from;
}

TEST_F(DeviceItemsTest, ASawLiesOnThreeTilesAndGoesWholeWithOneDrop) {
    auto& saw = blockItem<SawTrapItem>(Item::SAW_TRAP);
    ground(8, 11, 6);
    ASSERT_TRUE(saw.canPlaceDir(10, 10, Direction::UP));
    saw.setItemDir(10, 10, Direction::UP);
    // The low two bits hold the direction and the part number sits above them: facing up is 0, so
    // parts 0, 1 and 2 read 0, 4 and 8.
    EXPECT_EQ((std::vector<int>{data(10, 10), data(11, 10), data(12, 10)}), (std::vector<int>{0, 4, 8}));
    // Asked at the last tile, whose data 8 means part 2, the saw must answer with the one tile
    // entity kept at its first tile.
    EXPECT_EQ(saw.getInteractData(12, 10, 8, nullptr).tileEntity, world.getTileEntity<SawTrapTileEntity>(10, 10));
    mine(11, 10);
    for (int x = 10; x <= 12; ++x) EXPECT_EQ(blockAt(x, 10), nullptr);
    // The drop lies at the tile that was mined, not at the saw's first tile.
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::SAW_TRAP, 11, 10)}));
    EXPECT_EQ(tileEntities(), 0u);
    world.removeAllEntitiesOnGround();

    // Upright, held only by a wall behind its middle tile.
    world.setWall(20, 21, wall());
    EXPECT_FALSE(saw.canPlaceDir(20, 10, Direction::LEFT)) << "nothing holds it there";
    ASSERT_TRUE(saw.canPlaceDir(20, 20, Direction::LEFT));
    saw.setItemDir(20, 20, Direction::LEFT);
    // Facing left is 2 in the low bits, and the parts now run downward: 2, 2 + 4, 2 + 8.
    EXPECT_EQ((std::vector<int>{data(20, 20), data(20, 21), data(20, 22)}), (std::vector<int>{2, 6, 10}));
    EXPECT_FALSE(saw.canPlaceDir(21, 19, Direction::UP)) << "its tiles are taken";
    // The wall behind the middle tile was the saw's only hold, so all three tiles go, and the drop
    // lies where the wall was lost.
    world.removeWall(20, 21);
    for (int y = 20; y <= 22; ++y) EXPECT_EQ(blockAt(20, y), nullptr);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::SAW_TRAP, 20, 21)}));
    EXPECT_EQ(tileEntities(), 0u);
}

TEST_F(DeviceItemsTest, ASlidingPlateHangsOnItsWall) {
    auto& plate = blockItem<SlidingPlateTrapItem>(Item::SLIDING_PLATE_TRAP);
    EXPECT_EQ(plate.acceptedDirections, (std::vector<int>{Direction::DOWN, Direction::UP}));
    EXPECT_FALSE(plate.canPlaceDir(10, 10, Direction::UP));
    world.setWall(10, 10, wall());
    world.setWall(11, 10, wall());
    ASSERT_TRUE(plate.canPlaceDir(10, 10, Direction::UP));
    plate.setItemDir(10, 10, Direction::UP);
    plate.setItem(11, 10);
    // The upward facing shows as 32, while placing without a direction leaves 0.
    EXPECT_EQ(data(10, 10), 32);
    EXPECT_EQ(data(11, 10), 0);
    EXPECT_NE(plate.getInteractData(11, 10, 0, nullptr).tileEntity, nullptr);
    world.removeWall(11, 10);
    EXPECT_EQ(blockAt(11, 10), nullptr);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::SLIDING_PLATE_TRAP, 11, 10)}));
    // The plate at (10, 10) still has its wall, so its tile entity is the one that remains.
    EXPECT_EQ(tileEntities(), 1u);
}

TEST_F(DeviceItemsTest, AMarkerStandsOrHangsAndKeepsItsArrowWhenItMovesToTheOther) {
    auto& marker = blockItem<MarkerItem>(Item::MARKER);
    EXPECT_EQ(marker.maxStackSize, 10);
    EXPECT_FALSE(marker.canPlace(10, 10));
    world.setWall(10, 10, wall());
    ASSERT_TRUE(marker.canPlace(10, 10));
    marker.setItem(10, 10);
    EXPECT_EQ(data(10, 10), MarkerItem::ON_WALL);
    MarkerItem::changeMarkerDirection(10, 10, MarkerItem::RIGHT_DIRECTION);
    // The low bit says what holds the marker and the arrow sits above it, so 9 is 1 | 4 << 1.
    EXPECT_EQ(data(10, 10), 9);
    EXPECT_EQ(MarkerItem::getMarkerDirection(10, 10), MarkerItem::RIGHT_DIRECTION);

    world.setBlock(12, 11, *Block::STONE);
    world.setWall(12, 10, wall());
    marker.setItem(12, 10);
    // With both a block below and a wall behind, the marker chooses to stand on the block.
    EXPECT_EQ(data(12, 10), MarkerItem::ON_BLOCK);
    MarkerItem::changeMarkerDirection(12, 10, MarkerItem::TOP_DIRECTION);
    auto* note = world.getTileEntity<MarkerTileEntity>(12, 10);
    ASSERT_NE(note, nullptr);
    note->message = "mind the gap";
    world.removeBlock(12, 11, Block::STONE);
    // The wall behind is still there, so the re-test switches the marker over to it instead of
    // dropping it.
    BlockItem::notifyNearestBlocks(12, 11);
    EXPECT_EQ(data(12, 10), MarkerItem::ON_WALL | MarkerItem::TOP_DIRECTION << 1) << "re-hung, arrow kept";
    world.removeWall(12, 10);
    EXPECT_EQ(blockAt(12, 10), nullptr);
    // Looked up afresh, because the note pointer must not be used once the marker and its tile
    // entity are gone.
    EXPECT_EQ(world.getTileEntity<MarkerTileEntity>(12, 10), nullptr) << "and its message with it";
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::MARKER, 12, 10)}));
}

TEST_F(DeviceItemsTest, AnEmitterKeepsFacingAndColourInItsDataAndDropsItsOwnColour) {
    world.setBlock(9, 10, *Block::STONE);
    auto& green = blockItem<EnergyBeamItem>(Item::ENERGY_BEAM_GREEN);
    EXPECT_EQ(green.energyBeamType, EnergyBeamType::GREEN);
    ASSERT_TRUE(green.canPlaceDir(10, 10, Direction::LEFT));
    green.setItemDir(10, 10, Direction::LEFT);
    // Facing left gives 2 in the low two bits, and the remaining 4 carries the colour.
    EXPECT_EQ(data(10, 10), 6);
    auto* emitter = world.getTileEntity<EnergyBeamTileEntity>(10, 10);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->direction(), Direction::LEFT);
    EXPECT_EQ(emitter->energyBeamType(), EnergyBeamType::GREEN);
    // The colours share one block, whose item pointer names purple even under a green emitter. The
    // drop therefore has to be picked from the colour in the tile data, as the check after mining
    // confirms.
    EXPECT_EQ(blockAt(10, 10)->item, Item::ENERGY_BEAM_PURPLE) << "the block's item is the last row";
    world.removeBlock(9, 10, Block::STONE);
    BlockItem::notifyNearestBlocks(9, 10);
    mine(10, 10);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::ENERGY_BEAM_GREEN, 10, 10)}));
    EXPECT_EQ(tileEntities(), 0u);
}

TEST_F(DeviceItemsTest, TemplateArrowTrapsPlaceTheCataloguesArrowTrap) {
    DownArrowTrapItem down(0, nullptr);
    RightArrowTrapItem right(0, nullptr);
    EXPECT_EQ(down.id, 255);
    // Neither call names a direction; each class supplies its own.
    down.setItem(10, 10);
    right.setItem(12, 10);
    EXPECT_EQ(data(10, 10), Direction::DOWN);
    EXPECT_EQ(data(12, 10), Direction::RIGHT);
    // What stands in the world is the ordinary arrow trap, so mining it yields that item and not
    // the template.
    EXPECT_EQ(blockAt(12, 10)->item, Item::ARROW_TRAP);
    EXPECT_EQ(tileEntity<ArrowTrapTileEntity>(12, 10).direction(), Direction::RIGHT);
    mine(12, 10);
    EXPECT_EQ(drops(), (std::vector<std::string>{at(*Item::ARROW_TRAP, 12, 10)}));
}

}  // namespace
}  // namespace tessaly
