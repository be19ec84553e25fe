#include "standin/Managers.h"

#include <algorithm>
#include <numbers>

#include "assets/Sounds.h"
#include "standin/Catalogues.h"
#include "sounds/SoundManager.h"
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
