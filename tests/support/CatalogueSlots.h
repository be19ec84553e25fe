#pragma once
#include <array>

#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::test {

// Gives the item table back every row it held when the scope began. A test item that takes a
// catalogue row's id empties that slot when it goes; the catalogue's rows live for the whole
// run, so putting them back is always safe, and rows first built inside the scope stay.
class ItemSlots {
public:
    ItemSlots() : _items(Item::ITEMS) {}
    ~ItemSlots() {
        for (size_t id = 0; id < _items.size(); ++id)
            if (_items[id]) Item::ITEMS[id] = _items[id];
    }
    ItemSlots(const ItemSlots&) = delete;
    ItemSlots& operator=(const ItemSlots&) = delete;

private:
    std::array<Item*, Item::MAX_ITEMS> _items;
};

// Puts the block and wall tables back as they were when the scope ends, and the item table's
// rows, so rows a test builds on the stack never leave a slot changed for the next test. Declare
// it before those rows.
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
    ItemSlots _items;
    std::array<Block*, Block::SLOTS> _blocks;
    std::array<Wall*, Wall::SLOTS> _walls;
};

}  // namespace tessaly::test
