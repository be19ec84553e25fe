#pragma once
#include "Collision.h"
#include "worlds/entities/Entity.h"

namespace tessaly {

// What dropped stacks and experience orbs share: the ground physics and the way they are taken.
namespace ground {

constexpr double GRAVITY = 0.5;
constexpr double VERTICAL_FRICTION = 0.95;
constexpr double HORIZONTAL_FRICTION = 0.8;
constexpr double LIQUID_FRICTION = 0.6;
constexpr double FLY_ACCELERATION = 0.15;
constexpr int RADIUS_ACTIVITY = 48;
constexpr double REST_SPEED = 0.1;

// Friction by the medium, then the speed clipped by the grid; the contact flags are left in
// Collision for the caller.
inline void slowAndClip(const Entity& e, Point& velocity, bool inLiquid) {
    velocity.x *= inLiquid ? LIQUID_FRICTION : HORIZONTAL_FRICTION;
    velocity.y *= inLiquid ? LIQUID_FRICTION : VERTICAL_FRICTION;
    Collision::tileCollisionEx(e.position, velocity, e.width, e.height);
}

// No sideways speed, and sinking slowly enough to have landed, or held by liquid.
inline bool atRest(const Point& velocity, bool inLiquid) {
    return velocity.x == 0 && (inLiquid || (velocity.y >= 0 && velocity.y <= REST_SPEED));
}

// The box grown by the pick-up reach touches or overlaps the other box.
inline bool inReach(const Entity& e, const Entity& player) {
    const double x1 = e.position.x - RADIUS_ACTIVITY, y1 = e.position.y - RADIUS_ACTIVITY;
    const double x2 = e.position.x + e.width + RADIUS_ACTIVITY, y2 = e.position.y + e.height + RADIUS_ACTIVITY;
    return x2 >= player.position.x && x1 <= player.position.x + player.width && y2 >= player.position.y &&
           y1 <= player.position.y + player.height;
}

// Covers a share of the way from the box's corner to the target point; walls do not stop it.
inline void flyTowards(Entity& e, const Point& target) {
    e.setPosition(e.position.x + (target.x - e.position.x) * FLY_ACCELERATION,
                  e.position.y + (target.y - e.position.y) * FLY_ACCELERATION);
}

}  // namespace ground
}  // namespace tessaly
