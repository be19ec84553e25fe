#include "worlds/entities/Entities.h"

namespace tessaly {

void ProjectileEntity::shoot() {}

void ProjectileEntity::collided(CreatureEntity& creature) {
    if (CreatureEntity* shooter = owner.get(); shooter && (shooter->enemiesTypes & creature.type) == 0) return;
    active = false;
}

void ColliderEntity::triggerEnter(CreatureEntity&) {}
void ColliderEntity::triggerStay(CreatureEntity&) {}
void ColliderEntity::triggerExit(CreatureEntity&) {}

ItemEntity::ItemEntity(double x, double y, std::shared_ptr<ItemStack> stack, int launch, int launchDirection)
    : Entity(x, y), itemStack(std::move(stack)), accelerationType(launch), accelerationDirection(launchDirection) {}

ExperienceEntity::ExperienceEntity(double x, double y, int orbAmount, double orbScale, bool orbUnique)
    : Entity(x, y), amount(orbAmount), scale(orbScale), unique(orbUnique) {}

}  // namespace tessaly
