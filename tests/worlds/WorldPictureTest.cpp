// A test world showing every cell of every block sheet, every wall and both liquids, drawn
// headless through the world's own rendering and written to the build folder as pictures for a
// person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "graphics/TextureAtlas.h"
#include "platform/PngEncoder.h"
#include "lighting/LightManager.h"
#include "support/DrawnCatalogues.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {
namespace {

constexpr int VIEW_W = 25, VIEW_H = 20;  // tiles of one 800 x 640 frame
constexpr int PAGE_VIEWS = 2;            // a page is 2 x 2 frames

// For each cell of a block's sheet, the first data that draws it.
std::map<std::pair<int, int>, int> dataByCell(const Block& block) {
    std::map<std::pair<int, int>, int> found;
    for (int data = 255; data >= 0; --data) {
        TextureCell c = block.textureCell(data);
        found[{c.x, c.y}] = data;
    }
    return found;
}

std::pair<int, int> sheetCells(const Block& block) {
    if (!block.texture) return {1, 1};
    return {(block.texture->width + 1) / 33, (block.texture->height + 1) / 33};
}

class WorldPictureTest : public test::BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        test::buildDrawnCatalogues(manager);
        Context::provideLighting(&lights);
        std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));  // every sheet at full light
        Context::provideWorld(&world);
        world.create();
    }
    void TearDown() override {
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        test::restoreBareCatalogues(manager);
        BatchFixture::TearDown();
    }

    // Lays every block sheet out on shelves inside columns [x0, x0 + width), below row y0, with a
    // band of each wall behind; returns the row below the last shelf.
    int layOutBlocks(int x0, int y0, int width) {
        int x = x0, y = y0, shelf = 0;
        for (Block* block : Block::BLOCKS) {
            if (!block) continue;
            auto [cols, rows] = sheetCells(*block);
            if (x + cols > x0 + width) x = x0, y += shelf + 1, shelf = 0;
            auto cells = dataByCell(*block);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    auto it = cells.find({c, r});
                    if (it == cells.end()) continue;  // a cell no data reaches stays bare
                    Tile& t = world.tileAt(x + c, y + r);
                    t.setBlockId(block->id);
                    t.setBlockData(it->second);
                }
            x += cols + 1;
            shelf = std::max(shelf, rows);
        }
        return y + shelf + 1;
    }

    void wallBands(int x0, int y0, int width, int height) {
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x) {
                Tile& t = world.tileAt(x, y);
                t.setWallId(1 + ((y - y0) / 3) % 30);
                t.setWallTextureIndex((x * 7 + y * 3) % 4);
            }
    }

    // Every wall as a strip of its four looks, and pools of water and magma at every level.
    void wallsAndLiquids(int x0, int y0) {
        for (int id = 1; id <= 30; ++id)
            for (int v = 0; v < 8; ++v) {
                Tile& t = world.tileAt(x0 + ((id - 1) % 3) * 9 + v, y0 + ((id - 1) / 3) * 2);
                t.setWallId(id);
                t.setWallTextureIndex(v % 4);
            }
        for (int liquid : {Liquids::WATER_ID, Liquids::MAGMA_ID})
            for (int state = 0; state <= Liquids::FALLING_STATE; ++state)
                for (int dy = 0; dy < 2; ++dy) {
                    Tile& t = world.tileAt(x0 + state, y0 + 21 + (liquid - 1) * 3 + dy);
                    t.setLiquidId(liquid);
                    t.setLiquidState(dy == 0 ? state : Liquids::SOURCE_STATE);
                }
    }

    // A hillside as a player meets it: grass over dirt over stone with ores, a brick house wall
    // with a plank floor, under every look of each block, so the seams between tiles show.
    void hillside(int x0, int y0) {
        const Block* ores[] = {Block::COAL_ORE, Block::IRON_ORE, Block::GOLD_ORE, Block::DIAMOND_ORE, Block::BRONZE_ORE,
                               Block::FIRE_IRON_ORE};
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 30; ++x) {
                Tile& t = world.tileAt(x0 + x, y0 + y);
                const int look = ((x * 7 + y * 13) % 4) << 6;
                const Block* b = y < 2 ? nullptr : y == 2 ? Block::GRASS : y < 6 ? Block::DIRT : Block::STONE;
                if (y >= 7 && (x * 5 + y * 3) % 11 == 0) b = ores[(x + y) % 6];
                if (y >= 2 && x >= 20 && x < 26 && y < 6) b = y == 5 ? Block::WOOD_PLANKS : nullptr;
                if (y >= 2) t.setWallId(y < 6 && x >= 20 && x < 26 ? Wall::BRICK->id : Wall::DIRT->id);
                t.setWallTextureIndex((x + y) % 4);
                if (b) t.setBlockId(b->id), t.setBlockData(look);
            }
        world.tileAt(x0 + 22, y0 + 4).setBlockId(Block::TORCH->id);
        world.tileAt(x0 + 22, y0 + 4).setBlockData(0);
    }

    platform::Image drawPage(int tileX, int tileY, int views = PAGE_VIEWS) {
        const int w = 800 * views, h = 640 * views;
        platform::Image page{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
        for (int vy = 0; vy < views; ++vy)
            for (int vx = 0; vx < views; ++vx) {
                screen->setPosition((tileX + vx * VIEW_W) * Tile::SIZE, (tileY + vy * VIEW_H) * Tile::SIZE);
                gpu().clear(0.36f, 0.56f, 0.78f, 1);  // a daytime sky behind it all
                world.render(*batch);
                batch->render();
                std::vector<uint32_t> argb = gpu().readBackBuffer();
                for (int y = 0; y < 640; ++y)
                    for (int x = 0; x < 800; ++x) {
                        uint32_t p = argb[size_t(y) * 800 + x];
                        uint8_t* d = &page.rgba[(size_t(vy * 640 + y) * w + size_t(vx * 800 + x)) * 4];
                        d[0] = uint8_t(p >> 16), d[1] = uint8_t(p >> 8), d[2] = uint8_t(p), d[3] = 255;
                    }
            }
        return page;
    }

    AtlasManager manager;
    LightManager lights;
    World world;
};

