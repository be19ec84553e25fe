#pragma once
#include <memory>
#include <string>

#include "worlds/Item.h"

namespace tessaly {

class Wall;

// The item of a background wall; its id is the wall's id. Removing a wall is the
// controller's work, so the item has no removal.
class WallItem final : public Item {
public:
    static constexpr int BEG_WALLS_ITEMS_ID = 1;

    // Item id n + 1, the wall WALLS[n + 1], which is bound back to this item.
    explicit WallItem(int n);

    // Only an opaque wall replaces a bedrock wall; otherwise the tile has no wall and a
    // neighbour inside the grid has a wall or a hard block. The tile's own block is no matter.
    bool canPlace(int x, int y) const;
    void showHitEffect(double px, double py) const;
    void showDestroyEffect(double px, double py) const;
    WallItem& setHitTexture(const std::string& name);

    Wall* wall;

private:
    std::shared_ptr<Texture2D> _hitTexture;
};

}  // namespace tessaly
