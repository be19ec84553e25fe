// The planet's sky drawn headless at four times of day, over a strip of hillside, through the
// world's own rendering, and written to the build folder for a person to look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "lighting/LightManager.h"
#include "support/Catalogues.h"
#include "worlds/FlyShip.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/entities/Entity.h"

namespace tessaly {
namespace {

// A figure drawn as a dirt tile where it stands, half see-through.
struct Standing : Entity {
    Standing(double x, double y) : Entity(x, y, 32, 32) { textureRect = TextureRect{0, 0, 32, 32}; }
    void render(SpriteBatch& batch) override {
        batch.draw(*Block::DIRT->texture, float(position.x - screen->x), float(position.y - screen->y), 0, 0, 32, 32,
                   SpriteBatch::WHITE, 0.5f);
    }
};

class EarthSkyPictureTest : public test::BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideAtlases(&manager);
        manager.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
        manager.createAtlas("fly_ship", Atlases::FLY_SHIP.encoded(), Atlases::FLY_SHIP_XML.text());
        // The planet's atmospheric effects take their pictures from "effects" when it is made.
        manager.createAtlas("effects", Atlases::EFFECTS.encoded(), Atlases::EFFECTS_XML.text());
        Wall::staticInit();
        Block::staticInit();
        test::buildItemCatalogues();  // the items bind the block rows just made: grass sprouts flowers through them
        Context::provideLighting(&lights);
        Context::provideWorld(&world);
        world.create();
        world.init();
        // A creature the spawner drew from the shared random stream would need atlases this sky has no use for.
        world.spawnMobsEnabled = false;
    }
    void TearDown() override {
        world.dispose();
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        Context::provideAtlases(nullptr);
        Wall::staticInit();
        Block::staticInit();
        test::buildItemCatalogues();  // bound to the bare rows again, as the next test expects
        manager.dispose();
        BatchFixture::TearDown();
    }

    // Rolling ground near the view's bottom, grass over dirt with a dirt wall behind.
    void hillside() {
        for (int x = 270; x < 330; ++x) {
            const int top = 27 + int(2.5 + 2.5 * std::sin(x * 0.21));
            for (int y = top; y < 40; ++y) {
                world.setBlock(x, y, y == top ? *Block::GRASS : *Block::DIRT);
                if (y > top) world.setWall(x, y, *Wall::DIRT);
            }
        }
    }

    uint32_t drawAt(int gameTime, const std::string& file) {
        world.gameTimeEnabled = false;
        world.gameTime = gameTime;
        world.prepareToGame();
        screen->setPosition(300 * 32 - 400, 10 * 32);
        for (int i = 0; i < 30; ++i) world.update(16);  // clouds and strips find their places
        lights.update(16);  // the ground takes the hour's light
        const uint32_t clear = world.sky().clearColor;
        gpu().clear(((clear >> 16) & 255) / 255.f, ((clear >> 8) & 255) / 255.f, (clear & 255) / 255.f, 1);
        world.render(*batch);
        batch->render();
        saveFrame(file);
        return pixel(400, 20);
    }

    // The world as it stands, drawn with or without the savings (the sky's, and nearest sampling).
    std::vector<uint32_t> frame(bool economic, bool nearest = true) {
        world.economicDrawing = economic;
        batch->nearestWhereExact = economic && nearest;
        gpu().clear(0.2f, 0.3f, 0.4f, 1);
        world.render(*batch);
        batch->render();
        world.economicDrawing = true;
        batch->nearestWhereExact = true;
        return gpu().readBackBuffer();
    }

    // Pixels that differ between two frames; frames of other sizes differ in every one.
    static size_t differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t n = a.size() == b.size() ? 0 : a.size() + b.size();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }

    AtlasManager manager;
    LightManager lights;
    EarthWorld world;
};

// What the ground and the opaque strips cover is left undrawn, the opaque layers and the strips'
// opaque rows go unblended and pictures at their size sample nearest, yet every pixel is the one
// the whole blended, bilinear sky gives.
TEST_F(EarthSkyPictureTest, TheSkyLeftOutUnderTheGroundChangesNoPixel) {
    hillside();
    world.prepareToGame();
    world.gameTimeEnabled = false;
    struct View {
        int x, y, gameTime;
        bool groundInView;
    } views[] = {{300 * 32 - 400, 14 * 32, 12 * 60000, true},
                 {300 * 32 - 400, 16 * 32 + 7, 0, true},
                 {300 * 32 - 400, 16 * 32 + 7, 19 * 60000 + 30000, true},
                 {280 * 32, 0, 12 * 60000, false}};
    for (const View& v : views) {
        world.gameTime = v.gameTime;
        screen->setPosition(v.x, v.y);
        for (int i = 0; i < 3; ++i) world.update(16);
        const std::vector<uint32_t> saving = frame(true);
        const int hiddenFrom = world.skyHiddenFrom;
        const std::vector<uint32_t> whole = frame(false);
        EXPECT_EQ(hiddenFrom < KazruScreen::HEIGHT, v.groundInView) << v.y;
        EXPECT_EQ(differing(whole, saving), 0u) << "view at " << v.x << ", " << v.y << " hidden from row " << hiddenFrom;
    }
}

