#include "worlds/generators/TreesGenerator.h"

#include <algorithm>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/SurfaceGenerator.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {

// Width and height of the four kinds of side branch.
constexpr int BRANCH_SIZES[4][2] = {{3, 2}, {4, 3}, {3, 3}, {4, 4}};
constexpr int CROWN_WIDTH = 9;
constexpr int CROWN_HEIGHT = 6;
// Branches grow from this many rows above the ground up to the top of the trunk.
constexpr int FIRST_BRANCH_ROW = 4;

BlockItem* asBlockItem(Item* item) { return dynamic_cast<BlockItem*>(item); }

BlockItem* crownItem(bool small, bool second) {
    if (small) return asBlockItem(second ? Item::BRANCH_TREE_SMALL_T2 : Item::BRANCH_TREE_SMALL_T1);
    return asBlockItem(second ? Item::BRANCH_TREE_SMALL_T4 : Item::BRANCH_TREE_SMALL_T3);
}

BlockItem* branchItem(bool small, bool right, int kind) {
    Item* const smallRight[] = {Item::BRANCH_TREE_SMALL_R1, Item::BRANCH_TREE_SMALL_R2, Item::BRANCH_TREE_SMALL_R3,
                                Item::BRANCH_TREE_SMALL_R4};
    Item* const smallLeft[] = {Item::BRANCH_TREE_SMALL_L1, Item::BRANCH_TREE_SMALL_L2, Item::BRANCH_TREE_SMALL_L3,
                               Item::BRANCH_TREE_SMALL_L4};
    Item* const bigRight[] = {Item::BRANCH_TREE_SMALL_R5, Item::BRANCH_TREE_SMALL_R6, Item::BRANCH_TREE_SMALL_R7,
                              Item::BRANCH_TREE_SMALL_R8};
    Item* const bigLeft[] = {Item::BRANCH_TREE_SMALL_L5, Item::BRANCH_TREE_SMALL_L6, Item::BRANCH_TREE_SMALL_L7,
                             Item::BRANCH_TREE_SMALL_L8};
    Item* const* list = small ? (right ? smallRight : smallLeft) : (right ? bigRight : bigLeft);
    return asBlockItem(list[kind]);
}

}  // namespace

bool TreesGenerator::tryAddSmallTree(int x, int y) {
    return tryAddTree(x, y, MIN_HEIGHT_SMALL_TREE, MAX_HEIGHT_SMALL_TREE, true);
}
bool TreesGenerator::tryAddMediumTree(int x, int y) {
    return tryAddTree(x, y, MIN_HEIGHT_MEDIUM_TREE, MAX_HEIGHT_MEDIUM_TREE, false);
}
bool TreesGenerator::tryAddBigTree(int x, int y) {
    return tryAddTree(x, y, MIN_HEIGHT_BIG_TREE, MAX_HEIGHT_BIG_TREE, false);
}

bool TreesGenerator::hasRoom(int x, int g, int h) const {
    const World& w = world;
    // The soil row is written too, so it must lie in the grid (a sapling in the bottom rows of
    // a damaged file has none under it).
    if (g < 0 || g >= w.tilesY) return false;
    if (w.hasLiquids(x - 1, g - 1, 3, 1)) return false;
    if (w.hasBlocks(x - 4, g - h - 3, 1, h + 3, Block::LEAVES->id)) return false;
    if (w.hasHardBlocks(x - 1, g - 1, 3, 1)) return false;
    if (!w.onlyEmptyBlocks(x, g - h, 1, h)) return false;
    // The box above the trunk, and always the whole crown: a short tree's crown reaches a row
    // lower than the box, and what stood there would be overwritten.
    return w.onlyEmptyBlocks(x - 4, g - h - CROWN_HEIGHT, CROWN_WIDTH, std::max(h - 1, CROWN_HEIGHT));
}

bool TreesGenerator::tryAddTree(int x, int g, int minHeight, int maxHeight, bool small) {
    World& w = world;
    const int h = Random::nextInt(minHeight, maxHeight);
    lastTreeX = x - 3;
    lastTreeY = g - h - 3;
    lastTreeWidth = 7;
    lastTreeHeight = h + 3;
    if (!hasRoom(x, g, h)) return false;

    for (int cx = x - 1; cx <= x + 1; ++cx) {
        const Block* b = w.blockAt(cx, g - 1);
        if (!b) continue;
        if (b->item) b->item->removeItem(cx, g - 1, w.tileAt(cx, g - 1).blockData(), false);
        else w.removeBlock(cx, g - 1, b);
    }
    if (BlockItem* crown = crownItem(small, Random::nextBool())) crown->setItem(x - 4, g - h - CROWN_HEIGHT);
    w.setBlock(x - 1, g - 1, *Block::TREE, TreeBlock::LEFT_ROOT);
    w.setBlock(x + 1, g - 1, *Block::TREE, TreeBlock::RIGHT_ROOT);

    for (int cx = x - 1; cx <= x + 1; ++cx)
        if (!w.wallAt(cx, g)) w.setWall(cx, g, *Wall::DIRT);
    for (int cx = x - 1; cx <= x + 1; ++cx) {
        const Block* b = w.blockAt(cx, g);
        if (b && !b->unstable) continue;
        if (b && b->item) b->item->removeItem(cx, g, w.tileAt(cx, g).blockData());
        else if (b) w.removeBlock(cx, g, b);
        w.setBlock(cx, g, *Block::DIRT);
    }

    bool right = false;
    for (int r = g - 1; r >= g - h; --r) {
        w.setBlock(x, r, *Block::TREE, 0);
        if (r > g - FIRST_BRANCH_ROW) continue;
        const int kind = Random::nextInt(0, 3);
        // Sides alternate from the first branch row up, whether or not the branch fitted.
        right = r == g - FIRST_BRANCH_ROW ? Random::nextBool() : !right;
        const int bw = BRANCH_SIZES[kind][0];
        const int bh = BRANCH_SIZES[kind][1];
        const int ox = right ? x + 1 : x - bw;
        const int oy = r - bh + 2;
        if (!w.onlyEmptyBlocks(ox, oy, bw, bh)) continue;
        if (BlockItem* branch = branchItem(small, right, kind)) branch->setItem(ox, oy);
    }
    return true;
}

}  // namespace tessaly

namespace tessaly {

void TreesGenerator::generate() {
    World& w = world;
    for (int x = 0; x < w.tilesX;) {
        // Roots reach a column to either side of the trunk.
        if (x + 1 >= START_BEG_X && x - 1 <= START_END_X) {
            ++x;
            continue;
        }
        int g = -1;
        for (int y = SurfaceGenerator::MIN_Y; y <= SurfaceGenerator::MAX_Y + 3 && g < 0; ++y)
            if (cell(x, y).blockId() == Block::DIRT->id) g = y;
        if (g < 0 || Random::nextBool() || cell(x, g - 3).wallId() || cell(x, g - 2).wallId() || cell(x, g - 1).wallId()) {
            ++x;
            continue;
        }
        const int size = Random::nextInt(1, 3);
        const bool grown = size == 1 ? tryAddSmallTree(x, g) : size == 2 ? tryAddMediumTree(x, g) : tryAddBigTree(x, g);
        x += !grown ? 1 : size == 1 ? 5 : size == 2 ? 6 : 8;
    }
}

}  // namespace tessaly
