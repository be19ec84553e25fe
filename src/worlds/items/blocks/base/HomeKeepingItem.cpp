/*
 * Adds a home at a fixed offset from a footprint's origin when the object is placed, and takes it
 * away with the object.
 */
#include "worlds/items/blocks/base/HomeKeepingItem.h"

#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/items/blocks/DecorItems.h"
#include "worlds/items/blocks/MachineItems.h"

namespace tessaly {

template <class Base>
void HomeKeepingItem<Base>::setItem(int x, int y) {
    Base::setItem(x, y);
    GameComponent::world->addTileEntity(x + _homeDx, y + _homeDy, TileEntity::createTileEntity(homeType));
}

template <class Base>
void HomeKeepingItem<Base>::removeItem(int x, int y, int data, bool drop) {
    // Without this test a call the base refuses would still remove the home.
    if (!this->holdsObject(x, y)) return;
    const int ox = this->originX(x, data);
    const int oy = this->originY(y, data);
    Base::removeItem(x, y, data, drop);
    // Removing by type leaves other kinds of entity at that tile alone.
    GameComponent::world->removeTileEntity(ox + _homeDx, oy + _homeDy, homeType);
}

template class HomeKeepingItem<StationItem<PartOffsets::Standard>>;
template class HomeKeepingItem<FootprintItem<OnHardsBlockItem>>;

}  // namespace tessaly
