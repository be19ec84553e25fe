#include "worlds/tile_entities/TileEntityKinds.h"

#include <algorithm>

#include "platform/ByteBuffer.h"

namespace tessaly {

void Slots::write(platform::ByteBuffer& output) const {
    for (const SlotRecord& slot : records) {
        output.writeInt(slot.itemId);
        if (slot.itemId == 0) continue;
        output.writeInt(slot.itemData);
        output.writeInt(slot.count);
    }
}

void Slots::read(platform::ByteBuffer& input) {
    for (SlotRecord& slot : records) {
        slot = SlotRecord{input.readInt()};
        if (slot.itemId == 0) continue;
        slot.itemData = input.readInt();
        slot.count = input.readInt();
    }
}

void BaseChestTileEntity::load(platform::ByteBuffer& input) { slots.read(input); }
void BaseChestTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    slots.write(output);
}

void TreasureChestTileEntity::load(platform::ByteBuffer& input) {
    BaseChestTileEntity::load(input);
    opened = input.readBoolean();
}
void TreasureChestTileEntity::save(platform::ByteBuffer& output) const {
    BaseChestTileEntity::save(output);
    output.writeBoolean(opened);
}

void SlotsTileEntity::load(platform::ByteBuffer& input) { slots.read(input); }
void SlotsTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    slots.write(output);
}

void FurnaceTileEntity::load(platform::ByteBuffer& input) {
    timerSmelt = input.readInt();
    fuelBurnTime = input.readInt();
    timerFuelBurn = input.readInt();
    slots.read(input);
}
void FurnaceTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeInt(timerSmelt);
    output.writeInt(fuelBurnTime);
    output.writeInt(timerFuelBurn);
    slots.write(output);
}

void MarkerTileEntity::load(platform::ByteBuffer& input) { message = input.readUTF(); }
void MarkerTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeUTF(message);
}

void UMobTileEntity::load(platform::ByteBuffer& input) {
    active = input.readBoolean();
    alive = input.readBoolean();
    respawning = input.readBoolean();
    respawnTimer = input.readInt();
    if (!multipoints) return;
    spawnPositions.resize(static_cast<size_t>(std::max<int16_t>(input.readShort(), 0)));
    for (TilePosition& p : spawnPositions) {
        p.x = input.readShort();
        p.y = input.readShort();
    }
}
void UMobTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeBoolean(active);
    output.writeBoolean(alive);
    output.writeBoolean(respawning);
    output.writeInt(respawnTimer);
    if (!multipoints) return;
    output.writeShort(static_cast<int32_t>(spawnPositions.size()));
    for (const TilePosition& p : spawnPositions) {
        output.writeShort(p.x);
        output.writeShort(p.y);
    }
}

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
