// Each surface structure stamped by its own pass on a plain stretch of ground, drawn headless
// with the real pictures in full light and written to the build folder for a person to judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "Context.h"
#include "lighting/LightManager.h"
#include "platform/PngEncoder.h"
#include "support/DrawnWorldFixture.h"
#include "support/GeneratedPlanet.h"
#include "support/PassQueue.h"
#include "support/ScriptedRandom.h"
#include "worlds/World.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/ALabGenerator.h"
#include "worlds/generators/CatacombsGenerator.h"
#include "worlds/generators/DestroyedHouseGenerator.h"
#include "worlds/generators/FlyingIslandsGenerator.h"
#include "worlds/generators/FriendlyHousesGenerator.h"
#include "worlds/generators/LightHouseGenerator.h"
#include "worlds/generators/UndergroundHouse1Generator.h"
#include "worlds/generators/UndergroundHouse2Generator.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

// Stamps structures into its own world and saves pictures of them. A test lays ground with plain()
// where the pass needs it, runs the pass or its add methods, and calls shoot() with a tile
// rectangle. The assertions cover whether a structure was placed; nothing compares pixels.
class StructurePictureTest : public test::DrawnWorldFixture {
protected:
    static constexpr int GROUND = 50;

    void SetUp() override {
        DrawnWorldFixture::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        Context::provideLighting(&lights);
        Context::provideWorld(&world);
        world.create();
        queue = &test::PassQueue::install(world);
    }
    // Grass over dirt over stone from `ground` down, dirt walls behind.
    void plain(int x, int w, int ground = GROUND) {
        for (int tx = x; tx < x + w; ++tx)
            for (int ty = ground; ty < std::min(ground + 40, world.tilesY); ++ty) {
                // With ground at 50, row 50 is grass, 51 to 61 dirt and 62 to 89 stone; the wall
                // also changes at row 62.
                world.setBlock(tx, ty, ty == ground ? *Block::GRASS : ty < ground + 12 ? *Block::DIRT : *Block::STONE);
                world.setWall(tx, ty, ty < ground + 12 ? *Wall::DIRT : *Wall::STONE);
            }
    }
    // The tiles x0 .. x0 + w - 1, y0 .. y0 + h - 1 in full light, drawn a view at a time.
    void shoot(const char* file, int x0, int y0, int w, int h) { shoot(world, file, x0, y0, w, h); }
    // The picture may be larger than the back buffer, so it is pieced together from views side by
    // side, each copied out before the next one is drawn over it.
    void shoot(World& shown, const char* file, int x0, int y0, int w, int h) {
        const int viewW = gpu().backBufferWidth(), viewH = gpu().backBufferHeight();
        platform::Image image;
        image.width = w * Tile::SIZE;
        image.height = h * Tile::SIZE;
        image.rgba.assign(size_t(image.width) * image.height * 4, 0);
        for (int py = 0; py < image.height; py += viewH)
            for (int px = 0; px < image.width; px += viewW) {
                screen->setPosition(x0 * Tile::SIZE + px, y0 * Tile::SIZE + py);
                // The screen may settle elsewhere than asked, and the difference shifts the copied
                // pixels: if it stops 100 pixels further left, offX is -100 and view column 100
                // lands on px.
                const int offX = screen->x - (x0 * Tile::SIZE + px), offY = screen->y - (y0 * Tile::SIZE + py);
                for (int i = 0; i < 2; ++i) lights.update(16);
                // Has to follow the updates and precede the render, so that full brightness
                // replaces the light they worked out.
                std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));
                gpu().clear(0.55f, 0.75f, 0.95f, 1);
                shown.render(*batch);
                batch->render();
                const std::vector<uint32_t> argb = gpu().readBackBuffer();
                for (int y = 0; y < viewH; ++y)
                    for (int x = 0; x < viewW; ++x) {
                        const int ix = px + x + offX, iy = py + y + offY;
                        // Drops what a shifted view shows left of or above its own corner, and
                        // what lies past the picture's edge. As px and py are at least 0, this
                        // also keeps the index from going negative.
                        if (ix < px || iy < py || ix >= image.width || iy >= image.height) continue;
                        const uint32_t p = argb[size_t(y) * viewW + x];
                        uint8_t* o = &image.rgba[(size_t(iy) * image.width + ix) * 4];
                        // Unpacks ARGB into RGBA bytes, with alpha forced to 255: 0xFF8CBFF2
                        // becomes 8C BF F2 FF.
                        o[0] = uint8_t(p >> 16), o[1] = uint8_t(p >> 8), o[2] = uint8_t(p), o[3] = 255;
                    }
            }
        const std::vector<uint8_t> png = platform::encodePng(image);
        // Binary mode keeps line-end translation from altering the PNG bytes.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    test::ScriptedRandom seeded;
    LightManager lights;
    World world;
    test::PassQueue* queue = nullptr;
};

