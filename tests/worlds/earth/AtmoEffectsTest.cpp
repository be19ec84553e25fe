/*
 * Drives the atmospheric effects of the Earth with scripted random draws and chosen light, and
 * checks when each may appear, how it runs and how it ends. The fixtures hand one world, its
 * lights, effects, sounds and view to the context, and the tests place blocks and liquids by tile.
 * A ScriptedRandom is then filled with the values tryCreate() will draw, so their order has to
 * follow the draws in the effect's code. After that update() runs in steps of 16 ms. Outcomes are
 * read from the effect itself, from the days and months noted on the world, or from the world's
 * list of effects.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "Context.h"
#include "KazruScreen.h"
#include "platform/AudioMixer.h"
#include "sounds/SoundManager.h"
#include "worlds/generators/EarthWorldGenerator.h"
#include "support/LivingWorldFixture.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/earth/atmo_effects/AtmoEffects.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;

// Light by tile, full daylight elsewhere.
class TestLights : public LightManager {
public:
    uint32_t getLight(int x, int y) const override {
        auto found = tiles.find({x, y});
        return found == tiles.end() ? fallback : found->second;
    }
    std::map<std::pair<int, int>, uint32_t> tiles;
    // Tests lower this to turn the whole map dark, while entries in tiles still win for their own
    // tile.
    uint32_t fallback = 0xFFFFFFFF;
};

// An Earth planet without its generator, a view, the test light and the sound manager.
class AtmoEffectsTest : public ::testing::Test {
protected:
    // Runs once for each suite, so the derived surface suite goes through it again before its
    // first test.
    static void SetUpTestSuite() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        test::buildItemCatalogues();
    }
    void SetUp() override {
        Context::provideWorld(&earth);
        Context::provideLighting(&lights);
        Context::provideEffects(&effects);
        Context::provideSounds(&sounds);
        Context::provideScreen(&screen);
        // The generator is dropped before create(), as the tests count on finding only the tiles
        // they place themselves.
        earth.generator.reset();
        earth.create();
        // The view starts at row 100, pixel 3200, which is why the underground tests place their
        // tiles in the rows from 100 on.
        viewRows(100);
    }
    void TearDown() override {
        // What the rare sounds started would hold the mixer's channels for the next test.
        platform::AudioMixer::haltAll();
        // The context holds pointers to members of this fixture, which are gone once the test is
        // over.
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        Context::provideEffects(nullptr);
        Context::provideSounds(nullptr);
        Context::provideScreen(nullptr);
    }
    void viewRows(int top) { screen.setPosition(0, top * Tile::SIZE); }
    void put(int x, int y, const Block* block, int data = 0) { earth.setBlock(x, y, *block, data); }
    // Fills w by h tiles from the top left tile x, y: 4, 104, 3, 3 covers columns 4 to 6 and rows
    // 104 to 106.
    void rock(int x, int y, int w, int h, const Block* block) {
        for (int i = x; i < x + w; ++i)
            for (int j = y; j < y + h; ++j) put(i, j, block);
    }
    // The count is an upper limit, since stepping ends as soon as the effect is no longer active.
    void steps(AtmoEffect& effect, int count) {
        for (int i = 0; i < count && effect.active; ++i) effect.update(16);
    }

    EarthWorld earth;
    TestLights lights;
    EffectManager effects;
    SoundManager sounds;
    KazruScreen screen;
};

TEST_F(AtmoEffectsTest, TheRareSoundsKeepToTheirDays) {
    UnderMonsterAtmoEffect under;
    MonsterAtmoEffect monster;
    CreepyVoiceAtmoEffect voice;
    ScriptedRandom script;
    script.repeat(0.2, 10);
    // Day 3 is odd and is refused, the first 4 is accepted and noted, and the second 4 is refused
    // because that day is already noted.
    for (int day : {3, 4, 4}) {
        earth.day = day;
        under.tryCreate();
    }
    EXPECT_EQ(earth.underMonsterDay, 4);
    EXPECT_EQ(script.remaining(), 9u);  // only the one even day drew its choice of sound

    earth.month = 2;
    earth.day = 3;
    // The date stays the same for both attempts, so only the hour separates the refusal at noon
    // from the success at 23:00.
    earth.setGameTime(12, 0);
    monster.tryCreate();
    EXPECT_EQ(earth.monsterMonth, 0);
    earth.setGameTime(23, 0);
    monster.tryCreate();
    EXPECT_EQ(earth.monsterMonth, 2);

    // Neither an even day nor a glow that is no fire on screen lets a voice come; otherwise both
    // counters move together, and only when the voice could start.
    earth.day = 6;
    voice.tryCreate();
    earth.day = 5;
    put(3, 105, Block::DIAMOND_ORE);
    voice.tryCreate();
    EXPECT_EQ(earth.creepyVoiceDay, 0);
    EXPECT_EQ(earth.creepyVoiceIndex, 0);
    earth.removeBlock(3, 105, Block::DIAMOND_ORE);
    put(3, 105, Block::TORCH);
    voice.tryCreate();
    // Whether the voice could start is left open here. The check only demands that the day and the
    // index changed together or not at all.
    EXPECT_EQ(earth.creepyVoiceDay == 5, earth.creepyVoiceIndex == 1);

    sounds.setEnabled(false);
    // Another even day later than the noted 4, so only the disabled sound can hold the attempt
    // back.
    earth.day = 8;
    under.tryCreate();
    EXPECT_EQ(earth.underMonsterDay, 4);
    sounds.setEnabled(true);
}

TEST_F(AtmoEffectsTest, SpidersNeedLightAboveTheirThresholdOnSolidRock) {
    rock(4, 104, 3, 3, Block::STONE);
    // Colours compare as packed numbers: a deep red lies above a mid grey.
    struct Case {
        bool fire;
        uint32_t light;
        bool created;
    } cases[] = {
        {false, 0xFF000000, false}, {false, 0xFF000001, true}, {true, 0xFF7F7F7F, false},
        {true, 0xFF7F7F80, true},   {true, 0xFF800000, true},  {true, 0xFF7F0000, false},
    };
    // The light has to be strictly above 0xFF000000 for the plain spider and 0xFF7F7F7F for the
    // fire spider. 0xFF800000 passes because its red byte decides, and 0xFF7F0000 fails although
    // its red equals the threshold's.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.light));
        std::unique_ptr<BeetleAtmoEffect> spider;
        if (c.fire) spider = std::make_unique<FireSpiderAtmoEffect>();
        else spider = std::make_unique<SpiderAtmoEffect>();
        lights.tiles[{5, 105}] = c.light;
        // The first two draws choose the tile, the middle of the 3 by 3 rock, whose light was set
        // just before.
        ScriptedRandom script{5, 105, 0.2, 0.7};
        spider->tryCreate();
        EXPECT_EQ(spider->active, c.created);
    }
    // Off the rock face: one tile of the 3 by 3 is air.
    earth.removeBlock(6, 106, nullptr);
    // Tile 5, 105 still has the last case's light, 0xFF7F0000, which is enough for a plain spider,
    // so the refusal comes from the missing rock.
    SpiderAtmoEffect spider;
    ScriptedRandom script{5, 105};
    spider.tryCreate();
    EXPECT_FALSE(spider.active);
}

TEST_F(AtmoEffectsTest, EyesOpenOnlyInPitchDarknessAndCloseWhenLightFindsThem) {
    lights.tiles[{5, 105}] = 0xFF000000;
    lights.tiles[{6, 105}] = 0xFF000000;
    earth.setLiquid(6, 105, Liquids::WATER_ID);
    EyeAtmoEffect eye;
    {
        // Each attempt draws a column and a row: 6, 105 is the dark water, 4, 105 has the default
        // daylight and 5, 105 is dark and dry. Only the third goes on to draw its life of 3000.
        ScriptedRandom script{6, 105, 4, 105, 5, 105, 3000, 1};
        eye.tryCreate();  // liquid
        EXPECT_FALSE(eye.active);
        eye.tryCreate();  // daylight
        EXPECT_FALSE(eye.active);
        eye.tryCreate();
        ASSERT_TRUE(eye.active);
        EXPECT_EQ(eye.timerLife(), 3000);
    }
    // 14 steps of 16 ms make 224 ms, just over the 210 ms of the three keyframes.
    steps(eye, 14);  // opens over three keyframes of 70 ms
    EXPECT_EQ(eye.state(), EyeAtmoEffect::NONE_STATE);
    // The smallest step of red is already enough to end the darkness the eye needs.
    lights.tiles[{5, 105}] = 0xFF010000;
    eye.update(16);
    EXPECT_EQ(eye.state(), EyeAtmoEffect::CLOSE_STATE);
    steps(eye, 14);
    EXPECT_FALSE(eye.active);
}

TEST_F(AtmoEffectsTest, ADropFormsUnderACeilingFallsAndSplashesOnTheGround) {
    rock(5, 100, 1, 1, Block::STONE);
    put(5, 106, Block::STONE);
    WaterBlobAtmoEffect drop;
    // The tile drawn is the ceiling block itself, and the drop forms below it.
    ScriptedRandom script{5, 100, 10};
    drop.tryCreate();
    ASSERT_TRUE(drop.active);
    EXPECT_TRUE(drop.rising());
    // Up to 3200 ms, enough for the drop to form, fall and be replaced by its splash in the
    // world's list.
    steps(drop, 200);
    EXPECT_FALSE(drop.active);
    ASSERT_EQ(earth.getEffects(false).size(), 1u);
    const Effect& splash = *earth.getEffects(false)[0];
    EXPECT_EQ(splash.info, &Effect::WATER_BLOB_SPLASH);
    EXPECT_TRUE(splash.baseColorDynamic);
    EXPECT_NEAR(splash.y + 8, 106 * 32, 1);  // resting on the stone below

    // Under a ceiling with water two tiles below: no drop at all.
    put(8, 100, Block::STONE);
    earth.setLiquid(8, 102, Liquids::WATER_ID);
    MagmaBlobAtmoEffect magma;
    // Adds draws behind those already used, so the same script serves the second drop.
    script.then({8, 100});
    magma.tryCreate();
    EXPECT_FALSE(magma.active);
}

TEST_F(AtmoEffectsTest, ADropSinksIntoDeepWaterWithoutReachingTheBottom) {
    put(5, 100, Block::STONE);
    for (int y = 103; y <= 110; ++y) earth.setLiquid(5, y, Liquids::WATER_ID);
    put(5, 111, Block::STONE);
    WaterBlobAtmoEffect drop;
    ScriptedRandom script{5, 100, 10};
    drop.tryCreate();
    steps(drop, 300);
    EXPECT_FALSE(drop.active);
    ASSERT_EQ(earth.getEffects(false).size(), 1u);
    // 104 * 32 is the top of the second water row, so the drop came to its end within the first
    // one, far above the stone in row 111.
    EXPECT_LT(earth.getEffects(false)[0]->y, 104 * 32);
}

TEST_F(AtmoEffectsTest, StoneDustFallsOnlyFromStoneOverTwoEmptyDryTiles) {
    put(5, 100, Block::STONE);
    put(7, 100, Block::DIRT);
    put(9, 100, Block::STONE);
    earth.setLiquid(9, 101, Liquids::WATER_ID);
    CrumbleAtmoEffect dust;
    // One pair for each attempt: dirt at 7, stone over water at 9, and last the stone at 5 that
    // has dry air below.
    ScriptedRandom script{7, 100, 9, 100, 5, 100};
    for (int i = 0; i < 3; ++i) dust.tryCreate();
    ASSERT_EQ(earth.getEffects(false).size(), 1u);
    EXPECT_EQ(earth.getEffects(false)[0]->info, &Effect::CRUMBLE);
    // The dust starts at the middle of the tile's width, 160 + 16 = 176, and at the top of the
    // tile under the stone.
    EXPECT_EQ(earth.getEffects(false)[0]->x, 5 * 32 + 16);
    EXPECT_EQ(earth.getEffects(false)[0]->y, 101 * 32);
    // The effect only places the dust into the world's list and has nothing to run itself
    // afterwards.
    EXPECT_FALSE(dust.active);
}

// Moves the view up to row 20 and lays a strip of grass in row 45, six rows below the tile 10, 39
// that the fliers are tried on.
class SurfaceAtmoEffectsTest : public AtmoEffectsTest {
protected:
    void SetUp() override {
        AtmoEffectsTest::SetUp();
        viewRows(20);
        for (int x = 0; x < 30; ++x) put(x, 45, Block::GRASS);
    }
};

TEST_F(SurfaceAtmoEffectsTest, ButterfliesComeByDayAndGlowwormsByDarkNight) {
    struct Case {
        const char* what;
        int hour;
        uint32_t light;
        bool butterfly, glowworm;
    } cases[] = {
        {"noon", 12, 0xFFFFFFFF, true, false},   {"evening", 20, 0xFF101010, false, false},
        {"night", 23, 0xFF333333, false, true},  {"bright night", 23, 0xFF333334, false, false},
        {"five o'clock", 5, 0xFF000000, false, true}, {"dawn", 6, 0xFF000000, false, false},
    };
    // The glowworm accepts light up to and including 0xFF333333. At 20:00 and at 6:00 neither
    // comes, however dark it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        earth.setGameTime(c.hour, 0);
        lights.fallback = c.light;
        ButterflyAtmoEffect butterfly;
        GlowwormAtmoEffect glowworm;
        {
            // This script ends with its block, so draws the butterfly left unused cannot reach the
            // glowworm's script.
            ScriptedRandom script{10, 39, 0.8, 1, 6000};
            butterfly.tryCreate();
        }
        ScriptedRandom script{10, 39, 6000};
        glowworm.tryCreate();
        EXPECT_EQ(butterfly.active, c.butterfly);
        EXPECT_EQ(glowworm.active, c.glowworm);
    }
}

TEST_F(SurfaceAtmoEffectsTest, NoFlierWhereAWallHardBlockOrLiquidIsNear) {
    earth.setGameTime(12, 0);
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"wall", [&] { earth.setWall(11, 40, *Wall::DIRT); }},
        {"stone", [&] { put(9, 38, Block::STONE); }},
        {"water", [&] { earth.setLiquid(10, 39, Liquids::WATER_ID); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the world anew, which removes the obstacle of the case before, and so the grass
        // has to be laid again.
        earth.create();
        for (int x = 0; x < 30; ++x) put(x, 45, Block::GRASS);
        c.arrange();
        ButterflyAtmoEffect butterfly;
        // The wall and the stone touch this tile only at a corner, so diagonal neighbours count as
        // near too.
        ScriptedRandom script{10, 39};
        butterfly.tryCreate();
        EXPECT_FALSE(butterfly.active);
    }
}

TEST_F(SurfaceAtmoEffectsTest, AFlierNeverEntersAHardBlockAPlateOrLiquid) {
    earth.setGameTime(12, 0);
    // A pen of stone, a plate and water around the tiles (9..11, 38..40).
    for (int x = 7; x <= 13; ++x) put(x, 36, Block::STONE), put(x, 42, Block::STONE_PLATE);
    for (int y = 37; y <= 41; ++y) put(7, y, Block::STONE), earth.setLiquid(13, y, Liquids::WATER_ID);
    ButterflyAtmoEffect butterfly;
    // Started directly at a tile. No script is set, so the path is a random one and the bounds
    // must hold for whatever it draws.
    butterfly.create(10, 39);
    ASSERT_TRUE(butterfly.active);
    // At most 1500 * 16 ms = 24 seconds of flight, fewer if the butterfly ends sooner.
    for (int i = 0; i < 1500 && butterfly.active; ++i) {
        butterfly.update(16);
        const int tx = int(butterfly.position().x) / 32, ty = int(butterfly.position().y) / 32;
        // Columns 7 and 13 and rows 36 and 42 are the pen itself, so reaching one of them already
        // means entering it.
        ASSERT_GT(tx, 7);
        ASSERT_LT(tx, 13);
        ASSERT_GT(ty, 36);
        ASSERT_LT(ty, 42);
    }
}

TEST_F(SurfaceAtmoEffectsTest, AGlowwormLitWhereItAppearedShrinksAwayWithoutPulsing) {
    earth.setGameTime(23, 0);
    lights.fallback = 0xFF000000;
    GlowwormAtmoEffect glowworm;
    glowworm.create(10, 39);
    ASSERT_TRUE(glowworm.active);
    steps(glowworm, 50);
    // The glow after 800 ms, kept to show that it stands still while the worm shrinks.
    const double glow = glowworm.glow();
    // Only the tile where the worm was created is lit, and the rest of the map stays dark.
    lights.tiles[{10, 39}] = 0xFF808080;
    glowworm.update(16);
    EXPECT_EQ(glowworm.timerLife(), 0);
    steps(glowworm, 200);
    EXPECT_FALSE(glowworm.active);
    EXPECT_EQ(glowworm.glow(), glow);
}

TEST_F(AtmoEffectsTest, TheEarthOffersItsFifteenSlotsInOrder) {
    auto list = createEarthAtmoEffects();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_NE(dynamic_cast<MonsterAtmoEffect*>(list[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CrumbleAtmoEffect*>(list[8].get()), nullptr);
    EXPECT_NE(dynamic_cast<ButterflyAtmoEffect*>(list[11].get()), nullptr);
    EXPECT_NE(dynamic_cast<GlowwormAtmoEffect*>(list[14].get()), nullptr);
    for (const auto& effect : list) EXPECT_FALSE(effect->active);
}

}  // namespace
}  // namespace tessaly
