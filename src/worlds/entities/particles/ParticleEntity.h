#pragma once
#include <memory>

#include "effects/Effect.h"
#include "worlds/entities/Entity.h"

namespace tessaly {

struct Texture2D;

// A loose fragment: a small square body launched one of five ways that falls, rebounds from
// walls and the ground, spins with its sideways speed, slows in water, burns up in magma and
// fades out once its life time has passed. It never touches creatures.
class ParticleEntity : public Entity {
public:
    static constexpr int LEFT_ACCELERATION_TYPE = 0;
    static constexpr int RIGHT_ACCELERATION_TYPE = 1;
    static constexpr int TOP_ACCELERATION_TYPE = 2;
    static constexpr int BOTTOM_ACCELERATION_TYPE = 3;
    static constexpr int BOOM_ACCELERATION_TYPE = 4;
    static constexpr double GRAVITY = 0.2;
    static constexpr double VERTICAL_FRICTION = 0.96;
    static constexpr double HORIZONTAL_FRICTION = 0.98;
    static constexpr double LIQUID_FRICTION = 0.6;

    ParticleEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture);

    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    const Point& velocity() const { return _velocity; }
    double rotation() const { return _rotation; }
    double alpha() const { return _alpha; }

protected:
    std::shared_ptr<Texture2D> _texture;
    double _rotation = 0;
    double _alpha = 1;
    bool _canSplash = false;
    bool _underliquid = false;
    int _timeLife = 5000;
    Point _origin;
    Point _velocity;

private:
    void setAcceleration(int launchKind);

    int _timerLive = 0;
};

// A creature's body part; the one marked at death sprays blood for a while.
class CreaturePartEntity : public ParticleEntity {
public:
    static constexpr int TIME_SPREAD = 2000;

    CreaturePartEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture);
    void update(int ms) override;
    // Sprays the effect downward from the turning fragment for TIME_SPREAD.
    void setBloodEffect(Effect* effect);

protected:
    EffectHandle _bloodEffect;
    bool _spreadBlood = false;
    int _timerSpreadBlood = 0;
};

// The severed head of the human character: head, blood and hair drawn in three layers.
class CharacterHeadEntity final : public CreaturePartEntity {
public:
    CharacterHeadEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture);
    void render(SpriteBatch& batch) override;

    std::shared_ptr<Texture2D> hairTexture;
    std::shared_ptr<Texture2D> headBloodTexture;
};

// A zombie's head whose eyes glow until its blood has stopped, then fade.
class ZombieHeadEntity final : public CreaturePartEntity {
public:
    using CreaturePartEntity::CreaturePartEntity;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    double eyeAlpha() const { return _eyeAlpha; }

    std::shared_ptr<Texture2D> eyeTexture;

private:
    double _eyeAlpha = 1;
};

// A glowing spark; once it has been in liquid it stays black.
class SparkEntity final : public ParticleEntity {
public:
    SparkEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture);
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    bool extinguished() const { return _extinguished; }

private:
    bool _extinguished = false;
};

}  // namespace tessaly
