/*
 * Sets objects of several tiles facing left or right, and lets beds move the world's spawn point.
 * The placement loop here serves the whole family: a subclass's partData packs column, row and
 * facing into the tile's data, and its getX and getY recover the part from any tile. Those must
 * stay inverse to each other, since using or removing a bed finds its origin that way.
 */
#include "worlds/items/blocks/FurnitureItems.h"

#include <utility>

#include "worlds/World.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }
}  // namespace

FurnitureItem::FurnitureItem(int n, Block* itemBlock, int w, int h, std::vector<int> previewMask)
    : OnHardsBlockItem(n, itemBlock) {
    maxStackSize = 1;
    hasDirection = true;
    acceptedDirections = {Direction::LEFT, Direction::RIGHT};
    setSize(w, h);
    setMask(std::move(previewMask));
}

void FurnitureItem::setItemDir(int x, int y, int direction) {
    const int facing = facingBit(direction);
    for (int dx = 0; dx < width; ++dx)
        for (int dy = 0; dy < height; ++dy) theWorld().setBlock(x + dx, y + dy, *block, partData(dx, dy, facing));
}

ChairItem::ChairItem(int n, Block* itemBlock) : FurnitureItem(n, itemBlock, 1, 2, {2, 1}) {}

SofaItem::SofaItem(int n, Block* itemBlock) : FurnitureItem(n, itemBlock, 3, 2, {1, 2, 1, 1, 1, 1}) {
    interactive = false;
}

// --- beds ---

namespace {
// World-wide state with a single spawn point, so the bed used last wins.
void setSpawnAt(int middleColumn, int usedRow) {
    theWorld().spawnPlayerX = middleColumn;
    theWorld().spawnPlayerY = usedRow - 1;
}
}  // namespace

BedItem::BedItem(int n, Block* itemBlock) : FurnitureItem(n, itemBlock, 3, 1, {1, 2, 1}) { interactive = true; }

bool BedItem::canInteract(int, int y, int, CreatureEntity*) { return y - 1 >= 0; }

void BedItem::interact(int x, int y, int data, CreatureEntity*) { setSpawnAt(originX(x, data) + 1, y); }

void BedItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    FurnitureItem::removeItem(x, y, data, drop);
    World& w = theWorld();
    // Compares with what interact stores: a bed with origin column 10 in row 20 sets the spawn to
    // (11, 19), whichever tile was used. A spawn point that another bed has taken since does not
    // match and stays.
    if (w.spawnPlayerX == originX(x, data) + 1 && w.spawnPlayerY == y - 1) w.setDefaultSpawnPlayer();
}

BedBigItem::BedBigItem(int n, Block* itemBlock)
    : FurnitureItem(n, itemBlock, 3, 3, {1, 1, 1, 1, 2, 1, 1, 1, 1}) {
    interactive = true;
}

bool BedBigItem::canInteract(int, int y, int, CreatureEntity*) { return y - 1 >= 0; }

void BedBigItem::interact(int x, int y, int data, CreatureEntity*) { setSpawnAt(originX(x, data) + 1, y); }

BookcaseItem::BookcaseItem(int n, Block* itemBlock) : FurnitureItem(n, itemBlock, 2, 3, {1, 1, 2, 1, 1, 1}) {
    interactive = true;
}

}  // namespace tessaly
