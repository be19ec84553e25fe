#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

// A small ruined stone-brick shrine on level ground underground, a crystal of life on its floor.
class MysticalRuinGenerator final : public StructureGenerator {
public:
    static constexpr int WIDTH = 9;
    static constexpr int FLOOR_ROW = 7;
    // Candidates drawn before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 20000;

    explicit MysticalRuinGenerator(World& world);
    void generate() override;
    const char* name() const override { return "mystical ruins"; }

    // The ruin for the drawn column and starting row, or nothing and false.
    bool addRuin(int x, int y);

    // The walls layer clears the ruin as well.
    LayoutLayer house2WallsTemplate;
    LayoutLayer house2BlocksTemplate;
    LayoutLayer house2TopBlocksTemplate;
};

}  // namespace tessaly
