#pragma once
#include <cstdint>

#include "worlds/BuffList.h"
#include "worlds/entities/Entity.h"

namespace tessaly {

// STAND-IN: the least of the creature base that the world's lists, explosions and buffs need
// until entities land: health, facing, the push, the blast's and the buffs' damage entries and
// the running buffs.
class CreatureEntity : public Entity {
public:
    static constexpr int LEFT_DIRECTION = -1;
    static constexpr int RIGHT_DIRECTION = 1;
    static constexpr int MAX_BUFFS = BuffList::MAX_BUFFS;

    using Entity::Entity;

    // Adds vx sideways (left for dirX -1, else right) and vy up for dirY -1, else down; not while
    // the creature cannot be pushed or is webbed.
    void addVelocity(double vx, int dirX, double vy = 0, int dirY = 0);
    // A creature that takes no magma damage refuses the burn buff. False when refused.
    virtual bool addBuff(Buff& buff, int seconds);
    void removeBuff(const Buff& buff) { buffsEffects.remove(buff); }
    void removeAllBuffs() { buffsEffects.removeAll(); }
    bool hasBuff(const Buff& buff) const { return buffsEffects.has(buff); }
    bool hasBuffModifier(int ability) const { return buffsEffects.hasModifier(ability); }
    double getBuffModifier(int ability) const { return buffsEffects.getModifier(ability); }
    void updateBuffsEffects(int ms) { buffsEffects.update(ms); }
    // The damage of burning, poison and a web's twitch.
    virtual void generalDamage(int damage);
    void destroy() override;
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
    bool canDamageFromMagma = true;
    Point velocity;
    // The light sampled where the creature was last drawn.
    uint32_t color = 0xFFFFFFFF;
    BuffList buffsEffects;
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
