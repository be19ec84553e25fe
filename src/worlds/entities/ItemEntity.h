#pragma once
#include "worlds/ItemStack.h"
#include "worlds/entities/GroundPickUp.h"

namespace tessaly {

// A stack lying loose in the world. It falls, bounces off the ground, slows in liquid and burns
// up in magma when its item burns. Once it rests within reach of the player and the character
// inventory takes the whole stack, the stack is the inventory's at once; the entity only flies
// into the player to show it, and vanishes there.
class ItemEntity final : public Entity {
public:
    static constexpr double GRAVITY = ground::GRAVITY;
    static constexpr double VERTICAL_FRICTION = ground::VERTICAL_FRICTION;
    static constexpr double HORIZONTAL_FRICTION = ground::HORIZONTAL_FRICTION;
    static constexpr double LIQUID_FRICTION = ground::LIQUID_FRICTION;
    static constexpr int NONE_ACCELERATION_TYPE = 0;
    static constexpr int TILE_ACCELERATION_TYPE = 1;
    static constexpr int DROP_ACCELERATION_TYPE = 2;
    static constexpr int LOOT_ACCELERATION_TYPE = 3;
    static constexpr double FLY_ACCELERATION = ground::FLY_ACCELERATION;
    static constexpr int RADIUS_ACTIVITY = ground::RADIUS_ACTIVITY;

    // The launch kind moves the box off the given point and gives it its first speed; the
    // direction is -1 (left), 1 (right) or 0 (none, or a random side for loot).
    ItemEntity(double x, double y, ItemStackPtr stack, int launch = NONE_ACCELERATION_TYPE, int direction = 0);

    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    // Handed to the inventory: the world file no longer stores it.
    bool flyingToPlayer() const { return _needFlyToPlayer; }
    const Point& velocity() const { return _velocity; }
    void setVelocity(const Point& value) { _velocity = value; }

    ItemStackPtr itemStack;

private:
    void launch(int kind, int direction);
    void updateLying();
    void updateFlying();

    bool _underliquid = false;
    bool _needFlyToPlayer = false;
    Point _velocity;
};

}  // namespace tessaly
