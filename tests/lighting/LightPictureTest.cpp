// The default planet drawn headless under its own light, through the world's rendering: the
// spawn at noon, dusk and midnight, the cave under the spawn side dark and then lit by a torch,
// and the magma pool deep down. Written to the build folder for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "lighting/LightManager.h"
#include "platform/ByteBuffer.h"
#include "support/DefaultPlanet.h"
#include "support/ScriptedRandom.h"
#include "worlds/Liquids.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {


class LightPictureTest : public test::BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideAtlases(&manager);
        manager.createAtlas("tiles", Atlases::TILES.encoded(), Atlases::TILES_XML.text());
        manager.createAtlas("fly_ship", Atlases::FLY_SHIP.encoded(), Atlases::FLY_SHIP_XML.text());
        manager.createAtlas("effects", Atlases::EFFECTS.encoded(), Atlases::EFFECTS_XML.text());
        // The planet's spawners and nests bring creatures, drawn from these.
        for (const auto& [name, image, xml] : {std::tuple{"items", &Atlases::ITEMS, &Atlases::ITEMS_XML},
                                                {"projectiles", &Atlases::PROJECTILES, &Atlases::PROJECTILES_XML},
                                                {"npc", &Atlases::NPC, &Atlases::NPC_XML},
                                                {"general_mobs", &Atlases::GENERAL_MOBS, &Atlases::GENERAL_MOBS_XML},
                                                {"colliders", &Atlases::COLLIDERS, &Atlases::COLLIDERS_XML}})
            manager.createAtlas(name, image->encoded(), xml->text());
        Context::provideLighting(&lights);
        Wall::staticInit();
        Block::staticInit();
        Liquids::staticInit();
        Context::provideWorld(&world);
        platform::ByteBuffer file(test::defaultPlanetFile());
        world.load(file);
        world.init();
        world.prepareToGame();
        world.gameTimeEnabled = false;
    }
    void TearDown() override {
        world.dispose();
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        Context::provideAtlases(nullptr);
        Wall::staticInit();
        Block::staticInit();
        Liquids::staticInit();
        manager.dispose();
        BatchFixture::TearDown();
    }

    // Frames the view on a world tile at an hour, lets the light settle over a few frames as
    // the game would, draws, saves and answers the brightness (sum of channels) at a view pixel.
    int drawAt(int tileX, int tileY, int gameTime, const std::string& file, int probeX = 400, int probeY = 320) {
        world.gameTime = gameTime;
        screen->setPosition(tileX * Tile::SIZE - 400, tileY * Tile::SIZE - 320);
        for (int i = 0; i < 30; ++i) {
            world.update(16);
            lights.update(16);
        }
        const uint32_t clear = world.sky().clearColor;
        gpu().clear(((clear >> 16) & 255) / 255.f, ((clear >> 8) & 255) / 255.f, (clear & 255) / 255.f, 1);
        world.render(*batch);
        batch->render();
        saveFrame(file);
        const uint32_t p = pixel(probeX, probeY);
        return int((p >> 16) & 255) + int((p >> 8) & 255) + int(p & 255);
    }
    // The floor of a dry cave 25 rows or more under the ground, near column x, with room for
    // the view's probe: four open rows over it and the walls of the cave behind them.
    std::pair<int, int> caveFloorNear(int x0) const {
        for (int d = 0; d < 150; ++d)
            for (int x : {x0 - d, x0 + d}) {
                const int ground = floorBelow(x, 0);
                for (int y = ground + 25; y < 380; ++y) {
                    bool open = world.hasHardBlock(x, y);
                    for (int r = 1; r <= 4 && open; ++r)
                        open = !world.hasHardBlock(x, y - r) && world.tileAt(x, y - r).liquidId() == 0 &&
                               world.tileAt(x, y - r).blockId() == 0;
                    if (open) return {x, y};
                }
            }
        return {-1, -1};
    }
    // The first tile below (x, y) that holds a hard block.
    int floorBelow(int x, int y) const {
        while (y < world.tilesY && !world.hasHardBlock(x, y)) ++y;
        return y;
    }

    AtlasManager manager;
    LightManager lights;
    EarthWorld world;
};

TEST_F(LightPictureTest, NightFallsOverTheSpawnAndATorchLightsTheCave) {
    test::ScriptedRandom seeded;  // the same flicker of the torch whatever ran before
    const int sx = world.spawnPlayerX, sy = world.spawnPlayerY;
    // The ground a little below the view's middle: the probe sits on the first row of dirt.
    const int ground = floorBelow(sx, sy);
    const int noon = drawAt(sx, ground - 2, 12 * 60000, "light_spawn_noon.png", 400, 320 + 2 * 32 + 40);
    const int dusk = drawAt(sx, ground - 2, 19 * 60000 + 30000, "light_spawn_dusk.png", 400, 320 + 2 * 32 + 40);
    const int midnight = drawAt(sx, ground - 2, 0, "light_spawn_midnight.png", 400, 320 + 2 * 32 + 40);
    EXPECT_GT(noon, dusk);
    EXPECT_GT(dusk, midnight);
    EXPECT_GT(midnight, 0) << "the night sky still shows a little";

    // A cave under the spawn side, far enough down that no sky reaches it: black at noon until
    // a torch stands on its floor.
    const auto [caveX, caveFloor] = caveFloorNear(sx);
    ASSERT_GE(caveX, 0) << "no cave under the spawn side";
    const int dark = drawAt(caveX, caveFloor - 3, 12 * 60000, "light_cave_dark.png", 400 + 3 * 32, 320 + 2 * 32 + 16);
    world.setBlock(caveX, caveFloor - 1, *Block::TORCH);
    const int lit = drawAt(caveX, caveFloor - 3, 12 * 60000, "light_cave_torch.png", 400 + 3 * 32, 320 + 2 * 32 + 16);
    EXPECT_EQ(dark, 0) << "no sky reaches the cave";
    EXPECT_GT(lit, 100) << "the torch lights the wall three tiles away";

    // Magma glows orange in the dark deep down: the open tile over a magma surface.
    int mx = -1, my = -1;
    for (int y = 400; y < 490 && mx < 0; ++y)
        for (int x = 20; x < world.tilesX - 20 && mx < 0; ++x)
            if (world.tileAt(x, y + 1).liquidId() == Liquids::MAGMA_ID && !world.hasHardBlock(x, y) &&
                world.tileAt(x, y).liquidId() == 0)
                mx = x, my = y;
    ASSERT_GE(mx, 0) << "no magma surface";
    drawAt(mx, my, 0, "light_magma_pool.png");
    const uint32_t glow = lights.getLight(mx, my);
    EXPECT_GT((glow >> 16) & 255, 2 * (glow & 255));
    EXPECT_GT((glow >> 16) & 255, 150u);
}

}  // namespace
}  // namespace tessaly
