#pragma once
#include "Context.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::fuzz {

// The catalogues a world file is checked against, built without atlases or lighting.
inline void buildCatalogues() {
    Context::provideAtlases(nullptr);
    Context::provideLighting(nullptr);
    Wall::staticInit();
    Block::staticInit();
}

}  // namespace tessaly::fuzz
