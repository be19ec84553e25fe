/*
 * Runs a queue of generation passes one call at a time from a zero-delay timer, and offers the
 * tile operations those passes build with. generate() only books the timer; onFrame() then runs
 * one call through iterateGenerator() and either books the next, finishes, or restarts after an
 * exception. A restart keeps the queue but resets its passes, counters and the world, while
 * finish() empties the queue before the closing signal goes out. The region operations report a
 * bad rectangle by throwing, which lands in that same restart path when a pass made the call.
 */
#include "worlds/generators/WorldGenerator.h"

#include <exception>
#include <string>

#include "Context.h"
#include "quality/ILogger.h"
#include "utils/PerlinNoise.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

// The generator pointer is copied once here, so a pass has to be constructed after the world holds
// its generator.
Generator::Generator(World& w) : world(w), generator(w.generator.get()) {}

Tile& Generator::cell(int x, int y) const {
    if (!world.inside(x, y))
        throw GenerationError(std::string(name()) + ": tile (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") lies outside the grid");
    return world.tileAt(x, y);
}

// A count equal to the bound still passes: with a bound of 100, the throw comes at 101.
void Generator::within(int count, int bound, const char* what) const {
    if (count > bound)
        throw GenerationError(std::string(name()) + ": " + what + " went past " + std::to_string(bound) + " tries");
}

WorldGenerator::WorldGenerator(World& w) : latticeSource(Random::platformUniform), world(w) {
    // Drawn once per generator and left alone by restart(), so every attempt of one generation
    // keeps the same side.
    leftPerform = Random::nextBool();
}

// The timer's callback holds `this`, so a pending one must be cancelled before the object goes.
WorldGenerator::~WorldGenerator() { platform::Timers::shared().clear(_timer); }

void WorldGenerator::generate() {
    _index = 0;
    _restarts = 0;
    for (auto& item : _items) item.generationCount = 0;
    schedule();
}

void WorldGenerator::addItem(std::unique_ptr<Generator> pass, int count) {
    // The raw pointer has to be taken before the move below empties `pass`.
    _items.push_back({pass.get(), 0, count});
    _owned.push_back(std::move(pass));
}

// Only the pointer is queued, so the pass must outlive the queue, which lasts until finish().
void WorldGenerator::addItem(Generator& pass, int count) { _items.push_back({&pass, 0, count}); }

int WorldGenerator::callsDone() const {
    int done = 0;
    for (const auto& item : _items) done += item.generationCount;
    return done;
}

int WorldGenerator::callsTotal() const {
    int total = 0;
    for (const auto& item : _items) total += item.generationTotal;
    return total;
}

bool WorldGenerator::iterateGenerator() {
    // An empty queue has nothing to run: the attempt is complete at once.
    if (_index >= _items.size()) return true;
    // This reference points into _items, so a pass must not append queue entries while it runs. If
    // generate() throws, neither the count nor _index has moved, and onFrame() can still name the
    // pass that failed.
    GeneratorItem& item = _items[_index];
    item.generator->generate();
    ++item.generationCount;
    // Tested after the call, so an entry runs at least once even with a total of 0. With a total
    // of 3, the third call moves the queue on.
    if (item.generationCount >= item.generationTotal) ++_index;
    return _index >= _items.size();
}

void WorldGenerator::schedule() {
    // A timer set during a poll waits for the next poll: one call per displayed frame; never two
    // timers at once.
    platform::Timers::shared().clear(_timer);
    _timer = platform::Timers::shared().setTimeout(0, [this] {
        // The timer has fired, so its id is forgotten before the work starts; schedule() may then
        // store a new one.
        _timer = platform::Timers::NO_TIMER;
        onFrame();
    });
}

