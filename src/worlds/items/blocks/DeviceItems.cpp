/*
 * Writes devices into the grid as block data plus a tile entity, and keeps the two in step when
 * they are checked, used or taken away. For devices with a facing, setItem picks a default and
 * hands over to setItemDir, which writes the data before it adds the tile entity. Later calls read
 * the line position, mounting or arrow back out of that data, so a change to the bits where they
 * are written must be matched where they are read. The removal methods ask holdsObject first and
 * do nothing when it says no.
 */
#include "worlds/items/blocks/DeviceItems.h"

#include "worlds/Direction.h"
#include "worlds/EnergyBeamType.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/EnergyBeamTileEntity.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }

// Works without a world too: the coordinates are filled in and the tile entity is null.
InteractData tileEntityAt(int x, int y, int type) {
    InteractData out;
    out.x = x;
    out.y = y;
    out.tileEntity = GameComponent::world ? GameComponent::world->getTileEntity(x, y, type) : nullptr;
    return out;
}

// UP and DOWN lay the saw along x, the other facings along y. Placing, checking and removing share
// this test, so they agree on the tiles.
bool acrossRow(int direction) { return direction == Direction::UP || direction == Direction::DOWN; }

// Tile i of the saw line that starts at (x, y) across that facing.
int lineX(int x, int direction, int i) { return acrossRow(direction) ? x + i : x; }
int lineY(int y, int direction, int i) { return acrossRow(direction) ? y : y + i; }
}  // namespace

// --- facing traps ---

TrapItem::TrapItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    maxStackSize = 1;
    hasDirection = true;
}

void TrapItem::setItem(int x, int y) { setItemDir(x, y, defaultDirection()); }

void TrapItem::setItemDir(int x, int y, int direction) {
    // Masking with 3 keeps the facing in bits 0-1 and leaves FIRE_BIT clear, so a new trap starts
    // with its fire not shown.
    theWorld().setBlock(x, y, *block, direction & 3);
    registerTrap(x, y, direction & 3);
}

void TrapItem::registerTrap(int x, int y, int direction) {
    // A plain trap block makes null here and gets no tile entity; otherwise ownership moves to the
    // world.
    if (std::unique_ptr<TileEntity> made = makeTileEntity(direction)) theWorld().addTileEntity(x, y, std::move(made));
}

void TrapItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    BlockItem::removeItem(x, y, data, drop);
    if (tileEntityType() >= 0) theWorld().removeTileEntity(x, y, tileEntityType());
}

InteractData TrapItem::getInteractData(int x, int y, int, CreatureEntity*) {
    return tileEntityAt(x, y, tileEntityType());
}

template <class Kind>
std::unique_ptr<TileEntity> FacingTrapItem<Kind>::makeTileEntity(int direction) {
    auto made = std::make_unique<Kind>();
    made->setDirection(direction);
    return made;
}

template <class Kind>
int FacingTrapItem<Kind>::tileEntityType() const {
    return Kind::TYPE;
}

// The template bodies are in this source file, so each kind needs its instantiation here, where
// the tile entity classes are complete.
template class FacingTrapItem<SpikesTrapTileEntity>;
template class FacingTrapItem<FireTrapTileEntity>;
template class FacingTrapItem<FireballTrapTileEntity>;
template class FacingTrapItem<ArrowTrapTileEntity>;

// Both arguments are ignored. Block::ARROW_TRAP is read at construction, so it must be set before
// this item is made.
DownArrowTrapItem::DownArrowTrapItem(int, Block*) : ArrowTrapItem(-1, Block::ARROW_TRAP) {}
void DownArrowTrapItem::setItem(int x, int y) { setItemDir(x, y, Direction::DOWN); }
RightArrowTrapItem::RightArrowTrapItem(int, Block*) : ArrowTrapItem(-1, Block::ARROW_TRAP) {}
void RightArrowTrapItem::setItem(int x, int y) { setItemDir(x, y, Direction::RIGHT); }

// --- saw ---

SawTrapItem::SawTrapItem(int n, Block* itemBlock) : TrapItem(n, itemBlock) {
    interactive = true;
    setSize(LENGTH, LENGTH);
    // The masks are 3 by 3, row by row: cells 0, 1, 2 form the row and cells 0, 3, 6 the column.
    // Both start at the top left cell, as setItemDir does at (x, y).
    const std::vector<int> row = {1, 2, 1, 0, 0, 0, 0, 0, 0};
    const std::vector<int> column = {1, 0, 0, 2, 0, 0, 1, 0, 0};
    directionMasks = {{Direction::UP, row}, {Direction::DOWN, row}, {Direction::LEFT, column}, {Direction::RIGHT, column}};
}

