/*
 * Digs houses of one to three stacked storeys into underground stone, one house per call. Random
 * sites are drawn until the checkers of all storeys of the next house accept one; then the storeys
 * are stamped and the counter for that kind goes up. The counters choose the next kind, so they
 * must match what was built. The remaining methods are callbacks run during stamping, which add
 * chests, shafts, tunnels, growth and spawners around the house.
 */
#include "worlds/generators/GnomeHouseGenerator.h"

#include <utility>

#include <string>

#include "utils/Random.h"
#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {
// The cast is unchecked, so pass only items that really are BlockItems.
BlockItem* blockItem(Item* item) { return static_cast<BlockItem*>(item); }
}  // namespace

GnomeHouseGenerator::GnomeHouseGenerator(World& w, int smallTotal, int mediumTotal, int bigTotal, int secondOffset,
                                         int thirdOffset)
    : StructureGenerator(w), _smallHouseTotal(smallTotal), _mediumHouseTotal(mediumTotal), _bigHouseTotal(bigTotal),
      _offsets{0, secondOffset, thirdOffset} {}

// The checker is bound after the move, on the member that will be used, not on the parameter.
StoneStoreysHouseGenerator::StoneStoreysHouseGenerator(World& w, int smallTotal, int mediumTotal, int bigTotal,
                                                       int secondOffset, int thirdOffset, Storey firstStorey)
    : GnomeHouseGenerator(w, smallTotal, mediumTotal, bigTotal, secondOffset, thirdOffset),
      first(std::move(firstStorey)),
      second(stoneSecondStorey()),
      third(stoneThirdStorey()) {
    bindChecker(first);
}

// Kinds come strictly in order: totals of 2, 0 and 1 give two single storeys, one house of three,
// then an empty list. The pointers refer to the caller's storeys, which must outlive the result.
std::vector<const GnomeHouseGenerator::Storey*> GnomeHouseGenerator::storeysByKind(const Storey& first,
                                                                                 const Storey& second,
                                                                                 const Storey& third) const {
    if (isSmallNext()) return {&first};
    if (isMediumNext()) return {&first, &second};
    if (isBigNext()) return {&first, &second, &third};
    return {};
}

void GnomeHouseGenerator::bindChecker(Storey& storey) {
    storey.checkerTemplate.tiles.setCanPlaceTileCallback(
        [this](int x, int y, char symbol) { return onCanPlaceTile(x, y, symbol); });
}

void GnomeHouseGenerator::generate() {
    drawUntil(MAX_TRIES, "unbroken stone for a gnome house", [&] {
        const int x = Random::nextInt(20, world.tilesX - 20);
        const int y = Random::nextInt(BEG_Y, END_Y);
        if (storeysOfNextHouse().empty()) throw GenerationError("Достигнут предел домов гномов.");
        // A random value is used up here only by passes that mirror at all.
        const bool mirrored = drawsMirror() && Random::nextBool();
        return addHouse(x, y, mirrored);
    });
}

bool GnomeHouseGenerator::addHouse(int x, int y, bool mirrored) {
    const std::vector<const Storey*> storeys = storeysOfNextHouse();
    if (storeys.empty()) throw GenerationError("Достигнут предел домов гномов.");
    // Every storey is tested before any is stamped, so a refused site leaves the world as it was.
    for (size_t i = 0; i < storeys.size(); ++i)
        if (!storeys[i]->checkerTemplate.tiles.canPlace(x, y + _offsets[i], world, mirrored)) return false;
    // Top to bottom matters: storeys overlap, and the lower one has to overwrite the floor above
    // it to open its hatch.
    for (size_t i = 0; i < storeys.size(); ++i) {
        const Storey& s = *storeys[i];
        TemplateLayers{.cleaner = &s.cleanerTemplate.tiles,
                       .walls = &s.wallsTemplate.tiles,
                       .blocks = &s.blocksTemplate.tiles,
                       .top = &s.topBlocksTemplate.tiles}
            .stamp(x, y + _offsets[i], world, mirrored);
    }
    // The kind is told from the number of storeys, so a list must hold one, two or three; there
    // are only three offsets.
    ++(storeys.size() == 1 ? _smallHouseCount : storeys.size() == 2 ? _mediumHouseCount : _bigHouseCount);
    return true;
}

bool GnomeHouseGenerator::onCanPlaceTile(int x, int y, char symbol) const {
    // The bounds test comes first because tileAt has none. Other signs accept any material, as
    // long as nothing is built there.
    if (symbol == TilesTemplate::SOLID) return world.inside(x, y) && world.tileAt(x, y).blockId() == Block::STONE->id;
    return !generator->hasConstructionTile(x, y);
}

