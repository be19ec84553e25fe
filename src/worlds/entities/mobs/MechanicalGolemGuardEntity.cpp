/*
 * Gives the friendly golem its name and strips, and draws it.
 */
#include "worlds/entities/mobs/MechanicalGolemGuardEntity.h"

namespace tessaly {

MechanicalGolemGuardEntity::MechanicalGolemGuardEntity(double x, double y)
    : PostGuard(x, y, "mob_mech_guard", "mech_golem_good") {}

void MechanicalGolemGuardEntity::render(SpriteBatch& batch) {
    // While the emergence is being drawn, the body is left out.
    if (renderEmergence(batch)) return;
    if (const Texture2D* body = bodyFrame()) drawFrame(batch, *body);
}

}  // namespace tessaly
