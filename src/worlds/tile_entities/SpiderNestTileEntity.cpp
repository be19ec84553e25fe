#include "worlds/tile_entities/SpiderNestTileEntity.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "standin/EarthMobs.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Tile.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
constexpr int CELLS[4][2] = {{1, 0}, {0, 2}, {2, 3}, {3, 1}};
constexpr int MIN_PREY = 2;
constexpr int MAX_PREY = 3;
// A web that never wears off.
constexpr int FOREVER = std::numeric_limits<int>::max();
}  // namespace

std::unique_ptr<CreatureEntity> SpiderNestTileEntity::makePrey(int type) {
    switch (type) {
        case GNOME_PREY_TYPE: return std::make_unique<GnomeMinerEntity>();
        case AGNOME_PREY_TYPE: return std::make_unique<SheepEntity>();
        default: return std::make_unique<ChickenEntity>();
    }
}

void SpiderNestTileEntity::drawPrey() {
    _drawn = true;
    std::vector<int> free = {0, 1, 2, 3};
    const int count = Random::nextInt(MIN_PREY, MAX_PREY);
    for (int i = 0; i < count; ++i) {
        const int pick = Random::nextInt(0, static_cast<int>(free.size()) - 1);
        const int cell = free[static_cast<size_t>(pick)];
        free.erase(free.begin() + pick);
        PreyItem prey;
        prey.type = Random::nextInt(HARE_PREY_TYPE, AGNOME_PREY_TYPE);
        prey.x = CELLS[cell][0];
        prey.y = CELLS[cell][1];
        _preyItems.push_back(prey);
    }
}

void SpiderNestTileEntity::regionEnter() {
    if (!_drawn) drawPrey();
    if (!world) return;
    for (PreyItem& prey : _preyItems) {
        if (prey.mob) continue;
        std::unique_ptr<CreatureEntity> mob = makePrey(prey.type);
        const double px = (x + prey.x) * Tile::SIZE + Tile::HALF_SIZE - mob->width / 2.0;
        const double py = (y + prey.y) * Tile::SIZE + Tile::HALF_SIZE - mob->height / 2.0;
        mob->setPosition(std::trunc(px), std::trunc(py));
        mob->type = CreatureEntity::GHOST_TYPE;
        if (Buff::strongWeb) mob->addBuff(*Buff::strongWeb, FOREVER);
        prey.mob = world->addCreature(std::move(mob));
    }
}

void SpiderNestTileEntity::regionExit() {
    for (size_t i = _preyItems.size(); i-- > 0;) {
        CreatureEntity* mob = _preyItems[i].mob.get();
        // A prey that died, or that the world let go of while it hung here (taken by a cage, or
        // killed and cleared already), is gone for good; the world removes nothing twice.
        if (!mob || mob->killed || !mob->alive) {
            _preyItems.erase(_preyItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _preyItems[i].mob = {};
        if (world) world->removeCreature(mob);
    }
}

void SpiderNestTileEntity::remove() {
    for (PreyItem& prey : _preyItems)
        if (CreatureEntity* mob = prey.mob.get()) mob->removeAllBuffs();
    _preyItems.clear();
}

}  // namespace tessaly
