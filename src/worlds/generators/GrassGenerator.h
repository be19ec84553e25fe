#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

// Grass on the top dirt of every column, and on it a flower, a tree seedling or tall grass.
class GrassGenerator final : public Generator {
public:
    // No seedlings near the spawn column.
    static constexpr int NO_SEEDLINGS_BEG_X = 285;
    static constexpr int NO_SEEDLINGS_END_X = 312;

    explicit GrassGenerator(World& world) : Generator(world) {}
    void generate() override;
    const char* name() const override { return "grass"; }

private:
    static constexpr double CHANCE_FLOWER = 0.08;
    static constexpr double CHANCE_SEEDLING = 0.06;
    void plant(int x, int y);
};

}  // namespace tessaly
