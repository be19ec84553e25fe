#pragma once
#include "worlds/generators/Generator.h"
#include "worlds/generators/LayoutLayer.h"

namespace tessaly {

// Two stone-brick ruins half sunk into the ground of the side ranges, away from the catacombs
// and from each other, never where liquid lies: a wide one with roof fragments and a torch over
// a root of dirt, and a small tower holding a crystal of life.
class DestroyedHouseGenerator final : public Generator {
public:
    // Candidates drawn for one house before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 10000;

    explicit DestroyedHouseGenerator(World& world);
    void generate() override;
    const char* name() const override { return "destroyed houses"; }

    // Each builds the house for the candidate, or changes nothing and says no.
    bool addHouse1(int x, int y);
    bool addHouse2(int x, int y);

    LayoutLayer house1CleanerTemplate;
    LayoutLayer house1CleanerWallsTemplate;
    LayoutLayer house1WallsTemplate;
    LayoutLayer house1BlocksTemplate;
    LayoutLayer house1TopBlocksTemplate;
    // Clears both blocks and walls.
    LayoutLayer house2CleanerWallsTemplate;
    LayoutLayer house2WallsTemplate;
    LayoutLayer house2BlocksTemplate;
    LayoutLayer house2TopBlocksTemplate;
};

}  // namespace tessaly
