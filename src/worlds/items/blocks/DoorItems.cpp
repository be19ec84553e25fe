/*
 * Opens, closes, places and removes doors and hatches made of a fixed hinge part and a leaf that
 * appears beside it when open. Their state is kept in the block data, so a call on one of their
 * tiles first finds the hinge from that data and then works from there. HingedBlockItem runs the
 * shared steps, while the subclasses supply the leaf's place, the preferred side, the support
 * needed and the writing of blocks. What writeOpened stores must therefore be what hinge reads
 * back.
 */
#include "worlds/items/blocks/DoorItems.h"

#include <cmath>
#include <limits>

#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

namespace {
World& theWorld() { return *GameComponent::world; }
constexpr int T = Tile::SIZE;

// A one-tile leaf's offset from its hinge along the item's axis.
int leafStep(int side) { return side == HingedBlockItem::FIRST_SIDE ? -1 : 1; }

// A box of the size at (px, py) overlaps no hard block and stays in the grid.
bool boxFree(const World& w, double px, double py, int width, int height) {
    // Bounds are tested before the division because int() rounds toward zero: a px of -0.5 would
    // otherwise count as tile 0.
    if (px < 0 || py < 0 || px + width > w.tilesX * T || py + height > w.tilesY * T) return false;
    const int x0 = int(px) / T;
    const int y0 = int(py) / T;
    // Rounding up and taking one off gives the last tile really covered: a box ending exactly at 3
    // * T ends in tile 2, not 3.
    const int x1 = int(std::ceil((px + width) / T)) - 1;
    const int y1 = int(std::ceil((py + height) / T)) - 1;
    return !w.hasHardBlocks(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// A closed block written over creatures would hold them fast: each creature overlapping the
// area is moved the shortest way out of it (sideways, up or down) to a place that is free,
// and stays where it is when there is none.
void freeCreatures(const HingedBlockItem::Rect& area) {
    World& w = theWorld();
    const double ax = area.x * T, ay = area.y * T, aw = area.w * T, ah = area.h * T;
    for (const auto& owned : w.creatures) {
        CreatureEntity* c = owned.get();
        if (!c || !c->active) continue;
        const Point p = c->position;
        // Boxes that only touch at an edge do not overlap, so a creature standing right beside the
        // area is left alone.
        if (p.x >= ax + aw || p.x + c->width <= ax || p.y >= ay + ah || p.y + c->height <= ay) continue;
        // Left, right, up and down, each moving along one axis only. For an area from 100 to 116
        // and a creature at x = 110 with width 10, left costs 20 and right costs 6.
        const Point candidates[] = {{ax - c->width, p.y}, {ax + aw, p.y}, {p.x, ay - c->height}, {p.x, ay + ah}};
        double best = std::numeric_limits<double>::max();
        const Point* chosen = nullptr;
        for (const Point& q : candidates) {
            const double d = std::abs(q.x - p.x) + std::abs(q.y - p.y);
            // The strict comparison gives a tie to the earlier candidate, so left goes before
            // right and sideways before up or down.
            if (d < best && boxFree(w, q.x, q.y, c->width, c->height)) {
                best = d;
                chosen = &q;
            }
        }
        if (chosen) c->setPosition(chosen->x, chosen->y);
    }
}

void play(const Sound& sound, double px, double py) {
    // Without a sound manager the door still works, silently.
    if (GameComponent::sounds) GameComponent::sounds->playEffect(sound, px, py);
}
}  // namespace

// --- the shared road ---

HingedBlockItem::HingedBlockItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    interactive = true;
    maxStackSize = 1;
}

// The id is looked up on each call and the result is dereferenced untested, so both ids must
// belong to existing blocks before a door is used.
Block& HingedBlockItem::closedBlock() const { return *Block::byId(_closedBlockId); }
Block& HingedBlockItem::openedBlock() const { return *Block::byId(_openedBlockId); }

bool HingedBlockItem::blocked(const Rect& area) const {
    // Unstable blocks do not count as an obstacle, because open() clears them from the leaf's
    // area.
    return theWorld().hasNotUnstableBlocks(area.x, area.y, area.w, area.h);
}

bool HingedBlockItem::canInteract(int x, int y, int data, CreatureEntity*) {
    // An open one can be closed whatever stands around it; a closed one needs at least one side
    // free.
    if (isOpen(data)) return true;
    int hx, hy;
    hinge(x, y, data, hx, hy);
    return !blocked(leafArea(hx, hy, FIRST_SIDE)) || !blocked(leafArea(hx, hy, SECOND_SIDE));
}

void HingedBlockItem::interact(int x, int y, int data, CreatureEntity* creature) {
    if (!holdsObject(x, y)) return;
    int hx, hy;
    hinge(x, y, data, hx, hy);
    if (isOpen(data)) close(x, y, data, hx, hy);
    else open(hx, hy, creature);
}

void HingedBlockItem::open(int hx, int hy, const CreatureEntity* creature) {
    int side = preferredSide(hx, hy, creature);
    if (blocked(leafArea(hx, hy, side))) {
        // Falls back to the other side; the flip relies on the two sides being 0 and 1. With both
        // blocked nothing changes and no sound plays.
        side = 1 - side;
        if (blocked(leafArea(hx, hy, side))) return;
    }
    const Rect leaf = leafArea(hx, hy, side);
    // Must come before writeOpened, which puts the leaf on these same tiles.
    theWorld().removeUnstableBlocks(leaf.x, leaf.y, leaf.w, leaf.h);
    writeOpened(hx, hy, side);
    double px, py;
    soundAt(hx, hy, px, py);
    play(openSound(), px, py);
}

void HingedBlockItem::close(int, int, int data, int hx, int hy) {
    World& w = theWorld();
    const Rect leaf = leafArea(hx, hy, sideOf(data));
    // Tests each tile, so a leaf tile that no longer holds this door is left as it is.
    for (int tx = leaf.x; tx < leaf.x + leaf.w; ++tx)
        for (int ty = leaf.y; ty < leaf.y + leaf.h; ++ty)
            if (holdsObject(tx, ty)) w.removeBlock(tx, ty, w.blockAt(tx, ty));
    writeClosed(hx, hy);
    // Only the hinge area is closed off; the leaf's tiles have just been given up, so creatures
    // there need no moving.
    freeCreatures(hingeArea(hx, hy));
    double px, py;
    soundAt(hx, hy, px, py);
    play(closeSound(), px, py);
}

void HingedBlockItem::checkPlaced(int x, int y, int data) {
    int hx, hy;
    hinge(x, y, data, hx, hy);
    // Only the support around the hinge counts; the leaf needs none of its own.
    if (!mainCheckPlace(hx, hy)) removeItem(x, y, data, true);
}

void HingedBlockItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    World& w = theWorld();
    int hx, hy;
    hinge(x, y, data, hx, hy);
    const auto clear = [&](const Rect& r) {
        for (int tx = r.x; tx < r.x + r.w; ++tx)
            for (int ty = r.y; ty < r.y + r.h; ++ty)
                if (holdsObject(tx, ty)) w.removeBlock(tx, ty, w.blockAt(tx, ty));
    };
    clear(hingeArea(hx, hy));
    // The side comes from the data passed in, not from the grid, so it is still known after the
    // hinge tiles are cleared.
    if (isOpen(data)) clear(leafArea(hx, hy, sideOf(data)));
    // One item falls, at the hinge, whichever tile was hit and however many were cleared.
    if (drop) w.dropTileItem(hx, hy, this);
}

