#pragma once
// The support rules objects stand, hang and lean by. Four bases for one-tile objects and three
// for objects larger than one tile; the objects derive from them and give only their sizes, data
// layouts, tile entities and interactions.
//
// Support terms, all false off the grid: a support block is hard and solid or an upper-half plate
// (World::hasLowerSupportBlock); a table tile is a tile of a TableItem; a wall is a background
// wall behind the tile.
#include <vector>

#include "worlds/items/BlockItem.h"

namespace tessaly {

// The layouts of the part offsets a multi-tile object keeps in its tiles' data: each tile holds
// its column dx and row dy from the object's origin, its top-left tile.
namespace PartOffsets {
// Up to 4 x 4: dx in bits 0-1, dy in bits 2-3.
struct Standard {
    static constexpr int data(int dx, int dy) { return dx | dy << 2; }
    static constexpr int x(int data) { return data & 3; }
    static constexpr int y(int data) { return (data >> 2) & 3; }
};
// Up to 4 x 8: dx in bits 0-1, dy in bits 2-4.
struct Tall {
    static constexpr int data(int dx, int dy) { return dx | dy << 2; }
    static constexpr int x(int data) { return data & 3; }
    static constexpr int y(int data) { return (data >> 2) & 7; }
};
// Up to 16 x 16: dx in bits 0-3, dy in bits 4-7.
struct Wide {
    static constexpr int data(int dx, int dy) { return dx | dy << 4; }
    static constexpr int x(int data) { return data & 15; }
    static constexpr int y(int data) { return (data >> 4) & 15; }
};
// Up to 2 x 2: dx in bit 0, dy in bit 1.
struct OneBit {
    static constexpr int data(int dx, int dy) { return dx | dy << 1; }
    static constexpr int x(int data) { return data & 1; }
    static constexpr int y(int data) { return (data >> 1) & 1; }
};
}  // namespace PartOffsets

// Stands on a support block.
class OnHardBlockItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
};

// Stands on a support block or on either half of a table.
class OnHardOrTableItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
};

// Stands on one of the block types its subclass allows.
class OnAllowableBlockItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;

protected:
    // Block ids, not blocks: the block tables are built again with every game process.
    std::vector<int> _allowableBlocks;

private:
    bool standsOnAllowed(int x, int y) const;
};

// Hangs on the wall behind its own tile; liquid does not matter.
class OnWallBlockItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
};

// What the multi-tile bases share: any tile finds the origin from its data, and removal takes the
// whole bounding rectangle with one item of the object dropped at the origin. A class that keeps
// no offsets (getX and getY 0) has its origin at the tile it is given.
class MultiTileBlockItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    void removeItem(int x, int y, int data, bool drop = true) override;

protected:
    virtual int getX(int /*data*/) const { return 0; }
    virtual int getY(int /*data*/) const { return 0; }
    int originX(int x, int data) const { return x - getX(data); }
    int originY(int y, int data) const { return y - getY(data); }
    // The rectangle is free and, for an unstable block, dry.
    bool hasRoom(int x, int y) const;
};

// Stands on a full row of support blocks under its footprint.
class OnHardsBlockItem : public MultiTileBlockItem {
public:
    using MultiTileBlockItem::MultiTileBlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
};

// Stands on a full row of support blocks or a full row of table tiles; a mixed row holds nothing.
class OnHardsOrTableItem : public MultiTileBlockItem {
public:
    using MultiTileBlockItem::MultiTileBlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;

private:
    bool hasRowBelow(int ox, int oy) const;
};

// Hangs on walls behind every tile of its rectangle; liquid does not matter.
class OnWallsBlockItem : public MultiTileBlockItem {
public:
    using MultiTileBlockItem::MultiTileBlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
};

}  // namespace tessaly
