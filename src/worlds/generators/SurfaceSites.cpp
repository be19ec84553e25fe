/*
 * Collects hard cells of the ground band as candidate sites and measures the ground around them.
 * The scan goes column by column and top down, and the take rules depend on that order.
 */
#include "worlds/generators/SurfaceSites.h"

#include <cmath>

#include "utils/Random.h"
#include "worlds/World.h"

namespace tessaly {

void SurfaceSites::fillPoints(const World& world, int begX, int endX, int begY, int endY, std::vector<Spot>& list,
                              TakeRule rule) {
    // Until a point is taken, last is only a default (0, 0) and must not be compared. Points
    // already in the list do not count.
    bool taken = false;
    Spot last;
    for (int x = begX; x < endX; ++x)
        for (int y = begY; y < endY; ++y) {
            if (!world.hasHardBlock(x, y)) continue;
            bool take = true;
            switch (rule) {
                case TakeRule::FIRST_OF_ONE_COLUMN:
                    list.push_back({x, y});
                    return;
                case TakeRule::EVERY_CELL: break;
                case TakeRule::FIRST_OF_EACH_COLUMN: take = !taken || last.x != x; break;
                case TakeRule::EVERY_NEW_ROW: take = !taken || last.y != y; break;
                // If (100, 45) was taken, row 45 of column 101 is passed over and a hard cell at
                // row 46 is taken instead.
                case TakeRule::ONE_PER_COLUMN_NEW_ROW: take = !taken || (last.x != x && last.y != y); break;
            }
            if (!take) continue;
            last = {x, y};
            taken = true;
            list.push_back(last);
        }
}

// Both ranges are appended whichever way the coin falls, and the take rule starts afresh for the
// second.
void SurfaceSites::fillSidePoints(const World& world, std::vector<Spot>& list, TakeRule rule) {
    const bool leftFirst = Random::nextBool();
    const int first[2] = {leftFirst ? LEFT_BEG_X : RIGHT_BEG_X, leftFirst ? RIGHT_BEG_X : LEFT_BEG_X};
    const int end[2] = {leftFirst ? LEFT_END_X : RIGHT_END_X, leftFirst ? RIGHT_END_X : LEFT_END_X};
    for (int i = 0; i < 2; ++i) fillPoints(world, first[i], end[i], BEG_Y, END_Y, list, rule);
}

// Both ends are inclusive: hard tiles 8 to 12 around x = 10 give Range(8, 12), and no hard
// neighbours give Range(x, x).
Range SurfaceSites::findBlocksRange(const World& world, int x, int y) {
    int beg = x, end = x;
    while (beg - 1 >= 0 && world.hasHardBlock(beg - 1, y)) --beg;
    while (end < world.tilesX && world.hasHardBlock(end + 1, y)) ++end;
    return Range(beg, end);
}

// For an entry of 100 and a width of 17 the centre is 108.5, so columns 92 to 125 are too close.
bool SurfaceSites::tooClose(int c, const std::vector<int>& banned, int width, size_t entries) {
    for (size_t i = 0; i < entries && i < banned.size(); ++i)
        if (std::abs(c - (banned[i] + width * 0.5)) <= width) return true;
    return false;
}

}  // namespace tessaly
