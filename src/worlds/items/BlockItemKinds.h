#pragma once
// The block item kinds the catalogue rows build, with the stack sizes and held behaviours their
// constructors give; how each places, supports and removes its object comes with the item
// behaviours.
#include "worlds/items/BlockItem.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/blocks/BuildingItems.h"
#include "worlds/items/blocks/DecorItems.h"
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

TESSALY_BLOCK_KIND(SlidingPlateTrapItem, OnWallBlockItem, maxStackSize = 1;)
// A trap faces one of the four directions, UP unless told.
TESSALY_BLOCK_KIND(TrapItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ArrowTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BigWebItem, BlockItem, )
TESSALY_BLOCK_KIND(BluetailHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ChickenHouseItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(FireTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(FireballTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(MarkerItem, BlockItem, maxStackSize = 10;)
TESSALY_BLOCK_KIND(MechanicalGuardItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(PurpleHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SawTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SlugColumnItem, BlockItem, )
TESSALY_BLOCK_KIND(SlugEggsItem, BlockItem, )
TESSALY_BLOCK_KIND(SpikesTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SurinotHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(TotemItem, BlockItem, maxStackSize = 10;)
#undef TESSALY_BLOCK_KIND

// One colour of the energy beam; every colour places the same block, the colour goes into its data.
class EnergyBeamItem : public BlockItem {
public:
    static constexpr int BLUE = 0;
    static constexpr int GREEN = 1;
    static constexpr int RED = 2;
    static constexpr int ORANGE = 3;
    static constexpr int PURPLE = 4;

    EnergyBeamItem(int n, Block* itemBlock, int type) : BlockItem(n, itemBlock), beamType(type) { maxStackSize = 1; }

    const int beamType;
};

}  // namespace tessaly
