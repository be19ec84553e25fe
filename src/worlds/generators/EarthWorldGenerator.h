#pragma once
#include <memory>

#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

class ChestFillGenerator;
class TreesGenerator;

// The planet's pass table. Every Earth world, generated or loaded, has one: its tree pass is
// also what a sapling grows into a tree through during play.
class EarthWorldGenerator final : public WorldGenerator {
public:
    explicit EarthWorldGenerator(World& world);
    ~EarthWorldGenerator() override;

    void init() override;
    // Queues the passes in their order; every pass but the trees is made here, so their
    // layouts and legends exist before the first one runs.
    void generate() override;

    TreesGenerator* treesPass() override { return trees.get(); }
    ChestFillGenerator* chestFillPass() override { return chestFill.get(); }
    std::unique_ptr<TreesGenerator> trees;
    // Made anew by generate, before the passes that register their chests with it.
    std::unique_ptr<ChestFillGenerator> chestFill;
};

}  // namespace tessaly
