#pragma once
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::test {

// The item catalogue and what its rows name, built once per process as the game does; the rows
// are never changed afterwards, so tests may share them in any order.
inline void buildItemCatalogues() {
    // The walls and blocks the items bind, unless a game process built them already.
    if (!Wall::STONE) Wall::staticInit();
    if (!Block::STONE) Block::staticInit();
    Modification::staticInit();
    Buff::staticInit();
    Item::staticInit();
}

// A catalogue row by id, for tests that need a particular kind.
template <class Kind = Item>
const Kind& row(int id) {
    buildItemCatalogues();
    return dynamic_cast<const Kind&>(*Item::ITEMS.at(size_t(id)));
}

}  // namespace tessaly::test
