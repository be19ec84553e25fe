/*
 * Places one treasure chest per call: random tiles are drawn until one passes the tests for
 * ground, air and spacing, then the chest object is set there and its tile entity goes to the loot
 * pass. A chest without a tile entity ends the pass with a GenerationError.
 */
#include "worlds/generators/TreasureChestsGenerator.h"

#include <algorithm>
#include <string>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

void TreasureChestsGenerator::generate() {
    int x = 0, y = 0;
    // The lambda writes x and y by reference, so after the draws they hold the spot that passed.
    drawUntil(MAX_DRAWS, "a free spot for a treasure chest", [&] {
        x = Random::nextInt(0, world.tilesX - 1);
        y = Random::nextInt(BEG_Y, world.tilesY - 10);
        return fits(x, y);
    });
    static_cast<BlockItem*>(Item::TREASURE_CHEST)->setItem(x, y);
    auto* chest = world.getTileEntity<TreasureChestTileEntity>(x, y);
    if (!chest)
        throw GenerationError("treasure chests: no chest was made at (" + std::to_string(x) + ", " +
                              std::to_string(y) + ")");
    if (chestFill) chestFill->addTreasureChest(x, y, chest);
}

bool TreasureChestsGenerator::fits(int x, int y) const {
    const Tile& t = world.tileAt(x, y);
    if (t.blockId() != 0 || t.liquidId() != 0) return false;
    if (!world.inside(x, y - 1) || world.tileAt(x, y - 1).blockId() != 0) return false;
    if (!world.hasHardSolidBlock(x, y + 1)) return false;
    // The box is lopsided by one: for (100, 200) it covers columns 80 to 119 and rows 180 to 219.
    // It comes last because it can read 1600 tiles.
    return !hasChestInRegion(x - 20, y - 20, 40, 40);
}

bool TreasureChestsGenerator::hasChestInRegion(int x, int y, int w, int h) const {
    // Cut, not moved: a box over the edge covers only its part inside the grid.
    for (int tx = std::max(x, 0); tx < std::min(x + w, world.tilesX); ++tx)
        for (int ty = std::max(y, 0); ty < std::min(y + h, world.tilesY); ++ty)
            if (world.tileAt(tx, ty).blockId() == Block::TREASURE_CHEST->id) return true;
    return false;
}

}  // namespace tessaly
