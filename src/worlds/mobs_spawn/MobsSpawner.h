#pragma once
// The world's ambient spawner: on every pass it tries its rules in order and makes their
// creatures just beyond the view, within per-class caps.

#include <memory>
#include <unordered_map>
#include <vector>

#include "utils/Signal.h"
#include "worlds/entities/Handle.h"
#include "worlds/mobs_spawn/MobSpawn.h"
#include "worlds/mobs_spawn/MobSpawnPosition.h"

namespace tessaly {

class CreatureEntity;
class MobClass;
class World;

class MobsSpawner {
public:
    explicit MobsSpawner(World& world);
    virtual ~MobsSpawner();
    MobsSpawner(const MobsSpawner&) = delete;
    MobsSpawner& operator=(const MobsSpawner&) = delete;

    MobSpawn& add(double probability, int firstRow, int lastRow);
    MultipleMobSpawn& addMultiple(double probability, int firstRow, int lastRow);
    // Every class the rules name starts at 0.
    void initSpawnList();
    // One pass over the rules; the argument is not used.
    virtual void update(int ms);
    void onCreatureRemoved(CreatureEntity* creature);

    // One creature of the class into the rectangle, unless its count has reached the cap.
    int spawnSingle(const MultipleMobSpawnItem& what, int x, int y, int width, int height);
    // A group of a drawn size, cut so the count stays within the cap. Both return how many came.
    int spawnGroup(const MultipleMobSpawnItem& what, int x, int y, int width, int height);

    // Live creatures of the class that this spawner made.
    int count(const MobClass& mob) const;
    const std::vector<std::unique_ptr<MobSpawnBase>>& spawnList() const { return _spawnList; }
    MobSpawnPosition& spawnPosition() { return _spawnPosition; }

private:
    struct Spawned {
        Handle<CreatureEntity> creature;
        const MobClass* mobClass;
    };

    // No hard block and no house wall in the rectangle, and every checker of the rule passed.
    bool accepts(const MobSpawnBase& rule, int x, int y) const;
    int spawnMobs(const MobClass& mob, int amount, int x, int y, int width, int height);

    World& _world;
    Connection _creatureRemoved;
    std::vector<std::unique_ptr<MobSpawnBase>> _spawnList;
    std::unordered_map<const MobClass*, int> _spawnedCounter;
    std::vector<Spawned> _spawnedMobs;
    MobSpawnPosition _spawnPosition;
};

}  // namespace tessaly
