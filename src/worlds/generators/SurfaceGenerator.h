#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

// The planet's body: a ground line between MIN_Y and MAX_Y from a one-row noise, open sky above
// it, DIRT_DEPTH tiles of dirt, stone down to the bedrock with the core row near the bottom, and
// background walls by depth whose borders are ragged over the four rows above each.
class SurfaceGenerator final : public Generator {
public:
    static constexpr int MIN_Y = 40;
    static constexpr int MAX_Y = 55;
    static constexpr int WORLD_BORDER_3_TILE = 70;
    static constexpr int WORLD_BORDER_2_TILE = 220;
    static constexpr int WORLD_BORDER_1_TILE = 400;

    explicit SurfaceGenerator(World& world) : Generator(world) {}
    void generate() override;
    const char* name() const override { return "surface"; }

private:
    static constexpr int DIRT_DEPTH = 15;
    static constexpr int RAGGED_ROWS = 4;
};

}  // namespace tessaly
