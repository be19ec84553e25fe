#pragma once
// The three boss spawners with several spawn points, whose bosses come as their shadow kinds
// when the player holds the shadow stick at the moment of creation.
#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {

// Creates the flying machines, though its stored type is the stone golem's.
class UGolemTileEntity : public UMobTileEntity {
public:
    static constexpr int TYPE = STONE_GOLEM_TYPE;
    UGolemTileEntity() : UMobTileEntity(TYPE, {.requiredLevel = 7, .multipoints = true}) {}
    std::string getName(int variant = 0) const override;

protected:
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;
};

class UBigSpiderTileEntity : public UMobTileEntity {
public:
    static constexpr int TYPE = BIG_SPIDER_TYPE;
    UBigSpiderTileEntity() : UMobTileEntity(TYPE, {.requiredLevel = 5, .multipoints = true}) {}
    std::string getName(int variant = 0) const override;

protected:
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;
};

// Its boss comes with an escort of plain and armoured zombies, which it does not watch.
class UZombieTileEntity : public UMobTileEntity {
public:
    static constexpr int TYPE = ZOMBIE_TYPE;
    static constexpr int ESCORT_ZOMBIES = 8;
    static constexpr int ESCORT_ARMORED_ZOMBIES = 5;
    UZombieTileEntity() : UMobTileEntity(TYPE, {.requiredLevel = 6, .multipoints = true}) {}
    std::string getName(int variant = 0) const override;

protected:
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;
    void addMobToWorld(int tx, int ty) override;
};

}  // namespace tessaly
