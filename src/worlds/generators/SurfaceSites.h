#pragma once
#include <cstddef>
#include <vector>

#include "utils/Range.h"

namespace tessaly {

class World;

// What the passes that stand landmarks on the surface share: collecting candidate points of
// the ground band, ordering them, measuring a flat run of ground and keeping a distance from
// the sites placed earlier. "Hard" is World::hasHardBlock: nothing outside the grid is hard.
class SurfaceSites final {
public:
    SurfaceSites() = delete;

    // The ground band the collectors scan: rows BEG_Y to END_Y - 1 (the surface's lowest
    // ground row is left out).
    static constexpr int BEG_Y = 40;
    static constexpr int END_Y = 55;
    // The side ranges, which leave out the hundred columns around the spawn and at each edge.
    static constexpr int LEFT_BEG_X = 100, LEFT_END_X = 250;
    static constexpr int RIGHT_BEG_X = 350, RIGHT_END_X = 500;

    struct Spot {
        int x = 0;
        int y = 0;
        bool operator==(const Spot&) const = default;
    };

    // Which hard cells a collector takes, against the point it took last in the same call.
    enum class TakeRule {
        FIRST_OF_ONE_COLUMN,       // the first hard cell, and the call ends
        EVERY_CELL,                // every hard cell, top first
        FIRST_OF_EACH_COLUMN,      // the surface cell of every column
        EVERY_NEW_ROW,             // a cell whose row differs from the last one's
        ONE_PER_COLUMN_NEW_ROW,    // a cell whose column and row both differ from the last one's
    };

    // Appends the candidates of columns begX .. endX - 1 and rows begY .. endY - 1.
    static void fillPoints(const World& world, int begX, int endX, int begY, int endY, std::vector<Spot>& list,
                           TakeRule rule);
    // Both side ranges, in an order a coin flip chooses.
    static void fillSidePoints(const World& world, std::vector<Spot>& list, TakeRule rule);
    // For a sort: the deeper point first.
    static int comparePoints(const Spot& a, const Spot& b) { return b.y - a.y; }
    // The run of hard tiles in row y around column x; x itself is not tested.
    static Range findBlocksRange(const World& world, int x, int y);
    // Whether column c lies within `width` of the centre of one of the first `entries` sites.
    static bool tooClose(int c, const std::vector<int>& banned, int width, size_t entries);
};

}  // namespace tessaly
