#include "standin/Managers.h"

#include <algorithm>
#include <numbers>

#include "assets/Sounds.h"
#include "standin/Catalogues.h"
#include "standin/LightKinds.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
void join(Effect& effect, std::vector<Effect*>& list) {
    effect.list = &list;
    list.insert(list.begin(), &effect);
}
}  // namespace

void Effect::staticInit() { standin::ran("Effect"); }

Effect& Effect::setTarget(World& target, bool rear) {
    join(*this, target.getEffects(rear));
    return *this;
}

Effect& Effect::setTarget(IEntityEffectTarget& target, bool rear) {
    entity = &target;
    join(*this, target.getEffects(rear));
    return *this;
}

Effect& Effect::setDirection(double degrees) {
    direction = degrees * std::numbers::pi / 180;
    return *this;
}

Effect* EffectManager::addEffect(std::string_view name) {
    _effects.push_back(std::make_unique<Effect>());
    _effects.back()->name = name;
    return _effects.back().get();
}

void EffectManager::removeEffect(Effect* effect) {
    auto found = std::find_if(_effects.begin(), _effects.end(), [&](const auto& e) { return e.get() == effect; });
    if (found == _effects.end() || !effect->emitting) return;
    effect->emitting = false;
    if (effect->list) {
        auto& list = *effect->list;
        list.erase(std::remove(list.begin(), list.end(), effect), list.end());
        effect->list = nullptr;
    }
}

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

Effect* EffectHelper::worldEffect(std::string_view name, double x, double y, bool rear, bool tinted) {
    if (!GameComponent::effects || !GameComponent::world) return nullptr;
    Effect* effect = GameComponent::effects->addEffect(name);
    effect->setTarget(*GameComponent::world, rear).setPosition(x, y);
    if (tinted) effect->setBaseColorDynamic();
    return effect;
}

void EffectHelper::steam(double x, double y) {
    worldEffect("STEAM", x, y);
    if (GameComponent::sounds) GameComponent::sounds->playEffect(Sounds::STEAM, x, y);
}

void EffectHelper::burnedInMagma(double x, double y) {
    worldEffect("STEAM", x, y);
    if (GameComponent::sounds) GameComponent::sounds->playRandomEffect(Sounds::LAVA_BURN, x, y);
}

void EffectHelper::splashSoft(double x, double y, int liquidId) {
    constexpr double SOFT_SCALE = 0.6;
    const bool magma = liquidId == Liquids::MAGMA_ID;
    if (Effect* splash = worldEffect(magma ? "MAGMA_SPLASH" : "WATER_SPLASH", x, y)) splash->setScale(SOFT_SCALE);
    if (GameComponent::sounds) {
        GameComponent::sounds->playRandomEffect(magma ? Sounds::SPLASH_MAGMA_LIGHT : Sounds::SPLASH_WATER_LIGHT, x, y);
    }
}

}  // namespace tessaly
