#pragma once
#include <cstdint>
#include <memory>

#include "animation/SimpleTween.h"
#include "graphics/AtlasManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffect.h"
#include "worlds/entities/colliders/ColliderEntity.h"

namespace tessaly {

// The glowing beam between an emitter and the hard block it faces: drawn in its colour over the
// beam's tiles, with a glow on the emitter and, when another emitter ends it, one there too, and
// a light on each end tile. It touches creatures without harming them.
class EnergyBeamEntity final : public ColliderEntity {
public:
    static constexpr const char* ATLAS = "effects";
    static constexpr int LIGHT_RADIUS = 9;
    static constexpr int FRAME_MS = 90;
    static constexpr double MAX_ALPHA = 1.8;

    EnergyBeamEntity();
    ~EnergyBeamEntity() override;

    void setSize(int boxWidth, int boxHeight) override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void destroy() override;

    bool on() const { return _on; }
    // After the beam's box is placed: where its art and glows go and its lights stand.
    void setDirection(int direction);
    // A type outside the five colours keeps the colour it had.
    void setEnergyBeamType(int type);
    void setIsTwoSources(bool flag);
    // Nothing for a beam already on; the burst only when asked.
    void activateEnergy(bool playActivation = false);
    void deactivateEnergy();

    // The colour of a beam type, 0xRRGGBB; black for none of the five.
    static uint32_t colorOf(int type);
    uint32_t beamColor() const { return _color; }
    double alpha() const { return _alpha; }
    bool twoSources() const { return _twoSources; }
    bool bursting() const { return _initTweenOn; }
    bool lightsOnWorld() const { return _lightOnWorld; }
    const LightEffect& beginLight() const { return *_beginLightEffect; }
    const LightEffect& endLight() const { return *_endLightEffect; }
    const Point& lightPosition() const { return _lightPosition; }
    const Point& secondLightPosition() const { return _secondLightPosition; }

private:
    void registerLights();
    void unregisterLights();
    const Texture2D* glow() const;

    int _direction = 0;
    int _energyBeamType = -1;
    bool _twoSources = false;
    bool _on = false;
    bool _deactivation = false;
    uint32_t _color = 0;
    double _alpha = 1;
    SimpleTween _initTween;
    bool _initTweenOn = false;
    SimpleTween _alphaTween;
    SimpleTween _deactivateTween;
    bool _lightOnWorld = false;
    std::shared_ptr<LightEffect> _beginLightEffect;
    std::shared_ptr<LightEffect> _endLightEffect;
    LightRegistration<LightEffect> _beginRegistration;
    LightRegistration<LightEffect> _endRegistration;
    std::shared_ptr<const FrameList> _textures;
    int _frame = 0;
    int _frameTimer = 0;
    std::shared_ptr<Texture2D> _lightTopTexture;
    std::shared_ptr<Texture2D> _lightLeftTexture;
    Point _beamPosition;
    Point _lightPosition;
    Point _secondLightPosition;
};

}  // namespace tessaly
