#pragma once
// STAND-IN: replaced by the lighting and visual effects subsystem (lighting/*LightEffect.h and
// effects/EffectManager.h). The block rows hand their light prototypes the parameters they will
// keep; nothing here flickers, pulses, mixes or fades yet.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "standin/Managers.h"

namespace tessaly {

// What every kind below shares: a copy of the prototype, placed at a tile.
template <class Kind>
class PlacedLight : public LightEffect {  // STAND-IN
public:
    using LightEffect::LightEffect;
    std::unique_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const override {
        auto copy = std::make_unique<Kind>(static_cast<const Kind&>(*this));
        copy->x = tileX;
        copy->y = tileY;
        copy->target = nullptr;
        return copy;
    }
};

// Radius in tiles, colour 0xRRGGBB, lightness; flickers around the lightness.
class FireLightEffect : public PlacedLight<FireLightEffect> {  // STAND-IN
public:
    FireLightEffect(int radius = 0, uint32_t color = 0, double givenLightness = 0)
        : PlacedLight(radius, color, givenLightness), level(givenLightness) {}
    // Starts again from dark and rises to its level before it flickers.
    FireLightEffect& setFire() {
        lightness = 0;
        _rising = true;
        return *this;
    }
    void update() override;
    double level;

private:
    bool _rising = false;
    double _drift = 0;
};

// Radius, colour, lowest and highest lightness, speed per update; rises to the lowest, then
// swings between the two.
class PulsedLightEffect : public PlacedLight<PulsedLightEffect> {  // STAND-IN
public:
    PulsedLightEffect(int radius, uint32_t color, double lowest, double highest, double step, double beginStep = 0.05)
        : PlacedLight(radius, color, 0), lowLightness(lowest), highLightness(highest), speed(step), beginSpeed(beginStep) {}
    void update() override;
    double lowLightness, highLightness, speed, beginSpeed;

private:
    bool _started = false;
    bool _falling = false;
};

// Radius, colour, lowest and highest lightness, speed; rests at the lowest until switched on.
class FadeLightEffect : public PlacedLight<FadeLightEffect> {  // STAND-IN
public:
    FadeLightEffect(int radius, uint32_t color, double lowest, double highest, double step)
        : PlacedLight(radius, color, lowest), lowLightness(lowest), highLightness(highest), speed(step) {}
    // Sets which way the lightness moves, by `speed` per update.
    void fadeOn() { on = true; }
    void fadeOff() { on = false; }
    void update() override {
        lightness = on ? std::min(highLightness, lightness + speed) : std::max(lowLightness, lightness - speed);
    }
    double lowLightness, highLightness, speed;
    bool on = false;
};

// Radius, lightness, speed per update and the colours it cycles through.
class MixingLightEffect : public PlacedLight<MixingLightEffect> {  // STAND-IN
public:
    MixingLightEffect(int radius, double lightness, double step, std::vector<uint32_t> list)
        : PlacedLight(radius, list.empty() ? 0 : list.front(), lightness), speed(step), colors(std::move(list)) {}
    double speed;
    std::vector<uint32_t> colors;
};

}  // namespace tessaly
