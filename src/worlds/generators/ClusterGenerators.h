#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

class Block;

// Small clusters converting dirt and stone, drawn around random centres of a band of rows
// until the band has converted its count of tiles. The count is tested between clusters only,
// so the last one may pass it. A band whose tiles will not convert ends the pass with an error
// after MAX_CLUSTERS_PER_TILE clusters per tile wanted.
class ClusterGenerator : public Generator {
public:
    static constexpr int MAX_CLUSTERS_PER_TILE = 50;

protected:
    using Generator::Generator;
    // Converts at least `count` tiles; returns how many it converted.
    int addClusters(int begY, int endY, int count, const Block& block, int minSize, int maxSize);
    virtual bool eligible(const Block& cluster, int x, int y) const;
};

// Sand and then clay just under the surface.
class SandsAndClaysGenerator final : public ClusterGenerator {
public:
    explicit SandsAndClaysGenerator(World& world) : ClusterGenerator(world) {}
    void generate() override;
    const char* name() const override { return "sands and clays"; }

private:
    static constexpr int SAND_BEG_Y = 55, SAND_END_Y = 80, SAND_COUNT = 400;
    static constexpr int CLAY_BEG_Y = 55, CLAY_END_Y = 80, CLAY_COUNT = 400;
    void addBlock(int begY, int endY, int count, const Block& block);
};

// Six ores in their depth bands; fire-iron ore also takes the place of magma.
class OresGenerator final : public ClusterGenerator {
public:
    static constexpr int COAL_BEG_Y = 80, COAL_END_Y = 360, COAL_COUNT = 450;
    static constexpr int BRONZE_BEG_Y = 50, BRONZE_END_Y = 150, BRONZE_COUNT = 320;
    static constexpr int IRON_BEG_Y = 120, IRON_END_Y = 210, IRON_COUNT = 320;
    static constexpr int GOLD_BEG_Y = 200, GOLD_END_Y = 300, GOLD_COUNT = 320;
    static constexpr int DIAMOND_BEG_Y = 290, DIAMOND_END_Y = 400, DIAMOND_COUNT = 320;
    static constexpr int FIRE_IRON_BEG_Y = 390, FIRE_IRON_END_Y = 490, FIRE_IRON_COUNT = 320;

    explicit OresGenerator(World& world) : ClusterGenerator(world) {}
    void generate() override;
    const char* name() const override { return "ores"; }

protected:
    bool eligible(const Block& cluster, int x, int y) const override;

private:
    void addOres(int begY, int endY, int count, const Block& ore);
};

}  // namespace tessaly
