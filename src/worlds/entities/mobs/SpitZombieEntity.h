#pragma once
#include "worlds/entities/mobs/base/DelayedShooterEntity.h"

namespace tessaly {

// A zombie in looks only: it lobs poison from afar, backs off from whoever comes close, and
// never burns.
class SpitZombieEntity final : public DelayedShooterEntity {
public:
    static constexpr double DISTANCE_FOR_RUN_AWAY = 64;

    SpitZombieEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;

protected:
    Effect* createHitEffect() override;
    void shoot() override;

private:
    double _strengthShot = 2.3;
};

}  // namespace tessaly
