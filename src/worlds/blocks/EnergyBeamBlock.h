#pragma once
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// A beam emitter: bits 0-1 the direction the beam runs (the cell column), bits 2-5 its colour
// type. It drops the emitter item of its own colour.
class EnergyBeamBlock final : public SpecialTextureBlock {
public:
    // Item ids of the blue, green, red, orange and purple emitters, by type.
    static constexpr int FIRST_EMITTER_ITEM_ID = 386;
    static constexpr int TYPE_COUNT = 5;

    explicit EnergyBeamBlock(int id, int material = Material::IRON);
    void setTexturePosition(int data, TextureCell& cell) const override { cell.x = getDirection(data); }
    // None for a type outside the five colours.
    Item* getDroppedItem(int data, int index = 0) const override;

    static int getDirection(int data) { return data & 3; }
    static int getType(int data) { return (data >> 2) & 15; }
};

}  // namespace tessaly