void HingedBlockItem::soundAt(int hx, int hy, double& px, double& py) const {
    px = hx * T + T / 2.0;
    py = hy * T + T / 2.0;
}

// --- door ---

DoorItem::DoorItem(int n, Block* closed, int openedBlockId) : HingedBlockItem(n, closed) {
    _closedBlockId = closed ? closed->id : 0;
    _openedBlockId = openedBlockId;
    setSize(1, 2);
    setMask({1, 1});
    // Sounds go by item number; a number not listed gets the ordinary door pair.
    switch (n) {
        case 145:
        case 190:
            _openDoor = &Sounds::METAL_DOOR_OPEN;
            _closeDoor = &Sounds::METAL_DOOR_CLOSE;
            break;
        case 191:
            _openDoor = &Sounds::MODERN_SLIDER_DOOR_OPEN;
            _closeDoor = &Sounds::MODERN_SLIDER_DOOR_CLOSE;
            break;
        default:
            _openDoor = &Sounds::DOOR_OPEN;
            _closeDoor = &Sounds::DOOR_CLOSE;
    }
}

void DoorItem::hinge(int x, int y, int data, int& hx, int& hy) const {
    // Bits 0-1 hold the column and bits 2-3 the row. Open to the left, a tile at x = 10 with
    // column 0 is the leaf and its hinge is at 11; open to the right, column 1 at x = 10 leads
    // back to 9. A lower tile at y = 8 gives hy = 7.
    const int column = data & 3;
    hy = ((data >> 2) & 3) == 0 ? y : y - 1;
    if (!isOpenData(data)) hx = x;
    else if (sideOf(data) == FIRST_SIDE) hx = column == 1 ? x : x + 1;
    else hx = column == 0 ? x : x - 1;
}

