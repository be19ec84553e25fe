/*
 * Decides when a coyote runs, fights or wanders; the brown and the gray one differ only in stats
 * and pictures. updateState() sends a skittish coyote with an enemy in sight to flee(), lets a
 * bold one start a chase, and comes to the random stopping, walking and calling only when there is
 * no target. flee() also counts how often the coyote is cornered and in the end clears _skittish,
 * after which updateState() takes the fighting branch.
 */
#include "worlds/entities/mobs/CoyoteEntity.h"

#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MobMoves.h"

namespace tessaly {

namespace {

constexpr double CHANCE_SKITTISH = 0.3;
constexpr int BITE_DELAY = 20;
constexpr double CALM_SPEED = 1.7, FLEEING_SPEED = 2;
constexpr int CALM_STEP_MS = 300, FLEEING_STEP_MS = 250;
constexpr int CALM_MOVE_MS = 450, FLEEING_MOVE_MS = 400;
// Cornered this many times, each within this many flight decisions of the last, it fights.
constexpr int CORNERED_TIMES = 5;
constexpr int CORNERED_WITHIN = 5;
// Rolled anew at each call of updateState() that finds no target. The set-off roll is made only
// when the stop roll has failed, so a coyote standing on the ground starts walking with a chance
// of 0.94 * 0.06, about 0.056 per call.
constexpr double CHANCE_STOP = 0.06, CHANCE_SET_OFF = 0.06, CHANCE_CALL = 0.009;

const FighterStats BROWN_COYOTE{.name = "mob_coyote", .level = 0, .type = CreatureEntity::ANIMAL_TYPE, .defense = 6,
                                .health = 36, .crit = 0.01, .damage = 8, .knockback = Knockback::AVERAGE,
                                .attackSpeed = 14, .reachTiles = 0.6, .visionTiles = 8,
                                .idleSounds = &Sounds::COYOTE_IDLE, .hitSounds = &Sounds::COYOTE_HIT,
                                .deathSounds = &Sounds::SHEEP_DEATH, .attackSounds = &Sounds::COYOTE_ATTACK};
const FighterStats GRAY_COYOTE{.name = "mob_coyote", .level = 3, .type = CreatureEntity::ANIMAL_TYPE, .defense = 8,
                               .health = 38, .crit = 0.05, .damage = 10, .knockback = Knockback::AVERAGE,
                               .attackSpeed = 12, .reachTiles = 0.6, .visionTiles = 8,
                               .idleSounds = &Sounds::COYOTE_IDLE, .hitSounds = &Sounds::COYOTE_HIT,
                               .deathSounds = &Sounds::SHEEP_DEATH, .attackSounds = &Sounds::COYOTE_ATTACK};

}  // namespace

CoyoteEntity::CoyoteEntity(double x, double y)
    : CoyoteEntity(x, y, BROWN_COYOTE, {.prefix = "brown_coyote", .icon = "coyote_brown"}) {}

CoyoteGrayEntity::CoyoteGrayEntity(double x, double y)
    : CoyoteEntity(x, y, GRAY_COYOTE, {.prefix = "gray_coyote", .icon = "coyote_gray"}) {}

// The icon key is kept as a bare pointer, so looks.icon must outlive the coyote; the string
// literals passed by the constructors above do.
CoyoteEntity::CoyoteEntity(double x, double y, const FighterStats& stats, const Looks& looks)
    : CombatMobEntity(x, y, 48, 32), _iconKey(looks.icon) {
    setPosition(x, y);
    textureRect = TextureRect{-21, -28, 90, 60};
    setStats(stats);
    neutral = true;
    _delayBeforeDamage = BITE_DELAY;
    // Decided once: a level-up does not change the coyotes already about.
    const bool novice = world && world->player && world->player->getLevel() <= 1;
    // While the player is at level 1 or below, every new coyote is skittish; otherwise, or when
    // there is no player, about 3 in 10 are.
    _skittish = novice || Random::nextBool(CHANCE_SKITTISH);
    setLook(looks.prefix, 500, CALM_MOVE_MS, 500);
    // Neither stats table gives a move speed or a step sound time, so the calm pace has to be set
    // here.
    setBoarSpeed(false);
    setParts({0, 1, 2, 1, 2}, true);
}

const platform::Image* CoyoteEntity::getIcon() { return mobIcon(_iconKey); }

Effect* CoyoteEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_RED, true); }

const SoundVector* CoyoteEntity::getStepSounds(const Block&) { return &Sounds::STEP_HARE; }

void CoyoteEntity::dropLoot() {
    CombatMobEntity::dropLoot();
    if (Item::MEAT) dropGeneralItem(1, *Item::MEAT);
    if (Item::LEATHER) dropGeneralItem(1, *Item::LEATHER);
}

// Speed, step sounds and leg animation change together, so that the steps heard and seen keep pace
// with the movement.
void CoyoteEntity::setBoarSpeed(bool fleeing) {
    setMoveSpeed(fleeing ? FLEEING_SPEED : CALM_SPEED);
    _stepSoundSpeed = fleeing ? FLEEING_STEP_MS : CALM_STEP_MS;
    _moveAnim.setTime(fleeing ? FLEEING_MOVE_MS : CALM_MOVE_MS);
}

void CoyoteEntity::updateState() {
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    if (_skittish) {
        // Only a real target is remembered, so _prevEnemy lasts through a spell without enemies
        // and meeting the same one again brings no second yelp.
        if (_target) _prevEnemy = _target;
        _target = Handle<CreatureEntity>(getEnemy(_radiusVision));
        if (CreatureEntity* enemy = _target.get()) {
            flee(*enemy);
        } else {
            _firstSawEnemy = false;
            setBoarSpeed(false);
        }
    } else if (canChase()) {
        _target = Handle<CreatureEntity>(getTarget(_radiusVision));
        if (_target) state = CHASE_STATE;
    } else {
        _target = Handle<CreatureEntity>();
    }
    if (_target) return;
    if (onGround && (state == IDLE_STATE || state == MOVE_STATE)) {
        if (Random::probability() < CHANCE_STOP) {
            state = IDLE_STATE;
        } else if (Random::probability() < CHANCE_SET_OFF) {
            state = MOVE_STATE;
            direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
        }
    }
    if (_idleSounds && _idleSounds->length() > 0 && Random::probability() < CHANCE_CALL && sounds)
        sounds->playRandomEffect(*_idleSounds, center.x, center.y);
}

void CoyoteEntity::flee(CreatureEntity& enemy) {
    state = MOVE_STATE;
    setBoarSpeed(true);
    // An enemy at exactly the same x counts as being on the right, so the coyote runs left.
    direction = enemy.center.x >= center.x ? LEFT_DIRECTION : RIGHT_DIRECTION;
    if (!_prevEnemy.is(&enemy) && !_firstSawEnemy && sounds)
        sounds->playEffect(Sounds::COYOTE_INJURED, center.x, center.y);
    _firstSawEnemy = true;
    ++_standOnSiteTimer;
    if ((leftCollided || rightCollided) && !canJump()) {
        // The timer counts flight decisions since the last cornering, this one included, so a gap
        // of 4 still adds to the count and a gap of 5 puts it back to 0. A coyote blocked at five
        // decisions in a row counts 1, 2, 3, 4, 5 and turns fighter at the fifth. Nothing here
        // makes it skittish again.
        _standCounter = _standOnSiteTimer < CORNERED_WITHIN ? _standCounter + 1 : 0;
        _standOnSiteTimer = 0;
        if (_standCounter >= CORNERED_TIMES) _skittish = false;
    }
}

}  // namespace tessaly
