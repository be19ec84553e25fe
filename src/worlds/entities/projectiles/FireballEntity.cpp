/*
 * Flies a glowing ball until a tile, a liquid or a creature stops it, with a particle trail and a
 * light tied to its centre. Each step runs the tile test first, then the shared flight, then the
 * liquid test, and a tile contact ends the step early. Creature hits come in through collided,
 * which rolls for the buff, deals the damage through an overridable method and breaks the ball up.
 * The trail and the light live outside the ball, so both destroy and the destructor give them
 * back.
 */
#include "worlds/entities/projectiles/FireballEntity.h"

#include <algorithm>
#include <cmath>

#include "Collision.h"
#include "EffectHelper.h"
#include "effects/EffectManager.h"
#include "assets/Sounds.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {
constexpr int LIGHT_RADIUS = 9;
constexpr uint32_t LIGHT_COLOR = 0xFFFFFF;
constexpr double LIGHT_LIGHTNESS = 0.9;
constexpr int BURN_SECONDS = 4;
constexpr int POISON_SECONDS = 1;
constexpr double TRAIL_SLOW_DOWN = 0.01;
constexpr double TRAIL_BURST = 150;
}  // namespace

// With no notices set the answer is true, so the traps then deal their fixed damage.
bool survivalGame() { return !GameComponent::notices || GameComponent::notices->survivalGame(); }

// The cast drops the fraction: a maximum health of 30 gives 16.5, so 16 is dealt. The share is of
// the maximum, not of the health left.
int trapShare(const CreatureEntity& creature) {
    return static_cast<int>(creature.maxHealth() * TrapFireballEntity::OTHER_GAMES_SHARE);
}

BallShotEntity::BallShotEntity(double x, double y, int damage, double chance, const Kind& kind)
    : ProjectileEntity(x, y, BOX, BOX), _damage(damage), _chance(chance), _kind(kind) {
    _speed = BALL_SPEED;
    setTexture(projectileTexture(kind.texture));
    _partsFrames = projectileFrames(kind.parts);
    // One spark is made per entry, so the ball breaks into six: one of frame 0, two of frame 1 and
    // three of frame 2.
    _partsIndeces = {0, 1, 1, 2, 2, 2};
    _shootSounds = &Sounds::FIREBALL_SHOOT;
    // Without an effect manager or a world the handle stays empty, which is why its later users
    // test it first.
    if (effects && world) {
        Effect* trail = effects->addEffect(*kind.trail);
        trail->setTarget(*world).setPosition(x, y);
        _fireballEffect = trail;
    }
    auto light = std::make_shared<FireLightEffect>(LIGHT_RADIUS, LIGHT_COLOR, LIGHT_LIGHTNESS);
    light->setFire();
    light->setTarget(&center);
    _lightEffect.attach(std::move(light));
}

void BallShotEntity::update(int) {
    tileTest(position, velocity);
    // The fall speed grows by 0.1 a step and is capped, so 15.95 becomes 16 and not 16.05.
    if (_kind.falls) velocity.y = std::min(velocity.y + FALL_STEP, MAX_FALL_SPEED);
    if (!fly()) return;
    if (Effect* trail = _fireballEffect.get()) {
        trail->direction = std::atan2(velocity.y, velocity.x);
        trail->setPosition(center.x, center.y);
    }
    // Going out in liquid skips destruction: steam appears, but no sparks and no breaking sound.
    if (Collision::liquidCollision(position, width, height)) {
        active = false;
        EffectHelper::steam(center.x, center.y);
    }
}

void BallShotEntity::collided(CreatureEntity& creature) {
    if (passesFriend(creature)) return;
    Buff* buff = *_kind.buff;
    // The buff pointer is read at the hit, not at construction, and a null one leaves only the
    // damage.
    if (Random::probability() < _chance && buff) creature.addBuff(*buff, _kind.buffSeconds);
    damageCreature(creature);
    active = false;
    destruction(true, &creature);
}

void BallShotEntity::damageCreature(CreatureEntity& creature) { creature.projectileAttacking(_damage, *this); }

void BallShotEntity::destruction(bool hitCreature, CreatureEntity* creature) {
    // The trail's last particles stop and swirl out from where the ball broke.
    if (Effect* trail = _fireballEffect.get())
        for (int i = 0; i < trail->particleCount; ++i) {
            // A particle moving at 2 drops to 0.02, so the accelerations set below decide its path
            // from here on.
            Particle& p = *trail->particles[size_t(i)];
            p.velocityX *= TRAIL_SLOW_DOWN;
            p.velocityY *= TRAIL_SLOW_DOWN;
            p.radialAccel = TRAIL_BURST;
            p.tangentialAccel = TRAIL_BURST;
        }
    playAtCenter(Sounds::FIREBALL_DEST);
    ProjectileEntity::destruction(hitCreature, creature);
}

std::unique_ptr<ParticleEntity> BallShotEntity::createPart(double x, double y, int launchKind, int frameIndex) {
    auto spark = std::make_unique<SparkEntity>(0, 0, launchKind, partFrame(frameIndex));
    spark->setPosition(x, y);
    return spark;
}

BallShotEntity::~BallShotEntity() { release(); }

// A destroyed ball comes through here twice, from destroy and again from the destructor, the
// second time with an emptied handle.
void BallShotEntity::release() {
    if (effects) effects->removeEffect(_fireballEffect);
    _fireballEffect.reset();
    // The light follows this shot's centre: it must not outlive the shot.
    _lightEffect.release();
}

void BallShotEntity::destroy() {
    release();
    ProjectileEntity::destroy();
}

FireballEntity::FireballEntity(double x, double y, int damage) : FireballEntity(x, y, damage, CHANCE_BURN) {}

FireballEntity::FireballEntity(double x, double y, int damage, double chance)
    : BallShotEntity(x, y, damage, chance,
                     Kind{"fireball_entity", "fireball_part", &Effect::FIREBALL, &Buff::burn, BURN_SECONDS, false}) {}

PoisonballEntity::PoisonballEntity(double x, double y, int damage)
    : BallShotEntity(x, y, damage, CHANCE_POISON,
                     Kind{"poisonball_entity", "poisonball_part", &Effect::POISONBALL, &Buff::poison, POISON_SECONDS, true}) {}

// The zero damage is never dealt, because damageCreature is overridden below and picks its own
// amount.
TrapFireballEntity::TrapFireballEntity() : FireballEntity(0, 0, 0, 1) {}

void TrapFireballEntity::damageCreature(CreatureEntity& creature) {
    if (survivalGame()) {
        creature.projectileAttacking(SURVIVAL_DAMAGE, *this);
    } else {
        creature.generalDamage(trapShare(creature));
    }
}

}  // namespace tessaly