void WorldGenerator::onFrame() {
    bool done = false;
    try {
        done = iterateGenerator();
    } catch (const std::exception& e) {
        // Read before finish() destroys the owned passes, yet used after it in the failure
        // message, so name() must return text that outlives its pass, such as a literal.
        const char* pass = _index < _items.size() ? _items[_index].generator->name() : "queue";
        if (Context::logger) Context::logger->warning("Generation pass {0} failed: {1}", pass, e.what());
        // The limit counts restarts, not failures: with a limit of 3, the fourth failure ends
        // generation. The count runs on across attempts, and only generate() zeroes it.
        if (++_restarts > World::MAX_GENERATION_RESTARTS) {
            finish();
            world.worldFailedSignal.dispatch(std::string(pass) + ": " + e.what());
            return;
        }
        restart();
        schedule();
        return;
    }
    if (!done) {
        // Booked before the signal, so listeners see running() as true and one that throws does
        // not stall the queue.
        schedule();
        progressSignal.dispatch(callsDone(), callsTotal());
        return;
    }
    progressSignal.dispatch(callsTotal(), callsTotal());
    // The queue is over before anyone hears of it: what the listeners do (they start the game)
    // is no part of generation, and an error of theirs must not start it again.
    finish();
    worldGeneratedSignal.dispatch();
}

void WorldGenerator::restart() {
    _index = 0;
    for (auto& item : _items) {
        item.generator->reset();
        item.generationCount = 0;
    }
    // A new attempt's sites are kept apart from each other, not from a failed attempt's.
    bannedYBuildsCoord.clear();
    bannedYIslandsCoord.clear();
    // The queue itself stays as built, so the next attempt runs the same entries from the first
    // one.
    world.reset();
}

void WorldGenerator::finish() {
    platform::Timers::shared().clear(_timer);
    _timer = platform::Timers::NO_TIMER;
    // The entries point at passes that _owned destroys next, so they go first. A later generate()
    // needs its entries added again.
    _items.clear();
    _owned.clear();
    _index = 0;
}

std::vector<double> WorldGenerator::noise(int width, int height, int lowOctave, int highOctave, double persistence,
                                          int smoothing) const {
    // A set noiseField replaces the whole computation, and latticeSource is then not consulted.
    if (noiseField) return noiseField(width, height, lowOctave, highOctave, persistence, smoothing);
    return PerlinNoise::getNoise(width, height, lowOctave, highOctave, persistence, smoothing, latticeSource);
}

// --- region operations ---

void WorldGenerator::checkArea(int x, int y, int w, int h) const {
    // An empty rectangle passes wherever it lies, since the loops behind it touch nothing.
    // Otherwise two opposite corners are enough: 5 x 3 at (10, 20) tests (10, 20) and (14, 22).
    if (w <= 0 || h <= 0) return;
    if (!world.inside(x, y) || !world.inside(x + w - 1, y + h - 1))
        throw GenerationError("region (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
                              " x " + std::to_string(h) + ") leaves the grid");
}

void WorldGenerator::setWallIfEmpty(int x, int y, const Wall& wall) {
    checkArea(x, y, 1, 1);
    if (world.tileAt(x, y).wallId() == 0) world.setWall(x, y, wall);
}

void WorldGenerator::setBlockIfEmpty(int x, int y, const Block& block, int data) {
    checkArea(x, y, 1, 1);
    if (const Block* standing = world.blockAt(x, y)) {
        if (!standing->unstable) return;
        // Going through the item lets it take out all of its object, not just this tile. The
        // tile's data is read here because the removal clears the block it describes.
        if (standing->item) standing->item->removeItem(x, y, world.tileAt(x, y).blockData(), true);
        else world.removeBlock(x, y, standing);
    }
    world.setBlock(x, y, block, data);
}

void WorldGenerator::removeWalls(int x, int y, int w, int h) {
    checkArea(x, y, w, h);
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy) world.tileAt(cx, cy).setWallId(0);
}

