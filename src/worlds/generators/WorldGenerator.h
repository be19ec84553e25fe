#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Timer.h"
#include "utils/Signal.h"
#include "worlds/generators/Generator.h"

namespace tessaly {

class Block;
class BlockItem;
class ChestFillGenerator;
class TreesGenerator;
class Wall;
class World;

// One entry of the pass queue: the pass and how many of its calls the attempt has made.
struct GeneratorItem {
    Generator* generator = nullptr;
    int generationCount = 0;
    int generationTotal = 1;
};

// The world's generator: the pass queue, run one pass call per displayed frame so the program
// keeps drawing, the state several passes share, and the region operations they fill, clear
// and test rectangles of tiles with. A failing call empties the world and starts the queue over;
// after World::MAX_GENERATION_RESTARTS restarts the world fires worldFailedSignal instead.
//
// Rectangles are (left column, top row, width, height). The operations that write check the
// rectangle against the grid first and throw a GenerationError for one that leaves it, before
// anything is written.
class WorldGenerator {
public:
    explicit WorldGenerator(World& world);
    virtual ~WorldGenerator();
    WorldGenerator(const WorldGenerator&) = delete;
    WorldGenerator& operator=(const WorldGenerator&) = delete;

    // Once, by the world's constructor, right after it took this generator.
    virtual void init() {}
    // Builds the queue and returns at once: the first call runs on the next frame.
    virtual void generate();
    // The passes reached after their own turn: the trees (a seedling grows by them) and the
    // chest filling (a structure hands it its chests); a generator without them has none.
    virtual TreesGenerator* treesPass() { return nullptr; }
    virtual ChestFillGenerator* chestFillPass() { return nullptr; }

    // Sent once, when the last call of the last entry has run; what its listeners throw does
    // not restart generation, it goes on to the frame's own error handling.
    Signal<> worldGeneratedSignal;
    // After every call that went well: calls made in this attempt, calls in all.
    Signal<int, int> progressSignal;

    bool running() const { return _timer != platform::Timers::NO_TIMER; }
    int callsDone() const;
    int callsTotal() const;
    int restarts() const { return _restarts; }
    const std::vector<GeneratorItem>& items() const { return _items; }

    // A noise field as the passes take it (see PerlinNoise): the lattices drawn from
    // `latticeSource`, or the whole field from `noiseField` when one is set (tests hand in a
    // field of their own).
    std::vector<double> noise(int width, int height, int lowOctave, int highOctave, double persistence,
                              int smoothing) const;
    std::function<double()> latticeSource;
    std::function<std::vector<double>(int width, int height, int lowOctave, int highOctave, double persistence,
                                      int smoothing)>
        noiseField;

    // --- the region operations ---
    using WallChances = std::vector<std::pair<const Wall*, double>>;
    using ItemChances = std::vector<std::pair<BlockItem*, double>>;
    void setWallIfEmpty(int x, int y, const Wall& wall);
    // A stable block stays; an unstable one goes first, with its drop.
    void setBlockIfEmpty(int x, int y, const Block& block, int data = 0);
    // The wall ids only: blocks standing there are not asked about their support.
    void removeWalls(int x, int y, int w, int h);
    // The whole object the tile belongs to, without drop.
    void removeBlock(int x, int y);
    void removeBlocks(int x, int y, int w, int h);
    // The walls, then the blocks.
    void clearRegion(int x, int y, int w, int h);
    void fillRegion_Wall(int x, int y, int w, int h, const Wall& wall);
    // Per tile the first pair whose draw falls below its chance; none leaves the tile.
    void fillRegion_Walls(int x, int y, int w, int h, const WallChances& walls);
    void fillRegion_Block(int x, int y, int w, int h, const Block& block, int data = 0);
    void fillRegion_Item(int x, int y, int w, int h, BlockItem& item);
    void fillRegion_Items(int x, int y, int w, int h, const ItemChances& items);
    // What structures recognise each other by; true outside the grid.
    bool hasConstructionTile(int x, int y) const;
    bool hasConstructionTiles(int x, int y, int w, int h) const;

    // --- shared by the surface sites ---
    // The lighthouse's edge: true, the left one (the village then takes columns 300 to 599).
    bool leftPerform = false;
    int buildsWidth = 60;
    int islandsWidth = 60;
    // Left columns of the surface buildings and of the sky islands placed in this attempt.
    std::vector<int> bannedYBuildsCoord;
    std::vector<int> bannedYIslandsCoord;

protected:
    // Appends an entry; the queue keeps `pass` for the attempt's length.
    void addItem(std::unique_ptr<Generator> pass, int count = 1);
    // An entry for a pass the generator keeps itself.
    void addItem(Generator& pass, int count = 1);
    // Runs one call of the running entry; true when that was the last call of the last entry.
    bool iterateGenerator();

    World& world;

private:
    void schedule();
    void onFrame();
    void restart();
    void checkArea(int x, int y, int w, int h) const;
    void finish();

    std::vector<GeneratorItem> _items;
    std::vector<std::unique_ptr<Generator>> _owned;
    size_t _index = 0;
    int _restarts = 0;
    platform::TimerId _timer = platform::Timers::NO_TIMER;
};

}  // namespace tessaly
