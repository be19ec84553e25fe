#include "worlds/items/TileToolItems.h"

#include <map>

#include "worlds/blocks/GrassBlocks.h"

namespace tessaly {

namespace {
// The flower blocks are built before the items; -1 when the block is no flower.
int flowerTypeOf(int flowerBlock) {
    const auto* flower = dynamic_cast<const FlowerBlock*>(Block::byId(flowerBlock));
    return flower ? flower->flowerType : -1;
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
