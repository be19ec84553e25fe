/*
 * Moves a light's lightness or colour by a fixed step per update and builds copies of prototypes.
 * The constructor of each animated kind turns on needUpdate, without which a cached light would
 * stand still, and the phase lives in private fields that update reads and advances. Clones go
 * through the constructors with stored settings instead of copying the object, so a running
 * prototype does not pass on its phase. Owners steer some kinds between steps: setFire restarts a
 * flame, fadeOn and fadeOff turn a fade.
 */
#include "lighting/effect/LightEffects.h"

#include <stdexcept>

#include "utils/MathEx.h"
#include "utils/Random.h"

namespace tessaly {

std::shared_ptr<LightEffect> LightEffect::clone(int tileX, int tileY) const {
    return placed(std::make_shared<LightEffect>(radius, color, lightness), tileX, tileY);
}

FlashLightEffect::FlashLightEffect(int lightRadius, uint32_t lightColor, double maxLightness, double speed)
    : LightEffect(lightRadius, lightColor, 0), _speed(speed), _maxLightness(maxLightness) {
    needUpdate = true;
}

// With speed 0.25 and highest lightness 1, four updates reach 1 and four more reach 0, where the
// light ends.
void FlashLightEffect::update(int) {
    if (!_down) {
        lightness += _speed;
        if (lightness >= _maxLightness) {
            lightness = _maxLightness;
            _down = true;
        }
        return;
    }
    lightness -= _speed;
    if (lightness <= 0) {
        lightness = 0;
        alive = false;
    }
}

// Without this override the base clone would return a plain, steady light that does not end by
// itself.
std::shared_ptr<LightEffect> FlashLightEffect::clone(int, int) const {
    throw std::logic_error("Этот световой эффект нельзя клонировать.");
}

FireLightEffect::FireLightEffect(int lightRadius, uint32_t lightColor, double lightLightness)
    : LightEffect(lightRadius, lightColor, lightLightness), _initialLightness(lightLightness) {
    needUpdate = true;
}

void FireLightEffect::update(int) {
    if (_fireOn) {
        lightness += IGNITE_STEP;
        if (lightness >= _initialLightness) {
            lightness = _initialLightness;
            _fireOn = false;
        }
        return;
    }
    // A drift is kept until the next draw, so the flame leans one way or rests at the edge of its
    // band; before the first draw it is 0 and the light is steady.
    if (Random::probability() < DRIFT_CHANCE) _value = Random::nextNumber(-MAX_DRIFT, MAX_DRIFT);
    lightness += _value;
    if (lightness > _initialLightness + BAND)
        lightness = _initialLightness + BAND;
    else if (lightness < _initialLightness - BAND)
        lightness = _initialLightness - BAND;
}

// In steps of 0.06 a flame of lightness 1 is full again at update 17, where 1.02 is cut to 1.
void FireLightEffect::setFire() {
    lightness = 0;
    _fireOn = true;
}

// Passes the centre of the flicker, not the current lightness, so copies of copies do not wander
// off.
std::shared_ptr<LightEffect> FireLightEffect::clone(int tileX, int tileY) const {
    return placed(std::make_shared<FireLightEffect>(radius, color, _initialLightness), tileX, tileY);
}

FadeLightEffect::FadeLightEffect(int lightRadius, uint32_t lightColor, double minLightness, double maxLightness,
                                 double speed)
    : LightEffect(lightRadius, lightColor, minLightness), _speed(speed), _minLightness(minLightness),
      _maxLightness(maxLightness) {
    needUpdate = true;
}

// Turning midway continues from the current lightness. Off is the starting state, so a new light
// rests at its lowest until fadeOn.
void FadeLightEffect::update(int) {
    if (_on) {
        lightness += _speed;
        if (lightness >= _maxLightness) lightness = _maxLightness;
    } else {
        lightness -= _speed;
        if (lightness <= _minLightness) lightness = _minLightness;
    }
}

std::shared_ptr<LightEffect> FadeLightEffect::clone(int tileX, int tileY) const {
    return placed(std::make_shared<FadeLightEffect>(radius, color, _minLightness, _maxLightness, _speed), tileX, tileY);
}

MixingLightEffect::MixingLightEffect(int lightRadius, double lightLightness, double speed, std::vector<uint32_t> list)
    : MixingLightEffect(lightRadius, lightLightness, speed, std::make_shared<const std::vector<uint32_t>>(std::move(list))) {}

// A null list becomes an empty one, so _colors can be dereferenced everywhere. Clones share the
// list but draw their own start index here.
MixingLightEffect::MixingLightEffect(int lightRadius, double lightLightness, double speed, Colors list)
    : LightEffect(lightRadius, 0, lightLightness), _speed(speed),
      _colors(list ? std::move(list) : std::make_shared<const std::vector<uint32_t>>()) {
    needUpdate = true;
    if (_colors->empty()) return;  // dark: nothing to cycle through
    color = _colors->front();
    _curColorIndex = Random::nextInt(0, int(_colors->size()) - 1);
    changeFromAndToColors();
}

// The last colour leads back to the first: of three, index 2 runs from colour 2 to colour 0. A
// single colour is paired with itself.
void MixingLightEffect::changeFromAndToColors() {
    const size_t n = _colors->size();
    const size_t i = size_t(_curColorIndex) % n;
    _fromColor = (*_colors)[i];
    _toColor = (*_colors)[i + 1 < n ? i + 1 : 0];
}

void MixingLightEffect::update(int) {
    if (_colors->empty()) return;
    _progress += _speed;
    // The overshoot is dropped, not carried over: speed 0.4 gives 0.4, 0.8, then 0 on the next
    // pair, three updates per pair. The new pair starts at the colour the old one was heading for,
    // so there is no jump.
    if (_progress >= 1) {
        _progress = 0;
        _curColorIndex = _curColorIndex + 1 < int(_colors->size()) ? _curColorIndex + 1 : 0;
        changeFromAndToColors();
    }
    color = MathEx::interpolateColor(_fromColor, _toColor, _progress);
}

std::shared_ptr<LightEffect> MixingLightEffect::clone(int tileX, int tileY) const {
    return placed(std::make_shared<MixingLightEffect>(radius, lightness, _speed, _colors), tileX, tileY);
}

PulsedLightEffect::PulsedLightEffect(int lightRadius, uint32_t lightColor, double minLightness, double maxLightness,
                                     double pulseSpeed, double beginSpeed)
    : LightEffect(lightRadius, lightColor, 0), speed(pulseSpeed), _beginSpeed(beginSpeed),
      _minLightness(minLightness), _maxLightness(maxLightness) {
    needUpdate = true;
}

// The way down is cut to exactly the lowest lightness, so the strict comparison keeps the warm-up
// from running again.
void PulsedLightEffect::update(int) {
    if (_on && lightness < _minLightness) {
        lightness += _beginSpeed;
        if (lightness > _minLightness) lightness = _minLightness;
    } else if (_on) {
        lightness += speed;
        if (lightness >= _maxLightness) {
            lightness = _maxLightness;
            _on = false;
        }
    } else {
        lightness -= speed;
        if (lightness <= _minLightness) {
            lightness = _minLightness;
            _on = true;
        }
    }
}

std::shared_ptr<LightEffect> PulsedLightEffect::clone(int tileX, int tileY) const {
    return placed(std::make_shared<PulsedLightEffect>(radius, color, _minLightness, _maxLightness, speed, _beginSpeed),
                  tileX, tileY);
}

}  // namespace tessaly
