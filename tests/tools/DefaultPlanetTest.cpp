// The planet the build ships for a game started with nothing saved: a whole planet from the
// game's own generator, and a good first one.
#include <gtest/gtest.h>

#include "Context.h"
#include "defaultplanet/FirstPlanet.h"
#include "platform/ByteBuffer.h"
#include "support/Catalogues.h"
#include "support/DefaultPlanet.h"
#include "support/PlanetMap.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {
namespace {

TEST(DefaultPlanetTest, IsAWholeGeneratedPlanetAndAGoodFirstOne) {
    test::buildItemCatalogues();
    EarthWorld world;
    World* before = Context::world;
    Context::provideWorld(&world);
    platform::ByteBuffer file(test::defaultPlanetFile());
    ASSERT_GT(file.length(), 0u) << "the default planet does not inflate";
    world.load(file);
    test::savePlanetMap(world, "default_planet.png");
    test::savePlanetMap(world, "default_planet_start.png", 240, 0, 120, 90, 4);
    EXPECT_EQ(firstplanet::fault(world), "");
    EXPECT_GE(firstplanet::deepestOnFoot(world), firstplanet::CAVE_DEPTH);
    // The generator's landing: the player two rows over the ground, which is grass over dirt.
    const int x = world.spawnPlayerX, y = world.spawnPlayerY;
    EXPECT_EQ(world.tileAt(x, y + 2).blockId(), Block::GRASS->id);
    EXPECT_EQ(world.tileAt(x, y + 3).blockId(), Block::DIRT->id);
    EXPECT_EQ(world.tileAt(x, y).blockId(), Block::SPACE_SHIP->id);
    // The passes' chests came with the planet.
    int chests = 0;
    for (const auto& entity : world.tilesEntities) chests += dynamic_cast<const ChestTileEntity*>(entity.get()) != nullptr;
    EXPECT_GE(chests, 10);
    Context::provideWorld(before);
}

}  // namespace
}  // namespace tessaly
