#include "worlds/items/BlockItem.h"

#include "worlds/blocks/Block.h"

namespace tessaly {

BlockItem::BlockItem(int n, Block* itemBlock) : Item(n + BEG_BLOCKS_ITEMS_ID), block(itemBlock) {
    if (n != -1 && block) block->setItem(this);
}

}  // namespace tessaly
