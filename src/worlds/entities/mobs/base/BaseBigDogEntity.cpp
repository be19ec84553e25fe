#include "worlds/entities/mobs/base/BaseBigDogEntity.h"

#include "Text.h"
#include "worlds/Knockback.h"
#include "worlds/Tile.h"

namespace tessaly {

BaseBigDogEntity::BaseBigDogEntity(double x, double y) : FoldingMachineEntity(x, y, 62, 55) {
    textureRect = TextureRect{-50, -45, 170, 100};
    level = 7;
    type = ELEMENTAL_TYPE;
    name = Text::getValue("mob_big_dog");
    setMoveSpeed(1.8);
    _stepSoundSpeed = 1000;
    defense = 42;
    setMaxHealth(200);
    setHealth(200);
    _crit = 0.08;
    _damage = 42;
    _knockback = Knockback::AVERAGE;
    _attackSpeed = 14;
    _combatType = SLICE_COMBAT_TYPE;
    _radiusAttack = toAttackRadius(1.8);
    _radiusVision = 5 * Tile::SIZE;
}

}  // namespace tessaly
