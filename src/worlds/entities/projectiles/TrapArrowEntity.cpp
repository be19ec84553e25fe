/*
 * Flies a trap's arrow straight at a fixed angle, slows it in liquid and breaks it on the first
 * tile or creature. It runs its own step instead of the shared flight because that one would spin
 * the picture. The damage depends on the kind of game, and the push and the hit sound follow it.
 */
#include "worlds/entities/projectiles/TrapArrowEntity.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Collision.h"
#include "assets/Sounds.h"
#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/entities/projectiles/FireballEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

namespace {
constexpr double SHOT_SPEED = 8;
constexpr int BOX = 6;

// A creature that is not a mob fails the cast and so counts as not immune.
bool immune(const CreatureEntity& creature) {
    const auto* mob = dynamic_cast<const MobEntity*>(&creature);
    return mob && mob->immuneToArrows;
}
}  // namespace

TrapArrowEntity::TrapArrowEntity() : ProjectileEntity(0, 0, BOX, BOX) {
    _speed = SHOT_SPEED;
    setTexture(projectileTexture("arrow_" + std::to_string(Item::ARROW ? Item::ARROW->id : 0)));
    _shootSounds = &Sounds::ARROW_SHOOT;
}

void TrapArrowEntity::shoot() {
    ProjectileEntity::shoot();
    // The velocity must be set before this call, since the angle is taken from it once. Flight to
    // the right gives atan2 0 and a turn of about 90 degrees.
    _rotation = (std::atan2(velocity.y, velocity.x) + ArrowEntity::TEXTURE_TURN) * 180 / std::numbers::pi;
}

void TrapArrowEntity::update(int) {
    tileTest(position, velocity);
    if (anyContact()) {
        active = false;
        destruction(false, nullptr);
        return;
    }
    setPosition(position.x + velocity.x, position.y + velocity.y);
    wade(_underliquid);
}

void TrapArrowEntity::glance() {
    if (effects && world) effects->addEffect(Effect::SPARK)->setTarget(*world).setPosition(center.x, center.y);
    destruction(false, nullptr);
    playRandomAtCenter(Sounds::ARROW_HIT);
}

void TrapArrowEntity::damageCreature(CreatureEntity& creature) {
    // Outside the survival game the share of health is dealt before immunity is looked at.
    if (!survivalGame()) {
        creature.generalDamage(trapShare(creature));
    } else if (immune(creature)) {
        glance();
    } else {
        creature.projectileAttacking(SURVIVAL_DAMAGE, *this);
    }
}

void TrapArrowEntity::collided(CreatureEntity& creature) {
    damageCreature(creature);
    creature.addVelocity(Knockback::toVelocity(Knockback::HEAVY), velocity.x >= 0 ? 1 : -1);
    active = false;
    if (immune(creature)) {
        glance();
    } else if (creature.alive) {
        // The sound is chosen after the damage, so a creature killed by this hit gets the big one.
        creature.playCombatSound(CreatureEntity::BUMP_COMBAT_TYPE);
    } else {
        creature.playBigCombatSound(CreatureEntity::BUMP_COMBAT_TYPE);
    }
}

void TrapArrowEntity::destruction(bool, CreatureEntity*) {
    // The flag dates from the last completed move, so an arrow that was submerged then breaks
    // without effect or sound.
    if (_underliquid) return;
    showContactBlockHit();
    playRandomAtCenter(Sounds::ARROW_HIT);
}

}  // namespace tessaly
