#pragma once
#include <memory>

#include "GameComponent.h"
#include "animation/SimpleTween.h"
#include "graphics/Texture2D.h"
#include "utils/Point.h"

namespace tessaly {

class SoundEffect;
class SpriteBatch;

// The large ship that hovers above the start point, bobbing, its engine glowing and humming.
// Its engine loop follows the ship and goes with it.
class FlyShip : public GameComponent {
public:
    FlyShip();
    ~FlyShip() override;
    FlyShip(const FlyShip&) = delete;
    FlyShip& operator=(const FlyShip&) = delete;

    void update(int ms);
    void render(SpriteBatch& batch, uint32_t tint) const;

    Point actualPosition() const { return _actualPosition; }
    double glowAlpha() const { return _glowAlphaTween.value; }
    const SoundEffect* engineSound() const { return _engineSoundEffect.get(); }

    bool active = true;
    // World pixels: the centre at rest.
    Point position;

private:
    SimpleTween _glowAlphaTween;
    SimpleTween _floatInAirTween;
    const Texture2D* _texture = nullptr;
    const Texture2D* _glowTexture = nullptr;
    const Texture2D* _engineGlowTexture = nullptr;
    std::shared_ptr<SoundEffect> _engineSoundEffect;
    Point _actualPosition;
    Point _origin;
};

// The small ship of the intro fly-over; its windows light up at night.
class SmallFlyShip : public GameComponent {
public:
    SmallFlyShip();

    // Top-left corner in world pixels.
    void activate(double x, double y);
    void render(SpriteBatch& batch, uint32_t tint) const;
    double glowAlpha() const { return _glowAlpha; }

    bool active = false;
    Point position;

private:
    double _glowAlpha = 0;
    const Texture2D* _texture = nullptr;
    const Texture2D* _textureGlow = nullptr;
};

}  // namespace tessaly
