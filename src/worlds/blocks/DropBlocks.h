#pragma once
#include "worlds/blocks/Block.h"

namespace tessaly {

// Ore that drops what it holds (coal, a raw ore, a diamond) rather than a block of itself.
class OreBlock : public Block {
public:
    OreBlock(int id, int material);
    Item* getDroppedItem(int data, int index = 0) const override;

    // The item id an ore of this material drops; 0 for a material no ore has.
    static int dropItemId(int material);
};

// Natural stone, which breaks into cobblestone.
class StoneBlock : public Block {
public:
    explicit StoneBlock(int id, int material = Material::STONE);
    Item* getDroppedItem(int data, int index = 0) const override;

    static constexpr int COBBLESTONE_ITEM_ID = 325;
};

// A web leaves nothing; only the shears collect it, through its item.
class WebBlock : public Block {
public:
    explicit WebBlock(int id, int material = Material::CLOTH);
    int getDroppedItemCount(int data) const override;
};

}  // namespace tessaly
