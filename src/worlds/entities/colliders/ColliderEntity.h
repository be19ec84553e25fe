#pragma once
#include <vector>

#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/Entity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// A trigger area: not a creature and not moved by physics, it marks a box that acts on the
// creatures touching it. The world steps it and tells it who enters, stays and leaves. Its
// targets are handles: a creature that leaves the world while inside, or one that stepped out,
// reads as empty here (never as freed memory) until the world's sweep takes the entry out.
class ColliderEntity : public Entity {
public:
    using Entity::Entity;
    virtual void triggerEnter(CreatureEntity& creature);
    virtual void triggerStay(CreatureEntity& creature);
    virtual void triggerExit(CreatureEntity& creature);

    // Only a collidable area touches creatures.
    bool collidable = true;
    std::vector<Handle<CreatureEntity>> targets;
};

}  // namespace tessaly
