/*
 * Runs the slow life of ground and plants: grass that spreads or dies back, sand that falls,
 * mushrooms that cluster, and what grass and flowers drop. The constructors of the moving kinds
 * set needUpdate, and the world then calls update with a tile's position, from which they change
 * that tile or its neighbours through the world. One object serves all tiles of its kind, so
 * position and tile come in as arguments. Rows count downwards, so y - 1 is the tile above.
 * Flowers instead share a static table filled in order of construction.
 */
#include "worlds/blocks/GrassBlocks.h"

#include <algorithm>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

GrassBlock::GrassBlock(int id, int material) : Block(id, material) { needUpdate = true; }

// A plate counts only when it lies in the lower half and so touches the grass: data 0x40 does,
// 0x60 does not. The cast also accepts SlidingPlateOnBlock, but not the retracted plate, which is
// no PlateBlock.
bool GrassBlock::smothers(const World& w, int x, int y) {
    const Tile& t = w.tileAt(x, y);
    if (t.liquidId() != 0) return true;
    const Block* b = w.blockAt(x, y);
    if (!b) return false;
    if (b->hard && b->solid) return true;
    return dynamic_cast<const PlateBlock*>(b) && PlateBlock::isBottom(t.blockData());
}

void GrassBlock::update(int x, int y, Tile&) {
    // The row test comes first because the top row has no tile above it. The return matters: the
    // tile is dirt by then and must not spread or sprout.
    if (y > 0 && smothers(*world, x, y - 1)) {
        world->setBlock(x, y, *Block::DIRT);
        return;
    }
    if (Random::probability() < CHANCE_SPREAD) spread(x, y);
    sprout(x, y);
}

// Makes four independent tries, each of which may turn a tile, so one call can plant several. Only
// dirt is replaced, and its own column is skipped.
void GrassBlock::spread(int x, int y) {
    World& w = *world;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int tx = x + Random::nextInt(-1, 1);
        const int dy = Random::nextInt(0, 3) - 2;
        const int ty = y + dy;
        if (tx == x || !w.inside(tx, ty)) continue;
        if (!w.hasBlock(tx, ty, *Block::DIRT)) continue;
        // The same test as in update, as covered dirt turned to grass would go back to dirt at its
        // next update.
        if (ty > 0 && smothers(w, tx, ty - 1)) continue;
        // Two rows up the grass climbs only along dirt.
        if (dy == -2 && !w.hasBlock(tx, ty + 1, *Block::DIRT)) continue;
        w.setBlock(tx, ty, *Block::GRASS, 0);
    }
}

// Each roll happens only if the ones before it failed. Together the four chances come to about
// 0.00997, so open grass sprouts on roughly one update in 100.
void GrassBlock::sprout(int x, int y) {
    World& w = *world;
    if (y <= 0 || !w.hasEmptyBlock(x, y - 1) || w.hasOpaqueWall(x, y - 1)) return;
    const Block* plant = nullptr;
    if (Random::probability() < CHANCE_YELLOW_MUSHROOM) {
        plant = Block::GELINEYA;
    } else if (Random::probability() < CHANCE_BLUE_MUSHROOM) {
        plant = Block::BLUE_MUSHROOM;
    } else if (Random::probability() < CHANCE_TALL_GRASS) {
        plant = Block::TALL_GRASS;
    } else if (Random::probability() < CHANCE_FLOWER) {
        // A flower is placed through its item rather than by setBlock. The cast gives null for an
        // absent item or one that is no BlockItem, and then nothing grows.
        auto* flower = dynamic_cast<BlockItem*>(Random::nextBool() ? Item::ROSE : Item::TULPAN);
        if (flower) flower->setItem(x, y - 1);
        return;
    }
    if (plant) w.setBlock(x, y - 1, *plant, 0);
}

Item* GrassBlock::getDroppedItem(int, int) const { return Item::DIRT; }

int TallGrassBlock::getDroppedItemCount(int) const { return 0; }
Item* TallGrassBlock::getDroppedItem(int, int) const { return nullptr; }

