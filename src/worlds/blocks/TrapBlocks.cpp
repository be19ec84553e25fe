/*
 * Maps a trap's facing, firing flag or part number to its sheet cell; the kinds differ only in how
 * they read the bits above the facing.
 */
#include "worlds/blocks/TrapBlocks.h"

#include "worlds/Direction.h"

namespace tessaly {

TrapBlock::TrapBlock(int id, int material) : SpecialTextureBlock(id, material) {}

// Only the column is set; the row stays as the caller left it.
void TrapBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = data & 3; }

void TrapBlock::firingCell(int data, TextureCell& cell) {
    cell.x = data & 3;
    cell.y = (data >> 2) & 1;
}

void FireTrapBlock::setTexturePosition(int data, TextureCell& cell) const { firingCell(data, cell); }

void FireballTrapBlock::setTexturePosition(int data, TextureCell& cell) const { firingCell(data, cell); }

// Facing up or down, the parts run across columns 0-2 in the row numbered by the facing. Otherwise
// they run down column 3 or 4: part 2 facing left is cell (3, 2).
void SawTrapBlock::setTexturePosition(int data, TextureCell& cell) const {
    const int facing = data & 3, part = (data >> 2) & 3;
    if (facing == Direction::UP || facing == Direction::DOWN) {
        cell.x = part;
        cell.y = facing;
    } else {
        cell.x = facing == Direction::LEFT ? 3 : 4;
        cell.y = part;
    }
}

}  // namespace tessaly