int DoorItem::preferredSide(int, int, const CreatureEntity* creature) const {
    // The leaf swings the way the creature faces; without a creature it goes right.
    return creature && creature->direction == CreatureEntity::LEFT_DIRECTION ? FIRST_SIDE : SECOND_SIDE;
}

bool DoorItem::mainCheckPlace(int hx, int hy) const {
    // The door covers hy and hy + 1, so the supports are the tiles at hy - 1 and hy + 2.
    return theWorld().hasUpperSupportBlock(hx, hy - 1) && theWorld().hasLowerSupportBlock(hx, hy + 2);
}

bool DoorItem::canPlace(int x, int y) {
    const World& w = theWorld();
    // The support test of mainCheckPlace plus two empty tiles, which a door already standing could
    // not pass.
    return w.hasUpperSupportBlock(x, y - 1) && w.hasLowerSupportBlock(x, y + 2) && w.onlyEmptyBlocks(x, y, 1, 2);
}

void DoorItem::setItem(int x, int y) {
    writeClosed(x, y);
    freeCreatures(hingeArea(x, y));
}

void DoorItem::writeOpened(int hx, int hy, int side) {
    World& w = theWorld();
    // Columns count from the open door's left edge: the hinge is column 1 of a door open to the
    // left and column 0 of one open to the right.
    const int hingeColumn = side == FIRST_SIDE ? 1 : 0;
    const int leafX = side == FIRST_SIDE ? hx - 1 : hx + 1;
    // With the hinge at x = 10 and the door open to the left, tile 10 gets column 1 and tile 9
    // column 0. The side is stored in all four tiles, so hinge() works from whichever is used.
    w.setBlock(hx, hy, openedBlock(), setBlockData(hingeColumn, 0, true, side));
    w.setBlock(hx, hy + 1, openedBlock(), setBlockData(hingeColumn, 1, true, side));
    w.setBlock(leafX, hy, openedBlock(), setBlockData(1 - hingeColumn, 0, true, side));
    w.setBlock(leafX, hy + 1, openedBlock(), setBlockData(1 - hingeColumn, 1, true, side));
}

void DoorItem::writeClosed(int hx, int hy) {
    theWorld().setBlock(hx, hy, closedBlock(), setBlockData(0, 0, false, 0));
    theWorld().setBlock(hx, hy + 1, closedBlock(), setBlockData(0, 1, false, 0));
}

void DoorItem::soundAt(int hx, int hy, double& px, double& py) const {
    px = hx * T + T / 2.0;
    // The border between the two tiles, the middle of the door's height.
    py = hy * T + T;
}

// --- one-tile hatches and doors ---

