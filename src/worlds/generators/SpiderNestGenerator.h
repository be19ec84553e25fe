#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

// Spider nests hung in the open caves of the middle depths, one a call, each in a loose scatter
// of cobwebs.
class SpiderNestGenerator final : public Generator {
public:
    static constexpr int BEG_Y = 120;
    static constexpr int END_Y = 360;  // the last row a nest's top may take
    static constexpr int SIZE = 4;
    static constexpr int WEB_FRAME = 3;
    static constexpr double WEB_CHANCE = 0.1;
    // Candidates drawn before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 200000;

    explicit SpiderNestGenerator(World& world) : Generator(world) {}
    void generate() override;
    const char* name() const override { return "spider nests"; }

private:
    bool isFree(int x, int y) const;
};

}  // namespace tessaly
