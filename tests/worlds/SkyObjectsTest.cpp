/*
 * Drives the moving parts of the sky one update at a time and compares positions, brightness and
 * counts with values worked out by hand. Textures are bare sizes and the random seed is fixed, so
 * no atlas is needed and each run draws the same places. The screen, lighting and sounds reach the
 * objects through Context, which is given bare pointers; each test or the fixture clears them
 * again before their owners go.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Context.h"
#include "KazruScreen.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "utils/Random.h"
#include "worlds/Background.h"
#include "worlds/FlyShip.h"
#include "worlds/Stars.h"
#include "worlds/earth/Cloud.h"

namespace tessaly {
namespace {

// Frames of a given size without any atlas behind them.
std::shared_ptr<const FrameList> frames(int count, int width, int height) {
    auto list = std::make_shared<FrameList>();
    for (int i = 0; i < count; ++i) {
        auto t = std::make_shared<Texture2D>();
        t->width = t->rawWidth = width;
        t->height = t->rawHeight = height;
        list->push_back(t);
    }
    return list;
}

class SkyObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A test may write these statics, as the strip test does with WIDTH, so they are reset on
        // both sides of each test.
        KazruScreen::resetStatics();
        screen = std::make_unique<KazruScreen>();
        Context::provideScreen(screen.get());
        Random::setSeed(1234);
    }
    void TearDown() override {
        // The fixture destroys the screen only after TearDown, so Context lets go of the pointer
        // while it is still valid.
        Context::provideScreen(nullptr);
        KazruScreen::resetStatics();
    }
    std::unique_ptr<KazruScreen> screen;
};

// Steps from the moment a star turns at its brightest until it turns at its dimmest.
int stepsDown(Stars& stars, size_t index) {
    // Runs out a fall already in progress and then the rise after it, so that the count starts
    // right at the brightest turn. The cap of 1000 ends the loops even if a star never turns.
    for (int i = 0; i < 1000 && stars.stars()[index].twinkleSpeed < 0; ++i) stars.update(16);
    for (int i = 0; i < 1000 && stars.stars()[index].twinkleSpeed > 0; ++i) stars.update(16);
    int steps = 0;
    while (stars.stars()[index].twinkleSpeed < 0 && steps < 1000) stars.update(16), ++steps;
    return steps;
}

TEST_F(SkyObjectsTest, StarsTwinkleBetweenHalfAndFullAndTheCyclingStarChangesColourEveryTwentySteps) {
    Stars stars(frames(8, 3, 3));
    stars.createEarthStars();
    ASSERT_EQ(stars.stars().size(), 33u);
    // From 1 down to 0.5 takes 50 updates at 0.01. At 0.06 it takes 0.5 / 0.06 = 8.33, and as the
    // turn falls on a whole update, 8.5 give or take 1 accepts 8 or 9.
    EXPECT_NEAR(stepsDown(stars, 1), 50, 1);  // step 0.01
    EXPECT_NEAR(stepsDown(stars, 0), 8.5, 1);   // step 0.06: six times faster

    Stars cycling(frames(8, 3, 3));
    cycling.addStar(nullptr, 0, 0, Stars::MIXING_COLOR, 0.01);
    EXPECT_EQ(cycling.stars()[0].color, Stars::WHITE_COLOR);
    for (int i = 0; i < 20; ++i) cycling.update(16);
    EXPECT_EQ(cycling.stars()[0].mixingColorId, 1);
    EXPECT_EQ(cycling.stars()[0].color, Stars::RED_COLOR);
    // With the 20 before, these make 80 updates or four changes of colour, which bring the index
    // round to 0 and white again.
    for (int i = 0; i < 60; ++i) cycling.update(16);
    EXPECT_EQ(cycling.stars()[0].mixingColorId, 0);
    EXPECT_EQ(cycling.stars()[0].color, Stars::WHITE_COLOR);
}

TEST_F(SkyObjectsTest, ConstellationStarsStandBesideTheirAnchors) {
    Stars stars(frames(8, 3, 3));
    stars.createEarthStars();
    // Taking the offsets away leaves the anchors: A at (396, 100) and B at (44, 60). Index 32 is
    // the last of the 33 stars.
    EXPECT_EQ(stars.stars()[15].x, 396);  // A + (0, 30)
    EXPECT_EQ(stars.stars()[15].y, 130);
    EXPECT_EQ(stars.stars()[32].x, 44 + 142);  // B + (142, -4)
    EXPECT_EQ(stars.stars()[32].y, 56);
}

TEST_F(SkyObjectsTest, AMeteorFallsSixteenPixelsAStepAndNoSecondStartsMeanwhile) {
    Stars stars(frames(8, 3, 3));
    stars.createEarthStars();
    stars.launchMeteor({100, 0}, {100, 640});
    int steps = 0;
    while (stars.meteorFalling() && steps < 100) {
        stars.update(16);
        ++steps;
        // The update that lands the meteor also ends its fall, so the landing place is checked
        // after the loop. 640 pixels at 16 a step make 40 steps, and a second meteor starting
        // midway would break this row of positions.
        if (stars.meteorFalling()) {
            EXPECT_EQ(stars.meteor().x, 100);
            EXPECT_EQ(stars.meteor().y, steps * 16);
        }
    }
    EXPECT_EQ(steps, 40);
    EXPECT_EQ(stars.meteor().y, 640);
}

TEST_F(SkyObjectsTest, SparklingStarsFlashToSixTenthsAndMoveOnWithinEightHundredMilliseconds) {
    Stars stars(frames(8, 3, 3));
    stars.createEarthStars();
    auto places = [&] {
        std::vector<std::pair<int, int>> out;
        for (const Star& s : stars.sparkling()) out.push_back({s.x, s.y});
        return out;
    };
    const auto first = places();
    double brightest = 0;
    // 51 updates of 16 ms are 816 ms, just past the 800 within which each star must have moved.
    for (int i = 0; i < 51; ++i) {
        stars.update(16);
        for (const Star& s : stars.sparkling()) brightest = std::max(brightest, s.twinkle);
    }
    EXPECT_NEAR(brightest, 0.6, 0.01);
    const auto later = places();
    for (size_t i = 0; i < later.size(); ++i) {
        EXPECT_NE(later[i], first[i]) << i;
        EXPECT_GE(later[i].first, 10);
        EXPECT_LE(later[i].first, KazruScreen::WIDTH - 10);
        EXPECT_GE(later[i].second, 10);
        EXPECT_LE(later[i].second, 500);
    }
}

TEST_F(SkyObjectsTest, StripsRepeatAcrossTheViewAndTheLowestFillsDownward) {
    // Background is given a bare pointer, so this local list keeps the texture alive for the whole
    // test.
    auto texture = frames(1, 800, 288);
    Background far(0.16, 480, (*texture)[0].get());
    far.update(16);
    EXPECT_EQ(far.copiesAcross(), 2);
    KazruScreen::WIDTH = 1000;
    far.update(16);
    // The view takes 1000 / 800 copies, rounded up to 2, and one more covers the gap that
    // scrolling opens. At a width of 800 the same sum gives 1 + 1 = 2.
    EXPECT_EQ(far.copiesAcross(), 3);
    KazruScreen::WIDTH = 800;

    Background lowest(0.24, 1120, (*texture)[0].get(), true);
    lowest.update(16);
    EXPECT_DOUBLE_EQ(lowest.firstPosition().y, 1120);
    EXPECT_EQ(lowest.copiesDown(), 1);  // below the view
    screen->setPosition(1000, 1000);
    lowest.update(16);
    // The strip shifts by 0.24 of the view's position, so 1000 becomes 240 on both axes. One copy
    // is kept even while its top, now at 880, lies below the view.
    EXPECT_DOUBLE_EQ(lowest.firstPosition().x, -240);
    EXPECT_DOUBLE_EQ(lowest.firstPosition().y, 1120 - 240);
    EXPECT_EQ(lowest.copiesDown(), 1);
    screen->setPosition(4000, 3500);
    lowest.update(16);
    // 4000 * 0.24 is 960, and one copy of 800 taken off leaves 160. Downward, 3500 * 0.24 is 840,
    // which puts the top at 1120 - 840 = 280.
    EXPECT_DOUBLE_EQ(lowest.firstPosition().x, -160);  // 960 past one whole copy
    EXPECT_EQ(lowest.copiesDown(), 2);                  // (640 - 280) / 288, rounded up
}

TEST_F(SkyObjectsTest, ACloudThatLeavesOnTheRightComesBackJustOutsideTheLeft) {
    Cloud cloud(frames(3, 100, 40));
    // Position and speed are given as ranges: the cloud stands between heights 288 and 480 and
    // moves at 24 to 32.
    cloud.setPosition(288, 480).setScale(0.8, 1).setSpeed(24, 32).setAlpha(0.7).setParallax(0.2);
    cloud.reset();
    EXPECT_GE(cloud.absolutePosition().x, -cloud.realWidth() + 10);
    EXPECT_LE(cloud.absolutePosition().x, KazruScreen::WIDTH - 10);
    EXPECT_GE(cloud.absolutePosition().y, 288);
    EXPECT_LE(cloud.absolutePosition().y, 480 - 40 * cloud.scale());
    EXPECT_DOUBLE_EQ(cloud.localPosition().x, -100);  // parked until its first update
    int steps = 0;
    // The cloud is already at -100 here, so steps == 0 lets the loop begin; a later return to -100
    // means it was placed anew. At 24 pixels or more an update, the 890 from the leftmost start to
    // the right edge take about 38 updates, well under the cap.
    while (cloud.localPosition().x != -100 || steps == 0) {
        cloud.update(16);
        if (++steps > 100) break;
    }
    ASSERT_LE(steps, 100);
    // Placed anew with the left kind: just outside the left edge.
    EXPECT_DOUBLE_EQ(cloud.absolutePosition().x, -cloud.realWidth());
    EXPECT_GE(cloud.speed(), 24);
    EXPECT_LE(cloud.speed(), 32);
    cloud.update(16);
    // Speed counts pixels per update, so a single update moves the cloud by the whole of it.
    EXPECT_DOUBLE_EQ(cloud.localPosition().x, -cloud.realWidth() + cloud.speed());
}

TEST_F(SkyObjectsTest, TheSmallShipsLightsShowAtNight) {
    LightManager lights;
    Context::provideLighting(&lights);
    lights.naturalLightness = 0.1;
    SmallFlyShip ship;
    ship.activate(300, 70);
    EXPECT_TRUE(ship.active);
    // The glow is what daylight leaves over: 1 - 0.1 = 0.9.
    EXPECT_NEAR(ship.glowAlpha(), 0.9, 1e-12);
    Context::provideLighting(nullptr);
}

TEST_F(SkyObjectsTest, TheEngineLoopGoesWithTheShip) {
    // The last argument 0 keeps a driver already chosen in the environment. The variable is set
    // before the manager exists, so that SDL finds it when audio starts and needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SoundManager manager;
    Context::provideSounds(&manager);
    {
        // The inner block ends the ship's life while the manager still lives, so the removal of
        // its engine loop can be seen.
        FlyShip ship;
        ASSERT_EQ(manager.effects().size(), 1u);
        EXPECT_EQ(manager.effects()[0].get(), ship.engineSound());
    }
    EXPECT_TRUE(manager.effects().empty());
    Context::provideSounds(nullptr);
}

}  // namespace
}  // namespace tessaly
