/*
 * Turns at most one dirt tile per column to grass, the first without liquid and without a hard
 * block above, and hands the tile above it to plant. A column without such dirt stays as it is.
 * Lakes have to be dug before, because LakesGenerator finds the ground by its dirt, which this
 * replaces.
 */
#include "worlds/generators/GrassGenerator.h"

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {
void place(Item* item, int x, int y) {
    if (auto* blockItem = dynamic_cast<BlockItem*>(item)) blockItem->setItem(x, y);
}
}  // namespace

void GrassGenerator::generate() {
    World& w = world;
    for (int x = 0; x < w.tilesX; ++x)
        for (int y = SurfaceGenerator::MIN_Y; y <= SurfaceGenerator::MAX_Y + 10; ++y) {
            const Tile& t = cell(x, y);
            if (t.blockId() != Block::DIRT->id || t.liquidId() != 0 || w.hasHardBlock(x, y - 1)) continue;
            w.setBlock(x, y, *Block::GRASS);
            plant(x, y - 1);
            break;
        }
}

void GrassGenerator::plant(int x, int y) {
    World& w = world;
    const Tile& t = cell(x, y);
    if (t.blockId() != 0 || t.wallId() != 0) return;
    if (Random::probability() < CHANCE_FLOWER) {
        place(Random::nextBool() ? Item::ROSE : Item::TULPAN, x, y);
        return;
    }
    // A second draw, reached by 92% of the free tiles, so a seedling is picked for 0.92 * 0.06,
    // about 5.5% of them.
    if (Random::probability() < CHANCE_SEEDLING) {
        if ((x < NO_SEEDLINGS_BEG_X || x > NO_SEEDLINGS_END_X) && w.hasEmptyBlock(x, y - 1)) {
            place(Item::TREE_SEEDLING, x, y);
            TreeSeedlingBlock::setSeedlingLevel(x, y, Random::nextInt(1, TreeSeedlingBlock::MAX_LEVEL - 1));
        }
        // A seedling refused for its column or for lack of room leaves the tile bare, without tall
        // grass.
        return;
    }
    w.setBlock(x, y, *Block::TALL_GRASS);
}

}  // namespace tessaly
