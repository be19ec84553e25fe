#pragma once
// What the atmospheric effects share: their pictures in atlas "effects" and the light at a tile.
#include <cstdint>
#include <memory>
#include <string>

#include "GameComponent.h"
#include "graphics/AtlasManager.h"
#include "graphics/TextureAtlas.h"
#include "EffectHelper.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "worlds/earth/atmo_effects/AtmoEffects.h"

namespace tessaly::atmo {

inline constexpr const char* ATLAS = "effects";
// The tint of a tile with no light at all.
inline constexpr uint32_t PITCH_BLACK = 0xFF000000;

// None without atlases (the pictures are only drawn).
inline std::shared_ptr<Texture2D> texture(const std::string& name) {
    return GameComponent::atlases ? GameComponent::atlases->getAtlas(ATLAS)->texture(name) : nullptr;
}
inline std::shared_ptr<const AtmoFrames> frames(const std::string& prefix) {
    if (!GameComponent::atlases) return std::make_shared<const AtmoFrames>();
    return GameComponent::atlases->getFrames(prefix, ATLAS);
}

// The tile's tint as 0xFFRRGGBB. The thresholds of the effects compare these packed colours as
// unsigned 32-bit numbers, so the red byte weighs most; that is how the effects are tuned.
inline uint32_t lightAt(int tileX, int tileY) {
    return GameComponent::lighting ? GameComponent::lighting->getLight(tileX, tileY) : 0xFFFFFFFF;
}

}  // namespace tessaly::atmo
