/*
 * Ties each wall item to its wall, decides where a wall may go and shows the particles for a hit
 * or a destroyed wall, both with the one texture that setHitTexture picks.
 */
#include "worlds/items/WallItem.h"

#include "graphics/AtlasManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/HitParticles.h"

namespace tessaly {

WallItem::WallItem(int n) : Item(n + BEG_WALLS_ITEMS_ID), wall(Wall::byId(n + BEG_WALLS_ITEMS_ID)) {
    // Completes the link in both directions; an id without a wall leaves `wall` null.
    if (wall) wall->item = this;
}

bool WallItem::canPlace(int x, int y) const {
    const World& w = *GameComponent::world;
    if (const Wall* present = w.wallAt(x, y)) return present->bedrock && wall->opaque;
    return w.hasWallOrHardBlock(x - 1, y) || w.hasWallOrHardBlock(x + 1, y) || w.hasWallOrHardBlock(x, y - 1) ||
           w.hasWallOrHardBlock(x, y + 1);
}

void WallItem::showHitEffect(double px, double py) const {
    showHitParticles(Effect::BLOCK_HIT, _hitTexture, false, px, py);
}

void WallItem::showDestroyEffect(double px, double py) const {
    showHitParticles(Effect::BLOCK_DESTROY, _hitTexture, false, px, py);
}

WallItem& WallItem::setHitTexture(const std::string& name) {
    // Without atlases the texture becomes null instead of being looked up.
    _hitTexture = GameComponent::atlases ? GameComponent::atlases->getAtlas("effects")->texture("hit_" + name) : nullptr;
    return *this;
}

}  // namespace tessaly
