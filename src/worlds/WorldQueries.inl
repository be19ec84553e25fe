#pragma once
// The template members of World's tile queries.

#include <algorithm>

#include "worlds/blocks/Block.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

template <class Test>
bool World::anyTile(int x, int y, int w, int h, Test test) const {
    if (tiles.empty()) return false;
    x = std::clamp(x, 0, tilesX - 1);
    y = std::clamp(y, 0, tilesY - 1);
    const int endX = std::min(x + w, tilesX);
    const int endY = std::min(y + h, tilesY);
    for (int tx = x; tx < endX; ++tx)
        for (int ty = y; ty < endY; ++ty)
            if (test(tileAt(tx, ty))) return true;
    return false;
}

template <class Test>
bool World::everyTile(int x, int y, int w, int h, Test test) const {
    if (!inside(x, y)) return false;
    const int endX = x + w;
    const int endY = y + h;
    if (endX < 0 || endX > tilesX || endY < 0 || endY > tilesY) return false;
    for (int tx = x; tx < endX; ++tx)
        for (int ty = y; ty < endY; ++ty)
            if (!test(tileAt(tx, ty))) return false;
    return true;
}

template <class ItemKind>
bool World::hasItemType(int x, int y) const {
    const Block* block = inside(x, y) ? blockAt(x, y) : nullptr;
    return block && dynamic_cast<const ItemKind*>(block->item);
}

template <class ItemKind>
bool World::onlyItemType(int x, int y, int w, int h) const {
    return everyTile(x, y, w, h, [](const Tile& t) {
        const Block* block = Block::byId(t.blockId());
        return block && dynamic_cast<const ItemKind*>(block->item);
    });
}

}  // namespace tessaly