OneTileHingedItem::OneTileHingedItem(int n, Block* itemBlock, bool vertical, const Block* closed, const Block* opened,
                                     const Sound& openSound, const Sound& closeSound)
    : HingedBlockItem(n, itemBlock), _vertical(vertical), _openSound(openSound), _closeSound(closeSound) {
    _closedBlockId = closed ? closed->id : 0;
    _openedBlockId = opened ? opened->id : 0;
}

void OneTileHingedItem::hinge(int x, int y, int data, int& hx, int& hy) const {
    hx = x;
    hy = y;
    // Bit 0 marks the leaf. A closed tile or a hinge tile is its own hinge; from a leaf the step
    // is undone, so an upper leaf at y = 4 leads to 5.
    const bool leaf = data & 1;
    if (!isOpenData(data) || !leaf) return;
    (_vertical ? hy : hx) -= leafStep(sideOf(data));
}

HingedBlockItem::Rect OneTileHingedItem::leafArea(int hx, int hy, int side) const {
    if (_vertical) return {hx, hy + leafStep(side), 1, 1};
    return {hx + leafStep(side), hy, 1, 1};
}

bool OneTileHingedItem::canPlace(int x, int y) { return theWorld().hasEmptyBlock(x, y) && mainCheckPlace(x, y); }

void OneTileHingedItem::setItem(int x, int y) {
    // The block is written first, then creatures caught in its tile are moved out.
    writeClosed(x, y);
    freeCreatures(hingeArea(x, y));
}

void OneTileHingedItem::writeOpened(int hx, int hy, int side) {
    const Rect leaf = leafArea(hx, hy, side);
    // The first value is the leaf bit that hinge() tests: 0 for the hinge, 1 for the leaf.
    theWorld().setBlock(hx, hy, openedBlock(), setBlockData(0, true, side));
    theWorld().setBlock(leaf.x, leaf.y, openedBlock(), setBlockData(1, true, side));
}

void OneTileHingedItem::writeClosed(int hx, int hy) { theWorld().setBlock(hx, hy, closedBlock(), 0); }

// --- trapdoor ---

TrapdoorItem::TrapdoorItem(int n, Block* itemBlock)
    : OneTileHingedItem(n, itemBlock, true, Block::CLOSED_TRAPDOOR, Block::OPENED_TRAPDOOR, Sounds::TRAPDOOR_OPEN,
                        Sounds::TRAPDOOR_CLOSE) {}

int TrapdoorItem::preferredSide(int, int hy, const CreatureEntity* creature) const {
    // FIRST_SIDE is up here. A creature whose top is in a row above the hinge opens the leaf
    // upward, towards itself: from row 8 with the hinge in row 10 the leaf goes to row 9.
    // Otherwise, or without a creature, it goes down.
    return creature && int(creature->position.y / T) < hy ? FIRST_SIDE : SECOND_SIDE;
}

bool TrapdoorItem::mainCheckPlace(int hx, int hy) const {
    // Both neighbours must be hard; losing either one makes checkPlaced remove the trapdoor.
    return theWorld().hasHardBlock(hx - 1, hy) && theWorld().hasHardBlock(hx + 1, hy);
}

// --- gnome door ---

GnomeDoorItem::GnomeDoorItem(int n, Block* itemBlock)
    : OneTileHingedItem(n, itemBlock, false, Block::CLOSED_GNOME_DOOR, Block::OPENED_GNOME_DOOR, Sounds::DOOR_OPEN,
                        Sounds::DOOR_CLOSE) {}

int GnomeDoorItem::preferredSide(int hx, int, const CreatureEntity* creature) const {
    // Opens away from a creature to the left of the hinge, so the leaf goes right. A creature in
    // the hinge's column or beyond it, or none at all, gives the left side.
    return creature && int(creature->position.x / T) < hx ? SECOND_SIDE : FIRST_SIDE;
}

bool GnomeDoorItem::mainCheckPlace(int hx, int hy) const {
    // One tile high, so the lower support is at hy + 1, not hy + 2 as for the tall door.
    return theWorld().hasUpperSupportBlock(hx, hy - 1) && theWorld().hasLowerSupportBlock(hx, hy + 1);
}

}  // namespace tessaly
