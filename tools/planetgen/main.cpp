// planetgen <file>: the default planet, a deflated world file.
//
// STAND-IN: replaced by the world generator's own planet. Until then this lays a simple one of
// the full size by hand: grass over dirt over stone on rolling ground, trees from the tree builder,
// a cave open to the surface near the spawn point and a deep one, a pond, a magma pool, a vein of
// every ore, walls below the surface and bedrock at the bottom.
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Context.h"
#include "platform/ByteBuffer.h"
#include "worlds/generators/EarthWorldGenerator.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/generators/TreesGenerator.h"

namespace tessaly {
namespace {

constexpr int W = World::DEFAULT_WORLD_WIDTH;
constexpr int H = World::DEFAULT_WORLD_HEIGHT;
constexpr int DIRT_DEPTH = 12;
constexpr int BEDROCK_ROWS = 3;

// A fixed hash, so the planet is the same on every build.
uint32_t hash(int x, int y, uint32_t salt) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The ground lies in the band where the planet's sky still shows above it.
int surface(int x) { return 50 + int(std::lround(6 * std::sin(x / 37.0) + 3 * std::sin(x / 11.0))); }

bool inEllipse(int x, int y, int cx, int cy, int rx, int ry) {
    const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

void putBlock(Tile& tile, const Block* block, int x, int y) {
    tile.setBlockId(block ? block->id : 0);
    // Plain blocks draw one of four texture columns, chosen when placed.
    tile.setBlockData(block ? int(hash(x, y, 1) & 3) << 6 : 0);
}

void putWall(Tile& tile, const Wall* wall, int x, int y) {
    tile.setWallId(wall->id);
    tile.setWallTextureIndex(int(hash(x, y, 2) & 3));
}

void putLiquid(Tile& tile, int liquid) {
    tile.setLiquidId(liquid);
    tile.setLiquidState(Liquids::SOURCE_STATE);
}

struct Ore {
    Block* const* block;
    int top, bottom;
    int veins;
};

// Trees of all three sizes every few columns, clear of the spawn point, the cave's mouth and the
// pond. The builder draws from the shared stream, seeded so every build lays the same forest.
void plantTrees(EarthWorld& world) {
    const uint32_t seed = Random::seed();
    Random::setSeed(20261228);
    TreesGenerator trees(world);
    for (int x = 8; x < W - 8; x += 7 + int(hash(x, 0, 5) % 9)) {
        if ((x > W / 2 - 6 && x < W / 2 + 10) || (x > 318 && x < 346) || (x > 404 && x < 456)) continue;
        const int kind = int(hash(x, 1, 5) % 5);
        const int ground = surface(x);
        if (kind < 2) trees.tryAddSmallTree(x, ground);
        else if (kind < 4) trees.tryAddMediumTree(x, ground);
        else trees.tryAddBigTree(x, ground);
    }
    // Two within sight of the spawn point for the first wood, each on the first flat ground.
    for (int x = W / 2 - 7; x > W / 2 - 12 && !trees.tryAddSmallTree(x, surface(x)); --x) {
    }
    for (int x = W / 2 + 9; x < W / 2 + 15 && !trees.tryAddMediumTree(x, surface(x)); ++x) {
    }
    Random::setSeed(seed);
}

void lay(EarthWorld& world) {
    world.create();
    for (int x = 0; x < W; ++x) {
        const int ground = surface(x);
        for (int y = ground; y < H; ++y) {
            Tile& tile = world.tileAt(x, y);
            const Block* block = y == ground                  ? Block::GRASS
                                 : y <= ground + DIRT_DEPTH   ? Block::DIRT
                                 : y >= H - BEDROCK_ROWS      ? Block::BEDROCK
                                                              : Block::STONE;
            putBlock(tile, block, x, y);
            if (y == ground) continue;
            const Wall* wall = y <= ground + DIRT_DEPTH ? Wall::DIRT
                               : y >= H - BEDROCK_ROWS  ? Wall::EARTH_BEDROCK_1
                                                        : Wall::STONE;
            putWall(tile, wall, x, y);
        }
    }
    // Ores in small veins, each kind in its band of depth.
    const Ore ores[] = {{&Block::COAL_ORE, 115, 260, 60},    {&Block::IRON_ORE, 140, 330, 45},
                        {&Block::GOLD_ORE, 220, 420, 30},    {&Block::DIAMOND_ORE, 320, 480, 18},
                        {&Block::FIRE_IRON_ORE, 380, 490, 14}};
    uint32_t salt = 10;
    for (const Ore& ore : ores) {
        for (int v = 0; v < ore.veins; ++v, ++salt) {
            const int cx = int(hash(v, 0, salt) % W);
            const int cy = ore.top + int(hash(v, 1, salt) % uint32_t(ore.bottom - ore.top));
            for (int x = cx - 2; x <= cx + 2; ++x)
                for (int y = cy - 2; y <= cy + 2; ++y)
                    if (world.inside(x, y) && world.tileAt(x, y).blockId() == Block::STONE->id &&
                        inEllipse(x, y, cx, cy, 2, 2) && hash(x, y, salt) % 3 != 0)
                        putBlock(world.tileAt(x, y), *ore.block, x, y);
        }
    }
    // A cave under the spawn side, its walls left standing.
    for (int x = 150; x < 260; ++x)
        for (int y = 180; y < 230; ++y)
            if (inEllipse(x, y, 205, 205, 50, 14 + int(hash(x, 0, 3) % 3))) putBlock(world.tileAt(x, y), nullptr, x, y);
    // A cave open to the surface east of the spawn point: a sloping tunnel down into a chamber
    // in the stone, so stone is a short walk and dig away.
    const int mouth = 330;
    for (int step = 0; step <= 40; ++step) {
        const int cx = mouth + step;
        const int cy = surface(mouth) + step * 3 / 4;
        for (int y = cy - 1; y <= cy + 1; ++y) putBlock(world.tileAt(cx, y), nullptr, cx, y);
    }
    const int chamberX = mouth + 52, chamberY = surface(mouth) + 34;
    for (int x = chamberX - 16; x <= chamberX + 16; ++x)
        for (int y = chamberY - 7; y <= chamberY + 7; ++y)
            if (inEllipse(x, y, chamberX, chamberY, 16, 5 + int(hash(x, 0, 4) % 2))) putBlock(world.tileAt(x, y), nullptr, x, y);
    for (int y = surface(mouth) + 29; y <= chamberY; ++y)
        for (int x = mouth + 38; x <= mouth + 42; ++x) putBlock(world.tileAt(x, y), nullptr, x, y);
    // A pond in a dip of the ground, its banks left as they are.
    const int pondSurface = surface(430);
    for (int x = 412; x <= 448; ++x)
        for (int y = pondSurface; y <= pondSurface + 8; ++y)
            if (inEllipse(x, y, 430, pondSurface, 18, 8)) {
                Tile& tile = world.tileAt(x, y);
                putBlock(tile, nullptr, x, y);
                if (y > pondSurface) putLiquid(tile, Liquids::WATER_ID);
            }
    // A magma pool deep down, in a chamber of its own.
    for (int x = 400; x < 480; ++x)
        for (int y = 430; y < 470; ++y)
            if (inEllipse(x, y, 440, 452, 30, 12)) {
                Tile& tile = world.tileAt(x, y);
                putBlock(tile, nullptr, x, y);
                if (y >= 452) putLiquid(tile, Liquids::MAGMA_ID);
            }
    // The player starts on the ground in the middle, two rows above the first hard tile.
    world.spawnPlayerX = W / 2;
    world.spawnPlayerY = surface(W / 2) - 2;
    plantTrees(world);
}

void writePlanet(const std::filesystem::path& file) {
    Context::provideAtlases(nullptr);
    Context::provideLighting(nullptr);
    Wall::staticInit();
    Block::staticInit();
    // The tree builder places crowns and branches through their items.
    Modification::staticInit();
    Buff::staticInit();
    Item::staticInit();
    EarthWorld world;
    Context::provideWorld(&world);
    lay(world);
    Context::provideWorld(nullptr);
    platform::ByteBuffer raw;
    world.save(raw);
    uLongf length = compressBound(uLong(raw.length()));
    std::vector<Bytef> stream(length);
    if (compress2(stream.data(), &length, raw.data(), uLong(raw.length()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the planet");
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(stream.data()), std::streamsize(length));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: planetgen <file>\n");
        return 2;
    }
    try {
        tessaly::writePlanet(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "planetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
