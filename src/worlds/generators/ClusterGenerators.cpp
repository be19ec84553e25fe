/*
 * Scatters sand, clay and ores by turning dirt and stone into them, cluster by cluster, until a
 * band has its count. The generators hand their bands to one shared loop, which asks the virtual
 * eligible about a tile before converting it, so a generator can widen what may be replaced. Sand,
 * clay and ore already laid are neither dirt nor stone, which keeps later bands from simply
 * overwriting them.
 */
#include "worlds/generators/ClusterGenerators.h"

#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly {

namespace {
// Attempts 1 to 6 stay next to the centre; the first and the later ones reach two tiles out.
int offset(int attempt) { return attempt >= 1 && attempt <= 6 ? Random::nextInt(-1, 1) : Random::nextInt(-2, 2); }
}  // namespace

bool ClusterGenerator::eligible(const Block&, int x, int y) const {
    const int id = world.tileAt(x, y).blockId();
    return id == Block::DIRT->id || id == Block::STONE->id;
}

int ClusterGenerator::addClusters(int begY, int endY, int count, const Block& block, int minSize, int maxSize) {
    World& w = world;
    int converted = 0;
    for (int clusters = 1; converted < count; ++clusters) {
        within(clusters, count * MAX_CLUSTERS_PER_TILE, "the clusters of a band");
        // 600 itself is drawn: a centre just right of the grid still reaches into it.
        const int cx = Random::nextInt(0, w.tilesX);
        const int cy = Random::nextInt(begY, endY);
        const int size = Random::nextInt(minSize, maxSize);
        // The size counts tries, not tiles: a try on a tile this cluster has already converted
        // adds nothing. With 449 of 450 coal tiles laid, one more cluster runs and may bring the
        // total to 459.
        for (int i = 0; i < size; ++i) {
            const int x = cx + offset(i);
            const int y = cy + offset(i);
            if (!w.inside(x, y)) continue;
            if (eligible(block, x, y)) {
                w.setBlock(x, y, block);
                ++converted;
            } else if (i == 0) {
                // A first try on a tile that will not convert drops the whole cluster. A first try
                // off the grid does not, so centres past the edge still work.
                break;
            }
        }
    }
    return converted;
}

void SandsAndClaysGenerator::addBlock(int begY, int endY, int count, const Block& block) {
    addClusters(begY, endY, count, block, 4, 12);
}

void SandsAndClaysGenerator::generate() {
    addBlock(SAND_BEG_Y, SAND_END_Y, SAND_COUNT, *Block::SAND);
    addBlock(CLAY_BEG_Y, CLAY_END_Y, CLAY_COUNT, *Block::CLAY);
}

bool OresGenerator::eligible(const Block& ore, int x, int y) const {
    if (ClusterGenerator::eligible(ore, x, y)) return true;
    return &ore == Block::FIRE_IRON_ORE && world.tileAt(x, y).liquidId() == Liquids::MAGMA_ID;
}

void OresGenerator::addOres(int begY, int endY, int count, const Block& ore) { addClusters(begY, endY, count, ore, 2, 10); }

void OresGenerator::generate() {
    addOres(COAL_BEG_Y, COAL_END_Y, COAL_COUNT, *Block::COAL_ORE);
    addOres(BRONZE_BEG_Y, BRONZE_END_Y, BRONZE_COUNT, *Block::BRONZE_ORE);
    addOres(IRON_BEG_Y, IRON_END_Y, IRON_COUNT, *Block::IRON_ORE);
    addOres(GOLD_BEG_Y, GOLD_END_Y, GOLD_COUNT, *Block::GOLD_ORE);
    addOres(DIAMOND_BEG_Y, DIAMOND_END_Y, DIAMOND_COUNT, *Block::DIAMOND_ORE);
    addOres(FIRE_IRON_BEG_Y, FIRE_IRON_END_Y, FIRE_IRON_COUNT, *Block::FIRE_IRON_ORE);
}

}  // namespace tessaly
