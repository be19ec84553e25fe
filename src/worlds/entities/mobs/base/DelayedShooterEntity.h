#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// A shooter whose shot leaves a fixed number of steps after its attack starts, as a blow would:
// it keeps its distance in the chase, and walks and ends its attack as any fighter.
class DelayedShooterEntity : public CombatMobEntity {
public:
    bool shotPending() const { return _shotPending; }

protected:
    DelayedShooterEntity(double x, double y, int boxWidth, int boxHeight, double runAwayDistance);

    void updateAI(int ms) override;
    // Sends the shot once its countdown runs out.
    virtual void shoot() = 0;

private:
    double _runAwayDistance;
    bool _shotPending = false;
    int _shotCountdown = 0;
};

}  // namespace tessaly
