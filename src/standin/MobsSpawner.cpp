// STAND-IN bodies of the ambient spawner; they go with it.
#include "standin/MobsSpawner.h"

#include <algorithm>

#include "GameComponent.h"
#include "KazruScreen.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

namespace {

bool withWater(const World& world, int x, int y, int w, int h) { return world.hasLiquids(x, y, w, h); }

// Looks only at the row just below the rectangle. Tiles outside the world, empty tiles and blocks
// that are not hard pass too, so this rejects wrong ground but does not prove that there is
// ground; findSpot tests that.
bool onEarth(const World& world, int x, int y, int w, int h) {
    for (int i = x; i < x + w; ++i) {
        const Block* block = world.inside(i, y + h) ? world.blockAt(i, y + h) : nullptr;
        if (!block || !block->hard || block == Block::GRASS || block == Block::DIRT) continue;
        return false;
    }
    return true;
}

bool withoutWalls(const World& world, int x, int y, int w, int h) { return world.onlyEmptyWalls(x, y, w, h); }

}  // namespace

const SpawnChecker SpawnChecker::WITH_WATER{withWater};
const SpawnChecker SpawnChecker::ON_EARTH{onEarth};
const SpawnChecker SpawnChecker::WITHOUT_WALLS{withoutWalls};

MobSpawnBase& MobSpawnBase::setSize(int width, int height) {
    requiredWidth = width;
    requiredHeight = height;
    return *this;
}

MobSpawnBase& MobSpawnBase::setGameTime(int fromHour, int toHour) {
    needCheckGameTime = true;
    minGameTime = fromHour * HOURS_TO_GAME_TIME;
    maxGameTime = toHour * HOURS_TO_GAME_TIME;
    return *this;
}

// Keeps only the address, so the checker must outlive the rule, as the static ones do.
MobSpawnBase& MobSpawnBase::addChecker(const SpawnChecker& checker) {
    checkers.push_back(&checker);
    return *this;
}

// A window from 20 to 4 is stored as 1200000 to 240000. Its start is above its end, so 1300000 and
// 100000 both pass, while 600000 does not.
bool MobSpawnBase::allowsTime(int gameTime) const {
    if (!needCheckGameTime) return true;
    if (minGameTime <= maxGameTime) return gameTime >= minGameTime && gameTime <= maxGameTime;
    return gameTime >= minGameTime || gameTime <= maxGameTime;
}

bool MobSpawnBase::checkersPass(const World& world, int x, int y) const {
    return std::all_of(checkers.begin(), checkers.end(),
                       [&](const SpawnChecker* c) { return c->passes(world, x, y, requiredWidth, requiredHeight); });
}

// With a cap of 5, 3 alive and a drawn group of 4, the room is 2 and so is the answer. A largest
// group of 1 or less gives 1 without a draw, whatever the smallest is.
int MobSpawnEntry::amount(int count) const {
    const int room = maxSpawned - count;
    if (room <= 0) return 0;
    if (maxSpawn <= 1) return 1;
    return std::min(room, Random::nextInt(minSpawn, maxSpawn));
}

MobSpawn& MobSpawn::setMob(const MobClass& mob, int cap, int smallest, int largest) {
    entry = {&mob, cap, smallest, largest};
    return *this;
}

void MobSpawn::spawn(MobsSpawner& spawner, int x, int y) const {
    spawner.spawnEntry(entry, x, y, requiredWidth, requiredHeight);
}

MultipleMobSpawn& MultipleMobSpawn::addMob(const MobClass& mob, int cap, int smallest, int largest) {
    entries.push_back({&mob, cap, smallest, largest});
    return *this;
}

std::vector<const MobClass*> MultipleMobSpawn::classes() const {
    std::vector<const MobClass*> out;
    for (const auto& e : entries) out.push_back(e.mobClass);
    return out;
}

// Each entry is weighed against its own class count, so one class at its cap does not hold back
// the others.
void MultipleMobSpawn::spawn(MobsSpawner& spawner, int x, int y) const {
    for (const auto& e : entries) spawner.spawnEntry(e, x, y, requiredWidth, requiredHeight);
}

MobsSpawner::MobsSpawner(World& world)
    : _world(world), _creatureRemoved(world.creatureRemovedSignal.connect(this, &MobsSpawner::world_OnCreatureRemoved)) {}

MobsSpawner::~MobsSpawner() = default;

// The returned reference stays valid as more rules are added: the list may move its pointers, but
// the rule itself stays where it is on the heap.
MobSpawn& MobsSpawner::add(double chance, int firstRow, int lastRow) {
    auto rule = std::make_unique<MobSpawn>(chance, firstRow, lastRow);
    MobSpawn& kept = *rule;
    _rules.push_back(std::move(rule));
    return kept;
}

MultipleMobSpawn& MobsSpawner::addMultiple(double chance, int firstRow, int lastRow) {
    auto rule = std::make_unique<MultipleMobSpawn>(chance, firstRow, lastRow);
    MultipleMobSpawn& kept = *rule;
    _rules.push_back(std::move(rule));
    return kept;
}

// Counts are keyed by the descriptor's address, and mobClass gives one descriptor per type. Two
// rules that name the same class therefore share one count, and both caps are measured against it.
void MobsSpawner::initSpawnList() {
    for (const auto& rule : _rules)
        for (const MobClass* mob : rule->classes()) _counts[mob] = 0;
}

