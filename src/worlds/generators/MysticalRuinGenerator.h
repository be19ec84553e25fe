#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/UndergroundRuins.h"

namespace tessaly {

// A small ruined stone-brick shrine on level ground underground, a crystal of life on its floor.
class MysticalRuinGenerator final : public UndergroundRuinGenerator {
public:
    static constexpr int WIDTH = 9;
    static constexpr int FLOOR_ROW = 7;

    explicit MysticalRuinGenerator(World& world);
    const char* name() const override { return "mystical ruins"; }

    bool addRuin(int x, int y) override;

    // The walls layer clears the ruin as well.
    LayoutLayer house2WallsTemplate;
    LayoutLayer house2BlocksTemplate;
    LayoutLayer house2TopBlocksTemplate;
};

}  // namespace tessaly
