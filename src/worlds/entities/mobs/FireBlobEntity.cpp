/*
 * Builds a small fiery mob on top of the common fighter and adds a hold on ceilings to it. On each
 * AI tick the base runs first and the hold is updated after it, so the hold works on the position
 * and state the base has just left. The state step lets go of the hold when a chase starts, and
 * otherwise idles, walks and sometimes hops. The hold is also passed to the drawing, so picture
 * and movement follow the same flag.
 */
#include "worlds/entities/mobs/FireBlobEntity.h"

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MobMoves.h"

namespace tessaly {

namespace {

constexpr double CHANCE_NEUTRAL = 0.3;
constexpr int BITE_DELAY = 30;
constexpr int BURN_SECONDS = 5;
constexpr int CEILING_JUMP_TILES = 2;
constexpr double CHANCE_HOP = 0.03;

}  // namespace

FireBlobEntity::FireBlobEntity(double x, double y) : CombatMobEntity(x, y, 30, 29) {
    setPosition(x, y);
    textureRect = TextureRect{-23, -11, 76, 40};
    // One roll feeds both the enemy mask and the neutral flag; two separate rolls could make a
    // neutral blob that still has enemies.
    const bool calm = Random::nextBool(CHANCE_NEUTRAL);
    setStats({.name = "mob_fireblob", .level = 3, .type = PREDATOR_TYPE,
              .enemies = calm ? 0 : HUMAN_TYPE | ANIMAL_TYPE | GNOME_TYPE, .defense = 16, .health = 78,
              .moveSpeed = 1.4, .stepSoundMs = 250, .crit = 0.04, .damage = 22, .knockback = Knockback::VERY_WEAK,
              .attackSpeed = 12, .reachTiles = 0.5, .visionTiles = 8, .idleSounds = &Sounds::FIREBLOB_IDLE,
              .hitSounds = &Sounds::FIREBLOB_HIT, .deathSounds = &Sounds::FIREBLOB_DEATH,
              .attackSounds = &Sounds::FIREBLOB_ATTACK});
    neutral = calm;
    _delayBeforeDamage = BITE_DELAY;
    canSwim = true;
    needOxygen = false;
    canDamageFromMagma = false;
    setLook("fireblob", 500, 400, 500);
    framesOfStates("fireblob", "_light", MOBS_ATLAS, _idleLightFrames, _moveLightFrames, _attackLightFrames);
    setParts({0, 1, 2, 3});
}

// Under reversed gravity a jump is cut to two tiles; otherwise the base's height stands.
int FireBlobEntity::maxJumpHeight() const {
    return gravityReversed ? CEILING_JUMP_TILES : CombatMobEntity::maxJumpHeight();
}

bool FireBlobEntity::addBuff(Buff& buff, int seconds) {
    // Buffs are told apart by address, so this matches the one shared burn object and refuses it
    // before the base sees it.
    if (&buff == Buff::burn) return false;
    return CombatMobEntity::addBuff(buff, seconds);
}

const platform::Image* FireBlobEntity::getIcon() { return mobIcon("fireblob"); }

Effect* FireBlobEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_ORANGE, false); }

const SoundVector* FireBlobEntity::getStepSounds(const Block&) { return &Sounds::STEP_SMALL_SPIDER; }

void FireBlobEntity::attackCreature(CreatureEntity& creature) {
    // The burn has its own roll, about 8 bites in 100, and goes on before the blow itself. With no
    // burn buff loaded the roll is skipped and the bite still lands.
    if (Buff::burn && Random::probability() < _chanceBurn) creature.addBuff(*Buff::burn, BURN_SECONDS);
    CombatMobEntity::attackCreature(creature);
}

void FireBlobEntity::updateAI(int ms) {
    CombatMobEntity::updateAI(ms);
    _ceiling.update(*this);
}

void FireBlobEntity::updateState() {
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    if (startChase()) {
        // The hold ends in the same step that starts the chase, and the return keeps the idle step
        // from touching the new state.
        _ceiling.set(*this, false);
        return;
    }
    updateState_IdleAndMove();
    // Tested after the idle step, so it sees the state that step chose. The roll comes last: 3 in
    // 100 of the calls made while walking on the ground, off the ceiling, end in a hop.
    if (!_ceiling.on() && state == MOVE_STATE && onGround && Random::probability() < CHANCE_HOP) jump(maxJumpHeight());
}

void FireBlobEntity::render(SpriteBatch& batch) {
    drawByStateWithGlow(batch, _idleLightFrames, _moveLightFrames, _attackFrames, _attackLightFrames,
                        _attackAnim.currentFrame(), _ceiling.on());
}

}  // namespace tessaly
