#pragma once
// Chairs, sofas, beds, the great bed and bookcases: objects on a full row of support blocks that
// face left or right. Each tile keeps its part and the facing in its data; the sheets hold the
// object facing left first and facing right after it. Beds move the world's spawn point.
// The fixed-facing variants are structure templates' own: built on a block with the row number
// -1, they leave the block bound to its catalogue item, which mining and drops go through.
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

// The facing bit of every layout: 0 for LEFT, 1 for any other direction.
constexpr int facingBit(int direction) { return direction == Direction::LEFT ? 0 : 1; }

// A furniture object facing left or right, written tile by tile, columns outside.
class FurnitureItem : public OnHardsBlockItem {
public:
    void setItem(int x, int y) override { setItemDir(x, y, defaultDirection()); }
    void setItemDir(int x, int y, int direction) override;

protected:
    FurnitureItem(int n, Block* itemBlock, int w, int h, std::vector<int> previewMask);
    // The data of the part at (dx, dy) facing f.
    virtual int partData(int dx, int dy, int facing) const = 0;
};

class ChairItem : public FurnitureItem {
public:
    ChairItem(int n, Block* itemBlock);

protected:
    int partData(int, int dy, int facing) const override { return dy | facing << 1; }
    int getY(int data) const override { return data & 1; }
};

class LeftChairItem : public ChairItem {
public:
    explicit LeftChairItem(Block* itemBlock) : ChairItem(-1, itemBlock) {}
    void setItem(int x, int y) override { setItemDir(x, y, Direction::LEFT); }
};

class RightChairItem : public ChairItem {
public:
    explicit RightChairItem(Block* itemBlock) : ChairItem(-1, itemBlock) {}
    void setItem(int x, int y) override { setItemDir(x, y, Direction::RIGHT); }
};

// Bits 0-1 the column, bits 2-3 the row plus twice the facing.
class SofaItem : public FurnitureItem {
public:
    SofaItem(int n, Block* itemBlock);

protected:
    int partData(int dx, int dy, int facing) const override { return dx | (dy + 2 * facing) << 2; }
    int getX(int data) const override { return data & 3; }
    int getY(int data) const override { return (data >> 2) & 1; }
};

// The spawn point of a bed used at (x, y): its middle column, one row above the used tile.
class BedItem : public FurnitureItem {
public:
    BedItem(int n, Block* itemBlock);
    // A bed in row 0 offers nothing: its spawn point would lie above the world.
    bool canInteract(int x, int y, int data, CreatureEntity* creature) override;
    void interact(int x, int y, int data, CreatureEntity* creature) override;
    // Gives the spawn point back to the world's default when it was this bed's.
    void removeItem(int x, int y, int data, bool drop = true) override;

protected:
    int partData(int dx, int, int facing) const override { return dx | facing << 2; }
    int getX(int data) const override { return data & 3; }
};

// Bits 0-1 the column, bits 2-4 the row plus three times the facing. Its removal leaves the
// spawn point.
class BedBigItem : public FurnitureItem {
public:
    BedBigItem(int n, Block* itemBlock);
    bool canInteract(int x, int y, int data, CreatureEntity* creature) override;
    void interact(int x, int y, int data, CreatureEntity* creature) override;

protected:
    int partData(int dx, int dy, int facing) const override { return dx | (dy + 3 * facing) << 2; }
    int getX(int data) const override { return data & 3; }
    int getY(int data) const override {
        const int row = (data >> 2) & 7;
        return row >= 3 ? row - 3 : row;
    }
};

// Bits 0-1 the column plus twice the facing, bits 2-3 the row. Interactive, with no effect.
class BookcaseItem : public FurnitureItem {
public:
    BookcaseItem(int n, Block* itemBlock);

protected:
    int partData(int dx, int dy, int facing) const override { return (dx + 2 * facing) | dy << 2; }
    int getX(int data) const override { return data & 1; }
    int getY(int data) const override { return (data >> 2) & 3; }
};

class RightBookcaseItem : public BookcaseItem {
public:
    explicit RightBookcaseItem(Block* itemBlock) : BookcaseItem(-1, itemBlock) {}
    void setItem(int x, int y) override { setItemDir(x, y, Direction::RIGHT); }
};

}  // namespace tessaly
