#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

// An old wooden ship buried in the middle depths: its hull flooded and furnished, its mast
// rising from the deck, and two chests of gold aboard.
class AshipGenerator final : public StructureGenerator {
public:
    static constexpr int WIDTH = 30;
    static constexpr int HEIGHT = 17;
    static constexpr int GOLD_BARS = 30;
    // Candidates drawn before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 20000;

    explicit AshipGenerator(World& world);
    void generate() override;
    const char* name() const override { return "ancient ship"; }

    // The ship for the drawn column and starting row, or nothing and false.
    bool addRuin(int x, int y);

    LayoutLayer shipCleanerTemplate;
    LayoutLayer shipWallsTemplate;
    LayoutLayer shipBlocksTemplate;
    LayoutLayer shipTopBlocksTemplate;

private:
    void addChest(int x, int y);
};

}  // namespace tessaly
