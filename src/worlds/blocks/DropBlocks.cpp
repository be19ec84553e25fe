/*
 * Decides what ore, stone and webs leave behind: ores turn their material into an item id, stone
 * has a fixed one, and both resolve it through itemById.
 */
#include "worlds/blocks/DropBlocks.h"

#include "worlds/Item.h"

namespace tessaly {

namespace {
// Id 0 counts as no item, so the default of dropItemId ends as null here, as does an id past the
// end of the table.
Item* itemById(int id) { return id > 0 && id < int(Item::ITEMS.size()) ? Item::ITEMS[size_t(id)] : nullptr; }
}  // namespace

OreBlock::OreBlock(int id, int material) : Block(id, material) {}

int OreBlock::dropItemId(int material) {
    switch (material) {
        case Material::COAL: return 1024;
        case Material::IRON: return 1025;
        case Material::GOLD: return 1026;
        case Material::DIAMOND: return 1027;
        case Material::FIRE_IRON: return 1028;
        case Material::BRONZE: return 1194;
        default: return 0;
    }
}

Item* OreBlock::getDroppedItem(int, int) const { return itemById(dropItemId(material)); }

StoneBlock::StoneBlock(int id, int) : Block(id, Material::STONE) {}

Item* StoneBlock::getDroppedItem(int, int) const { return itemById(COBBLESTONE_ITEM_ID); }

WebBlock::WebBlock(int id, int) : Block(id, Material::CLOTH) {}

int WebBlock::getDroppedItemCount(int) const { return 0; }

}  // namespace tessaly
