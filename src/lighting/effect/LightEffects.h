#pragma once
#include <memory>
#include <vector>

#include "lighting/effect/LightEffect.h"

namespace tessaly {

// A one-shot light: rises by its speed to its highest lightness, falls back to 0 and ends itself.
// It is never a prototype, so cloning one throws.
class FlashLightEffect final : public LightEffect {
public:
    FlashLightEffect(int radius, uint32_t color, double maxLightness, double speed);
    void update(int ms) override;
    std::shared_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const override;

private:
    bool _down = false;
    double _speed;
    double _maxLightness;
};

// A flame: wanders within 0.1 of its lightness, turning when a new drift is drawn; setFire
// makes it grow again from dark.
class FireLightEffect final : public LightEffect {
public:
    static constexpr double IGNITE_STEP = 0.06;
    static constexpr double DRIFT_CHANCE = 0.15;
    static constexpr double MAX_DRIFT = 0.02;
    static constexpr double BAND = 0.1;

    FireLightEffect(int radius, uint32_t color, double lightness);
    void update(int ms) override;
    std::shared_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const override;
    void setFire();
    double initialLightness() const { return _initialLightness; }
    bool igniting() const { return _fireOn; }

private:
    bool _fireOn = false;
    double _value = 0;  // the drift
    double _initialLightness;
};

// Moves by its speed toward its highest lightness while on, toward its lowest while off.
class FadeLightEffect final : public LightEffect {
public:
    FadeLightEffect(int radius, uint32_t color, double minLightness, double maxLightness, double speed);
    void update(int ms) override;
    std::shared_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const override;
    void fadeOn() { _on = true; }
    void fadeOff() { _on = false; }
    bool on() const { return _on; }
    double minLightness() const { return _minLightness; }
    double maxLightness() const { return _maxLightness; }

private:
    bool _on = false;
    double _speed;
    double _minLightness;
    double _maxLightness;
};

// Cycles its colour through a list, one pair per 1 / speed steps, from a random start so that
// neighbouring tiles of one kind run out of phase.
class MixingLightEffect final : public LightEffect {
public:
    using Colors = std::shared_ptr<const std::vector<uint32_t>>;

    MixingLightEffect(int radius, double lightness, double speed, std::vector<uint32_t> colors);
    MixingLightEffect(int radius, double lightness, double speed, Colors colors);
    void update(int ms) override;
    std::shared_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const override;
    const std::vector<uint32_t>& colors() const { return *_colors; }
    double speed() const { return _speed; }
    int colorIndex() const { return _curColorIndex; }

private:
    void changeFromAndToColors();

    double _speed;
    Colors _colors;
    uint32_t _fromColor = 0;
    uint32_t _toColor = 0;
    int _curColorIndex = 0;
    double _progress = 0;
};

// Warms up from 0 to its lowest lightness once, then swings between lowest and highest by
// `speed`, which an owner may change while it runs.
class PulsedLightEffect final : public LightEffect {
public:
    static constexpr double DEFAULT_BEGIN_SPEED = 0.05;

    PulsedLightEffect(int radius, uint32_t color, double minLightness, double maxLightness, double speed,
                      double beginSpeed = DEFAULT_BEGIN_SPEED);
    void update(int ms) override;
    std::shared_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const override;
    double minLightness() const { return _minLightness; }
    double maxLightness() const { return _maxLightness; }
    double beginSpeed() const { return _beginSpeed; }

    double speed;

private:
    bool _on = true;
    double _beginSpeed;
    double _minLightness;
    double _maxLightness;
};

}  // namespace tessaly
