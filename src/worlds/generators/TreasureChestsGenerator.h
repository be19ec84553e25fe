#pragma once
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

// Treasure chests scattered through the underground, one a call, each on hard solid ground with
// air above it and no other treasure chest near; the chest loot fills them.
class TreasureChestsGenerator final : public StructureGenerator {
public:
    static constexpr int BEG_Y = 150;
    // Candidates drawn before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 200000;

    explicit TreasureChestsGenerator(World& world) : StructureGenerator(world) {}
    void generate() override;
    const char* name() const override { return "treasure chests"; }

    // Whether a tile of columns x .. x + w - 1 and rows y .. y + h - 1 (cut to the grid) holds one.
    bool hasChestInRegion(int x, int y, int w, int h) const;

private:
    bool fits(int x, int y) const;
};

}  // namespace tessaly
