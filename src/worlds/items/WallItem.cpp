#include "worlds/items/WallItem.h"

#include "graphics/AtlasManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {

WallItem::WallItem(int n) : Item(n + BEG_WALLS_ITEMS_ID), wall(Wall::byId(n + BEG_WALLS_ITEMS_ID)) {
    if (wall) wall->item = this;
}

bool WallItem::canPlace(int x, int y) const {
    const World& w = *GameComponent::world;
    if (const Wall* present = w.wallAt(x, y)) return present->bedrock && wall->opaque;
    return w.hasWallOrHardBlock(x - 1, y) || w.hasWallOrHardBlock(x + 1, y) || w.hasWallOrHardBlock(x, y - 1) ||
           w.hasWallOrHardBlock(x, y + 1);
}

// STAND-IN: the hit and destruction particles come with visual effects.
void WallItem::showHitEffect(double, double) const {}
void WallItem::showDestroyEffect(double, double) const {}

WallItem& WallItem::setHitTexture(const std::string& name) {
    _hitTexture = GameComponent::atlases ? GameComponent::atlases->getAtlas("effects")->texture("hit_" + name) : nullptr;
    return *this;
}

}  // namespace tessaly
