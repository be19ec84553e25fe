/*
 * Builds the whole in-play display with makeHud() and checks the overlays that share it: where
 * they stand, when they are made and dropped, and how clicks reach them. Positions follow the
 * scale that HudScale gives for the stage size, and most panels do not exist until the first call
 * that needs them. The last test puts the notices on together, reads the drawn pixels, and saves
 * pictures of the stage with the notices in and gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KazruScreen.h"
#include "Text.h"
#include "assets/Images.h"
#include "tutorial/TutorialQuestItem.h"
#include "ui/game/BuffViewerUI.h"
#include "ui/game/CompletePanelUI.h"
#include "ui/game/FastPanelUI.h"
#include "ui/game/GameControlsUI.h"
#include "ui/game/HudScale.h"
#include "ui/game/HudTestSupport.h"
#include "ui/game/InfoPanelsUI.h"
#include "ui/game/TutorialQuestPanelUI.h"
#include "ui/game/WarehouseInfoPanelUI.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "worlds/Buff.h"

namespace tessaly {
namespace {

// The overlays as the game screen holds them: the buff column, the task panel and its button,
// the warehouse notice, the toasts and the touch controls.
class GameScreenOverlaysTest : public test::HudFixture {
protected:
    // Bounds are taken in stage coordinates, so the result can be passed straight to click() at
    // whatever scale the object is drawn.
    Point centreOf(const platform::display::DisplayObject& o) {
        auto r = o.getBounds(&stage);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(GameScreenOverlaysTest, TheBuffColumnStandsUnderThePlayersPanelAtTheDisplaysScale) {
    for (auto [w, h] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        auto& screen = makeHud(w, h);
        const int s = HudScale::of(w, h);
        // The first and the last checked place pin both the start of the column and its step. At a
        // scale of 2, place 9 would stand at 160 + 486 = 646.
        for (int i : {0, 9}) {
            EXPECT_EQ(screen.buffViewer(i).index, i);
            EXPECT_EQ(screen.buffViewer(i).x(), 3 * s);
            EXPECT_EQ(screen.buffViewer(i).y(), 80 * s + 27 * s * i);
            EXPECT_EQ(screen.buffViewer(i).scaleX(), s);
            EXPECT_EQ(screen.buffViewer(i).toolTipDirection(), UI::RIGHT_TOOLTIP_DIRECTION);
        }
        const auto panel = screen.topPanel().playerInfo().getBounds(&stage);
        EXPECT_GE(screen.buffViewer(0).y(), panel.bottom() + 15 * s) << "clear of the oxygen bar";
        // The loop makes another display for the next size, so this one has to be gone first.
        hud->dispose();
    }
}

TEST_F(GameScreenOverlaysTest, AReleaseOverABuffCancelsItButNeverADebuff) {
    auto& screen = makeHud();
    player.addBuff(*Buff::healing, 30);
    player.addBuff(*Buff::gills, 30);
    frame();
    click(centreOf(screen.buffViewer(0)).x, centreOf(screen.buffViewer(0)).y);
    // Healing stays, so it keeps place 0 and gills is still in place 1 for the next click.
    EXPECT_TRUE(player.hasBuff(*Buff::healing));
    click(centreOf(screen.buffViewer(1)).x, centreOf(screen.buffViewer(1)).y);
    EXPECT_FALSE(player.hasBuff(*Buff::gills));
    // Place 0 still holds healing, so the press is stopped even over a buff that a click cannot
    // remove.
    EXPECT_TRUE(pressStopped(centreOf(screen.buffViewer(0)))) << "a press on a buff never reaches the game";
}

TEST_F(GameScreenOverlaysTest, TheTaskPanelIsMadeBeneathTheDisplayAndItsButtonFoldsAndUnfoldsIt) {
    auto& screen = makeHud();
    // The panel is made by the first showTutorialQuest(), so callers have to expect null before
    // that.
    EXPECT_EQ(screen.tutorialQuestPanel(), nullptr);
    auto item = std::make_shared<TutorialQuestItem>(TutorialQuestItem{Item::WORKBENCH, 0, 1});
    screen.showTutorialQuest("Craft a workbench", nullptr, {item});
    TutorialQuestPanelUI* panel = screen.tutorialQuestPanel();
    ASSERT_NE(panel, nullptr);
    // Index 0 is the bottom of the display's children, so the panel slides out from under the
    // button instead of over it.
    EXPECT_EQ(screen.getChildIndex(panel), 0);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->itemViewer(0).visible());
    // Folded, its origin is on the right edge of the 800 pixel stage.
    EXPECT_EQ(panel->x(), 800);
    const ButtonUI& button = screen.tutorialQuestButton();
    // The panel is centred on a point 29 pixels of unscaled art below the button's top, so the
    // scale applies to the 29 as well.
    EXPECT_EQ(panel->y(), int(button.y() + 29 * button.scaleY() - panel->height() / 2));
    // A new task makes the panel visible but leaves it folded; shown() tells whether it is
    // unfolded.
    EXPECT_FALSE(panel->shown());
    click(centreOf(button).x, centreOf(button).y);
    EXPECT_TRUE(panel->shown());
    click(centreOf(button).x, centreOf(button).y);
    EXPECT_FALSE(panel->shown());
    screen.showTutorialQuest("Save", &Images::get(Images::TUTORIAL_TASKS_ICONS, std::string_view("tutor_save")).image(), {});
    EXPECT_EQ(screen.tutorialQuestPanel(), panel) << "one panel for every step";
    // The second step has no items, so the viewer filled by the workbench step has to be hidden
    // when the panel is used again.
    EXPECT_FALSE(panel->itemViewer(0).visible());
    screen.hideTutorialQuest();
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(button.visible());
}

TEST_F(GameScreenOverlaysTest, TheWarehouseNoticeLivesWhileTheButtonShowsAndSlidesOutFromUnderIt) {
    auto& screen = makeHud();
    screen.showWarehouseNotification("New items have arrived in your warehouse!");
    WarehouseInfoPanelUI* panel = screen.warehouseInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(screen.getChildIndex(panel), 0);
    const ButtonUI& button = screen.warehouseButton();
    EXPECT_EQ(panel->x(), 800) << "its origin on the stage's right edge";
    // Gives the slide time to finish, as the bounds below are those of the resting place.
    run(320);
    // In: its text wholly left of the button, on the stage.
    auto text = panel->textLabel().getBounds(&stage);
    EXPECT_LE(text.right(), button.x());
    EXPECT_GE(text.x, 0);
    screen.hideWarehouseInfo();
    // Hiding drops the panel rather than folding it, so the pointer taken above must not be used
    // from here on.
    EXPECT_EQ(screen.warehouseInfoPanel(), nullptr);
    screen.showWarehouseInfo();
    EXPECT_NE(screen.warehouseInfoPanel(), nullptr) << "a later non-empty warehouse gets a new panel";
}

TEST_F(GameScreenOverlaysTest, TheToastPanelKeepsTheHeightItWasMadeAt) {
    auto& screen = makeHud();
    screen.showComplete("Level up", "You reached level 2!", &Images::LEVELUP.image());
    ASSERT_NE(screen.completePanel(), nullptr);
    // The height is 400, taken from the 640 pixel stage at the first toast. On the later 768 pixel
    // stage the same sum would give 528.
    EXPECT_EQ(screen.completePanel()->y(), 640 - 240);
    stage.setSize(1024, 768);
    frame();
    screen.showComplete("Quest complete", "Growing Stronger", &Images::QUEST.image());
    EXPECT_EQ(screen.completePanel()->y(), 640 - 240);
    // Just one frame has passed, so the first toast is still on show and counts along with the new
    // one.
    EXPECT_EQ(screen.completePanel()->queued(), 2u);
}

TEST_F(GameScreenOverlaysTest, WithoutATouchScreenTheTouchControlsStayHidden) {
    auto& screen = makeHud();
    EXPECT_FALSE(screen.gameControls().visible());
    // The controls are still made and attached to the display, so gameControls() can be called
    // with no touch screen present.
    EXPECT_EQ(screen.gameControls().parent(), &screen);
}

// The display in play with a task, a warehouse notice and counted stacks in the hotbar, at the
// smallest scale and a larger one: every text readable against what it is written on, the
// notices' texts clear of their buttons, the hotbar's counts inside their slots' frames, and
// nothing of a notice left on the stage once it has gone.
TEST_F(GameScreenOverlaysTest, TheNoticesAndCountsStandClearOfButtonsAndFramesAndReadAgainstTheirGround) {
    for (auto [w, h] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        // The static screen size is set before anything is created, so that what reads it agrees
        // with the size given to makeHud().
        KazruScreen::WIDTH = w, KazruScreen::HEIGHT = h;
        auto sky = UI::create<UI>(app.get());
        // A plain ground of known colour. Its red, 0x7F, is 128 away from white, well beyond the
        // tolerance of 40 used below, so sky pixels are not taken for digits.
        sky->graphics().beginFill(0x7FB2E8);
        sky->graphics().drawRect(0, 0, w, h);
        auto& screen = makeHud(w, h);
        const int s = HudScale::of(w, h);
        // Three digits in slot 0 and two in slot 2, the same slots measured below, so both a wide
        // and a narrow count are tried.
        inventory.items[0] = stack(Item::DIRT, 200);
        inventory.items[2] = stack(Item::WOOD, 36);
        auto item = std::make_shared<TutorialQuestItem>(TutorialQuestItem{Item::WORKBENCH, 0, 1});
        screen.showTutorialQuest(Text::getValue("tutor_craft_workbench"), nullptr, {item});
        // The task panel starts folded and needs this click, whereas the warehouse notice and the
        // toast slide in without one.
        click(centreOf(screen.tutorialQuestButton()).x, centreOf(screen.tutorialQuestButton()).y);
        screen.showWarehouseNotification(Text::getValue("warehouse_has_new_item"));
        player.addBuff(*Buff::gills, 150);
        screen.showSavingText(Text::getValue("ui_lbl_autosaving"));
        screen.showComplete(Text::getValue("ui_lbl_level_up"), Text::getValue("achiev_levelup", 2), &Images::LEVELUP.image());
        // Past the slides, so that the texts are measured and drawn at rest.
        run(400);
        const auto portrait = centreOf(screen.topPanel().playerInfo());
        move(portrait.x, portrait.y);  // the health in numbers
        frame();
        test::scene::savePicture(stage, "hud_notices_" + std::to_string(w) + ".png");

        // The texts on the display's own panels; the buff times and the saving caption are
        // written straight over the world, with only an outline of their own.
        int read = 0;
        for (const UI* part : {(const UI*)&screen.topPanel(), (const UI*)screen.tutorialQuestPanel(),
                               (const UI*)screen.warehouseInfoPanel(), (const UI*)screen.completePanel()})
            read += test::dialogs::expectTextsReadable(stage, *part);
        // A lower bound on the texts found: with none to examine, the loop above would pass
        // without having checked anything.
        EXPECT_GE(read, 7);
        const auto task = screen.tutorialQuestPanel()->textLabel().getBounds(&stage);
        EXPECT_LE(task.right(), screen.tutorialQuestButton().x()) << "the task runs under its button";
        EXPECT_GE(task.x, 0);
        const auto notice = screen.warehouseInfoPanel()->textLabel().getBounds(&stage);
        EXPECT_LE(notice.right(), screen.warehouseButton().x());
        for (int i : {0, 2}) {
            SCOPED_TRACE(i);
            // The count's white within the frame's inner edge, four pixels of art in, and bold
            // enough to be read at a glance: a dozen pixels of white to a digit at scale 1.
            auto& viewer = screen.topPanel().fastPanel().slot(i);
            const int digits = int(viewer.countLabel().text().size());
            const auto slot = viewer.getBounds(&stage);
            // The extremes start reversed, so the first white pixel sets all four. A bottom still
            // at -1 means that none was found.
            int top = h, bottom = -1, left = w, right = -1, ink = 0;
            // The search goes 8 * s past the slot on the right and below, so a count that spills
            // over the frame is found and fails the limits instead of being cut out of sight.
            for (int y = int(slot.y); y < int(slot.bottom()) + 8 * s; ++y)
                for (int x = int(slot.x); x < int(slot.right()) + 8 * s; ++x)
                    if (test::scene::near(stage.pixel(x, y), 0xFFFFFF, 40)) {
                        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
                        ++ink;
                    }
            ASSERT_GE(bottom, 0) << "no count drawn";
            EXPECT_LT(right, slot.right() - 4 * s);
            EXPECT_LT(bottom, slot.bottom() - 4 * s);
            EXPECT_GT(left, slot.x + 4 * s);
            // Both rows are included, hence the 1: a count drawn from row 30 to row 37 is 8 pixels
            // high.
            EXPECT_GE(bottom - top + 1, 8 * s);
            // The area grows with the square of the scale: "200" needs 36 white pixels at scale 1
            // and 144 at scale 2.
            EXPECT_GE(ink, 12 * digits * s * s) << "too thin to read at a glance";
        }

        // Both notices gone: nothing of them on the stage.
        click(centreOf(screen.tutorialQuestButton()).x, centreOf(screen.tutorialQuestButton()).y);
        run(6000);
        test::scene::savePicture(stage, "hud_notices_gone_" + std::to_string(w) + ".png");
        // The left edge at or beyond the stage's width means that no part of the panel is left in
        // view.
        EXPECT_GE(screen.tutorialQuestPanel()->contentPanel().getBounds(&stage).x, w);
        EXPECT_GE(screen.warehouseInfoPanel()->contentPanel().getBounds(&stage).x, w);
        hud->dispose();
        sky->dispose();
    }
}

}  // namespace
}  // namespace tessaly
