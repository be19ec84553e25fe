// Every particle effect at its peak, and a wall scene with the block edge shadows, drawn
// headless and written to the build folder for a person to look at; with the drawing rules that
// need the real atlas: culling to the view, the light tint, the start-up texture check.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "EffectHelper.h"
#include "assets/Atlases.h"
#include "effects/EffectManager.h"
#include "graphics/AtlasManager.h"
#include "support/DrawnWorldFixture.h"
#include "platform/PngEncoder.h"
#include "platform/Resources.h"
#include "lighting/LightManager.h"
#include "support/Catalogues.h"
#include "support/DrawnCatalogues.h"
#include "support/EffectHolders.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/BombEntity.h"
#include "lighting/effect/LightEffects.h"

namespace tessaly {
namespace {

constexpr double STEP = 0.016;

using Holder = test::EffectHolder;

// Records the tiles whose light is asked for, and answers a dim orange.
struct TileLight : LightManager {
    uint32_t getLight(int x, int y) const override {
        asked.push_back({x, y});
        return 0xFF804020;
    }
    mutable std::vector<std::pair<int, int>> asked;
};

class EffectPictureTest : public test::DrawnWorldFixture {
protected:
    void SetUp() override {
        DrawnWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        Effect::staticInit();
    }
    void save(const std::string& name) { saveFrame(name, true); }
    // Runs one effect from a fixed seed for `steps` updates; answers the live particle counts.
    std::vector<int> run(EffectManager& effects, Holder& holder, const Effect::CatalogueEntry& entry, double x,
                         double y, int steps) {
        Random::setSeed(2024);
        Effect& e = effects.addEffect(*entry.info)->setTarget(holder).setPosition(x, y);
        if (entry.info == &Effect::BLOCK_HIT || entry.info == &Effect::BLOCK_DESTROY)
            e.setTexture(manager.getAtlas("effects")->texture("hit_stone"));
        std::vector<int> counts;
        for (int i = 0; i < steps; ++i) {
            effects.update(STEP);
            counts.push_back(effects.particleCount());
        }
        return counts;
    }

};

TEST_F(EffectPictureTest, EveryEffectAtItsPeak) {
    constexpr int COLUMNS = 6, ROWS = 5, CELL_W = 800 / COLUMNS, CELL_H = 640 / ROWS;
    const auto& catalogue = Effect::catalogue();
    for (int page = 0; page < 2; ++page) {
        gpu().clear(0.30f, 0.33f, 0.40f, 1);
        for (int k = 0; k < COLUMNS * ROWS; ++k) {
            const auto& entry = catalogue[size_t(page * COLUMNS * ROWS + k)];
            const double x = (k % COLUMNS) * CELL_W + CELL_W / 2.0, y = (k / COLUMNS) * CELL_H + CELL_H * 0.6;
            const EffectInfo& info = *entry.info;
            // The peak: the step with the most live particles, then a third of a life later, so
            // a burst shows spread out rather than in its first clump.
            const int limit = int(((info.lifeTime > 0 ? std::min(info.lifeTime, 1.5) : 1.5) +
                                   std::max(info.particleLifeMin, info.particleLifeMax)) / STEP) + 1;
            int peak = 0;
            {
                EffectManager trial;
                Holder holder;
                const std::vector<int> counts = run(trial, holder, entry, x, y, limit);
                peak = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
            }
            const double life = (info.particleLifeMin + info.particleLifeMax) / 2;
            const int shown = std::min(limit, peak + 1 + int(life / 3 / STEP));
            EffectManager effects;
            Holder holder;
            run(effects, holder, entry, x, y, shown);
            const int before = batch->vertexCount();
            effects.renderEffects(*batch, holder.getEffects(false));
            EXPECT_GT(batch->vertexCount(), before) << entry.name << " draws nothing at its peak";
            if (batch->vertexCount() > SpriteBatch::VERTEX_TOTAL / 2) batch->render();
        }
        batch->render();
        save("effects_sheet_" + std::to_string(page + 1) + ".png");
    }
}

TEST_F(EffectPictureTest, AParticleIsCulledByItsPositionAndSize) {
    EffectInfo dot;
    dot.particlesPerSecond = 1000;
    dot.lifeTime = Effect::CONTINUOUS_AGE;
    dot.particleLifeMin = dot.particleLifeMax = 1;
    dot.sizeStart = dot.sizeEnd = 1;
    dot.aStart = dot.aEnd = 1;
    dot.textureId = 0;
    screen->setPosition(1000, 1000);
    const double s = manager.getAtlas("effects")->texture("particle_0")->width;
    struct Case {
        double x, y;
        bool drawn;
    };
    for (Case c : {Case{screen->endX + 0.5, 1100, false}, Case{screen->endX - 0.5, 1100, true},
                   Case{screen->x - s + 1, 1100, true}, Case{screen->x - s - 1, 1100, false},
                   Case{1100, screen->y - s + 1, true}, Case{1100, double(screen->endY), false}}) {
        EffectManager effects;
        Holder holder;
        Effect& e = effects.addEffect(dot)->setTarget(holder).setPosition(c.x, c.y);
        effects.update(STEP);
        ASSERT_EQ(e.particleCount, 16);
        batch->clear();
        effects.renderEffects(*batch, holder.getEffects(false));
        EXPECT_EQ(batch->vertexCount() > 0, c.drawn) << c.x << ", " << c.y;
    }
    batch->clear();
}

TEST_F(EffectPictureTest, ALitSplashReadsTheLightUnderTheCornerOfItsBox) {
    TileLight light;
    Context::provideLighting(&light);
    EffectManager effects;
    Context::provideEffects(&effects);
    {
        World world;
        Context::provideWorld(&world);
        EffectHelper::splashSoft(100, 200, Liquids::WATER_ID);
        EffectHelper::splashSoft(300, 200, Liquids::MAGMA_ID);
        effects.update(STEP);
        effects.renderEffects(*batch, world.getEffects(false));
        EXPECT_EQ(light.asked, (std::vector<std::pair<int, int>>{{3, 6}})) << "magma glows unlit";
        batch->clear();
        Context::provideWorld(nullptr);
    }
    Context::provideEffects(nullptr);
}

TEST_F(EffectPictureTest, AMissingParticleTextureIsANamedResourceErrorAtStartUp) {
    AtlasManager partial;
    test::AtlasPainter painter(16, 16);
    painter.fill(0, 0, 4, 4, {255, 255, 255, 255});
    partial.createAtlas("effects", painter.png(),
                        R"(<TextureAtlas imagePath="p.png"><SubTexture name="particle_0" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    Context::provideAtlases(&partial);
    try {
        Effect::checkTextures();
        ADD_FAILURE() << "no error";
    } catch (const platform::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("particle_8 for effect TEST"), std::string::npos) << e.what();
    }
    EffectManager effects;
    EXPECT_THROW(effects.addEffect(Effect::FIRE), platform::ResourceError);
    EXPECT_EQ(effects.effectCount(), 0);
    Context::provideAtlases(&manager);
    partial.dispose();
}

TEST_F(EffectPictureTest, WallsShadowedByBlocksAndPlates) {
    auto world = std::make_unique<World>();  // made once the atlas is up, so it has the shadow frames
    Context::provideWorld(world.get());
    world->create();
    screen->setPosition(100 * Tile::SIZE, 100 * Tile::SIZE);
    const int x0 = screen->tileX, y0 = screen->tileY;
    for (int y = y0; y <= screen->endTileY; ++y)
        for (int x = x0; x <= screen->endTileX; ++x) world->setWall(x, y, x - x0 < 12 ? *Wall::STONE_BRICK : *Wall::PLANKED);
    auto solid = [&](int x, int y) { world->tileAt(x0 + x, y0 + y).setBlockId(Block::STONE->id); };
    auto plate = [&](int x, int y, bool top) {
        Tile& t = world->tileAt(x0 + x, y0 + y);
        t.setBlockId(Block::WOOD_PLATE->id);
        t.setBlockData(top ? PlateBlock::setTop(0) : 0);
    };
    solid(2, 2);                                       // alone
    for (int x = 5; x <= 9; ++x) solid(x, 2);          // a row
    for (int y = 5; y <= 9; ++y) solid(2, y);          // a column with a foot: an inner corner
    for (int x = 3; x <= 5; ++x) solid(x, 9);
    solid(8, 6), solid(9, 5), solid(10, 4);            // a diagonal stair
    for (int x = 13; x <= 16; ++x) plate(x, 3, true);  // a shelf of top plates
    for (int x = 13; x <= 16; ++x) plate(x, 7, false); // and one of bottom plates
    solid(12, 7), solid(17, 7);                        // between two blocks
    for (int x = 19; x <= 23; ++x)                     // a room: floor, ceiling and walls
        solid(x, 8), solid(x, 14);
    for (int y = 9; y <= 13; ++y) solid(19, y), solid(23, y);
    plate(21, 11, true);
    for (int x = 6; x <= 14; ++x)                      // a cave with no back wall
        for (int y = 13; y <= 17; ++y) world->removeWall(x0 + x, y0 + y);
    solid(9, 15), solid(10, 15);
    gpu().clear(0, 0, 0, 1);
    world->render(*batch);
    batch->render();
    save("shadow_scene.png");
    const std::vector<BlocksShadowRender::Piece> pieces = world->_blocksShadowRender->pieces();
    EXPECT_GT(pieces.size(), 50u);
    Context::provideWorld(nullptr);
}

// A bomb going off on the floor of an earth cave in half light, drawn as play draws it at 0, 50, 100, 200,
// 350 and 600 ms after the blast and saved side by side as "explosion_frames.png": it must have a
// body, a flash and a fireball far wider than the blast's tile, fire and smoke thrown about,
// debris flying from the blocks it breaks, and a light.
TEST_F(EffectPictureTest, ABombGoesOffWithAFlashAFireballSmokeDebrisAndALight) {
    EffectManager effects;
    LightManager lights;
    auto world = std::make_unique<World>();
    // Whatever stops the test, nothing made here stays provided.
    struct Provided {
        Provided(EffectManager& e, LightManager& l, World& w) {
            Context::provideEffects(&e), Context::provideLighting(&l), Context::provideWorld(&w);
        }
        ~Provided() { Context::provideWorld(nullptr), Context::provideLighting(nullptr), Context::provideEffects(nullptr); }
    } provided{effects, lights, *world};
    for (size_t i = 0; i < lights.mutableResult().size(); i += 4)
        lights.mutableResult()[i] = 0xFF, lights.mutableResult()[i + 1] = 0x90, lights.mutableResult()[i + 2] = 0x88,
        lights.mutableResult()[i + 3] = 0x80;
    world->create();
    screen->setPosition(100 * Tile::SIZE, 100 * Tile::SIZE);
    const int x0 = screen->tileX, y0 = screen->tileY;
    for (int y = y0; y <= screen->endTileY; ++y)
        for (int x = x0; x <= screen->endTileX; ++x) {
            world->setWall(x, y, *Wall::DIRT);
            if (y - y0 >= 11 || (y - y0 >= 9 && std::abs(x - x0 - 12) > 5)) world->setBlock(x, y, *Block::DIRT);
        }
    Random::setSeed(7);
    BombStickyEntity bomb;
    bomb.setPosition((x0 + 12) * Tile::SIZE + 6, (y0 + 11) * Tile::SIZE - 22);  // just above the floor
    bomb.setVelocity(0, 2);
    const double bx = bomb.center.x - screen->x, by = bomb.center.y - screen->y;
    int steps = 0;
    while (bomb.active && steps++ < 400) bomb.update(16);
    ASSERT_FALSE(bomb.active);
    EXPECT_TRUE(std::any_of(lights.effects.begin(), lights.effects.end(),
                            [](const auto& e) { return dynamic_cast<const FlashLightEffect*>(e.get()); }))
        << "no light";

    constexpr int W = 320, H = 320;
    const int moments[] = {0, 50, 100, 200, 350, 600};
    platform::Image strip{W * 6, H, std::vector<uint8_t>(size_t(W) * 6 * H * 4)};
    int elapsed = 0;
    std::vector<int> fire;
    for (size_t m = 0; m < std::size(moments); ++m) {
        for (; elapsed < moments[m]; elapsed += 16) {
            world->update(16);
            effects.update(STEP);
        }
        if (moments[m] == 200) {
            int smoke = 0, debris = 0;
            for (int i = 0; i < effects.particleCount(); ++i) {
                const EffectInfo* kind = effects.particle(i).owner->info;
                smoke += kind == &Effect::EXPLOSION_SMOKE;
                debris += kind == &Effect::STONES || kind == &Effect::BLOCK_DESTROY;
            }
            EXPECT_GT(smoke, 20) << "no smoke";
            EXPECT_GT(debris, 20) << "no debris";
        }
        gpu().clear(0, 0, 0, 1);
        world->render(*batch);
        batch->render();
        const std::vector<uint32_t> argb = gpu().readBackBuffer();
        int hot = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int vx = int(bx) - W / 2 + x, vy = int(by) - H / 2 + y;
                const uint32_t p = vx >= 0 && vy >= 0 && vx < 800 && vy < 640 ? argb[size_t(vy) * 800 + size_t(vx)] : 0;
                const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
                hot += (r > 200 && g > 90 && r > b + 60) || (r > 230 && g > 230);  // fire, or white-hot
                uint8_t* d = &strip.rgba[(size_t(y) * strip.width + size_t(m) * W + size_t(x)) * 4];
                d[0] = uint8_t(r), d[1] = uint8_t(g), d[2] = uint8_t(b), d[3] = 255;
            }
        fire.push_back(hot);
    }
    const std::vector<uint8_t> png = platform::encodePng(strip);
    std::ofstream("explosion_frames.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A blast four tiles wide: the flash and the fireball each cover far more than a tile,
    // whatever the gloom around them, and the fire has burnt down by the end.
    EXPECT_GT(fire[0], 6000) << "the flash";
    EXPECT_GT(fire[1], 6000) << "the fireball";
    EXPECT_GT(fire[2], 6000);
    EXPECT_LT(fire[5], fire[1] / 4) << "still burning at 600 ms";
}

}  // namespace
}  // namespace tessaly
