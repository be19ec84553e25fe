/*
 * Mounts lamps and torches on whatever is beside, above, below or behind them, and hangs
 * chandeliers over several tiles. A one-tile fixture has its mounting chosen by one function,
 * asked when testing a place, when setting and when rechecking, so the three agree. Chandeliers do
 * the same through held, which takes the origin tile. Setting a fixture writes its block first and
 * then restarts the light found at that tile.
 */
#include "worlds/items/blocks/LightFixtureItems.h"

#include <string>

#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/blocks/TableItem.h"

namespace tessaly {

namespace {
// Mask for the low two bits of a fixture's data, which hold its mounting.
constexpr int MOUNTING_BITS = 3;

World& theWorld() { return *GameComponent::world; }

// The tile's light starts again from dark and rises to its full strength before it flickers.
void ignite(int x, int y) {
    LightManager* lights = GameComponent::lighting;
    // Fixtures can be set with no light manager present; a tile whose light is not a fire effect
    // is left alone as well.
    if (!lights) return;
    if (auto* fire = dynamic_cast<FireLightEffect*>(lights->getTileLightEffect(x, y))) fire->setFire();
}

bool hasTrunk(int x, int y) {
    const World& w = theWorld();
    // The bounds test must come first, as the neighbour of an edge tile lies outside the world.
    return w.inside(x, y) && dynamic_cast<const TreeBlock*>(w.blockAt(x, y)) && TreeItem::isTrunk(w.tileAt(x, y).blockData());
}

// A hard solid block or a trunk beside the lamp.
bool lampSide(int x, int y) { return theWorld().hasHardSolidBlock(x, y) || hasTrunk(x, y); }

// What a torch or an iron lamp is fastened to; with plates, an upper-half plate too, whether or
// not it casts a shadow.
bool torchSupport(int x, int y, bool allowPlate) {
    const World& w = theWorld();
    if (!w.inside(x, y)) return false;
    if (w.hasHardSolidBlock(x, y) || hasTrunk(x, y)) return true;
    return allowPlate && dynamic_cast<const PlateBlock*>(w.blockAt(x, y)) && PlateBlock::isTop(w.tileAt(x, y).blockData());
}

// The torch's mountings in their order; the iron lamp never stands.
int torchMounting(int x, int y, bool standing) {
    // The order is the priority: a torch with a block on its left and a wall behind it takes
    // LEFT_POS. Plates are accepted only underneath, never at the sides.
    if (torchSupport(x - 1, y, false)) return TorchItem::LEFT_POS;
    if (torchSupport(x + 1, y, false)) return TorchItem::RIGHT_POS;
    if (standing && torchSupport(x, y + 1, true)) return TorchItem::BOTTOM_POS;
    if (theWorld().wallAt(x, y)) return TorchItem::ON_WALL_POS;
    return MountedFixtureItem::NO_MOUNTING;
}
}  // namespace

// --- one-tile fixtures ---

bool MountedFixtureItem::canPlace(int x, int y) {
    const World& w = theWorld();
    if (!w.hasEmptyBlock(x, y) || (!placesInLiquid() && w.hasLiquid(x, y))) return false;
    return mounting(x, y) != NO_MOUNTING;
}

void MountedFixtureItem::setItem(int x, int y) {
    // Worked out afresh, so setting without a canPlace call before it writes nothing where there
    // is no mounting.
    const int mount = mounting(x, y);
    if (mount == NO_MOUNTING) return;
    theWorld().setBlock(x, y, *block, mount);
    ignite(x, y);
}

void MountedFixtureItem::checkPlaced(int x, int y, int data) {
    if (!holdsObject(x, y)) return;
    // A fixture may change its mounting rather than fall: a torch that loses the block on its left
    // stays if there is a wall behind it. The other data bits are kept, so data 22 with a new
    // mounting of 1 becomes 20 + 1 = 21.
    const int mount = mounting(x, y);
    if (mount == NO_MOUNTING) {
        removeItem(x, y, data, true);
        return;
    }
    // Only the mounting changes: the block stays and so does its light.
    theWorld().tileAt(x, y).setBlockData((data & ~MOUNTING_BITS & 0xFF) | mount);
}

LampItem::LampItem(int n, Block* itemBlock) : MountedFixtureItem(n, itemBlock) {
    activeItem = ActiveItemKind::LAMP;
    ownPicture(lampTexture, "lamp");
}

int LampItem::mounting(int x, int y) const {
    const World& w = theWorld();
    // A table carries a lamp even where it is no lower support block. Unlike a torch, a lamp
    // prefers floor and ceiling to the sides and never uses the wall behind.
    if (w.hasLowerSupportBlock(x, y + 1) || w.hasItemType<TableItem>(x, y + 1)) return BOTTOM_POS;
    if (w.hasUpperSupportBlock(x, y - 1)) return UP_POS;
    if (lampSide(x - 1, y)) return LEFT_POS;
    if (lampSide(x + 1, y)) return RIGHT_POS;
    return NO_MOUNTING;
}

TorchItem::TorchItem(int n, Block* itemBlock) : MountedFixtureItem(n, itemBlock) {
    activeItem = ActiveItemKind::TORCH;
    // The id in the name keeps the frames of different torch items apart.
    ownFrames(frames, "torch_anim_" + std::to_string(id));
}

int TorchItem::mounting(int x, int y) const { return torchMounting(x, y, true); }

int IronLampItem::mounting(int x, int y) const { return torchMounting(x, y, false); }

// --- chandeliers ---

ChandelierFootprintItem::ChandelierFootprintItem(int n, Block* itemBlock, int w, int h) : BlockItem(n, itemBlock) {
    setSize(w, h);
    setMask(std::vector<int>(static_cast<size_t>(w * h), 1));
    maxStackSize = 1;
}

// Only the tile above the second column counts: a chandelier with origin (10, 5) hangs from (11,
// 4).
bool ChandelierFootprintItem::held(int ox, int oy) const { return theWorld().hasUpperSupportBlock(ox + 1, oy - 1); }

bool ChandelierFootprintItem::canPlace(int x, int y) {
    return theWorld().onlyEmptyBlocks(x, y, width, height) && held(x, y);
}

void ChandelierFootprintItem::setItem(int x, int y) {
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row) {
            // Column 2 in row 1 gives 2 + 4 = 6. The column has two bits, so a chandelier can be
            // at most 4 tiles wide.
            theWorld().setBlock(x + column, y + row, *block, column | row << 2);
            ignite(x + column, y + row);
        }
}

void ChandelierFootprintItem::checkPlaced(int x, int y, int data) {
    if (!held(x - getX(data), y - getY(data))) removeItem(x, y, data, true);
}

void ChandelierFootprintItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    // Any tile may be named, but removeFootprint is given the origin.
    removeFootprint(x - getX(data), y - getY(data), drop);
}

// Asks for walls behind the whole footprint instead of a support above.
bool IronChandelierSmallItem::held(int ox, int oy) const { return theWorld().onlyWalls(ox, oy, width, height); }

}  // namespace tessaly
