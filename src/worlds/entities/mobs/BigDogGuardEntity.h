#pragma once
#include "utils/Point.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/Emergence.h"

namespace tessaly {

// The mechanical hound a guard post keeps: it takes the player's side, hunting what the player
// counts as enemies, and goes back to its post when it has nothing to do.
class BigDogGuardEntity : public MobEntity {
public:
    BigDogGuardEntity(double x = 0, double y = 0);

    // The post point, in pixels, it returns to.
    void setDislocationPoint(double x, double y) { _dislocationPoint = Point{x, y}; }
    const Point& dislocationPoint() const { return _dislocationPoint; }
    void activateShowEffect();
    void activateHideEffect();
    // Nothing happens while there is no player to side with (the lobby, a world being let go).
    void update(int ms) override;

    const Emergence& emergence() const { return _emergence; }

private:
    Emergence _emergence;
    Point _dislocationPoint;
};

}  // namespace tessaly
