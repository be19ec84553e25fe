#pragma once
// STAND-IN: replaced by mobs and spawning (worlds/mobs_spawn/). The ambient spawner with its rule
// types and checkers: the least the planet's spawn table needs, with a plain spot search.

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "utils/Signal.h"

namespace tessaly {

class CreatureEntity;
class MobEntity;
class World;

// A creature class the spawner can make: its name and a maker of one at (0, 0).
struct MobClass {  // STAND-IN
    std::string_view name;
    std::unique_ptr<MobEntity> (*make)();
    // Searched for in water rather than on the ground.
    bool inWater = false;
};

// The one descriptor of class T (T::NAME, T::IN_WATER when it has one).
template <class T>
const MobClass& mobClass() {
    static const MobClass descriptor{T::NAME, [] { return std::unique_ptr<MobEntity>(new T()); }, T::IN_WATER};
    return descriptor;
}

// A further test of the free rectangle (tiles).
struct SpawnChecker {  // STAND-IN
    bool (*passes)(const World& world, int x, int y, int width, int height);

    static const SpawnChecker WITH_WATER;
    static const SpawnChecker ON_EARTH;
    static const SpawnChecker WITHOUT_WALLS;
};

class MobsSpawner;

// What every rule has: chance per pass, band of rows, free rectangle, time window, checkers.
class MobSpawnBase {  // STAND-IN
public:
    static constexpr int HOURS_TO_GAME_TIME = 60000;

    MobSpawnBase(double chance, int firstRow, int lastRow) : probability(chance), begY(firstRow), endY(lastRow) {}
    virtual ~MobSpawnBase() = default;

    MobSpawnBase& setSize(int width, int height);
    // Inclusive at both ends; a start later than the end wraps over midnight.
    MobSpawnBase& setGameTime(int fromHour, int toHour);
    MobSpawnBase& addChecker(const SpawnChecker& checker);

    bool allowsTime(int gameTime) const;
    // Whether the rule takes part in a pass that searches these rows.
    bool overlapsRows(int firstSearched, int lastSearched) const { return begY < lastSearched && endY > firstSearched; }
    bool checkersPass(const World& world, int x, int y) const;
    // Every class of the rule, for the spawner's counts.
    virtual std::vector<const MobClass*> classes() const = 0;
    // Makes the creatures into the free rectangle whose top-left tile is (x, y).
    virtual void spawn(MobsSpawner& spawner, int x, int y) const = 0;

    double probability;
    int begY;
    int endY;
    int requiredWidth = 1;
    int requiredHeight = 1;
    bool needCheckGameTime = false;
    int minGameTime = 0;
    int maxGameTime = 0;
    std::vector<const SpawnChecker*> checkers;
};

// One class, its cap and group size.
struct MobSpawnEntry {  // STAND-IN
    const MobClass* mobClass = nullptr;
    int maxSpawned = 0;
    int minSpawn = 1;
    int maxSpawn = 1;
    // How many to make with `count` of the class alive: one (largest group 1) or a random size,
    // cut so the count stays within the cap.
    int amount(int count) const;
};

class MobSpawn : public MobSpawnBase {  // STAND-IN
public:
    using MobSpawnBase::MobSpawnBase;
    MobSpawn& setMob(const MobClass& mob, int cap, int smallest = 1, int largest = 1);
    std::vector<const MobClass*> classes() const override { return {entry.mobClass}; }
    void spawn(MobsSpawner& spawner, int x, int y) const override;

    MobSpawnEntry entry;
};

// Several classes into one rectangle, each entry in its turn.
class MultipleMobSpawn : public MobSpawnBase {  // STAND-IN
public:
    using MobSpawnBase::MobSpawnBase;
    MultipleMobSpawn& addMob(const MobClass& mob, int cap, int smallest, int largest);
    std::vector<const MobClass*> classes() const override;
    void spawn(MobsSpawner& spawner, int x, int y) const override;

    std::vector<MobSpawnEntry> entries;
};

// The world's ambient spawner: every pass tries its rules in order. It counts the creatures it
// made by class and lowers a count when such a creature leaves the world.
class MobsSpawner {  // STAND-IN: worlds/mobs_spawn/MobsSpawner.h
public:
    static constexpr int SEARCH_MARGIN_TILES = 15;

    explicit MobsSpawner(World& world);
    virtual ~MobsSpawner();
    MobsSpawner(const MobsSpawner&) = delete;
    MobsSpawner& operator=(const MobsSpawner&) = delete;

    MobSpawn& add(double chance, int firstRow, int lastRow);
    MultipleMobSpawn& addMultiple(double chance, int firstRow, int lastRow);
    // Every class named by the rules starts at 0.
    void initSpawnList();
    // One spawn pass; the argument is not used.
    virtual void update(int ms);
    void world_OnCreatureRemoved(CreatureEntity* creature);

    // Makes up to `amount` of the entry's class into the rectangle at (x, y), standing on its
    // bottom edge; returns how many.
    int spawnEntry(const MobSpawnEntry& entry, int x, int y, int width, int height);
    // The top-left tile of a free rectangle for the rule near the view, or false.
    bool findSpot(const MobSpawnBase& rule, int firstSearched, int lastSearched, int& outX, int& outY) const;
    bool spotFits(const MobSpawnBase& rule, int x, int y) const;

    int count(const MobClass& mob) const;
    const std::vector<std::unique_ptr<MobSpawnBase>>& rules() const { return _rules; }

private:
    World& _world;
    Connection _creatureRemoved;
    std::vector<std::unique_ptr<MobSpawnBase>> _rules;
    std::unordered_map<const MobClass*, int> _counts;
    std::unordered_map<const CreatureEntity*, const MobClass*> _spawned;
};

}  // namespace tessaly
