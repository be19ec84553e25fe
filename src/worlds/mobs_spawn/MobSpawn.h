#pragma once
// The spawn rules: where, when and how likely a rule tries, and what it makes.

#include <vector>

namespace tessaly {

class ISpawnChecker;
class MobClass;
class MobsSpawner;
class World;

// What a rule asks of the position search: open water for the fish, ground for the rest.
enum class SpawnSearch { FISH, ONE, MULTI };

// What every rule has. Rows and columns in tiles, times in game units since midnight.
class MobSpawnBase {
public:
    static constexpr int HOURS_TO_GAME_TIME = 60 * 1000;
    // The narrowest window the position search draws from: a larger rectangle leaves it no room.
    static constexpr int MAX_SIZE = 5;

    MobSpawnBase(double chance, int firstRow, int lastRow) : probability(chance), begY(firstRow), endY(lastRow) {}
    virtual ~MobSpawnBase() = default;
    MobSpawnBase(const MobSpawnBase&) = delete;
    MobSpawnBase& operator=(const MobSpawnBase&) = delete;

    // 1 to MAX_SIZE tiles each way; any other size throws std::invalid_argument.
    MobSpawnBase& setSize(int width, int height);
    // Hours may be fractional; a start later than the end wraps over midnight.
    MobSpawnBase& setGameTime(double fromHour, double toHour);
    MobSpawnBase& addChecker(const ISpawnChecker& checker);

    // Inclusive at both ends.
    bool allowsTime(int gameTime) const;
    // Whether the rule takes part in a pass that may search these rows.
    bool overlapsRows(int firstSearched, int lastSearched) const { return begY < lastSearched && endY > firstSearched; }
    // Every checker in the order added, stopping at the first refusal.
    bool check(const World& world, int x, int y, int width, int height) const;

    virtual SpawnSearch search() const = 0;
    // Every class the rule names, for the spawner's counters.
    virtual std::vector<const MobClass*> classes() const = 0;
    // Makes the rule's creatures into its rectangle at the top-left tile (x, y).
    virtual void spawn(MobsSpawner& spawner, int x, int y) const = 0;

    double probability;
    int begY;
    int endY;
    int requiredWidth = 1;
    int requiredHeight = 1;
    bool needCheckGameTime = false;
    int minGameTime = 0;
    int maxGameTime = 0;

protected:
    std::vector<const ISpawnChecker*> _checkers;
};

// One class with its cap and group size (both ends included).
struct MultipleMobSpawnItem {
    const MobClass* mobClass = nullptr;
    int maxSpawned = 0;
    int minSpawn = 1;
    int maxSpawn = 1;
};

// One class into the rectangle: the rule is its own single item.
class MobSpawn final : public MobSpawnBase, public MultipleMobSpawnItem {
public:
    using MobSpawnBase::MobSpawnBase;
    // A group whose smallest size is above its largest throws std::invalid_argument.
    MobSpawn& setMob(const MobClass& mob, int cap, int smallest = 1, int largest = 1);

    SpawnSearch search() const override;
    std::vector<const MobClass*> classes() const override;
    void spawn(MobsSpawner& spawner, int x, int y) const override;
};

// Several classes into one rectangle, each item in its turn.
class MultipleMobSpawn final : public MobSpawnBase {
public:
    using MobSpawnBase::MobSpawnBase;
    // A group whose smallest size is above its largest throws std::invalid_argument.
    MultipleMobSpawn& addMob(const MobClass& mob, int cap, int smallest, int largest);

    SpawnSearch search() const override { return SpawnSearch::MULTI; }
    std::vector<const MobClass*> classes() const override;
    void spawn(MobsSpawner& spawner, int x, int y) const override;

    std::vector<MultipleMobSpawnItem> items;
};

}  // namespace tessaly
