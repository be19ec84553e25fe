#pragma once
// STAND-IN: the least class of the registered tile-entity kinds not built yet (the boss
// spawners): each sets its registry flags and writes and reads its stored payload, nothing more.
// The containers, the marker, the furnace, the traps, the energy beam, the spider nest, the homes
// and the guard post are built in their own files.

#include <cstdint>
#include <string>
#include <vector>

#include "worlds/TileEntity.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/EnergyBeamTileEntity.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"
#include "worlds/tile_entities/MechanicalGuardTileEntity.h"
#include "worlds/tile_entities/SpiderNestTileEntity.h"
#include "worlds/tile_entities/npc/NpcTileEntity.h"
#include "worlds/tile_entities/pets/PetTileEntity.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"

namespace tessaly {

struct TilePosition {
    int x = 0;
    int y = 0;
};

// A boss spawner; never bound to a block.
class UMobTileEntity : public TileEntity {
public:
    // One-second ticks from a boss's death to its return.
    static constexpr int TIME_TO_RESPAWN = 24 * 60;
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    // STAND-IN: the spawner compares its required level with the player's once the boss kinds
    // land; until then every spawner may start.
    virtual bool canActivate() const { return true; }
    virtual void activate() { active = true; }
    void setSpawnPosition(int tx, int ty) { spawnPositions.assign(1, TilePosition{tx, ty}); }
    void addSpawnPosition(int tx, int ty) { spawnPositions.push_back(TilePosition{tx, ty}); }
    // A boss that attacks the player on sight, as against the friendly gnome characters.
    bool aggressive = true;
    bool active = false;
    bool alive = false;
    bool respawning = false;
    int32_t respawnTimer = 0;
    // Only the kinds with several spawn places store them.
    const bool multipoints;
    // The player level from which the boss may come.
    int requiredLevel = 0;
    // The boss's name in the current language; variant 1 is the shadow boss a kind may bring.
    virtual std::string getName(int variant = 0) const;
    std::vector<TilePosition> spawnPositions;

protected:
    UMobTileEntity(int typeId, bool severalPlaces)
        : TileEntity(typeId, true, false, true), multipoints(severalPlaces) {}
};

class UGolemTileEntity : public UMobTileEntity {
public:
    UGolemTileEntity() : UMobTileEntity(STONE_GOLEM_TYPE, true) { requiredLevel = 7; }
    std::string getName(int variant = 0) const override;
};
class UBigSpiderTileEntity : public UMobTileEntity {
public:
    UBigSpiderTileEntity() : UMobTileEntity(BIG_SPIDER_TYPE, true) { requiredLevel = 5; }
    std::string getName(int variant = 0) const override;
};
class UZombieTileEntity : public UMobTileEntity {
public:
    UZombieTileEntity() : UMobTileEntity(ZOMBIE_TYPE, true) { requiredLevel = 6; }
    std::string getName(int variant = 0) const override;
};
class UGnomeTileEntity : public UMobTileEntity {
public:
    UGnomeTileEntity() : UMobTileEntity(GNOME_TYPE, false) {}
};
class UGargoyleTileEntity : public UMobTileEntity {
public:
    static constexpr int TYPE = GARGOYLE_TYPE;
    UGargoyleTileEntity() : UMobTileEntity(GARGOYLE_TYPE, false) { requiredLevel = 1; }
    std::string getName(int variant = 0) const override;
    // STAND-IN: the statue's robot panel wakes the gargoyle here; until the bosses land the
    // spawner only notes that it was woken.
    void makeAlive() { woken = true; }
    bool woken = false;
};
class GnomeAlchemistTileEntity : public UMobTileEntity {
public:
    GnomeAlchemistTileEntity() : UMobTileEntity(GNOME_ALCHEMIST_TYPE, false) { aggressive = false; }
};
class GnomeMinerTileEntity : public UMobTileEntity {
public:
    GnomeMinerTileEntity() : UMobTileEntity(GNOME_MINER_TYPE, false) { aggressive = false; }
};
class GnomeWarriorTileEntity : public UMobTileEntity {
public:
    GnomeWarriorTileEntity() : UMobTileEntity(GNOME_WARRIOR_TYPE, false) { aggressive = false; }
};

}  // namespace tessaly
