/*
 * Changes blocks, walls, liquids and tile entities through World's editing calls and checks the
 * side effects on the tiles around them. The fixture supplies the world, the blocks and items
 * whose checked list records, as "x,y", each tile asked to recheck itself. Drops are read from
 * entitiesOnGround, and the notice of changed blocks goes out only when the world is updated.
 */
#include <gtest/gtest.h>

#include "platform/ByteBuffer.h"

#include "lighting/LightManager.h"
#include "support/WorldFixture.h"
#include "worlds/entities/Entities.h"
#include "worlds/tile_entities/TileEntityKinds.h"
#include "worlds/TileEntity.h"

namespace tessaly {
namespace {

class WorldEditsTest : public test::WorldFixture {};

TEST_F(WorldEditsTest, HardBlockDisplacesLiquidOtherBlocksShareIt) {
    world.setLiquid(4, 4, 1);
    world.setLiquid(5, 4, 1);
    // Stone is hard and takes the liquid's place; dirt is not and shares its tile with it. In
    // both, the liquid was there first.
    world.setBlock(4, 4, stone);
    world.setBlock(5, 4, dirt);
    EXPECT_EQ(world.tileAt(4, 4).liquidId(), 0);
    EXPECT_EQ(world.tileAt(4, 4).liquidState(), 7);  // only the kind goes
    EXPECT_EQ(world.tileAt(5, 4).liquidId(), 1);
}

TEST_F(WorldEditsTest, LiquidWashesAwayUnstableBlocksWithTheirDrop) {
    world.setBlock(4, 4, torch);
    world.setBlock(5, 4, stone);
    world.setLiquid(4, 4, 1);
    world.setLiquid(5, 4, 2);
    EXPECT_TRUE(world.hasEmptyBlock(4, 4));
    ASSERT_EQ(world.entitiesOnGround.size(), 1u);
    auto* drop = dynamic_cast<ItemEntity*>(world.entitiesOnGround[0].get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->itemStack->item, &torchItem);
    // The middle of column 4 with tiles of 32 pixels: 128 + 16 = 144.
    EXPECT_EQ(drop->position.x, 4 * 32 + 16) << "hops out of the middle of its tile";
    EXPECT_EQ(drop->velocity().y, -6);
    EXPECT_TRUE(world.hasBlock(5, 4, stone));  // a hard block does not stop the liquid
    // The starting timer depends on the kind of liquid: 0 for kind 1 and 4 for kind 2. Both tiles
    // were filled by the same call.
    EXPECT_EQ(world.tileAt(4, 4).liquidTimeCounter(), 0);
    EXPECT_EQ(world.tileAt(5, 4).liquidTimeCounter(), 4);
    EXPECT_EQ(world.tileAt(5, 4).liquidState(), 7);
}

TEST_F(WorldEditsTest, RemovingAWallAsksTheBlockToRecheck) {
    world.setWall(6, 6, *Wall::STONE);
    world.setBlock(6, 6, dirt);
    // Noted before the removal, so the comparison holds whichever variant the wall was given.
    const int variant = world.tileAt(6, 6).wallTextureIndex();
    world.removeWall(6, 6);
    EXPECT_EQ(world.tileAt(6, 6).wallId(), 0);
    EXPECT_EQ(world.tileAt(6, 6).wallTextureIndex(), variant);
    EXPECT_EQ(dirtItem.checked, std::vector<std::string>{"6,6"});
}

TEST_F(WorldEditsTest, AreaRemovalsFollowTheirBoundRules) {
    world.setBlock(599, 3, dirt);
    // Columns 598 to 600 are asked for and 599 is the last, so the whole call is refused, not
    // trimmed to the part that fits.
    world.removeItems(598, 3, 3, 1);  // one tile past the edge: nothing at all
    EXPECT_TRUE(world.hasBlock(599, 3, dirt));
    world.removeItems(598, 3, 2, 1);
    EXPECT_TRUE(world.hasEmptyBlock(599, 3));

    world.setBlock(1, 3, torch);
    world.setBlock(2, 3, torch);
    world.setBlock(0, 3, stone);
    // Here the area is shifted, not refused: it starts at column 0 and keeps its width of 2. The
    // torch in column 1 goes although columns -2 and -1 were named, the one in column 2 is out of
    // reach, and stone stays because it is not unstable.
    world.removeUnstableBlocks(-2, 3, 2, 1);  // moved to columns 0 and 1
    EXPECT_TRUE(world.hasEmptyBlock(1, 3));
    EXPECT_TRUE(world.hasBlock(2, 3, torch));
    EXPECT_TRUE(world.hasBlock(0, 3, stone));
}

TEST_F(WorldEditsTest, RemovingWithDropDropsOnlyItemsWithAPicture) {
    world.setBlock(8, 8, stone);
    world.setBlock(9, 8, torch);  // the torch item has no picture
    world.removeItem(8, 8, true);
    world.removeItem(9, 8, true);
    // The single entity is the stone's drop; the torch left its tile without one.
    EXPECT_EQ(world.entitiesOnGround.size(), 1u);
    world.setBlock(8, 8, stone);
    world.removeItem(8, 8);  // no drop by default
    EXPECT_EQ(world.entitiesOnGround.size(), 1u);
}

TEST_F(WorldEditsTest, RemovingAHardBlockRechecksItsNeighboursInOrder) {
    world.setBlock(10, 10, stone);
    for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}}) world.setBlock(x, y, dirt);
    world.removeItem(10, 10);
    // Left, right, above, below. The list is compared as a whole, so a change in the order of the
    // calls fails here too.
    EXPECT_EQ(dirtItem.checked, (std::vector<std::string>{"9,10", "11,10", "10,9", "10,11"}));
    dirtItem.checked.clear();
    world.removeItem(9, 10);  // dirt is not hard: nobody is asked
    EXPECT_TRUE(dirtItem.checked.empty());
    world.setBlock(0, 0, stone);
    world.setBlock(1, 0, dirt);
    world.removeItem(0, 0);  // at the corner the missing neighbours are skipped
    // Tile 0, 0 has no neighbour to the left or above, and the one below is empty, so only the
    // dirt on the right is asked.
    EXPECT_EQ(dirtItem.checked, std::vector<std::string>{"1,0"});
}

