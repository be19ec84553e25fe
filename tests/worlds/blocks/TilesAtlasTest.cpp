/*
 * Checks the tile atlas against what the block code will read from it. The XML is reduced to a map
 * from sub-texture name to full frame size, and sizes are turned into cells of 32 pixels with a
 * 1-pixel gutter between them: a width of 131 is (131 + 1) / 33 = 4 cells. The tests compare those
 * grids with the block catalogue and with a fixed table, and then look at the pixels of the
 * gutters themselves.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>

#include "assets/Atlases.h"
#include "worlds/blocks/Block.h"
#include "support/BlockCatalogueFixture.h"

namespace tessaly {
namespace {

// The full frame of each sub-texture of the tiles atlas, trimmed or not.
std::map<std::string, std::pair<int, int>> tileFrames() {
    std::string text = Atlases::TILES_XML.text();
    pugi::xml_document document;
    std::map<std::string, std::pair<int, int>> frames;
    // An atlas that can't be parsed gives an empty map, so the failure shows up in the tests as
    // missing names.
    if (!document.load_buffer(text.data(), text.size())) return frames;
    for (pugi::xml_node n : document.document_element().children("SubTexture")) {
        int w = n.attribute("frameWidth").as_int(), h = n.attribute("frameHeight").as_int();
        // An untrimmed sub-texture has no frame attributes, which read as 0; its packed size is
        // then its full size.
        if (!w) w = n.attribute("width").as_int(), h = n.attribute("height").as_int();
        frames[n.attribute("name").value()] = {w, h};
    }
    return frames;
}

// Cells across and down of a sheet of 32-pixel cells with 1-pixel gutters.
std::pair<int, int> grid(std::pair<int, int> frame) { return {(frame.first + 1) / 33, (frame.second + 1) / 33}; }

class TilesAtlasTest : public test::BlockCatalogueFixture {
protected:
    // Built anew for each test. Indexing with an unknown name inserts {0, 0}, so presence has to
    // be tested with count, before indexing.
    std::map<std::string, std::pair<int, int>> frames = tileFrames();
};

TEST_F(TilesAtlasTest, EveryBlockRowHasASheetOfWholeCellsAndGlowsOnlyOverIt) {
    for (Block* block : Block::BLOCKS) {
        if (!block) continue;
        std::string name = "block_" + std::to_string(block->id);
        SCOPED_TRACE(name);
        ASSERT_TRUE(frames.count(name));
        auto [w, h] = frames[name];
        // n cells with gutters measure 33n - 1 pixels, so one more pixel must make a multiple of
        // 33.
        EXPECT_EQ((w + 1) % 33, 0);
        EXPECT_EQ((h + 1) % 33, 0);
        // The variant rule reaches column 3 for every block that draws a random look.
        if (!block->usedSpecialTexture && block->initBlockData(0xC0) != 0xC0) {
            int widest = 0;
            // The look sits in bits 6 and 7, giving 0 to 3. It is random, so the highest is found
            // by sampling.
            for (int i = 0; i < 100; ++i) widest = std::max(widest, (block->initBlockData(0) >> 6) & 3);
            // Columns count from 0: a look of 3 needs at least four columns.
            EXPECT_GT(grid(frames[name]).first, widest);
        }
        std::string glow = "block_light_" + std::to_string(block->id);
        if (frames.count(glow)) {
            // The glow is laid over the same cells, so its sheet must match in full size, even if
            // the two are trimmed differently.
            EXPECT_EQ(frames[glow], frames[name]);
        }
    }
    for (const auto& [name, size] : frames) {
        // True only for names that start with the prefix. Its 12 characters are cut off below to
        // find the id, which catches a glow whose block sheet doesn't exist.
        if (name.rfind("block_light_", 0) == 0) {
            EXPECT_TRUE(frames.count("block_" + name.substr(12))) << name;
        }
    }
}

TEST_F(TilesAtlasTest, SheetsHaveExactlyTheGridTheirClassReads) {
    // Grids as columns by rows: block 14 needs 4 by 1 cells, a sheet of 131 by 32 pixels.
    struct Sheet {
        int id, cols, rows;
    };
    const Sheet sheets[] = {
        {14, 4, 1},  {33, 4, 2},  {163, 4, 2}, {164, 4, 2}, {38, 1, 2},  {39, 4, 2},  {41, 2, 2},  {43, 2, 2},
        {52, 4, 1},  {125, 4, 1}, {127, 4, 2}, {126, 5, 3}, {53, 9, 4},  {54, 9, 4},  {204, 1, 4}, {46, 16, 1},
        {45, 1, 1},  {47, 1, 4},  {97, 6, 2},  {49, 17, 2}, {214, 16, 1}, {153, 1, 8}, {137, 4, 1}, {66, 4, 3},
        {209, 4, 2}, {201, 4, 2}, {94, 3, 6},  {196, 3, 4}, {50, 3, 2},  {64, 2, 2},  {51, 2, 2},  {159, 2, 3},
        {65, 2, 1},  {44, 2, 1},  {89, 2, 2},  {98, 1, 3},  {210, 6, 5}, {93, 5, 2},  {108, 4, 1}, {84, 4, 1},
        {76, 4, 2},  {86, 2, 3},  {213, 3, 3}, {155, 2, 3}, {91, 3, 3},  {68, 4, 4},  {161, 4, 3}, {55, 1, 1},
        {1, 1, 1},   {132, 1, 1}, {10, 4, 1},
    };
    for (const Sheet& s : sheets) {
        std::string name = "block_" + std::to_string(s.id);
        ASSERT_TRUE(frames.count(name)) << name;
        // The grid rounds down, so a few surplus pixels would pass here; the whole-cell test above
        // is what rules them out.
        EXPECT_EQ(grid(frames[name]), std::make_pair(s.cols, s.rows)) << name;
    }
}

// Filtering at a cell's edge samples its gutter: the gutter repeats the cell's own edge.
TEST_F(TilesAtlasTest, GuttersRepeatTheirCellsEdge) {
    // Parsed again because the map keeps only sizes, and this test needs the positions inside the
    // image.
    std::string text = Atlases::TILES_XML.text();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(text.data(), text.size()));
    platform::Image image = Atlases::TILES.take();
    // Copies the four RGBA bytes of one pixel so that two pixels compare by value. The index is
    // computed in size_t, which keeps a large atlas from overflowing int.
    auto pixel = [&](int x, int y) { return std::vector<uint8_t>(&image.rgba[(size_t(y) * image.width + x) * 4], &image.rgba[(size_t(y) * image.width + x) * 4] + 4); };
    for (const char* name : {"block_14", "block_31", "wall_8", "block_15"}) {
        pugi::xml_node n = document.document_element().find_child_by_attribute("SubTexture", "name", name);
        ASSERT_TRUE(n) << name;
        // Trimming shifts the packed rectangle against the cell grid, so the gutter positions
        // below hold only for a sheet stored whole.
        ASSERT_FALSE(n.attribute("frameX")) << name << " is a full sheet";
        const int x0 = n.attribute("x").as_int(), y0 = n.attribute("y").as_int();
        const int w = n.attribute("width").as_int(), h = n.attribute("height").as_int();
        // Gutters lie at 32, 65 and 98 in a sheet 131 wide, and each is compared with the column
        // to its left, the last of its cell.
        for (int gx = 32; gx < w; gx += 33)
            for (int y = 0; y < h; ++y) EXPECT_EQ(pixel(x0 + gx, y0 + y), pixel(x0 + gx - 1, y0 + y)) << name;
        // The same for rows; a sheet one cell high has no such gutter, and the loop doesn't run.
        for (int gy = 32; gy < h; gy += 33)
            for (int x = 0; x < w; ++x) EXPECT_EQ(pixel(x0 + x, y0 + gy), pixel(x0 + x, y0 + gy - 1)) << name;
    }
}

TEST_F(TilesAtlasTest, WallsHaveFourLooksAndTheShadowFramesTheirSizes) {
    // Four looks side by side, 4 * 32 + 3 = 131. A missing wall would read as {0, 0} and fail too.
    for (int id = 1; id <= 30; ++id) EXPECT_EQ(frames["wall_" + std::to_string(id)], std::make_pair(131, 32)) << id;
    EXPECT_FALSE(frames.count("wall_31"));
    for (int v = 0; v < 4; ++v) {
        std::string n = std::to_string(v);
        EXPECT_EQ(frames["top_shadow_" + n], std::make_pair(32, 15));
        EXPECT_EQ(frames["bottom_shadow_" + n], std::make_pair(32, 15));
        EXPECT_EQ(frames["left_shadow_" + n], std::make_pair(15, 32));
        EXPECT_EQ(frames["right_shadow_" + n], std::make_pair(15, 32));
        EXPECT_EQ(frames["corner_shadow_" + n], std::make_pair(15, 15));
        // The small shadows come in three looks, not four.
        if (v < 3) {
            EXPECT_EQ(frames["small_left_shadow_" + n], std::make_pair(15, 16));
            EXPECT_EQ(frames["small_right_shadow_" + n], std::make_pair(15, 16));
        }
    }
}

}  // namespace
}  // namespace tessaly
