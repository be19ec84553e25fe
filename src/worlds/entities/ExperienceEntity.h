#pragma once
#include <memory>

#include "animation/SimpleTween.h"
#include "worlds/entities/GroundPickUp.h"

namespace tessaly {

struct Texture2D;

// The experience a kill earned, tossed out of the killed mob. It settles and bobs on the ground
// and, as soon as it rests within reach of the player, flies into the player and adds its
// amount. Its size shows the player's share of the kill; a boss's orb looks different and is
// the only one magma destroys. Orbs are never saved.
class ExperienceEntity final : public Entity {
public:
    static constexpr double GRAVITY = ground::GRAVITY;
    static constexpr double VERTICAL_FRICTION = ground::VERTICAL_FRICTION;
    static constexpr double HORIZONTAL_FRICTION = ground::HORIZONTAL_FRICTION;
    static constexpr double LIQUID_FRICTION = ground::LIQUID_FRICTION;
    static constexpr double FLY_ACCELERATION = ground::FLY_ACCELERATION;
    static constexpr int RADIUS_ACTIVITY = ground::RADIUS_ACTIVITY;

    // The picture is the atlas's orb of a boss or of a mob.
    ExperienceEntity(double x, double y, int experience, double scale, bool unique);
    ExperienceEntity(double x, double y, int experience, double scale, bool unique, std::shared_ptr<Texture2D> texture);

    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    int experience() const { return _experience; }
    double scale() const { return _scale; }
    bool unique() const { return _unique; }
    bool flyingToPlayer() const { return _needFlyToPlayer; }
    const Point& velocity() const { return _velocity; }
    const Point& drawPosition() const { return _drawPosition; }

private:
    void updateLying(int ms);
    void updateFlying();

    int _experience;
    double _scale;
    bool _unique;
    bool _needFlyToPlayer = false;
    SimpleTween _flyTween;
    std::shared_ptr<Texture2D> _texture;
    Point _drawPosition;
    Point _velocity;
};

}  // namespace tessaly
