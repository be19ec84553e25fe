#include "worlds/TileEntity.h"

#include <stdexcept>

#include "records/Damage.h"
#include "platform/ByteBuffer.h"
#include "worlds/World.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {

namespace {

using Factory = std::unique_ptr<TileEntity> (*)();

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

TileEntity::TileEntity(int typeId, bool updates, bool bound, bool watchesRegion)
    : type(typeId), needUpdate(updates), hasBinding(bound), needCheckRegion(watchesRegion) {}

void TileEntity::load(platform::ByteBuffer&, RecordRepairs*) {}

void TileEntity::save(platform::ByteBuffer& output) const {
    output.writeShort(type);
    output.writeShort(x);
    output.writeShort(y);
}

void TileEntity::regionEnter() {}
void TileEntity::regionExit() {}
void TileEntity::update(int) {}
void TileEntity::reset() {}
void TileEntity::remove() {}

std::unique_ptr<TileEntity> TileEntity::createTileEntity(int typeId) {
    if (typeId < 0 || typeId >= TYPES_COUNT) throw std::out_of_range("not undefined TileEntity");
    return REGISTRY[typeId]();
}

std::unique_ptr<TileEntity> TileEntity::loadAndCreateTileEntity(platform::ByteBuffer& input, RecordRepairs* repairs) {
    const int typeId = input.readShort();
    const int tileX = input.readShort();
    const int tileY = input.readShort();
    if (typeId < 0 || typeId >= TYPES_COUNT)
        throw World::WorldFileError(damage::UNKNOWN_OBJECT, "The world file is damaged: it holds an object of type " +
                                                                std::to_string(typeId) + ", which no object has.");
    auto entity = createTileEntity(typeId);
    entity->x = tileX;
    entity->y = tileY;
    entity->load(input, repairs);
    return entity;
}

}  // namespace tessaly
