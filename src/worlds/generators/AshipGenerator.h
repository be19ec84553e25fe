#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/UndergroundRuins.h"

namespace tessaly {

// An old wooden ship buried in the middle depths: its hull flooded and furnished, its mast
// rising from the deck, and two chests of gold aboard.
class AshipGenerator final : public UndergroundRuinGenerator {
public:
    static constexpr int WIDTH = 30;
    static constexpr int HEIGHT = 17;
    static constexpr int GOLD_BARS = 30;

    explicit AshipGenerator(World& world);
    const char* name() const override { return "ancient ship"; }

    bool addRuin(int x, int y) override;

    LayoutLayer shipCleanerTemplate;
    LayoutLayer shipWallsTemplate;
    LayoutLayer shipBlocksTemplate;
    LayoutLayer shipTopBlocksTemplate;

private:
    void addChest(int x, int y);
};

}  // namespace tessaly
