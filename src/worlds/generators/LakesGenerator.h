#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

// Turns every dip of the ground line that is deep and short enough into a lake: water up to
// the level of its left rim over a bed of sand on clay, with gilliweed now and then. The
// stretch around the spawn column neither starts, extends nor closes a lake.
class LakesGenerator final : public Generator {
public:
    static constexpr int BEG_X = 100;
    static constexpr int END_X = 499;
    static constexpr int SPAWN_BEG_X = 275;
    static constexpr int SPAWN_END_X = 325;

    explicit LakesGenerator(World& world) : Generator(world) {}
    void generate() override;
    const char* name() const override { return "lakes"; }

private:
    static constexpr double CHANCE_ADD_LAKE = 1;
    static constexpr int MIN_WIDTH = 8;
    static constexpr int MAX_SPAN = 30;
    static constexpr int MIN_DEPTH = 3;
    static constexpr double CHANCE_GILLIWEED = 0.2;

    // The first dirt row of the ground band with neither block nor wall above; -1 for none.
    int groundRow(int x) const;
    void fill(int beg, int end, int top, int bottom);
};

}  // namespace tessaly
