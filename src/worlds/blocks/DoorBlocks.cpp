/*
 * Picks the texture cell of door, gnome door and trapdoor tiles by unpacking the bits of their
 * data. Gnome doors and trapdoors share placeInWorld and only swap the axes, since one lies across
 * and the other upright. The ladder instead settles the data its block starts with.
 */
#include "worlds/blocks/DoorBlocks.h"

namespace tessaly {

namespace {
constexpr int SWUNG_RIGHT = 0x20;
// The tile's place in a two-tile gnome door or trapdoor, in world order: swung toward the lower
// coordinate (side 0), the swung tile comes first.
int placeInWorld(int data) { return (data & 1) ^ (((data >> 2) & 1) ^ 1); }
}  // namespace

ClosedDoorBlock::ClosedDoorBlock(int id, int material) : SpecialTextureBlock(id, material) {}

void ClosedDoorBlock::setTexturePosition(int data, TextureCell& cell) const { cell.y = (data >> 2) & 3; }

OpenedDoorBlock::OpenedDoorBlock(int id, int material) : SpecialTextureBlock(id, material) {}

void OpenedDoorBlock::setTexturePosition(int data, TextureCell& cell) const {
    // Data 0x35 holds column 1, row 1 and the right-hand bit, so it draws cell (3, 1).
    cell.x = (data & 3) + ((data & SWUNG_RIGHT) ? 2 : 0);
    cell.y = (data >> 2) & 3;
}

// The material argument is ignored: the block is wood whatever the caller passes.
ClosedGnomeDoorBlock::ClosedGnomeDoorBlock(int id, int) : KeptDataBlock(id, Material::WOOD) {}

OpenedGnomeDoor::OpenedGnomeDoor(int id, int) : SpecialTextureBlock(id, Material::WOOD) {}

void OpenedGnomeDoor::setTexturePosition(int data, TextureCell& cell) const {
    // Data 3, the swung tile on side 0, gives place 0; data 7, the same tile on side 1, gives 1.
    cell.x = placeInWorld(data);
    cell.y = (data >> 2) & 1;
}

ClosedTrapdoorBlock::ClosedTrapdoorBlock(int id, int) : KeptDataBlock(id, Material::WOOD) {}

OpenedTrapdoorBlock::OpenedTrapdoorBlock(int id, int) : SpecialTextureBlock(id, Material::WOOD) {}

void OpenedTrapdoorBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = (data >> 2) & 1;
    cell.y = placeInWorld(data);
}

LadderBlock::LadderBlock(int id, int material, bool hasFourFrames) : Block(id, material), _hasFourFrames(hasFourFrames) {}

int LadderBlock::initBlockData(int data) const { return _hasFourFrames ? Block::initBlockData(data) : data; }

}  // namespace tessaly