void GnomeHouseGenerator::addChest(int x, int y, bool supported) {
    if (supported) {
        // Half of the supported chests are left out, bricks included; unsupported ones are always
        // placed.
        if (Random::nextBool()) return;
        generator->fillRegion_Item(x, y + 1, 2, 1, *blockItem(Item::STONE_BRICK));
    }
    StructureGenerator::addChest(Item::CHEST, x, y, Direction::LEFT);
}

// Climbs from the row above y until a cell holds neither block nor liquid. If row 197 is open and
// y is 200, ladders go in at 199 and 198. Gaps beside the shaft are closed with stone.
void GnomeHouseGenerator::addDoorAndChannel(int x, int y) {
    for (int ty = y - 1; ty >= 0; --ty) {
        const Tile& t = cell(x, ty);
        if (t.blockId() == 0 && t.liquidId() == 0) return;
        // Through the world's removal: whatever stood there goes whole, a chest with its tile
        // entity, so nothing registered is left pointing at it.
        generator->removeBlock(x, ty);
        world.removeLiquid(x, ty);
        world.setWall(x, ty, *Wall::METAL);
        world.setBlock(x, ty, *Block::IRON_LADDER);
        for (int side : {x - 1, x + 1})
            if (world.inside(side, ty) && world.tileAt(side, ty).blockId() == 0) world.setBlock(side, ty, *Block::STONE);
    }
}

void GnomeHouseGenerator::addChannel(int x, int y, int direction, bool plug, const Wall& wall1, const Wall& wall2) {
    for (int tx = x + direction; world.inside(tx, y); tx += direction) {
        if (generator->hasConstructionTile(tx, y)) {
            if (plug) {
                // The bricks fill the three cells just dug: meeting a construction at column 100
                // gives 97 to 99 going right, 101 to 103 going left.
                const int from = direction > 0 ? tx - 3 : tx + 1;
                generator->fillRegion_Items(from, y, 3, 1,
                                            {{blockItem(Item::STONE_BRICK), 0.5}, {blockItem(Item::MOSS_STONE_BRICK), 1}});
            }
            return;
        }
        const Tile& t = world.tileAt(tx, y);
        if (t.blockId() == 0 && t.liquidId() == 0) {
            if (!plug && world.inside(tx, y - 1) && world.tileAt(tx, y - 1).blockId() != 0) generator->removeBlock(tx, y - 1);
            return;
        }
        for (int ty : {y, y - 1}) {
            cell(tx, ty);
            generator->removeBlock(tx, ty);
            world.removeLiquid(tx, ty);
            world.setWall(tx, ty, Random::nextBool() ? wall1 : wall2);
        }
        // Closes holes in the ceiling and floor so the tunnel stays sealed through caves.
        for (int ty : {y - 2, y + 1})
            if (world.inside(tx, ty) && world.tileAt(tx, ty).blockId() == 0) world.setBlock(tx, ty, *Block::STONE);
        if (Random::probability() < 0.07) {
            // The skulls are drawn only when the web fails, so their real chance is 0.93 * 0.05,
            // about 4.7%.
            blockItem(Item::WEB)->setItem(tx, y);
        } else if (Random::probability() < 0.05) {
            blockItem(Item::SKULLS)->setItem(tx, y);
        }
    }
}

// Fills only empty cells. On hard ground the odds are 6% mushroom, 47% skulls and about 4.7% web;
// elsewhere only the 10% web remains.
void GnomeHouseGenerator::addWebOrPeresvet(int x, int y) {
    if (cell(x, y).blockId() != 0) return;
    if (world.hasHardBlock(x, y + 1)) {
        if (Random::probability() < 0.06) {
            blockItem(Item::WITCHES_MUSHROOM)->setItem(x, y);
            return;
        }
        if (Random::probability() < 0.5) {
            blockItem(Item::SKULLS)->setItem(x, y);
            return;
        }
    }
    if (Random::probability() < 0.1) blockItem(Item::WEB)->setItem(x, y);
}

void GnomeHouseGenerator::addUniqueMob(int x, int y) {
    // Called for its bounds test; the tile itself isn't needed.
    cell(x, y);
    world.addMultipleUniqueMobSpawn(x, y, TileEntity::BIG_SPIDER_TYPE);
}

void GnomeHouseGenerator::addCivilianWarriorMob(int x, int y) { addSingleSpawn(x, y, TileEntity::GNOME_WARRIOR_TYPE); }

}  // namespace tessaly
