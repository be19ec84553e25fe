#include "worlds/entities/mobs/SpitZombieEntity.h"

#include <cmath>

#include "Collision.h"
#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {

namespace {

// It shoots: no blow of its own.
const FighterStats SPIT_ZOMBIE{.name = "mob_spit_zombie", .level = 1, .type = CreatureEntity::UNDEAD_TYPE,
                               .enemies = CreatureEntity::HUMAN_TYPE | CreatureEntity::GNOME_TYPE |
                                          CreatureEntity::DEMON_TYPE,
                               .health = 24, .moveSpeed = 1.4, .stepSoundMs = 300, .attackSpeed = 12,
                               .reachTiles = 8, .visionTiles = 10, .idleSounds = &Sounds::SPIT_ZOMBIE_IDLE,
                               .hitSounds = &Sounds::SPIT_ZOMBIE_HIT, .deathSounds = &Sounds::SPIT_ZOMBIE_DEATH,
                               .attackSounds = &Sounds::SPIT_ZOMBIE_ATTACK};
constexpr int CYCLE_MS = 500;
// The lob rises with the distance, and wanders a little.
constexpr double LOB = 0.3;
constexpr int AIM_SCATTER = 20;
constexpr int MOUTH_BELOW_TOP = 7;
const std::string ATLAS = "earth_mobs";

}  // namespace

SpitZombieEntity::SpitZombieEntity(double x, double y) : CombatMobEntity(x, y, 40, 57) {
    textureRect = TextureRect{-20, -18, 80, 70};
    setStats(SPIT_ZOMBIE);
    canSwim = false;
    needOxygen = false;
    canUseLadders = true;
    _idleFrames = framesOf("spit_zombie_idle", ATLAS);
    _moveFrames = framesOf("spit_zombie_move", ATLAS);
    _attackFrames = framesOf("spit_zombie_attack", ATLAS);
    _partsFrames = framesOf("spit_zombie_part", ATLAS);
    _idleAnim = cycleOver(CYCLE_MS, _idleFrames);
    _moveAnim = cycleOver(CYCLE_MS, _moveFrames);
    _attackAnim = cycleOver(CYCLE_MS, _attackFrames);
    _partsIndeces = {0, 1, 1, 2, 2};
    _spreadParts.assign(_partsIndeces.size(), false);
}

const platform::Image* SpitZombieEntity::getIcon() { return mobIcon("spit_zombie"); }

Effect* SpitZombieEntity::createHitEffect() {
    if (!effects) return nullptr;
    Effect* blood = effects->addEffect(Effect::BLOOD_GREEN);
    if (blood) blood->setBaseColorDynamic();
    return blood;
}

bool SpitZombieEntity::backingOff(const CreatureEntity& target, double distance) const {
    if (distance > DISTANCE_FOR_RUN_AWAY) return false;
    if (velocity.y != 0) return true;
    // Backs off only where the ground behind leaves the target in sight.
    const double away = target.center.x >= center.x ? -1 : 1;
    const double probeX = center.x + away * 2 * moveSpeed();
    return !Collision::lineCollision(probeX, center.y, target.center.x, target.center.y);
}

void SpitZombieEntity::updateAI(int ms) {
    if (_spitCountdown > 0 && --_spitCountdown == 0 && _spitStartAnim) {
        _spitStartAnim = false;
        shoot();
    }
    // Walking and the attack's end are the fighter's; only the chase differs.
    if (state != CHASE_STATE) {
        CombatMobEntity::updateAI(ms);
        return;
    }
    CreatureEntity* target = _target.get();
    if (!target || !target->alive) {
        state = IDLE_STATE;
        return;
    }
    if (!canAttackInRanged(_radiusAttack, _radiusAttack, *target)) {
        updateChase(ms);
        return;
    }
    const double d = std::hypot(target->center.x - center.x, target->center.y - center.y);
    const bool back = backingOff(*target, d);
    if (canAttack() && !(back && velocity.y != 0)) {
        if (!_spitStartAnim) {
            setAttackState(_attackAnim, _attackSpeed);
            _spitStartAnim = true;
            _spitCountdown = _delayBeforeDamage;
        }
    } else if (back) {
        direction = target->center.x >= center.x ? LEFT_DIRECTION : RIGHT_DIRECTION;
        velocity.x += moveSpeed() * direction;
    }
}

void SpitZombieEntity::shoot() {
    const CreatureEntity* target = _target.get();
    if (!world || !target) return;
    const double aimX = direction == RIGHT_DIRECTION ? target->position.x : target->position.x + target->width;
    const double aimY = target->center.y - LOB * std::abs(target->center.x - center.x) +
                        Random::nextInt(-AIM_SCATTER, AIM_SCATTER);
    auto ball = std::make_unique<PoisonballEntity>(center.x, position.y + MOUTH_BELOW_TOP,
                                                   static_cast<int>(_strengthShot));
    launch(std::move(ball), center.x, position.y, aimX, aimY);
}

void SpitZombieEntity::render(SpriteBatch& batch) {
    const Texture2D* body = attackOrWalkFrame();
    if (body) drawFrame(batch, *body);
}

}  // namespace tessaly