TEST_F(WorldPictureTest, EveryBlockSheetEveryWallAndBothLiquidsDrawIntoPictures) {
    constexpr int WIDTH = VIEW_W * PAGE_VIEWS;
    const int end = layOutBlocks(1, 1, WIDTH - 2);
    wallBands(0, 0, WIDTH, end);
    wallsAndLiquids(1, end + 1);
    hillside(1, end + 30);
    const int rows = end + 44;
    int pages = 0;
    for (int y = 0; y < rows; y += VIEW_H * PAGE_VIEWS, ++pages) {
        std::vector<uint8_t> png = platform::encodePng(drawPage(0, y));
        std::ofstream("world_picture_" + std::to_string(pages) + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    EXPECT_GT(pages, 0);
    // Every row and every wall had a picture to draw.
    for (Block* block : Block::BLOCKS) {
        if (block) {
            EXPECT_NE(block->texture, nullptr) << block->id;
        }
    }
    for (int id = 1; id <= 30; ++id) EXPECT_NE(Wall::byId(id)->texture, nullptr) << id;
}

// Every cell of every sheet, every wall and the hillside, each cell drawn over only its painted
// pixels and the ring filtering reads around them, give the pictures of the cells drawn whole:
// on whole pixels, off them and under a zoom, where every quad samples bilinear.
TEST_F(WorldPictureTest, CellsDrawnOverOnlyTheirPaintGiveTheWholeCellsPictures) {
    const int end = layOutBlocks(1, 1, VIEW_W * PAGE_VIEWS - 2);
    wallBands(0, 0, VIEW_W * PAGE_VIEWS, end);
    wallsAndLiquids(1, end + 1);
    hillside(1, end + 30);
    const long drawnBefore = batch->stats().drawCalls;
    auto frame = [&](bool economic) {
        world.economicDrawing = economic;
        gpu().clear(0.36f, 0.56f, 0.78f, 1);
        world.render(*batch);
        batch->render();
        world.economicDrawing = true;
        return gpu().readBackBuffer();
    };
    struct View {
        double x, y;
        bool zoomed;
    } views[] = {{0, 0, false}, {800, 0, false}, {0, 640, false}, {800, 640, false},
                 {13.5, 7.25, false}, {0, double(end + 28) * Tile::SIZE, false}, {0, 0, true}, {411, 213, true}};
    for (const View& v : views) {
        screen->setPosition(int(v.x), int(v.y));
        const double zoom = v.zoomed ? 1.5 : 1;
        const double shift = v.x - std::floor(v.x), drop = v.y - std::floor(v.y);
        const auto kept = screen->modelViewMatrix;
        for (int column : {0, 1, 4, 5}) screen->modelViewMatrix[column] *= zoom;
        // Off whole pixels by the fraction, as a view between pixels lands.
        screen->modelViewMatrix[3] -= shift * screen->modelViewMatrix[0];
        screen->modelViewMatrix[7] -= drop * screen->modelViewMatrix[5];
        const std::vector<uint32_t> trimmed = frame(true), whole = frame(false);
        screen->modelViewMatrix = kept;
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != trimmed[i];
        EXPECT_EQ(differing, 0u) << "view at " << v.x << ", " << v.y << (v.zoomed ? " zoomed" : "");
    }
    EXPECT_GT(batch->stats().drawCalls, drawnBefore);
}

// The mean colour of a rectangle of a picture, and how far its pixels stray from the mean of
// their row: its grain, whatever smooth shading runs down it.
struct Patch {
    double r = 0, g = 0, b = 0, spread = 0;
    double light() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

Patch patch(const platform::Image& page, int x0, int y0, int w, int h) {
    Patch p;
    auto at = [&](int x, int y) { return &page.rgba[(size_t(y) * page.width + size_t(x)) * 4]; };
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) p.r += at(x, y)[0], p.g += at(x, y)[1], p.b += at(x, y)[2];
    const double n = double(w) * h;
    p.r /= n, p.g /= n, p.b /= n;
    for (int y = y0; y < y0 + h; ++y) {
        double row[3] = {};
        for (int x = x0; x < x0 + w; ++x)
            for (int c = 0; c < 3; ++c) row[c] += at(x, y)[c] / double(w);
        for (int x = x0; x < x0 + w; ++x)
            for (int c = 0; c < 3; ++c) p.spread += std::abs(at(x, y)[c] - row[c]);
    }
    p.spread /= 3 * n;
    return p;
}

double difference(const Patch& a, const Patch& b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
}

// A pond on the hillside, open to the sky on its left and before an earth wall on its right, and
// underground a magma pool before a stone wall and, on its right, before nothing, with a plank
// post standing in each: the liquids must read as a pond and a magma pool at a glance. The light
// fades a step a row below the grass, as the light field does going down into water.
TEST_F(WorldPictureTest, APondAndAMagmaPoolAsAPlayerMeetsThem) {
    constexpr int X0 = 200, Y0 = 100;
    for (int y = 0; y < VIEW_H; ++y)
        for (int x = 0; x < VIEW_W; ++x) {
            Tile& t = world.tileAt(X0 + x, Y0 + y);
            const int look = ((x * 7 + y * 13) % 4) << 6;
            const bool pond = y >= 4 && y < 8 && x >= 4 && x < 20 && !(y >= 6 && (x < 6 || x >= 18));
            const bool pool = y >= 13 && y < 17 && x >= 5 && x < 21 && !(y == 16 && (x < 7 || x >= 19));
            const Block* block = y < 4 ? nullptr : y < 11 ? Block::DIRT : Block::STONE;
            if (y == 4) block = Block::GRASS;
            if (pond || pool || (y >= 11 && y < 13 && x >= 3 && x < 23)) block = nullptr;
            if (y >= 5 && y < 11 && !(pond && x < 12)) t.setWallId(Wall::DIRT->id);
            if (y >= 11 && !(pool && x >= 14)) t.setWallId(Wall::STONE->id);
            t.setWallTextureIndex((x + y) % 4);
            if (block) t.setBlockId(block->id), t.setBlockData(look);
            if (pond || pool) {
                t.setLiquidId(pond ? Liquids::WATER_ID : Liquids::MAGMA_ID);
                t.setLiquidState(Liquids::SOURCE_STATE);
            }
        }
    for (int y : {5, 6, 7, 14, 15}) {
        world.tileAt(X0 + 9, Y0 + y).setBlockId(Block::WOOD_PLANKS->id);
        world.tileAt(X0 + 16, Y0 + y).setBlockId(Block::WOOD_PLANKS->id);
    }
    auto& cells = lights.mutableResult();
    for (int j = 0; j < LightManager::LIGHT_TILES_HEIGHT; ++j)
        for (int i = 0; i < LightManager::LIGHT_TILES_WIDTH; ++i) {
            const int row = j - lights.offsetLightY;
            const auto level = uint8_t(std::clamp(255 - 20 * (row - 4), 150, 255));
            uint8_t* p = &cells[(size_t(i) + size_t(j) * LightManager::LIGHT_TILES_WIDTH) * 4];
            p[1] = p[2] = p[3] = level;
        }
    const platform::Image page = drawPage(X0, Y0, 1);
    std::vector<uint8_t> png = platform::encodePng(page);
    std::ofstream("world_liquids.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    constexpr int T = Tile::SIZE;
    auto tile = [&](int x, int y) { return patch(page, x * T, y * T, T, T); };

    // Water: a clear blue body that hides the wall's grain and looks the same before a wall and
    // before nothing, under a bright surface line.
    for (int y : {5, 6}) {
        const Patch open = tile(7, y), walled = tile(13, y);
        SCOPED_TRACE(y);
        EXPECT_LT(walled.spread, 2.5) << "the wall shows through";
        EXPECT_LT(difference(open, walled), 3) << "the body differs where no wall stands behind it";
        EXPECT_GT(walled.b, walled.r + 80);
        EXPECT_GT(walled.b, walled.g + 25);
        EXPECT_GT(walled.b, 120);
    }
    for (int x : {5, 13}) {
        const Patch line = patch(page, x * T, 4 * T, T, 2), below = patch(page, x * T, 4 * T + 8, T, 8);
        EXPECT_GT(line.light(), 215) << x;
        EXPECT_GT(line.light(), below.light() + 60) << x;
    }
    // Deeper is darker, without a step where one tile meets the next.
    for (int x : {7, 13}) {
        SCOPED_TRACE(x);
        const int column = x * T + 8;
        EXPECT_LT(patch(page, column, 8 * T - 2, 16, 2).light(), patch(page, column, 5 * T, 16, 2).light() - 15);
        for (int y = 5; y < 8; ++y) {
            const double across = std::abs(patch(page, column, y * T, 16, 1).light() - patch(page, column, y * T - 1, 16, 1).light());
            const double within = std::abs(patch(page, column, y * T - 1, 16, 1).light() - patch(page, column, y * T - 2, 16, 1).light());
            EXPECT_LE(across, within + 1.5) << "a step at row " << y;
        }
    }

    // Magma: no seam between the half before the wall and the half before nothing, and no tile
    // repeating three tiles on.
    Patch walled, open;
    int walledTiles = 0, openTiles = 0, repeats = 0, pairs = 0;
    for (int y : {14, 15})
        for (int x = 5; x < 21; ++x) {
            if (x == 9 || x == 16) continue;
            const Patch p = tile(x, y);
            Patch& half = x < 14 ? walled : open;
            half.r += p.r, half.g += p.g, half.b += p.b;
            ++(x < 14 ? walledTiles : openTiles);
            if (x + 3 < 21 && x + 3 != 9 && x + 3 != 16) {
                ++pairs;
                const Patch on = tile(x + 3, y);
                repeats += difference(p, on) < 0.5 && std::abs(p.spread - on.spread) < 0.5;
            }
        }
    walled.r /= walledTiles, walled.g /= walledTiles, walled.b /= walledTiles;
    open.r /= openTiles, open.g /= openTiles, open.b /= openTiles;
    EXPECT_LT(difference(walled, open), 6) << "a seam where the wall ends";
    EXPECT_LE(repeats * 4, pairs) << repeats << " of " << pairs << " tiles repeat three tiles on";
}

// Clay in a bank of dirt over stone, as the world lays its pockets: it must read as a soil of
// its own, warm and grained, and never as a pale square of light.
TEST_F(WorldPictureTest, AClayPocketReadsAsWarmGrainedEarthBesideDirtAndStone) {
    constexpr int X0 = 300, Y0 = 100;
    for (int y = 0; y < VIEW_H; ++y)
        for (int x = 0; x < VIEW_W; ++x) {
            Tile& t = world.tileAt(X0 + x, Y0 + y);
            const bool pocket = y >= 6 && y < 13 && x >= 7 && x < 17 && !((y == 6 || y == 12) && (x < 9 || x >= 15));
            const Block* block = y < 3 ? nullptr : y == 3 ? Block::GRASS : y < 10 ? Block::DIRT : Block::STONE;
            if (pocket) block = Block::CLAY;
            if (y > 3) t.setWallId((y < 10 ? Wall::DIRT : Wall::STONE)->id), t.setWallTextureIndex((x + y) % 4);
            if (block) t.setBlockId(block->id), t.setBlockData(((x * 7 + y * 13) % 4) << 6);
        }
    const platform::Image page = drawPage(X0, Y0, 1);
    std::vector<uint8_t> png = platform::encodePng(page);
    std::ofstream("world_clay.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    constexpr int T = Tile::SIZE;
    auto area = [&](int x, int y, int w, int h) { return patch(page, x * T, y * T, w * T, h * T); };
    const Patch clay = area(9, 8, 6, 3), dirt = area(1, 5, 5, 4), stone = area(1, 12, 5, 5);
    EXPECT_LT(std::abs(clay.light() - dirt.light()), 25) << "clay stands out in light as a leak would";
    EXPECT_LT(clay.light(), stone.light() + 10);
    EXPECT_GT(clay.r - clay.g, dirt.r - dirt.g + 10) << "clay is redder than dirt";
    EXPECT_GT(clay.r, clay.b + 50);
    EXPECT_GT(clay.spread, 0.6 * dirt.spread) << "clay is flat where dirt has grain";
}

}  // namespace
}  // namespace tessaly
