/*
 * Tests Core's game loop frame by frame: how many steps a frame runs, how input edges and pauses
 * behave, and what happens when drawing fails or the GPU context is lost. TestCore records what
 * the loop calls and can be told to fail a draw. The fixture waits for start-up, then frameAt sets
 * a manual clock and calls the frame handler directly, so timing is exact. Tests that need frames
 * start the loop themselves, because its start is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Context.h"
#include "Core.h"
#include "Input.h"
#include "Key.h"
#include "KazruScreen.h"
#include "graphics/BatchFixture.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"
#include "platform/Clock.h"
#include "platform/GpuContext.h"
#include "platform/Runtime.h"
#include "platform/display/BitmapData.h"
#include "quality/ILogger.h"
#include "quality/LogLevel.h"
#include "utils/GameError.h"

namespace tessaly {
namespace {

struct TestCore : Core {
    using Core::Core;
    int fixedSteps = 0;
    std::vector<int> variableSteps;
    // One entry per fixed step, which shows which step of a frame saw the key go up.
    std::vector<bool> stepSawSpaceUp;
    int losses = 0;
    std::string failDraw;  // the message the drawing fails with; empty: it does not fail
    std::function<void(SpriteBatch&)> drawing;

    void fixedUpdate(int ms) override {
        EXPECT_EQ(ms, FRAME_RATE);
        ++fixedSteps;
        stepSawSpaceUp.push_back(input->keyUp(Key::SPACE));
    }
    void update(int ms) override { variableSteps.push_back(ms); }
    // The drawing runs before the throw, so a failing frame can leave quads queued, which is the
    // case one test is after.
    void render(SpriteBatch& batch) override {
        if (drawing) drawing(batch);
        if (!failDraw.empty()) throw std::runtime_error(failDraw);
    }
    // The base call has to stay, since it does the real work after a loss; this override just
    // counts.
    void lossContext() override {
        ++losses;
        Core::lossContext();
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::use(&clock);
        KazruScreen::resetStatics();
        Context::provideScreen(&screen);  // the game process provides it in the game
        platform::WindowConfig config;
        config.hidden = true;
        runtime = std::make_unique<platform::Runtime>(config);
        core = std::make_unique<TestCore>(nullptr, *runtime, [] { return [](platform::WorkerScope&) {}; });
        core->initCompletedSignal.add(this, [this] { ++completed; });
        core->init();
        runtime->runFrame();  // context notice
        for (int i = 0; i < 100 && completed == 0; ++i) runtime->runFrame();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // half-started core.
        ASSERT_GT(completed, 0) << "the worker never reported";
    }
    void TearDown() override {
        // The core was built with a reference to the runtime, so it goes first.
        core.reset();
        runtime.reset();
        platform::Clock::use(nullptr);
        Context::provideScreen(nullptr);
    }
    // Runs one frame at the given clock reading and returns its fixed steps.
    int frameAt(int64_t ms) {
        clock.set(ms);
        // The counter runs on for the whole test, and the difference gives the steps of this frame
        // alone.
        int before = core->fixedSteps;
        core->onFrame();
        return core->fixedSteps - before;
    }

    platform::ManualClock clock{1000};
    KazruScreen screen;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<TestCore> core;
    int completed = 0;
};

TEST_F(CoreTest, FirstContextBuildsInputAndBackBuffer) {
    ASSERT_NE(core->input, nullptr);
    EXPECT_EQ(Context::gpuContext, core->gpuContext);
    EXPECT_EQ(core->gpuContext->backBufferWidth(), 800);
    EXPECT_EQ(core->gpuContext->backBufferHeight(), 640);
    EXPECT_FALSE(core->gpuSurface->visible);
}

// Steps are the whole multiples of 16 ms in d, at least 1 and at most 5: 31 gives 1, 32 gives 2,
// and 500 is cut to 5.
TEST_F(CoreTest, StepsPerFrameFollowTheElapsedTime) {
    core->runGameLoop();
    EXPECT_TRUE(core->gpuSurface->visible);
    EXPECT_EQ(frameAt(1000), 5);  // the baseline was 0: a stale baseline always gives five
    // 1000 raised to a multiple of 16 is 1008; d is measured from there.
    struct Case {
        int d, steps;
    } cases[] = {{0, 1}, {15, 1}, {31, 1}, {32, 2}, {47, 2}, {48, 3}, {63, 3}, {64, 4}, {79, 4}, {80, 5}, {500, 5}};
    int64_t baseline = 1008;
    for (const auto& c : cases) {
        int64_t now = baseline + c.d;
        EXPECT_EQ(frameAt(now), c.steps) << "d = " << c.d;
        // Mirrors the loop's rounding up to a multiple of 16. After d = 15 the clock reads 1023
        // and the next baseline is 1024, so remainders do not carry over.
        baseline = (now + 15) / 16 * 16;
    }
}

// The variable step is the time since the last frame or the start of the loop: 10, then 0 for a
// repeated reading. The gap of 3990 ms is cut to 80.
TEST_F(CoreTest, VariableStepIsCappedAndStartsAtRunGameLoop) {
    clock.set(5000);
    core->runGameLoop();
    frameAt(5010);
    frameAt(5010);
    frameAt(9000);
    EXPECT_EQ(core->variableSteps, (std::vector<int>{10, 0, 80}));
}

TEST_F(CoreTest, ReleaseEdgeIsSeenByTheFirstStepOnly) {
    core->runGameLoop();
    frameAt(1000);
    runtime->events().postKey(Key::SPACE, true);
    runtime->events().postKey(Key::SPACE, false);
    // The first frame has already recorded five steps, which must not mix with the two looked at
    // here.
    core->stepSawSpaceUp.clear();
    frameAt(1008 + 40);  // two steps
    EXPECT_EQ(core->stepSawSpaceUp, (std::vector<bool>{true, false}));
}

// The one variable step comes from the frame before the pause. A key held when the pause ends
// counts as up, so the player does not walk on by itself.
TEST_F(CoreTest, PauseStopsEverythingAndUnpauseReleasesKeys) {
    core->runGameLoop();
    frameAt(1000);
    runtime->events().postKey(Key::D, true);
    core->setGameLoopPause(true);
    EXPECT_EQ(frameAt(1100), 0);
    EXPECT_EQ(core->variableSteps.size(), 1u);
    core->setGameLoopPause(false);
    EXPECT_FALSE(core->input->keyDown(Key::D));
    // 1200 lies 192 ms after the baseline of 1008, which is twelve steps cut to five.
    EXPECT_EQ(frameAt(1200), 5);  // the fixed baseline was not reset by the pause
}

// The loop refuses a second start while it runs, and stopping it allows a new one. The exception
// is caught by hand because its text and its id are both checked.
TEST_F(CoreTest, SecondRunGameLoopThrows) {
    core->runGameLoop();
    try {
        core->runGameLoop();
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "game_loop_runed");
        EXPECT_EQ(e.errorID, 93718748);
    }
    core->stopGameLoop();
    EXPECT_FALSE(core->gameLoopRuns);
    EXPECT_NO_THROW(core->runGameLoop());
}

TEST_F(CoreTest, ClearsToBackgroundColourIgnoringTopByte) {
    core->backgroundColor = 0xAA336699;
    core->runGameLoop();
    frameAt(1000);
    EXPECT_EQ(core->gpuContext->readPixel(5, 5), 0xFF336699u);
}

// The request outlives the failed frame and is used up by the first good one. The colour shows
// that the picture holds the finished frame.
TEST_F(CoreTest, AScreenshotIsTheNextFrameDrawnWholeReadFromOurOwnBackBuffer) {
    core->runGameLoop();
    core->backgroundColor = 0x336699;
    std::vector<std::shared_ptr<platform::display::BitmapData>> shots;
    core->requestScreenshot([&](std::shared_ptr<platform::display::BitmapData> frame) { shots.push_back(frame); });
    // A frame that fails is not taken; the request waits for the next one.
    core->failDraw = "draw failed";
    frameAt(1000);
    EXPECT_TRUE(shots.empty());
    core->failDraw.clear();
    frameAt(1016);
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_TRUE(shots[0]);
    EXPECT_EQ(shots[0]->width(), core->gpuContext->backBufferWidth());
    EXPECT_EQ(shots[0]->height(), core->gpuContext->backBufferHeight());
    EXPECT_EQ(shots[0]->getPixel32(5, 5), 0xFF336699u);
    EXPECT_EQ(core->gpuContext->readPixel(5, 5), 0xFF336699u) << "the frame is presented all the same";
    frameAt(1032);
    EXPECT_EQ(shots.size(), 1u) << "one request, one picture";
}

TEST_F(CoreTest, FailedDrawDropsTheFrameAndItsQuads) {
    TextureAtlas atlas(test::AtlasPainter(8, 8).fill(0, 0, 8, 8, {255, 0, 0, 255}).png(),
                       R"(<TextureAtlas><SubTexture name="red" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
    core->runGameLoop();
    core->backgroundColor = 0x000000;
    frameAt(1000);
    // The failing frame queues a red quad, then throws before the flush.
    core->backgroundColor = 0xFFFFFF;
    core->drawing = [&](SpriteBatch& batch) { batch.draw(*atlas.texture("red"), 0, 0); };
    core->failDraw = "draw failed";
    EXPECT_NO_THROW(frameAt(1016));
    // The next frame draws nothing of its own: its quads must not include the dropped red one.
    core->drawing = nullptr;
    core->failDraw.clear();
    frameAt(1032);
    // The point lies inside the 8 by 8 sprite at the origin, so a leftover quad would show red
    // here instead of the white background.
    EXPECT_EQ(core->gpuContext->readPixel(4, 4), 0xFFFFFFFFu);
    atlas.dispose();
}

struct RecordingLogger : ILogger {
    std::vector<std::string> errors;
    void log(int level, std::string_view message, const std::vector<std::string>& args) override {
        // Keeps the text as a reader of the log would see it, with the arguments filled in, and
        // ignores the other levels.
        if (level == LogLevel::ERROR) errors.push_back(Helper::formatArr(message, &args));
    }
};

// A message is compared with those logged so far, not just the last, so the repeat after another
// error stays silent. The braces in the second one come through as plain text.
TEST_F(CoreTest, FailedDrawIsLoggedOncePerDistinctMessage) {
    RecordingLogger logger;
    Context::provideLogger(&logger);
    core->runGameLoop();
    int64_t now = 1000;
    for (const char* message : {"no texture", "no texture", "lost context {0}", "no texture"}) {
        core->failDraw = message;
        frameAt(now += 16);
    }
    EXPECT_EQ(logger.errors, (std::vector<std::string>{"A frame was not drawn: no texture",
                                                       "A frame was not drawn: lost context {0}"}));
    // A flood of different messages is cut short with a last word.
    for (size_t i = 0; i < 2 * Core::MAX_LOGGED_DRAW_ERRORS; ++i) {
        core->failDraw = "error " + std::to_string(i);
        frameAt(now += 16);
    }
    // The two messages from above count towards the limit, and the closing line is the one entry
    // beyond it.
    ASSERT_EQ(logger.errors.size(), Core::MAX_LOGGED_DRAW_ERRORS + 1);
    EXPECT_EQ(logger.errors.back(), "Further drawing errors are not logged.");
    Context::provideLogger(nullptr);
}

// The loss happens before the loop starts. The shared pointer must then show the surface's new
// context, and a cleared frame proves that it can be drawn to.
TEST_F(CoreTest, LaterContextRebuildsGpuResourcesOnly) {
    runtime->surface().simulateContextLoss();
    runtime->runFrame();
    EXPECT_EQ(core->losses, 1);
    EXPECT_EQ(Context::gpuContext, runtime->surface().context());
    EXPECT_EQ(core->gpuContext->generation(), 2);
    core->backgroundColor = 0x00FF00;
    core->runGameLoop();
    frameAt(1000);
    EXPECT_EQ(core->gpuContext->readPixel(1, 1), 0xFF00FF00u);
}

TEST_F(CoreTest, FailedContextRequestDispatchesError) {
    platform::WindowConfig config;
    config.hidden = true;
    // The fixture's core refers to the old runtime, so it has to go before that runtime is
    // replaced.
    core.reset();
    runtime = std::make_unique<platform::Runtime>(config);
    auto other = std::make_unique<TestCore>(nullptr, *runtime, [] { return [](platform::WorkerScope&) {}; });
    int errorId = 0;
    other->errorSignal.add(this, [&](int id, const std::string&) { errorId = id; });
    // The failure is armed before init, which is what asks for the context. Input is built once a
    // context arrives, so here it stays null.
    runtime->surface().failNextRequest(3702, "no device");
    other->init();
    runtime->runFrame();
    EXPECT_EQ(errorId, 3702);
    EXPECT_EQ(other->input, nullptr);
}

}  // namespace
}  // namespace tessaly
