#pragma once
// Objects that layouts place in a fixed facing, built on their catalogue block without taking
// it over (row -1): mining and drops still go through the catalogue's item.
#include "worlds/items/BlockItemKinds.h"

namespace tessaly {

// An arrow trap shooting down, with the tile entity that fires it.
class DownArrowTrapItem final : public ArrowTrapItem {
public:
    DownArrowTrapItem();
    void setItem(int x, int y) override;
};

}  // namespace tessaly
