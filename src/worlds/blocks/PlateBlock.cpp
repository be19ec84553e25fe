#include "worlds/blocks/PlateBlock.h"

namespace tessaly {

namespace {
void plateCell(int data, TextureCell& cell) {
    cell.x = (data >> 6) & 3;
    cell.y = (data >> 5) & 1;
}
}  // namespace

PlateBlock::PlateBlock(int id, int material) : Block(id, material) { usedSpecialTexture = true; }

void PlateBlock::setTexturePosition(int data, TextureCell& cell) const { plateCell(data, cell); }

SlidingPlateOnBlock::SlidingPlateOnBlock(int id, int material) : PlateBlock(id, material) {}

SlidingPlateOffBlock::SlidingPlateOffBlock(int id, int material) : SpecialTextureBlock(id, material) {}

void SlidingPlateOffBlock::setTexturePosition(int data, TextureCell& cell) const { plateCell(data, cell); }

}  // namespace tessaly
