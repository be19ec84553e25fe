#include "worlds/generators/EarthWorldGenerator.h"

#include "worlds/generators/CavesGenerator.h"
#include "worlds/generators/ClusterGenerators.h"
#include "worlds/generators/GrassGenerator.h"
#include "worlds/generators/LakesGenerator.h"
#include "worlds/generators/StartPointGenerator.h"
#include "worlds/generators/SurfaceGenerator.h"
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
    addItem(std::make_unique<SurfaceGenerator>(world));
    addItem(std::make_unique<LakesGenerator>(world));
    addItem(std::make_unique<CavesGenerator>(world));
    addItem(std::make_unique<StartPointGenerator>(world));
    addItem(*trees);
    addItem(std::make_unique<GrassGenerator>(world));
    addItem(std::make_unique<SandsAndClaysGenerator>(world));
    addItem(std::make_unique<OresGenerator>(world));
    WorldGenerator::generate();
}

}  // namespace tessaly
