/*
 * Reads direction and colour type from the packed data: data 9 is direction 1, type 2, so it drops
 * item 388.
 */
#include "worlds/blocks/EnergyBeamBlock.h"

#include "worlds/Item.h"

namespace tessaly {

EnergyBeamBlock::EnergyBeamBlock(int id, int material) : SpecialTextureBlock(id, material) {}

Item* EnergyBeamBlock::getDroppedItem(int data, int) const {
    const int type = getType(data);
    return type < TYPE_COUNT ? Item::ITEMS[size_t(FIRST_EMITTER_ITEM_ID + type)] : nullptr;
}

}  // namespace tessaly
