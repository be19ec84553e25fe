#include "worlds/blocks/FurnitureBlocks.h"

namespace tessaly {

PictureBlock::PictureBlock(int id, int material, bool small) : SmallGridBlock(id, material) {
    usedSpecialTexture = !small;
    strength = 1;
}

// bits 0-1 column, bit 2 facing
void BedBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = data & 3;
    cell.y = (data >> 2) & 1;
}

// bit 0 row, bit 1 facing: the chair is one tile wide, so its column is its facing
void ChairBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = (data >> 1) & 1;
    cell.y = data & 1;
}

// bit 0 column, bit 1 facing
void ChestBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = data & 1;
    cell.y = (data >> 1) & 1;
}

// bits 0-1 row, bit 2 facing
void StatueBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = (data >> 2) & 1;
    cell.y = data & 3;
}

// bit 0 column
void TableBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = data & 1; }
void WorkbenchBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = data & 1; }

// bit 0 column, bit 1 row
void BookShadowsBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = data & 1;
    cell.y = (data >> 1) & 1;
}

// bits 0-1 row
void BannerBlock::setTexturePosition(int data, TextureCell& cell) const { cell.y = data & 3; }

// bits 0-3 column, bits 4-7 row: the ship is six by five tiles
void SpaceShipBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = data & 15;
    cell.y = (data >> 4) & 15;
}

// bit 0 mount, bits 1-3 arrow
void MarkerBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = (data >> 1) & 7;
    cell.y = data & 1;
}

// bits 0-1 mount
void LampBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = data & 3; }

// bit 0 standing, bits 1-2 picture, bit 3 a slug inside (not drawn)
void SlugEggsBlock::setTexturePosition(int data, TextureCell& cell) const { cell.x = (data >> 1) & 3; }

// bit 0 row, bits 6-7 the look both tiles share
void StalactiteBlock::setTexturePosition(int data, TextureCell& cell) const {
    cell.x = (data >> 6) & 3;
    cell.y = data & 1;
}

// bits 0-2 height, bits 3-5 row, bit 6 look: the top, then the middle, the bottom last
void SlugColumnBlock::setTexturePosition(int data, TextureCell& cell) const {
    const int height = data & 7, row = (data >> 3) & 7;
    cell.x = (data >> 6) & 1;
    cell.y = row == 0 ? 0 : (row == height - 1 ? 2 : 1);
}

}  // namespace tessaly
