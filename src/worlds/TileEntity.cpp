/*
 * Supplies the shared part of every placed object: hooks that do nothing unless a kind overrides
 * them, and the header that opens its record. Loading reads the three shorts in the order save
 * wrote them, then hands the same buffer to the new object for its payload.
 */
#include "worlds/TileEntity.h"

#include <stdexcept>

#include "records/Damage.h"
#include "platform/ByteBuffer.h"
#include "worlds/World.h"

namespace tessaly {

TileEntity::TileEntity(int typeId, bool updates, bool bound, bool watchesRegion)
    : type(typeId), needUpdate(updates), hasBinding(bound), needCheckRegion(watchesRegion) {}

void TileEntity::load(platform::ByteBuffer&, RecordRepairs*) {}

void TileEntity::save(platform::ByteBuffer& output) const {
    output.writeShort(type);
    output.writeShort(x);
    output.writeShort(y);
}

void TileEntity::regionEnter() {}
void TileEntity::regionExit() {}
void TileEntity::update(int) {}
void TileEntity::reset() {}
void TileEntity::remove() {}

std::unique_ptr<TileEntity> TileEntity::loadAndCreateTileEntity(platform::ByteBuffer& input, RecordRepairs* repairs) {
    const int typeId = input.readShort();
    const int tileX = input.readShort();
    const int tileY = input.readShort();
    // Checked before createTileEntity, whose std::out_of_range would not tell the caller that the
    // file is damaged.
    if (typeId < 0 || typeId >= TYPES_COUNT)
        throw World::WorldFileError(damage::UNKNOWN_OBJECT, "The world file is damaged: it holds an object of type " +
                                                                std::to_string(typeId) + ", which no object has.");
    auto entity = createTileEntity(typeId);
    entity->x = tileX;
    entity->y = tileY;
    entity->load(input, repairs);
    return entity;
}

}  // namespace tessaly
