/*
 * Keeps a pet at its home and hands its energy on. While a pet is held its own energy counts; when
 * it goes, the value is copied to _currentEnergy, which update gives to the next one and save
 * writes when no pet is there.
 */
#include "worlds/tile_entities/pets/PetTileEntity.h"

#include <algorithm>

#include "platform/ByteBuffer.h"
#include "records/RecordRepairs.h"
#include "worlds/Tile.h"
#include "worlds/tile_entities/CreatureMaker.h"

namespace tessaly {

PetTileEntity::PetTileEntity(int typeId) : TileEntity(typeId, true, true, true) {}

int PetTileEntity::energy() const {
    const PetEntity* kept = _spawnedPet.get();
    return kept ? kept->energy : _currentEnergy;
}

void PetTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    input.readBoolean();
    const int stored = input.readInt();
    // A damaged or foreign record must not give a pet energy it could never have.
    _currentEnergy = stored == NO_ENERGY ? NO_ENERGY
                                         : int(bounded(stored, 0, PetEntity::MAX_FOOD_ENERGY_IN_SECONDS, repairs,
                                                       "repair_what_pet_energy"));
}

void PetTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeBoolean(false);
    output.writeInt(energy());
}

std::unique_ptr<PetEntity> PetTileEntity::createPet() {
    auto pet = CreatureMaker::current().pet(type);
    if (!pet) return nullptr;
    const int left = x * Tile::SIZE;
    pet->setNpcBorder(left - 3 * Tile::SIZE, left + 5 * Tile::SIZE);
    // Centres the pet on the seam between the home's two tiles, its feet at the bottom of the
    // home's row.
    pet->setPosition(left + Tile::SIZE - pet->width / 2.0, (y + 1) * Tile::SIZE - pet->height);
    pet->activateShowEffect();
    return pet;
}

void PetTileEntity::update(int) {
    if (_spawnedPet || regionState != OVER_REGION_STATE || !world) return;
    auto pet = createPet();
    if (!pet) return;
    // Without this test the marker -1 would replace the new pet's own starting energy.
    if (_currentEnergy != NO_ENERGY) pet->energy = _currentEnergy;
    _spawnedPet.keep(std::move(pet));
}

void PetTileEntity::remove() {
    if (PetEntity* pet = _spawnedPet.release()) {
        // Copied by hand because the holder stops listening below, so the pet's later removal will
        // not report it.
        _currentEnergy = pet->energy;
        pet->activateHideEffect();
    }
    _spawnedPet.stopListening();
}

}  // namespace tessaly