// Steps back along the line by the index in bits 2-3: a row tile at x = 7 with index 2 gives fx =
// 5 and leaves fy alone.
void SawTrapItem::firstTile(int x, int y, int data, int& fx, int& fy) {
    const int index = (data >> 2) & 3;
    fx = lineX(x, data & 3, -index);
    fy = lineY(y, data & 3, -index);
}

bool SawTrapItem::supported(int x, int y, int direction) {
    const World& w = theWorld();
    const bool row = acrossRow(direction);
    // (dx, dy) steps along the line; swapped to (dy, dx) it steps across it, which gives the
    // neighbours on both sides.
    const int dx = row ? 1 : 0, dy = row ? 0 : 1;
    for (int i = 0; i < LENGTH; ++i) {
        const int tx = x + dx * i, ty = y + dy * i;
        if (w.inside(tx, ty) && w.wallAt(tx, ty)) return true;
        // The tiles on both sides of the line, clipped to the grid (single tiles outside are not hard).
        if (w.hasHardBlock(tx - dy, ty - dx) || w.hasHardBlock(tx + dy, ty + dx)) return true;
    }
    // The tiles just past the two ends: for a row starting at x = 4 these are 3 and 7. One hard
    // block is enough.
    return w.hasHardBlock(x - dx, y - dy) || w.hasHardBlock(x + dx * LENGTH, y + dy * LENGTH);
}

bool SawTrapItem::canPlace(int x, int y) { return canPlaceDir(x, y, Direction::UP); }

bool SawTrapItem::canPlaceDir(int x, int y, int direction) {
    const World& w = theWorld();
    for (int i = 0; i < LENGTH; ++i) {
        const int tx = lineX(x, direction, i), ty = lineY(y, direction, i);
        // The inside test comes first so that blockAt is asked only about tiles in the grid.
        if (!w.inside(tx, ty) || w.blockAt(tx, ty)) return false;
    }
    return supported(x, y, direction);
}

void SawTrapItem::setItemDir(int x, int y, int direction) {
    const int facing = direction & 3;
    // The index adds 0, 4 or 8 to the facing, which is what firstTile reads back.
    for (int i = 0; i < LENGTH; ++i) theWorld().setBlock(lineX(x, facing, i), lineY(y, facing, i), *block, facing | i << 2);
    auto saw = std::make_unique<SawTrapTileEntity>();
    saw->setDirection(facing);
    // Only the first tile gets the tile entity. It is added here and not through registerTrap, so
    // tileEntityType stays -1 and the saw's other methods name the type themselves.
    theWorld().addTileEntity(x, y, std::move(saw));
}

bool SawTrapItem::wholeLine(int fx, int fy, int direction) const {
    const World& w = theWorld();
    for (int i = 0; i < LENGTH; ++i) {
        const int tx = lineX(fx, direction, i), ty = lineY(fy, direction, i);
        if (!w.inside(tx, ty) || w.blockAt(tx, ty) != block) return false;
    }
    return true;
}

void SawTrapItem::checkPlaced(int x, int y, int data) {
    int fx = 0, fy = 0;
    firstTile(x, y, data, fx, fy);
    // A saw being taken apart stays quiet: its removal is already under way.
    if (!wholeLine(fx, fy, data & 3)) return;
    // Support is tested for the whole line from its first tile, so the answer is the same
    // whichever tile is checked.
    if (!supported(fx, fy, data & 3)) removeItem(x, y, data, true);
}

void SawTrapItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    int fx = 0, fy = 0;
    firstTile(x, y, data, fx, fy);
    // The drop flag is passed on once, for the tile that was hit; the loop below clears the rest
    // of the line.
    BlockItem::removeItem(x, y, data, drop);
    World& w = theWorld();
    for (int i = 0; i < LENGTH; ++i) {
        const int tx = lineX(fx, data & 3, i), ty = lineY(fy, data & 3, i);
        if (holdsObject(tx, ty)) w.removeBlock(tx, ty, block);
    }
    w.removeTileEntity(fx, fy, SawTrapTileEntity::TYPE);
}

InteractData SawTrapItem::getInteractData(int x, int y, int data, CreatureEntity*) {
    int fx = 0, fy = 0;
    firstTile(x, y, data, fx, fy);
    InteractData out = tileEntityAt(fx, fy, SawTrapTileEntity::TYPE);
    // The lookup filled in the first tile's position; put back the tile that was used.
    out.x = x;
    out.y = y;
    return out;
}

// --- devices with a tile entity at their tile ---

template <class Base, int Type>
void TileEntityDeviceItem<Base, Type>::removeItem(int x, int y, int data, bool drop) {
    // The base is a template parameter, so holdsObject is found only through this->.
    if (!this->holdsObject(x, y)) return;
    Base::removeItem(x, y, data, drop);
    theWorld().removeTileEntity(x, y, Type);
}

