/*
 * Fills the planet column by column from a noise line down to the last row. Each tile gets a wall
 * chosen by depth and a block chosen by its distance from the surface and from the bottom.
 */
#include "worlds/generators/SurfaceGenerator.h"

#include <vector>

#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly {

namespace {
constexpr int NOISE_LOW_OCTAVE = 6;
constexpr int NOISE_HIGH_OCTAVE = 7;
constexpr double NOISE_PERSISTENCE = 0.5;
constexpr int NOISE_SMOOTHING = 20;
}  // namespace

void SurfaceGenerator::generate() {
    World& w = world;
    if (!generator) throw GenerationError("surface: the world has no generator");
    const std::vector<double> line =
        generator->noise(w.tilesX, 1, NOISE_LOW_OCTAVE, NOISE_HIGH_OCTAVE, NOISE_PERSISTENCE, NOISE_SMOOTHING);
    if (line.size() < static_cast<size_t>(w.tilesX)) throw GenerationError("surface: the noise line is too short");
    struct Band {
        int until;
        const Wall* wall;
        const Wall* next;
    };
    const Band bands[] = {{WORLD_BORDER_3_TILE, Wall::DIRT, Wall::EARTH_BEDROCK_3},
                          {WORLD_BORDER_2_TILE, Wall::EARTH_BEDROCK_3, Wall::EARTH_BEDROCK_2},
                          {WORLD_BORDER_1_TILE, Wall::EARTH_BEDROCK_2, Wall::EARTH_BEDROCK_1},
                          {w.tilesY, Wall::EARTH_BEDROCK_1, nullptr}};
    // With 500 rows the core is row 496, solid bedrock starts at 493 and row 492 is a coin flip
    // between bedrock and stone.
    const int coreRow = w.tilesY - 4;
    const int bedrockFrom = w.tilesY - 7;
    const int mixedRow = w.tilesY - 8;
    for (int x = 0; x < w.tilesX; ++x) {
        // A noise value of 0.5 gives 0.5 * 15 + 40 = 47.5, cut to row 47.
        const int g = static_cast<int>(line[static_cast<size_t>(x)] * (MAX_Y - MIN_Y) + MIN_Y);
        int dirt = 0;
        for (int y = g; y < w.tilesY; ++y) {
            cell(x, y);
            // The last band ends at tilesY, which y never reaches, so the search stays in the
            // array.
            const Band* band = bands;
            while (y >= band->until) ++band;
            w.setWall(x, y, *band->wall);
            // For the border at 70, rows 66 to 69 may take the next band's wall. The last band has
            // no next one.
            if (band->next && y >= band->until - RAGGED_ROWS && Random::nextBool()) w.setWall(x, y, *band->next);
            const Block* block = Block::STONE;
            // The order matters: the core row lies within the bedrock rows, so it has to be tested
            // before them.
            if (dirt < DIRT_DEPTH) {
                block = Block::DIRT;
                ++dirt;
            } else if (y == coreRow) {
                block = Block::CORE;
            } else if (y >= bedrockFrom || (y == mixedRow && Random::nextBool())) {
                block = Block::BEDROCK;
            }
            w.setBlock(x, y, *block);
        }
    }
}

}  // namespace tessaly
