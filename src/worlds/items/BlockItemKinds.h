#pragma once
// The block item kinds the catalogue rows build, with the stack sizes and held behaviours their
// constructors give; how each places, supports and removes its object comes with the item
// behaviours.
#include "worlds/items/BlockItem.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/blocks/BuildingItems.h"
#include "worlds/items/blocks/DecorItems.h"
#include "worlds/items/blocks/LightFixtureItems.h"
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
TESSALY_BLOCK_KIND(AlchemicalTableItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(AnvilItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ArrowTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BedBigItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BedItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BigWebItem, BlockItem, )
TESSALY_BLOCK_KIND(BluetailHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BookOfMemoriesItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BookOfMemoriesPart2Item, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BookShadowsItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BookcaseItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(BurnerItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ChairItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ChestItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ChickenHouseItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(DoorItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(FireTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(FireballTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(FurnaceItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(GargoyleItem, BlockItem, )
TESSALY_BLOCK_KIND(GnomeDoorItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(MarkerItem, BlockItem, maxStackSize = 10;)
TESSALY_BLOCK_KIND(MechanicalGuardItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(PurpleHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SawTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ShopExchangeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(ShopItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SlugColumnItem, BlockItem, )
TESSALY_BLOCK_KIND(SlugEggsItem, BlockItem, )
TESSALY_BLOCK_KIND(SofaItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SpikesTrapItem, TrapItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(SurinotHomeItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(TechnoWorkbenchItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(TotemItem, BlockItem, maxStackSize = 10;)
TESSALY_BLOCK_KIND(TrapdoorItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(TreasureChestItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(WorkbenchItem, BlockItem, maxStackSize = 1;)
TESSALY_BLOCK_KIND(WorkshopItem, BlockItem, maxStackSize = 1;)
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
