#include "worlds/generators/EarthWorldGenerator.h"

#include "worlds/generators/CatacombsGenerator.h"
#include "worlds/generators/CavesGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/FlyingIslandsGenerator.h"
#include "worlds/generators/ClusterGenerators.h"
#include "worlds/generators/DestroyedHouseGenerator.h"
#include "worlds/generators/FriendlyHousesGenerator.h"
#include "worlds/generators/GrassGenerator.h"
#include "worlds/generators/LakesGenerator.h"
#include "worlds/generators/LightHouseGenerator.h"
#include "worlds/generators/SpiderNestGenerator.h"
#include "worlds/generators/StartPointGenerator.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/generators/TreasureChestsGenerator.h"
#include "worlds/generators/TreesGenerator.h"

namespace tessaly {

EarthWorldGenerator::EarthWorldGenerator(World& world) : WorldGenerator(world) {}
EarthWorldGenerator::~EarthWorldGenerator() = default;

void EarthWorldGenerator::init() { trees = std::make_unique<TreesGenerator>(world); }

void EarthWorldGenerator::generate() {
    // The passes in the order the planet is built; the structures enter between them as they
    // come: the lighthouse, the village, the catacombs and the sky islands after the surface,
    // the destroyed houses after the lakes, the fire mines after the start point, the buried
    // buildings, ship, ruins and spider nests after the grass, the treasure chests and the
    // chest loot last.
    chestFill = std::make_unique<ChestFillGenerator>(world);
    addItem(std::make_unique<SurfaceGenerator>(world));
    addItem(std::make_unique<LightHouseGenerator>(world));
    addItem(std::make_unique<FriendlyHousesGenerator>(world));
    addItem(std::make_unique<CatacombsGenerator>(world));
    addItem(std::make_unique<FlyingIslandsGenerator>(world));
    addItem(std::make_unique<LakesGenerator>(world));
    addItem(std::make_unique<DestroyedHouseGenerator>(world));
    addItem(std::make_unique<CavesGenerator>(world));
    addItem(std::make_unique<StartPointGenerator>(world));
    addItem(*trees);
    addItem(std::make_unique<GrassGenerator>(world));
    addItem(std::make_unique<SpiderNestGenerator>(world), 10);
    addItem(std::make_unique<SandsAndClaysGenerator>(world));
    addItem(std::make_unique<OresGenerator>(world));
    addItem(std::make_unique<TreasureChestsGenerator>(world), 9);
    addItem(*chestFill);
    WorldGenerator::generate();
}

}  // namespace tessaly
