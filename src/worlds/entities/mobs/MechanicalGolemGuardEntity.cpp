#include "worlds/entities/mobs/MechanicalGolemGuardEntity.h"

#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/mobs/base/MachineParts.h"

namespace tessaly {

namespace {
const PlayerEntity* thePlayer() { return GameComponent::world ? GameComponent::world->player : nullptr; }
}  // namespace

MechanicalGolemGuardEntity::MechanicalGolemGuardEntity(double x, double y)
    : BaseMechanicalGolemEntity(x, y, "mob_mech_guard", "mech_golem_good") {}

void MechanicalGolemGuardEntity::update(int ms) {
    if (_emergence.active()) {
        if (_emergence.update(ms)) active = false;
        return;
    }
    const PlayerEntity* player = thePlayer();
    if (!player) return;
    enemiesTypes = player->enemiesTypes;
    BaseMechanicalGolemEntity::update(ms);
}

bool MechanicalGolemGuardEntity::isEnemy(const CreatureEntity& other) const {
    return machine::playerFights(other) || BaseMechanicalGolemEntity::isEnemy(other);
}

bool MechanicalGolemGuardEntity::isAttaker(const CreatureEntity& creature) const {
    return machine::playerFights(creature) || BaseMechanicalGolemEntity::isAttaker(creature);
}

void MechanicalGolemGuardEntity::nothingInSight() {
    if (machine::atPost(*this, _dislocationPoint, AT_POST)) {
        fold();
        return;
    }
    move();
    direction = _dislocationPoint.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
}

void MechanicalGolemGuardEntity::render(SpriteBatch& batch) {
    if (_emergence.active()) {
        if (const Texture2D* packed = packedFrame()) _emergence.draw(batch, *this, *packed);
        return;
    }
    if (const Texture2D* body = bodyFrame()) drawFrame(batch, *body);
}

}  // namespace tessaly
