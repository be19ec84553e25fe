#include "worlds/tile_entities/TileEntityKinds.h"

#include <algorithm>

#include "Text.h"
#include "platform/ByteBuffer.h"

namespace tessaly {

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

std::string UMobTileEntity::getName(int) const { return "undefined"; }
std::string UGargoyleTileEntity::getName(int) const { return Text::getValue("boss_gargoule"); }
std::string UBigSpiderTileEntity::getName(int variant) const {
    return Text::getValue(variant == 0 ? "boss_spider" : "boss_shadow_mosquiton");
}
std::string UZombieTileEntity::getName(int variant) const {
    return Text::getValue(variant == 0 ? "boss_zombie" : "boss_shadow_tyrant");
}
std::string UGolemTileEntity::getName(int variant) const {
    return Text::getValue(variant == 0 ? "boss_ufo" : "boss_shadow_ufo");
}

}  // namespace tessaly
