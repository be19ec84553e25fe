#pragma once
#include <vector>

#include "utils/Signal.h"
#include "worlds/TileEntity.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// A big web of 4 x 4 tiles at whose top-left tile two or three helpless creatures hang, caught
// for good, while the nest is near the view; they leave the world with the view and come back
// with it to the same cells. Prey that die are gone; breaking the web frees those present.
// Nothing of the prey is saved: a loaded nest draws new prey at its next region entry.
class SpiderNestTileEntity final : public TileEntity {
public:
    static constexpr int TYPE = SPIDER_NEST_TYPE;
    static constexpr int HARE_PREY_TYPE = 0;
    static constexpr int GNOME_PREY_TYPE = 1;
    static constexpr int AGNOME_PREY_TYPE = 2;

    struct PreyItem {
        int type = HARE_PREY_TYPE;
        // The cell in tiles from the nest's tile.
        int x = 0;
        int y = 0;
        // Empty while the prey is out of the world, and once the world let it go.
        Handle<CreatureEntity> mob;
        // It died, or was taken (by a cage) while near the view: it never comes back.
        bool gone = false;
    };

    SpiderNestTileEntity() : TileEntity(TYPE, false, true, true) {}
    void regionEnter() override;
    void regionExit() override;
    void remove() override;

    const std::vector<PreyItem>& preyItems() const { return _preyItems; }
    bool preyDrawn() const { return _drawn; }

private:
    void drawPrey();
    void onCreatureRemoved(CreatureEntity* creature);
    static std::unique_ptr<CreatureEntity> makePrey(int type);

    std::vector<PreyItem> _preyItems;
    bool _drawn = false;
    Connection _removals;
};

}  // namespace tessaly
