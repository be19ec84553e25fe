/*
 * Runs the life of one unique creature as a state machine over two saved flags, alive and
 * respawning. With both false, update does nothing; activate sets alive and picks a point, after
 * which update tries each tick to create the creature. Its removal comes back through the holder's
 * callback, where a kill leads to mobDeath and the countdown, whose end sets alive again. Derived
 * kinds supply the creature through createMob and can replace single steps.
 */
#include "worlds/tile_entities/UMobTileEntity.h"

#include <algorithm>

#include "KazruScreen.h"
#include "platform/ByteBuffer.h"
#include "records/RecordRepairs.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

// The traits stay fixed for the spawner's life. multipoints also decides the record's layout, so a
// kind must read with the value it wrote with.
UMobTileEntity::UMobTileEntity(int typeId, Traits traits)
    : TileEntity(typeId, true, false, true),
      aggressive(traits.aggressive),
      requiredLevel(traits.requiredLevel),
      multipoints(traits.multipoints),
      speedOfRespawn(traits.speedOfRespawn) {}

UMobTileEntity::~UMobTileEntity() = default;

void UMobTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    active = input.readBoolean();
    alive = input.readBoolean();
    respawning = input.readBoolean();
    // Past the respawn's length, or below 0, a boss would not come back for years.
    const int32_t storedTimer = input.readInt();
    // A stored 5000 becomes 1440, so a running respawn ends on the next tick; a stored -50 becomes
    // 0 and waits the full time.
    respawnTimer = std::clamp(storedTimer, 0, TIME_TO_RESPAWN);
    if (respawnTimer != storedTimer && repairs)
        repairs->changed("repair_what_boss_return", getName(), storedTimer, std::to_string(respawnTimer));
    // The record of a one-point kind ends here; reading on would take bytes that belong to
    // whatever follows.
    if (!multipoints) return;
    // A negative count is taken as 0, since as a size_t it would ask for a huge list. With no
    // points, getSpawnPoint falls back to the current tile.
    _pointsForSpawn.resize(static_cast<size_t>(std::max<int16_t>(input.readShort(), 0)));
    for (TilePosition& p : _pointsForSpawn) {
        p.x = input.readShort();
        p.y = input.readShort();
    }
}

// The creature itself is not stored: a record with alive set and no respawn running makes update
// create it afresh after loading.
void UMobTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeBoolean(active);
    output.writeBoolean(alive);
    output.writeBoolean(respawning);
    output.writeInt(respawnTimer);
    if (!multipoints) return;
    output.writeShort(static_cast<int32_t>(_pointsForSpawn.size()));
    for (const TilePosition& p : _pointsForSpawn) {
        output.writeShort(p.x);
        output.writeShort(p.y);
    }
}

void UMobTileEntity::leaveWorld() {
    _left = true;
    _spawnedMob.stopListening();
    _spawnedMob.release();
}

void UMobTileEntity::update(int) {
    if (_left) return;
    if (respawning) {
        updateRespawning();
    } else if (alive && !_spawnedMob) {
        updateSpawn();
    }
}

std::string UMobTileEntity::getName(int) const { return "undefined"; }

bool UMobTileEntity::canActivate() const {
    const PlayerEntity* player = GameComponent::world ? GameComponent::world->player : nullptr;
    return requiredLevel <= (player ? player->level : 0);
}

void UMobTileEntity::activate() {
    active = true;
    initMobForSpawn();
}

void UMobTileEntity::setSpawnPosition(int tx, int ty) {
    x = tx;
    y = ty;
}

void UMobTileEntity::addSpawnPosition(int tx, int ty) { _pointsForSpawn.push_back(TilePosition{tx, ty}); }

TilePosition UMobTileEntity::getSpawnPoint() {
    if (!multipoints || _pointsForSpawn.empty()) return TilePosition{x, y};
    const int last = static_cast<int>(_pointsForSpawn.size()) - 1;
    return _pointsForSpawn[static_cast<size_t>(Random::nextInt(0, last))];
}

// At speed 1 the wait is 1440 ticks; at speed 7 it is 206, as 205 steps reach only 1435. The
// creature is created on a later tick at the earliest, by updateSpawn.
void UMobTileEntity::updateRespawning() {
    respawnTimer += speedOfRespawn;
    if (respawnTimer < TIME_TO_RESPAWN) return;
    respawning = false;
    initMobForSpawn();
}

bool UMobTileEntity::onScreen(int tx, int ty) {
    const KazruScreen* view = GameComponent::screen;
    if (!view) return false;
    return tx >= view->tileX && tx <= view->endTileX && ty >= view->tileY && ty <= view->endTileY;
}

// An edge that exactly touches the band's border already counts as beyond.
bool UMobTileEntity::beyondDropBand(int tx, int ty) {
    const KazruScreen* view = GameComponent::screen;
    if (!view) return false;
    const double margin = World::RADIUS_ENTITIES_UPDATE_IN_PIXELS;
    const double left = tx * Tile::SIZE, top = ty * Tile::SIZE;
    return left + Tile::SIZE <= view->x - margin || left >= view->endX + margin || top + Tile::SIZE <= view->y - margin ||
           top >= view->endY + margin;
}

// Creation is limited to the ring between the visible tiles and the band's outer border. Without a
// screen both position tests say false, so only the level holds the creature back.
void UMobTileEntity::updateSpawn() {
    if (!onScreen(x, y) && !beyondDropBand(x, y) && canActivate()) addMobToWorld(x, y);
}

void UMobTileEntity::initMobForSpawn() {
    alive = true;
    const TilePosition point = getSpawnPoint();
    x = point.x;
    y = point.y;
}

std::unique_ptr<CreatureEntity> UMobTileEntity::createMob(double, double) { return nullptr; }

// When no creature is made the holder stays empty, so update tries again on the next tick.
void UMobTileEntity::addMobToWorld(int tx, int ty) {
    if (!GameComponent::world) return;
    auto mob = createMob(double(tx) * Tile::SIZE, double(ty) * Tile::SIZE);
    if (mob) _spawnedMob.keep(std::move(mob));
}

void UMobTileEntity::startRespawning() {
    respawnTimer = 0;
    respawning = true;
}

void UMobTileEntity::mobDeath() {
    alive = false;
    _spawnedMob.release();
    startRespawning();
}

void UMobTileEntity::clearMob() { _spawnedMob.release(); }

bool UMobTileEntity::shadowCalled() {
    const PlayerEntity* player = GameComponent::world ? GameComponent::world->player : nullptr;
    // The null test on the item matters: without it, an empty hand would match an item that is not
    // set.
    return player && Item::STICK_SHADOW && player->itemInHand == Item::STICK_SHADOW;
}

}  // namespace tessaly
