/*
 * Writes a table's two tiles and, on removal, has the surroundings of both tested again.
 */
#include "worlds/items/blocks/TableItem.h"

#include "worlds/World.h"

namespace tessaly {

TableItem::TableItem(int n, Block* itemBlock) : OnHardsBlockItem(n, itemBlock) {
    setSize(2, 1);
    setMask({1, 1});
    maxStackSize = 1;
}

void TableItem::setItem(int x, int y) {
    GameComponent::world->setBlock(x, y, *block, 0);
    GameComponent::world->setBlock(x + 1, y, *block, 1);
}

void TableItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    const int ox = originX(x, data);
    OnHardsBlockItem::removeItem(x, y, data, drop);
    // Comes after the clearing, so that neighbours no longer find a table tile under them when
    // they re-test.
    notifyNearestBlocks(ox, y);
    notifyNearestBlocks(ox + 1, y);
}

}  // namespace tessaly
