#pragma once
#include "utils/Point.h"
#include "worlds/entities/Emergence.h"
#include "worlds/entities/mobs/base/MachineParts.h"

namespace tessaly::machine {

// A folding machine kept by a post on the player's side: it hunts what the player fights and
// counts as enemies, walks back to fold up at its post when nothing is left in sight, and comes
// and goes at the post with the emergence effect. `Body` is the machine's folding body.
template <class Body>
class PostGuard : public Body {
public:
    // It stands at its post within this many px of the post's x.
    static constexpr int AT_POST = 10;

    using Body::Body;

    // The post point, in pixels, it returns to.
    void setDislocationPoint(double x, double y) { _dislocationPoint = Point{x, y}; }
    const Point& dislocationPoint() const { return _dislocationPoint; }
    void activateShowEffect() { _emergence.show(this->center); }
    void activateHideEffect() { _emergence.hide(); }
    const Emergence& emergence() const { return _emergence; }

    // Nothing happens while there is no player to side with (the lobby, a world being let go).
    void update(int ms) override {
        if (_emergence.active()) {
            if (_emergence.update(ms)) this->active = false;
            return;
        }
        if (!takesPlayersSide(*this)) return;
        Body::update(ms);
    }

    bool isEnemy(const CreatureEntity& other) const override { return playerFights(other) || Body::isEnemy(other); }

protected:
    bool isAttaker(const CreatureEntity& creature) const override {
        return playerFights(creature) || Body::isAttaker(creature);
    }

    void nothingInSight() override {
        if (atPost(*this, _dislocationPoint, AT_POST)) {
            this->fold();
            return;
        }
        this->move();
        this->direction = _dislocationPoint.x >= this->center.x ? Body::RIGHT_DIRECTION : Body::LEFT_DIRECTION;
    }

    // While it comes or goes it is drawn folded, scaled by the effect, and nothing else is: true then.
    bool renderEmergence(SpriteBatch& batch) const {
        if (!_emergence.active()) return false;
        if (const Texture2D* packed = this->packedFrame()) _emergence.draw(batch, *this, *packed);
        return true;
    }

private:
    Emergence _emergence;
    Point _dislocationPoint;
};

}  // namespace tessaly::machine
