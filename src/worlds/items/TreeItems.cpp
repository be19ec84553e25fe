/*
 * Places, holds and fells trees and other growth: trunks, crowns, side branches, leaves, seedlings
 * and flowers. checkPlaced asks whether a tile is still held and calls removeItem if it is not,
 * which clears the tiles and drops what falls. A trunk tile passes through stages kept in its
 * block data and, once cleared, notifies the tile above, so felling can climb the tree. Crowns and
 * branches share TreePartItem, which works out the whole object from one tile's data, calls
 * shedPart for each leaf tile and then fallen once. All of this needs a world to be set.
 */
#include "worlds/items/TreeItems.h"

#include "EffectHelper.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/Liquids.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }

// The last felling stage whose step still leaves the tile standing, one stage further.
constexpr int LAST_ADVANCING_DATA = 11;
// Adding 4 moves a trunk tile one stage on and leaves its low two bits alone, so its look
// survives: 1 becomes 5, then 9, then 13. As 13 is past LAST_ADVANCING_DATA, the next step clears
// the tile.
constexpr int STAGE_STEP = 4;
// One notice for each stage from 0 to 3; a different number of stages would need a different
// number of notices.
constexpr int CLEARING_NOTICES = 4;

// Width and height in tiles of branch types 1 to 4, read at index type - 1.
constexpr int SIDE_SIZES[4][2] = {{3, 2}, {4, 3}, {3, 3}, {4, 4}};

// Row by row from the top; see TreePartItem.
constexpr std::string_view CROWN_PARTS =
    "...ooo..."
    "..ooooo.."
    ".ooooooo."
    ".ooooooo."
    ".ooooooo."
    ".........";
// Left and right branches of one type are drawn apart, so their leaves are not mirror images.
constexpr std::string_view LEFT_PARTS[4] = {
    "ao."
    "oo.",
    ".o.o"
    ".oao"
    "....",
    "..."
    "ao."
    "oa.",
    ".oo."
    "oooa"
    ".ao."
    "....",
};
// Neighbouring literals join into one string and only the commas separate the types, so a lost
// comma would merge two of them. Each entry holds width times height characters, such as 4 * 3 =
// 12 for type 2.
constexpr std::string_view RIGHT_PARTS[4] = {
    ".oo"
    ".ao",
    ".oo."
    "oaa."
    "....",
    "..."
    ".oo"
    ".ao",
    ".oo."
    "oaoa"
    ".oo."
    "....",
};
// The parts of an id that has no branch type: a single blank, which sheds nothing.
constexpr std::string_view NO_PARTS = ".";

void leafPuff(int tx, int ty) {
    const double cx = tx * Tile::SIZE + Tile::HALF_SIZE;
    const double cy = ty * Tile::SIZE + Tile::HALF_SIZE;
    EffectHelper::worldEffect(Effect::LEAVES1, cx, cy);
    EffectHelper::worldEffect(Effect::LEAVES2, cx, cy);
}

void playAt(const Sound& sound, double px, double py) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(sound, px, py);
}

// The row of a two-tile plant's bottom tile, for the tile (x, y) of it.
int bottomRow(int y, bool isBottom) { return isBottom ? y : y + 1; }

// Clears the plant's tiles and answers its upper tile's row, where its drops fall. A bottom tile
// that reached the tall levels without getting its top tile clears only itself.
int clearPlant(const Block& block, int x, int y, bool isBottom, bool isBig, bool (*bottomData)(int)) {
    World& w = theWorld();
    // Either tile leads to the same pair of rows: for a big plant standing in row 20, both the
    // bottom tile at 20 and the top tile at 19 give bottom 20 and upper 19.
    const int bottom = bottomRow(y, isBottom);
    const int upper = isBig ? bottom - 1 : bottom;
    if (w.hasBlock(x, bottom, block)) w.removeBlock(x, bottom, &block);
    // The tile above may hold the same block and yet be the bottom of another plant, which must
    // stay.
    if (upper != bottom && w.hasBlock(x, upper, block) && !bottomData(w.tileAt(x, upper).blockData()))
        w.removeBlock(x, upper, &block);
    return upper;
}
}  // namespace

