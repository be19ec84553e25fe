#pragma once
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

}  // namespace tessaly