// The counter advances even past the table's 32 places; a flower beyond them keeps its number but
// getFlower cannot find it. Changing the order of construction changes what saved seedlings grow
// into.
FlowerBlock::FlowerBlock(int id, int material) : Block(id, material), flowerType(_currentFlowerIndex++) {
    if (flowerType < MAX_FLOWERS) _flowers[static_cast<size_t>(flowerType)] = this;
}

// Numbering restarts only when the whole table is empty. With flowers 0, 1 and 2 built, replacing
// just flower 1 gives the new one number 3, so an old catalogue must be gone before the next is
// built.
FlowerBlock::~FlowerBlock() {
    if (flowerType < MAX_FLOWERS) _flowers[static_cast<size_t>(flowerType)] = nullptr;
    // A rebuilt catalogue numbers its flowers from 0 again, as saved seedlings expect.
    if (std::all_of(_flowers.begin(), _flowers.end(), [](const FlowerBlock* f) { return !f; })) _currentFlowerIndex = 0;
}

FlowerBlock* FlowerBlock::getFlower(int type) {
    return type >= 0 && type < MAX_FLOWERS ? _flowers[static_cast<size_t>(type)] : nullptr;
}

int FlowerBlock::getDroppedItemCount(int) const { return 2; }

// Index 2 is the seed and any other index the flower's own item, so a caller gets both by counting
// its drops 1 and 2.
Item* FlowerBlock::getDroppedItem(int, int index) const {
    if (index != 2) return item;
    // Without the null test, a flower that has no item would match Item::ROSE whenever that is
    // null too.
    if (item && item == Item::ROSE) return Item::ROSE_SEED;
    if (item && item == Item::TULPAN) return Item::TULPAN_SEED;
    if (item && item == Item::LETOCH) return Item::LETOCH_SEED;
    return nullptr;
}

SandBlock::SandBlock(int id, int material) : Block(id, material) { needUpdate = true; }

// Sand rests on the bottom row and on any block not marked unstable. Liquid is not looked at, so
// it does not stop the fall.
void SandBlock::update(int x, int y, Tile& tile) {
    World& w = *world;
    if (y + 1 >= w.tilesY) return;
    const Block* below = w.blockAt(x, y + 1);
    if (below && !below->unstable) return;
    if (below) {
        // What gives way is removed before the sand moves in, through its item if it has one,
        // which gets the data of that tile and not of the sand's.
        if (below->item) below->item->removeItem(x, y + 1, w.tileAt(x, y + 1).blockData());
        else w.removeBlock(x, y + 1, below);
    }
    if (item) {
        item->removeItem(x, y, tile.blockData(), false);
        item->setItem(x, y + 1);
    } else {
        w.removeBlock(x, y, this);
        w.setBlock(x, y + 1, *this);
    }
}

MushroomBlock::MushroomBlock(int id, int material) : Block(id, material) { needUpdate = true; }

void MushroomBlock::update(int x, int y, Tile&) {
    if (Random::probability() >= CHANCE_SPREAD) return;
    World& w = *world;
    // Counts its kind in a window of 7 by 5 tiles, clipped to the world, leaving itself out. Three
    // others are enough to stop it. The count is taken once, before the four tries, so a single
    // update may add more than one mushroom.
    int count = 0;
    for (int cx = std::max(0, x - 3); cx <= std::min(w.tilesX - 1, x + 3); ++cx)
        for (int cy = std::max(0, y - 2); cy <= std::min(w.tilesY - 1, y + 2); ++cy)
            if ((cx != x || cy != y) && w.tileAt(cx, cy).blockId() == id) ++count;
    if (count > 2) return;
    // Clipping the range here is what lets the tries below go without a bounds check.
    const int left = std::max(0, x - 2), right = std::min(w.tilesX - 1, x + 2);
    const int top = std::max(0, y - 1), bottom = std::min(w.tilesY - 1, y + 1);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int tx = Random::nextInt(left, right);
        const int ty = Random::nextInt(top, bottom);
        if (tx == x && ty == y) continue;
        if (w.blockAt(tx, ty) || w.tileAt(tx, ty).liquidId() != 0) continue;
        if (!w.hasLowerSupportBlock(tx, ty + 1)) continue;
        w.setBlock(tx, ty, *this);
    }
}

}  // namespace tessaly
