#pragma once

namespace tessaly {

class World;

// A further test a spawn rule puts to the free rectangle it found (tiles, rows growing
// downward). Checkers keep no state: every rule shares the same few.
class ISpawnChecker {
public:
    virtual ~ISpawnChecker() = default;
    virtual bool check(const World& world, int x, int y, int width, int height) const = 0;
};

}  // namespace tessaly
