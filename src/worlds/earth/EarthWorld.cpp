#include "worlds/earth/EarthWorld.h"

namespace tessaly {

EarthWorld::EarthWorld() {
    generator = std::make_unique<WorldGenerator>(*this);
    generator->init();
}

void EarthWorld::create() {
    setGameTime(8, 0);
    World::create();
}

}  // namespace tessaly
