/*
 * Default reactions of projectiles and colliders: the shoot and trigger hooks do nothing until a
 * subclass overrides them, and a projectile ends on a hit.
 */
#include "worlds/entities/Entities.h"

namespace tessaly {

void ProjectileEntity::shoot() {}

void ProjectileEntity::collided(CreatureEntity& creature) {
    // Creatures outside the shooter's enemy mask are passed through; once the shooter is gone, no
    // creature is spared.
    if (CreatureEntity* shooter = owner.get(); shooter && (shooter->enemiesTypes & creature.type) == 0) return;
    active = false;
}

void ColliderEntity::triggerEnter(CreatureEntity&) {}
void ColliderEntity::triggerStay(CreatureEntity&) {}
void ColliderEntity::triggerExit(CreatureEntity&) {}

}  // namespace tessaly
