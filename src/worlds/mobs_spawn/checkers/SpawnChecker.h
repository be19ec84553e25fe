#pragma once

#include "worlds/mobs_spawn/checkers/ISpawnChecker.h"

namespace tessaly {

// Some liquid, water or magma, in the rectangle.
class WithWaterCheker final : public ISpawnChecker {
public:
    bool check(const World& world, int x, int y, int width, int height) const override;
};

// Nothing but grass or dirt to stand on: every tile of the row under the rectangle is open, not
// hard, or grass or dirt. A tile beyond the grid gives no footing and refuses.
class OnEarthChecker final : public ISpawnChecker {
public:
    bool check(const World& world, int x, int y, int width, int height) const override;
};

// No background wall in the rectangle; a rectangle leaving the grid is refused.
class WithoutWallsCheker final : public ISpawnChecker {
public:
    bool check(const World& world, int x, int y, int width, int height) const override;
};

// Built ground of a village under the rectangle. No village stands on this planet and no rule
// asks for one, so it refuses every rectangle that has tiles.
class OnVillageChecker final : public ISpawnChecker {
public:
    bool check(const World& world, int x, int y, int width, int height) const override;
};

// The shared checkers the rules hold.
struct SpawnChecker {
    static const WithoutWallsCheker WITHOUT_WALLS;
    static const OnEarthChecker ON_EARTH;
    static const WithWaterCheker WITH_WATER;
    static const OnVillageChecker ON_VILLAGE;
};

}  // namespace tessaly
