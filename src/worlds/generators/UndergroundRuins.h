#pragma once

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
}  // namespace tessaly
