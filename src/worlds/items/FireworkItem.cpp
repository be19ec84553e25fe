/*
 * Throws a bomb from the player towards a point, building a sticky one for STICKY_DYNAMITE and a
 * plain one for any other kind, then hands its ownership to the world.
 */
#include <memory>

#include "worlds/World.h"
#include "worlds/entities/BombEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/ActivatedItems.h"

namespace tessaly {

namespace {
// The bomb leaves a little above the thrower's centre.
constexpr double THROW_RAISE = 19;
}  // namespace

void FireworkItem::fire(PlayerEntity& player, double x, double y) const {
    if (!world) return;
    std::unique_ptr<ThrownBombEntity> bomb;
    if (kind == STICKY_DYNAMITE) {
        bomb = std::make_unique<BombStickyEntity>();
    } else {
        bomb = std::make_unique<BombEntity>();
    }
    bomb->setPosition(player.center.x, player.center.y - THROW_RAISE);
    // Aimed from the centre itself, not from the raised starting point.
    bomb->setVelocityFromPoints(player.center.x, player.center.y, x, y);
    bomb->setOwner(&player);
    world->addEntity(std::move(bomb));
}

}  // namespace tessaly
