/*
 * Places one spider nest a call and strews cobwebs around it. Random corners are drawn until
 * isFree accepts one, then the nest's block goes in, then its tile entity, and last the webs,
 * which take only tiles that are still empty.
 */
#include "worlds/generators/SpiderNestGenerator.h"

#include <algorithm>
#include <memory>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/SpiderNestTileEntity.h"

namespace tessaly {

void SpiderNestGenerator::generate() {
    int x = 0, y = 0;
    drawUntil(MAX_DRAWS, "an open box for a spider nest", [&] {
        x = Random::nextInt(10, world.tilesX - 10);
        y = Random::nextInt(BEG_Y, END_Y);
        return isFree(x, y);
    });
    // The block goes in first; the tile entity is added only if none is there yet, so the nest
    // does not get a second one.
    static_cast<BlockItem*>(Item::BIG_WEB)->setItem(x, y);
    // The nest keeps its prey through its tile entity, at its top-left tile.
    if (!world.getTileEntity(x, y, TileEntity::SPIDER_NEST_TYPE))
        world.addTileEntity(x, y, std::make_unique<SpiderNestTileEntity>());
    // The frame is cut off at the grid's edges. A nest at x = 50 scans columns 47 to 56, and the
    // full 10 x 10 area less the nest's 16 tiles leaves 84 candidates, so about eight webs when
    // all are empty.
    for (int tx = std::max(x - WEB_FRAME, 0); tx < std::min(x + SIZE + WEB_FRAME, world.tilesX); ++tx)
        for (int ty = std::max(y - WEB_FRAME, 0); ty < std::min(y + SIZE + WEB_FRAME, world.tilesY); ++ty) {
            if (tx >= x && tx < x + SIZE && ty >= y && ty < y + SIZE) continue;
            const Tile& t = world.tileAt(tx, ty);
            if (t.blockId() != 0 || t.liquidId() != 0) continue;
            if (Random::probability() < WEB_CHANCE) static_cast<BlockItem*>(Item::WEB)->setItem(tx, ty);
        }
}

// Testing two opposite corners is enough to know the whole square is in the grid, and it has to
// come before tileAt. Background walls are not looked at.
bool SpiderNestGenerator::isFree(int x, int y) const {
    if (!world.inside(x, y) || !world.inside(x + SIZE - 1, y + SIZE - 1)) return false;
    for (int tx = x; tx < x + SIZE; ++tx)
        for (int ty = y; ty < y + SIZE; ++ty) {
            const Tile& t = world.tileAt(tx, ty);
            if (t.blockId() != 0 || t.liquidId() != 0) return false;
        }
    return true;
}

}  // namespace tessaly
