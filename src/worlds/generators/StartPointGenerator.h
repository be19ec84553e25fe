#pragma once
#include "worlds/generators/Generator.h"
#include "worlds/generators/TilesTemplate.h"

namespace tessaly {

// Where a new character first stands: on the ground of the spawn column beside the ship it
// landed in, with a furrow cut through the ground above and to the left where the ship came
// down.
class StartPointGenerator final : public Generator {
public:
    static constexpr int SPAWN_X = 300;

    explicit StartPointGenerator(World& world);
    void generate() override;
    const char* name() const override { return "start point"; }

    // The ship, and the furrow it cut (a cleaner: blocks and liquids go, walls stay).
    TilesTemplate house1WallsTemplate;
    TilesTemplate clearHouse1WallsTemplate;

private:
    void addHouse1(int x, int y);
};

}  // namespace tessaly
