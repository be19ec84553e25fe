#pragma once
// STAND-IN: the least class of the registered tile-entity kinds not built yet (boss spawners,
// homes, the guard post): each sets its registry flags and writes and reads its stored payload,
// nothing more. The containers, the marker, the furnace, the traps, the energy beam and the
// spider nest are built in their own files.

#include <cstdint>
#include <string>
#include <vector>

#include "worlds/TileEntity.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/EnergyBeamTileEntity.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"
#include "worlds/tile_entities/SpiderNestTileEntity.h"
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

// A home's stored flag is always written false and skipped when read.
class NpcTileEntity : public TileEntity {
public:
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;

protected:
    explicit NpcTileEntity(int typeId) : TileEntity(typeId, true, true, true) {}
};

class NpcDwarfTileEntity : public NpcTileEntity {
public:
    NpcDwarfTileEntity() : NpcTileEntity(NPC_DWARF_TYPE) {}
};
class NpcTraderTileEntity : public NpcTileEntity {
public:
    NpcTraderTileEntity() : NpcTileEntity(NPC_TRADER_TYPE) {}
};
class NpcMechanicTileEntity : public NpcTileEntity {
public:
    NpcMechanicTileEntity() : NpcTileEntity(NPC_MECHANIC_TYPE) {}
};
class NpcChickenTileEntity : public NpcTileEntity {
public:
    NpcChickenTileEntity() : NpcTileEntity(NPC_CHICKEN_TYPE) {}
};
class NpcChickenWhiteTileEntity : public NpcTileEntity {
public:
    NpcChickenWhiteTileEntity() : NpcTileEntity(NPC_CHICKEN_WHITE_TYPE) {}
};
class NpcRobotTileEntity : public NpcTileEntity {
public:
    NpcRobotTileEntity() : NpcTileEntity(NPC_ROBOT_TYPE) {}
};
class NpcRobotWhiteTileEntity : public NpcTileEntity {
public:
    NpcRobotWhiteTileEntity() : NpcTileEntity(NPC_ROBOT_WHITE_TYPE) {}
};

class PetTileEntity : public TileEntity {
public:
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    // -1 until a pet has come from this home.
    int32_t energy = -1;

protected:
    explicit PetTileEntity(int typeId) : TileEntity(typeId, true, true, true) {}
};

class PetSurinotTileEntity : public PetTileEntity {
public:
    PetSurinotTileEntity() : PetTileEntity(PET_SURINOT_TYPE) {}
};
class PetBluetailTileEntity : public PetTileEntity {
public:
    PetBluetailTileEntity() : PetTileEntity(PET_BLUETAIL_TYPE) {}
};
class PetPurpleTileEntity : public PetTileEntity {
public:
    PetPurpleTileEntity() : PetTileEntity(PET_PURPLE_TYPE) {}
};

class MechanicalGuardTileEntity : public TileEntity {
public:
    MechanicalGuardTileEntity() : TileEntity(MECHANICAL_GUARD_TYPE, true, true, true) {}
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    int32_t activationTimer = 0;
};

}  // namespace tessaly
