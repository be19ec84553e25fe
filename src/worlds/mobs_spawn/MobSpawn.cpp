/*
 * Holds the conditions of a spawn rule and turns an accepted spot into calls on the spawner. The
 * setters fill a rule and return it for chaining; the spawner then asks for rows, hours, search
 * kind and checkers before it calls spawn. That call comes back to the spawner with the rule's
 * items, and the caps are applied there, not here.
 */
#include "worlds/mobs_spawn/MobSpawn.h"

#include <algorithm>
#include <stdexcept>

#include "worlds/mobs_spawn/MobClass.h"
#include "worlds/mobs_spawn/MobsSpawner.h"
#include "worlds/mobs_spawn/checkers/ISpawnChecker.h"

namespace tessaly {

namespace {

// Equal sizes pass and give a group of fixed size.
void requireGroup(int smallest, int largest) {
    if (smallest > largest) throw std::invalid_argument("a spawn group's smallest size is above its largest");
}

}  // namespace

MobSpawnBase& MobSpawnBase::setSize(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE)
        throw std::invalid_argument("a spawn rectangle is 1 to 5 tiles each way");
    requiredWidth = width;
    requiredHeight = height;
    return *this;
}

MobSpawnBase& MobSpawnBase::setGameTime(double fromHour, double toHour) {
    needCheckGameTime = true;
    // Hours become whole game units with the fraction cut off: 22.5 gives 1350000.
    minGameTime = static_cast<int>(fromHour * HOURS_TO_GAME_TIME);
    maxGameTime = static_cast<int>(toHour * HOURS_TO_GAME_TIME);
    return *this;
}

MobSpawnBase& MobSpawnBase::addChecker(const ISpawnChecker& checker) {
    // Only the address is kept, so the checker must outlive the rule.
    _checkers.push_back(&checker);
    return *this;
}

bool MobSpawnBase::allowsTime(int gameTime) const {
    if (!needCheckGameTime) return true;
    // A window over midnight is the union of two ends. From 18 to 6 the bounds are 1080000 and
    // 360000: 1200000 passes the first test, 100000 the second, and noon, 720000, fails both.
    if (minGameTime > maxGameTime) return gameTime >= minGameTime || gameTime <= maxGameTime;
    return gameTime >= minGameTime && gameTime <= maxGameTime;
}

bool MobSpawnBase::check(const World& world, int x, int y, int width, int height) const {
    // With no checkers the answer is true.
    return std::ranges::all_of(_checkers, [&](const ISpawnChecker* c) { return c->check(world, x, y, width, height); });
}

MobSpawn& MobSpawn::setMob(const MobClass& mob, int cap, int smallest, int largest) {
    requireGroup(smallest, largest);
    // Assigns only the item half of the object, leaving the chance, rows and hours as they were.
    static_cast<MultipleMobSpawnItem&>(*this) = {&mob, cap, smallest, largest};
    return *this;
}

SpawnSearch MobSpawn::search() const { return mobClass && mobClass->isFish() ? SpawnSearch::FISH : SpawnSearch::ONE; }

std::vector<const MobClass*> MobSpawn::classes() const {
    // A rule with no class set names nothing, which keeps a null key out of the counters.
    if (!mobClass) return {};
    return {mobClass};
}

void MobSpawn::spawn(MobsSpawner& spawner, int x, int y) const {
    if (!mobClass) return;
    if (maxSpawn == 1)
        spawner.spawnSingle(*this, x, y, requiredWidth, requiredHeight);
    else
        spawner.spawnGroup(*this, x, y, requiredWidth, requiredHeight);
}

MultipleMobSpawn& MultipleMobSpawn::addMob(const MobClass& mob, int cap, int smallest, int largest) {
    requireGroup(smallest, largest);
    items.push_back({&mob, cap, smallest, largest});
    return *this;
}

std::vector<const MobClass*> MultipleMobSpawn::classes() const {
    std::vector<const MobClass*> out;
    for (const MultipleMobSpawnItem& item : items) out.push_back(item.mobClass);
    return out;
}

void MultipleMobSpawn::spawn(MobsSpawner& spawner, int x, int y) const {
    for (const MultipleMobSpawnItem& item : items) spawner.spawnGroup(item, x, y, requiredWidth, requiredHeight);
}

}  // namespace tessaly
