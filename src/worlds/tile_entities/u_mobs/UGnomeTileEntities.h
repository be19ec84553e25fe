#pragma once
// The spawners of the gnome settlements: peaceful, at their one point, respawning ten times
// faster than the bosses'.
#include <string_view>

#include "worlds/tile_entities/UMobTileEntity.h"

namespace tessaly {

class UGnomeSettlerTileEntity : public UMobTileEntity {
public:
    static constexpr int SPEED_OF_RESPAWN = 10;
    std::string getName(int variant = 0) const override;

protected:
    UGnomeSettlerTileEntity(int typeId, std::string_view className, std::string_view nameKey)
        : UMobTileEntity(typeId, {.requiredLevel = 0, .aggressive = false, .speedOfRespawn = SPEED_OF_RESPAWN}),
          _className(className),
          _nameKey(nameKey) {}
    // A new creature of the registered class at the spawn point.
    std::unique_ptr<CreatureEntity> createMob(double px, double py) override;

private:
    std::string_view _className;
    std::string_view _nameKey;
};

class UGnomeTileEntity : public UGnomeSettlerTileEntity {
public:
    static constexpr int TYPE = GNOME_TYPE;
    UGnomeTileEntity() : UGnomeSettlerTileEntity(TYPE, "UGnomeEntity", "boss_gnome") {}
};
class GnomeAlchemistTileEntity : public UGnomeSettlerTileEntity {
public:
    static constexpr int TYPE = GNOME_ALCHEMIST_TYPE;
    GnomeAlchemistTileEntity() : UGnomeSettlerTileEntity(TYPE, "GnomeAlchemistEntity", "mob_gnome_alchemist") {}
};
class GnomeMinerTileEntity : public UGnomeSettlerTileEntity {
public:
    static constexpr int TYPE = GNOME_MINER_TYPE;
    GnomeMinerTileEntity() : UGnomeSettlerTileEntity(TYPE, "GnomeMinerEntity", "mob_gnome_miner") {}
};
class GnomeWarriorTileEntity : public UGnomeSettlerTileEntity {
public:
    static constexpr int TYPE = GNOME_WARRIOR_TYPE;
    GnomeWarriorTileEntity() : UGnomeSettlerTileEntity(TYPE, "GnomeWarriorEntity", "mob_gnome_warrior") {}
};

}  // namespace tessaly