// Over rolling ground the sky goes only into bands above each column's ground: every tile the
// ground leaves open above the covered rows lies in a band, and the bands spare the pixels
// under the hills.
TEST_F(EarthSkyPictureTest, TheSkyGoesOnlyIntoBandsAboveEachColumnsGround) {
    hillside();
    world.prepareToGame();
    screen->setPosition(300 * 32 - 400, 14 * 32);
    for (int i = 0; i < 3; ++i) world.update(16);
    const KazruScreen& view = *screen;
    const int covered = world.coveredFrom(view);
    const std::vector<SpriteBatch::Clip> bands = world.skyBands(view, covered);
    ASSERT_FALSE(bands.empty());
    double area = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        EXPECT_LE(bands[i].bottom, covered);
        if (i > 0) EXPECT_LE(bands[i - 1].right, bands[i].left);
        area += (bands[i].right - bands[i].left) * (bands[i].bottom - bands[i].top);
    }
    EXPECT_LT(area, 0.95 * KazruScreen::WIDTH * covered) << "the bands spare nothing of the sky under the hills";
    constexpr int CELL = Tile::SIZE;
    for (int y = view.tileY; (y * CELL - view.y) < covered; ++y)
        for (int x = view.tileX; x * CELL - view.x < KazruScreen::WIDTH; ++x) {
            if (world.coversCell(x, y)) continue;
            const float cx = float(std::max(0, x * CELL - view.x)), cy = float(std::max(0, y * CELL - view.y));
            const bool inBand = std::ranges::any_of(bands, [&](const SpriteBatch::Clip& b) {
                return cx >= b.left && cx < b.right && cy >= b.top && std::min(float(covered), float((y + 1) * CELL - view.y)) <= b.bottom;
            });
            EXPECT_TRUE(inBand) << "open tile " << x << ", " << y << " outside every band";
        }
}

// The strips are drawn only in the slices of their columns and the rows of them that may meet
// their paint: along a view moving by odd steps across and up and down, at each hour's tint,
// sampled nearest or bilinear, every pixel is the one the whole blended pictures give.
TEST_F(EarthSkyPictureTest, StripsDrawnOnlyWhereTheyMeetPaintChangeNoPixel) {
    hillside();
    world.prepareToGame();
    world.gameTimeEnabled = false;
    const int hours[] = {12 * 60000, 19 * 60000 + 30000, 0, 5 * 60000 + 15000};
    int x = 300 * 32 - 900, y = -200;
    for (int step = 0; step < 16; ++step) {
        world.gameTime = hours[step % 4];
        x += 61 + step;
        y += step < 8 ? 83 : -97;
        screen->setPosition(x, y);
        world.update(16);
        const std::vector<uint32_t> saving = frame(true, step % 2 == 0);
        if (step == 5) saveFrame("earth_sky_sliced.png");
        const std::vector<uint32_t> whole = frame(false);
        EXPECT_EQ(differing(whole, saving), 0u) << "view at " << x << ", " << y << " at " << world.gameTime;
    }
}

