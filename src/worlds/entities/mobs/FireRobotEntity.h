#pragma once
#include "worlds/entities/mobs/base/DelayedShooterEntity.h"

namespace tessaly {

// A ranged fighter of the deepest layer: two fireballs at once from its cannons, stepping back
// while it reloads when its target comes within two tiles.
class FireRobotEntity final : public DelayedShooterEntity {
public:
    static constexpr double DISTANCE_FOR_RUN_AWAY = 64;

    FireRobotEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;

protected:
    Effect* createHitEffect() override;
    void shoot() override;
};

}  // namespace tessaly
