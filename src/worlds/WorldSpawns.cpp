// Placing the player, and the registry of boss spawners among the tile entities.
#include <cmath>

#include "worlds/entities/PlayerEntity.h"
#include "worlds/World.h"
#include "worlds/tile_entities/UMobTileEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

// Takes pixels. A -1 in either coordinate leaves the player's position as it stands, and the
// player is then added wherever it already was.
void World::spawnPlayer(int x, int y) {
    if (x != -1 && y != -1) player->position = {double(x), double(y)};
    player->notDamageFromFirstFall();
    addCreature(player);
}

void World::spawnPlayerAsOwner() {
    const Point stored = _lastPlayerPositionInWorld;
    // The stored place serves once: clearing the flag sends later calls to the spawn point. A
    // stored point of (-1, -1) counts as none, and then the flag stays set.
    if (_firstSpawnPlayer && (stored.x != -1 || stored.y != -1)) {
        _firstSpawnPlayer = false;
        player->direction = _lastPlayerDirectionInWorld;
        // Fractions are cut toward zero, so a stored x of 100.7 becomes 100.
        spawnPlayer(static_cast<int>(std::trunc(stored.x)), static_cast<int>(std::trunc(stored.y)));
        return;
    }
    // The spawn point names the upper tile of a two-tile place: the feet rest on the tile below.
    spawnPlayer(spawnPlayerX * Tile::SIZE, spawnPlayerY * Tile::SIZE + 2 * Tile::SIZE - player->height);
}

void World::spawnPlayerAsGuest() {
    const int tx = hasSpawnPortal() ? spawnPortalX : spawnPlayerX;
    const int ty = hasSpawnPortal() ? spawnPortalY : spawnPlayerY;
    // The bottom edge lands on the top of row ty + 2: for ty = 10, y + height is 12 * Tile::SIZE
    // whatever the player's height.
    spawnPlayer(tx * Tile::SIZE, ty * Tile::SIZE + 2 * Tile::SIZE - player->height);
}

void World::despawnPlayer() { removeCreature(player); }

// Takes tiles and puts the player's position at the tile's corner, with no allowance for height.
// It only moves the player and does not add it again as spawnPlayer does.
void World::teleportPlayerTo(int tx, int ty) {
    player->notDamageFromFirstFall();
    player->position = {double(tx * Tile::SIZE), double(ty * Tile::SIZE)};
}

// With shared set, a spawner of the same type that is not leaving gains one more position instead
// of a second spawner being made.
UMobTileEntity* World::placeUniqueMobSpawn(int tx, int ty, int type, bool shared) {
    if (shared) {
        if (UMobTileEntity* existing = getUniqueMobSpawn(type)) {
            existing->addSpawnPosition(tx, ty);
            return existing;
        }
    }
    auto created = TileEntity::createTileEntity(type);
    auto* spawner = dynamic_cast<UMobTileEntity*>(created.get());
    // Thrown before addTileEntity, so a wrong type leaves the tile entities as they were.
    if (!spawner) throw std::invalid_argument("not a boss spawner: " + std::to_string(type));
    if (shared) spawner->addSpawnPosition(tx, ty);
    else spawner->setSpawnPosition(tx, ty);
    // The raw pointer had to be taken earlier, because created gives up the entity here.
    addTileEntity(tx, ty, std::move(created));
    return spawner;
}

UMobTileEntity* World::addSingleUniqueMobSpawn(int tx, int ty, int type) {
    return placeUniqueMobSpawn(tx, ty, type, false);
}

UMobTileEntity* World::addMultipleUniqueMobSpawn(int tx, int ty, int type) {
    return placeUniqueMobSpawn(tx, ty, type, true);
}

// By index under a step: waking the gargoyle spawner places its statue, which adds the panel's
// tile entity and may take others out.
void World::activateUniqueMobsSpawns(int) {
    Step step(*this);
    // The size is read again on each pass, so spawners appended during the walk get their turn
    // too.
    for (size_t i = 0; i < tilesEntities.size(); ++i)
        if (auto* spawner = dynamic_cast<UMobTileEntity*>(tilesEntities[i].get());
            spawner && !spawner->leaving && !spawner->active && spawner->canActivate())
            spawner->activate();
}

// Leaving spawners don't count, so a new one can be placed while the old one is on its way out.
UMobTileEntity* World::getUniqueMobSpawn(int type) const {
    for (const auto& entity : tilesEntities)
        if (auto* spawner = dynamic_cast<UMobTileEntity*>(entity.get()); spawner && !spawner->leaving && spawner->type == type)
            return spawner;
    return nullptr;
}

void World::restoreHealthAllUniqueMobs() {
    for (const auto& creature : creatures)
        if (auto* mob = dynamic_cast<MobEntity*>(creature.get()); mob && mob->unique && !mob->leaving)
            mob->health = mob->maxHealth();
}

void World::disposeUniqueMobsSpawns() {
    for (size_t i = 0; i < tilesEntities.size(); ++i)
        if (auto* spawner = dynamic_cast<UMobTileEntity*>(tilesEntities[i].get())) spawner->leaveWorld();
}

void World::removeAllAggressiveUniqueMobs() {
    Step step(*this);
    // Going from the end keeps the indices still to visit unchanged when an entry is taken out at
    // i. The test before the decrement also ends the unsigned count properly on an empty list.
    for (size_t i = tilesEntities.size(); i-- > 0;)
        if (auto* spawner = dynamic_cast<UMobTileEntity*>(tilesEntities[i].get()); spawner && spawner->aggressive)
            removeTileEntityByRef(spawner);
}

}  // namespace tessaly
