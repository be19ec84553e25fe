#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "lighting/LightManager.h"
#include "support/CatalogueSlots.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/Entities.h"

namespace tessaly {
namespace {

using test::BatchFixture;

constexpr int PLAIN = 250, SOLID = 251, WALL = 250;

// A small "tiles" atlas of flat colours: a block whose upper half is red with a white glow in its
// corner, a yellow opaque block, a wall whose four looks are ever brighter greens, and the water
// frames: the front ones half-transparent blue, the rear ones (the body) opaque magenta, with a
// ring of it around them as filtering reads it.
std::string tilesDescriptor() {
    std::string xml = R"(<TextureAtlas imagePath="tiles.png">
        <SubTexture name="block_250" x="0" y="0" width="32" height="32"/>
        <SubTexture name="block_light_250" x="40" y="0" width="32" height="32"/>
        <SubTexture name="block_251" x="80" y="0" width="32" height="32"/>
        <SubTexture name="wall_250" x="0" y="40" width="131" height="32"/>)";
    for (int i = 0; i < 18; ++i)
        xml += "<SubTexture name=\"water_" + std::to_string(i) + "\" x=\"" + (i < 9 ? "0" : "40") +
               "\" y=\"80\" width=\"32\" height=\"32\"/>";
    return xml + "</TextureAtlas>";
}

test::AtlasPainter tilesPicture() {
    test::AtlasPainter p(256, 128);
    p.fill(0, 0, 32, 16, {255, 0, 0, 255}).fill(40, 0, 4, 4, {255, 255, 255, 255}).fill(80, 0, 32, 32, {255, 255, 0, 255});
    for (int v = 0; v < 4; ++v) p.fill(v * 33, 40, 32, 32, {0, uint8_t(60 + 60 * v), 0, 255});
    p.fill(0, 80, 32, 32, {0, 0, 255, 128}).fill(39, 79, 34, 34, {255, 0, 255, 255});
    return p;
}

// The atlas, the light field and a world made current, with test rows at ids the catalogue
// leaves free; all of it put back afterwards.
class WorldRenderTest : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideAtlases(&manager);
        manager.createAtlas("tiles", tilesPicture().png(), tilesDescriptor());
        Context::provideLighting(&lights);
        std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));  // full bright
        Context::provideWorld(&world);
        world.create();
        Liquids::staticInit();
        slots.emplace();
        plain = std::make_unique<Block>(PLAIN);
        solid = std::make_unique<Block>(SOLID);
        solid->opaque = solid->hard = solid->solid = true;
        wall = std::make_unique<Wall>(WALL);
        screen->setPosition(0, 0);
    }
    void TearDown() override {
        plain.reset(), solid.reset(), wall.reset();
        slots.reset();
        Liquids::WATER_FRAMES.reset();
        Liquids::MAGMA_FRAMES.reset();
        Liquids::MAGMA_PATTERN_FRAMES.reset();
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        Context::provideAtlases(nullptr);
        manager.dispose();
        BatchFixture::TearDown();
    }

    void put(int x, int y, const Block* block, int wallVariant = -1, bool water = false) {
        Tile& t = world.tileAt(x, y);
        if (block) t.setBlockId(block->id), t.setBlockData(0);
        if (wallVariant >= 0) t.setWallId(WALL), t.setWallTextureIndex(wallVariant);
        if (water) t.setLiquidId(Liquids::WATER_ID), t.setLiquidState(Liquids::SOURCE_STATE);
    }
    void setLight(int x, int y, uint32_t argb) {
        uint8_t* p = &lights.mutableResult()[(size_t(x + lights.offsetLightX) + size_t(y + lights.offsetLightY) * LightManager::LIGHT_TILES_WIDTH) * 4];
        p[0] = uint8_t(argb >> 24), p[1] = uint8_t(argb >> 16), p[2] = uint8_t(argb >> 8), p[3] = uint8_t(argb);
    }
    void draw() {
        gpu().clear(0, 0, 0, 1);
        world.render(*batch);
        batch->render();
    }

    AtlasManager manager;
    LightManager lights;
    World world;
    std::optional<test::CatalogueSlots> slots;
    std::unique_ptr<Block> plain, solid;
    std::unique_ptr<Wall> wall;
};

