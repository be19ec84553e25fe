#pragma once
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/HitEffect.h"

namespace tessaly {

// The left edge of the creature's picture in the world, mirrored about its box when it faces left.
inline double pictureLeft(const CreatureEntity& creature) {
    const Entity::TextureRect rect = creature.textureRect.value_or(Entity::TextureRect{});
    if (creature.direction == CreatureEntity::LEFT_DIRECTION)
        return creature.position.x - (rect.width + rect.x - creature.width);
    return creature.position.x + rect.x;
}

// A point given from the picture's left edge as drawn facing right, where it lies as drawn now.
inline double pictureX(const CreatureEntity& creature, double fromLeft) {
    const int width = creature.textureRect ? creature.textureRect->width : 0;
    return pictureLeft(creature) + (creature.direction == CreatureEntity::LEFT_DIRECTION ? width - fromLeft : fromLeft);
}

}  // namespace tessaly
