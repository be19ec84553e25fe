/*
 * Sets up an undead archer and drives its bow. Outside the chase state the combat base decides
 * what to do. In the chase, rangedChase() tells whether a shot is due, and updateAI() then starts
 * the attack and looses one arrow or three through shoot(), which works out the aim anew for each.
 */
#include "worlds/entities/mobs/SkeletonArcherEntity.h"

#include <cmath>

#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MobMoves.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/items/ProjectileItems.h"

namespace tessaly {

namespace {

// The aim rises with the distance, so that the falling arrow meets the target.
constexpr double LOB = 0.3;
// Added to the height of the aim, so the outer arrows are aimed 20 above and 20 below the middle
// one.
constexpr double VOLLEY_SPREAD = 20;
constexpr double CHANCE_ARROWS = 0.15;
constexpr int LEAST_ARROWS = 2, MOST_ARROWS = 10;

}  // namespace

SkeletonArcherEntity::SkeletonArcherEntity(double x, double y) : CombatMobEntity(x, y, 18, 53) {
    setPosition(x, y);
    textureRect = TextureRect{-16, -11, 50, 64};
    setStats({.name = "mob_skeleton_archer", .level = 1, .type = UNDEAD_TYPE,
              .enemies = HUMAN_TYPE | GNOME_TYPE | DEMON_TYPE, .health = 24, .moveSpeed = 2, .stepSoundMs = 300,
              .attackSpeed = 12, .reachTiles = 8, .visionTiles = 10, .idleSounds = &Sounds::SKELETON_ARCHER_IDLE,
              .hitSounds = &Sounds::SKELETON_ARCHER_HIT, .deathSounds = &Sounds::SKELETON_ARCHER_DEATH});
    canSwim = false;
    needOxygen = false;
    canUseLadders = true;
    setLook("skeleton_archer", 500, 500, 500);
    setParts({0, 1, 1, 2, 2});
}

const platform::Image* SkeletonArcherEntity::getIcon() { return mobIcon("skeleton_archer"); }

Effect* SkeletonArcherEntity::createHitEffect() { return startHitEffect(Effect::BONES, true); }

void SkeletonArcherEntity::dropLoot() {
    CombatMobEntity::dropLoot();
    if (Item::ARROW) dropGeneralItem(CHANCE_ARROWS, *Item::ARROW, LEAST_ARROWS, MOST_ARROWS);
}

void SkeletonArcherEntity::updateAI(int ms) {
    if (state != CHASE_STATE) {
        CombatMobEntity::updateAI(ms);
        return;
    }
    CreatureEntity* target = livingTarget();
    // A false result ends the step without a shot.
    if (!target || !rangedChase(*target, DISTANCE_FOR_RUN_AWAY, ms)) return;
    setAttackState(_attackAnim, _attackSpeed);
    shoot(0);
    // One roll decides for both extra arrows, so a volley is one or three, never two.
    if (Random::probability() < _chanceThreeArrows) {
        shoot(VOLLEY_SPREAD);
        shoot(-VOLLEY_SPREAD);
    }
}

void SkeletonArcherEntity::shoot(double offsetY) {
    const CreatureEntity* target = _target.get();
    if (!world || !target) return;
    // Aims at the edge of the target that faces the archer: its left edge when shooting right, its
    // right edge when shooting left.
    const double aimX = direction == RIGHT_DIRECTION ? target->position.x : target->position.x + target->width;
    // Smaller y is higher: a target 200 away is aimed at 60 above its centre.
    const double aimY = target->center.y - LOB * std::abs(target->center.x - center.x) + offsetY;
    // The cast gives null if the item is not set or is of another type.
    auto arrow = std::make_unique<ArrowEntity>(center.x, position.y, _strengthShot, dynamic_cast<ArrowItem*>(Item::ARROW));
    launch(std::move(arrow), center.x, position.y, aimX, aimY);
}

}  // namespace tessaly
