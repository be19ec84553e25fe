#pragma once
#include <memory>

#include "EffectHelper.h"
#include "effects/Effect.h"
#include "graphics/Texture2D.h"

namespace tessaly {

// The chips a struck or broken block or wall throws at a world point, in its own hit picture;
// a glowing one keeps full brightness, any other follows the light of its tile.
inline void showHitParticles(const EffectInfo& info, const std::shared_ptr<Texture2D>& hitTexture, bool glow,
                             double px, double py) {
    Effect* chips = EffectHelper::worldEffect(info, px, py, false, !glow);
    if (chips && hitTexture) chips->setTexture(hitTexture);
}

}  // namespace tessaly
