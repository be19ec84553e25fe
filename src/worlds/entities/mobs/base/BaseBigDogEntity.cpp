#include "worlds/entities/mobs/base/BaseBigDogEntity.h"

#include <algorithm>

#include "Text.h"
#include "worlds/Knockback.h"
#include "worlds/Tile.h"
#include "worlds/entities/mobs/base/MachineParts.h"

namespace tessaly {

namespace {
constexpr int PACK_MS = 600;
}  // namespace

BaseBigDogEntity::BaseBigDogEntity(double x, double y) : CombatMobEntity(x, y, 62, 55) {
    textureRect = TextureRect{-50, -45, 170, 100};
    level = 7;
    type = ELEMENTAL_TYPE;
    name = Text::getValue("mob_big_dog");
    material = STONE_MATERIAL;
    state = PACKED_STATE;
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
    canSwim = false;
    needOxygen = false;
    canKnockback = false;
    canDamageFromMagma = false;
    canDamageFromFall = false;
    immuneToArrows = true;
}

void BaseBigDogEntity::explosionDamage(int) {}
void BaseBigDogEntity::trapDamage(int) {}

bool BaseBigDogEntity::addBuff(Buff& buff, int seconds) {
    return !machine::refuses(buff) && CombatMobEntity::addBuff(buff, seconds);
}

Effect* BaseBigDogEntity::createHitEffect() { return machine::hitEffect(); }

void BaseBigDogEntity::attackCreature(CreatureEntity& creature) {
    CombatMobEntity::attackCreature(creature);
    creature.addVelocity(0, direction, THROW_UP, -1);
}

void BaseBigDogEntity::setPackFrames(Frames frames) {
    _packFrames = std::move(frames);
    // The folding takes its time even where its pictures are missing.
    const int count = std::max(1, int(_packFrames->size()));
    _packAnimation = Animation(PACK_MS, count);
    _unpackAnimation = Animation(PACK_MS, count, true, true);
}

}  // namespace tessaly
