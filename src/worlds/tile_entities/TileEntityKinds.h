#pragma once
// STAND-IN: the least class of the registered tile-entity kinds not built yet (homes, traps,
// beams, the spider nest, the guard post): each sets its registry flags and writes and reads its
// stored payload, nothing more. The containers, the marker, the furnace and the boss spawners
// are built in their own files.

#include <cstdint>
#include <string>
#include <vector>

#include "worlds/TileEntity.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"
#include "worlds/tile_entities/u_mobs/UBossTileEntities.h"
#include "worlds/tile_entities/u_mobs/UGargoyleTileEntity.h"
#include "worlds/tile_entities/u_mobs/UGnomeTileEntities.h"

namespace tessaly {

class SpiderNestTileEntity : public TileEntity {
public:
    SpiderNestTileEntity() : TileEntity(SPIDER_NEST_TYPE, false, true, true) {}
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

class TrapTileEntity : public TileEntity {
public:
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    int direction = 0;
    int time = 1;
    int offsetTime = 0;

protected:
    TrapTileEntity(int typeId, bool watchesRegion) : TileEntity(typeId, true, true, watchesRegion) {}
};

// A trap with a moving part, built while its tile is near the view.
class ColliderTrapTileEntity : public TrapTileEntity {
protected:
    explicit ColliderTrapTileEntity(int typeId) : TrapTileEntity(typeId, true) {}
};

class SpikesTrapTileEntity : public ColliderTrapTileEntity {
public:
    SpikesTrapTileEntity() : ColliderTrapTileEntity(SPIKES_TRAP_TYPE) {}
};
class SawTrapTileEntity : public ColliderTrapTileEntity {
public:
    SawTrapTileEntity() : ColliderTrapTileEntity(SAW_TRAP_TYPE) {}
};
class FireTrapTileEntity : public ColliderTrapTileEntity {
public:
    FireTrapTileEntity() : ColliderTrapTileEntity(FIRE_TRAP_TYPE) { time = 2; }
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    // One fire jet, in milliseconds.
    int duration = 1000;
};
class FireballTrapTileEntity : public TrapTileEntity {
public:
    FireballTrapTileEntity() : TrapTileEntity(FIREBALL_TRAP_TYPE, false) {}
};
class ArrowTrapTileEntity : public TrapTileEntity {
public:
    ArrowTrapTileEntity() : TrapTileEntity(ARROW_TRAP_TYPE, false) {}
};
class SlidingPlateTrapTileEntity : public TrapTileEntity {
public:
    SlidingPlateTrapTileEntity() : TrapTileEntity(SLIDING_PLATE_TRAP_TYPE, false) {}
};

class EnergyBeamTileEntity : public TileEntity {
public:
    EnergyBeamTileEntity() : TileEntity(ENERGY_BEAM_TYPE, false, true, true) {}
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    int direction = 0;
    int beamType = 0;
};

class MechanicalGuardTileEntity : public TileEntity {
public:
    MechanicalGuardTileEntity() : TileEntity(MECHANICAL_GUARD_TYPE, true, true, true) {}
    void load(platform::ByteBuffer& input) override;
    void save(platform::ByteBuffer& output) const override;
    int32_t activationTimer = 0;
};

}  // namespace tessaly
