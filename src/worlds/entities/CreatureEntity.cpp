#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

void CreatureEntity::addVelocity(double vx, int dirX, double vy, int dirY) {
    if (!canKnockback) return;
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

void CreatureEntity::explosionDynamiteDamage(int) {}
void CreatureEntity::death() { alive = false; }

void MobEntity::dropLoot() {}

}  // namespace tessaly
