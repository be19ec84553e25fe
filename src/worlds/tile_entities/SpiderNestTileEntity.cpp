/*
 * Hangs a few randomly drawn creatures in the nest's tiles while it is near the view. The list is
 * drawn once, and each region entry makes a creature for every listed prey that lacks one. While
 * the region is active, the removal signal marks prey that are gone for good; region exit takes
 * the others out of the world but keeps their type and cell for the next entry.
 */
#include "worlds/tile_entities/SpiderNestTileEntity.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "KazruScreen.h"
#include "standin/EarthMobs.h"  // STAND-IN: the prey are the mobs' boxes until the mobs land
#include "worlds/entities/mobs/GnomeEntities.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Tile.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
// Each column and each row occurs once, so no two prey share either.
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
        // HARE_PREY_TYPE has no case of its own and ends here, as a chicken.
        default: return std::make_unique<ChickenEntity>();
    }
}

void SpiderNestTileEntity::drawPrey() {
    // A flag rather than a test for an empty list, so a nest that has lost all its prey does not
    // draw again.
    _drawn = true;
    std::vector<int> free = {0, 1, 2, 3};
    const int count = Random::nextInt(MIN_PREY, MAX_PREY);
    for (int i = 0; i < count; ++i) {
        const int pick = Random::nextInt(0, static_cast<int>(free.size()) - 1);
        const int cell = free[static_cast<size_t>(pick)];
        // Taking the cell out keeps prey apart: pick 1 of {0, 1, 2, 3} is cell 1, and a second
        // pick 1 is then cell 2.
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
    std::erase_if(_preyItems, [](const PreyItem& prey) { return prey.gone; });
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
    _removals = world->creatureRemovedSignal.connect(this, &SpiderNestTileEntity::onCreatureRemoved);
}

void SpiderNestTileEntity::onCreatureRemoved(CreatureEntity* creature) {
    for (PreyItem& prey : _preyItems) {
        if (!prey.mob.is(creature)) continue;
        prey.mob = {};
        // The world lets creatures go that stray far from the view; such a prey hangs again at
        // the next entry. One that died, or was taken near the view, is gone.
        const KazruScreen* view = screen;
        const double margin = World::RADIUS_ENTITIES_UPDATE_IN_PIXELS;
        // Far means that the whole box lies beyond the margin on some side. With no screen nothing
        // is far, so every removed prey counts as gone.
        const bool far = view && (creature->position.x + creature->width < view->x - margin ||
                                  creature->position.x > view->endX + margin ||
                                  creature->position.y + creature->height < view->y - margin ||
                                  creature->position.y > view->endY + margin);
        prey.gone = creature->killed || !far;
    }
}

void SpiderNestTileEntity::regionExit() {
    // Comes first, so that the removals below cannot reach onCreatureRemoved() and be taken for
    // prey lost near the view.
    _removals.disconnect();
    // Runs backwards, so an erase shifts only entries already handled.
    for (size_t i = _preyItems.size(); i-- > 0;) {
        PreyItem& prey = _preyItems[i];
        CreatureEntity* mob = prey.mob.get();
        // One taken in this very step (a cage makes it inactive) is gone as well.
        if (prey.gone || (mob && (mob->killed || !mob->active))) {
            _preyItems.erase(_preyItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        prey.mob = {};
        if (mob && world) world->removeCreature(mob);
    }
}

// The creatures stay in the world, freed of their web. _drawn stays set, so this nest draws no new
// prey.
void SpiderNestTileEntity::remove() {
    _removals.disconnect();
    for (PreyItem& prey : _preyItems)
        if (CreatureEntity* mob = prey.mob.get()) mob->removeAllBuffs();
    _preyItems.clear();
}

}  // namespace tessaly
