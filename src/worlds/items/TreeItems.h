#pragma once
// A tree and the plants a player sets. A tree is several objects: the trunk column of TREE tiles
// with a root on each side of its lowest tile, the crown standing on the top trunk tile and side
// branches beside the trunk. Only generation and a grown sapling write them; the player fells
// them one step per finished hit.
#include <string_view>

#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

// Every tile of block TREE. Its data holds the look in bits 0-1 and the piece in bits 2-4:
// trunk stages 0 to 3 as it is felled, left root 4, right root 5.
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

    // Asks the tile above to re-test itself.
    static void notifyNearestBlocks(int x, int y);
    // Asks the left and then the right neighbour to re-test themselves.
    static void notifyBranchesBlocks(int x, int y);

    void checkPlaced(int x, int y, int data) override;
    // One felling step: one WOOD whatever drop says; stages 0 to 2 advance, the last stage and
    // roots clear the tile and bring down what it carried.
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// A crown or side branch: a rectangle whose tiles keep their column and row in their data. It
// stands whole or falls whole, shedding leaves from its leafy parts.
class TreePartItem : public OnWallsBlockItem {
public:
    // Only the tree builder places them, after testing the room itself.
    bool canPlace(int, int) override { return true; }
    void setItem(int x, int y) override;
    // Falls only when the part told is the one that rests on the tree and nothing hard holds it.
    void checkPlaced(int x, int y, int data) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

    const bool withApples;

protected:
    // `parts` is the rectangle row by row from the top: '.' bare wood, 'o' leafy, 'a' leafy with
    // an apple (for rows with apples).
    TreePartItem(int n, Block* itemBlock, int columnBits, bool apples, std::string_view parts);
    int getX(int data) const override { return data & ((1 << _columnBits) - 1); }
    int getY(int data) const override { return (data >> _columnBits) & ((1 << _columnBits) - 1); }
    char part(int px, int py) const { return _parts[size_t(py * width + px)]; }
    void setParts(std::string_view parts) { _parts = parts; }
    // The tile that must hold something hard, for the part resting on the tree, from the origin.
    virtual int holderX(int ox) const = 0;
    virtual int holderY(int oy) const = 0;
    virtual bool isSupportPart(int px, int py) const = 0;
    // What the fall sheds besides the leaf puffs: apples, seedlings, wood.
    virtual void shedPart(int tx, int ty, char kind) = 0;
    virtual void fallen(int ox, int oy, bool drop) = 0;

private:
    const int _columnBits;
    std::string_view _parts;
};

// The crown, 9 by 6 tiles, resting with its part (4, 5) on the top trunk tile.
class BranchTreeSmallTItem final : public TreePartItem {
public:
    static constexpr double CHANCE_APPLE_DROP = 0.05;
    static constexpr double CHANCE_DROP_TREE_SEEDLING = 0.04;

    BranchTreeSmallTItem(int n, Block* itemBlock);

protected:
    int holderX(int ox) const override { return ox + 4; }
    int holderY(int oy) const override { return oy + 6; }
    bool isSupportPart(int px, int py) const override { return px == 4 && py == 5; }
    void shedPart(int tx, int ty, char kind) override;
    void fallen(int ox, int oy, bool drop) override;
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
    int holderX(int ox) const override { return _left ? ox + checkForDestroyX + 1 : ox - 1; }
    int holderY(int oy) const override { return oy + checkForDestroyY; }
    bool isSupportPart(int px, int py) const override { return px == checkForDestroyX && py == checkForDestroyY; }
    void shedPart(int tx, int ty, char kind) override;
    // One piece of wood where the branch met the trunk.
    void fallen(int ox, int oy, bool drop) override;

private:
    const bool _left;
};
class BranchTreeSmallLItem final : public BranchTreeSmallSideItem {
public:
    BranchTreeSmallLItem(int n, Block* itemBlock) : BranchTreeSmallSideItem(n, itemBlock, true) {}
};
class BranchTreeSmallRItem final : public BranchTreeSmallSideItem {
public:
    BranchTreeSmallRItem(int n, Block* itemBlock) : BranchTreeSmallSideItem(n, itemBlock, false) {}
};

// Leaves a player may place: held by a wall behind or beside them, a hard block or other leaves.
class LeavesItem final : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;

private:
    bool held(int x, int y) const;
};

// A sapling set on wet plowed dirt; once set, any hard block under it keeps it.
class TreeSeedlingItem final : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// Grows under water on sand, dirt, plowed dirt or clay.
class GilliweedSeedlingItem final : public BlockItem {
public:
    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

private:
    static bool soilUnder(int x, int y);
};

// Grows on grass, dirt or plowed dirt.
class FlowerItem final : public OnAllowableBlockItem {
public:
    FlowerItem(int n, Block* itemBlock);
};

}  // namespace tessaly
