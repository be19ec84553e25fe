#include "worlds/entities/mobs/ZombieEntities.h"

#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr Entity::TextureRect WALKER_PICTURE{-15, -8, 60, 64};

}  // namespace

ZombieEntity::ZombieEntity(double x, double y) : BaseZombieEntity(x, y, 30, 56) {
    textureRect = WALKER_PICTURE;
    setKind({"mob_zombie", 1, 0, 30, 0.01, 7, Knockback::VERY_WEAK, 14, 0.5, true, "zombie", "zombie_eye_idle",
             "zombie_eye_move", "zombie_eye_attack"});
}

const platform::Image* ZombieEntity::getIcon() { return mobIcon("zombie"); }

ArmoredZombieEntity::ArmoredZombieEntity(double x, double y) : BaseZombieEntity(x, y, 30, 56) {
    textureRect = WALKER_PICTURE;
    setKind({"mob_armored_zombie", 2, 8, 36, 0.03, 16, Knockback::VERY_WEAK, 14, 0.5, true, "armored_zombie",
             "armored_zombie_eye_idle", "armored_zombie_eye_move", "armored_zombie_eye_attack"});
}

const platform::Image* ArmoredZombieEntity::getIcon() { return mobIcon("armored_zombie"); }

FireZombieEntity::FireZombieEntity(double x, double y) : BaseZombieEntity(x, y, 22, 58) {
    textureRect = TextureRect{-43, -22, 110, 80};
    // Its glowing layers are the light it carries, drawn untinted over the body in the dark.
    setKind({"mob_fire_zombie", 4, 20, 108, 0.05, 24, Knockback::WEAK, 12, 1, false, "fire_zombie",
             "fire_zombie_idle_light", "fire_zombie_move_light", "fire_zombie_attack_light"});
    canDamageFromMagma = false;
    // Its head is no severed zombie head: no part keeps eyes or bleeds.
    _spreadParts.assign(_partsIndeces.size(), false);
}

const platform::Image* FireZombieEntity::getIcon() { return mobIcon("zombie_fire"); }

Effect* FireZombieEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_ORANGE) : nullptr; }

}  // namespace tessaly
