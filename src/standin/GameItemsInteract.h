#pragma once
// STAND-IN: replaced by the running game's block-interaction dispatcher, which opens the windows
// of workbenches, furnaces, chests and the other objects used through one.
#include "worlds/items/BlockItem.h"

namespace tessaly {

class GameItemsInteract {  // STAND-IN
public:
    virtual ~GameItemsInteract() = default;
    // Objects without a window of their own: used at once, when they allow it.
    virtual void interactItem(BlockItem& item, int x, int y, int data, CreatureEntity* creature) {
        if (!item.canInteract(x, y, data, creature)) return;
        item.interact(x, y, data, creature);
        item.endInteract(x, y, data, creature);
    }
    // A dialog the game opened has closed: an interaction that waited for it ends.
    virtual void onUiClose() {}
};

}  // namespace tessaly
