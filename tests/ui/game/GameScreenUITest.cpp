/*
 * Checks the in-game display as a whole: the layout of its band, strip and notice column, and its
 * answers to pointer, wheel and time. A test usually builds the display with makeHud(), changes
 * the stage, the controller, the player or the view's statics, and reads positions, texts or
 * pixels back. The selected slot is held by the controller and the hotbar takes it over on the
 * next frame, so the two are checked separately. Layout rests on two sizes that can differ for a
 * while: the stage's size and the view's width in KazruScreen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/ExperienceBarUI.h"
#include "ui/game/FastPanelUI.h"
#include "ui/game/HudScale.h"
#include "ui/game/InfoPanelsUI.h"
#include "ui/game/LightingIconUI.h"
#include "ui/game/HudTestSupport.h"
#include "ui/SceneChecks.h"

namespace tessaly {
namespace {

using test::HudFixture;

// The two side panels take 205 each and the hotbar 2 * 179, together 768 at scale 1. So 1536 is
// the first width for scale 2 and 2304 the first for 3, while 3840 stays at 3 although five times
// 768 would fit. The height counts too: 2400 x 600 is wide enough for 3 but gets 1.
TEST(HudScale, WholeNumbersThatKeepTheBandSideBySide) {
    struct Case {
        int w, h, scale;
    } cases[] = {{800, 640, 1}, {801, 640, 1}, {1280, 720, 1}, {1536, 864, 2}, {1920, 1080, 2},
                 {2304, 1080, 3}, {3840, 2160, 3}, {2400, 600, 1}};
    for (const auto& c : cases) EXPECT_EQ(HudScale::of(c.w, c.h), c.scale) << c.w << " x " << c.h;
}

class GameScreenUITest : public HudFixture {};

// The band and the strip at the stage's scale, the middle pieces on the view's half width.
TEST_F(GameScreenUITest, TheBandAndTheStripFollowTheStageAndTheViewsHalfWidth) {
    for (auto [w, h] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        KazruScreen::WIDTH = w;  // as the view takes the published size on its next step
        auto& screen = makeHud(w, h);
        TopPanelUI& top = screen.topPanel();
        const int s = HudScale::of(w, h);
        EXPECT_EQ(KazruScreen::widthStage, w) << "the band publishes the stage's size";
        EXPECT_EQ(KazruScreen::heightStage, h);
        EXPECT_EQ(top.scaleFactor(), s);
        EXPECT_EQ(top.playerInfo().scaleX(), s);
        EXPECT_EQ(top.fastPanel().scaleY(), s);
        EXPECT_EQ(top.height(), 110 * s);
        // With w = 1920 and s = 2, c is 960: the experience bar starts at 960 - 402 = 558, the
        // hotbar at 960 - 358 = 602 and the creature panel at 1920 - 410 = 1510.
        const double c = w * 0.5;
        EXPECT_EQ(top.creatureInfo().x(), w - 205 * s);
        EXPECT_EQ(top.experienceBar().x(), std::floor(c - 201 * s));
        EXPECT_EQ(top.experienceBar().y(), 10 * s);
        EXPECT_EQ(top.fastPanel().x(), std::floor(c - 179 * s));
        EXPECT_EQ(top.fastPanel().y(), 65 * s);
        EXPECT_EQ(top.deltaXpanelTop(), int(c - 400 * s));
        // Side by side: the hotbar between the two panels.
        EXPECT_LE(top.playerInfo().x() + 205 * s, top.fastPanel().x());
        EXPECT_LE(top.fastPanel().x() + FastPanelUI::WIDTH * s, top.creatureInfo().x());

        auto& strip = bottom();
        EXPECT_EQ(strip.height(), 28 * s);
        EXPECT_EQ(strip.y(), h - 28 * s);
        // The distances from the right edge are plain stage pixels, not multiplied by s, although
        // the buttons themselves are scaled. At 800 the three stand at 650, 500 and 350.
        EXPECT_EQ(strip.soundButton().x(), w - 150);
        EXPECT_EQ(strip.languageButton().x(), w - 300);
        EXPECT_EQ(strip.zoomButton().x(), w - 450);
        EXPECT_EQ(strip.soundButton().scaleX(), s);
        EXPECT_EQ(strip.saveButton().scaleX(), s);
        // Every button of the strip on the stage, the large ones in their wells.
        for (UI* b : {(UI*)&strip.soundButton(), (UI*)&strip.languageButton(), (UI*)&strip.zoomButton(),
                      (UI*)&strip.lobbyButton(), (UI*)&strip.saveButton(), (UI*)&strip.inventoryButton()}) {
            // Bounds are taken in the stage's coordinates, so the strip's offset and the scale are
            // already in them.
            auto r = b->getBounds(&stage);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.right(), w);
            EXPECT_LE(r.bottom(), h);
        }
        // The cut to a whole number comes after the scaling: 42.5 gives 42 at scale 1, but 85 at
        // scale 2, not 84.
        EXPECT_EQ(strip.saveButton().x(), int((41 + 1.5) * s));
        test::scene::savePicture(stage, "hud-" + std::to_string(w) + ".png");
        // SetUp and TearDown run once for the test, not once a round, so the loop clears the
        // display and the statics itself before the next size.
        hud->dispose();
        KazruScreen::resetStatics();
    }
}

TEST_F(GameScreenUITest, TheMiddleCentresOnTheViewsWidthTimesItsZoom) {
    auto& screen = makeHud();
    TopPanelUI& top = screen.topPanel();
    KazruScreen::WIDTH = 533;  // 800 at zoom 1.5
    KazruScreen::currentZoom = 1.5;
    // Called directly, without a frame, so that only the repositioning is under test.
    top.updatePositions();
    const double c = 533 * 1.5 * 0.5;  // 399.75
    EXPECT_EQ(top.experienceBar().x(), std::floor(c - 201));
    EXPECT_EQ(top.fastPanel().x(), std::floor(c - 179));
    // The cast cuts towards zero where the two lines above round down: 399.75 - 400 = -0.25 gives
    // 0, while floor would give -1. The hotbar's 220.75 becomes 220.
    EXPECT_EQ(top.deltaXpanelTop(), int(c - 400));
}

// A resize lays the band out on the old half width; the view's next step brings the new one.
TEST_F(GameScreenUITest, AfterAResizeTheMiddleIsCentredOnceTheViewHasTakenTheNewSize) {
    makeHud();
    KazruScreen view;
    // The context holds a plain pointer to a local object, so it has to be cleared before the test
    // returns.
    Context::provideScreen(&view);
    stage.setSize(1920, 1080);
    frame();
    TopPanelUI& top = hud->topPanel();
    EXPECT_EQ(KazruScreen::widthStage, 1920);
    // The scale is already that of the new stage, 2, but the centre is still half of 800: 400 -
    // 358 = 42.
    EXPECT_EQ(top.fastPanel().x(), std::floor(400 - 179 * 2.0)) << "still the old half width";
    EXPECT_EQ(bottom().y(), 1080 - 56) << "the strip follows at once";
    // No frame() follows, so the update itself has to move the middle pieces, from 42 to 960 - 358
    // = 602.
    view.update();
    EXPECT_EQ(top.fastPanel().x(), std::floor(960 - 179 * 2.0));
    EXPECT_EQ(top.creatureInfo().x(), 1920 - 410);
    Context::provideScreen(nullptr);
}

TEST_F(GameScreenUITest, TheWellsAreTheRightPartOfTheStripForThreeButtons) {
    makeHud();
    const auto& wells = bottom().buttonsPanelImage();
    // The pointer is dereferenced below, so a missing picture has to end the test here.
    ASSERT_TRUE(wells);
    EXPECT_EQ(wells->width(), 246 - 3 * 41);
    EXPECT_EQ(wells->height(), 28);
    auto strip = UIBitmaps::of(Images::PANEL_BOTTOM);
    // With three wells of 41 pixels, 123 is both the width of the cut and its offset in the
    // strip's picture. The samples are the first column, the last one of the first well and the
    // last of all, each in the top, a middle and the bottom row.
    for (int x : {0, 40, 122})
        for (int y : {0, 14, 27}) EXPECT_EQ(wells->getPixel32(x, y), strip->getPixel32(123 + x, y)) << x << ", " << y;
}

// The slots run from 0 to 8 and only the sign of the delta counts: -3 from slot 5 goes to 4, not
// 2. A delta of 0 leaves the selection alone.
TEST_F(GameScreenUITest, TheWheelStepsThroughTheHotbarAroundItsEnds) {
    makeHud();
    struct Case {
        int from, delta, to;
    } cases[] = {{0, 1, 1}, {8, 1, 0}, {0, -1, 8}, {5, -3, 4}, {5, 0, 5}};
    for (const auto& c : cases) {
        controller.selectedItemIndex = c.from;
        wheel(c.delta);
        EXPECT_EQ(controller.selectedItemIndex, c.to) << c.from << " by " << c.delta;
    }
    // These steps go on from the last row of the table, which leaves slot 5 selected. Another last
    // row would change the 6 expected below.
    hud->setVisible(false);
    wheel(1);
    EXPECT_EQ(controller.selectedItemIndex, 6) << "a hidden display still takes the wheel";
    hud->setActive(false);
    wheel(1);
    EXPECT_EQ(controller.selectedItemIndex, 6) << "a paused one does not";
}

TEST_F(GameScreenUITest, TheHotbarShowsTheSelectionAndAReleaseOverASlotSelectsIt) {
    makeHud();
    FastPanelUI& bar = hud->topPanel().fastPanel();
    EXPECT_EQ(bar.selectedItemIndex(), 0);
    controller.selectedItemIndex = 5;  // a number key, through the controller
    // The controller is changed behind the hotbar's back; the frame is what makes the bar pick the
    // new index up.
    frame();
    EXPECT_EQ(bar.selectedItemIndex(), 5);
    // A press that began beside the hotbar, released over slot 3.
    press(400, 320);
    auto p = centreOf(bar.slot(3));
    // The pointer has to be moved onto the slot before the button goes up there. The lambda hands
    // back whether the display stopped the release.
    const bool releaseStopped = [&] {
        move(p.x, p.y);
        return pointer(platform::PointerKind::LEFT_UP, p.x, p.y);
    }();
    EXPECT_EQ(controller.selectedItemIndex, 3);
    EXPECT_FALSE(releaseStopped) << "the release also reaches the game";
    click(centreOf(bar.slot(7)).x, centreOf(bar.slot(7)).y);
    // The click changes the controller at once; the bar's own index is read only after the frame
    // below.
    EXPECT_EQ(controller.selectedItemIndex, 7);
    frame();
    EXPECT_EQ(bar.selectedItemIndex(), 7);
}

// Each point is found from the widget it is about; the stage holds only this display.
TEST_F(GameScreenUITest, APressOnTheDisplayNeverReachesTheGameButOneBesideItDoes) {
    makeHud();
    TopPanelUI& top = hud->topPanel();
    auto& strip = bottom();
    struct Case {
        const char* what;
        Point at;
        bool stopped;
    } cases[] = {
        {"a hotbar slot", centreOf(top.fastPanel().slot(4)), true},
        {"the experience bar", centreOf(top.experienceBar()), true},
        {"the player's panel", centreOf(top.playerInfo()), true},
        {"the band's art", {400, 104}, true},
        {"beside the band's art, under the player's panel", {100, 90}, false},
        {"the save button", centreOf(strip.saveButton()), true},
        {"the sound button", centreOf(strip.soundButton()), true},
        {"the traveller's book", centreOf(hud->bookTravelerButton()), true},
        {"the bare strip", {strip.zoomButton().x() - 40, strip.y() + strip.height() / 2}, false},
        {"the middle of the view", {400, 320}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(pressStopped(c.at), c.stopped) << c.what;
    // The same slot stopped the press in the first row of the table, so the difference comes from
    // the display being inactive.
    hud->setActive(false);
    EXPECT_FALSE(pressStopped(centreOf(top.fastPanel().slot(4)))) << "a paused display routes nothing";
}

// Notices stack upwards above the traveller's book, which alone earns no glow. The glow sits 29
// right of and below the marked button's corner, half of the 58 that separates neighbours in the
// column.
TEST_F(GameScreenUITest, TheGlowMarksTheTopmostNoticeAndTheColumnStaysOnTheStage) {
    auto& screen = makeHud();
    LightingIconUI& glow = screen.notifyLighting();
    EXPECT_TRUE(screen.notifyPanel().visible());
    EXPECT_TRUE(screen.bookTravelerButton().visible());
    EXPECT_FALSE(glow.visible()) << "nothing to mark";
    screen.showWarehouseInfo();
    EXPECT_TRUE(glow.visible());
    EXPECT_EQ(glow.y(), screen.warehouseButton().y() + 29);
    screen.showTutorialQuest("Dig", nullptr, {});
    screen.showRewards();
    // Shown twice on purpose: the single hideRewards() below must be enough, so repeated calls are
    // not counted.
    screen.showRewards();
    EXPECT_EQ(glow.x(), screen.rewardButton().x() + 29);
    EXPECT_EQ(glow.y(), screen.rewardButton().y() + 29);
    // Listed from the bottom up, so y has to shrink by at least 58 from one entry to the next.
    std::vector<ButtonUI*> column = {&screen.bookTravelerButton(), &screen.warehouseButton(),
                                     &screen.tutorialQuestButton(), &screen.rewardButton()};
    for (size_t i = 0; i + 1 < column.size(); ++i)
        EXPECT_GE(column[i]->y(), column[i + 1]->y() + 58) << "each above the one before";
    for (auto* b : column) {
        auto r = b->getBounds(&stage);
        EXPECT_GE(r.y, hud->topPanel().height()) << "clear of the band";
        EXPECT_LE(r.bottom(), bottom().y());
        EXPECT_LE(r.right(), 800);
    }
    screen.hideRewards();
    screen.hideTutorialQuest();
    screen.hideWarehouseInfo();
    EXPECT_FALSE(glow.visible());
}

// The caption starts with three dots and then goes on to one, two, three and one again.
// savingText() gives the bare caption without dots.
TEST_F(GameScreenUITest, TheSavingCaptionCyclesItsDotsEveryHalfSecondUntilHidden) {
    auto& screen = makeHud();
    screen.showSavingText("Autosaving");
    std::vector<std::string> seen = {screen.savingLabel().text()};
    for (int i = 0; i < 4; ++i) {
        wait(500);
        seen.push_back(screen.savingLabel().text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Autosaving...", "Autosaving.", "Autosaving..", "Autosaving...",
                                              "Autosaving."}));
    EXPECT_EQ(screen.savingText(), "Autosaving");
    screen.hideSavingText();
    // Two more steps would fit into this time. The label keeping its single dot shows that the
    // cycle stopped and the text was not merely hidden.
    wait(1000);
    EXPECT_EQ(screen.savingLabel().text(), "Autosaving.");
    EXPECT_FALSE(screen.savingLabel().visible());
    EXPECT_EQ(screen.savingText(), "");
}

TEST_F(GameScreenUITest, TheLanguageButtonCyclesTheSevenWithoutStoringAndTheSoundButtonStores) {
    makeHud();
    auto& strip = bottom();
    app->_choosedLanguage = "en";
    for (int i = 0; i < 7; ++i) clickOn(strip.languageButton());
    // Entries 0 and 5 are read below, so a wrong count has to end the test first.
    ASSERT_EQ(app->languageChanges.size(), 7u);
    EXPECT_EQ(app->languageChanges[0].first, "ru");
    EXPECT_EQ(app->languageChanges[5].first, "zh");
    EXPECT_EQ(app->_choosedLanguage, "en");
    // Each entry pairs a language code with the flag that asks for the choice to be stored.
    for (auto& [code, store] : app->languageChanges) EXPECT_FALSE(store) << code;
    useLanguage("en");
    EXPECT_TRUE(strip.soundButton().selected());
    clickOn(strip.soundButton());
    EXPECT_EQ(app->soundSettings, std::vector<bool>{false});
    EXPECT_FALSE(strip.soundButton().selected());
}

// The wide stage in the two scripts that differ most from English, the player hurt and under
// water and hovered, a reward waiting: every text in its box, every part on the stage.
TEST_F(GameScreenUITest, AWideDisplayInRussianAndThaiKeepsEveryTextInItsBox) {
    player.health = 34;
    player.maxOxygen = 20;
    player.oxygen = 8;
    inventory.items[0] = stack(Item::DIRT, 42);
    inventory.items[3] = worn(Item::LEATHER_HELMET);
    for (const char* code : {"ru", "ti"}) {
        SCOPED_TRACE(code);
        // The language is set before the display is built, so its texts are made in that language
        // from the start.
        useLanguage(code);
        KazruScreen::WIDTH = 1920;
        auto& screen = makeHud(1920, 1080);
        screen.showRewards();
        PlayerInfoUI& panel = screen.topPanel().playerInfo();
        auto at = centreOf(panel);
        // The health numbers are shown only under the pointer, and their text is one of the four
        // counted below.
        move(at.x, at.y);
        frame();
        EXPECT_TRUE(panel.healthLabel().visible());
        test::scene::savePicture(stage, std::string("hud-1920-") + code + ".png");
        EXPECT_GE(test::scene::expectTextsShown(stage, screen), 4) << "name, level, health and a count";
        // The casts give the list one element type, which the loop needs for widgets of different
        // classes.
        for (UI* part : {(UI*)&panel, (UI*)&screen.topPanel().fastPanel(), (UI*)&screen.topPanel().experienceBar(),
                         (UI*)screen.bottomPanel(), (UI*)&screen.rewardButton(), (UI*)&screen.bookTravelerButton()})
            test::scene::expectOnStage(stage, *part);
        hud->dispose();
        KazruScreen::resetStatics();
    }
    useLanguage("en");
}

TEST_F(GameScreenUITest, TheTutorialFindsTheSaveAndInventoryButtons) {
    makeHud();
    std::map<std::string, UI*> elements;
    hud->setElementsForTutorial(elements);
    // at() throws when a name is absent, so a button that was not registered fails the test too.
    EXPECT_EQ(elements.at("saveButton"), &bottom().saveButton());
    EXPECT_EQ(elements.at("inventoryButton"), &bottom().inventoryButton());
}

}  // namespace
}  // namespace tessaly