// --- trunk ---

void TreeItem::notifyNearestBlocks(int x, int y) {
    if (theWorld().inside(x, y - 1)) notifyTile(x, y - 1);
}

void TreeItem::notifyBranchesBlocks(int x, int y) {
    notifyTile(x - 1, y);
    notifyTile(x + 1, y);
}

void TreeItem::checkPlaced(int x, int y, int data) {
    // An odd look reads the tile two above, as trees always have: a block set straight onto
    // such a trunk does not hold it. Kept so that every tree in a saved world stands and falls
    // exactly as it did.
    const int r = y - (data & 1) - 1;
    if (theWorld().onlyHardBlocks(x, r, 1, 1)) return;
    removeItem(x, y, data, true);
}

// One call takes a trunk tile one stage further, not necessarily away, and every call drops wood
// or whatever the block gives. A tile that starts with data 0 therefore drops four times before it
// is gone. The last argument is ignored.
void TreeItem::removeItem(int x, int y, int data, bool) {
    if (!holdsObject(x, y)) return;
    World& w = theWorld();
    w.dropTileItem(x, y, block->getDroppedItem(data, 1));
    if (data <= LAST_ADVANCING_DATA) {
        notifyBranchesBlocks(x, y);
        w.removeBlock(x, y, block);
        w.setBlock(x, y, *block, data + STAGE_STEP);
        return;
    }
    w.removeBlock(x, y, block);
    // Each notice reads the tile above afresh: a trunk tile there takes its four steps at once.
    for (int i = 0; i < CLEARING_NOTICES; ++i) notifyNearestBlocks(x, y);
}

// --- crown and branches ---

TreePartItem::TreePartItem(int n, Block* itemBlock, int columnBits, bool apples, std::string_view parts)
    : OnWallsBlockItem(n, itemBlock), withApples(apples), _columnBits(columnBits), _parts(parts) {}

// Each tile's data records its column in the low bits and its row above them, so any one tile can
// find the object's origin. With 4 column bits, column 8 of row 5 is stored as 8 | 5 << 4 = 88.
// The column bits must be enough for the width. Blank parts get a block too.
void TreePartItem::setItem(int x, int y) {
    for (int px = 0; px < width; ++px)
        for (int py = 0; py < height; ++py)
            theWorld().setBlock(x + px, y + py, *block, px | py << _columnBits);
}

void TreePartItem::checkPlaced(int x, int y, int data) {
    const int ox = originX(x, data);
    const int oy = originY(y, data);
    // Only the support part answers for the whole object; a notice to any other tile changes
    // nothing.
    if (!isSupportPart(x - ox, y - oy) || theWorld().onlyHardBlocks(holderX(ox), holderY(oy), 1, 1)) return;
    removeItem(x, y, data, true);
}

void TreePartItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    World& w = theWorld();
    const int ox = originX(x, data);
    const int oy = originY(y, data);
    for (int px = 0; px < width; ++px)
        for (int py = 0; py < height; ++py) {
            const int tx = ox + px, ty = oy + py;
            // Part of the object may lie outside the world or have been replaced by another block,
            // and such tiles are left alone.
            if (!w.inside(tx, ty) || !w.hasBlock(tx, ty, *block)) continue;
            w.removeBlock(tx, ty, block);
            const char kind = part(px, py);
            // A blank part is cleared like the rest but gives no leaves and sheds nothing.
            if (kind == '.') continue;
            leafPuff(tx, ty);
            shedPart(tx, ty, kind);
        }
    // Called once, after the whole object is down. The drop flag is passed only here; the leaf
    // puffs and shedPart above do not depend on it.
    fallen(ox, oy, drop);
}

