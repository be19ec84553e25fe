/*
 * Runs a melee fighter with two attacks that share one pending flag. attackInReach picks the slam
 * or the plain blow, records the choice in _stateAttack and raises _attackProcess; updateAI waits
 * for an attack animation to reach the damage frame, lowers the flag and calls attack.
 * _stateAttack also selects the reach test, the animation and the strips, so it has to keep its
 * value until the attack is over.
 */
#include "worlds/entities/mobs/base/BaseStoneGolemEntity.h"

#include "Collision.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/entities/mobs/base/MobMoves.h"

namespace tessaly {

namespace {

// The blow lands once the attack's animation shows this frame.
constexpr int FRAME_ATTACK_DAMAGE = 4;

// Buffs are told apart by address, so a copy of one of these four would not be refused.
bool refused(const Buff& buff) {
    return &buff == Buff::web || &buff == Buff::stun || &buff == Buff::burn || &buff == Buff::poison;
}

}  // namespace

BaseStoneGolemEntity::BaseStoneGolemEntity(double x, double y, int boxWidth, int boxHeight)
    : CombatMobEntity(x, y, boxWidth, boxHeight) {
    material = STONE_MATERIAL;
    canDamageFromFall = false;
    _frameAttackDamage = FRAME_ATTACK_DAMAGE;
}

void BaseStoneGolemEntity::setGolemLook(const std::string& prefix, const char* atlas, int idleMs, int moveMs,
                                        int attackMs, int brattleMs) {
    setLook(prefix, idleMs, moveMs, attackMs, atlas);
    _brattleAttackFrames = framesOf(prefix + "_brattle", atlas);
    // The cycle needs the strip loaded just above; without one it runs over DRAWN_ATTACK_FRAMES,
    // so updateAI still has frames to time the slam by.
    _brattleAttackAnim = Animation(brattleMs, framesOr(_brattleAttackFrames, DRAWN_ATTACK_FRAMES));
    framesOfStates(prefix, "_light", atlas, _idleLightFrames, _moveLightFrames, _attackLightFrames);
    _brattleAttackLightFrames = framesOf(prefix + "_brattle_light", atlas);
    setParts({0, 1, 1, 2, 2, 3, 3, 3});
}

bool BaseStoneGolemEntity::addBuff(Buff& buff, int seconds) {
    if (refused(buff)) return false;
    return CombatMobEntity::addBuff(buff, seconds);
}

Effect* BaseStoneGolemEntity::createHitEffect() { return startHitEffect(Effect::STONES, true); }

const SoundVector* BaseStoneGolemEntity::getStepSounds(const Block&) { return &Sounds::BOSS_ROBOT_STEP; }

void BaseStoneGolemEntity::updateAI(int ms) {
    // An animation not running stands at frame 0, so only the running attack can reach the frame.
    if (_attackProcess && (_attackAnim.currentFrame() >= _frameAttackDamage ||
                           _brattleAttackAnim.currentFrame() >= _frameAttackDamage)) {
        // Lowered before the blow, so one attack strikes once although its animation stays at or
        // past frame 4 for several steps.
        _attackProcess = false;
        attack();
    }
    updateCombatState(ms);
}

void BaseStoneGolemEntity::attackInReach(CreatureEntity&) {
    if (!canAttack()) return;
    // With the default chance of 0 the strict comparison never picks the slam; at 0.25 about one
    // attack in four is a slam.
    if (Random::probability() < _chanceBrattleAttack) {
        _stateAttack = BRATTLE_ATTACK;
        setAttackState(_brattleAttackAnim, _brattleAttackSpeed);
        if (_brattleSounds && _brattleSounds->length() > 0 && sounds)
            sounds->playRandomEffect(*_brattleSounds, center.x, position.y + height);
    } else {
        _stateAttack = GENERAL_STATE_ATTACK;
        setAttackState(_attackAnim, _attackSpeed);
    }
    _attackProcess = true;
}

void BaseStoneGolemEntity::updateAttack(int ms) {
    if (runningAttack().update(ms)) attackEnded();
}

void BaseStoneGolemEntity::attackCreature(CreatureEntity& creature) {
    if (state == ATTACK_STATE) CombatMobEntity::attackCreature(creature);
}

bool BaseStoneGolemEntity::canAttackCreature(const CreatureEntity& creature) const {
    // Outside ATTACK_STATE neither reach test is tried, whatever _stateAttack still holds from the
    // last attack.
    if (state != ATTACK_STATE) return false;
    if (_stateAttack == BRATTLE_ATTACK) return canBrattleAttack(creature);
    return canAttackInMelee(_radiusAttack, _radiusAttack, creature);
}

bool BaseStoneGolemEntity::canBrattleAttack(const CreatureEntity& creature) const {
    const int reach = static_cast<int>(_radiusAttack);
    // The box is widened by 96 px on each side: a golem 40 px wide at x 500 strikes from 404 to
    // 636.
    return Collision::entityWithRectangleCollision(creature, position.x - RADIUS_BRATTLE_X, position.y - reach,
                                                   static_cast<int>(2 * RADIUS_BRATTLE_X) + width, height);
}

void BaseStoneGolemEntity::render(SpriteBatch& batch) {
    // Body, glow and frame index must come from the same attack, or the index would run over the
    // wrong strip.
    const bool slam = _stateAttack == BRATTLE_ATTACK;
    drawByStateWithGlow(batch, _idleLightFrames, _moveLightFrames, slam ? _brattleAttackFrames : _attackFrames,
                        slam ? _brattleAttackLightFrames : _attackLightFrames, runningAttack().currentFrame());
}

}  // namespace tessaly
