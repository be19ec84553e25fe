/*
 * Draws half-height plates and moves them to the upper half of a tile. One helper serves the
 * extended and the retracted plate, which therefore look alike for equal data although their types
 * are unrelated.
 */
#include "worlds/blocks/PlateBlock.h"

#include "worlds/World.h"

namespace tessaly {

namespace {
// Data 0xA0 gives look 2 and upper half 1, so cell (2, 1).
void plateCell(int data, TextureCell& cell) {
    cell.x = (data >> 6) & 3;
    cell.y = (data >> 5) & 1;
}
}  // namespace

PlateBlock::PlateBlock(int id, int material) : Block(id, material) { usedSpecialTexture = true; }

void PlateBlock::setTexturePosition(int data, TextureCell& cell) const { plateCell(data, cell); }

// Does not check that the tile holds a plate, so the caller must. Only bit 5 changes: 0x80 becomes
// 0xA0, and a second call has no effect.
void PlateBlock::placeOnTop(int x, int y) {
    if (!GameComponent::world) return;
    Tile& tile = GameComponent::world->tileAt(x, y);
    tile.setBlockData(setTop(tile.blockData()));
}

SlidingPlateOnBlock::SlidingPlateOnBlock(int id, int material) : PlateBlock(id, material) {}

SlidingPlateOffBlock::SlidingPlateOffBlock(int id, int material) : SpecialTextureBlock(id, material) {}

void SlidingPlateOffBlock::setTexturePosition(int data, TextureCell& cell) const { plateCell(data, cell); }

}  // namespace tessaly