BranchTreeSmallTItem::BranchTreeSmallTItem(int n, Block* itemBlock)
    : TreePartItem(n, itemBlock, 4, n == 168 || n == 170, CROWN_PARTS) {
    setSize(9, 6);
}

void BranchTreeSmallTItem::fallen(int ox, int oy, bool) {
    playAt(Sounds::DESTROY_TREE, ox * Tile::SIZE + 160, oy * Tile::SIZE + 160);
}

// Runs for each of the crown's 29 leaf tiles. Apple and seedling are drawn separately, so one tile
// can give both, one or neither.
void BranchTreeSmallTItem::shedPart(int tx, int ty, char) {
    World& w = theWorld();
    if (withApples && Random::probability() < CHANCE_APPLE_DROP) w.dropTileItem(tx, ty, Item::APPLE);
    if (Random::probability() < CHANCE_DROP_TREE_SEEDLING) w.dropTileItem(tx, ty, Item::TREE_SEEDLING);
}

// Maps an item id to its branch type, 1 to 4, or 0 for an id that is no side branch.
int BranchTreeSmallSideItem::typeOfRow(int n) {
    switch (n) {
        case 165: case 167: case 179: case 180: return 1;
        case 173: case 174: case 181: case 182: return 2;
        case 175: case 176: case 183: case 184: return 3;
        case 177: case 178: case 185: case 186: return 4;
        default: return 0;
    }
}

namespace {
// Each branch type has four ids, two with apples and two without: type 2 bears them as 173 and 174
// but not as 181 and 182. A new id with apples has to be added both here and in typeOfRow.
bool sideWithApples(int n) { return n == 165 || n == 167 || n == 173 || n == 174 || n == 175 || n == 176 || n == 177 || n == 178; }
}  // namespace

// typeBranch has to be declared before the two checkForDestroy members, because members are
// initialised in order of declaration and both read it. Type 0 must skip the tables, where it
// would give index -1.
BranchTreeSmallSideItem::BranchTreeSmallSideItem(int n, Block* itemBlock, bool left)
    : TreePartItem(n, itemBlock, 2, sideWithApples(n), NO_PARTS),
      typeBranch(typeOfRow(n)),
      checkForDestroyX(left && typeBranch ? SIDE_SIZES[typeBranch - 1][0] - 1 : 0),
      checkForDestroyY(typeBranch ? SIDE_SIZES[typeBranch - 1][1] - 1 : 0),
      _left(left) {
    if (!typeBranch) return;
    setSize(SIDE_SIZES[typeBranch - 1][0], SIDE_SIZES[typeBranch - 1][1]);
    setParts((left ? LEFT_PARTS : RIGHT_PARTS)[typeBranch - 1]);
}

// The stub is in the bottom row, at the right end of a left branch and the left end of a right
// one. For a branch 4 wide and 3 high with its origin at (10, 20), the wood falls at (13, 22) on
// the left and (10, 22) on the right.
void BranchTreeSmallSideItem::fallen(int ox, int oy, bool drop) {
    playAt(Sounds::DESTROY_TREE_BRANCH, ox * Tile::SIZE + 32, oy * Tile::SIZE + 32);
    // The wood falls once the branch is down, at the stub that met the trunk.
    if (drop) theWorld().dropTileItem(ox + checkForDestroyX, oy + checkForDestroyY, Item::WOOD);
}

// Unlike the crown's apples these are not left to chance: every 'a' tile of a branch with apples
// drops one.
void BranchTreeSmallSideItem::shedPart(int tx, int ty, char kind) {
    if (withApples && kind == 'a') theWorld().dropTileItem(tx, ty, Item::APPLE);
}

// --- leaves and plants ---

bool LeavesItem::held(int x, int y) const {
    const World& w = theWorld();
    if (w.wallAt(x, y)) return true;
    constexpr int SIDES[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& side : SIDES) {
        const int nx = x + side[0], ny = y + side[1];
        if (!w.inside(nx, ny)) continue;
        // Only direct neighbours count, and leaves count as support, so two adjacent leaves tiles
        // hold each other.
        if (w.hasWallOrHardBlock(nx, ny) || w.hasBlock(nx, ny, *block)) return true;
    }
    return false;
}

