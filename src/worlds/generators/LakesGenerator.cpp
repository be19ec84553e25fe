/*
 * Walks the columns from left to right, remembers a left rim and fills the dip behind it once the
 * ground comes back up to the rim's row. generate keeps the rim, its row and the deepest row seen;
 * groundRow supplies the heights, and fill writes water, plants and bed. Rows grow downward, so a
 * smaller row is higher ground.
 */
#include "worlds/generators/LakesGenerator.h"

#include <algorithm>

#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/generators/SurfaceGenerator.h"

namespace tessaly {

int LakesGenerator::groundRow(int x) const {
    for (int y = SurfaceGenerator::MIN_Y; y <= SurfaceGenerator::MAX_Y; ++y) {
        const Tile& t = cell(x, y);
        const Tile& above = cell(x, y - 1);
        if (t.blockId() == Block::DIRT->id && above.blockId() == 0 && above.wallId() == 0) return y;
    }
    return -1;
}

void LakesGenerator::generate() {
    int beg = -1, top = 0, bottom = 0;
    for (int x = BEG_X; x <= END_X; ++x) {
        const int g = groundRow(x);
        if (g < 0 || (x >= SPAWN_BEG_X && x <= SPAWN_END_X)) continue;
        if (beg < 0) {
            if (Random::probability() < CHANCE_ADD_LAKE) {
                beg = x;
                top = bottom = g;
            }
            continue;
        }
        bottom = std::max(bottom, g);
        // Rim at x 120 and row 100, deepest row 104, ground at row 100 again at x 130: 10 >= 8 and
        // 4 > 3, so the dip is filled. A depth of exactly 3 is not enough.
        if (x - beg >= MIN_WIDTH && g <= top && bottom - top > MIN_DEPTH) fill(beg, x, top, bottom);
        // The column that ends a dip is not tried as a new rim; the next one is.
        if (x - beg > MAX_SPAN || g <= top) beg = -1;
    }
}

void LakesGenerator::fill(int beg, int end, int top, int bottom) {
    World& w = world;
    const auto becomes = [&](int x, int y, const Block& block) {
        const int id = cell(x, y).blockId();
        if (id != 0 && id != Block::DIRT->id && id != Block::STONE->id) return false;
        w.setBlock(x, y, block);
        return true;
    };
    for (int c = beg; c <= end; ++c) {
        int bed = -1;
        for (int y = top; y <= bottom; ++y) {
            if (cell(c, y).blockId() != 0) {
                bed = y;
                break;
            }
            w.setLiquid(c, y, Liquids::WATER_ID);
        }
        // A column open down to the deepest row keeps its water but gets no bed.
        if (bed < 0) continue;
        if (Random::probability() < CHANCE_GILLIWEED && cell(c, bed - 1).liquidId() == Liquids::WATER_ID &&
            cell(c, bed - 2).liquidId() == Liquids::WATER_ID) {
            const int level = Random::nextInt(0, 7);
            if (level > 3)
                w.setBlock(c, bed - 2, *Block::GILLIWEED_SEEDLING, GilliweedSeedlingBlock::setBlockData(false, level));
            w.setBlock(c, bed - 1, *Block::GILLIWEED_SEEDLING, GilliweedSeedlingBlock::setBlockData(true, level));
        }
        for (int y = bed; y < bed + 3; ++y)
            if (!becomes(c, y, *Block::SAND)) break;
        for (int y = bed + 3; y < bed + 5; ++y)
            if (!becomes(c, y, *Block::CLAY)) break;
    }
}

}  // namespace tessaly
