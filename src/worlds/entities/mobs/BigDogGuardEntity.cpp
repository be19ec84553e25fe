#include "worlds/entities/mobs/BigDogGuardEntity.h"

#include "Text.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

BigDogGuardEntity::BigDogGuardEntity(double x, double y) : MobEntity(x, y, 62, 55) {
    textureRect = TextureRect{-50, -45, 170, 100};
    type = ELEMENTAL_TYPE;
    level = 7;
    name = Text::getValue("mob_big_dog");
    material = STONE_MATERIAL;
    setMaxHealth(200);
    setHealth(200);
    setMoveSpeed(1.8);
    canSwim = false;
    needOxygen = false;
    canKnockback = false;
    canDamageFromMagma = false;
    canDamageFromFall = false;
    immuneToArrows = true;
}

void BigDogGuardEntity::activateShowEffect() {
    _emergence.show(center);
}

void BigDogGuardEntity::activateHideEffect() { _emergence.hide(); }

void BigDogGuardEntity::update(int ms) {
    if (_emergence.active()) {
        if (_emergence.update(ms)) active = false;
        return;
    }
    const PlayerEntity* player = world ? world->player : nullptr;
    if (!player) return;
    enemiesTypes = player->enemiesTypes;
    MobEntity::update(ms);
}

}  // namespace tessaly
