#pragma once
#include "utils/Point.h"
#include "worlds/entities/Emergence.h"
#include "worlds/entities/mobs/base/BaseMechanicalGolemEntity.h"

namespace tessaly {

// The folding golem on the player's side: it hunts what the player fights and counts as enemies,
// and walks back to fold up at its post when nothing is left in sight.
class MechanicalGolemGuardEntity final : public BaseMechanicalGolemEntity {
public:
    // It stands at its post within this many px of the post's x.
    static constexpr int AT_POST = 10;

    MechanicalGolemGuardEntity(double x = 0, double y = 0);

    void setDislocationPoint(double x, double y) { _dislocationPoint = Point{x, y}; }
    const Point& dislocationPoint() const { return _dislocationPoint; }
    void activateShowEffect() { _emergence.show(center); }
    void activateHideEffect() { _emergence.hide(); }
    const Emergence& emergence() const { return _emergence; }

    // Nothing happens while there is no player to side with.
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    bool isEnemy(const CreatureEntity& other) const override;

protected:
    bool isAttaker(const CreatureEntity& creature) const override;
    void nothingInSight() override;

private:
    Emergence _emergence;
    Point _dislocationPoint;
};

}  // namespace tessaly
