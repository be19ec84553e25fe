/*
 * Adds burning to a melee fighter whose numbers and strips come from one Kind row. updateState
 * looks for daylight and calls activeFieryLight, which raises _fieryLightOn and starts two
 * countdowns; from then on updateState only turns the zombie at random, while updateAI runs the
 * countdowns for the screams and the death. setKind has to run first, since it decides whether the
 * zombie can burn at all.
 */
#include "worlds/entities/mobs/base/BaseZombieEntity.h"

#include <algorithm>

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/entities/HitEffect.h"
#include "worlds/entities/particles/ParticleEntity.h"

namespace tessaly {

namespace {

// The chance is taken per decision, and half of the draws pick the side it already faces.
constexpr double TURN_WHILE_BURNING = 0.03;
constexpr int EYE_PART = 3;
constexpr int STEP_SOUND_MS = 360;
constexpr double VISION_TILES = 8;
constexpr double LEAST_SPEED = 1, MOST_SPEED = 1.2;
constexpr int CYCLE_MS = 500;
const std::string ATLAS = "earth_mobs";

}  // namespace

BaseZombieEntity::BaseZombieEntity(double x, double y, int boxWidth, int boxHeight)
    : CombatMobEntity(x, y, boxWidth, boxHeight) {
    _delayBeforeDamage = DELAY_BEFORE_DAMAGE;
}

// Strip names are joined from the row's stem, so a stem "x" loads "x_idle", "x_move", "x_attack"
// and "x_part"; the eye layers are named in full. The cycles are built last because they take the
// loaded strips.
void BaseZombieEntity::setKind(const Kind& kind) {
    setStats({.name = kind.nameKey,
              .level = kind.level,
              .type = UNDEAD_TYPE,
              .enemies = HUMAN_TYPE | DEMON_TYPE | ANIMAL_TYPE | GNOME_TYPE,
              .defense = kind.defense,
              .health = kind.health,
              .moveSpeed = Random::nextNumber(LEAST_SPEED, MOST_SPEED),
              .stepSoundMs = STEP_SOUND_MS,
              .crit = kind.crit,
              .damage = kind.damage,
              .knockback = kind.knockback,
              .attackSpeed = kind.coolDown,
              .reachTiles = kind.reachTiles,
              .visionTiles = VISION_TILES,
              .idleSounds = &Sounds::ZOMBIE_IDLE,
              .hitSounds = &Sounds::ZOMBIE_HIT,
              .deathSounds = &Sounds::ZOMBIE_DEATH,
              .attackSounds = &Sounds::ZOMBIE_ATTACK});
    _canFieryLight = kind.burns;
    canSwim = false;
    needOxygen = false;

    const std::string stem = kind.strips;
    _idleFrames = framesOf(stem + "_idle", ATLAS);
    _moveFrames = framesOf(stem + "_move", ATLAS);
    _attackFrames = framesOf(stem + "_attack", ATLAS);
    _partsFrames = framesOf(stem + "_part", ATLAS);
    _idleEyeFrames = framesOf(kind.eyeIdle, ATLAS);
    _moveEyeFrames = framesOf(kind.eyeMove, ATLAS);
    _attackEyeFrames = framesOf(kind.eyeAttack, ATLAS);
    _idleAnim = cycleOver(CYCLE_MS, _idleFrames);
    _moveAnim = cycleOver(CYCLE_MS, _moveFrames);
    _attackAnim = cycleOver(CYCLE_MS, _attackFrames);
    setParts({0, 1, 2, 1, 2}, true);
    _screamSounds = &Sounds::ZOMBIE_SCREAM;
}

void BaseZombieEntity::activeFieryLight() {
    // A second call while burning would start the 5000 ms over and put off the death.
    if (!_canFieryLight || _fieryLightOn) return;
    // Breaks off a chase or an attack, since updateState no longer changes the state once the flag
    // is up.
    state = MOVE_STATE;
    _fieryLightOn = true;
    _delayPlayScream = FIRST_SCREAM_MS;
    _delayFieryLightDie = BURNING_MS;
    // Only this zombie falls silent: the catalogue's groups stay whole for every other one.
    _idleSounds = _hitSounds = _deathSounds = _attackSounds = nullptr;
    // The buff is optional here: the screams and the death hang on the flag and the countdowns,
    // not on it.
    if (Buff::fieryLight) addBuff(*Buff::fieryLight, FIERY_LIGHT_SECONDS);
}

bool BaseZombieEntity::uncoveredInDaylight() const {
    if (!_canFieryLight || !world) return false;
    // An hour is 60000 units, so burning can start from 420000 up to but not including 1200000.
    if (world->gameTime < BEG_FIERY_LIGHT_TIME || world->gameTime >= END_FIERY_LIGHT_TIME) return false;
    const int column = std::clamp(static_cast<int>(position.x / Tile::SIZE), 0, world->tilesX - 1);
    const int row = static_cast<int>(position.y / Tile::SIZE);
    // Tests the tile row at the top of the box and the one below, in the column of its left edge;
    // one tile without a wall is enough. Clamping keeps a zombie at or past the world's edge
    // inside the grid, where the last row may be tested twice.
    for (int r : {row, row + 1}) {
        if (!world->wallAt(column, std::clamp(r, 0, world->tilesY - 1))) return true;
    }
    return false;
}

void BaseZombieEntity::updateState() {
    if (_fieryLightOn) {
        if (Random::probability() < TURN_WHILE_BURNING)
            direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
        return;
    }
    if (uncoveredInDaylight()) {
        activeFieryLight();
        return;
    }
    CombatMobEntity::updateState();
}

void BaseZombieEntity::updateAI(int ms) {
    // The fighter's own step still runs while burning, so the zombie keeps walking.
    CombatMobEntity::updateAI(ms);
    if (!_fieryLightOn) return;
    _delayPlayScream -= ms;
    if (_delayPlayScream <= 0) {
        // Screams fall at about 600, 2600 and 4600 ms, so three fit in before the death at 5000.
        _delayPlayScream = SCREAM_MS;
        if (sounds && _screamSounds) sounds->playRandomEffect(*_screamSounds, center.x, center.y);
    }
    _delayFieryLightDie -= ms;
    // The countdown stays at or below zero afterwards, so the alive test is what stops the damage
    // and the explosion sound from repeating on a dead zombie.
    if (_delayFieryLightDie <= 0 && alive) {
        generalDamage(BURN_DEATH_DAMAGE);
        if (sounds) sounds->playEffect(Sounds::EXPLOSION, center.x, center.y);
    }
}

void BaseZombieEntity::render(SpriteBatch& batch) {
    drawByStateWithGlow(batch, _idleEyeFrames, _moveEyeFrames, _attackFrames, _attackEyeFrames,
                        _attackAnim.currentFrame());
}

Effect* BaseZombieEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_GREEN, true); }

std::unique_ptr<ParticleEntity> BaseZombieEntity::createCreaturePart(int launchKind, int partIndex, bool head) {
    if (!head) return CombatMobEntity::createCreaturePart(launchKind, partIndex, false);
    // Without a picture for this part no head is made, and the caller gets null.
    if (!frameAt(_partsFrames, partIndex)) return nullptr;
    auto part = std::make_unique<ZombieHeadEntity>(0, 0, launchKind, _partsFrames->at(static_cast<size_t>(partIndex)));
    // The eye layer is optional: a parts strip with no frame 3 gives a head without it.
    if (frameAt(_partsFrames, EYE_PART)) part->eyeTexture = _partsFrames->at(EYE_PART);
    if (Effect* blood = createHitEffect()) part->setBloodEffect(blood);
    return part;
}

}  // namespace tessaly
