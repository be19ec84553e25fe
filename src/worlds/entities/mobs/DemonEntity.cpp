/*
 * Fights with plain blows or with a three-part catch: catchUp() drags the target to a point in
 * front of the demon, breatheFire() holds it there in the flames, and throwAway() hurts it and
 * hurls it off. attackInReach() chooses between the two, and updateAttack() moves from one part to
 * the next as each animation ends. The caught creature carries the telekinesis buff and is
 * remembered in _held, so each way out of the catch has to pass through release().
 */
#include "worlds/entities/mobs/DemonEntity.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "lighting/effect/LightEffects.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/SkeletonArcherEntity.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/entities/mobs/base/MobMoves.h"

namespace tessaly {

namespace {

constexpr int BURN_BY_BLOW_SECONDS = 4;
constexpr int BURN_BY_BREATH_SECONDS = 5;
// The gap between the two bodies while the demon holds its catch, and how high it is lifted.
constexpr double HOLD_GAP = 50;
constexpr double HOLD_RISE = 10;
// The catch-up cycle in fixed steps: the drag covers the way in that time.
constexpr double DRAG_STEPS = 300.0 / 16.0;
constexpr double THROW_PUSH_X = 22;
constexpr double THROW_PUSH_Y = 10;
constexpr int CATCH_UP_MS = 300, FIRE_BREATH_MS = 500, THROW_MS = 300;
constexpr int DRAWN_BREATH_FRAMES = 8;
constexpr int BREATH_LIGHT_RADIUS = 9;
constexpr uint32_t BREATH_LIGHT_COLOR = 0xFFD8B2;
constexpr double BREATH_LIGHT_LIGHTNESS = 0.9;
// The hold has no useful time limit of its own; it ends when release() takes the buff away.
constexpr int FOREVER = INT_MAX;

}  // namespace

DemonEntity::DemonEntity(double x, double y) : CombatMobEntity(x, y, 80, 106) {
    setPosition(x, y);
    // The picture reaches from 74 px above the box down to the feet.
    textureRect = TextureRect{-75, -74, 230, 180};
    setStats({.name = "mob_demon", .level = 5, .type = DEMON_TYPE, .enemies = HUMAN_TYPE | GNOME_TYPE | UNDEAD_TYPE,
              .defense = 20, .health = 148, .moveSpeed = 1.2, .stepSoundMs = 330, .crit = 0.08, .damage = 30,
              .knockback = Knockback::HEAVY, .attackSpeed = 14, .reachTiles = 2, .visionTiles = 8,
              .combatType = SLICE_COMBAT_TYPE, .idleSounds = &Sounds::DEMON_IDLE, .hitSounds = &Sounds::DEMON_HIT,
              .deathSounds = &Sounds::DEMON_DEATH, .attackSounds = &Sounds::DEMON_ATTACK});
    canSwim = false;
    needOxygen = false;
    canKnockback = false;
    canDamageFromMagma = false;
    setLook("demon", 500, 500, 500);
    _catchUpFrames = framesOf("demon_catch_up", MOBS_ATLAS);
    _fireBreathFrames = framesOf("demon_fire_breath", MOBS_ATLAS);
    _throwFrames = framesOf("demon_throw", MOBS_ATLAS);
    _catchUpAnim = Animation(CATCH_UP_MS, framesOr(_catchUpFrames, DRAWN_ATTACK_FRAMES));
    _fireBreathAnim = Animation(FIRE_BREATH_MS, framesOr(_fireBreathFrames, DRAWN_BREATH_FRAMES));
    _throwAnim = Animation(THROW_MS, framesOr(_throwFrames, DRAWN_ATTACK_FRAMES));
    framesOfStates("demon_light", "", MOBS_ATLAS, _idleLightFrames, _moveLightFrames, _attackLightFrames);
    _catchUpLightFrames = framesOf("demon_light_catch_up", MOBS_ATLAS);
    _fireBreathLightFrames = framesOf("demon_light_fire_breath", MOBS_ATLAS);
    _throwLightFrames = framesOf("demon_light_throw", MOBS_ATLAS);
    _fireBreathSounds = &Sounds::DEMON_FIRE_BREATH;
    setParts({0, 1, 1, 2, 2}, true);
    _fireBreathLightEffect =
        std::make_shared<FireLightEffect>(BREATH_LIGHT_RADIUS, BREATH_LIGHT_COLOR, BREATH_LIGHT_LIGHTNESS);
    // The light gets the address of this demon's center, so it can follow the demon without being
    // told of each move.
    _fireBreathLightEffect->setTarget(&center);
}

// Covers a demon that goes away without destroy() having been called.
DemonEntity::~DemonEntity() { release(); }

const platform::Image* DemonEntity::getIcon() { return mobIcon("demon"); }

Effect* DemonEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_ORANGE, false); }

const SoundVector* DemonEntity::getStepSounds(const Block&) { return &Sounds::STEP_DEMON; }

