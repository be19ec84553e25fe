/*
 * Gives lone spiders their family traits and their decisions. A decision leaves a running hunt
 * alone, tries to start a new one, and failing that remembers a sensed enemy, faces it and wanders
 * on.
 */
#include "worlds/entities/mobs/base/BaseSpiderEntity.h"

#include "effects/EffectManager.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"

namespace tessaly {

namespace {

constexpr double LEAST_SPEED = 1.6;
constexpr double MOST_SPEED = 1.65;

}  // namespace

BaseSpiderEntity::BaseSpiderEntity(int boxWidth, int boxHeight, const FighterStats& row)
    : CombatMobEntity(0, 0, boxWidth, boxHeight) {
    setStats(row);
    // Kind and speed are set after the row, so every spider gets the family's values here.
    type = PREDATOR_TYPE;
    addEnemiesTypes(HUMAN_TYPE, ANIMAL_TYPE, GNOME_TYPE);
    setMoveSpeed(Random::nextNumber(LEAST_SPEED, MOST_SPEED));
    canDamageFromFall = false;
    setParts({0, 1, 1, 2, 2, 3}, true);
}

bool BaseSpiderEntity::addBuff(Buff& buff, int seconds) {
    // Compared by address, so it is these two shared buff objects that are refused.
    if (&buff == Buff::web || &buff == Buff::poison) return false;
    return CombatMobEntity::addBuff(buff, seconds);
}

Effect* BaseSpiderEntity::createHitEffect() {
    // Spider blood keeps its colour in the dark.
    return effects ? &effects->addEffect(Effect::BLOOD_GREEN)->setScale(_bloodScale) : nullptr;
}

const SoundVector* BaseSpiderEntity::getStepSounds(const Block&) { return _stepSounds; }

void BaseSpiderEntity::updateState() {
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    if (startChase()) return;
    // Looks within 14 * 32 = 448. The handle is replaced on each such decision, so an enemy no
    // longer found is forgotten.
    _enemy = Handle<CreatureEntity>(getEnemy(RADIUS_WATCH));
    if (const CreatureEntity* enemy = _enemy.get())
        direction = enemy->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
    updateState_IdleAndMove();
}

void BaseSpiderEntity::dropPowder(double chance) {
    if (Item::INVISIBILITY_POWDER) dropGeneralItem(chance, *Item::INVISIBILITY_POWDER);
}

}  // namespace tessaly
