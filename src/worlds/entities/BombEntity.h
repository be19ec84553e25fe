#pragma once
#include <memory>

#include "animation/Animation.h"
#include "animation/SimpleAnimation.h"
#include "graphics/AtlasManager.h"
#include "lighting/LightManager.h"
#include "worlds/entities/Entity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class CreatureEntity;
class FireLightEffect;

// A thrown explosive with a 3.5 s fuse and a flickering red light. It passes through creatures
// and hurts only by its blast: the common earth, stone and wood blocks of a 5 x 5 patch without
// its corners go (with their drops), the explosion animation stays, and the world's blast of
// radius 4 pushes and hurts whatever is near. Magma burns it up without a blast.
class ThrownBombEntity : public Entity {
public:
    static constexpr double GRAVITY = 0.2;
    static constexpr double VERTICAL_FRICTION = 0.975;
    static constexpr double HORIZONTAL_FRICTION = 0.99;
    static constexpr double LIQUID_FRICTION = 0.6;
    static constexpr double THROW_SPEED = 9;
    static constexpr int FUSE = 3500;
    static constexpr int BOX = 21;
    static constexpr int BLAST_RADIUS = 4;
    static constexpr int BLAST_PASSES = 5;

    ~ThrownBombEntity() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void destroy() override;
    void setVelocityFromPoints(double x1, double y1, double x2, double y2);
    void setVelocity(double x, double y) { _velocity = {x, y}; }
    void setOwner(CreatureEntity* creature);

    // Credited with the blast; empty for a boss's bomb, and once the thrower left the world.
    Handle<CreatureEntity> owner;

    const Point& velocity() const { return _velocity; }
    double rotation() const { return _rotation; }
    int fuse() const { return _timerLive; }
    bool stuck() const { return _sticked; }
    const FireLightEffect* light() const { return _lightEffect.get(); }

protected:
    ThrownBombEntity(double x, double y, bool sticky, const char* frames);

private:
    void explode();
    void releaseLight();

    LightRegistration<FireLightEffect> _lightEffect;
    double _speed = THROW_SPEED;
    double _rotation = 0;
    bool _underliquid = false;
    int _timerLive = FUSE;
    Animation _animation;
    std::shared_ptr<const FrameList> _textures;
    const bool _sticky;
    bool _sticked = false;
    Point _origin{10.5, 10.5};
    Point _velocity;
};

// Flies, rebounds from walls and the ground, and rolls.
class BombEntity final : public ThrownBombEntity {
public:
    BombEntity(double x = 0, double y = 0);
};

// Stops dead at its first contact and hangs there, even when the block it touched goes.
class BombStickyEntity final : public ThrownBombEntity {
public:
    BombStickyEntity(double x = 0, double y = 0);
};

// What a blast leaves for 640 ms: a turning cloud of fire around the blast point, drawn at full
// brightness as fire gives its own light. It sounds the blast when placed.
class BombEffectAnim final : public Entity {
public:
    static constexpr int LIFE = 640;
    static constexpr int FRAME_TIME = 50;
    // Its top-left lies this far above and left of the blast point.
    static constexpr double OFFSET_X = 42;
    static constexpr double OFFSET_Y = 62;

    BombEffectAnim(double x = 0, double y = 0);
    void setPosition(double x, double y) override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    double rotation() const { return _rotation; }

private:
    double _rotation;
    int _timerLive = LIFE;
    SimpleAnimation _animation{FRAME_TIME};
    std::shared_ptr<const FrameList> _textures;
    bool _sounded = false;
};

}  // namespace tessaly
