#pragma once
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// A half-height plate: bit 5 says whether it fills the upper half of its tile, bits 6-7 are its
// look. Cell (look, half).
class PlateBlock : public Block {
public:
    PlateBlock(int id, int material);
    void setTexturePosition(int data, TextureCell& cell) const override;

    static bool isTop(int data) { return (data & TOP_BIT) != 0; }
    static bool isBottom(int data) { return !isTop(data); }
    static int setTop(int data) { return (data & ~TOP_BIT & 0xFF) | TOP_BIT; }
    // Moves the plate of the tile at (x, y) of the current world into the upper half.
    static void placeOnTop(int x, int y);

    static constexpr int TOP_BIT = 0x20;
    // Read by the support queries and the edge shadows.
    const bool castShadow = true;
};

// The sliding-plate trap's plate while out: a plate in every respect, keeping its data.
class SlidingPlateOnBlock : public PlateBlock {
public:
    SlidingPlateOnBlock(int id, int material = Material::IRON);
    int initBlockData(int data) const override { return data; }
};

// The same plate retracted: no plate at all for collision, support and shadows.
class SlidingPlateOffBlock : public SpecialTextureBlock {
public:
    SlidingPlateOffBlock(int id, int material = Material::IRON);
    void setTexturePosition(int data, TextureCell& cell) const override;
};

}  // namespace tessaly
