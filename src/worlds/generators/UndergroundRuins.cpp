/*
 * Draws random columns and starting rows until a subclass's addRuin accepts one, and supplies the
 * ground, ruin and liquid tests used to judge a site.
 */
#include "worlds/generators/UndergroundRuins.h"

#include <algorithm>

#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {

void UndergroundRuinGenerator::generate() {
    drawUntil(MAX_DRAWS, _what, [&] {
        return addRuin(Random::nextInt(_margin, world.tilesX - _margin),
                       Random::nextInt(UndergroundRuins::BEG_Y, UndergroundRuins::END_Y));
    });
}

namespace UndergroundRuins {

// A hard block met too early ends the search with -1 instead of letting it go deeper. From y =
// 200, ground at 206 leaves 6 rows and is refused, while 207 leaves 7 and is returned.
int groundBelow(const World& world, int x, int y) {
    for (int g = y;; ++g) {
        if (g >= END_Y || !world.inside(x, g)) return -1;
        if (world.hasHardBlock(x, g)) return g - y < MIN_ROOM ? -1 : g;
    }
}

bool hasRuinInRegion(const World& world, int x, int y, int w, int h) {
    const int x0 = std::max(0, x), x1 = std::min(world.tilesX, x + w);
    const int y0 = std::max(0, y), y1 = std::min(world.tilesY, y + h);
    for (int tx = x0; tx < x1; ++tx)
        for (int ty = y0; ty < y1; ++ty)
            if (world.tileAt(tx, ty).blockId() == Block::CRYSTAL_LIFE->id) return true;
    return false;
}

// A tile outside the grid counts as liquid, so a box over the edge is refused, whereas
// hasRuinInRegion simply ignores such tiles.
bool hasLiquid(const World& world, int x, int y, int w, int h) {
    for (int tx = x; tx < x + w; ++tx)
        for (int ty = y; ty < y + h; ++ty)
            if (!world.inside(tx, ty) || world.tileAt(tx, ty).liquidId() != 0) return true;
    return false;
}

}  // namespace UndergroundRuins
}  // namespace tessaly
