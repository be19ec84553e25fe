#pragma once
// STAND-IN: replaced by the growing kinds of grass, sand, mushrooms, seedlings, crops, trees,
// the peresvet and the crystal of life (worlds/blocks/GrassBlock.h and the rest). Their rows
// already stand under their ids with their flags; until then they grow nothing and every tile
// draws its first cell.
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

template <bool SPECIAL_TEXTURE, bool TIMED, bool ANIMATED>
class GrowingBlockStandIn : public Block {  // STAND-IN
public:
    GrowingBlockStandIn(int id, int material) : Block(id, material) {
        usedSpecialTexture = SPECIAL_TEXTURE;
        needUpdate = TIMED;
        needUpdateAnimation = ANIMATED;
    }
};

using TimedBlockStandIn = GrowingBlockStandIn<false, true, false>;        // grass, sand, mushrooms
using TimedPictureBlockStandIn = GrowingBlockStandIn<true, true, false>;  // plowed dirt, seedlings
using PictureBlockStandIn = GrowingBlockStandIn<true, false, false>;      // trees and branches
using LivingBlockStandIn = GrowingBlockStandIn<true, true, true>;         // peresvet, crystal of life
using KeptBlockStandIn = KeptDataBlock;  // ripe vegetables, the crystal's foundation: one cell

}  // namespace tessaly
