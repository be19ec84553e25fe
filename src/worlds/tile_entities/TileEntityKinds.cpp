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

void TrapTileEntity::load(platform::ByteBuffer& input) {
    direction = input.readByte();
    time = input.readByte();
    offsetTime = input.readByte();
}
void TrapTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeByte(direction);
    output.writeByte(time);
    output.writeByte(offsetTime);
}

void FireTrapTileEntity::load(platform::ByteBuffer& input) {
    TrapTileEntity::load(input);
    duration = input.readUnsignedShort();
}
void FireTrapTileEntity::save(platform::ByteBuffer& output) const {
    TrapTileEntity::save(output);
    output.writeShort(duration);
}

void EnergyBeamTileEntity::load(platform::ByteBuffer& input) {
    direction = input.readByte();
    beamType = input.readByte();
}
void EnergyBeamTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeByte(direction);
    output.writeByte(beamType);
}

void MechanicalGuardTileEntity::load(platform::ByteBuffer& input) { activationTimer = input.readInt(); }
void MechanicalGuardTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeInt(activationTimer);
}

}  // namespace tessaly
