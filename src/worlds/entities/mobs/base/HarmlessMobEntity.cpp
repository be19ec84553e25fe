/*
 * Answers each kind of hurt by switching to MOVE_STATE before handing over to MobEntity, which
 * does the rest.
 */
#include "worlds/entities/mobs/base/HarmlessMobEntity.h"

#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "worlds/entities/HitEffect.h"

namespace tessaly {

namespace {

constexpr double BLOOD_SCALE = 0.5;

}  // namespace

void HarmlessMobEntity::faceAwayFrom(const CreatureEntity& other) {
    direction = other.center.x >= center.x ? LEFT_DIRECTION : RIGHT_DIRECTION;
}

void HarmlessMobEntity::attacking(CreatureEntity* attacker) {
    // Set before the base call, so a state the base chooses, if it does, is not overwritten.
    state = MOVE_STATE;
    // A hit may come without an attacker; the direction then stays as it was.
    if (attacker) faceAwayFrom(*attacker);
    MobEntity::attacking(attacker);
}

void HarmlessMobEntity::generalDamage(int damage) {
    state = MOVE_STATE;
    MobEntity::generalDamage(damage);
}

void HarmlessMobEntity::explosionDamage(int damage) {
    state = MOVE_STATE;
    MobEntity::explosionDamage(damage);
}

Effect* HarmlessMobEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_RED, true, BLOOD_SCALE); }

const SoundVector* HarmlessMobEntity::getStepSounds(const Block&) { return &Sounds::STEP_HARE; }

}  // namespace tessaly