void WorldGenerator::removeBlock(int x, int y) {
    checkArea(x, y, 1, 1);
    const Block* block = world.blockAt(x, y);
    if (!block) {
        // An id without a catalogue row (never placed by a pass) is cleared all the same.
        if (world.tileAt(x, y).blockId() != 0) world.removeBlock(x, y, nullptr);
        return;
    }
    if (block->item) block->item->removeItem(x, y, world.tileAt(x, y).blockData(), false);
    else world.removeBlock(x, y, block);
}

void WorldGenerator::removeBlocks(int x, int y, int w, int h) {
    checkArea(x, y, w, h);
    // The id is read afresh at each tile, since removing one object may already have emptied tiles
    // further on. An object that straddles the edge also loses its tiles outside the rectangle.
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy)
            if (world.tileAt(cx, cy).blockId() != 0) removeBlock(cx, cy);
}

void WorldGenerator::clearRegion(int x, int y, int w, int h) {
    // With the walls gone first, support re-tests set off by the block removals no longer find
    // them.
    removeWalls(x, y, w, h);
    removeBlocks(x, y, w, h);
}

void WorldGenerator::fillRegion_Wall(int x, int y, int w, int h, const Wall& wall) {
    checkArea(x, y, w, h);
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy) world.setWall(cx, cy, wall);
}

namespace {
template <class Pairs>
auto pick(const Pairs& pairs) -> decltype(pairs.front().first) {
    // Each pair gets a draw of its own, so a later chance applies only when the earlier ones
    // missed: with uniform draws, 0.5 and 0.5 give 50%, 25%, and 25% nothing.
    for (const auto& [thing, chance] : pairs)
        if (Random::probability() < chance) return thing;
    return nullptr;
}
}  // namespace

void WorldGenerator::fillRegion_Walls(int x, int y, int w, int h, const WallChances& walls) {
    checkArea(x, y, w, h);
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy)
            if (const Wall* wall = pick(walls)) world.setWall(cx, cy, *wall);
}

void WorldGenerator::fillRegion_Block(int x, int y, int w, int h, const Block& block, int data) {
    checkArea(x, y, w, h);
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy) world.setBlock(cx, cy, block, data);
}

void WorldGenerator::fillRegion_Item(int x, int y, int w, int h, BlockItem& item) {
    checkArea(x, y, w, h);
    // An object reaches right and down from its tile, so the last column and row need extra room:
    // 3 columns of an item 2 wide need 4.
    checkArea(x, y, w + item.width - 1, h + item.height - 1);
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy) item.setItem(cx, cy);
}

void WorldGenerator::fillRegion_Items(int x, int y, int w, int h, const ItemChances& items) {
    checkArea(x, y, w, h);
    // Every candidate is measured before the first draw, so whether the region fits does not
    // depend on chance. A null item is allowed; when picked, it leaves the tile as it is and ends
    // that tile's draws.
    for (const auto& [item, chance] : items)
        if (item) checkArea(x, y, w + item->width - 1, h + item->height - 1);
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy)
            if (BlockItem* item = pick(items)) item->setItem(cx, cy);
}

bool WorldGenerator::hasConstructionTile(int x, int y) const {
    if (!world.inside(x, y)) return true;
    const Tile& t = world.tileAt(x, y);
    const Wall* wall = Wall::byId(t.wallId());
    if (wall && (wall == Wall::PLANKED || wall == Wall::STONE_BRICK)) return true;
    const Block* block = Block::byId(t.blockId());
    return block && (block == Block::WOOD || block == Block::BRICK || block == Block::CHEST ||
                     block == Block::CRYSTAL_LIFE || block == Block::CRYSTAL_LIFE_FOUNDATION);
}

bool WorldGenerator::hasConstructionTiles(int x, int y, int w, int h) const {
    // A box that crosses the edge counts as occupied without a scan, which also keeps structures
    // inside the grid. An empty box that starts inside it reports false.
    if (!world.inside(x, y) || x + w > world.tilesX || y + h > world.tilesY) return true;
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy)
            if (hasConstructionTile(cx, cy)) return true;
    return false;
}

}  // namespace tessaly
