/*
 * Defines three zombies almost wholly as data: each constructor gives a box, a picture rect and
 * one row for setKind, and the base class does the moving, fighting and drawing. The fire zombie
 * departs furthest, with its own immunity, part flags and hit effect.
 */
#include "worlds/entities/mobs/ZombieEntities.h"

#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

// Fits the 30 by 56 box of both walkers: 15 spare on either side, 8 above, and -8 + 64 = 56 puts
// the picture's bottom on the box's bottom. Change the box and this must follow.
constexpr Entity::TextureRect WALKER_PICTURE{-15, -8, 60, 64};

}  // namespace

ZombieEntity::ZombieEntity(double x, double y) : BaseZombieEntity(x, y, 30, 56) {
    textureRect = WALKER_PICTURE;
    setKind({.nameKey = "mob_zombie", .level = 1, .defense = 0, .health = 30, .crit = 0.01, .damage = 7,
             .knockback = Knockback::VERY_WEAK, .coolDown = 14, .reachTiles = 0.5, .burns = true, .strips = "zombie",
             .eyeIdle = "zombie_eye_idle", .eyeMove = "zombie_eye_move", .eyeAttack = "zombie_eye_attack"});
}

const platform::Image* ZombieEntity::getIcon() { return mobIcon("zombie"); }

ArmoredZombieEntity::ArmoredZombieEntity(double x, double y) : BaseZombieEntity(x, y, 30, 56) {
    textureRect = WALKER_PICTURE;
    // Shares the common zombie's box, reach and cool-down; the row differs in its level,
    // toughness, crit, damage and art.
    setKind({.nameKey = "mob_armored_zombie", .level = 2, .defense = 8, .health = 36, .crit = 0.03, .damage = 16,
             .knockback = Knockback::VERY_WEAK, .coolDown = 14, .reachTiles = 0.5, .burns = true,
             .strips = "armored_zombie", .eyeIdle = "armored_zombie_eye_idle", .eyeMove = "armored_zombie_eye_move",
             .eyeAttack = "armored_zombie_eye_attack"});
}

const platform::Image* ArmoredZombieEntity::getIcon() { return mobIcon("armored_zombie"); }

FireZombieEntity::FireZombieEntity(double x, double y) : BaseZombieEntity(x, y, 22, 58) {
    textureRect = TextureRect{-43, -22, 110, 80};
    // Its glowing layers are the light it carries, drawn untinted over the body in the dark.
    setKind({.nameKey = "mob_fire_zombie", .level = 4, .defense = 20, .health = 108, .crit = 0.05, .damage = 24,
             .knockback = Knockback::WEAK, .coolDown = 12, .reachTiles = 1, .burns = false, .strips = "fire_zombie",
             .eyeIdle = "fire_zombie_idle_light", .eyeMove = "fire_zombie_move_light",
             .eyeAttack = "fire_zombie_attack_light"});
    canDamageFromMagma = false;
    // Its head is no severed zombie head: no part keeps eyes or bleeds.
    _spreadParts.assign(_partsIndeces.size(), false);
}

// The icon's name has its words in the other order from the strips', so one can't be derived from
// the other.
const platform::Image* FireZombieEntity::getIcon() { return mobIcon("zombie_fire"); }

// Without an effect manager there is no effect to return, and the result is null.
Effect* FireZombieEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_ORANGE) : nullptr; }

}  // namespace tessaly
