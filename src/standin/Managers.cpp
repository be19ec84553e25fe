/*
 * Advances the registered lights and holds the brightness curves of the flash, fire and pulse
 * kinds. The manager first moves a light to its target's tile, then calls its update, and drops
 * ended lights only after the loop, so the list never changes while it is walked.
 */
#include "standin/Managers.h"

#include <algorithm>

#include "standin/LightKinds.h"
#include "utils/Random.h"

namespace tessaly {

void LightManager::update(int) {
    for (auto& light : _lights) {
        if (light->target) {
            light->x = static_cast<int>(light->target->x / Tile::SIZE);
            light->y = static_cast<int>(light->target->y / Tile::SIZE);
        }
        light->update();
    }
    std::erase_if(_lights, [](const auto& light) { return !light->alive; });
}

// With highest 0.5 and speed 0.25 the updates give 0.25, 0.5, 0.25 and 0, and the fourth ends the
// light.
void FlashLightEffect::update() {
    if (!falling) {
        lightness = std::min(highest, lightness + speed);
        falling = lightness >= highest;
        return;
    }
    lightness -= speed;
    if (lightness <= 0) {
        lightness = 0;
        alive = false;
    }
}

void FireLightEffect::update() {
    constexpr double FIRE_UP = 0.06, DRIFT_CHANCE = 0.15, DRIFT = 0.02, BAND = 0.1;
    if (_rising) {
        lightness = std::min(level, lightness + FIRE_UP);
        _rising = lightness < level;
        return;
    }
    // A drawn drift stays in force until the next draw, so the flame wanders rather than jumps.
    if (Random::probability() < DRIFT_CHANCE) _drift = Random::nextNumber(-DRIFT, DRIFT);
    lightness = std::clamp(lightness + _drift, level - BAND, level + BAND);
}

void PulsedLightEffect::update() {
    if (!_started) {
        lightness = std::min(lowLightness, lightness + beginSpeed);
        _started = lightness >= lowLightness;
        return;
    }
    if (_falling) {
        lightness -= speed;
        if (lightness <= lowLightness) lightness = lowLightness, _falling = false;
    } else {
        lightness += speed;
        if (lightness >= highLightness) lightness = highLightness, _falling = true;
    }
}

}  // namespace tessaly
