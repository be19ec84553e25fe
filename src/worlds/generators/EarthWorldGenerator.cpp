#include "worlds/generators/EarthWorldGenerator.h"

#include "worlds/generators/ALabGenerator.h"
#include "worlds/generators/AshipGenerator.h"
#include "worlds/generators/CatacombsGenerator.h"
#include "worlds/generators/CavesGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/FlyingIslandsGenerator.h"
#include "worlds/generators/ClusterGenerators.h"
#include "worlds/generators/DestroyedHouseGenerator.h"
#include "worlds/generators/FireMinesGenerator.h"
#include "worlds/generators/FriendlyHousesGenerator.h"
#include "worlds/generators/GrassGenerator.h"
#include "worlds/generators/LabGenerator.h"
#include "worlds/generators/LakesGenerator.h"
#include "worlds/generators/LightHouseGenerator.h"
#include "worlds/generators/MysticalRuinGenerator.h"
#include "worlds/generators/SpiderNestGenerator.h"
#include "worlds/generators/StartPointGenerator.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/generators/TreasureChestsGenerator.h"
#include "worlds/generators/TreesGenerator.h"
#include "worlds/generators/UndergroundHouse1Generator.h"
#include "worlds/generators/UndergroundHouse2Generator.h"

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
    addItem(std::make_unique<CavesGenerator>(world), CavesGenerator::STEPS);
    addItem(std::make_unique<StartPointGenerator>(world));
    addItem(std::make_unique<FireMinesGenerator>(world), 4);
    addItem(*trees);
    addItem(std::make_unique<GrassGenerator>(world));
    addItem(std::make_unique<LabGenerator>(world, 2, 2, 4), 8);
    addItem(std::make_unique<ALabGenerator>(world, 4, 0, 0), 4);
    addItem(std::make_unique<AshipGenerator>(world));
    addItem(std::make_unique<UndergroundHouse1Generator>(world, 2, 0, 0), 2);
    addItem(std::make_unique<UndergroundHouse2Generator>(world, 2, 0, 0), 2);
    addItem(std::make_unique<MysticalRuinGenerator>(world), 2);
    addItem(std::make_unique<SpiderNestGenerator>(world), 10);
    addItem(std::make_unique<SandsAndClaysGenerator>(world));
    addItem(std::make_unique<OresGenerator>(world));
    addItem(std::make_unique<TreasureChestsGenerator>(world), 9);
    addItem(*chestFill);
    WorldGenerator::generate();
}

}  // namespace tessaly
