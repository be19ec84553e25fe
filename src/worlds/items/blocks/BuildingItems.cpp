/*
 * Implements placing and removing for plates, ladders, pillars and statues. Each canPlace first
 * refuses occupied tiles, then looks for something to hold the piece. For plates and statues,
 * setItem passes the default direction to setItemDir, which writes the tiles; removal first checks
 * that the object is still there.
 */
#include "worlds/items/blocks/BuildingItems.h"

#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }

bool holdsPlate(int x, int y) {
    const World& w = theWorld();
    // The grid test comes first, since callers pass x - 1 and x + 1 and may step over the edge; an
    // empty tile fails the cast and gives false.
    return w.inside(x, y) && dynamic_cast<const PlateBlock*>(w.blockAt(x, y));
}

bool holdsPillarOrStatue(int x, int y) {
    return theWorld().hasItemType<PillarItem>(x, y) || theWorld().hasItemType<StatueItem>(x, y);
}

// Row numbers must fit the two data bits that removeItem masks with 3.
constexpr int STATUE_ROWS = 3;
}  // namespace

// --- plates ---

PlateItem::PlateItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    hasDirection = true;
    acceptedDirections = {Direction::DOWN, Direction::UP};
}

bool PlateItem::canPlace(int x, int y) {
    const World& w = theWorld();
    if (w.blockAt(x, y)) return false;
    if (w.wallAt(x, y)) return true;
    if (hasBlockOnSide(x, y)) return true;
    return holdsPlate(x - 1, y) || holdsPlate(x + 1, y);
}

void PlateItem::setItem(int x, int y) { setItemDir(x, y, defaultDirection()); }

void PlateItem::setItemDir(int x, int y, int direction) {
    theWorld().setBlock(x, y, *block);
    // Runs after setBlock, because it works on the plate that was just written.
    if (direction == Direction::UP) PlateBlock::placeOnTop(x, y);
}

void PlateItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    theWorld().removeBlock(x, y, block);
    // The tile is cleared first, so neighbours that re-test no longer find the plate.
    notifyNearestBlocks(x, y);
    if (drop) dropBlockItem(x, y, *block, data);
}

// --- ladders and pillars ---

bool LadderItem::canPlace(int x, int y) {
    const World& w = theWorld();
    if (w.blockAt(x, y)) return false;
    // A ladder alone is enough, so a column can continue past the edge of a wall.
    if (w.hasItemType<LadderItem>(x, y - 1) || w.hasItemType<LadderItem>(x, y + 1)) return true;
    return w.wallAt(x, y) != nullptr;
}

bool PillarItem::canPlace(int x, int y) {
    const World& w = theWorld();
    if (w.blockAt(x, y)) return false;
    if (w.hasHardBlock(x, y + 1) || w.hasHardBlock(x, y - 1)) return true;
    return holdsPillarOrStatue(x, y - 1) || holdsPillarOrStatue(x, y + 1);
}

// --- statues ---

StatueItem::StatueItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    setSize(1, STATUE_ROWS);
    setMask({1, 1, 1});
    maxStackSize = 10;
    acceptedDirections = {Direction::LEFT, Direction::RIGHT};
}

bool StatueItem::canPlace(int x, int y) {
    const World& w = theWorld();
    if (!w.onlyEmptyBlocks(x, y, 1, STATUE_ROWS)) return false;
    // First tile under the footprint: for a top at y = 10 the statue fills 10 to 12 and this is
    // 13.
    const int below = y + STATUE_ROWS;
    return w.hasHardBlock(x, y - 1) || w.hasHardBlock(x, below) || holdsPillarOrStatue(x, y - 1) ||
           holdsPillarOrStatue(x, below);
}

void StatueItem::setItem(int x, int y) { setItemDir(x, y, defaultDirection()); }

void StatueItem::setItemDir(int x, int y, int direction) {
    const int facing = direction == Direction::LEFT ? 0 : 1;
    // Facing right, the bottom row stores 2 | 1 << 2 = 6; removeItem takes 6 & 3 = 2 and steps up
    // two tiles to the top.
    for (int row = 0; row < STATUE_ROWS; ++row) theWorld().setBlock(x, y + row, *block, row | facing << 2);
}

void StatueItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    removeFootprint(x, y - (data & 3), drop);
}

}  // namespace tessaly
