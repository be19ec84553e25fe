/*
 * Drives a queue of generation passes frame by frame and checks progress, restarts, final failure
 * and the end signal. world.create() only starts the run; each poll of the shared timers then
 * makes one pass call. CountingPass leaves a mark in the grid per call and can throw on chosen
 * calls, while the fixture collects created and failed signals and log lines. The passes are freed
 * when the run ends, so later checks read the grid and not the passes. The last two tests call the
 * region operations directly, without a run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Context.h"
#include "platform/Timer.h"
#include "quality/ILogger.h"
#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "worlds/Item.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {
namespace {

// Marks a tile of its own on every call, fails the calls it is told to, and counts resets.
struct CountingPass : Generator {
    // The numbers in failing count calls from 0 over the pass's whole life, restarts included.
    CountingPass(World& w, int column, std::vector<int> failing = {}) : Generator(w), x(column), fail(std::move(failing)) {}
    void generate() override {
        // The row is the call's number since the last reset, starting at 1, so the third call
        // marks row 3. The mark is made before any throw, which leaves a failed attempt something
        // to be cleaned up.
        world.tileAt(x, ++calls).setWallId(Wall::DIRT->id);
        for (int f : fail)
            if (f == totalCalls) {
                // The count has to move on before the throw, or the retry would hit the same
                // number and fail again without end.
                ++totalCalls;
                throw std::runtime_error("the caves would not settle");
            }
        ++totalCalls;
    }
    void reset() override {
        ++resets;
        // totalCalls stays as it is, so a failure listed once happens once and the next attempt
        // gets past it.
        calls = 0;
    }
    const char* name() const override { return "counting"; }
    int x;
    std::vector<int> fail;
    int calls = 0, totalCalls = 0, resets = 0;
};

struct RecordingLogger : ILogger {
    void log(int, std::string_view message, const std::vector<std::string>& args) override {
        std::string line(message);
        for (const auto& a : args) line += " | " + a;
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class WorldGeneratorTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        // The earlier logger is kept so that TearDown can put it back. The recording one is a
        // member of the fixture and dies with it.
        previousLogger = Context::logger;
        Context::provideLogger(&logger);
        queue = &test::PassQueue::install(world);
        world.worldCreatedSignal.add(this, [this] { ++created; });
        world.worldFailedSignal.add(this, [this](const std::string& why) { failures.push_back(why); });
    }
    void TearDown() override {
        Context::provideLogger(previousLogger);
        LivingWorldFixture::TearDown();
    }
    // One poll stands for one frame of the game loop.
    static void frame() { platform::Timers::shared().poll(); }
    std::vector<int> counts() const {
        std::vector<int> c;
        for (const auto& item : queue->items()) c.push_back(item.generationCount);
        return c;
    }

    test::PassQueue* queue = nullptr;
    RecordingLogger logger;
    ILogger* previousLogger = nullptr;
    int created = 0;
    std::vector<std::string> failures;
};

TEST_F(WorldGeneratorTest, OneCallPerFrameAndTheEndSignalInTheFrameOfTheLastCall) {
    // The first argument is how many calls the pass gets, and the rest go to its constructor after
    // the world. One call plus three makes the total of 4 in the progress reports.
    auto& first = queue->queue<CountingPass>(1, 1);
    auto& second = queue->queue<CountingPass>(3, 2);
    std::vector<std::pair<int, int>> progress;
    queue->progressSignal.add(this, [&](int done, int total) { progress.emplace_back(done, total); });
    world.create();
    EXPECT_EQ(first.calls, 0) << "nothing runs inside create";
    EXPECT_EQ(world.spawnPlayerX, 0);
    for (int f = 1; f <= 3; ++f) {
        frame();
        EXPECT_EQ(first.calls + second.calls, f);
        EXPECT_EQ(created, 0);
    }
    frame();
    // The passes are freed with the end signal: what they did is read off the grid.
    EXPECT_EQ(world.tileAt(2, 3).wallId(), Wall::DIRT->id) << "the second pass's third call";
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(queue->running());
    EXPECT_TRUE(queue->items().empty()) << "the entries go with the end signal";
    EXPECT_EQ(platform::Timers::shared().pending(), 0u);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // A further frame must not raise the end signal a second time.
    frame();
    EXPECT_EQ(created, 1);
}

TEST_F(WorldGeneratorTest, AFailedCallRestartsOnAnEmptiedGridWithEveryCountAtZeroAndTheBannedListsCleared) {
    auto& first = queue->queue<CountingPass>(1, 1);
    auto& second = queue->queue<CountingPass>(3, 2, std::vector<int>{1});
    world.create();
    // The lists, the chest and the water are put in after create(), so their absence later is the
    // work of the restart.
    queue->bannedYBuildsCoord = {120};
    queue->bannedYIslandsCoord = {60, 200};
    world.addTileEntity(5, 5, TileEntity::createTileEntity(TileEntity::CHEST_TYPE));
    world.setLiquid(7, 7, Liquids::WATER_ID);
    frame();
    frame();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1}));
    frame();  // the second call of the second pass fails
    EXPECT_EQ(counts(), (std::vector<int>{0, 0}));
    // Both passes are reset, also the first one, which had already finished. A count of 1 shows
    // too that create() itself does not call reset.
    EXPECT_EQ(first.resets, 1);
    EXPECT_EQ(second.resets, 1);
    EXPECT_TRUE(queue->bannedYBuildsCoord.empty());
    EXPECT_TRUE(queue->bannedYIslandsCoord.empty());
    EXPECT_TRUE(world.onlyEmptyWalls(0, 0, 600, 500));
    EXPECT_EQ(world.tileAt(7, 7).liquidId(), 0);
    EXPECT_TRUE(world.tilesEntities.empty());
    frame();
    EXPECT_EQ(first.calls, 1) << "pass 1 again";
    // The new attempt needs four frames again: one for the first pass above and three here for the
    // second.
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(queue->restarts(), 1);
    ASSERT_EQ(logger.lines.size(), 1u) << "each caught error is logged once";
    EXPECT_NE(logger.lines[0].find("counting | the caves would not settle"), std::string::npos) << logger.lines[0];
}

TEST_F(WorldGeneratorTest, TheRestartBoundEndsInTheFailureRoad) {
    std::vector<int> always;
    // The list must cover the first attempt and every restart, since totalCalls keeps growing from
    // one attempt to the next.
    for (int i = 0; i < 100; ++i) always.push_back(i);
    queue->queue<CountingPass>(1, 1, always);
    world.create();
    // The pass fails on its first call, so an attempt takes one frame. The loop runs
    // MAX_GENERATION_RESTARTS + 1 times: the first try and then the restarts. No failure may be
    // reported before the last of them.
    for (int f = 0; f <= World::MAX_GENERATION_RESTARTS; ++f) {
        EXPECT_TRUE(failures.empty()) << "attempt " << f;
        frame();
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("counting"), std::string::npos) << "the reason names the pass: " << failures[0];
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(queue->running());
    EXPECT_EQ(platform::Timers::shared().pending(), 0u);
}

TEST_F(WorldGeneratorTest, AThrowingEndListenerDoesNotRestartGeneration) {
    queue->queue<CountingPass>(1, 1);
    queue->worldGeneratedSignal.add(this, [] { throw std::runtime_error("the game would not start"); });
    world.create();
    // An error from a listener comes out of the frame to its caller. It is not taken for a failed
    // pass, which would throw away a finished world.
    EXPECT_THROW(frame(), std::runtime_error);
    EXPECT_FALSE(queue->running());
    EXPECT_EQ(world.tileAt(1, 1).wallId(), Wall::DIRT->id) << "the planet stays as generated";
    // The pass went with the end signal, so a further call or a restart shows on the grid.
    frame();
    EXPECT_EQ(world.tileAt(1, 1).wallId(), Wall::DIRT->id) << "no restart emptied the grid";
    EXPECT_EQ(world.tileAt(1, 2).wallId(), 0) << "no second call";
}

TEST_F(WorldGeneratorTest, TheRegionOperations) {
    WorldGenerator& g = *queue;
    g.fillRegion_Block(10, 20, 3, 2, *Block::STONE);
    EXPECT_TRUE(world.onlyBlocks(10, 20, 3, 2, Block::STONE->id));
    EXPECT_FALSE(world.hasBlocks(13, 20, 1, 2, Block::STONE->id)) << "width 3 covers columns 10 to 12";
    g.fillRegion_Wall(10, 20, 3, 2, *Wall::DIRT);
    // Only columns 10 and 11 lose their walls, so the wall at column 12 shows where the removal
    // stops.
    g.removeWalls(10, 20, 2, 2);
    EXPECT_TRUE(world.onlyEmptyWalls(10, 20, 2, 2));
    EXPECT_EQ(world.tileAt(12, 21).wallId(), Wall::DIRT->id);
    g.removeBlocks(10, 20, 3, 1);
    EXPECT_TRUE(world.onlyEmptyBlocks(10, 20, 3, 1));

    put(30, 30, Block::STONE);
    put(31, 30, Block::TALL_GRASS);
    g.setBlockIfEmpty(30, 30, *Block::DIRT);
    g.setBlockIfEmpty(31, 30, *Block::DIRT);
    g.setBlockIfEmpty(32, 30, *Block::DIRT);
    EXPECT_EQ(idAt(30, 30), Block::STONE->id) << "a stable block stays";
    EXPECT_EQ(idAt(31, 30), Block::DIRT->id) << "an unstable one gives way";
    EXPECT_EQ(idAt(32, 30), Block::DIRT->id);
    world.setWall(33, 30, *Wall::PLANKED);
    g.setWallIfEmpty(33, 30, *Wall::DIRT);
    g.setWallIfEmpty(34, 30, *Wall::DIRT);
    EXPECT_EQ(world.tileAt(33, 30).wallId(), Wall::PLANKED->id);
    EXPECT_EQ(world.tileAt(34, 30).wallId(), Wall::DIRT->id);

    g.fillRegion_Walls(40, 40, 4, 4, {{Wall::DIRT, 0.0}});
    EXPECT_TRUE(world.onlyEmptyWalls(40, 40, 4, 4)) << "no draw below a chance of 0";
    // The entries are tried in order: the torch's chance of 0 never hits, so every cell falls
    // through to the wood.
    g.fillRegion_Items(40, 40, 4, 1, {{dynamic_cast<BlockItem*>(Item::TORCH), 0.0}, {dynamic_cast<BlockItem*>(Item::WOOD), 1.0}});
    EXPECT_TRUE(world.onlyBlocks(40, 40, 4, 1, Block::WOOD->id));

    // A cell outside the grid counts as built on, so a search for free ground turns away from the
    // edge without a bounds check of its own.
    EXPECT_TRUE(g.hasConstructionTile(-1, 5));
    EXPECT_TRUE(g.hasConstructionTile(33, 30)) << "a planked wall";
    EXPECT_TRUE(g.hasConstructionTile(40, 40)) << "wood";
    EXPECT_FALSE(g.hasConstructionTile(30, 30));
    // Eleven columns from 590 reach column 600, one past the last. Ten columns end at 599 and fit.
    EXPECT_TRUE(g.hasConstructionTiles(590, 0, 11, 1)) << "reaching past the last column";
    EXPECT_FALSE(g.hasConstructionTiles(590, 0, 10, 1));
    // The region covers columns 30 to 33 and rows 29 and 30. Its stone and dirt do not count, but
    // the planked wall at (33, 30) does.
    EXPECT_TRUE(g.hasConstructionTiles(30, 29, 4, 2));
}

TEST_F(WorldGeneratorTest, AWriteOutsideTheGridThrowsAndWritesNothing) {
    WorldGenerator& g = *queue;
    // The chest's region is one cell inside the grid, but its second tile would fall on column
    // 600, so the item's own width has to be checked as well.
    const std::vector<std::function<void()>> writes = {
        [&] { g.fillRegion_Block(598, 10, 3, 1, *Block::STONE); },
        [&] { g.fillRegion_Wall(0, 499, 1, 2, *Wall::DIRT); },
        [&] { g.removeBlocks(-1, 0, 2, 2); },
        [&] { g.setBlockIfEmpty(600, 0, *Block::STONE); },
        [&] { g.fillRegion_Item(599, 10, 1, 1, *dynamic_cast<BlockItem*>(Item::CHEST)); },
    };
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_THROW(writes[i](), GenerationError) << i;
        // Looking at the whole grid after each write catches a half-done fill, such as columns 598
        // and 599 set before column 600 throws.
        EXPECT_TRUE(world.onlyEmptyBlocks(0, 0, 600, 500) && world.onlyEmptyWalls(0, 0, 600, 500)) << i;
    }
}

}  // namespace
}  // namespace tessaly
