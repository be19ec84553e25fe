#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

class ChestTileEntity;

// Three grassy islands in the sky, away from each other, each with the ruins of a stone-brick
// building, a gold chest holding gold and a garment first, and one spawn point of the stone
// golem's spawner.
class FlyingIslandsGenerator final : public StructureGenerator {
public:
    // Columns drawn for one island before the pass gives up (three windows of 121 columns never
    // cover the 451 there are, so this is a guard, not a rule).
    static constexpr int MAX_DRAWS = 10000;

    explicit FlyingIslandsGenerator(World& world);
    void generate() override;
    const char* name() const override { return "sky islands"; }

    void addIsland1(int x, int top);
    void addIsland2(int x, int top);
    void addIsland3(int x, int top);

    // Each walls layer is its island's cleaner as well.
    LayoutLayer island1WallsTemplate;
    LayoutLayer island1BlocksTemplate;
    LayoutLayer island1TopBlocksTemplate;
    LayoutLayer island2WallsTemplate;
    LayoutLayer island2BlocksTemplate;
    LayoutLayer island2TopBlocksTemplate;
    LayoutLayer island3WallsTemplate;
    LayoutLayer island3BlocksTemplate;
    LayoutLayer island3TopBlocksTemplate;

private:
    // A left column and top row away from the first `entries` islands.
    void place(int minTop, int maxTop, size_t entries, void (FlyingIslandsGenerator::*add)(int, int));
    void stamp(const LayoutLayer& walls, const LayoutLayer& blocks, const LayoutLayer& top, int x, int y);
    ChestTileEntity* addGoldChest(int x, int y);
    void bind(LayoutLayer& walls, LayoutLayer& blocks, LayoutLayer& top, Item* groundWall, bool torch);
};

}  // namespace tessaly
