#include "worlds/entities/CreatureEntity.h"

#include "worlds/Buff.h"

namespace tessaly {

void CreatureEntity::addVelocity(double vx, int dirX, double vy, int dirY) {
    if (!canKnockback || (Buff::web && hasBuff(*Buff::web))) return;
    velocity.x += dirX == LEFT_DIRECTION ? -vx : vx;
    velocity.y += dirY == -1 ? -vy : vy;
}

void CreatureEntity::explosionDamage(int amount) {
    if (!alive) return;
    health -= amount;
    if (health <= 0) {
        health = 0;
        death();
    }
}

bool CreatureEntity::addBuff(Buff& buff, int seconds) {
    if (&buff == Buff::burn && !canDamageFromMagma) return false;
    return buffsEffects.add(buff, seconds, *this);
}

void CreatureEntity::generalDamage(int damage) {
    health -= damage;
    if (alive && health <= 0) {
        health = 0;
        death();
    }
}

void CreatureEntity::destroy() {
    removeAllBuffs();
    Entity::destroy();
}

void CreatureEntity::explosionDynamiteDamage(int) {}
void CreatureEntity::death() { alive = false; }

void MobEntity::dropLoot() {}

}  // namespace tessaly
