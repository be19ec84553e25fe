#include "worlds/generators/EarthWorldGenerator.h"

#include "worlds/generators/TreesGenerator.h"

namespace tessaly {

EarthWorldGenerator::EarthWorldGenerator(World& world) : WorldGenerator(world) {}
EarthWorldGenerator::~EarthWorldGenerator() = default;

void EarthWorldGenerator::init() { trees = std::make_unique<TreesGenerator>(world); }

void EarthWorldGenerator::generate() {
    addItem(*trees);
    WorldGenerator::generate();
}

}  // namespace tessaly
