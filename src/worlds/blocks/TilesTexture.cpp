/*
 * Finds block sheets by name through the shared atlas manager, testing first that it exists.
 */
#include "worlds/blocks/TilesTexture.h"

#include "GameComponent.h"
#include "graphics/AtlasManager.h"

namespace tessaly {

std::shared_ptr<Texture2D> tilesTexture(const std::string& name) {
    if (!GameComponent::atlases) return nullptr;
    return GameComponent::atlases->getAtlas("tiles")->texture(name);
}

}  // namespace tessaly
