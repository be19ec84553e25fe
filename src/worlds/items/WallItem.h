#pragma once
#include "standin/Items.h"

namespace tessaly {

class Wall;

// The item of a background wall; its id is the wall's id.
class WallItem final : public Item {
public:
    static constexpr int BEG_WALLS_ITEMS_ID = 1;

    // Item id n + 1, the wall WALLS[n + 1], which is bound back to this item.
    explicit WallItem(int n);

    Wall* wall;
};

}  // namespace tessaly
