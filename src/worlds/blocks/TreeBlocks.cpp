/*
 * Drives a sapling from a single tile to a grown tree, and answers what trunks and leaves drop and
 * which picture they show. Below level 3 the bottom part rolls for growth; from level 3 the top
 * part does, and copies its level down to the bottom. At level 5 the top removes both parts and
 * asks the world generator's trees pass for a tree, putting the sapling back when that fails.
 */
#include "worlds/blocks/TreeBlocks.h"

#include "EffectHelper.h"
#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/generators/TreesGenerator.h"
#include "worlds/items/TreeItems.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

// Data 7 is the top part at level 3 and gives cell (3, 0); its bottom, data 6, gives (3, 1).
void TreeSeedlingBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = level(data);
    cell.y = isBottom(data) ? 1 : 0;
}

double TreeSeedlingBlock::getGrownChance(int x, int y) {
    const World& w = *world;
    const bool wet = w.hasBlock(x, y, *Block::PLOWED_DIRT) && PlowedDirtBlock::isWet(w.tileAt(x, y).blockData());
    return wet ? CHANCE_GROW_ON_WET_DIRT : CHANCE_GROW_ON_DRY_DIRT;
}

void TreeSeedlingBlock::setSeedlingLevel(int x, int y, int value) {
    World& w = *world;
    Tile& tile = w.tileAt(x, y);
    tile.setBlockData(setLevel(tile.blockData(), value));
    if (value >= 3 && w.hasEmptyBlock(x, y - 1)) w.setBlock(x, y - 1, *Block::TREE_SEEDLING, setBlockData(false, value));
}

void TreeSeedlingBlock::update(int x, int y, Tile& tile) {
    World& w = *world;
    const int data = tile.blockData();
    const int current = level(data);
    if (isBottom(data)) {
        // From level 3 the top part drives the growth; a bottom that found its top taken stays.
        if (current > 2 || !Random::nextBool(getGrownChance(x, y + 1))) return;
        tile.setBlockData(setLevel(data, current + 1));
        // A bottom with data 4 has just become 6, and the new top starts as 7, both at level 3.
        if (current + 1 == 3 && w.hasEmptyBlock(x, y - 1)) w.setBlock(x, y - 1, *this, setBlockData(false, 3));
        return;
    }
    // This is the top part, so the ground lies two tiles down, past the bottom part.
    if (!Random::nextBool(getGrownChance(x, y + 2))) return;
    if (current < MAX_LEVEL - 1) {
        tile.setBlockData(setLevel(data, current + 1));
        // The bottom may be gone or replaced; the top then grows on alone.
        if (w.hasBlock(x, y + 1, *this)) {
            Tile& bottom = w.tileAt(x, y + 1);
            bottom.setBlockData(setLevel(bottom.blockData(), current + 1));
        }
        return;
    }
    growTree(x, y);
}

void TreeSeedlingBlock::growTree(int x, int y) {
    World& w = *world;
    // Both parts go first, so the sapling's own tiles do not stand in the way of the new tree.
    w.removeBlock(x, y, this);
    if (w.inside(x, y + 1)) w.removeBlock(x, y + 1, this);
    const int size = Random::nextInt(1, 3);
    TreesGenerator* trees = w.generator ? w.generator->treesPass() : nullptr;
    const int g = y + 2;
    bool grown = false;
    // Without a generator or a trees pass, grown stays false and the sapling is restored below.
    if (trees) {
        grown = size == 1 ? trees->tryAddSmallTree(x, g) : size == 2 ? trees->tryAddMediumTree(x, g) : trees->tryAddBigTree(x, g);
    }
    if (!grown) {
        // No room for the size drawn: back as it was, to try again with a new size.
        w.setBlock(x, y, *this, setBlockData(false, MAX_LEVEL - 1));
        if (w.inside(x, y + 1)) w.setBlock(x, y + 1, *this, setBlockData(true, MAX_LEVEL - 1));
        return;
    }
    // Sizes 1 and 2 cover x - 1 to x + 1, size 3 also x + 2.
    const int grassWidth = size == 3 ? 4 : 3;
    for (int gx = x - 1; gx < x - 1 + grassWidth; ++gx) {
        if (!w.inside(gx, g)) continue;
        const Block* ground = w.blockAt(gx, g);
        if (!ground || ground == Block::DIRT || ground == Block::PLOWED_DIRT) w.setBlock(gx, g, *Block::GRASS);
    }
    // Reached only when a tree was built, so trees is not null here.
    for (int lx = trees->lastTreeX; lx < trees->lastTreeX + trees->lastTreeWidth; ++lx)
        for (int ly = trees->lastTreeY; ly < trees->lastTreeY + trees->lastTreeHeight; ++ly)
            if (w.hasBlock(lx, ly, *Block::LEAVES) && Random::probability() < CHANCE_LEAVES_EFFECT)
                EffectHelper::worldEffect(Effect::LEAVES, lx * Tile::SIZE + Tile::HALF_SIZE, ly * Tile::SIZE + Tile::HALF_SIZE);
    if (notices) notices->addGrownTree();
}

int TreeBlock::initBlockData(int data) const {
    // These three values leave bits 0-1 clear, so adding 0 to 3 picks a look without touching the
    // piece: 16 can become 18, still a left root.
    if (data == 0 || data == LEFT_ROOT || data == RIGHT_ROOT) return data + Random::nextInt(0, 3);
    return data;
}

void TreeBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = data & 3;
    cell.y = (data >> 2) & 7;
}

int TreeBlock::getDroppedItemCount(int) const {
    return Random::probability() < CHANCE_DROP_RESIN ? Random::nextInt(3, 4) : 2;
}

Item* TreeBlock::getDroppedItem(int, int index) const { return index >= 3 ? Item::RESIN : Item::WOOD; }

bool TreeBlock::holdsPlacedBeside(int data) const { return TreeItem::isTrunk(data); }

int LeavesBlock::getDroppedItemCount(int) const {
    return Random::probability() < CHANCE_DROP_TREE_SEEDLING ? 1 : 0;
}

Item* LeavesBlock::getDroppedItem(int, int) const { return Item::TREE_SEEDLING; }

}  // namespace tessaly
