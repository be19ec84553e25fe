#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// An undead archer that keeps its distance: it shoots, now and then three arrows at once, and
// backs away from targets within eight tiles while it reloads. Nothing in the game makes one.
class SkeletonArcherEntity final : public CombatMobEntity {
public:
    static constexpr double DISTANCE_FOR_RUN_AWAY = 256;

    SkeletonArcherEntity(double x = 0, double y = 0);
    void dropLoot() override;
    const platform::Image* getIcon() override;

protected:
    Effect* createHitEffect() override;
    void updateAI(int ms) override;

private:
    void shoot(double offsetY);

    double _strengthShot = 2.3;
    double _chanceThreeArrows = 0.1;
};

}  // namespace tessaly
