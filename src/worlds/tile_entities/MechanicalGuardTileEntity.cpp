/*
 * Counts a charge up by one per update and, once it is full, puts a guard dog into the world
 * beside the post. The kept-creature holder tells of the dog's removal: a killed dog zeroes the
 * charge, and any other removal leaves it full, so a later update near the view makes a new dog.
 * The light comes and goes with the region and shows the charge as a fraction.
 */
#include "worlds/tile_entities/MechanicalGuardTileEntity.h"

#include <algorithm>

#include "platform/ByteBuffer.h"
#include "records/RecordRepairs.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/tile_entities/CreatureMaker.h"

namespace tessaly {

MechanicalGuardTileEntity::MechanicalGuardTileEntity() : TileEntity(TYPE, true, true, true) {}

void MechanicalGuardTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    // update() tests the charge for equality with TIME_TO_ACTIVE, so a larger value would never
    // bring a dog.
    _timerActivate = int(bounded(input.readInt(), 0, TIME_TO_ACTIVE, repairs, "repair_what_guard_charge"));
}

void MechanicalGuardTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeInt(_timerActivate);
}

void MechanicalGuardTileEntity::regionEnter() {
    if (_lightEntity || !world) return;
    auto light = std::make_unique<MechanicalGuardLightEntity>(x * Tile::SIZE, (y - 1) * Tile::SIZE);
    light->progress = double(_timerActivate) / TIME_TO_ACTIVE;
    _lightEntity = Handle<MechanicalGuardLightEntity>(
        static_cast<MechanicalGuardLightEntity*>(world->addDecor(std::move(light), true)));
}

void MechanicalGuardTileEntity::regionExit() { removeLight(); }

void MechanicalGuardTileEntity::removeLight() {
    if (MechanicalGuardLightEntity* light = _lightEntity.get(); light && world) world->removeDecor(light);
    _lightEntity = Handle<MechanicalGuardLightEntity>{};
}

std::unique_ptr<BigDogGuardEntity> MechanicalGuardTileEntity::createGuard() const {
    auto dog = CreatureMaker::current().guard();
    if (!dog) return nullptr;
    dog->setPosition(x * Tile::SIZE + Tile::SIZE - dog->width / 2.0, (y + 1) * Tile::SIZE - dog->height);
    dog->setDislocationPoint(dog->center.x, dog->center.y);
    return dog;
}

void MechanicalGuardTileEntity::update(int) {
    // With no player (the lobby, a world being let go) there is no one to guard.
    const bool guarding = world && world->player;
    // Tested before the charge is raised: from empty, 180 updates fill it and the 181st makes the
    // dog.
    if (guarding && _timerActivate == TIME_TO_ACTIVE && !_spawnedGuard && regionState == OVER_REGION_STATE) {
        if (auto dog = createGuard()) {
            dog->activateShowEffect();
            _spawnedGuard.keep(std::move(dog));
        }
    }
    if (_timerActivate < TIME_TO_ACTIVE) ++_timerActivate;
    if (MechanicalGuardLightEntity* light = _lightEntity.get()) light->progress = double(_timerActivate) / TIME_TO_ACTIVE;
}

void MechanicalGuardTileEntity::remove() {
    removeLight();
    // The dog is released first, so its later removal no longer touches this post.
    if (BigDogGuardEntity* dog = _spawnedGuard.release()) dog->activateHideEffect();
    _spawnedGuard.stopListening();
}

}  // namespace tessaly
