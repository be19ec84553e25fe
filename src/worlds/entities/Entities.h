#pragma once
#include <memory>
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/ExperienceEntity.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

// STAND-IN: the least of the entity kinds the world keeps in its lists, until entities land.
// The dropped stacks and experience orbs are real: they live in their own files.

// A trigger area. Its targets are handles: a creature that leaves the world while inside, or one
// that stepped out, reads as empty here (never as freed memory) until the world's sweep takes the
// entry out.
class ColliderEntity : public Entity {
public:
    using Entity::Entity;
    virtual void triggerEnter(CreatureEntity& creature);
    virtual void triggerStay(CreatureEntity& creature);
    virtual void triggerExit(CreatureEntity& creature);

    bool collidable = true;
    std::vector<Handle<CreatureEntity>> targets;
};

}  // namespace tessaly
