#pragma once
// The block items of a tree's trunk, crown and side branches. STAND-IN in part: felling stage
// by stage, the support checks, sounds, leaf puffs and apples come with the item behaviours;
// here the crown and branches are placed and taken whole.
#include "worlds/items/BlockItem.h"

namespace tessaly {

// Every tile of block TREE. Its data holds the look in bits 0-1 and the piece in bits 2-4.
class TreeItem final : public BlockItem {
public:
    using BlockItem::BlockItem;

    // Trunk tiles at every felling stage: data 0 to 15.
    static bool isTrunk(int data) { return ((data >> 2) & 7) <= 3; }
    // A left or right root: data 16 to 23.
    static bool isRoot(int data) {
        const int piece = (data >> 2) & 7;
        return piece == 4 || piece == 5;
    }
};

// A multi-tile part of a tree that is placed and removed as one object; each tile keeps its
// column and row within the object in its data.
class TreePartItem : public BlockItem {
public:
    // Only the tree builder places them, after testing the room itself.
    bool canPlace(int, int) override { return true; }
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

protected:
    TreePartItem(int n, Block* itemBlock, int columnBits) : BlockItem(n, itemBlock), _columnBits(columnBits) {}
    int partData(int px, int py) const { return px | py << _columnBits; }
    int partX(int data) const { return data & ((1 << _columnBits) - 1); }
    int partY(int data) const { return data >> _columnBits; }
    virtual void dropYield(int /*originX*/, int /*originY*/) {}

private:
    const int _columnBits;
};

// The crown, 9 by 6 tiles.
class BranchTreeSmallTItem final : public TreePartItem {
public:
    BranchTreeSmallTItem(int n, Block* itemBlock);
};

// A side branch; its row number gives its type 1 to 4 (3 by 2, 4 by 3, 3 by 3, 4 by 4 tiles) and
// the part that touches the trunk.
class BranchTreeSmallSideItem : public TreePartItem {
public:
    // The type of a branch row, 0 when the row is no branch.
    static int typeOfRow(int n);
    const int typeBranch;
    const int checkForDestroyX;
    const int checkForDestroyY;

protected:
    BranchTreeSmallSideItem(int n, Block* itemBlock, bool left);
    // One piece of wood where the branch met the trunk.
    void dropYield(int originX, int originY) override;
};
class BranchTreeSmallLItem final : public BranchTreeSmallSideItem {
public:
    BranchTreeSmallLItem(int n, Block* itemBlock) : BranchTreeSmallSideItem(n, itemBlock, true) {}
};
class BranchTreeSmallRItem final : public BranchTreeSmallSideItem {
public:
    BranchTreeSmallRItem(int n, Block* itemBlock) : BranchTreeSmallSideItem(n, itemBlock, false) {}
};

}  // namespace tessaly
