/*
 * Dims the fire lights and the effects volume together, holds them low, then raises them again,
 * one small step per update once run has armed it.
 */
#include "other/CreepyEffect.h"

#include "Context.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"

namespace tessaly {

void CreepyEffect::run(double fadeSeconds, double holdSeconds) {
    if (active) return;
    active = true;
    _durationTimer = static_cast<int>(holdSeconds * 1000);
    // The change per update: a 2-second fade gives 2000 / 16 = 125 updates of 0.9 / 125 = 0.0072
    // each.
    _stepValue = DIM_BY / (fadeSeconds * 1000 / STEP_MS);
    if (Context::lighting) Context::lighting->fireLigthnessFactor = 1;
}

void CreepyEffect::update(int ms) {
    LightManager* light = Context::lighting;
    SoundManager* sound = Context::sounds;
    double factor = light ? light->fireLigthnessFactor : 1;
    double volume = sound ? sound->effectsVolume : 1;
    // Zero means the hold is over and the rise begins; the timer counts down only once the factor
    // has reached LOWEST.
    if (_durationTimer == 0) {
        factor += _stepValue;
        volume += _stepValue;
        if (factor > 1) {
            active = false;
            factor = 1;
            volume = 1;
        }
    } else if (factor > LOWEST) {
        factor -= _stepValue;
        // A volume already low (the intro's rise) never goes below silence.
        volume = volume > _stepValue ? volume - _stepValue : 0;
        if (factor < LOWEST) factor = volume = LOWEST;
    } else {
        _durationTimer = _durationTimer > ms ? _durationTimer - ms : 0;
    }
    if (light) light->fireLigthnessFactor = factor;
    if (sound) sound->effectsVolume = volume;
}

}  // namespace tessaly
