/*
 * Sets up a zombie that lobs poison balls and leaves the timing of its shots to the delayed
 * shooter base. This code supplies the stats, the strips and shoot(), which picks a point on the
 * target, raises it with the distance, scatters it a little and launches the ball.
 */
#include "worlds/entities/mobs/SpitZombieEntity.h"

#include <cmath>

#include "Text.h"
#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MobMoves.h"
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
// Drawn afresh for each shot, up or down.
constexpr int AIM_SCATTER = 20;
constexpr int MOUTH_BELOW_TOP = 7;
const std::string ATLAS = "earth_mobs";

}  // namespace

SpitZombieEntity::SpitZombieEntity(double x, double y) : DelayedShooterEntity(x, y, 40, 57, DISTANCE_FOR_RUN_AWAY) {
    textureRect = TextureRect{-20, -18, 80, 70};
    setStats(SPIT_ZOMBIE);
    canSwim = false;
    needOxygen = false;
    canUseLadders = true;
    _idleFrames = framesOf("spit_zombie_idle", ATLAS);
    _moveFrames = framesOf("spit_zombie_move", ATLAS);
    _attackFrames = framesOf("spit_zombie_attack", ATLAS);
    _partsFrames = framesOf("spit_zombie_part", ATLAS);
    // The cycles are built over the strips loaded above, so the order matters.
    _idleAnim = cycleOver(CYCLE_MS, _idleFrames);
    _moveAnim = cycleOver(CYCLE_MS, _moveFrames);
    _attackAnim = cycleOver(CYCLE_MS, _attackFrames);
    setParts({0, 1, 1, 2, 2});
}

const platform::Image* SpitZombieEntity::getIcon() { return mobIcon("spit_zombie"); }

Effect* SpitZombieEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_GREEN, true); }

void SpitZombieEntity::shoot() {
    const CreatureEntity* target = _target.get();
    // Without a world or a target the shot is dropped, and nothing is created.
    if (!world || !target) return;
    // Aims at the side of the target nearest the shooter: the left edge when facing right, the
    // right edge when facing left.
    const double aimX = direction == RIGHT_DIRECTION ? target->position.x : target->position.x + target->width;
    // Smaller y is higher: at a distance of 200 the lob is 60, and with the scatter the aim lies
    // 40 to 80 above the target's centre.
    const double aimY = target->center.y - LOB * std::abs(target->center.x - center.x) +
                        Random::nextInt(-AIM_SCATTER, AIM_SCATTER);
    // The strength is cut to a whole number on the way in, so 2.3 arrives as 2, and raising it to
    // 2.9 would change nothing.
    auto ball = std::make_unique<PoisonballEntity>(center.x, position.y + MOUTH_BELOW_TOP,
                                                   static_cast<int>(_strengthShot));
    launch(std::move(ball), center.x, position.y, aimX, aimY);
}

}  // namespace tessaly
