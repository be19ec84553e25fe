/*
 * Runs a mob's fight as a cycle of states: idling or walking leads to a chase, the chase to an
 * attack, and the attack back to the chase or to idling. The cool-down and the forced neutrality
 * run in milliseconds in update, while a pending blow counts steps in updateAI. Starting an attack
 * and landing its blow are thus separate events, joined by a flag and a countdown. The target
 * handle is shared by all of this: it steers the chase, sets the facing and picks the side of the
 * melee box. Stats and look are filled in by setStats and setLook, which the cycle relies on for
 * reach, damage and animation lengths.
 */
#include "worlds/entities/CombatMobEntity.h"

#include <algorithm>
#include <cmath>

#include "Collision.h"
#include "Text.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Ability.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

namespace {

constexpr int MOST_REACH_LESS = 8;
constexpr double LIQUID_COOL_DOWN = 1.5;
constexpr double SLOWED_COOL_DOWN = 1.5;
// A target this near in x is almost straight above or below: the mob keeps to one side.
constexpr int NEAR_SIDE_FROM = 16;
// Together with the lower bound this makes a narrow band, 16 to 18 px on either side, where the
// chase settles which side it keeps to.
constexpr int NEAR_SIDE_TO = 18;
constexpr int STUCK_CHASE_MS = 6000;
constexpr int FORCED_NEUTRAL_MS = 3000;
constexpr int LONG_CHASE_MS = 5000;
// Shorter than the 6 s after which a stuck chase is dropped, so a hit can redirect the mob before
// it gives up.
constexpr int STUCK_TURNS_ON_ATTACKER_MS = 3000;
constexpr double GIVE_UP_LONG_CHASE = 0.5;

// Rounds toward zero, so distances to the left and right are treated alike: 16.9 becomes 16 and
// -16.9 becomes -16.
int truncated(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

CombatMobEntity::CombatMobEntity(double x, double y, int boxWidth, int boxHeight)
    : MobEntity(x, y, boxWidth, boxHeight) {}

// Both timers stop at exactly 0, however long the step, because canAttack and canChase test for
// equality with 0.
void CombatMobEntity::update(int ms) {
    _attackDelay = std::max(0, _attackDelay - ms);
    _forcedNeutralDelay = std::max(0, _forcedNeutralDelay - ms);
    MobEntity::update(ms);
}

// Without the reset, startChase would refuse every target, the new enemy included, until the
// neutrality ran out.
void CombatMobEntity::addEnemy(CreatureEntity* creature) {
    _forcedNeutralDelay = 0;
    MobEntity::addEnemy(creature);
}

// Needs a current target and 3 s without progress; a mob that is getting nearer keeps its prey.
// Clearing the timer gives the new chase its full 6 s.
void CombatMobEntity::attacking(CreatureEntity* attacker) {
    if (_idleInChaseTimer >= STUCK_TURNS_ON_ATTACKER_MS && _target && attacker) {
        _target = Handle<CreatureEntity>(attacker);
        _idleInChaseTimer = 0;
    }
    MobEntity::attacking(attacker);
}

// A running chase or attack is left alone here, so the target is not picked again halfway. Those
// states end through livingTarget, attackEnded or the missed-attack timers.
void CombatMobEntity::updateState() {
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    if (!startChase()) updateState_IdleAndMove();
}

// Replaces the old target even when none is found, so a neutral mob also forgets whom it chased.
bool CombatMobEntity::startChase() {
    _target = canChase() ? Handle<CreatureEntity>(getTarget(_radiusVision)) : Handle<CreatureEntity>();
    if (_target) state = CHASE_STATE;
    return static_cast<bool>(_target);
}

// The countdown goes first, so a blow wound up in this step starts counting in the next one. It
// runs in every state: a blow under way is not cancelled by a change of state.
void CombatMobEntity::updateAI(int ms) {
    updateHitCountdown();
    updateCombatState(ms);
}

// Counts calls, not milliseconds: with a delay of 15 the blow lands on the 15th call after the
// wind-up. The flag is what makes it a blow, as the counter also starts at 15 on a new mob with
// none pending. The delay must be at least 1, since a counter set to 0 is not counted down and its
// blow would stay pending.
void CombatMobEntity::updateHitCountdown() {
    if (_currenDelayBeforeDamage > 0) {
        --_currenDelayBeforeDamage;
        if (_currenDelayBeforeDamage == 0 && _pushStartAnim) {
            _pushStartAnim = false;
            attack();
        }
    }
}

void CombatMobEntity::updateCombatState(int ms) {
    switch (state) {
        case MOVE_STATE: velocity.x += moveSpeed() * direction; break;
        case CHASE_STATE: {
            CreatureEntity* target = livingTarget();
            // The state is already idle by now, set by livingTarget.
            if (!target) break;
            if (inReach(*target)) {
                attackInReach(*target);
            } else {
                updateChase(ms);
            }
            break;
        }
        case ATTACK_STATE: updateAttack(ms); break;
        default: break;
    }
}

bool CombatMobEntity::inReach(const CreatureEntity& target) const {
    return canAttackInMelee(_radiusAttack, _radiusAttack, target);
}

// The pending flag matters besides the cool-down: a second wind-up would restart the countdown of
// a blow that has not landed yet.
void CombatMobEntity::attackInReach(CreatureEntity&) {
    if (canAttack() && !_pushStartAnim) windUp(_attackAnim, _attackSpeed);
}

void CombatMobEntity::updateAttack(int ms) {
    if (_attackAnim.update(ms)) attackEnded();
}

void CombatMobEntity::windUp(Animation& animation, int attackSpeed) {
    setAttackState(animation, attackSpeed);
    _pushStartAnim = true;
    _currenDelayBeforeDamage = _delayBeforeDamage;
}

bool CombatMobEntity::canAttack() const { return _attackDelay == 0 && !onLadder; }

// The cool-down's lengthenings multiply. An attack speed of 12 gives 1200 ms, 1800 in liquid, and
// 2700 when slowed there as well.
void CombatMobEntity::setAttackState(Animation& animation, int attackSpeed) {
    state = ATTACK_STATE;
    int delay = attackSpeed * ATTACK_FACTOR;
    if (underliquid) delay = truncated(delay * LIQUID_COOL_DOWN);
    if (hasBuffModifier(Ability::SLOWDOWN)) delay = truncated(delay * SLOWED_COOL_DOWN);
    _attackDelay = delay;
    // Reaching the target counts as progress, so both chase timers start over.
    _idleInChaseTimer = 0;
    _moveInChaseTimer = 0;
    if (const CreatureEntity* target = _target.get())
        direction = target->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
    setAnimationFrameRate(animation);
}

// With tiles of 16 px, a reach of 2 tiles comes out between 24 and 32 px.
double CombatMobEntity::toAttackRadius(double tiles) { return tiles * Tile::SIZE - Random::nextInt(0, MOST_REACH_LESS); }

CreatureEntity* CombatMobEntity::getTarget(double radius) const {
    // An attacker is chased wherever it is; prey only within the radius.
    return nearestCreature([&](const CreatureEntity& c) {
        // Types are bit masks, so one shared bit is enough: type 4 is prey for a mask of 6.
        return isAttaker(c) || ((c.type & enemiesTypes) != 0 && withinWidened(c, radius));
    });
}

// Strikes everything in reach, not just the target. However many are hit, one combat sound plays,
// and a death's takes precedence over a plain hit's. The mob's own attack sound follows even when
// the blow met nobody.
void CombatMobEntity::attack() {
    if (!world) return;
    // Handles rather than pointers, since a creature struck early may have left the world by the
    // time the sounds are played.
    Handle<CreatureEntity> lastStruck, lastDied;
    // By index: a blow's listeners may change the list under the walk.
    for (size_t i = 0; i < world->creatures.size(); ++i) {
        CreatureEntity* c = world->creatures[i].get();
        if (!c || c == this || c->leaving || !c->alive || !isEnemy(*c) || !canAttackCreature(*c)) continue;
        attackCreature(*c);
        lastStruck = Handle<CreatureEntity>(c);
        if (!c->alive) lastDied = Handle<CreatureEntity>(c);
    }
    if (CreatureEntity* died = lastDied.get()) {
        died->playBigCombatSound(_combatType);
    } else if (CreatureEntity* struck = lastStruck.get()) {
        struck->playCombatSound(_combatType);
    }
    if (_attackSounds && _attackSounds->length() > 0 && sounds) {
        sounds->playRandomEffect(*_attackSounds, center.x, center.y);
    }
}

// The push goes the way the mob faces, not away from its centre, so a creature standing behind it
// is pushed forward past it.
void CombatMobEntity::attackCreature(CreatureEntity& creature) {
    int damage = _damage;
    if (Random::probability() < _crit) damage *= 2;
    creature.creatureAttacking(damage, *this);
    creature.addVelocity(Knockback::toVelocity(_knockback), direction);
}

bool CombatMobEntity::canAttackCreature(const CreatureEntity& creature) const {
    return canAttackInMelee(_radiusAttack, _radiusAttack, creature);
}

// Needs a living target even when another creature is tested, because the target decides the box's
// side. For a mob at x 100, 20 wide, with a reach of 30, the box spans 70 to 120 for a target on
// the left and 100 to 150 for one on the right. It reaches upward by reachY but ends at the mob's
// feet.
bool CombatMobEntity::canAttackInMelee(double reachX, double reachY, const CreatureEntity& creature) const {
    const CreatureEntity* target = _target.get();
    if (!target || !target->alive) return false;
    // Nothing wholly below the mob is struck.
    if (creature.position.y >= position.y + height) return false;
    const int rx = truncated(reachX), ry = truncated(reachY);
    const double x = target->center.x < center.x ? position.x - rx : position.x;
    if (!Collision::entityWithRectangleCollision(creature, x, position.y - ry, rx + width, ry + height)) return false;
    return !Collision::lineCollision(center.x, center.y, creature.center.x, creature.center.y);
}

// Depends on no target and no facing. The mob of 20 at x 100 with a reach of 30 covers 70 to 150,
// and its height grows by the reach both above and below.
bool CombatMobEntity::canAttackInRanged(double reachX, double reachY, const CreatureEntity& creature) const {
    const int rx = truncated(reachX), ry = truncated(reachY);
    if (!Collision::entityWithRectangleCollision(creature, position.x - rx, position.y - ry, width + 2 * rx,
                                                 height + 2 * ry))
        return false;
    return !Collision::lineCollision(center.x, center.y, creature.center.x, creature.center.y);
}

// Inside the band the mob keeps its side rather than turning at each step over the target. Coming
// from the left at dx 17 it settles on right, walks on through 0 to -15, and turns left only at
// -16. If no side was settled yet, it goes right.
void CombatMobEntity::updateChase(int ms) {
    const CreatureEntity* target = _target.get();
    if (!target) return;
    const int dx = truncated(target->center.x - center.x);
    if (dx >= NEAR_SIDE_FROM && dx <= NEAR_SIDE_TO) _chaseDirection = RIGHT_DIRECTION;
    if (dx >= -NEAR_SIDE_TO && dx <= -NEAR_SIDE_FROM) _chaseDirection = LEFT_DIRECTION;
    int side;
    if (dx >= -NEAR_SIDE_TO && dx <= NEAR_SIDE_TO) {
        side = _chaseDirection == 0 ? RIGHT_DIRECTION : _chaseDirection;
    } else {
        side = dx < 0 ? LEFT_DIRECTION : RIGHT_DIRECTION;
    }
    direction = side;
    velocity.x += moveSpeed() * side;
    updateMissedAttacks(ms);
}

// Time directly above or below the target, or without moving in x, counts as stuck; other steps
// clear that count and add to the long chase. Stuck steps leave the long chase's sum as it is.
void CombatMobEntity::updateMissedAttacks(int ms) {
    const CreatureEntity* target = _target.get();
    if (!target) return;
    const int dx = truncated(target->center.x - center.x);
    if ((dx >= -NEAR_SIDE_TO && dx <= NEAR_SIDE_TO) || position.x == prevPosition.x) {
        _idleInChaseTimer += ms;
        if (_idleInChaseTimer >= STUCK_CHASE_MS) {
            _idleInChaseTimer = 0;
            // The neutrality keeps startChase from taking up the same target at once, which gives
            // the mob time to walk away.
            _forcedNeutralDelay = FORCED_NEUTRAL_MS;
            state = MOVE_STATE;
            direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
        }
    } else {
        _idleInChaseTimer = 0;
        _moveInChaseTimer += ms;
        if (_moveInChaseTimer >= LONG_CHASE_MS) {
            _moveInChaseTimer = 0;
            // If the draw fails the chase goes on, and the next draw comes after another 5 s of
            // moving.
            if (Random::nextBool(GIVE_UP_LONG_CHASE)) {
                state = IDLE_STATE;
                manualUpdateState();
            }
        }
    }
}

// Has a side effect: when the target is dead or gone the mob turns idle, so a caller getting null
// should just end its step.
CreatureEntity* CombatMobEntity::livingTarget() {
    CreatureEntity* target = _target.get();
    if (target && target->alive) return target;
    state = IDLE_STATE;
    return nullptr;
}

bool CombatMobEntity::rangedChase(CreatureEntity& target, double runAwayDistance, int ms) {
    if (!canAttackInRanged(_radiusAttack, _radiusAttack, target)) {
        updateChase(ms);
        return false;
    }
    const bool back = backsOff(target, runAwayDistance);
    // A mob that is due to back off does not shoot while it moves vertically; on the ground a
    // ready shot goes before the retreat.
    if (canAttack() && !(back && velocity.y != 0)) return true;
    if (back) {
        direction = target.center.x >= center.x ? LEFT_DIRECTION : RIGHT_DIRECTION;
        velocity.x += moveSpeed() * direction;
    }
    return false;
}

// On the ground the line of sight is tried from two steps back. With a speed of 2, a centre at 100
// and the target to the right, it is drawn from 96, so the mob does not retreat behind a wall that
// would block its shot.
bool CombatMobEntity::backsOff(const CreatureEntity& target, double within) const {
    if (std::hypot(target.center.x - center.x, target.center.y - center.y) > within) return false;
    if (velocity.y != 0) return true;
    const double away = target.center.x >= center.x ? -1 : 1;
    return !Collision::lineCollision(center.x + away * 2 * moveSpeed(), center.y, target.center.x, target.center.y);
}

void CombatMobEntity::attackEnded() {
    const CreatureEntity* target = _target.get();
    state = target && target->alive ? CHASE_STATE : IDLE_STATE;
}

void CombatMobEntity::setStats(const FighterStats& stats) {
    name = Text::getValue(stats.name);
    setLevel(stats.level);
    type = stats.type;
    // Added to the mask rather than replacing it, so enemy types set earlier are kept.
    enemiesTypes |= stats.enemies;
    defense = stats.defense;
    setMaxHealth(stats.health);
    setHealth(stats.health);
    setMoveSpeed(stats.moveSpeed);
    _stepSoundSpeed = stats.stepSoundMs;
    _crit = stats.crit;
    _damage = stats.damage;
    _knockback = stats.knockback;
    _attackSpeed = stats.attackSpeed;
    // An ordinary reach is random, so calling this again would draw a new one.
    _radiusAttack = stats.exactReach ? std::floor(stats.reachTiles * Tile::SIZE) : toAttackRadius(stats.reachTiles);
    _radiusVision = stats.visionTiles * Tile::SIZE;
    _combatType = stats.combatType;
    _idleSounds = stats.idleSounds;
    _hitSounds = stats.hitSounds;
    _deathSounds = stats.deathSounds;
    _attackSounds = stats.attackSounds;
}

// The frames must be fetched before the animations are made, because each cycle's length is taken
// from its list.
void CombatMobEntity::setLook(const std::string& prefix, int idleMs, int moveMs, int attackMs, const char* atlas) {
    framesOfStates(prefix, "", atlas, _idleFrames, _moveFrames, _attackFrames);
    _partsFrames = framesOf(prefix + "_part", atlas);
    _idleAnim = Animation(idleMs, framesOr(_idleFrames, DRAWN_IDLE_FRAMES));
    _moveAnim = Animation(moveMs, framesOr(_moveFrames, DRAWN_MOVE_FRAMES));
    _attackAnim = Animation(attackMs, framesOr(_attackFrames, DRAWN_ATTACK_FRAMES));
}

int CombatMobEntity::framesOr(const Frames& frames, int drawn) {
    return frames && !frames->empty() ? static_cast<int>(frames->size()) : drawn;
}

bool CombatMobEntity::isAttaker(const CreatureEntity& creature) const {
    return std::any_of(enemies.begin(), enemies.end(), [&](const auto& e) { return e.is(&creature); });
}

const Texture2D* CombatMobEntity::attackOrWalkFrame() const {
    return state == ATTACK_STATE ? frameAt(_attackFrames, _attackAnim.currentFrame()) : idleOrMoveFrame();
}

void CombatMobEntity::render(SpriteBatch& batch) {
    if (const Texture2D* body = attackOrWalkFrame()) drawFrame(batch, *body);
}

void CombatMobEntity::drawByStateWithGlow(SpriteBatch& batch, const Frames& idleGlow, const Frames& moveGlow,
                                          const Frames& attack, const Frames& attackGlow, int attackIndex,
                                          bool upsideDown) const {
    if (state == ATTACK_STATE) drawWithGlow(batch, attack, attackGlow, attackIndex, upsideDown);
    else drawIdleOrMoveWithGlow(batch, idleGlow, moveGlow, upsideDown);
}

// Owner and velocity are set first, since the world takes over the shot and the pointer here is
// empty afterwards. Without a world the shot is destroyed on return.
void CombatMobEntity::launch(std::unique_ptr<ProjectileEntity> shot, double fromX, double fromY, double toX, double toY) {
    if (!world) return;
    shot->setOwner(this);
    shot->setVelocityFromPoints(fromX, fromY, toX, toY);
    world->addProjectile(std::move(shot));
}

}  // namespace tessaly