void DemonEntity::destroy() {
    // Even a plain blow lets its target go: no hold outlives the demon.
    if (state == ATTACK_STATE && Buff::telekinesis) {
        if (CreatureEntity* target = _target.get()) target->removeBuff(*Buff::telekinesis);
    }
    release();
    _breathLit.release();
    CombatMobEntity::destroy();
}

// May be called at any time and more than once, since with nothing held it does nothing. The
// handle is cleared before the buff is removed, so a call that came back here from removeBuff()
// would find nothing left to release.
void DemonEntity::release() {
    CreatureEntity* held = _held.get();
    _held = Handle<CreatureEntity>();
    if (held && Buff::telekinesis) held->removeBuff(*Buff::telekinesis);
}

void DemonEntity::attackCreature(CreatureEntity& creature) {
    // Rolled before the blow itself, so the burn does not depend on how the blow turns out.
    if (Buff::burn && Random::probability() < _chanceBurn) creature.addBuff(*Buff::burn, BURN_BY_BLOW_SECONDS);
    CombatMobEntity::attackCreature(creature);
}

void DemonEntity::attackInReach(CreatureEntity& target) {
    // The roll comes first, so the search for hard blocks is made only when a catch is wanted. A
    // target that can't be caught still gets a plain blow, if the demon may attack.
    if (Random::probability() < _chanceCatchUp && canCatchUp(target)) {
        catchUp(target);
    } else if (canAttack()) {
        _stateAttack = GENERAL_STATE_ATTACK;
        windUp(_attackAnim, _attackSpeed);
    }
}

void DemonEntity::updateAttack(int ms) {
    CreatureEntity* target = _target.get();
    const bool lives = target && target->alive;
    // A target that dies or vanishes is let go at once, but the current animation still plays to
    // its end; only then does the attack end, without going on to the breath or the throw.
    if (!lives) release();
    switch (_stateAttack) {
        case CATCH_UP_STATE_ATTACK:
            if (lives) {
                // The path is kept in its own point and written over the creature's position at
                // each step, so gravity or the creature's own movement can't pull it off the line.
                _catchUpTargetPosition.x += _catchUpDelta.x;
                _catchUpTargetPosition.y += _catchUpDelta.y;
                target->setPosition(_catchUpTargetPosition.x, _catchUpTargetPosition.y);
            }
            if (!_catchUpAnim.update(ms)) return;
            if (lives) breatheFire(*target);
            else endAttack();
            return;
        case FIRE_BREATH_STATE_ATTACK:
            if (lives) target->setPosition(_catchUpPosition.x, _catchUpPosition.y);
            placeBreath();
            if (!_fireBreathAnim.update(ms)) return;
            // The light belongs to the breath alone and goes out here whether or not the target is
            // still alive to be thrown.
            _breathLit.release();
            if (lives) throwAway(*target);
            else endAttack();
            return;
        case THROW_STATE_ATTACK:
            if (_throwAnim.update(ms)) endAttack();
            return;
        default:
            if (_attackAnim.update(ms)) endAttack();
            return;
    }
}

void DemonEntity::endAttack() {
    // Each attack ends here, a plain blow too, so none can leave a creature hanging.
    release();
    attackEnded();
}

bool DemonEntity::canCatchUpCreature(const CreatureEntity& creature) {
    // Gnomes are known by their kind's bit; the other zombies are no common zombie.
    return dynamic_cast<const CharacterEntity*>(&creature) || dynamic_cast<const ZombieEntity*>(&creature) ||
           dynamic_cast<const SkeletonArcherEntity*>(&creature) ||
           ((creature.type & GNOME_TYPE) != 0 && dynamic_cast<const MobEntity*>(&creature));
}

Point DemonEntity::holdPoint(const CreatureEntity& creature) const {
    // The gap lies between the facing edges of the two boxes. For a demon at x 200, 80 wide, and a
    // creature 20 wide, the creature goes to 130 on the left, ending at 150, or to 330 on the
    // right.
    const double x = direction == LEFT_DIRECTION ? position.x - creature.width - HOLD_GAP : position.x + width + HOLD_GAP;
    return {x, position.y - HOLD_RISE};
}

bool DemonEntity::canCatchUp(const CreatureEntity& creature) const {
    // A creature already held, by this demon or another, can't be caught again, so two holds never
    // share one buff.
    if (Buff::telekinesis && creature.hasBuff(*Buff::telekinesis)) return false;
    if (!canCatchUpCreature(creature) || !world) return false;
    // Only the box at the hold point must be clear, not the way there.
    const Point hold = holdPoint(creature);
    // Rounding outwards takes in each tile the box touches even partly. With tiles of 16 pixels, a
    // box from 130 to 150 gives c0 = 8 and c1 = 10, two columns; c1 and r1 are one past the last.
    const int c0 = static_cast<int>(std::floor(hold.x / Tile::SIZE));
    const int r0 = static_cast<int>(std::floor(hold.y / Tile::SIZE));
    const int c1 = static_cast<int>(std::ceil((hold.x + creature.width) / Tile::SIZE));
    const int r1 = static_cast<int>(std::ceil((hold.y + creature.height) / Tile::SIZE));
    return !world->hasHardBlocks(c0, r0, c1 - c0, r1 - r0);
}

