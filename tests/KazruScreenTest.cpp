/*
 * Drives a KazruScreen among recording versions of its world, light manager, lighting and shadow
 * renderer, and checks position, size, zoom and the model-view matrix. The recorders append to one
 * shared list, so a test can compare the order in which dependants hear of a new view as well as
 * who hears. The partners are provided through Context before the screen is constructed. Zoom,
 * view size and stage size are static on KazruScreen, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Camera.h"
#include "Context.h"
#include "KazruScreen.h"
#include "Game.h"
#include "worlds/entities/PlayerEntity.h"
#include "lighting/LightManager.h"
#include "worlds/World.h"

namespace tessaly {
namespace {

// One list for all recorders, because separate lists would lose the order between them. It
// outlives a test, so SetUp clears it.
std::vector<std::string> g_calls;

struct RecShadow : BlocksShadowRender {
    void updateVariables() override { g_calls.push_back("shadow"); }
};
struct RecLighting : Lighting {
    void updateVariables(int w, int h) override { g_calls.push_back("lighting " + std::to_string(w) + "x" + std::to_string(h)); }
};
struct RecLight : LightManager {
    void updateVariables(int w, int h) override { g_calls.push_back("light " + std::to_string(w) + "x" + std::to_string(h)); }
};
struct RecWorld : World {
    void UpdateResolution() override { g_calls.push_back("world"); }
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        KazruScreen::resetStatics();
        g_calls.clear();
        world._blocksShadowRender = std::make_unique<RecShadow>();
        // 600 by 500 tiles of 32 pixels, which puts the borders at 19200 and 16000.
        world.borderX = World::DEFAULT_WORLD_WIDTH * Tile::SIZE;  // a world of the default size
        world.borderY = World::DEFAULT_WORLD_HEIGHT * Tile::SIZE;
        light._lighting = std::make_unique<RecLighting>();
        Context::provideLighting(&light);
        Context::provideWorld(&world);
        Context::provideGame(&game);
        Context::provideGpuContext(nullptr);
        screen = std::make_unique<KazruScreen>();
        Context::provideScreen(screen.get());
    }
    void TearDown() override {
        KazruScreen::resetStatics();
        Context::provideWorld(nullptr);
        Context::provideGame(nullptr);
        Context::provideLighting(nullptr);
        Context::provideScreen(nullptr);
    }
    // Where a view pixel lands in clip space.
    std::pair<double, double> clip(double px, double py) const {
        // The matrix is read row by row: each clip coordinate is its row's x and y factors plus
        // the translation in the fourth column, with z taken as 0.
        const auto& m = screen->modelViewMatrix;
        return {m[0] * px + m[1] * py + m[3], m[4] * px + m[5] * py + m[7]};
    }


    RecLight light;
    RecWorld world;
    PlayerEntity player;
    Game game;
    // Last member, so it is destroyed first, while the world, light and game are still alive.
    std::unique_ptr<KazruScreen> screen;
};

TEST_F(ScreenTest, ViewStopsAtTheWorldBorders) {
    screen->setPosition(-10, -5);
    EXPECT_EQ(screen->x, 0);
    EXPECT_EQ(screen->y, 0);
    screen->setPosition(100000, 100000);
    // The far corner stops at the border less the view size: 19200 - 800 = 18400 and 16000 - 640 =
    // 15360. That makes tileX 575 and endTileY 480 + 20 = 500.
    EXPECT_EQ(screen->x, 600 * 32 - 800);
    EXPECT_EQ(screen->y, 500 * 32 - 640);
    EXPECT_EQ(screen->endX, 600 * 32);
    EXPECT_EQ(screen->tileX, (600 * 32 - 800) / 32);
    EXPECT_EQ(screen->endTileY, (500 * 32 - 640) / 32 + 20);
}

TEST_F(ScreenTest, ZoomCycleSizesAndReturnsToStart) {
    // Sizes are the 800 by 640 stage divided by the zoom and truncated, so 800 / 1.5 = 533.3 gives
    // 533. Tile counts round up so that a partly visible tile is included: 533 / 32 = 16.7 gives
    // 17.
    struct Step {
        double zoom;
        int w, h, tw, th;
    } steps[] = {{1.5, 533, 426, 17, 14},  {2.025, 395, 316, 13, 10}, {2.835, 282, 225, 9, 8},
                 {4.536, 176, 141, 6, 5}, {1, 800, 640, 25, 20}};
    auto before = screen->modelViewMatrix;
    for (const auto& s : steps) {
        screen->ZoomInOut();
        EXPECT_NEAR(KazruScreen::currentZoom, s.zoom, 1e-9);
        EXPECT_EQ(KazruScreen::WIDTH, s.w);
        EXPECT_EQ(KazruScreen::HEIGHT, s.h);
        EXPECT_EQ(KazruScreen::WIDTH_IN_TILES, s.tw);
        EXPECT_EQ(KazruScreen::HEIGHT_IN_TILES, s.th);
        // The view of WIDTH x HEIGHT fills the back buffer at every step.
        auto [cx, cy] = clip(KazruScreen::WIDTH * 1.0, KazruScreen::HEIGHT * 1.0);
        // Truncated sizes fall a little short of the edge: 533 * 1.5 = 799.5 out of 800 lands at
        // 0.99875. The expected value therefore carries the same shortfall instead of being
        // exactly 1.
        EXPECT_NEAR(cx, 2.0 * KazruScreen::WIDTH * s.zoom / 800 - 1, 1e-9);
        EXPECT_NEAR(cy, 1 - 2.0 * KazruScreen::HEIGHT * s.zoom / 640, 1e-9);
    }
    // After the fifth step the zoom is 1 again, and the matrix must match the starting one with no
    // scale left over from the steps between.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(screen->modelViewMatrix[i], before[i], 1e-12);
    EXPECT_EQ(KazruScreen::smartScale, 1);
}

TEST_F(ScreenTest, StageChangeTellsDependantsInOrder) {
    // The stage is doubled in both directions, and update() is what notices it. smartScale becomes
    // 1600 / 800 = 2 and appendScaleX its inverse, 0.5.
    KazruScreen::widthStage = 1600;
    KazruScreen::heightStage = 1280;
    screen->update();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"shadow", "light 1600x1280", "lighting 1600x1280", "world"}));
    EXPECT_EQ(KazruScreen::WIDTH, 1600);
    EXPECT_DOUBLE_EQ(KazruScreen::smartScale, 2);
    EXPECT_DOUBLE_EQ(KazruScreen::appendScaleX, 0.5);
    auto [cx, cy] = clip(1600, 1280);
    EXPECT_NEAR(cx, 1, 1e-12);
    EXPECT_NEAR(cy, -1, 1e-12);
    g_calls.clear();
    screen->update();  // nothing changed since
    EXPECT_TRUE(g_calls.empty());
}

// What sits above the engine hears of the new view once the light has it, before the world.
TEST_F(ScreenTest, TheDisplayHearsOfTheNewViewBetweenTheLightAndTheWorld) {
    struct Display {
        void screen_OnViewChanged() { g_calls.push_back("display"); }
        // The connection is a member, so it ends with the Display. The second zoom then finds no
        // listener and no call reaches a destroyed object.
        Connection viewChanged = KazruScreen::viewChangedSignal.connect(this, &Display::screen_OnViewChanged);
    };
    {
        Display display;
        screen->ZoomInOut();
        EXPECT_EQ(g_calls, (std::vector<std::string>{"shadow", "light 533x426", "lighting 533x426", "display", "world"}));
    }
    g_calls.clear();
    screen->ZoomInOut();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"shadow", "light 395x316", "lighting 395x316", "world"}))
        << "a listener that has gone hears nothing";
}

TEST_F(ScreenTest, CameraFollowsPlayerCornerOrMovesFreely) {
    Camera camera;
    player.position = {5000.7, 4000.2};
    camera.update(&player.position);
    // The view is centred on the player in whole pixels: 5000.7 - 400 gives 4600 and 4000.2 - 320
    // gives 3680.
    EXPECT_EQ(screen->x, 5000 - 400);
    EXPECT_EQ(screen->y, 4000 - 320);

    // In free mode the controls move the view instead of the player, here 5 pixels to the right in
    // one update, from 4600 to 4605.
    camera.free = true;
    camera.rightControl = true;
    camera.update(&player.position);
    EXPECT_EQ(screen->x, 4605);
    camera.update(&player.position);  // the flag was cleared after one step
    EXPECT_EQ(screen->x, 4605);
    // With saveControl set, the flags survive the update. Left takes x from 4605 back to 4600,
    // while up and down cancel out and leave y at 3680.
    camera.saveControl = true;
    camera.upControl = camera.downControl = camera.leftControl = true;
    camera.update(&player.position);
    EXPECT_EQ(screen->x, 4600);
    EXPECT_EQ(screen->y, 3680);
    EXPECT_TRUE(camera.leftControl);
}

}  // namespace
}  // namespace tessaly
