#include "worlds/generators/PlacementItems.h"

#include <memory>

#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {

DownArrowTrapItem::DownArrowTrapItem() : ArrowTrapItem(-1, Block::ARROW_TRAP) {}

void DownArrowTrapItem::setItem(int x, int y) {
    World& w = *GameComponent::world;
    // The casing's facing lies in its block data, the trap's in its tile entity.
    w.setBlock(x, y, *block, Direction::DOWN);
    auto* trap = static_cast<TrapTileEntity*>(w.getTileEntity(x, y, TileEntity::ARROW_TRAP_TYPE));
    if (!trap) trap = static_cast<TrapTileEntity*>(w.addTileEntity(x, y, std::make_unique<ArrowTrapTileEntity>()));
    trap->direction = Direction::DOWN;
}

}  // namespace tessaly
