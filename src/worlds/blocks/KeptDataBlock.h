#pragma once
#include "worlds/blocks/Block.h"

namespace tessaly {

// A kind that keeps its own state in all eight data bits: the world stores exactly what the
// placing code gave.
class KeptDataBlock : public Block {
public:
    using Block::Block;
    int initBlockData(int data) const override { return data; }
};

// Kept data that also picks the tile's cell of the sheet.
class SpecialTextureBlock : public KeptDataBlock {
public:
    SpecialTextureBlock(int id, int material) : KeptDataBlock(id, material) { usedSpecialTexture = true; }
};

// A seedling or crop that grows in place: the world updates it, and its data picks its cell.
class GrowingBlock : public SpecialTextureBlock {
public:
    GrowingBlock(int id, int material) : SpecialTextureBlock(id, material) { needUpdate = true; }
};

}  // namespace tessaly
