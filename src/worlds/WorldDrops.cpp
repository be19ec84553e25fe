// What the world drops on the ground: items and experience.
#include "worlds/World.h"
#include "worlds/entities/ExperienceEntity.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

// Ownership passes from the unique_ptr to the entry in entitiesOnGround; the other drop methods
// all end here.
void World::dropEntity(std::unique_ptr<Entity> entity) { entitiesOnGround.emplace_back(entity.release()); }

// Tile coordinates become the pixel position of the tile's origin corner, so tile 3 lands at 3 *
// Tile::SIZE. The stack holds one item carrying the given data.
void World::dropTileItem(int tx, int ty, Item* item, int data) {
    dropEntity(std::make_unique<ItemEntity>(tx * Tile::SIZE, ty * Tile::SIZE,
                                            std::make_shared<ItemStack>(item, static_cast<uint32_t>(data), 1),
                                            ItemEntity::TILE_ACCELERATION_TYPE));
}

// Takes a ready stack, keeping its count and data, where dropTileItem builds a new one.
void World::dropTileEntityItem(int tx, int ty, std::shared_ptr<ItemStack> stack) {
    dropEntity(std::make_unique<ItemEntity>(tx * Tile::SIZE, ty * Tile::SIZE, std::move(stack),
                                            ItemEntity::TILE_ACCELERATION_TYPE));
}

// Here x and y are already pixels, and the direction is 0.
void World::dropProjectileItem(int x, int y, Item* item) {
    dropEntity(std::make_unique<ItemEntity>(x, y, std::make_shared<ItemStack>(item, 0, 1),
                                            ItemEntity::DROP_ACCELERATION_TYPE, 0));
}

void World::dropLoot(double x, double y, std::shared_ptr<ItemStack> stack, int direction) {
    dropEntity(std::make_unique<ItemEntity>(x, y, std::move(stack), ItemEntity::LOOT_ACCELERATION_TYPE, direction));
}

// Starts at the player's centre and takes the player's direction; a player must exist, as the
// pointer is read unchecked.
void World::dropPlayerItem(std::shared_ptr<ItemStack> stack) {
    dropEntity(std::make_unique<ItemEntity>(player->center.x, player->center.y, std::move(stack),
                                            ItemEntity::DROP_ACCELERATION_TYPE, player->direction));
}

// Moves like dropLoot, but wraps the bare item in a new stack of one with data 0.
void World::dropItem(double x, double y, Item* item, int direction) {
    dropEntity(std::make_unique<ItemEntity>(x, y, std::make_shared<ItemStack>(item, 0, 1),
                                            ItemEntity::LOOT_ACCELERATION_TYPE, direction));
}

// Experience joins the same list as dropped items, from which saveRest writes out only ItemEntity
// objects.
void World::dropExperience(double x, double y, int amount, double share, bool unique) {
    dropEntity(std::make_unique<ExperienceEntity>(x, y, amount, share, unique));
}

}  // namespace tessaly
