#include "worlds/items/WallItem.h"

#include "worlds/blocks/Wall.h"

namespace tessaly {

WallItem::WallItem(int n) : Item(n + BEG_WALLS_ITEMS_ID), wall(Wall::byId(n + BEG_WALLS_ITEMS_ID)) {
    if (wall) wall->item = this;
}

}  // namespace tessaly
