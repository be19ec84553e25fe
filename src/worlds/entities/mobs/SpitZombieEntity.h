#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// A zombie in looks only: it lobs poison from afar, backs off from whoever comes close, and
// never burns.
class SpitZombieEntity final : public CombatMobEntity {
public:
    static constexpr double DISTANCE_FOR_RUN_AWAY = 64;

    SpitZombieEntity(double x = 0, double y = 0);
    void render(SpriteBatch& batch) override;
    const platform::Image* getIcon() override;

protected:
    Effect* createHitEffect() override;
    void updateAI(int ms) override;

private:
    void shoot();
    bool backingOff(const CreatureEntity& target, double distance) const;

    double _strengthShot = 2.3;
    bool _spitStartAnim = false;
    int _spitCountdown = 0;
};

}  // namespace tessaly
