#pragma once
#include "worlds/entities/Entity.h"

namespace tessaly {

// STAND-IN: the least of the creature base that the world's lists and explosions need until
// entities land: health, facing, the push and the blast's damage entries.
class CreatureEntity : public Entity {
public:
    static constexpr int LEFT_DIRECTION = -1;
    static constexpr int RIGHT_DIRECTION = 1;

    using Entity::Entity;

    // Adds vx sideways (left for dirX -1, else right) and vy up for dirY -1, else down.
    void addVelocity(double vx, int dirX, double vy = 0, int dirY = 0);
    virtual void explosionDamage(int amount);
    // A mob records through it the part of its health that the player's blast took.
    virtual void explosionDynamiteDamage(int amount);
    virtual void death();

    bool alive = false;
    int health = 100;
    int maxHealth = 100;
    int direction = RIGHT_DIRECTION;
    int type = 0;
    int enemiesTypes = 0;
    bool canKnockback = true;
    Point velocity;
};

// STAND-IN: the mob base's fields that the world reads.
class MobEntity : public CreatureEntity {
public:
    using CreatureEntity::CreatureEntity;
    virtual void dropLoot();

    bool unique = false;
    bool empty = false;
    double percentDamage = 0;
};

// STAND-IN: non-player characters and pets, which the world's clean-ups spare.
class NpcEntity : public MobEntity {
public:
    using MobEntity::MobEntity;
};

}  // namespace tessaly
