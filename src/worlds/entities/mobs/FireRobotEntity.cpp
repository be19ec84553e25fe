/*
 * Sets up a robot that shoots two fireballs at a time. The shooter base supplies the attack's
 * course and the retreat distance, while shoot turns the current target into two launches, one
 * from each muzzle.
 */
#include "worlds/entities/mobs/FireRobotEntity.h"

#include "assets/Sounds.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MobMoves.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {

namespace {

constexpr int FIREBALL_DAMAGE = 24;
// The cannon mouths in the picture as drawn facing right.
constexpr double MUZZLE_Y = 82;
constexpr double MUZZLES_X[] = {120, 60};
// Its steps sound as it sets off, then hardly ever.
constexpr int STEP_SOUND_MS = 300000;

}  // namespace

FireRobotEntity::FireRobotEntity(double x, double y) : DelayedShooterEntity(x, y, 60, 85, DISTANCE_FOR_RUN_AWAY) {
    setPosition(x, y);
    textureRect = TextureRect{-45, -33, 150, 120};
    setStats({.name = "mob_fire_robot", .level = 1, .type = UNDEAD_TYPE, .enemies = HUMAN_TYPE | GNOME_TYPE | DEMON_TYPE,
              .health = 100, .moveSpeed = 1.4, .stepSoundMs = STEP_SOUND_MS, .attackSpeed = 12, .reachTiles = 8,
              .visionTiles = 10, .idleSounds = &Sounds::BOSS_ROBOT_IDLE, .hitSounds = &Sounds::BOSS_ROBOT_HIT,
              .deathSounds = &Sounds::BOSS_ROBOT_DEATH});
    canSwim = false;
    needOxygen = false;
    canUseLadders = true;
    setLook("fire_robot", 500, 500, 500);
    // These replace the attack frames that setLook has just filled, so they must come after it;
    // the animation is then built from the new frames.
    _attackFrames = framesOf("fire_robot_fireball_attack", MOBS_ATLAS);
    _attackAnim = Animation(500, framesOr(_attackFrames, DRAWN_ATTACK_FRAMES));
    setParts({0, 1, 1, 2});
}

const platform::Image* FireRobotEntity::getIcon() { return mobIcon("fire_robot"); }

Effect* FireRobotEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_GREEN, true); }

void FireRobotEntity::shoot() {
    const CreatureEntity* target = _target.get();
    // The target is held by a handle that can be empty by now, in which case no ball is made.
    if (!world || !target) return;
    // Picture coordinates become world ones through the picture's offset: -33 + 82 puts the
    // muzzles 49 below the body's top.
    const double y = position.y + textureRect->y + MUZZLE_Y;
    for (double muzzle : MUZZLES_X) {
        // Both launches get the same pair of points, the robot's top centre and the target's, so
        // the aim is shared and just the starting place differs.
        launch(std::make_unique<FireballEntity>(pictureX(*this, muzzle), y, FIREBALL_DAMAGE), center.x, position.y,
               target->center.x, target->position.y);
    }
}

}  // namespace tessaly
