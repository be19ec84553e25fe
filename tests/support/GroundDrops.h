#pragma once
#include <string>
#include <vector>

#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/entities/ItemEntity.h"

namespace tessaly::test {

// A drop as "item id@tile x,tile y".
inline std::string dropAt(const Item& item, int x, int y) {
    return std::to_string(item.id) + "@" + std::to_string(x) + "," + std::to_string(y);
}

// The items lying on the ground, in the order they fell.
inline std::vector<std::string> groundDrops(const World& world) {
    std::vector<std::string> out;
    for (const auto& e : world.entitiesOnGround) {
        const auto* drop = dynamic_cast<const ItemEntity*>(e.get());
        if (!drop) continue;
        // A tile's drop stands on the bottom of that tile.
        const int tx = int(drop->position.x) / Tile::SIZE;
        const int ty = (int(drop->position.y) - Tile::SIZE) / Tile::SIZE;
        out.push_back(dropAt(*drop->itemStack->item, tx, ty));
    }
    return out;
}

}  // namespace tessaly::test