TEST_F(StructurePictureTest, Catacombs) {
    plain(170, 40);
    CatacombsGenerator pass(world);
    pass.generate();
    // The pass gives up without an error when it finds no site, so the recorded entry is what
    // shows there is something to draw.
    ASSERT_EQ(queue->bannedYBuildsCoord.size(), 1u);
    shoot("structure_catacombs.png", 170, GROUND - 8, 40, 34);
}

TEST_F(StructurePictureTest, LighthouseAtEachEdge) {
    for (bool left : {true, false}) {
        world.reset();
        plain(0, 600);
        queue->leftPerform = left;
        LightHouseGenerator pass(world);
        pass.generate();
        shoot(left ? "structure_lighthouse_left.png" : "structure_lighthouse_right.png", left ? 0 : 550, GROUND - 40,
              50, 64);
    }
}

TEST_F(StructurePictureTest, DestroyedHouses) {
    plain(100, 60);
    DestroyedHouseGenerator pass(world);
    // The add methods take the column and ground row directly, which leaves out the random search
    // for a site and puts both houses inside the picture.
    ASSERT_TRUE(pass.addHouse1(115, GROUND));
    ASSERT_TRUE(pass.addHouse2(140, GROUND));
    shoot("structure_destroyed_houses.png", 100, GROUND - 20, 50, 34);
}

TEST_F(StructurePictureTest, Village) {
    plain(0, 120);
    queue->leftPerform = false;
    FriendlyHousesGenerator pass(world);
    pass.generate();
    // Columns 4 to 78 leave room for the whole village: the inner house starts at column 66 at the
    // latest and is 12 wide, so it ends by 77.
    shoot("structure_village.png", 4, GROUND - 22, 75, 36);
}

TEST_F(StructurePictureTest, SkyIslands) {
    FlyingIslandsGenerator pass(world);
    pass.addIsland1(102, 12);
    pass.addIsland2(134, 6);
    pass.addIsland3(162, 8);
    shoot("structure_sky_islands.png", 100, 4, 96, 28);
}

// The three stone gnome houses built big, each in a block of stone of its own, so that each
// side channel ends at the gap beside its block.
TEST_F(StructurePictureTest, BigStoneGnomeHouses) {
    // The blocks cover columns 95 to 130, 135 to 170 and 175 to 210, which leaves gaps of four
    // columns.
    for (int x0 : {95, 135, 175})
        for (int x = x0; x < x0 + 36; ++x)
            for (int y = 145; y < 178; ++y) {
                world.setBlock(x, y, *Block::STONE);
                world.setWall(x, y, *Wall::STONE);
            }
    ALabGenerator spider(world, 0, 0, 1);
    UndergroundHouse1Generator house1(world, 0, 0, 1);
    UndergroundHouse2Generator house2(world, 0, 0, 1);
    ASSERT_TRUE(spider.addHouse(101, 150, false));
    ASSERT_TRUE(house1.addHouse(138, 150, false));
    ASSERT_TRUE(house2.addHouse(178, 150, false));
    shoot("structure_big_spider_boss_house.png", 95, 145, 36, 33);
    shoot("structure_big_underground_house_1.png", 135, 145, 36, 33);
    shoot("structure_big_underground_house_2.png", 175, 145, 36, 33);
}

// The same landmarks where a planet of a fixed seed put them.
TEST_F(StructurePictureTest, InAGeneratedPlanet) {
    auto planet = test::generatePlanet(51, false);
    ASSERT_TRUE(planet->created);
    // The planet takes the fixture world's place in Context while it is drawn. The last line of
    // the test puts the fixture's world back, because the planet is destroyed when the test ends;
    // a fatal assertion added in between would skip that.
    Context::provideWorld(planet.get());
    WorldGenerator& g = *planet->generator;
    // The lighthouse stands at the edge leftPerform picks, the village in the opposite half.
    const int edge = g.leftPerform ? 0 : 550;
    shoot(*planet, "planet_lighthouse.png", edge, 0, 50, 64);
    shoot(*planet, "planet_village.png", g.leftPerform ? 515 : 5, 20, 80, 44);
    // The gargoyle stands 7 columns and 26 rows into the tower, so the picture starts 10 columns
    // left of the tower and 8 rows above it.
    if (auto* gargoyle = planet->getUniqueMobSpawn(TileEntity::GARGOYLE_TYPE))
        shoot(*planet, "planet_catacombs.png", gargoyle->x - 17, gargoyle->y - 34, 40, 40);
    // Despite the Y in the name, the entries are columns.
    for (size_t i = 0; i < g.bannedYIslandsCoord.size(); ++i)
        shoot(*planet, ("planet_sky_island_" + std::to_string(i + 1) + ".png").c_str(), g.bannedYIslandsCoord[i] - 4, 0,
              40, 40);
    // Entry 0 belongs to the catacombs' tower, entry 1 to the first destroyed house.
    if (g.bannedYBuildsCoord.size() > 1)
        shoot(*planet, "planet_destroyed_house_1.png", g.bannedYBuildsCoord[1] - 10, 20, 34, 34);
    Context::provideWorld(&world);
}

}  // namespace
}  // namespace tessaly
