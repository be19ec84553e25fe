/*
 * Keeps a character at its home tile: update fills the empty holder, and remove lets the character
 * go with its hide effect. Nothing about the character is saved, so each replacement starts fresh
 * from CreatureMaker.
 */
#include "worlds/tile_entities/npc/NpcTileEntity.h"

#include "platform/ByteBuffer.h"
#include "worlds/Tile.h"
#include "worlds/tile_entities/CreatureMaker.h"

namespace tessaly {

NpcTileEntity::NpcTileEntity(int typeId, Place place) : TileEntity(typeId, true, true, true), _place(place) {}

// The stored flag means nothing: it is written false and skipped.
void NpcTileEntity::load(platform::ByteBuffer& input, RecordRepairs*) { input.readBoolean(); }
void NpcTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeBoolean(false);
}

std::unique_ptr<NpcEntity> NpcTileEntity::createNpc() {
    auto npc = CreatureMaker::current().npc(type);
    if (!npc) return nullptr;
    const int left = x * Tile::SIZE;
    const int top = y * Tile::SIZE;
    // At the station place, a character 20 wide and 40 high gets its corner 54 right of and 56
    // below the home's corner.
    npc->setPosition(left + _place.centreX - npc->width / 2.0, top + _place.bottom - npc->height);
    npc->activateShowEffect();
    npc->setNpcBorder(left - Tile::SIZE, left + _place.borderRight);
    return npc;
}

void NpcTileEntity::update(int) {
    if (_spawnedNpc || regionState != OVER_REGION_STATE || !world) return;
    if (auto npc = createNpc()) _spawnedNpc.keep(std::move(npc));
}

void NpcTileEntity::remove() {
    if (NpcEntity* npc = _spawnedNpc.release()) npc->activateHideEffect();
    _spawnedNpc.stopListening();
}

}  // namespace tessaly
