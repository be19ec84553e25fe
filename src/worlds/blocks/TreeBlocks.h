#pragma once
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// The sapling: bit 0 clear for the bottom part, set for the top part; bits 1-4 the level.
// From level 3 it stands two tiles tall, and at its last level the tree builder raises a whole
// tree in its place.
class TreeSeedlingBlock : public GrowingBlock {
public:
    static inline int MAX_LEVEL = 6;
    static constexpr double CHANCE_GROW_ON_DRY_DIRT = 0.04;
    static constexpr double CHANCE_GROW_ON_WET_DIRT = 0.08;
    static constexpr double CHANCE_LEAVES_EFFECT = 0.3;

    explicit TreeSeedlingBlock(int id, int material = Material::PLANT) : GrowingBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
    void update(int x, int y, Tile& tile) override;

    static bool isBottom(int data) { return (data & 1) == 0; }
    static int level(int data) { return (data >> 1) & 15; }
    static int setLevel(int data, int value) { return (data & 225) | value << 1; }
    static bool isBig(int data) { return level(data) >= 3; }
    static int setBlockData(bool bottom, int value) { return (bottom ? 0 : 1) | value << 1; }
    // Writes the level into the sapling at (x, y), keeping its part, and from level 3 adds the
    // top part when the tile above is free.
    static void setSeedlingLevel(int x, int y, int value);

private:
    // The growth chance the ground at (x, y) gives: wet plowed dirt doubles it.
    static double getGrownChance(int x, int y);
    void growTree(int x, int y);
};

// A tile of a trunk or root: the look in bits 0-1, the piece in bits 2-4 (trunk stages 0 to 3
// as it is felled, left root 4, right root 5). Cell (look, piece).
class TreeBlock : public Block {
public:
    static constexpr int LEFT_ROOT = 4 << 2;
    static constexpr int RIGHT_ROOT = 5 << 2;
    static constexpr double CHANCE_DROP_RESIN = 0.3;

    TreeBlock(int id, int material = Material::WOOD) : Block(id, material) { usedSpecialTexture = true; }
    // A fresh trunk or root gets a look of its own; a cut one keeps it.
    int initBlockData(int data) const override;
    void setTexturePosition(int data, TextureCell& cell) const override;
    int getDroppedItemCount(int data) const override;
    Item* getDroppedItem(int data, int index = 0) const override;
    bool holdsPlacedBeside(int data) const override;
};

class LeavesBlock : public Block {
public:
    static constexpr double CHANCE_DROP_TREE_SEEDLING = 0.05;

    explicit LeavesBlock(int id, int material = Material::LEAVES) : Block(id, material) {}
    int getDroppedItemCount(int data) const override;
    Item* getDroppedItem(int data, int index = 0) const override;
};

// A tree's crown, 9 by 6 tiles: each tile's column in bits 0-3, its row in bits 4-7.
class BranchTreeSmallTBlock : public SpecialTextureBlock {
public:
    explicit BranchTreeSmallTBlock(int id, int material = Material::WOOD) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override {
        cell.x = data & 15;
        cell.y = (data >> 4) & 15;
    }
};

// A side branch of up to 4 by 4 tiles: each tile's column in bits 0-1, its row in bits 2-3.
class BranchTreeSmallSideBlock : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    void setTexturePosition(int data, TextureCell& cell) const override {
        cell.x = data & 3;
        cell.y = (data >> 2) & 3;
    }
};
class BranchTreeSmallLBlock final : public BranchTreeSmallSideBlock {
public:
    explicit BranchTreeSmallLBlock(int id, int material = Material::WOOD) : BranchTreeSmallSideBlock(id, material) {}
};
class BranchTreeSmallRBlock final : public BranchTreeSmallSideBlock {
public:
    explicit BranchTreeSmallRBlock(int id, int material = Material::WOOD) : BranchTreeSmallSideBlock(id, material) {}
};

}  // namespace tessaly
