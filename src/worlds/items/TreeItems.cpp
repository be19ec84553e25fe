#include "worlds/items/TreeItems.h"

#include "worlds/World.h"

namespace tessaly {

namespace {
constexpr int SIDE_SIZES[4][2] = {{3, 2}, {4, 3}, {3, 3}, {4, 4}};
}  // namespace

void TreePartItem::setItem(int x, int y) {
    for (int px = 0; px < width; ++px)
        for (int py = 0; py < height; ++py) GameComponent::world->setBlock(x + px, y + py, *block, partData(px, py));
}

void TreePartItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    World& w = *GameComponent::world;
    const int ox = x - partX(data);
    const int oy = y - partY(data);
    for (int px = 0; px < width; ++px)
        for (int py = 0; py < height; ++py)
            if (w.hasBlock(ox + px, oy + py, *block)) w.removeBlock(ox + px, oy + py, block);
    if (drop) dropYield(ox, oy);
}

BranchTreeSmallTItem::BranchTreeSmallTItem(int n, Block* itemBlock) : TreePartItem(n, itemBlock, 4) { setSize(9, 6); }

int BranchTreeSmallSideItem::typeOfRow(int n) {
    switch (n) {
        case 165: case 167: case 179: case 180: return 1;
        case 173: case 174: case 181: case 182: return 2;
        case 175: case 176: case 183: case 184: return 3;
        case 177: case 178: case 185: case 186: return 4;
        default: return 0;
    }
}

BranchTreeSmallSideItem::BranchTreeSmallSideItem(int n, Block* itemBlock, bool left)
    : TreePartItem(n, itemBlock, 2),
      typeBranch(typeOfRow(n)),
      checkForDestroyX(left && typeBranch ? SIDE_SIZES[typeBranch - 1][0] - 1 : 0),
      checkForDestroyY(typeBranch ? SIDE_SIZES[typeBranch - 1][1] - 1 : 0) {
    if (typeBranch) setSize(SIDE_SIZES[typeBranch - 1][0], SIDE_SIZES[typeBranch - 1][1]);
}

void BranchTreeSmallSideItem::dropYield(int ox, int oy) {
    GameComponent::world->dropTileItem(ox + checkForDestroyX, oy + checkForDestroyY, Item::WOOD);
}

}  // namespace tessaly
