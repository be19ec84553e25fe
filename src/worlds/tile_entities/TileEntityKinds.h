#pragma once
// STAND-IN: the least class of the registered tile-entity kinds not built yet (homes, the guard
// post): each sets its registry flags and writes and reads its stored payload, nothing more. The
// containers, the marker, the furnace, the traps, the energy beam, the spider nest and the boss
// spawners are built in their own files.

#include <cstdint>
#include <string>
#include <vector>

#include "worlds/TileEntity.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/EnergyBeamTileEntity.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"
#include "worlds/tile_entities/SpiderNestTileEntity.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"
#include "worlds/tile_entities/u_mobs/UBossTileEntities.h"
#include "worlds/tile_entities/u_mobs/UGargoyleTileEntity.h"
#include "worlds/tile_entities/u_mobs/UGnomeTileEntities.h"

namespace tessaly {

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
