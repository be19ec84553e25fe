#pragma once
// The three boss spawners with several spawn points, whose bosses come as their shadow kinds
// when the player holds the shadow stick at the moment of creation.
#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {

// A boss of several spawn points that comes as its shadow kind when the shadow stick calls it;
// each kind has its own name.
class ShadowBossTileEntity : public UMobTileEntity {
public:
    std::string getName(int variant = 0) const override;

protected:
    // The boss, or with shadow its shadow kind, with its box's top-left corner at the pixel.
    using BossMaker = std::unique_ptr<CreatureEntity> (*)(bool shadow, double px, double py);
    ShadowBossTileEntity(int typeId, int requiredLevel, const char* nameKey, const char* shadowNameKey, BossMaker make);
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;

private:
    const char* _nameKey;
    const char* _shadowNameKey;
    BossMaker _make;
};

// Creates the flying machines, though its stored type is the stone golem's.
class UGolemTileEntity : public ShadowBossTileEntity {
public:
    static constexpr int TYPE = STONE_GOLEM_TYPE;
    UGolemTileEntity();
};

class UBigSpiderTileEntity : public ShadowBossTileEntity {
public:
    static constexpr int TYPE = BIG_SPIDER_TYPE;
    UBigSpiderTileEntity();
};

// Its boss comes with an escort of plain and armoured zombies, which it does not watch.
class UZombieTileEntity : public ShadowBossTileEntity {
public:
    static constexpr int TYPE = ZOMBIE_TYPE;
    static constexpr int ESCORT_ZOMBIES = 8;
    static constexpr int ESCORT_ARMORED_ZOMBIES = 5;
    UZombieTileEntity();

protected:
    void addMobToWorld(int tx, int ty) override;
};

}  // namespace tessaly
