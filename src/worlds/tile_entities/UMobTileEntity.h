#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "worlds/TileEntity.h"
#include "worlds/tile_entities/KeptCreature.h"

namespace tessaly {

class CreatureEntity;
class World;

struct TilePosition {
    int x = 0;
    int y = 0;
};

// Keeps one unique creature in the world: it waits for the player's level, creates its creature
// where the player does not see it, and after a kill counts down a respawn before creating it
// again, at the same or another spawn point. A removal without a kill only makes it create the
// creature again. Never bound to a block. The tile (x, y) is the spawn point in use.
class UMobTileEntity : public TileEntity {
public:
    // One-second ticks from a kill to the creature's return at speed 1.
    static constexpr int TIME_TO_RESPAWN = 24 * 60;

    ~UMobTileEntity() override;

    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void update(int tick) override;

    // The creature's display name; variant 0 the normal one, any other the shadow one.
    virtual std::string getName(int variant = 0) const;
    bool canActivate() const;
    void activate();
    // The one point of a one-point kind: the spawner's own tile.
    void setSpawnPosition(int tx, int ty);
    // Another point of a several-point kind.
    void addSpawnPosition(int tx, int ty);
    // The creature this spawner created and that is still in the world; none otherwise.
    CreatureEntity* spawnedMob() const { return _spawnedMob.get(); }
    // Its world was disposed: it stops listening and ticking for good.
    void leaveWorld();

    bool active = false;
    bool alive = false;
    bool respawning = false;
    int32_t respawnTimer = 0;
    // Hunts the player, as against the gnomes of the settlements.
    const bool aggressive;
    const int requiredLevel;
    // Keeps a list of spawn points, which its record stores.
    const bool multipoints;
    const int speedOfRespawn;
    std::vector<TilePosition> _pointsForSpawn;

protected:
    struct Traits {
        int requiredLevel = 0;
        bool aggressive = true;
        bool multipoints = false;
        int speedOfRespawn = 1;
    };
    UMobTileEntity(int typeId, Traits traits);

    virtual TilePosition getSpawnPoint();
    virtual void updateRespawning();
    virtual void updateSpawn();
    virtual void initMobForSpawn();
    // The kind's creature with its box's top-left corner at the pixel; none in the base.
    virtual std::unique_ptr<CreatureEntity> createMob(double px, double py);
    virtual void addMobToWorld(int tx, int ty);
    virtual void startRespawning();
    virtual void mobDeath();
    virtual void clearMob();
    // The player holds the shadow stick, which calls the shadow kinds.
    static bool shadowCalled();
    // The world would take a creature out at once whose spawn tile lies beyond its band around
    // the view, so nothing is made there (else a boss and its escort come and go every second).
    static bool beyondDropBand(int tx, int ty);
    static bool onScreen(int tx, int ty);

    // A kill starts the respawn; any removal lets the spawner create it again.
    KeptCreature<CreatureEntity> _spawnedMob{[this](CreatureEntity& mob) {
        if (mob.killed) mobDeath();
        clearMob();
    }};

private:
    bool _left = false;
};

}  // namespace tessaly
