// The table of every tile-entity kind by its stored type id: the only place that names them all.
#include <memory>
#include <stdexcept>

#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {

namespace {

using Factory = std::unique_ptr<TileEntity> (*)();

// Gives each kind a plain function of one shared signature, so its address can stand in a
// constexpr table. T must be default-constructible and derive from TileEntity.
template <class T>
std::unique_ptr<TileEntity> make() {
    return std::make_unique<T>();
}

// Indexed by the stored type id.
constexpr Factory REGISTRY[TileEntity::TYPES_COUNT] = {
    &make<ChestTileEntity>,           &make<FurnaceTileEntity>,        &make<SpiderNestTileEntity>,
    &make<BurnerTileEntity>,          &make<UGolemTileEntity>,         &make<UBigSpiderTileEntity>,
    &make<UZombieTileEntity>,         &make<UGnomeTileEntity>,         &make<UGargoyleTileEntity>,
    &make<MarkerTileEntity>,          &make<NpcDwarfTileEntity>,       &make<PetSurinotTileEntity>,
    &make<PetBluetailTileEntity>,     &make<NpcTraderTileEntity>,      &make<SpikesTrapTileEntity>,
    &make<SawTrapTileEntity>,         &make<FireTrapTileEntity>,       &make<FireballTrapTileEntity>,
    &make<ArrowTrapTileEntity>,       &make<EnergyBeamTileEntity>,     &make<MechanicalGuardTileEntity>,
    &make<NpcMechanicTileEntity>,     &make<SlidingPlateTrapTileEntity>, &make<TreasureChestTileEntity>,
    &make<NpcChickenTileEntity>,      &make<NpcChickenWhiteTileEntity>, &make<NpcRobotTileEntity>,
    &make<NpcRobotWhiteTileEntity>,   &make<RobotPanelTileEntity>,     &make<GnomeAlchemistTileEntity>,
    &make<GnomeMinerTileEntity>,      &make<GnomeWarriorTileEntity>,   &make<PetPurpleTileEntity>,
};

}  // namespace

// The caller owns the new entity, which holds only what its constructor set: the fields of a
// stored record still have to be read through load.
std::unique_ptr<TileEntity> TileEntity::createTileEntity(int typeId) {
    if (typeId < 0 || typeId >= TYPES_COUNT) throw std::out_of_range("not undefined TileEntity");
    // The position in the table is the id, so 0 makes a ChestTileEntity and 4 a UGolemTileEntity;
    // moving a row would change what stored ids mean. A table shorter than TYPES_COUNT still
    // compiles and ends in null pointers.
    return REGISTRY[typeId]();
}

}  // namespace tessaly
