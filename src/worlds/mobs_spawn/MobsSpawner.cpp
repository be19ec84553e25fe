/*
 * Runs the spawn rules against the world and keeps count of the creatures they made. Each pass
 * rebuilds the windows from the current view, then takes a rule through its filters, the position
 * search and the rectangle tests before the rule calls back into spawnSingle or spawnGroup. Both
 * end in spawnMobs, which raises the class counter and records a handle. The world's removal
 * signal lowers the counter again, which frees room under the cap.
 */
#include "worlds/mobs_spawn/MobsSpawner.h"

#include <algorithm>

#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

MobsSpawner::MobsSpawner(World& world)
    : _world(world),
      _creatureRemoved(world.creatureRemovedSignal.connect(this, &MobsSpawner::onCreatureRemoved)),
      _spawnPosition(world) {}

MobsSpawner::~MobsSpawner() = default;

MobSpawn& MobsSpawner::add(double probability, int firstRow, int lastRow) {
    // Rules are held by pointer, so the returned reference stays valid while the list grows.
    auto& rule = _spawnList.emplace_back(std::make_unique<MobSpawn>(probability, firstRow, lastRow));
    return static_cast<MobSpawn&>(*rule);
}

MultipleMobSpawn& MobsSpawner::addMultiple(double probability, int firstRow, int lastRow) {
    auto& rule = _spawnList.emplace_back(std::make_unique<MultipleMobSpawn>(probability, firstRow, lastRow));
    return static_cast<MultipleMobSpawn&>(*rule);
}

// Call it before the first pass: it zeroes the counters but leaves the record of spawned creatures
// alone.
void MobsSpawner::initSpawnList() {
    for (const auto& rule : _spawnList)
        for (const MobClass* mob : rule->classes()) _spawnedCounter[mob] = 0;
}

int MobsSpawner::count(const MobClass& mob) const {
    auto found = _spawnedCounter.find(&mob);
    return found == _spawnedCounter.end() ? 0 : found->second;
}

void MobsSpawner::update(int /*ms*/) {
    // Must precede the loop, since the row test below reads the limits it sets.
    _spawnPosition.init();
    for (const auto& rule : _spawnList) {
        if (!rule->overlapsRows(_spawnPosition.minSpawnY, _spawnPosition.maxSpawnY)) continue;
        if (!rule->allowsTime(_world.gameTime)) continue;
        // The chance is drawn before the search, so most of the tile scanning is spared for
        // unlikely rules.
        if (!Random::nextBool(rule->probability)) continue;
        if (!_spawnPosition.find(*rule, rule->search())) continue;
        const int x = _spawnPosition.resultX, y = _spawnPosition.resultY;
        if (accepts(*rule, x, y)) rule->spawn(*this, x, y);
    }
}

// The position search guarantees ground and distance, not free space; a fish's rectangle in
// particular has had no block test until here.
bool MobsSpawner::accepts(const MobSpawnBase& rule, int x, int y) const {
    const int w = rule.requiredWidth, h = rule.requiredHeight;
    return !_world.hasHardBlocks(x, y, w, h) && !_world.hasHouseWalls(x, y, w, h) && rule.check(_world, x, y, w, h);
}

int MobsSpawner::spawnSingle(const MultipleMobSpawnItem& what, int x, int y, int width, int height) {
    // The item must have a class; MobSpawn::spawn returns early without one.
    if (!what.mobClass->ready() || count(*what.mobClass) >= what.maxSpawned) return 0;
    return spawnMobs(*what.mobClass, 1, x, y, width, height);
}

int MobsSpawner::spawnGroup(const MultipleMobSpawnItem& what, int x, int y, int width, int height) {
    const int alive = count(*what.mobClass);
    if (!what.mobClass->ready() || alive >= what.maxSpawned) return 0;
    // With a cap of 10, 8 alive and a draw of 4, only 2 are made.
    const int amount = std::min(Random::nextInt(what.minSpawn, what.maxSpawn), what.maxSpawned - alive);
    return spawnMobs(*what.mobClass, amount, x, y, width, height);
}

int MobsSpawner::spawnMobs(const MobClass& mob, int amount, int x, int y, int width, int height) {
    // Tiles become world units here. A creature wider than the rectangle leaves no range to draw
    // from and is put at its left edge.
    const int x0 = x * Tile::SIZE, x1 = (x + width) * Tile::SIZE, bottom = (y + height) * Tile::SIZE;
    int made = 0;
    for (; made < amount; ++made) {
        std::unique_ptr<CreatureEntity> creature = mob.create();
        if (!creature) break;
        // Members of a group share the ground line and differ only in x.
        const int left = x0 + Random::nextInt(0, std::max(0, x1 - creature->width - x0));
        creature->setPosition(left, bottom - creature->height);
        // The handle must be taken before the move below, which leaves the pointer empty.
        _spawnedMobs.push_back({Handle<CreatureEntity>(creature.get()), &mob});
        ++_spawnedCounter[&mob];
        _world.addCreature(std::move(creature));
    }
    return made;
}

void MobsSpawner::onCreatureRemoved(CreatureEntity* creature) {
    auto found = std::ranges::find_if(_spawnedMobs, [creature](const Spawned& s) { return s.creature.is(creature); });
    // Creatures that this spawner did not make are reported too and must not touch the counters.
    if (found == _spawnedMobs.end()) return;
    --_spawnedCounter[found->mobClass];
    _spawnedMobs.erase(found);
}

}  // namespace tessaly