int MobsSpawner::count(const MobClass& mob) const {
    auto found = _counts.find(&mob);
    return found == _counts.end() ? 0 : found->second;
}

// Creatures the spawner did not make are not in the map and change no count. The entry must go
// with the creature, or a later one at the same address could be taken for it.
void MobsSpawner::world_OnCreatureRemoved(CreatureEntity* creature) {
    auto found = _spawned.find(creature);
    if (found == _spawned.end()) return;
    --_counts[found->second];
    _spawned.erase(found);
}

// The amount is settled once, before the count starts to grow in the loop. A rectangle at row 10
// with height 2 has its bottom edge at 12 * Tile::SIZE; taking off the mob's pixel height puts its
// feet there. The column is drawn anew for each mob, so a group spreads over the width.
int MobsSpawner::spawnEntry(const MobSpawnEntry& entry, int x, int y, int width, int height) {
    const int amount = entry.amount(count(*entry.mobClass));
    for (int i = 0; i < amount; ++i) {
        std::unique_ptr<MobEntity> mob = entry.mobClass->make();
        const int column = x + Random::nextInt(0, width - 1);
        mob->position = {double(column * Tile::SIZE), double((y + height) * Tile::SIZE - mob->height)};
        // The maker leaves the mob at (0, 0), so its centre has to be moved along with its
        // position before the world receives it.
        mob->center = {mob->position.x + mob->width * 0.5, mob->position.y + mob->height * 0.5};
        MobEntity* made = _world.addCreature(std::move(mob));
        _spawned[made] = entry.mobClass;
        ++_counts[entry.mobClass];
    }
    return amount;
}

bool MobsSpawner::spotFits(const MobSpawnBase& rule, int x, int y) const {
    const int w = rule.requiredWidth, h = rule.requiredHeight;
    // The second corner is taken one row below the rectangle, so a spot on the world's last row,
    // with no ground row under it, is refused.
    if (!_world.inside(x, y) || !_world.inside(x + w - 1, y + h)) return false;
    if (_world.hasHardBlocks(x, y, w, h) || _world.hasHouseWalls(x, y, w, h)) return false;
    return rule.checkersPass(_world, x, y);
}

// Draws one column and a starting row, then walks down to the first row with support. There is no
// second column and no retry, so a rule can win its chance and still spawn nothing in this pass.
bool MobsSpawner::findSpot(const MobSpawnBase& rule, int firstSearched, int lastSearched, int& outX, int& outY) const {
    // Just beyond the left or the right edge of the view, so nothing appears in sight.
    const int viewLeft = GameComponent::screen ? GameComponent::screen->tileX : 0;
    const int viewRight = GameComponent::screen ? GameComponent::screen->endTileX : KazruScreen::WIDTH_IN_TILES;
    const bool left = Random::nextBool();
    // With the view's left edge at 100, a width of 2 and a draw of 1, x is 97 and the rectangle
    // covers columns 97 and 98, wholly outside the view.
    const int x = left ? viewLeft - rule.requiredWidth - Random::nextInt(1, SEARCH_MARGIN_TILES)
                       : viewRight + Random::nextInt(1, SEARCH_MARGIN_TILES);
    const int top = std::max(rule.begY, firstSearched);
    const int bottom = std::min(rule.endY, lastSearched);
    if (top > bottom) return false;
    // Only a rule with a single class can search in water; a rule with several is placed on the
    // ground, whatever its classes say.
    const bool water = rule.classes().size() == 1 && rule.classes().front()->inWater;
    for (int row = Random::nextInt(top, bottom); row <= bottom; ++row) {
        // The row is the rectangle's lowest one: row 20 with height 2 gives y 19, and the ground
        // is looked for in row 21.
        const int y = row - rule.requiredHeight + 1;
        if (water) {
            if (!_world.onlyLiquids(x, y, rule.requiredWidth, rule.requiredHeight, Liquids::WATER_ID)) continue;
        } else if (!_world.hasHardBlocks(x, row + 1, rule.requiredWidth, 1)) {
            continue;
        }
        // The first supported row decides. If it does not fit, the search ends instead of going on
        // into caves further down.
        if (!spotFits(rule, x, y)) return false;
        outX = x;
        outY = y;
        return true;
    }
    return false;
}

// The row and time tests come before the chance, so rules that cannot apply use up no random draw.
// Caps are not looked at here but in spawnEntry, after the search. A rule's creatures are counted
// at once, so later rules in the same pass already see them.
void MobsSpawner::update(int /*ms*/) {
    const int viewTop = GameComponent::screen ? GameComponent::screen->tileY : 0;
    const int viewBottom = GameComponent::screen ? GameComponent::screen->endTileY : KazruScreen::HEIGHT_IN_TILES;
    const int firstSearched = viewTop - SEARCH_MARGIN_TILES;
    const int lastSearched = viewBottom + SEARCH_MARGIN_TILES;
    for (const auto& rule : _rules) {
        if (!rule->overlapsRows(firstSearched, lastSearched) || !rule->allowsTime(_world.gameTime)) continue;
        if (!Random::nextBool(rule->probability)) continue;
        int x = 0, y = 0;
        if (findSpot(*rule, firstSearched, lastSearched, x, y)) rule->spawn(*this, x, y);
    }
}

}  // namespace tessaly
