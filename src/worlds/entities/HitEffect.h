#pragma once
#include "GameComponent.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"

namespace tessaly {

// A creature's hit effect, started at the given scale; tinted by the light at the creature when
// asked. None while there is no effect manager.
inline Effect* startHitEffect(const EffectInfo& info, bool lightTinted, double scale = 1) {
    if (!GameComponent::effects) return nullptr;
    Effect* effect = GameComponent::effects->addEffect(info);
    if (!effect) return nullptr;
    effect->setScale(scale);
    if (lightTinted) effect->setBaseColorDynamic();
    return effect;
}

}  // namespace tessaly
