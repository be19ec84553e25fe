/*
 * Gives decorations that need more than the shared footprint rules their own placing, support
 * tests and removal. Setting an object writes each tile's position into its data, and later calls
 * on any tile use that to find the top before testing support or clearing the object. Garlands
 * keep a light program in their data instead, and using one advances it.
 */
#include "worlds/items/blocks/DecorItems.h"

#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }
}  // namespace

GarlandsItem::GarlandsItem(int n, Block* itemBlock) : OnWallBlockItem(n, itemBlock) {
    maxStackSize = 50;
    interactive = true;
}

void GarlandsItem::interact(int x, int y, int data, CreatureEntity*) {
    // Wraps after the last program: data 96 is program 3, and (3 + 1) % 4 gives 0.
    const int next = (program(data) + 1) % PROGRAMS;
    // Straight into the tile: the block keeps its light and steps the new program from frame 0.
    theWorld().tileAt(x, y).setBlockData(next << PROGRAM_SHIFT);
}

TechnoTVItem::TechnoTVItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 2, 2, 1) {
    hasDirection = true;
    acceptedDirections = {Direction::LEFT, Direction::RIGHT};
    setMask({2, 1, 1, 1});
}

void TechnoTVItem::setItemDir(int x, int y, int direction) {
    const int facing = direction == Direction::LEFT ? 0 : 1;
    // Facing right, column 1 of row 1 stores 3 | 1 << 2 = 7; getX turns the 3 back into column 1.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) theWorld().setBlock(x + c, y + r, *block, (c + 2 * facing) | r << 2);
}

// The three bare areas overlap at column 5, row 0, so they leave out six cells, not seven.
bool SpaceShipItem::covers(int column, int row) {
    const bool bareBottom = row == 4 && column <= 1;
    const bool bareTop = column >= 4 && row == 0;
    const bool bareNose = column == 5 && row <= 2;
    return !(bareBottom || bareTop || bareNose);
}

void SpaceShipItem::setItem(int x, int y) {
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (covers(c, r)) theWorld().setBlock(x + c, y + r, *block, PartOffsets::Wide::data(c, r));
}

// --- banner ---

BannerItem::BannerItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    maxStackSize = 10;
    setSize(1, HEIGHT);
    setMask({1, 1, 1});
}

bool BannerItem::hung(int x, int top) {
    const World& w = theWorld();
    // Only the top tile matters: a wall behind it or a support directly above is enough.
    return w.wallAt(x, top) || w.hasUpperSupportBlock(x, top - 1);
}

bool BannerItem::canPlace(int x, int y) { return theWorld().onlyEmptyBlocks(x, y, 1, HEIGHT) && hung(x, y); }

void BannerItem::checkPlaced(int x, int y, int data) {
    // A tile at y = 12 with row 2 tests the top at y = 10, so all three tiles reach the same
    // verdict.
    if (!hung(x, y - (data & 3))) removeItem(x, y, data, true);
}

void BannerItem::setItem(int x, int y) {
    for (int r = 0; r < HEIGHT; ++r) theWorld().setBlock(x, y + r, *block, r);
}

void BannerItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    const int top = y - (data & 3);
    World& w = theWorld();
    for (int r = 0; r < HEIGHT; ++r)
        if (holdsObject(x, top + r)) w.removeBlock(x, top + r, block);
    if (drop) w.dropTileItem(x, top, this);
}

// --- stalactite ---

StalactiteItem::StalactiteItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    maxStackSize = 50;
    setSize(1, 2);
}

bool StalactiteItem::canPlace(int x, int y) {
    const World& w = theWorld();
    return w.hasHardBlock(x, y - 1) && w.onlyEmptyBlocks(x, y, 1, 2);
}

void StalactiteItem::checkPlaced(int x, int y, int data) {
    // Steps from either part to the ceiling: the tip at y = 8 has bit 0 set, so 8 - 1 - 1 = 6.
    if (!theWorld().onlyHardBlocks(x, y - (data & 1) - 1, 1, 1)) removeItem(x, y, data, false);
}

void StalactiteItem::setItem(int x, int y) {
    // Drawn once and written to both tiles, so the top and tip match.
    const int look = Random::nextInt(0, 3) << 6;
    World& w = theWorld();
    w.setBlock(x, y, *block, look);
    w.setBlock(x, y + 1, *block, 1 | look);
}

// The drop flag is ignored, so no caller can get an item from it.
void StalactiteItem::removeItem(int x, int y, int data, bool) {
    if (!holdsObject(x, y)) return;
    const int top = y - (data & 1);
    for (int r = 0; r < 2; ++r)
        if (holdsObject(x, top + r)) theWorld().removeBlock(x, top + r, block);
}

// --- crystal of life ---

CrystalLifeItem::CrystalLifeItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    maxStackSize = 50;
    setSize(1, 2);
}

void CrystalLifeItem::setItem(int x, int y) {
    // Both blocks are checked before either is written, so a crystal is never set without its
    // foundation.
    if (!Block::CRYSTAL_LIFE || !Block::CRYSTAL_LIFE_FOUNDATION) return;
    World& w = theWorld();
    w.setBlock(x, y, *Block::CRYSTAL_LIFE, 0);
    w.setBlock(x, y + 1, *Block::CRYSTAL_LIFE_FOUNDATION, 0);
}

}  // namespace tessaly
