#pragma once
// The block item kinds the catalogue rows build, with the stack sizes and held behaviours their
// constructors give; how each places, supports and removes its object comes with the item
// behaviours.
#include "worlds/items/BlockItem.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/blocks/BuildingItems.h"
#include "worlds/items/blocks/DecorItems.h"
#include "worlds/items/blocks/DeviceItems.h"
#include "worlds/items/blocks/DoorItems.h"
#include "worlds/items/blocks/FurnitureItems.h"
#include "worlds/items/blocks/LightFixtureItems.h"
#include "worlds/items/blocks/MachineItems.h"
#include "worlds/items/blocks/TableItem.h"
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

#define TESSALY_BLOCK_KIND(NAME, BASE, DEFAULTS)          \
    class NAME : public BASE {                            \
    public:                                               \
        NAME(int n, Block* itemBlock) : BASE(n, itemBlock) { DEFAULTS } \
    };

TESSALY_BLOCK_KIND(BigWebItem, BlockItem, )
TESSALY_BLOCK_KIND(BluetailHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ChickenHouseItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(MechanicalGuardItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(PurpleHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SlugColumnItem, BlockItem, )
TESSALY_BLOCK_KIND(SlugEggsItem, BlockItem, )
TESSALY_BLOCK_KIND(SurinotHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(TotemItem, BlockItem, maxStackSize = 10;)
#undef TESSALY_BLOCK_KIND

}  // namespace tessaly
