#pragma once
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

class World;

// How the ancient ship and the mystical ruins find their ground underground.
namespace UndergroundRuins {

constexpr int BEG_Y = 120;
constexpr int END_Y = 380;
// Rows without a hard block the structure needs right above its ground.
constexpr int MIN_ROOM = 7;

// The first hard block at or below (x, y) in column x, when it lies above END_Y with at least
// MIN_ROOM rows over it from y; else -1.
int groundBelow(const World& world, int x, int y);
// True when a crystal of life lies in the box, clamped to the world.
bool hasRuinInRegion(const World& world, int x, int y, int w, int h);
// True when any tile of the box holds a liquid.
bool hasLiquid(const World& world, int x, int y, int w, int h);

}  // namespace UndergroundRuins

// A ruin of the middle depths: columns `margin` tiles in from the sides of the grid and starting
// rows of the ruins' band are drawn until one takes it.
class UndergroundRuinGenerator : public StructureGenerator {
public:
    // Candidates drawn before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 20000;

    void generate() override;

    // The ruin for the drawn column and starting row, or nothing and false.
    virtual bool addRuin(int x, int y) = 0;

protected:
    // `what` names the ground the draws look for, for the error when none is found.
    UndergroundRuinGenerator(World& world, int margin, const char* what)
        : StructureGenerator(world), _margin(margin), _what(what) {}

private:
    int _margin;
    const char* _what;
};

}  // namespace tessaly
