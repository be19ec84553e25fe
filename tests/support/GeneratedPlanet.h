#pragma once
#include <cstdint>
#include <memory>

#include "Context.h"
#include "platform/Timer.h"
#include "support/Catalogues.h"
#include "utils/Random.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/generators/EarthWorldGenerator.h"

namespace tessaly::test {

// A planet made by the real queue, frame by frame, from a fixed seed; the lattices of the noise
// draw from the same stream, so the seed decides everything. The catalogues are built unless
// the caller has its own bound already.
inline std::unique_ptr<EarthWorld> generatePlanet(uint32_t seed, bool buildCatalogues = true) {
    if (buildCatalogues) buildItemCatalogues();
    auto world = std::make_unique<EarthWorld>();
    World* before = Context::world;
    Context::provideWorld(world.get());
    Random::setSeed(seed);
    world->generator = std::make_unique<EarthWorldGenerator>(*world);
    world->generator->init();
    world->generator->latticeSource = [] { return Random::probability(); };
    world->create();
    for (int frame = 0; frame < 200 && !world->created; ++frame) platform::Timers::shared().poll();
    Context::provideWorld(before);
    return world;
}

}  // namespace tessaly::test
