/*
 * Gives structure passes their shared way to place chests and single spawners. A chest is placed,
 * its tile entity is looked up, and only then is it registered with the loot pass, if there is
 * one.
 */
#include "worlds/generators/StructureGenerator.h"

#include <string>

#include "worlds/World.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {
ChestFillGenerator* planetChests(WorldGenerator* generator) {
    return generator ? generator->chestFillPass() : nullptr;
}
}  // namespace

// The base is constructed first, so generator is already set when the loot pass is looked up.
StructureGenerator::StructureGenerator(World& w) : Generator(w), chestFill(planetChests(generator)) {}

// An item that is not a BlockItem places nothing, and the call then throws unless a chest already
// stands at (x, y).
ChestTileEntity* StructureGenerator::addChest(Item* chestItem, int x, int y, int direction) {
    auto* item = dynamic_cast<BlockItem*>(chestItem);
    cell(x, y);
    cell(x + (item ? item->width : 1) - 1, y);
    if (item) item->setItemDir(x, y, direction);
    auto* chest = world.getTileEntity<ChestTileEntity>(x, y);
    if (!chest)
        throw GenerationError(std::string(name()) + ": no chest was made at (" + std::to_string(x) + ", " +
                              std::to_string(y) + ")");
    if (chestFill) chestFill->addChest(x, y, chest);
    return chest;
}

void StructureGenerator::addSingleSpawn(int x, int y, int type) {
    cell(x, y);
    world.addSingleUniqueMobSpawn(x, y, type);
}

}  // namespace tessaly
