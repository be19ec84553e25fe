/*
 * Runs a worm with two attacks, a spat fireball for far targets and a bite for near ones. While it
 * chases, its AI measures the distance and starts one of them, or else moves closer. The kind of
 * attack is remembered in one field, which later decides which animation is advanced and which
 * frames and glow are drawn. States other than chase and attack go to the base AI.
 */
#include "worlds/entities/mobs/FireWormEntity.h"

#include <cmath>

#include "assets/Sounds.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MobMoves.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {

namespace {

constexpr int FIREBALL_DAMAGE = 24;
// The mouth in the picture as drawn facing right.
constexpr double MOUTH_X = 120, MOUTH_Y = 62;
constexpr int CYCLE_MS = 500;

}  // namespace

FireWormEntity::FireWormEntity(double x, double y) : CombatMobEntity(x, y, 104, 70) {
    setPosition(x, y);
    textureRect = TextureRect{-20, -50, 150, 120};
    setStats({.name = "mob_fire_worm", .level = 4, .type = PREDATOR_TYPE, .enemies = HUMAN_TYPE | ANIMAL_TYPE | GNOME_TYPE,
              .defense = 18, .health = 128, .moveSpeed = 1.4, .stepSoundMs = 420, .crit = 0.06, .damage = 26,
              .knockback = Knockback::WEAK, .attackSpeed = 14, .reachTiles = 0.6, .visionTiles = 8,
              .idleSounds = &Sounds::IMP_IDLE, .hitSounds = &Sounds::IMP_HIT, .deathSounds = &Sounds::IMP_DEATH,
              .attackSounds = &Sounds::IMP_ATTACK});
    canSwim = false;
    needOxygen = false;
    canDamageFromMagma = false;
    setLook("fire_worm", CYCLE_MS, CYCLE_MS, CYCLE_MS);
    _fireballAttackFrames = framesOf("fire_worm_fireball_attack", MOBS_ATLAS);
    // The spit has its own frames and animation beside the bite's from setLook, so neither attack
    // disturbs the other's progress.
    _fireballAttackAnim = Animation(CYCLE_MS, framesOr(_fireballAttackFrames, DRAWN_ATTACK_FRAMES));
    framesOfStates("fire_worm_light", "", MOBS_ATLAS, _idleLightFrames, _moveLightFrames, _attackLightFrames);
    _fireballAttacLightFrames = framesOf("fire_worm_light_fireball_attack", MOBS_ATLAS);
    setParts({0, 1, 2}, true);
}

const platform::Image* FireWormEntity::getIcon() { return mobIcon("fire_worm"); }

Effect* FireWormEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_ORANGE, false); }

const SoundVector* FireWormEntity::getStepSounds(const Block&) { return &Sounds::STEP_IMP; }

void FireWormEntity::updateAI(int ms) {
    if (state == ATTACK_STATE) {
        // Must pick the same animation that was started with the attack, since its end is what
        // closes the attack. No new target or distance is looked at until then.
        Animation& running = _stateAttack == FIREBALL_ATTACK ? _fireballAttackAnim : _attackAnim;
        if (running.update(ms)) attackEnded();
        return;
    }
    if (state != CHASE_STATE) {
        CombatMobEntity::updateAI(ms);
        return;
    }
    CreatureEntity* target = livingTarget();
    if (!target) return;
    // Measured from centre to centre, so half of each body's size counts towards the limit of 160.
    const double d = std::hypot(target->center.x - center.x, target->center.y - center.y);
    // A target 200 away is spat at if the ranged check passes. One 100 away is not, even when the
    // bite cannot reach it yet; the worm then chases. Exactly 160 counts as near.
    if (d > DISTANCE_WORM_ATTACK && canAttackInRanged(RADIUS_ATTACK_FIREBALL, RADIUS_ATTACK_FIREBALL, *target)) {
        // While the cool-down runs it stands and waits.
        if (!canAttack()) return;
        _stateAttack = FIREBALL_ATTACK;
        setAttackState(_fireballAttackAnim, _fireballAttackSpeed);
        // The ball leaves as the attack begins; the animation that follows does not delay it.
        spit(*target);
    } else if (d <= DISTANCE_WORM_ATTACK && canAttackInMelee(_radiusAttack, _radiusAttack, *target)) {
        // Returning here, rather than falling through to the chase, keeps the worm in place beside
        // its target between bites.
        if (!canAttack()) return;
        _stateAttack = GENERAL_STATE_ATTACK;
        setAttackState(_attackAnim, _attackSpeed);
        attack();
    } else {
        updateChase(ms);
    }
}

void FireWormEntity::spit(const CreatureEntity& target) {
    if (!world) return;
    // The mouth's height works out as -50 + 62, or 12 below the body's top, while pictureX places
    // it across.
    auto ball = std::make_unique<FireballEntity>(pictureX(*this, MOUTH_X), position.y + textureRect->y + MOUTH_Y,
                                                 FIREBALL_DAMAGE);
    launch(std::move(ball), center.x, position.y, target.center.x, target.position.y);
}

void FireWormEntity::render(SpriteBatch& batch) {
    // Frames, glow and frame number all hang on this one choice; mixing the two attacks would put
    // one's frame number to the other's pictures.
    const bool fireball = _stateAttack == FIREBALL_ATTACK;
    drawByStateWithGlow(batch, _idleLightFrames, _moveLightFrames, fireball ? _fireballAttackFrames : _attackFrames,
                        fireball ? _fireballAttacLightFrames : _attackLightFrames,
                        (fireball ? _fireballAttackAnim : _attackAnim).currentFrame());
}

}  // namespace tessaly
