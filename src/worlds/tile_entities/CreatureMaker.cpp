/*
 * Makes the characters, pets and guard dogs that homes and guard posts keep, and holds the
 * program-wide choice of who makes them. Callers go through current(), which gives the maker last
 * handed to provide(), or a built-in one when that is null. The maker's virtual methods then turn
 * a type id into a new entity that the caller owns.
 */
#include "worlds/tile_entities/CreatureMaker.h"

#include "worlds/TileEntity.h"
#include "worlds/entities/mobs/BigDogGuardEntity.h"
#include "worlds/entities/npc/NpcKinds.h"
#include "worlds/entities/pets/PetKinds.h"

namespace tessaly {

namespace {
// A static inside a function is set up before its first use, whatever order other statics run in;
// the returned reference lets provide() write the slot that current() reads.
CreatureMaker*& provided() {
    static CreatureMaker* maker = nullptr;
    return maker;
}
}  // namespace

std::unique_ptr<NpcEntity> CreatureMaker::npc(int homeType) {
    switch (homeType) {
        case TileEntity::NPC_DWARF_TYPE: return std::make_unique<NpcDwarfEntity>(0, 0);
        case TileEntity::NPC_TRADER_TYPE: return std::make_unique<NpcTraderEntity>(0, 0);
        case TileEntity::NPC_MECHANIC_TYPE: return std::make_unique<NpcMechanicEntity>(0, 0);
        case TileEntity::NPC_CHICKEN_TYPE: return std::make_unique<NpcChickenEntity>(0, 0, 0);
        case TileEntity::NPC_CHICKEN_WHITE_TYPE: return std::make_unique<NpcChickenEntity>(0, 0, 1);
        case TileEntity::NPC_ROBOT_TYPE: return std::make_unique<NpcRobotEntity>(0, 0, 0);
        case TileEntity::NPC_ROBOT_WHITE_TYPE: return std::make_unique<NpcRobotEntity>(0, 0, 1);
        default: return nullptr;
    }
}

std::unique_ptr<PetEntity> CreatureMaker::pet(int homeType) {
    switch (homeType) {
        case TileEntity::PET_SURINOT_TYPE: return std::make_unique<PetFenicEntity>();
        case TileEntity::PET_BLUETAIL_TYPE: return std::make_unique<PetBannyEntity>();
        case TileEntity::PET_PURPLE_TYPE: return std::make_unique<PetPurpleEntity>();
        default: return nullptr;
    }
}

std::unique_ptr<BigDogGuardEntity> CreatureMaker::guard() { return std::make_unique<BigDogGuardEntity>(0, 0); }

CreatureMaker& CreatureMaker::current() {
    static CreatureMaker own;
    return provided() ? *provided() : own;
}

// The pointer is not owned, so the maker must outlive its time as the current one.
void CreatureMaker::provide(CreatureMaker* maker) { provided() = maker; }

}  // namespace tessaly
