/*
 * Gives the three trigger calls empty bodies, so a subclass overrides only those it needs.
 */
#include "worlds/entities/colliders/ColliderEntity.h"

namespace tessaly {

void ColliderEntity::triggerEnter(CreatureEntity&) {}
void ColliderEntity::triggerStay(CreatureEntity&) {}
void ColliderEntity::triggerExit(CreatureEntity&) {}

}  // namespace tessaly