// The same test as checkPlaced uses, so leaves are never placed where the next check would remove
// them.
bool LeavesItem::canPlace(int x, int y) { return theWorld().hasEmptyBlock(x, y) && held(x, y); }

void LeavesItem::checkPlaced(int x, int y, int data) {
    if (!held(x, y)) removeItem(x, y, data, true);
}

bool TreeSeedlingItem::canPlace(int x, int y) {
    const World& w = theWorld();
    if (!w.hasEmptyBlock(x, y) || w.hasLiquid(x, y) || !w.inside(x, y + 1)) return false;
    return w.hasBlock(x, y + 1, *Block::PLOWED_DIRT) && PlowedDirtBlock::isWet(w.tileAt(x, y + 1).blockData());
}

// Planting needs wet plowed dirt, but staying needs only a hard block below, so soil that dries
// out does not uproot the seedling. A top tile in row 10 has its bottom in row 11 and is checked
// against row 12.
void TreeSeedlingItem::checkPlaced(int x, int y, int data) {
    const int bottom = bottomRow(y, TreeSeedlingBlock::isBottom(data));
    if (!theWorld().hasHardBlock(x, bottom + 1)) removeItem(x, y, data, true);
}

void TreeSeedlingItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    const int upper = clearPlant(*block, x, y, TreeSeedlingBlock::isBottom(data), TreeSeedlingBlock::isBig(data),
                                 &TreeSeedlingBlock::isBottom);
    if (drop) theWorld().dropTileItem(x, upper, Item::TREE_SEEDLING);
}

// The bottom row of the world has no soil under it, so the answer there is false.
bool GilliweedSeedlingItem::soilUnder(int x, int y) {
    const World& w = theWorld();
    if (!w.inside(x, y + 1)) return false;
    const Block* soil = w.blockAt(x, y + 1);
    return soil && (soil == Block::SAND || soil == Block::DIRT || soil == Block::PLOWED_DIRT || soil == Block::CLAY);
}

bool GilliweedSeedlingItem::canPlace(int x, int y) {
    const World& w = theWorld();
    // Any water will do, source or flowing.
    return w.hasEmptyBlock(x, y) && w.tileAt(x, y).liquidId() == Liquids::WATER_ID && soilUnder(x, y);
}

void GilliweedSeedlingItem::setItem(int x, int y) {
    theWorld().setBlock(x, y, *block, GilliweedSeedlingBlock::setBlockData(true, 0));
}

void GilliweedSeedlingItem::checkPlaced(int x, int y, int data) {
    if (!soilUnder(x, bottomRow(y, GilliweedSeedlingBlock::isBottom(data)))) removeItem(x, y, data, true);
}

void GilliweedSeedlingItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    const bool ripe = GilliweedSeedlingBlock::isRipe(data);
    const int upper = clearPlant(*block, x, y, GilliweedSeedlingBlock::isBottom(data),
                                 GilliweedSeedlingBlock::isBig(data), &GilliweedSeedlingBlock::isBottom);
    if (!drop) return;
    World& w = theWorld();
    w.dropTileItem(x, upper, Item::GILLIWEED_SEED);
    // One seed always falls, a second with a chance of 0.3, and the grown plant only if it was
    // ripe.
    if (Random::nextBool(0.3)) w.dropTileItem(x, upper, Item::GILLIWEED_SEED);
    if (ripe) w.dropTileItem(x, upper, Item::GILLIWEED);
}

FlowerItem::FlowerItem(int n, Block* itemBlock) : OnAllowableBlockItem(n, itemBlock) {
    // Reads the ids through the block pointers, so these three blocks must exist before a flower
    // item is built.
    _allowableBlocks = {Block::GRASS->id, Block::DIRT->id, Block::PLOWED_DIRT->id};
}

}  // namespace tessaly
