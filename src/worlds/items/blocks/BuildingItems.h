#pragma once
// The building elements with rules of their own: half-height plates, ladders, pillars, statues.
#include "worlds/items/BlockItem.h"

namespace tessaly {

// A slab in the lower half of its tile (facing DOWN, the default) or the upper half (UP). An
// upper-half plate carries what stands on it, a lower-half one what hangs under it, so its removal
// asks the neighbours to re-test although its block is not hard.
class PlateItem : public BlockItem {
public:
    PlateItem(int n, Block* itemBlock);
    // Needs a wall, a carrying side or a plate beside it; the facing does not enter.
    bool canPlace(int x, int y) override;
    void setItem(int x, int y) override;
    void setItemDir(int x, int y, int direction) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// Goes where a wall is behind it or another ladder above or below; never falls.
class LadderItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
};

// Stands on or hangs under a hard block, or stacks on or under a pillar or statue; never falls.
class PillarItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
};

// A 1 x 3 statue facing left or right (bit 2) with its row in bits 0-1. It needs a hard block, a
// statue or a pillar above or below when placed and never re-tests after.
class StatueItem : public BlockItem {
public:
    StatueItem(int n, Block* itemBlock);
    bool canPlace(int x, int y) override;
    void setItem(int x, int y) override;
    void setItemDir(int x, int y, int direction) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

}  // namespace tessaly
