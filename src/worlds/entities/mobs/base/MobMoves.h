#pragma once
#include <cmath>

#include "Collision.h"
#include "GameComponent.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

// A kind's hit effect, started; tinted by the light at the creature when asked.
inline Effect* startHitEffect(const EffectInfo& info, bool lightTinted) {
    if (!GameComponent::effects) return nullptr;
    Effect* effect = GameComponent::effects->addEffect(info);
    if (effect && lightTinted) effect->setBaseColorDynamic();
    return effect;
}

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

// A shooter backs off from a target within the distance when it is in the air, or when the
// ground twice its speed behind it still keeps the target in sight.
inline bool backsOff(const CreatureEntity& shooter, const CreatureEntity& target, double within) {
    const double d = std::hypot(target.center.x - shooter.center.x, target.center.y - shooter.center.y);
    if (d > within) return false;
    if (shooter.velocity.y != 0) return true;
    const double away = target.center.x >= shooter.center.x ? -1 : 1;
    const double probeX = shooter.center.x + away * 2 * shooter.moveSpeed();
    return !Collision::lineCollision(probeX, shooter.center.y, target.center.x, target.center.y);
}

}  // namespace tessaly