void DemonEntity::catchUp(CreatureEntity& creature) {
    _stateAttack = CATCH_UP_STATE_ATTACK;
    setAttackState(_attackAnim, _attackSpeed);
    _catchUpAnim.reset();
    if (Buff::telekinesis) creature.addBuff(*Buff::telekinesis, FOREVER);
    _held = Handle<CreatureEntity>(&creature);
    // Fixed at the moment of the catch: the drag and the hold both use this point, even if the
    // demon moves afterwards.
    _catchUpPosition = holdPoint(creature);
    _catchUpTargetPosition = creature.position;
    // DRAG_STEPS is 18.75, so a creature 75 pixels away moves 4 pixels a step. As the steps don't
    // come out whole, the drag may end slightly off the hold point; the breath then puts the
    // creature exactly on it.
    _catchUpDelta = {(_catchUpPosition.x - creature.position.x) / DRAG_STEPS,
                     (_catchUpPosition.y - creature.position.y) / DRAG_STEPS};
    if (effects) {
        if (Effect* magic = effects->addEffect(Effect::DEMON_MAGIC))
            magic->setTarget(creature, true).setPosition(creature.width / 2.0, creature.height / 2.0);
    }
}

void DemonEntity::breatheFire(CreatureEntity& creature) {
    _stateAttack = FIRE_BREATH_STATE_ATTACK;
    _fireBreathAnim.reset();
    if (Buff::burn) creature.addBuff(*Buff::burn, BURN_BY_BREATH_SECONDS);
    _fireBreathLightEffect->setFire();
    // The one light made in the constructor serves every breath; attaching it here is what puts it
    // to use.
    _breathLit.attach(_fireBreathLightEffect);
    // Dropped first, so that if no new effect can be had, placeBreath() finds none instead of
    // moving the one from an earlier breath.
    _fireBreathEffect = EffectHandle();
    if (effects) {
        if (Effect* breath = effects->addEffect(Effect::DEMON_FIRE_BREATH)) {
            breath->setTarget(*this);
            if (direction == LEFT_DIRECTION) breath->flipDirection();
            _fireBreathEffect = breath;
        }
    }
    // Puts the flames at the mouth at once, without waiting for the next update.
    placeBreath();
    if (_fireBreathSounds && _fireBreathSounds->length() > 0 && sounds)
        sounds->playRandomEffect(*_fireBreathSounds, center.x, center.y);
}

void DemonEntity::placeBreath() {
    Effect* breath = _fireBreathEffect.get();
    if (!breath) return;
    // The animation's frame count comes from the loaded pictures and may differ from the length of
    // the position table; the clamp keeps the index inside the table.
    const int frame = std::clamp(_fireBreathAnim.currentFrame(), 0, static_cast<int>(FIRE_BREATH_POSITIONS.size()) - 1);
    const Point& mouth = FIRE_BREATH_POSITIONS[static_cast<size_t>(frame)];
    // The table counts from the picture's corner and the effect from the demon's box, so the
    // picture's offset is added: a mouth at (10, 90) comes to (-65, 16).
    breath->setPosition(mouth.x + textureRect->x, mouth.y + textureRect->y);
}

void DemonEntity::throwAway(CreatureEntity& creature) {
    _stateAttack = THROW_STATE_ATTACK;
    _throwAnim.reset();
    // The hold goes before the damage and the push, so the creature is no longer under telekinesis
    // when it is thrown.
    release();
    creature.creatureAttacking(THROW_DAMAGE, *this);
    creature.addVelocity(THROW_PUSH_X, direction, THROW_PUSH_Y, -1);
    // Asked after the damage, so a throw that kills gets the bigger sound.
    if (creature.alive) creature.playCombatSound(BUMP_COMBAT_TYPE);
    else creature.playBigCombatSound(BUMP_COMBAT_TYPE);
}

void DemonEntity::render(SpriteBatch& batch) {
    // _stateAttack is looked at only during an attack, so a value left from the last one doesn't
    // affect the idle and moving pictures.
    if (state != ATTACK_STATE) {
        drawIdleOrMoveWithGlow(batch, _idleLightFrames, _moveLightFrames);
        return;
    }
    switch (_stateAttack) {
        case CATCH_UP_STATE_ATTACK:
            drawWithGlow(batch, _catchUpFrames, _catchUpLightFrames, _catchUpAnim.currentFrame());
            break;
        case FIRE_BREATH_STATE_ATTACK:
            drawWithGlow(batch, _fireBreathFrames, _fireBreathLightFrames, _fireBreathAnim.currentFrame());
            break;
        case THROW_STATE_ATTACK: drawWithGlow(batch, _throwFrames, _throwLightFrames, _throwAnim.currentFrame()); break;
        default: drawWithGlow(batch, _attackFrames, _attackLightFrames, _attackAnim.currentFrame()); break;
    }
}

}  // namespace tessaly
