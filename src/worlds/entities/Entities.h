#pragma once
#include <memory>
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"

namespace tessaly {

// STAND-IN: the least of the entity kinds the world keeps in its lists, until entities land.

class ProjectileEntity : public Entity {
public:
    using Entity::Entity;
    // Called once, when the world takes the projectile.
    virtual void shoot();
    // Whether the world tests it against creatures this step.
    virtual bool needCheckCollision() const { return true; }
    // It struck a creature: a creature that is no enemy of its owner lets it pass; anything
    // else ends the projectile.
    virtual void collided(CreatureEntity& creature);

    Handle<CreatureEntity> owner;
    Point velocity;
};

// A trigger area. Its targets are handles: a creature that leaves the world while inside reads
// as empty here, never as freed memory.
class ColliderEntity : public Entity {
public:
    using Entity::Entity;
    virtual void triggerEnter(CreatureEntity& creature);
    virtual void triggerStay(CreatureEntity& creature);
    virtual void triggerExit(CreatureEntity& creature);

    bool collidable = true;
    std::vector<Handle<CreatureEntity>> targets;
};

// A dropped stack lying in the world.
class ItemEntity : public Entity {
public:
    static constexpr int NONE_ACCELERATION_TYPE = 0;
    static constexpr int TILE_ACCELERATION_TYPE = 1;
    static constexpr int DROP_ACCELERATION_TYPE = 2;
    static constexpr int LOOT_ACCELERATION_TYPE = 3;

    ItemEntity(double x, double y, std::shared_ptr<ItemStack> stack, int launch = NONE_ACCELERATION_TYPE,
               int launchDirection = 0);

    std::shared_ptr<ItemStack> itemStack;
    int accelerationType;
    int accelerationDirection;
};

// An experience orb; never saved.
class ExperienceEntity : public Entity {
public:
    ExperienceEntity(double x, double y, int orbAmount, double orbScale, bool orbUnique);

    int amount;
    double scale;
    bool unique;
};

}  // namespace tessaly