// A view at rest keeps the walls and blocks that alone cover the bottom of the view, and the
// opaque gradient above what covers the sky, from one frame and puts them back in the next: the
// very pixels of drawing them, until what is drawn there changes, a tile or the view.
TEST_F(EarthSkyPictureTest, TheGroundKeptFromAFrameAtRestGivesTheDrawnPixels) {
    hillside();
    world.prepareToGame();
    world.gameTimeEnabled = false;
    world.gameTime = 12 * 60000;
    // Drawn, then drawn alike and kept, then put back.
    auto atRest = [&] {
        frame(true);
        const long before = world.keptGround().restores(), skyBefore = world.keptSky().restores();
        frame(true);
        EXPECT_EQ(world.keptGround().restores(), before);
        const std::vector<uint32_t> picture = frame(true);
        EXPECT_EQ(world.keptGround().restores(), before + 1);
        EXPECT_EQ(world.keptSky().restores(), skyBefore + 1);
        return picture;
    };
    screen->setPosition(300 * 32 - 400, 16 * 32 + 7);
    for (int i = 0; i < 3; ++i) world.update(16);
    const std::vector<uint32_t> kept = atRest();
    EXPECT_LT(world.skyHiddenFrom, KazruScreen::HEIGHT);
    EXPECT_EQ(differing(kept, frame(false)), 0u);

    const long restores = world.keptGround().restores();
    // A block dug out below the covered row shows the wall behind it at once.
    frame(true), frame(true);
    world.removeBlock(300, 34, nullptr);
    const std::vector<uint32_t> dug = frame(true);
    EXPECT_EQ(world.keptGround().restores(), restores);
    EXPECT_EQ(differing(dug, frame(false)), 0u);
    // A view one pixel along draws everything again.
    frame(true), frame(true);
    screen->setPosition(300 * 32 - 399, 16 * 32 + 7);
    const std::vector<uint32_t> moved = frame(true);
    EXPECT_EQ(world.keptGround().restores(), restores);
    EXPECT_EQ(differing(moved, frame(false)), 0u);
    EXPECT_EQ(differing(atRest(), moved), 0u);
    // At dusk the gradient takes other colours.
    frame(true), frame(true);
    const long skyRestores = world.keptSky().restores();
    world.gameTime = 19 * 60000 + 30000;
    world.update(16);
    const std::vector<uint32_t> later = frame(true);
    EXPECT_EQ(world.keptSky().restores(), skyRestores);
    EXPECT_EQ(differing(later, frame(false)), 0u);
}

// At night the opaque night sky is kept from one frame and put back in the next, with the stars
// and the gradient drawn over it as ever: along the flat, the view moving, every pixel is the one
// of drawing it all; where the ground covers other rows it is drawn again.
TEST_F(EarthSkyPictureTest, TheNightSkyKeptWhileTheViewMovesGivesTheDrawnPixels) {
    for (int x = 270; x < 330; ++x)
        for (int y = 30; y < 40; ++y) world.setBlock(x, y, *Block::DIRT);
    world.prepareToGame();
    world.gameTimeEnabled = false;
    world.gameTime = 60000;  // one in the morning
    screen->setPosition(300 * 32 - 400, 16 * 32 + 7);
    for (int i = 0; i < 3; ++i) world.update(16);
    ASSERT_GE(world.sky().nightSkyAlpha, 1);
    frame(true), frame(true);
    const long restores = world.keptSky().restores();
    std::vector<uint32_t> kept;
    for (int step = 0; step < 3; ++step) {
        screen->setPosition(300 * 32 - 400 + 7 * step, 16 * 32 + 7);
        world.update(16);
        kept = frame(true);
        EXPECT_EQ(world.keptSky().restores(), restores + 1 + step);
    }
    EXPECT_LT(world.skyHiddenFrom, KazruScreen::HEIGHT);
    EXPECT_EQ(differing(kept, frame(false)), 0u);
    // The view lower: the ground covers more rows, and the sky above them is drawn anew.
    frame(true), frame(true);
    screen->setPosition(300 * 32 - 400, 16 * 32 + 40);
    world.update(16);
    const long before = world.keptSky().restores();
    const std::vector<uint32_t> lower = frame(true);
    EXPECT_EQ(world.keptSky().restores(), before);
    EXPECT_EQ(differing(lower, frame(false)), 0u);
}

// A frame that fails while the sky is drawn inside its band (a GL call of the frame failed, and
// the check after putting the kept gradient back reports it) is dropped, and the next one, under
// the ground where no sky is drawn, draws the whole view as ever.
TEST_F(EarthSkyPictureTest, AFrameThatFailsInsideTheSkysBandLeavesTheNextOneUnclipped) {
    hillside();
    for (int x = 270; x < 330; ++x)
        for (int y = 78; y < 90; ++y) world.setBlock(x, y, *Block::DIRT);
    world.prepareToGame();
    world.gameTimeEnabled = false;
    world.gameTime = 12 * 60000;
    const int x = 300 * 32 - 400, surface = 16 * 32 + 7, underground = 72 * 32;
    screen->setPosition(x, underground);
    for (int i = 0; i < 3; ++i) world.update(16);
    const std::vector<uint32_t> whole = frame(false);

    screen->setPosition(x, surface);
    for (int i = 0; i < 3; ++i) world.update(16);
    frame(true), frame(true);
    ASSERT_LT(world.skyHiddenFrom, KazruScreen::HEIGHT);
    gpu().clear(0.2f, 0.3f, 0.4f, 1);
    glBindTexture(GL_TEXTURE_2D + 1, 0);
    EXPECT_ANY_THROW(world.render(*batch));
    batch->clear();  // as the loop drops a failed frame

    screen->setPosition(x, underground);
    const std::vector<uint32_t> after = frame(true);
    EXPECT_EQ(differing(whole, after), 0u);
}

