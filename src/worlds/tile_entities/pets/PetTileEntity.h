#pragma once
// The homes of the pets: each keeps one pet by its 2 x 1 home block while the home lies near the
// view, and carries the pet's energy from one pet to the next, across absences and saves.
#include <memory>

#include "worlds/TileEntity.h"
#include "worlds/entities/PetEntity.h"
#include "worlds/tile_entities/KeptCreature.h"
#include "worlds/tile_entities/TypedTileEntity.h"

namespace tessaly {

class PetTileEntity : public TileEntity {
public:
    // No pet has come from this home yet: the first one starts with its own energy.
    static constexpr int NO_ENERGY = -1;

    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void update(int tick) override;
    void remove() override;

    PetEntity* pet() const { return _spawnedPet.get(); }
    // The kept pet's energy, else the energy remembered for the next one.
    int energy() const;

protected:
    explicit PetTileEntity(int typeId);
    // The home's pet, within three tiles of the home and growing in; not yet in the world.
    virtual std::unique_ptr<PetEntity> createPet();

private:
    int _currentEnergy = NO_ENERGY;
    KeptCreature<PetEntity> _spawnedPet{[this](PetEntity& pet) { _currentEnergy = pet.energy; }};
};

// The home of one kind of pet.
template <int Type>
using PetKindTileEntity = TypedTileEntity<PetTileEntity, Type>;

// The fennec's home.
using PetSurinotTileEntity = PetKindTileEntity<TileEntity::PET_SURINOT_TYPE>;
// The bunny's home.
using PetBluetailTileEntity = PetKindTileEntity<TileEntity::PET_BLUETAIL_TYPE>;
using PetPurpleTileEntity = PetKindTileEntity<TileEntity::PET_PURPLE_TYPE>;

}  // namespace tessaly