TEST_F(WorldRenderTest, BlockOverWallOverWaterInOrderAndTintedByTheLight) {
    put(0, 0, plain.get(), 2);           // block over the wall's third look
    put(1, 0, nullptr, 0, true);         // water in front of a wall: its opaque body hides the wall
    put(2, 0, nullptr, -1, true);        // water alone looks the same
    put(3, 0, solid.get(), 1, true);     // an opaque block hides wall and body, not the front
    put(5, 0, plain.get());              // in half light; its glow stays white
    setLight(5, 0, 0xFF808080);
    world.render(*batch);
    // Quads: 3 (wall, block, glow) + 2 (body, front water) + 2 + 2 (block, front) + 2.
    EXPECT_EQ(batch->vertexCount(), 11 * 4);
    batch->clear();

    draw();
    EXPECT_RGB_NEAR(pixel(16, 8), 255, 0, 0);    // the block's red half
    EXPECT_RGB_NEAR(pixel(16, 24), 0, 180, 0);   // the wall's look 2 (source x 66) below it
    // At the surface, where the body is not yet shaded by depth: half blue over magenta.
    EXPECT_RGB_NEAR(pixel(48, 0), 127, 0, 255);
    EXPECT_RGB_NEAR(pixel(80, 0), 127, 0, 255);
    EXPECT_RGB_NEAR(pixel(112, 0), 127, 127, 128);
    // Deeper down the body darkens, the same before the wall and before nothing.
    EXPECT_LT(test::red(pixel(80, 31)), 120);
    EXPECT_EQ(pixel(48, 31), pixel(80, 31));
    EXPECT_RGB_NEAR(pixel(176, 8), 128, 0, 0);   // red at half light
    EXPECT_RGB_NEAR(pixel(161, 1), 255, 255, 255);
    EXPECT_RGB_NEAR(pixel(16, 40), 0, 0, 0);     // nothing in an empty tile
    saveFrame("world_render_layers.png");
}

TEST_F(WorldRenderTest, ShadowClassesAndTheWorldsRightEdge) {
    put(0, 0, solid.get(), 0);
    put(1, 0, plain.get());
    world.render(*batch);
    batch->clear();
    const BlocksShadowRender& shadows = *world._blocksShadowRender;
    EXPECT_EQ(shadows.infos[0].wall, BlocksShadowRender::WALL);
    EXPECT_EQ(shadows.infos[0].block, BlocksShadowRender::SOLID_BLOCK);
    EXPECT_EQ(shadows.infos[1].wall, BlocksShadowRender::EMPTY);
    EXPECT_EQ(shadows.infos[1].block, BlocksShadowRender::EMPTY);  // not both hard and solid
    // Against the right edge only the columns up to the last are visited, and the grid's column
    // past the edge holds nothing, whatever an earlier frame left in it.
    BlocksShadowRender& grid = *world._blocksShadowRender;
    for (int j = 0; j < grid.height; ++j) {
        BlockShadowInfo& stale = grid.infos[size_t(grid.width - 1 + j * grid.width)];
        stale.wall = BlocksShadowRender::WALL;
        stale.block = BlocksShadowRender::SOLID_BLOCK;
    }
    put(world.tilesX - 1, 0, plain.get());
    screen->setPosition(world.borderX, 0);
    EXPECT_EQ(screen->endTileX + 1, world.tilesX + 1);
    world.render(*batch);
    EXPECT_EQ(batch->vertexCount(), 2 * 4);  // the block and its glow
    EXPECT_EQ(shadows.begX, screen->tileX);
    ASSERT_EQ(world.tilesX - shadows.begX, grid.width - 1);
    for (int j = 0; j < grid.height; ++j) {
        EXPECT_EQ(grid.infos[size_t(grid.width - 1 + j * grid.width)].wall, BlocksShadowRender::EMPTY) << j;
        EXPECT_EQ(grid.infos[size_t(grid.width - 1 + j * grid.width)].block, BlocksShadowRender::EMPTY) << j;
    }
}

// Records what the world asks of it.
struct Watched : Entity {
    Watched(std::vector<std::string>& events, std::string entityName, double x, double y)
        : Entity(x, y, 10, 10), log(events), name(std::move(entityName)) {
        textureRect = TextureRect{-2, -2, 14, 14};
    }
    void preRender(SpriteBatch&) override { log.push_back(name + " pre"); }
    void render(SpriteBatch&) override { log.push_back(name + " render"); }
    void postRender(SpriteBatch&) override { log.push_back(name + " post"); }
    std::vector<std::string>& log;
    std::string name;
};

TEST_F(WorldRenderTest, EntitiesOffTheViewKeepTheirEmittersButAreNotDrawn) {
    std::vector<std::string> log;
    world.addEntity(std::make_unique<Watched>(log, "near", 100, 100));
    world.addEntity(std::make_unique<Watched>(log, "far", 5000, 100));
    world.addEntity(std::make_unique<Watched>(log, "edge", 800, 100));  // its box starts at 798
    auto collider = std::make_unique<ColliderEntity>(100, 100, 10, 10);
    world.addCollider(std::move(collider));  // no picture: skipped entirely
    world.render(*batch);
    batch->clear();
    EXPECT_EQ(log, (std::vector<std::string>{"near pre", "near render", "near post", "far pre", "far post", "edge pre",
                                             "edge render", "edge post"}));
}

struct SkyWorld : World {
    int skyBorderTileX() const override { return 70; }
    void renderBackground(SpriteBatch&) override { ++skies; }
    int skies = 0;
};

TEST_F(WorldRenderTest, TheSkyIsDrawnOnlyWhileTheViewReachesAboveTheSkyBorder) {
    SkyWorld sky;
    Context::provideWorld(&sky);
    sky.create();
    screen->setPosition(0, 69 * Tile::SIZE);
    sky.render(*batch);
    EXPECT_EQ(sky.skies, 1);
    screen->setPosition(0, 70 * Tile::SIZE);
    sky.render(*batch);
    EXPECT_EQ(sky.skies, 1);
    batch->clear();
    Context::provideWorld(&world);
}

}  // namespace
}  // namespace tessaly
