#pragma once
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// Doors: bits 0-1 the column within an open door, 2-3 the row (upper or lower tile), 4 open,
// 5 the side it swung to. The items swap the closed and the opened block.
class ClosedDoorBlock : public SpecialTextureBlock {
public:
    ClosedDoorBlock(int id, int material);
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// Swung left the sheet's columns 0-1, swung right columns 2-3.
class OpenedDoorBlock : public SpecialTextureBlock {
public:
    OpenedDoorBlock(int id, int material);
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// Gnome doors and trapdoors: bit 0 the swung tile (1) or the hinge tile (0), bit 1 open, bit 2
// the side. Closed they are one tile of data 0.
class ClosedGnomeDoorBlock : public KeptDataBlock {
public:
    explicit ClosedGnomeDoorBlock(int id, int material = Material::WOOD);
};

// Cell column = the tile's place from left to right, cell row = the side.
class OpenedGnomeDoor : public SpecialTextureBlock {
public:
    explicit OpenedGnomeDoor(int id, int material = Material::WOOD);
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class ClosedTrapdoorBlock : public KeptDataBlock {
public:
    explicit ClosedTrapdoorBlock(int id, int material = Material::WOOD);
};

// Cell column = the side, cell row = the tile's place from top to bottom.
class OpenedTrapdoorBlock : public SpecialTextureBlock {
public:
    explicit OpenedTrapdoorBlock(int id, int material = Material::WOOD);
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// The wooden ladder takes one of four looks; the iron one keeps its data and its first look.
class LadderBlock : public Block {
public:
    LadderBlock(int id, int material, bool hasFourFrames = false);
    int initBlockData(int data) const override;

private:
    bool _hasFourFrames;
};

}  // namespace tessaly
