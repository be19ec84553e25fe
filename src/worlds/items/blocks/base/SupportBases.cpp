/*
 * Decides where objects may be placed and takes them away once their support is gone. Each
 * canPlace asks for free tiles and support, each checkPlaced for support alone, since by then the
 * object fills its own tiles. A failed re-test goes through the virtual removeItem, so a
 * subclass's clean-up of entities or homes runs too.
 */
#include "worlds/items/blocks/base/SupportBases.h"
#include "worlds/items/blocks/base/FootprintItem.h"

#include <algorithm>

#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/blocks/TableItem.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }

// A free tile, and a dry one when the block would wash away.
bool freeTile(const Block* block, int x, int y) {
    const World& w = theWorld();
    return w.hasEmptyBlock(x, y) && !(block && block->unstable && w.hasLiquid(x, y));
}
}  // namespace

// --- one tile ---

bool OnHardBlockItem::canPlace(int x, int y) { return freeTile(block, x, y) && theWorld().hasLowerSupportBlock(x, y + 1); }

void OnHardBlockItem::checkPlaced(int x, int y, int data) {
    if (!theWorld().hasLowerSupportBlock(x, y + 1)) removeItem(x, y, data, true);
}

namespace {
bool supportOrTable(int x, int y) {
    return theWorld().hasLowerSupportBlock(x, y) || theWorld().hasItemType<TableItem>(x, y);
}
}  // namespace

bool OnHardOrTableItem::canPlace(int x, int y) { return freeTile(block, x, y) && supportOrTable(x, y + 1); }

void OnHardOrTableItem::checkPlaced(int x, int y, int data) {
    if (!supportOrTable(x, y + 1)) removeItem(x, y, data, true);
}

bool OnAllowableBlockItem::standsOnAllowed(int x, int y) const {
    const World& w = theWorld();
    // The row below may lie off the grid, so this comes before blockAt is asked.
    if (!w.inside(x, y + 1)) return false;
    const Block* below = w.blockAt(x, y + 1);
    return below && std::ranges::find(_allowableBlocks, below->id) != _allowableBlocks.end();
}

bool OnAllowableBlockItem::canPlace(int x, int y) { return freeTile(block, x, y) && standsOnAllowed(x, y); }

void OnAllowableBlockItem::checkPlaced(int x, int y, int data) {
    if (!standsOnAllowed(x, y)) removeItem(x, y, data, true);
}

// Does not go through freeTile, so even an unstable block may be hung in liquid.
bool OnWallBlockItem::canPlace(int x, int y) { return theWorld().hasEmptyBlock(x, y) && theWorld().wallAt(x, y); }

void OnWallBlockItem::checkPlaced(int x, int y, int data) {
    if (!theWorld().wallAt(x, y)) removeItem(x, y, data, true);
}

// --- several tiles ---

void setFootprintTile(const Block& block, int x, int y, int data) { theWorld().setBlock(x, y, block, data); }

void MultiTileBlockItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    // The origin comes from the caller's data, not from the world, so data must be that of the
    // tile at (x, y).
    removeFootprint(originX(x, data), originY(y, data), drop);
}

bool MultiTileBlockItem::hasRoom(int x, int y) const {
    const World& w = theWorld();
    // An item without a block counts as stable, and liquid does not stop it.
    return w.onlyEmptyBlocks(x, y, width, height) && !(block && block->unstable && w.hasLiquids(x, y, width, height));
}

bool OnHardsBlockItem::canPlace(int x, int y) {
    // The support row lies just under the rectangle: a 3 x 2 object at (5, 8) needs (5, 10) to (7,
    // 10).
    return hasRoom(x, y) && theWorld().onlyLowerSupportBlocks(x, y + height, width, 1);
}

void OnHardsBlockItem::checkPlaced(int x, int y, int data) {
    // Any tile tests the whole row: in the Standard layout tile (6, 9) with data 5 leads back to
    // origin (5, 8).
    if (!theWorld().onlyLowerSupportBlocks(originX(x, data), originY(y, data) + height, width, 1))
        removeItem(x, y, data, true);
}

bool OnHardsOrTableItem::hasRowBelow(int ox, int oy) const {
    const World& w = theWorld();
    // Two separate full-row tests, which is why one support block beside one table tile fails
    // both.
    return w.onlyLowerSupportBlocks(ox, oy + height, width, 1) || w.onlyItemType<TableItem>(ox, oy + height, width, 1);
}

bool OnHardsOrTableItem::canPlace(int x, int y) { return hasRoom(x, y) && hasRowBelow(x, y); }

void OnHardsOrTableItem::checkPlaced(int x, int y, int data) {
    if (!hasRowBelow(originX(x, data), originY(y, data))) removeItem(x, y, data, true);
}

bool OnWallsBlockItem::canPlace(int x, int y) {
    return theWorld().onlyEmptyBlocks(x, y, width, height) && theWorld().onlyWalls(x, y, width, height);
}

void OnWallsBlockItem::checkPlaced(int x, int y, int data) {
    // One missing wall behind any tile brings the whole object down.
    if (!theWorld().onlyWalls(originX(x, data), originY(y, data), width, height)) removeItem(x, y, data, true);
}

}  // namespace tessaly
