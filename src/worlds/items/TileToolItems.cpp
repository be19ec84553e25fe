#include "worlds/items/TileToolItems.h"

#include <map>

namespace tessaly {

namespace {
// STAND-IN: the flower type is read from the flower block once the block catalogue gives it;
// the blocks' types follow their order of creation (rose, tulpan, letoch).
int flowerTypeOf(int flowerBlock) {
    static const std::map<int, int> TYPES = {{20, 0}, {21, 1}, {23, 2}};
    auto it = TYPES.find(flowerBlock);
    return it == TYPES.end() ? -1 : it->second;
}

std::map<int, FlowerSeedItem*>& seeds() {
    static std::map<int, FlowerSeedItem*> table;
    return table;
}
}  // namespace

FlowerSeedItem::FlowerSeedItem(int itemId, int flowerBlock)
    : SeedItem(itemId), flowerBlockId(flowerBlock), flowerType(flowerTypeOf(flowerBlock)) {
    seeds()[flowerType] = this;
}

FlowerSeedItem::~FlowerSeedItem() {
    auto it = seeds().find(flowerType);
    if (it != seeds().end() && it->second == this) seeds().erase(it);
}

FlowerSeedItem* FlowerSeedItem::getFlowerSeed(int type) {
    auto it = seeds().find(type);
    return it == seeds().end() || type < 0 ? nullptr : it->second;
}

}  // namespace tessaly
