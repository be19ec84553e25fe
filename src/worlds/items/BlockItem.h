#pragma once
#include "standin/Items.h"

namespace tessaly {

class Block;

// The item that places, checks and removes a block object in the world.
class BlockItem : public Item {
public:
    static constexpr int BEG_BLOCKS_ITEMS_ID = 256;

    // Item id n + 256. Binds the block back to this item unless n is -1 (a placement template
    // of the generators) or there is no block.
    explicit BlockItem(int n, Block* block = nullptr);

    Block* block = nullptr;
};

}  // namespace tessaly
