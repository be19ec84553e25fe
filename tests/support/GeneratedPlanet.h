#pragma once
#include <cstdint>
#include <memory>

#include "defaultplanet/FirstPlanet.h"
#include "support/Catalogues.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly::test {

// A planet made by the real queue, frame by frame, from a fixed seed; the lattices of the noise
// draw from the same stream, so the seed decides everything. The catalogues are built unless
// the caller has its own bound already.
inline std::unique_ptr<EarthWorld> generatePlanet(uint32_t seed, bool buildCatalogues = true) {
    if (buildCatalogues) buildItemCatalogues();
    return firstplanet::generate(seed, 200);
}

}  // namespace tessaly::test
