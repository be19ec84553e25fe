#pragma once
#include "Context.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::fuzz {

// The catalogues a world file is checked against, in the game's order, without atlases or
// lighting.
inline void buildCatalogues() {
    Context::provideAtlases(nullptr);
    Context::provideLighting(nullptr);
    Modification::staticInit();
    Buff::staticInit();
    Wall::staticInit();
    Block::staticInit();
    Item::staticInit();
}

}  // namespace tessaly::fuzz
