#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

class ChestFillGenerator;
class ChestTileEntity;
class Item;

// A pass that stamps structures holding chests and spawners. Its chests are registered with the
// planet's chest loot, which fills them last.
class StructureGenerator : public Generator {
public:
    // The planet's chest loot, found on the world's generator when the pass is made; a pass
    // without one (a test's queue) places its chests unregistered unless given one.
    ChestFillGenerator* chestFill;

protected:
    explicit StructureGenerator(World& world);

    // Places the chest item with its left tile at (x, y), facing `direction`, and registers the
    // tile entity it made there.
    ChestTileEntity* addChest(Item* chestItem, int x, int y, int direction);
    // A boss or villager spawner of its own at the tile.
    void addSingleSpawn(int x, int y, int type);
};

}  // namespace tessaly
