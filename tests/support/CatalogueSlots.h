#pragma once
#include <array>

#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::test {

// Puts the block and wall tables back as they were when the scope ends, so rows a test builds
// on the stack never leave a slot changed for the next test. Declare it before those rows.
class CatalogueSlots {
public:
    CatalogueSlots() : _blocks(Block::BLOCKS), _walls(Wall::WALLS) {}
    ~CatalogueSlots() {
        Block::BLOCKS = _blocks;
        Wall::WALLS = _walls;
    }
    CatalogueSlots(const CatalogueSlots&) = delete;
    CatalogueSlots& operator=(const CatalogueSlots&) = delete;

private:
    std::array<Block*, Block::SLOTS> _blocks;
    std::array<Wall*, Wall::SLOTS> _walls;
};

}  // namespace tessaly::test
