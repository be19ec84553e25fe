/*
 * Switches one spot of the world between a stone statue and a living transformer. Spawning,
 * loading and dropping the mob lead to placeStatue, while makeAlive takes the statue away, sets a
 * pedestal and adds the mob. The inherited alive flag decides whether loading or clearing brings
 * the statue back.
 */
#include "worlds/tile_entities/u_mobs/UGargoyleTileEntity.h"

#include "Text.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/mobs/unique/UTransformerEntity.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {
BlockItem* blockItem(Item* item) { return dynamic_cast<BlockItem*>(item); }
}  // namespace

std::string UGargoyleTileEntity::getName(int) const { return Text::getValue("boss_gargoule"); }

bool UGargoyleTileEntity::hasStatue() const {
    const World* w = GameComponent::world;
    // The middle test keeps an unset GARGOYLE block from matching a null answer of blockAt.
    return w && w->inside(x, y) && Block::GARGOYLE && w->blockAt(x, y) == Block::GARGOYLE;
}

void UGargoyleTileEntity::placeStatue() {
    World* w = GameComponent::world;
    BlockItem* statue = blockItem(Item::GARGOYLE);
    // Both opposite corners must be inside, so a spawner on the world's border gets no statue.
    if (!w || !statue || !w->inside(x - 1, y - 1) || !w->inside(x + 1, y + 1)) return;
    // Also from the creature-removed notice, amid the world's walks: what leaves is only marked.
    World::Step step(*w);
    w->removeItems(x - 1, y - 1, 3, 3, true);
    // The statue is set by its top-left cell: for a spawner at (10, 20) that is (9, 19), the
    // corner of the area just cleared.
    statue->setItem(x - 1, y - 1);
}

void UGargoyleTileEntity::initMobForSpawn() {
    UMobTileEntity::initMobForSpawn();
    if (!hasStatue()) placeStatue();
}

void UGargoyleTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    UMobTileEntity::load(input, repairs);
    if (alive && !hasStatue()) placeStatue();
}

void UGargoyleTileEntity::makeAlive() {
    World* w = GameComponent::world;
    if (!w || !w->inside(x, y + 1)) return;
    World::Step step(*w);
    // The statue goes first, because the pedestal takes a cell of its bottom row.
    w->removeItem(x, y, false);
    if (BlockItem* pedestal = blockItem(Item::GARGOYLE_PEDESTAL)) pedestal->setItem(x, y + 1);
    addMobToWorld(x, y);
}

std::unique_ptr<CreatureEntity> UGargoyleTileEntity::createMob(double px, double py) {
    return std::make_unique<UTransformerEntity>(px + MOB_OFFSET_X, py + MOB_OFFSET_Y);
}

// Dropped without a kill, the transformer is a statue again.
void UGargoyleTileEntity::clearMob() {
    UMobTileEntity::clearMob();
    if (alive) placeStatue();
}

}  // namespace tessaly
