#pragma once
#include <memory>

#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

class BlockItem;

// A metal kiosk on the lowest wide run of ground with free air above it, over a ladder shaft
// into a two-level hall with three arrow traps, a chest and the gargoyle's spawner. Its left
// column keeps the destroyed houses away.
class CatacombsGenerator final : public StructureGenerator {
public:
    // The run of hard ground the tower needs, and the kiosk's width above it.
    static constexpr int MIN_RUN = 14;
    static constexpr int KIOSK_WIDTH = 12;

    explicit CatacombsGenerator(World& world);
    ~CatacombsGenerator() override;
    void generate() override;
    const char* name() const override { return "catacombs"; }

    // Builds the tower for the candidate, or changes nothing and says no.
    bool addTower(int x, int y);

    // The walls layer is the cleaner as well.
    LayoutLayer wallsTemplate;
    LayoutLayer blocksTemplate;
    LayoutLayer topBlocksTemplate;

private:
    std::unique_ptr<BlockItem> _downTrap;
};

}  // namespace tessaly
