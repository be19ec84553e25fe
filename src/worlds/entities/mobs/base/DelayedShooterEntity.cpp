/*
 * Times a ranged attack in steps: the chase starts the attack and sets a countdown, and a later
 * updateAI calls shoot.
 */
#include "worlds/entities/mobs/base/DelayedShooterEntity.h"

namespace tessaly {

DelayedShooterEntity::DelayedShooterEntity(double x, double y, int boxWidth, int boxHeight, double runAwayDistance)
    : CombatMobEntity(x, y, boxWidth, boxHeight), _runAwayDistance(runAwayDistance) {}

void DelayedShooterEntity::updateAI(int ms) {
    // Counts calls, not ms: a delay of 3 shoots on the third call after the attack began, even if
    // the state has changed meanwhile.
    if (_shotCountdown > 0 && --_shotCountdown == 0 && _shotPending) {
        _shotPending = false;
        shoot();
    }
    // Walking and the attack's end are the fighter's; only the chase differs.
    if (state != CHASE_STATE) {
        CombatMobEntity::updateAI(ms);
        return;
    }
    CreatureEntity* target = livingTarget();
    if (target && rangedChase(*target, _runAwayDistance, ms) && !_shotPending) {
        setAttackState(_attackAnim, _attackSpeed);
        _shotPending = true;
        _shotCountdown = _delayBeforeDamage;
    }
}

}  // namespace tessaly
