/*
 * Answers the rules' extra questions about a rectangle by asking the world about its tiles. The
 * checkers hold no data, so one instance of each serves all rules.
 */
#include "worlds/mobs_spawn/checkers/SpawnChecker.h"

#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {

// Static storage keeps these alive for the rules, which store only their addresses.
const WithoutWallsCheker SpawnChecker::WITHOUT_WALLS;
const OnEarthChecker SpawnChecker::ON_EARTH;
const WithWaterCheker SpawnChecker::WITH_WATER;
const OnVillageChecker SpawnChecker::ON_VILLAGE;

bool WithWaterCheker::check(const World& world, int x, int y, int width, int height) const {
    return world.hasLiquids(x, y, width, height);
}

bool OnEarthChecker::check(const World& world, int x, int y, int width, int height) const {
    // The first row under the rectangle: y 10 and height 2 give 12.
    const int below = y + height;
    for (int column = x; column < x + width; ++column) {
        if (!world.inside(column, below)) return false;
        const Block* block = world.blockAt(column, below);
        if (block && block->hard && block != Block::GRASS && block != Block::DIRT) return false;
    }
    return true;
}

bool WithoutWallsCheker::check(const World& world, int x, int y, int width, int height) const {
    return world.onlyEmptyWalls(x, y, width, height);
}

bool OnVillageChecker::check(const World&, int, int, int width, int) const { return width <= 0; }

}  // namespace tessaly