template <class Base, int Type>
InteractData TileEntityDeviceItem<Base, Type>::getInteractData(int x, int y, int, CreatureEntity*) {
    return tileEntityAt(x, y, Type);
}

template class TileEntityDeviceItem<OnWallBlockItem, TileEntity::SLIDING_PLATE_TRAP_TYPE>;
template class TileEntityDeviceItem<BlockItem, TileEntity::MARKER_TYPE>;

// --- sliding plate ---

SlidingPlateTrapItem::SlidingPlateTrapItem(int n, Block* itemBlock) : TileEntityDeviceItem(n, itemBlock) {
    maxStackSize = 1;
    hasDirection = true;
    interactive = true;
    acceptedDirections = {Direction::DOWN, Direction::UP};
}

void SlidingPlateTrapItem::setItem(int x, int y) { setItemDir(x, y, Direction::DOWN); }

void SlidingPlateTrapItem::setItemDir(int x, int y, int direction) {
    // A direction other than UP, even one not accepted, gives the lower half with data 0; UP gives
    // 32.
    theWorld().setBlock(x, y, *Block::SLIDING_PLATE_ON, direction == Direction::UP ? UPPER_HALF_BIT : 0);
    theWorld().addTileEntity(x, y, std::make_unique<SlidingPlateTrapTileEntity>());
}

// --- marker ---

MarkerItem::MarkerItem(int n, Block* itemBlock) : TileEntityDeviceItem(n, itemBlock) {
    maxStackSize = 10;
    interactive = true;
}

bool MarkerItem::canPlace(int x, int y) {
    const World& w = theWorld();
    return !w.blockAt(x, y) && (w.wallAt(x, y) || w.hasLowerSupportBlock(x, y + 1));
}

void MarkerItem::setItem(int x, int y) {
    World& w = theWorld();
    // Support below wins over a wall. Without support ON_WALL is written untested, so canPlace
    // must have passed first. The arrow bits start at 0, NONE_DIRECTION.
    w.setBlock(x, y, *block, w.hasLowerSupportBlock(x, y + 1) ? ON_BLOCK : ON_WALL);
    w.addTileEntity(x, y, std::make_unique<MarkerTileEntity>());
}

void MarkerItem::checkPlaced(int x, int y, int data) {
    World& w = theWorld();
    const bool wall = w.wallAt(x, y) != nullptr;
    const bool support = w.hasLowerSupportBlock(x, y + 1);
    const int mounting = data & 1;
    // A marker keeps its mounting while that hold lasts, even if the other one has become
    // available.
    if ((mounting == ON_WALL && wall) || (mounting == ON_BLOCK && support)) return;
    if (support || wall) {
        // Switches to the hold that is left and keeps the arrow: data 7 (LEFT_DIRECTION, on a
        // wall) becomes 6 when the wall goes and a support is below.
        w.tileAt(x, y).setBlockData((data & ~1) | (support ? ON_BLOCK : ON_WALL));
        return;
    }
    removeItem(x, y, data, true);
}

int MarkerItem::getMarkerDirection(int x, int y) { return (theWorld().tileAt(x, y).blockData() >> 1) & 7; }

void MarkerItem::changeMarkerDirection(int x, int y, int direction) {
    Tile& tile = theWorld().tileAt(x, y);
    // Bits above the arrow are cleared. TOP_DIRECTION on a marker hung on a wall gives 1 | 2 << 1
    // = 5.
    tile.setBlockData((tile.blockData() & 1) | (direction & 7) << 1);
}

// --- energy beam ---

EnergyBeamItem::EnergyBeamItem(int n, Block* itemBlock, int type) : BlockItem(n, itemBlock), energyBeamType(type) {
    maxStackSize = 1;
    hasDirection = true;
}

void EnergyBeamItem::setItem(int x, int y) { setItemDir(x, y, Direction::UP); }

void EnergyBeamItem::setItemDir(int x, int y, int direction) {
    // Colour 3 with facing 2 gives 2 | 12 = 14. The colour is not masked, so it must stay within 0
    // to 15 to fit its four bits. The emitter below gets the same facing and colour, and the two
    // copies must match.
    theWorld().setBlock(x, y, *Block::ENERGY_BEAM, (direction & 3) | energyBeamType << 2);
    auto emitter = std::make_unique<EnergyBeamTileEntity>();
    emitter->setPlayActivation(true);
    emitter->setDirection(direction & 3);
    emitter->setEnergyBeamType(energyBeamType);
    theWorld().addTileEntity(x, y, std::move(emitter));
}

void EnergyBeamItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    BlockItem::removeItem(x, y, data, drop);
    theWorld().removeTileEntity(x, y, EnergyBeamTileEntity::TYPE);
}

}  // namespace tessaly
