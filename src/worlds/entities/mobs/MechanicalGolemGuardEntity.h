#pragma once
#include "worlds/entities/mobs/base/BaseMechanicalGolemEntity.h"
#include "worlds/entities/mobs/base/PostGuard.h"

namespace tessaly {

// The folding golem on the player's side: it hunts what the player fights and counts as enemies,
// and walks back to fold up at its post when nothing is left in sight.
class MechanicalGolemGuardEntity final : public machine::PostGuard<BaseMechanicalGolemEntity> {
public:
    MechanicalGolemGuardEntity(double x = 0, double y = 0);

    void render(SpriteBatch& batch) override;
};

}  // namespace tessaly
