/*
 * Makes a fighting mob keep near a leader of its own kind and call mates against whoever strikes
 * it. updateCommanderState binds or drops the leader, checkFollow turns the distance to it into a
 * state, and updateFollowState turns FOLLOW_STATE into a sideways push, while other states go to
 * the inherited combat step. The bond has two parts, a handle and a flag, and following needs
 * both.
 */
#include "worlds/entities/CommanderMobEntity.h"

#include <cmath>

#include "utils/Random.h"
#include "worlds/World.h"

namespace tessaly {

namespace {

constexpr double REDRAW_DISTANCE_CHANCE = 0.01;
constexpr double STOP_FOLLOWING_CHANCE = 0.01;
// Within this much of the commander's centre in x the follower stops pushing.
constexpr double FOLLOW_DEAD_ZONE = 32;

}  // namespace

CommanderMobEntity::CommanderMobEntity(double x, double y, int boxWidth, int boxHeight)
    : CombatMobEntity(x, y, boxWidth, boxHeight) {}

// Takes tiles and stores pixels. A following distance already drawn is not touched, so a bound mob
// keeps its old one until the next drawDistance.
void CommanderMobEntity::setRelation(int radiusTiles, int minDistanceTiles, int maxDistanceTiles) {
    _radiusRelation = radiusTiles * Tile::SIZE;
    _minDistanceBetweenCommander = minDistanceTiles * Tile::SIZE;
    _maxDistanceBetweenCommander = maxDistanceTiles * Tile::SIZE;
}

void CommanderMobEntity::drawDistance() {
    _distanceBetweenCommander = Random::nextInt(_minDistanceBetweenCommander, _maxDistanceBetweenCommander);
}

void CommanderMobEntity::setCommander(CreatureEntity* commander) {
    if (!commander) {
        _commander = Handle<CreatureEntity>();
        _hasCommander = false;
        state = IDLE_STATE;
        return;
    }
    if (_commander.is(commander)) return;
    _commander = Handle<CreatureEntity>(commander);
    _hasCommander = true;
    drawDistance();
}

void CommanderMobEntity::attacking(CreatureEntity* attacker) {
    if (canHelpInAttack) informAboutAttack(attacker);
    CombatMobEntity::attacking(attacker);
}

void CommanderMobEntity::updateAI(int ms) {
    updateHitCountdown();
    // Runs before the state test, so a mob that has just fallen too far behind already moves
    // toward the commander in this same step.
    if (canBeInTeam && _initialState == NONE_ISTATE) checkFollow();
    if (state == FOLLOW_STATE) {
        updateFollowState();
    } else {
        updateCombatState(ms);
    }
}

void CommanderMobEntity::updateCommanderState() {
    if (!canBeInTeam || _initialState != NONE_ISTATE) return;
    const CreatureEntity* current = _commander.get();
    const bool needNew = !current || !current->alive || !withinWidened(*current, _radiusRelation);
    if (needNew) {
        if (CreatureEntity* found = getCommander()) {
            setCommander(found);
        } else if (_hasCommander) {
            // The old reference stays: the same creature back in range does not bind again.
            state = IDLE_STATE;
            _hasCommander = false;
        }
    }
    if (_hasCommander && Random::probability() < REDRAW_DISTANCE_CHANCE) drawDistance();
}

bool CommanderMobEntity::isMate(const CreatureEntity& other, bool helping) const {
    // One shared bit is enough: types 10 and 18 have bit 2 in common and count as mates.
    if ((other.type & type) == 0) return false;
    const auto* mate = dynamic_cast<const CommanderMobEntity*>(&other);
    return mate && (helping ? mate->canHelpInAttack : mate->canBeInTeam);
}

// The walk ends at this mob's own entry, so with the list order unchanged two mobs cannot choose
// each other as leader.
CreatureEntity* CommanderMobEntity::getCommander() const {
    if (!world) return nullptr;
    for (const auto& owned : world->creatures) {
        CreatureEntity* c = owned.get();
        // Only those that entered the world before this one may lead it.
        if (c == this) return nullptr;
        if (c->leaving || !c->alive || !c->visible || !isMate(*c, false)) continue;
        if (withinWidened(*c, _radiusRelation)) return c;
    }
    return nullptr;
}

void CommanderMobEntity::checkFollow() {
    const CreatureEntity* commander = _commander.get();
    // In the air, in a chase or in an attack the state is left alone, so following does not break
    // off a fight.
    if (!_hasCommander || !commander || !onGround || state == CHASE_STATE || state == ATTACK_STATE) return;
    const double d = std::hypot(commander->center.x - center.x, commander->center.y - center.y);
    if (d > _distanceBetweenCommander) {
        state = FOLLOW_STATE;
    } else if (state == FOLLOW_STATE && Random::probability() < STOP_FOLLOWING_CHANCE) {
        if (Random::nextBool()) {
            state = IDLE_STATE;
        } else {
            state = MOVE_STATE;
            direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
        }
    }
}

void CommanderMobEntity::updateFollowState() {
    const CreatureEntity* commander = _commander.get();
    if (!commander) return;
    const double dx = commander->center.x - center.x;
    // A dx of 40 pushes right, -40 pushes left, and 20 adds nothing, which keeps the mob from
    // flipping sides on top of its commander.
    if (dx > FOLLOW_DEAD_ZONE) {
        direction = RIGHT_DIRECTION;
        velocity.x += moveSpeed();
    } else if (dx < -FOLLOW_DEAD_ZONE) {
        direction = LEFT_DIRECTION;
        velocity.x -= moveSpeed();
    }
}

void CommanderMobEntity::informAboutAttack(CreatureEntity* attacker) {
    if (!world || !attacker) return;
    // By index: a mate's reaction may change the list under the walk.
    for (size_t i = 0; i < world->creatures.size(); ++i) {
        CreatureEntity* c = world->creatures[i].get();
        if (c == this || c == attacker || c->leaving || !c->visible || !isMate(*c, true)) continue;
        // Uses addEnemy and not attacking, because attacking would make each helping mate call its
        // own neighbours in turn.
        if (withinWidened(*c, _radiusRelation)) c->addEnemy(attacker);
    }
}

}  // namespace tessaly
