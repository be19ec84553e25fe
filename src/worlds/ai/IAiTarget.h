#pragma once

namespace tessaly {

// What the ground AI and the player's melee see of a mob: its walking state and its reach.
class IAiTarget {
public:
    virtual ~IAiTarget() = default;

    virtual bool isIdle() const = 0;
    virtual bool isMove() const = 0;
    // Standing or walking, with any initial order dropped.
    virtual void idle() = 0;
    virtual void move() = 0;
    // Standing or walking under an order that outlasts the wandering; the present facing is kept.
    virtual void initialStay() = 0;
    virtual void initialMove() = 0;
    // Melee reach in pixels; 0 for a mob that does not fight in melee.
    virtual double getRadiusAttack() const = 0;
};

}  // namespace tessaly
