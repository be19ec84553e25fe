#include "worlds/tile_entities/TileEntityKinds.h"

#include <algorithm>

#include "Text.h"
#include "platform/ByteBuffer.h"

namespace tessaly {

void NpcTileEntity::load(platform::ByteBuffer& input) { input.readBoolean(); }
void NpcTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeBoolean(false);
}

void PetTileEntity::load(platform::ByteBuffer& input) {
    input.readBoolean();
    energy = input.readInt();
}
void PetTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeBoolean(false);
    output.writeInt(energy);
}

void MechanicalGuardTileEntity::load(platform::ByteBuffer& input) { activationTimer = input.readInt(); }
void MechanicalGuardTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeInt(activationTimer);
}

}  // namespace tessaly
