#pragma once
#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "worlds/Liquids.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly::test {

// The wall, block and liquid rows built with their pictures from the "tiles" atlas (and the
// "effects" atlas when asked), for tests that draw the world.
inline void buildDrawnCatalogues(AtlasManager& manager, bool withEffects = false) {
    Context::provideAtlases(&manager);
    manager.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
    if (withEffects) manager.createAtlas("effects", Atlases::EFFECTS.encoded(), Atlases::EFFECTS_XML.text());
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
}

// The rows go back to drawing nothing rather than keep pictures of a gone atlas.
inline void restoreBareCatalogues(AtlasManager& manager) {
    Context::provideAtlases(nullptr);
    Wall::staticInit();
    Block::staticInit();
    Liquids::staticInit();
    manager.dispose();
}

}  // namespace tessaly::test