// A view at rest puts back, once the walls and blocks are drawn, the rows below the lowest that
// anything drawn differently reaches, while the clouds drift over it: by day and at night, as the
// hour moves on, after a block dug in those rows and after the view moves by a pixel, every
// pixel is the one of drawing it all.
TEST_F(EarthSkyPictureTest, TheRowsPutBackAtRestGiveTheDrawnPixels) {
    hillside();
    world.prepareToGame();
    world.gameTimeEnabled = false;
    // Frames with the clouds drifting until one puts the rows back.
    auto restored = [&](const std::string& file = {}) {
        const long before = world.keptAtRest().restores();
        std::vector<uint32_t> picture;
        for (int i = 0; i < 60 && world.keptAtRest().restores() == before; ++i) {
            world.update(16);
            picture = frame(true);
        }
        EXPECT_EQ(world.keptAtRest().restores(), before + 1) << "no frame put the rows back";
        if (!file.empty()) saveFrame(file);
        return picture;
    };
    // The next frame after a change, which the whole drawing is to match.
    // (Twinkling stars at dusk leave nothing at rest there.)
    auto changed = [&](auto change, const char* what, bool restsAfter = true) {
        restored();
        change();
        world.update(16);
        const std::vector<uint32_t> picture = frame(true);
        EXPECT_EQ(differing(picture, frame(false)), 0u) << what << " at " << world.gameTime;
        if (!restsAfter) return;
        const std::vector<uint32_t> atRest = restored();
        EXPECT_EQ(differing(atRest, frame(false)), 0u) << "at rest after " << what << " at " << world.gameTime;
    };
    const int x = 300 * 32 - 400, y = 16 * 32 + 7;
    for (const int gameTime : {12 * 60000, 60000}) {
        world.gameTime = gameTime;
        screen->setPosition(x, y);
        for (int i = 0; i < 3; ++i) world.update(16);
        const std::vector<uint32_t> kept = restored(gameTime == 60000 ? "earth_rest_night.png" : "earth_rest_day.png");
        EXPECT_EQ(differing(kept, frame(false)), 0u) << gameTime;
        const auto [top, bottom] = world.keptAtRest().rows();
        EXPECT_LE(bottom, world.coveredFrom(*screen));
        EXPECT_GE(bottom - top, RestBand::LEAST_ROWS);

        // Another hour's sky over the ground drawn as before; a block dug inside the rows; the
        // view a pixel along.
        changed([&] { world.gameTime = gameTime == 60000 ? 5 * 60000 + 15000 : 19 * 60000 + 30000; }, "the hour", false);
        world.gameTime = gameTime;
        const int tileY = (y + (top + bottom) / 2) / 32;
        int tileX = 300;
        while (tileX < 320 && !world.tileAt(tileX, tileY).blockId()) ++tileX;
        ASSERT_LT(tileX, 320) << "no block in the rows kept";
        changed([&] { world.removeBlock(tileX, tileY, nullptr); }, "a dig");
        world.setBlock(tileX, tileY, *Block::DIRT);
        changed([&] { screen->setPosition(x + 1, y); }, "a move");
        // A figure standing in the rows is drawn over them, and moves there.
        Entity* figure = world.addEntity(std::make_unique<Standing>(x + 1 + 400, y + (top + bottom) / 2 - 16));
        changed([&] { figure->setPosition(figure->position.x + 1, figure->position.y); }, "a figure's step");
        figure->destroy();
    }
}

TEST_F(EarthSkyPictureTest, DawnNoonDuskAndMidnightDrawIntoPictures) {
    hillside();
    const uint32_t dawn = drawAt(5 * 60000 + 15000, "earth_sky_0515.png");
    const uint32_t noon = drawAt(12 * 60000, "earth_sky_1200.png");
    const uint32_t dusk = drawAt(19 * 60000 + 30000, "earth_sky_1930.png");
    const uint32_t midnight = drawAt(0, "earth_sky_0000.png");
    auto brightness = [](uint32_t p) { return ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255); };
    // High in the sky: bright by day, dark at night, in between at the edges of the day.
    EXPECT_GT(brightness(noon), brightness(dusk));
    EXPECT_GT(brightness(dusk), brightness(midnight));
    EXPECT_GT(brightness(noon), brightness(dawn));
    EXPECT_LT(brightness(midnight), 150);
}

}  // namespace
}  // namespace tessaly
