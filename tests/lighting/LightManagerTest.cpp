/*
 * Runs the light manager over a small world and screen and reads back what each update leaves: the
 * tile flags, the packed light records and the field of colours. An update follows the screen,
 * scans the tiles around it, steps and packs the lights, and computes the field into one of two
 * alternating buffers. Lights come from two sources: effects registered by their owners, and
 * clones of a block's prototype cached on its tile. The tests therefore set up tiles or lights
 * first, call update, and then look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Context.h"
#include "KazruScreen.h"
#include "lighting/BigEndian.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "support/WorldFixture.h"
#include "worlds/Liquids.h"

namespace tessaly {
namespace {

namespace be = big_endian;

constexpr uint32_t WHITE = 0xFFFFFF;

// The default world made current with a screen on it and the manager under test providing light.
class LightManagerTest : public test::WorldFixture {
protected:
    // The globals are saved before they are replaced. The manager is created after the screen has
    // been provided, which is why lights is an optional and not a plain member. Dirt plays the
    // core block, and the light settings are fixed here so that the expected colours do not hang
    // on defaults.
    void SetUp() override {
        WorldFixture::SetUp();
        KazruScreen::resetStatics();
        previousScreen = Context::screen;
        previousLighting = Context::lighting;
        previousCore = Block::CORE;
        Context::provideScreen(&view);
        lights.emplace();
        Context::provideLighting(&*lights);
        torch.lightEffect = std::make_shared<FireLightEffect>(12, WHITE, 0.9);
        Block::CORE = &dirt;
        lights->naturalRadius = 8, lights->naturalLightness = 1;
        lights->magmaRadius = 9, lights->magmaColor = 0xFF8000, lights->magmaLightness = 0.8;
        lights->coreRadius = 15, lights->coreColor = 0xFFCF77, lights->coreLightness = 1;
        viewTile(300, 250);
    }
    // The manager goes first, while the world and the screen it was reading still exist, and then
    // the saved globals are put back.
    void TearDown() override {
        lights.reset();
        Block::CORE = previousCore;
        Context::provideLighting(previousLighting);
        Context::provideScreen(previousScreen);
        KazruScreen::resetStatics();
        WorldFixture::TearDown();
    }
    // Moves just the screen; the manager's window catches up at the next update.
    void viewTile(int tx, int ty) { view.setPosition(tx * Tile::SIZE, ty * Tile::SIZE); }
    int records() const { return int(lights->lightsInfo().size() / Lighting::RECORD_SIZE); }
    // A record is 17 bytes and its lightness is a big-endian double in the last 8, so record 1 has
    // it at byte 1 * 17 + 9 = 26.
    double recordLightness(int i) const { return be::readDouble(&lights->lightsInfo()[size_t(i) * 17 + 9]); }
    // The flag byte of a world tile in the last pass.
    int flagAt(int tx, int ty) const {
        const auto rect = lights->lightsRectPos();
        // One byte per tile, row by row, counted from the rectangle's corner; the tile must lie
        // inside the rectangle.
        return lights->specialLightsInfo()[size_t(tx - rect.x) + size_t(ty - rect.y) * size_t(LightManager::LIGHTS_RECT_WIDTH)];
    }
    // Returns the shared light so that a test can move, destroy or remove it after it has been
    // registered.
    std::shared_ptr<LightEffect> registered(int tx, int ty, uint32_t color = WHITE, int radius = 5, double lightness = 1) {
        auto light = std::make_shared<LightEffect>(radius, color, lightness);
        light->setPosition(tx, ty);
        lights->addEffect(light);
        return light;
    }

    KazruScreen view;
    std::optional<LightManager> lights;
    KazruScreen* previousScreen = nullptr;
    LightManager* previousLighting = nullptr;
    Block* previousCore = nullptr;
};

TEST_F(LightManagerTest, TheWindowAndItsOffsetsFollowTheScreenToEveryWorldEdge) {
    struct Case {
        int sx, sy;
        int windowX, windowY, offsetX, offsetY;
    };
    // The last screen position in a world of 600 x 500 tiles with 25 x 20 of them on screen.
    const int right = 600 - 25, bottom = 500 - 20;
    // Away from the edges the rectangle starts 17 tiles before the screen: 300 = 283 + 15 + 2.
    // Near the left edge it stays at 0, and the offset is used up before the window moves: tile 2
    // is 0 + 0 + 2, tile 3 is 0 + 1 + 2. Near the right edge it stops at 541 and the offset grows
    // instead: 575 = 541 + 30 + 4.
    const Case cases[] = {
        {300, 250, 15, 15, 2, 2}, {0, 0, 0, 0, 0, 0},           {1, 1, 0, 0, 1, 1},
        {2, 3, 0, 1, 2, 2},       {right, bottom, 30, 30, 4, 4}, {right - 1, bottom - 1, 30, 30, 3, 3},
        {0, bottom, 0, 30, 0, 4},
    };
    for (const Case& c : cases) {
        viewTile(c.sx, c.sy);
        lights->update(16);  // the same frame's pass follows the screen
        EXPECT_EQ(lights->lightTilesPos().x, c.windowX) << c.sx;
        EXPECT_EQ(lights->lightTilesPos().y, c.windowY) << c.sy;
        EXPECT_EQ(lights->offsetLightX, c.offsetX) << c.sx;
        EXPECT_EQ(lights->offsetLightY, c.offsetY) << c.sy;
        const auto rect = lights->lightsRectPos();
        EXPECT_EQ(rect.x + lights->lightTilesPos().x + lights->offsetLightX, c.sx) << "the screen's first tile is found";
        EXPECT_EQ(rect.y + lights->lightTilesPos().y + lights->offsetLightY, c.sy);
    }
}

TEST_F(LightManagerTest, GetLightReadsTheWindowAndClampsToItsNearestCell) {
    lights->update(16);
    auto& cells = lights->mutableResult();
    // Writes column 0, row 2 of the window by hand. With an offset of 2 the window starts at world
    // tile (298, 248), so this cell is world tile (298, 250).
    be::writeU32(&cells[(0 + 2 * size_t(LightManager::LIGHT_TILES_WIDTH)) * 4], 0xFF112233);
    EXPECT_EQ(lights->getLight(300 - 2, 250), 0xFF112233u) << "two columns left of the screen is column 0";
    EXPECT_EQ(lights->getLight(-50, 250), 0xFF112233u);
    EXPECT_EQ(lights->getLight(5, 250), 0xFF112233u);
    EXPECT_EQ(lights->getLight(300, 250), 0xFFFFFFFFu) << "open sky at noon";
    EXPECT_EQ(lights->getLight(9000, 9000), lights->getLight(300 + 26, 250 + 21));
}

TEST_F(LightManagerTest, TilesAreFlaggedBySkyMagmaAndCore) {
    const Wall* opaqueWall = nullptr;
    const Wall* clearWall = nullptr;
    // Takes one wall of either kind from the catalogue, whichever come last; null entries are
    // passed over.
    for (const Wall* w : Wall::WALLS)
        if (w) (w->opaque ? opaqueWall : clearWall) = w;
    ASSERT_TRUE(opaqueWall && clearWall);
    // The flags are bits: 1 where the sky shines in, 2 for magma, 4 for the core. Shallow magma in
    // the open is 1 + 2 = 3, and a magma pool before an opaque wall is 2 alone. The core tile
    // gives 4 + 1 = 5.
    struct Case {
        const char* name;
        int block, wall, liquid, level;
        int flags;
    };
    const Case cases[] = {
        {"open", 0, 0, 0, 0, 1},
        {"see-through wall", 0, clearWall->id, 0, 0, 1},
        {"opaque wall", 0, opaqueWall->id, 0, 0, 0},
        {"opaque block", stone.id, 0, 0, 0, 0},
        {"plain block", torch.id, 0, 0, 0, 1},
        {"flowing water", 0, 0, Liquids::WATER_ID, 6, 1},
        {"water source", 0, 0, Liquids::WATER_ID, Liquids::SOURCE_STATE, 0},
        {"falling water", 0, 0, Liquids::WATER_ID, 8, 0},
        {"shallow magma", 0, 0, Liquids::MAGMA_ID, 2, 3},
        {"magma pool", 0, opaqueWall->id, Liquids::MAGMA_ID, Liquids::SOURCE_STATE, 2},
        {"core", dirt.id, 0, 0, 0, 5},
    };
    // The cases lie side by side in one row, so a single update flags them all.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        Tile& t = world.tileAt(290 + i, 255);
        t.setBlockId(cases[i].block), t.setWallId(cases[i].wall);
        t.setLiquidId(cases[i].liquid), t.setLiquidState(cases[i].level);
    }
    lights->update(16);
    for (int i = 0; i < int(std::size(cases)); ++i) EXPECT_EQ(flagAt(290 + i, 255), cases[i].flags) << cases[i].name;
    // The rectangle starts at column 283, so this open tile has a flag byte, but it is left at 0.
    EXPECT_EQ(flagAt(300 - 16, 255), 0) << "outside the scan range nothing counts";
}

TEST_F(LightManagerTest, RegisteredLightsArePackedOnlyWhenTheyReachTheWindow) {
    // The window's first column is world column 298; a radius-5 light reaches 4 tiles.
    registered(298 - 4, 255);
    registered(298 - 5, 255);
    registered(300, 250, 0);  // dark: never packed
    registered(300, 250, WHITE, 5, 0);  // packed, changes nothing
    lights->update(16);
    EXPECT_EQ(records(), 2);

    auto twice = registered(301, 251);
    lights->addEffect(twice);
    lights->update(16);
    EXPECT_EQ(records(), 4) << "an effect added twice shines twice";
    // Removing takes out one of the two registrations, so the count drops from 4 to 3 and not to
    // 2.
    lights->removeEffect(twice.get());
    lights->update(16);
    EXPECT_EQ(records(), 3);
}

TEST_F(LightManagerTest, TheFireFactorWeighsOnlyFireLights) {
    auto fire = std::make_shared<FireLightEffect>(8, WHITE, 0.9);
    auto pulse = std::make_shared<PulsedLightEffect>(8, WHITE, 0.9, 0.9, 0, 1);
    fire->setPosition(305, 255), pulse->setPosition(306, 255);
    pulse->lightness = 0.9;  // warmed up
    lights->addEffect(fire), lights->addEffect(pulse);
    lights->fireLigthnessFactor = 0.5;
    fire->setFire();
    fire->lightness = 0.9;  // igniting draws nothing: the lightness stays for the pack
    lights->update(16);
    ASSERT_EQ(records(), 2);
    // The fire light's step would lift it by 0.06 but stops at its full 0.9, and the factor halves
    // that to 0.45. The pulse keeps its 0.9, and the records stand in the order in which the
    // lights were added.
    EXPECT_DOUBLE_EQ(recordLightness(0), std::min(0.9, 0.9 + 0.06) * 0.5);
    EXPECT_DOUBLE_EQ(recordLightness(1), 0.9);
    lights->clear();
    EXPECT_EQ(lights->fireLigthnessFactor, 1);
    EXPECT_TRUE(lights->effects.empty());
}

TEST_F(LightManagerTest, EndedLightsLeaveTheListAtTheRightStep) {
    auto flash = std::make_shared<FlashLightEffect>(8, WHITE, 0.1, 0.1);
    flash->setPosition(300, 250);
    lights->addEffect(flash);
    lights->update(16);  // rises to its peak
    lights->update(16);  // falls to 0 and ends, still packed this frame
    EXPECT_FALSE(flash->alive);
    EXPECT_EQ(records(), 1);
    lights->update(16);
    EXPECT_TRUE(lights->effects.empty());
    EXPECT_EQ(records(), 0);

    auto destroyed = registered(300, 250);
    // Unlike the flash, which ended inside a pass and was still packed in it, a light destroyed
    // between passes is gone from the very next one.
    destroyed->destroy();  // by its owner during the fixed steps
    lights->update(16);
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(lights->effects.empty());
}

// A pass with the inputs of the last one copies its field: each change must still show in the
// field of the frame it comes in, as a pass computed afresh over the same inputs gives it.
TEST_F(LightManagerTest, TheFieldFollowsEachChangeInItsOwnFrame) {
    // Computes the field once more with a separate Lighting over the inputs of the manager's last
    // pass. That object has no earlier pass to copy from.
    const auto afresh = [&] {
        Lighting pass(KazruScreen::WIDTH, KazruScreen::HEIGHT);
        // Filled with an arbitrary byte, so a cell that the pass fails to write shows up as a
        // difference.
        std::vector<uint8_t> field(lights->result().size(), 0x5A);
        pass.mainLightsInfo = lights->_lighting->mainLightsInfo;
        pass.specialLightsInfo = lights->specialLightsInfo();
        pass.lightsInfo = lights->lightsInfo();
        pass.lightsResult = field;
        pass.calculateLight();
        return field;
    };
    lights->naturalLightness = 0.5;  // the coloured lights show through the sky's
    // Declared outside the steps because one of them creates the light and later ones move and
    // remove it.
    std::shared_ptr<LightEffect> light;
    struct Step {
        const char* what;
        std::function<void()> change;
        // True demands a visible difference from the field before the step. False makes no such
        // demand, and the comparison with a fresh pass still holds.
        bool changesField;
    };
    // The steps build on one another, so their order matters. Zeros laid by hand must be gone
    // after the next pass, although the inputs are unchanged: that field may not be copied on. A
    // new magma lightness changes nothing until magma has been poured within range, and shows
    // after that.
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"a light registered", [&] { light = registered(305, 255, 0xFF0000); }, true},
        {"nothing again", [] {}, false},
        {"the light moved", [&] { light->setPosition(306, 255); }, true},
        {"a block placed", [&] { world.tileAt(303, 254).setBlockId(dirt.id); }, true},
        {"the sky dimmed", [&] { lights->naturalLightness = 0.3; }, true},
        {"a field laid by hand", [&] { std::fill(lights->mutableResult().begin(), lights->mutableResult().end(), 0); }, false},
        {"the light gone", [&] { lights->removeEffect(light.get()); }, true},
        {"the magma pulsing far from any magma", [&] { lights->magmaLightness = 0.5; }, false},
        {"magma poured", [&] {
             Tile& t = world.tileAt(302, 256);
             t.setLiquidId(Liquids::MAGMA_ID), t.setLiquidState(Liquids::SOURCE_STATE);
         }, true},
        {"the magma pulsing", [&] { lights->magmaLightness = 0.7; }, true},
    };
    // One pass beforehand, so that the first "nothing" step has a field to be copied.
    lights->update(16);
    for (const Step& step : steps) {
        // Copied by value, as update switches buffers and the old one may be written again.
        const std::vector<uint8_t> before = lights->result();
        step.change();
        lights->update(16);
        EXPECT_EQ(lights->result(), afresh()) << step.what;
        if (step.changesField) EXPECT_NE(lights->result(), before) << step.what;
    }
}

TEST_F(LightManagerTest, ResultsAlternateBetweenTheTwoBuffers) {
    EXPECT_EQ(lights->resultNumber(), 1);
    int seen[3];
    for (int& n : seen) {
        lights->update(16);
        n = lights->resultNumber();
    }
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 2);
    lights->updateVariables(1000, 700);
    EXPECT_EQ(LightManager::LIGHT_TILES_WIDTH, 36);
    // Three updates had left the number at 2, so it is the resize that puts it back to 1.
    EXPECT_EQ(lights->resultNumber(), 1);
    lights->update(16);
    EXPECT_EQ(lights->resultNumber(), 2) << "a resize starts the cycle again";
    EXPECT_EQ(lights->result().size(), size_t(36 * 26 * 4));
    // The window size is static and outlasts this test, so the usual screen size is restored for
    // the others.
    lights->updateVariables(KazruScreen::WIDTH, KazruScreen::HEIGHT);
}

TEST_F(LightManagerTest, TileLightsAreClonedWhenScannedAndAgedOutWhenUnseen) {
    Tile& lamp = world.tileAt(305, 255);
    lamp.setBlockId(torch.id);
    lights->update(16);
    ASSERT_NE(lamp.blockLightEffect, nullptr);
    EXPECT_NE(lamp.blockLightEffect, torch.lightEffect.get()) << "a clone, not the prototype";
    EXPECT_EQ(lamp.blockLightEffect->x, 305);
    EXPECT_EQ(lights->tilesEffects().size(), 1u);
    EXPECT_EQ(records(), 1);

    viewTile(100, 250);  // far away: the lamp is no longer scanned
    // Four updates of 10 s bring the lamp's light to 40 s unseen, still kept; the fifth reaches 50
    // s and drops it.
    for (int step = 1; step <= 4; ++step) {
        lights->update(10000);
        EXPECT_NE(lamp.blockLightEffect, nullptr) << step;
    }
    lights->update(10000);
    EXPECT_EQ(lamp.blockLightEffect, nullptr) << "dropped 50 s after last seen";
    EXPECT_TRUE(lights->tilesEffects().empty());

    // A lamp 16 columns left of the screen sits in the rectangle but outside the scan range.
    world.tileAt(100 - 16, 255).setBlockId(torch.id);
    lights->update(16);
    EXPECT_EQ(world.tileAt(100 - 16, 255).blockLightEffect, nullptr);
    EXPECT_EQ(records(), 0);
}

TEST_F(LightManagerTest, OwnersReachATilesCachedLightAndForgetIt) {
    Tile& lamp = world.tileAt(305, 255);
    lamp.setBlockId(torch.id);
    // No update has run yet: asking is enough to create the clone, which keeps the prototype's
    // type, so the cast succeeds.
    auto* fire = dynamic_cast<FireLightEffect*>(lights->getTileLightEffect(305, 255));
    ASSERT_NE(fire, nullptr);
    fire->setFire();
    EXPECT_EQ(lights->getTileLightEffect(305, 255), fire) << "the same light until it is dropped";
    lights->update(16);
    EXPECT_NEAR(fire->lightness, 0.06, 1e-12) << "stepped once per pass while scanned";

    world.tileAt(306, 255).setBlockId(stone.id);
    EXPECT_EQ(lights->getTileLightEffect(306, 255), nullptr) << "a block without light is refused";
    // A tile outside the world gives null as well.
    EXPECT_EQ(lights->getTileLightEffect(-1, 255), nullptr);

    lights->removeTileLightEffect(lamp);
    EXPECT_EQ(lamp.blockLightEffect, nullptr);
    EXPECT_TRUE(lights->tilesEffects().empty());

    // Asking again makes a new light on the tile, so that clear has one to drop.
    lights->getTileLightEffect(305, 255);
    lights->clear();
    EXPECT_EQ(lamp.blockLightEffect, nullptr) << "no tile keeps a light the manager dropped";
}

TEST_F(LightManagerTest, AHeldLightLeavesWithItsHolderAndOutlivesAClear) {
    FireLightEffect* light = nullptr;
    {
        LightRegistration<FireLightEffect> held;
        light = held.attach(std::make_shared<FireLightEffect>(8, WHITE, 0.5));
        ASSERT_EQ(lights->effects.size(), 1u);
        lights->clear();
        EXPECT_EQ(held.get(), light) << "still its holder's";
        // The manager has let go of the light, but the holder still owns it and may use it.
        held->setPosition(1, 1);
        // A second attach replaces the held light, and just the new one is registered.
        held.attach(std::make_shared<FireLightEffect>(8, WHITE, 0.5));
        EXPECT_EQ(lights->effects.size(), 1u);
    }
    EXPECT_TRUE(lights->effects.empty()) << "gone with its holder";
    // With no manager there is nothing to register with, so attach returns null instead of the
    // light.
    Context::provideLighting(nullptr);
    LightRegistration<LightEffect> none;
    EXPECT_EQ(none.attach(std::make_shared<LightEffect>(5, WHITE, 1)), nullptr);
    Context::provideLighting(&*lights);
}

TEST_F(LightManagerTest, NightFallsOnTheOpenAndMagmaGlowsInTheDark) {
    // A slab of stone from row 262 down with one pocket of magma in it. The open tiles above see
    // the sky, and the deep ones get neither sky nor magma light.
    for (int x = 280; x < 330; ++x)
        for (int y = 262; y < 290; ++y) world.tileAt(x, y).setBlockId(stone.id);
    world.tileAt(300, 265).setBlockId(0);
    world.tileAt(300, 265).setLiquidId(Liquids::MAGMA_ID), world.tileAt(300, 265).setLiquidState(7);
    lights->update(16);
    EXPECT_EQ(lights->getLight(300, 252), 0xFFFFFFFFu) << "noon";
    EXPECT_EQ(lights->getLight(310, 269), 0xFF000000u) << "deep rock is black, not unlit";
    const uint32_t glow = lights->getLight(300, 266);
    // Compares the red byte with the blue one; the magma colour set for these tests has full red
    // and no blue.
    EXPECT_GT(glow >> 16 & 0xFF, glow & 0xFF) << "magma is orange";
    lights->naturalLightness = 0.1;
    lights->update(16);
    // 0.1 * 255 is 25.5, cut to 25, which is 0x19 in all three channels.
    EXPECT_EQ(lights->getLight(300, 252), 0xFF191919u) << "midnight";
}

}  // namespace
}  // namespace tessaly
