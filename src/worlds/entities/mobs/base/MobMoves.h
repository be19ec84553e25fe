#pragma once
#include "utils/Random.h"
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

// Walking on ceilings: the hold goes with the creature's reversed gravity. A touch at the top
// out of liquid takes hold; liquid, a fall of more than a tile into open space, or chance lets go.
class CeilingHold {
public:
    static constexpr double LET_GO_DISTANCE = 33;
    static constexpr double LET_GO_CHANCE = 0.0004;

    bool on() const { return _on; }
    void set(CreatureEntity& creature, bool on) {
        _on = on;
        creature.gravityReversed = on;
    }
    // Once a step, after the creature's own.
    void update(CreatureEntity& creature) {
        if (_on) {
            if (creature.underliquid || creature.fallingDistance > LET_GO_DISTANCE ||
                Random::probability() < LET_GO_CHANCE)
                set(creature, false);
        } else if (creature.topCollided && !creature.underliquid) {
            set(creature, true);
        }
    }

private:
    bool _on = false;
};

}  // namespace tessaly
