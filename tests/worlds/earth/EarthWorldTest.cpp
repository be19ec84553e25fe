/*
 * Checks how the Earth world behaves around its blocks: the spawn point, the walls behind hammered
 * ones, the glow of the core, the calls of morning and night, the waiting ship, the clouds and the
 * ambient sound mix. The fixture creates the world but leaves init() to the tests, since some must
 * set the time beforehand. Tests then move the screen or the clock, step the world by 16 and read
 * the effect from the world or from the shared lighting. The sound mix is a static function and is
 * tested without a fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Context.h"
#include "KazruScreen.h"
#include "lighting/LightManager.h"
#include "support/BlockCatalogueFixture.h"
#include "worlds/FlyShip.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/Cloud.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

// One hour in units of gameTime, 60000: the 330000 used further down is 5.5 hours, or 05:30.
constexpr int HOUR = EarthWorld::HOURS_TO_GAME_TIME;

// A created planet with a screen and a lighting to write to; no atlases and no sound, so its
// pictures and loops are absent and everything else runs.
class EarthWorldTest : public test::BlockCatalogueFixture {
protected:
    static void SetUpTestSuite() {
        BlockCatalogueFixture::SetUpTestSuite();
        Wall::staticInit();
    }
    void SetUp() override {
        KazruScreen::resetStatics();
        screen = std::make_unique<KazruScreen>();
        Context::provideScreen(screen.get());
        Context::provideLighting(&lights);
        Context::provideWorld(&world);
        world.create();
    }
    // The world is disposed while screen and lighting are still provided. The screen's statics are
    // reset at the end because a test may change them, and they would outlast the fixture.
    void TearDown() override {
        world.dispose();
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        Context::provideScreen(nullptr);
        KazruScreen::resetStatics();
    }
    // Members are destroyed in reverse order, so the screen and the lights outlive the world that
    // uses them.
    std::unique_ptr<KazruScreen> screen;
    LightManager lights;
    EarthWorld world;
};

TEST_F(EarthWorldTest, DisposingAWorldThatWasNeverInitialisedDoesNothing) {
    EarthWorld never;
    EXPECT_NO_THROW(never.dispose());
    EXPECT_NO_THROW(never.dispose());
}

TEST_F(EarthWorldTest, TheDefaultSpawnPointStandsTwoRowsAboveTheFirstHardBlockOfTheMiddleColumn) {
    EXPECT_EQ(world.spawnPlayerX, 300);
    EXPECT_EQ(world.spawnPlayerY, 14);
    EXPECT_TRUE(world.isDefaultSpawnPoint());
    // Placing a block does not move the spawn point by itself; the scan has to run again, and then
    // gives 47 - 2 = 45.
    world.setBlock(300, 47, *Block::STONE);
    world.setDefaultSpawnPlayer();
    EXPECT_EQ(world.spawnPlayerY, 45);
    // True for the fallback row 14, false once a block has decided the row.
    EXPECT_FALSE(world.isDefaultSpawnPoint());
    // Below the scanned rows nothing counts.
    world.removeBlock(300, 47, Block::STONE);
    world.setBlock(300, 100, *Block::STONE);
    world.setDefaultSpawnPlayer();
    // With no hard block in the scanned rows the point falls back to row 14.
    EXPECT_EQ(world.spawnPlayerY, 14);
}

TEST_F(EarthWorldTest, AHammeredOutWallComesBackAsTheBedrockOfItsBand) {
    struct Case {
        int row;
        const Wall* wall;
    };
    // Takes the first and last row of the bands: none above 70, then 70 to 219, 220 to 399 and 400
    // to 499.
    for (const Case& c : {Case{69, nullptr}, Case{70, Wall::EARTH_BEDROCK_3}, Case{219, Wall::EARTH_BEDROCK_3},
                          Case{220, Wall::EARTH_BEDROCK_2}, Case{399, Wall::EARTH_BEDROCK_2},
                          Case{400, Wall::EARTH_BEDROCK_1}, Case{499, Wall::EARTH_BEDROCK_1}}) {
        world.setWallBedrock(10, c.row);
        EXPECT_EQ(world.wallAt(10, c.row), c.wall) << c.row;
    }
}

TEST_F(EarthWorldTest, TheCoreGlowsOnlyWhenTheViewReachesTheBottomOfTheWorld) {
    world.init();
    // Read after init(), as the value the light must keep while the core is out of view.
    const double steady = lights.coreLightness;
    screen->setPosition(0, world.borderY - 129 - KazruScreen::HEIGHT);
    // Confirms that the view was not shifted on the way, so the case really stands one pixel short
    // of the limit.
    ASSERT_EQ(screen->endY, world.borderY - 129);
    for (int i = 0; i < 200; ++i) world.update(16);
    EXPECT_DOUBLE_EQ(lights.coreLightness, steady);

    screen->setPosition(0, world.borderY - 128 - KazruScreen::HEIGHT);
    ASSERT_EQ(screen->endY, world.borderY - 128);
    // Collected over the whole run, because a swinging light may pass through its steady value in
    // a single step.
    bool moved = false;
    for (int i = 0; i < 200; ++i) {
        world.update(16);
        moved = moved || lights.coreLightness != steady;
        // The tiny margin allows for rounding at the ends of the swing.
        EXPECT_GE(lights.coreLightness, 0.9 - 1e-12);
        EXPECT_LE(lights.coreLightness, 1.1 + 1e-12);
    }
    EXPECT_TRUE(moved);
}

TEST_F(EarthWorldTest, TheCoreStripSpansTheViewWidth) {
    EXPECT_EQ(EarthWorld::CORE_TILES, 8);
    KazruScreen::WIDTH = 1000;
    world.UpdateResolution();
    EXPECT_EQ(EarthWorld::CORE_TILES, 9);
    // CORE_TILES is static as well and is not recomputed by setting the width, so both are put
    // back for the tests that follow.
    KazruScreen::WIDTH = 800;
    world.UpdateResolution();
}

TEST_F(EarthWorldTest, InitSetsTheLightingAndTheCallsFromTheStoredTime) {
    world.init();
    EXPECT_EQ(lights.naturalRadius, 8);
    EXPECT_EQ(lights.coreRadius, 15);
    EXPECT_EQ(lights.coreColor, 0xFFCF77u);
    // Started at 08:00: the night call waits, the morning call is not played.
    EXPECT_TRUE(world.nightCallPending());
    EXPECT_FALSE(world.morningCallPending());

    // A second world, because init() chooses the pending call from the time it finds. At 23:00
    // night has begun, so the morning call is the one that waits.
    EarthWorld late;
    late.gameTime = 23 * HOUR;
    late.init();
    EXPECT_TRUE(late.morningCallPending());
    EXPECT_FALSE(late.nightCallPending());
    late.dispose();
}

TEST_F(EarthWorldTest, TheNightCallComesInTheFirstStepFromTenAndTheMorningCallAfterHalfPastFive) {
    world.gameTime = 12 * HOUR;
    world.init();
    // A step judges the time at which it begins and then advances it. The first starts at 1319984
    // and changes nothing; the second starts at 1320000 and plays the call.
    world.gameTime = 22 * HOUR - 16;
    world.update(16);  // begins before 22:00
    EXPECT_TRUE(world.nightCallPending());
    world.update(16);  // begins at 22:00
    EXPECT_FALSE(world.nightCallPending());
    EXPECT_TRUE(world.morningCallPending());
    // The steps begin at 329984, 330000 and 330016. Only the third lies past 05:30, so the limit
    // itself still belongs to the night.
    world.gameTime = 330000 - 16;
    world.update(16);
    world.update(16);  // begins at 05:30 exactly: still night
    EXPECT_TRUE(world.morningCallPending());
    world.update(16);
    EXPECT_FALSE(world.morningCallPending());
}

TEST_F(EarthWorldTest, TheFlyShipWaitsAboveTheMiddleColumnAndBobsThere) {
    world.init();
    world.prepareToGame();
    // The ship is there after prepareToGame(); without it the lines below would read through null.
    ASSERT_NE(world.flyShip, nullptr);
    EXPECT_DOUBLE_EQ(world.flyShip->position.x, 300 * 32);
    EXPECT_DOUBLE_EQ(world.flyShip->position.y, 14 * 32);
    double lowest = 0;
    for (int i = 0; i < 400; ++i) {
        world.update(16);
        // position is the resting place and actualPosition() includes the bobbing. y grows
        // downwards, so the largest difference is the lowest point, between 30 and 40 pixels below
        // rest.
        lowest = std::max(lowest, world.flyShip->actualPosition().y - world.flyShip->position.y);
        EXPECT_GE(world.flyShip->actualPosition().y, world.flyShip->position.y);
    }
    EXPECT_GT(lowest, 30);
    EXPECT_LE(lowest, 40);
}

TEST_F(EarthWorldTest, AViewThatJumpsAWholeWidthPlacesEveryCloudAnew) {
    world.init();
    ASSERT_EQ(world.clouds().size(), 10u);
    ASSERT_EQ(world.backClouds().size(), 10u);
    world.update(16);
    // A cloud's speed serves as its mark: placing it anew draws another speed, while drifting
    // leaves it as it was.
    auto speeds = [&] {
        std::vector<double> out;
        for (const auto& c : world.clouds()) out.push_back(c->speed());
        return out;
    };
    // Compares cloud by cloud at the same index, so both lists must be equally long.
    auto unchanged = [](const std::vector<double>& a, const std::vector<double>& b) {
        int same = 0;
        for (size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
        return same;
    };
    const auto before = speeds();
    // A small move re-places none (only a cloud that drifts out of sight comes back anew).
    screen->setPosition(50, 0);
    world.update(16);
    // Leaves room for one of the ten clouds to drift out during the step.
    EXPECT_GE(unchanged(speeds(), before), 9);
    const auto moved = speeds();
    // From 50 to 850 at a width of 800: nothing of the old view remains visible.
    screen->setPosition(50 + KazruScreen::WIDTH, 0);
    world.update(16);
    EXPECT_EQ(unchanged(speeds(), moved), 0);
}

// A height in pixels and a time, with the shares expected there. The first four add up to 1 in
// each row of the table, and caveMusic is half of cave plus deep.
struct ShareCase {
    double y;
    int t;
    double day, night, cave, deep, caveMusic;
};

TEST(EarthAmbienceTest, SharesFollowDepthAndTime) {
    // With tiles of 32 pixels, 2080 is row 65, still all day; 2320 is row 72.5, half cave; 2561 is
    // one pixel past row 80, all cave. Row 405 (12960) is half deep and row 410 (13120) wholly so.
    // The hour matters only near the surface: at 20000 time 0 brings no night share.
    const ShareCase cases[] = {
        {2080, 12 * HOUR, 1, 0, 0, 0, 0},
        {2320, 12 * HOUR, 0.5, 0, 0.5, 0, 0.25},
        {2561, 12 * HOUR, 0, 0, 1, 0, 0.5},
        {12960, 12 * HOUR, 0, 0, 0.5, 0.5, 0.5},
        {13120, 12 * HOUR, 0, 0, 0, 1, 0.5},
        {20000, 0, 0, 0, 0, 1, 0.5},
        {1000, 1230000, 0.5, 0.5, 0, 0, 0},  // 20:30
        {1000, 405000, 0.5, 0.5, 0, 0, 0},  // 06:45
        {1000, 300000, 0, 1, 0, 0, 0},      // 05:00
        {1000, 1140000, 1, 0, 0, 0, 0},     // 19:00
    };
    for (const ShareCase& c : cases) {
        const AmbientShares s = EarthWorld::ambientShares(c.y, c.t);
        EXPECT_NEAR(s.day, c.day, 1e-9) << c.y << " " << c.t;
        EXPECT_NEAR(s.night, c.night, 1e-9) << c.y << " " << c.t;
        EXPECT_NEAR(s.cave, c.cave, 1e-9) << c.y << " " << c.t;
        EXPECT_NEAR(s.deep, c.deep, 1e-9) << c.y << " " << c.t;
        EXPECT_NEAR(s.caveMusic(), c.caveMusic, 1e-9) << c.y << " " << c.t;
    }
}

}  // namespace
}  // namespace tessaly