TEST_F(WorldEditsTest, OneBlocksChangedNoticePerStep) {
    int notices = 0;
    world.blocksChangedSignal.add(&notices, [&] { ++notices; });
    for (int i = 0; i < 10; ++i) world.setBlock(20 + i, 20, dirt);
    world.update(16);
    world.update(16);
    // Ten edits before the first update are gathered into one notice, and the second update, with
    // nothing new to tell, sends none.
    EXPECT_EQ(notices, 1);
    world.removeBlock(20, 20, &dirt);
    world.update(16);
    EXPECT_EQ(notices, 2);
}

TEST_F(WorldEditsTest, RemovingALitBlockDropsItsLightOnlyInACreatedWorld) {
    LightManager light;
    // Kept so that the fixture's own lighting can be put back at the end, before the local manager
    // is destroyed.
    LightManager* previous = Context::lighting;
    Context::provideLighting(&light);
    stone.lightEffect = std::make_shared<LightEffect>(5, 0xFFFFFF, 0.5);
    LightEffect glow;
    world.setBlock(3, 3, stone);
    world.tileAt(3, 3).blockLightEffect = &glow;
    world.removeBlock(3, 3, &stone);
    EXPECT_EQ(world.tileAt(3, 3).blockLightEffect, &glow);  // still generating: nothing is lit yet
    platform::ByteBuffer file;
    // Saving and loading again is what turns this world into a created one; the buffer is rewound
    // in between because the load reads from the current position.
    world.save(file);
    file.setPosition(0);
    world.load(file);
    // The stone was removed before the save, so block and light are set up afresh for the second
    // removal.
    world.setBlock(3, 3, stone);
    world.tileAt(3, 3).blockLightEffect = &glow;
    world.removeBlock(3, 3, &stone);
    EXPECT_EQ(world.tileAt(3, 3).blockLightEffect, nullptr);
    Context::provideLighting(previous);
}

// Two objects may keep their tile entities at one tile (a home registered outside its station,
// a marker placed there): each is found and removed by its kind, never taking the other's.
TEST_F(WorldEditsTest, TileEntitiesByTileKindAndBinding) {
    auto* chest = world.addTileEntity(30, 40, TileEntity::createTileEntity(TileEntity::CHEST_TYPE));
    auto* marker = world.addTileEntity(30, 40, TileEntity::createTileEntity(TileEntity::MARKER_TYPE));
    auto* spawner = world.addTileEntity(31, 40, TileEntity::createTileEntity(TileEntity::GNOME_TYPE));
    EXPECT_EQ(chest->x, 30);
    EXPECT_EQ(world.getTileEntity(30, 40, TileEntity::CHEST_TYPE), chest);
    EXPECT_EQ(world.getTileEntity<MarkerTileEntity>(30, 40), marker);
    EXPECT_EQ(world.getTileEntity(30, 40, TileEntity::FURNACE_TYPE), nullptr);
    EXPECT_EQ(world.getTileEntity(1, 1, TileEntity::CHEST_TYPE), nullptr);
    // This call removes bound entities only, so it returns false and the spawner stays. It can
    // still be looked up by tile and kind, and is removed by its pointer further down.
    EXPECT_FALSE(world.removeTileEntity(31, 40, TileEntity::GNOME_TYPE));  // a boss spawner is never bound
    EXPECT_EQ(world.getTileEntity(31, 40, TileEntity::GNOME_TYPE), spawner);
    EXPECT_FALSE(world.removeTileEntity(30, 40, TileEntity::FURNACE_TYPE));
    EXPECT_TRUE(world.removeTileEntity(30, 40, TileEntity::MARKER_TYPE));
    EXPECT_EQ(world.getTileEntity(30, 40, TileEntity::CHEST_TYPE), chest);
    EXPECT_EQ(world.getTileEntity(30, 40, TileEntity::MARKER_TYPE), nullptr);
    world.removeTileEntityByRef(spawner);
    // The repeat finds nothing more to remove. Of the three entities added, the marker and the
    // spawner are gone, which leaves the chest.
    world.removeTileEntityByRef(spawner);
    EXPECT_EQ(world.tilesEntities.size(), 1u);
}

}  // namespace
}  // namespace tessaly
