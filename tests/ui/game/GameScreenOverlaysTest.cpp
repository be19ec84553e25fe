#include <gtest/gtest.h>

#include "assets/Images.h"
#include "tutorial/TutorialQuestItem.h"
#include "ui/game/BuffViewerUI.h"
#include "ui/game/CompletePanelUI.h"
#include "ui/game/GameControlsUI.h"
#include "ui/game/HudScale.h"
#include "ui/game/HudTestSupport.h"
#include "ui/game/InfoPanelsUI.h"
#include "ui/game/TutorialQuestPanelUI.h"
#include "ui/game/WarehouseInfoPanelUI.h"
#include "worlds/Buff.h"

namespace tessaly {
namespace {

// The overlays as the game screen holds them: the buff column, the task panel and its button,
// the warehouse notice, the toasts and the touch controls.
class GameScreenOverlaysTest : public test::HudFixture {
protected:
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
        for (int i : {0, 9}) {
            EXPECT_EQ(screen.buffViewer(i).index, i);
            EXPECT_EQ(screen.buffViewer(i).x(), 3 * s);
            EXPECT_EQ(screen.buffViewer(i).y(), 80 * s + 27 * s * i);
            EXPECT_EQ(screen.buffViewer(i).scaleX(), s);
            EXPECT_EQ(screen.buffViewer(i).toolTipDirection(), UI::RIGHT_TOOLTIP_DIRECTION);
        }
        const auto panel = screen.topPanel().playerInfo().getBounds(&stage);
        EXPECT_GE(screen.buffViewer(0).y(), panel.bottom() + 15 * s) << "clear of the oxygen bar";
        hud->dispose();
    }
}

TEST_F(GameScreenOverlaysTest, AReleaseOverABuffCancelsItButNeverADebuff) {
    auto& screen = makeHud();
    player.addBuff(*Buff::healing, 30);
    player.addBuff(*Buff::gills, 30);
    frame();
    click(centreOf(screen.buffViewer(0)).x, centreOf(screen.buffViewer(0)).y);
    EXPECT_TRUE(player.hasBuff(*Buff::healing));
    click(centreOf(screen.buffViewer(1)).x, centreOf(screen.buffViewer(1)).y);
    EXPECT_FALSE(player.hasBuff(*Buff::gills));
    EXPECT_TRUE(pressStopped(centreOf(screen.buffViewer(0)))) << "a press on a buff never reaches the game";
}

TEST_F(GameScreenOverlaysTest, TheTaskPanelIsMadeBeneathTheDisplayAndItsButtonFoldsAndUnfoldsIt) {
    auto& screen = makeHud();
    EXPECT_EQ(screen.tutorialQuestPanel(), nullptr);
    auto item = std::make_shared<TutorialQuestItem>(TutorialQuestItem{Item::WORKBENCH, 0, 1});
    screen.showTutorialQuest("Craft a workbench", nullptr, {item});
    TutorialQuestPanelUI* panel = screen.tutorialQuestPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(screen.getChildIndex(panel), 0);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->itemViewer(0).visible());
    EXPECT_EQ(panel->x(), 800);
    const ButtonUI& button = screen.tutorialQuestButton();
    EXPECT_EQ(panel->y(), int(button.y() + 29 * button.scaleY() - panel->height() / 2));
    EXPECT_FALSE(panel->shown());
    click(centreOf(button).x, centreOf(button).y);
    EXPECT_TRUE(panel->shown());
    click(centreOf(button).x, centreOf(button).y);
    EXPECT_FALSE(panel->shown());
    screen.showTutorialQuest("Save", &Images::get(Images::TUTORIAL_TASKS_ICONS, std::string_view("tutor_save")).image(), {});
    EXPECT_EQ(screen.tutorialQuestPanel(), panel) << "one panel for every step";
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
    EXPECT_EQ(panel->x(), int(button.x() + 8));
    run(320);
    // In: its text wholly left of the button, on the stage.
    auto text = panel->textLabel().getBounds(&stage);
    EXPECT_LE(text.right(), button.x());
    EXPECT_GE(text.x, 0);
    screen.hideWarehouseInfo();
    EXPECT_EQ(screen.warehouseInfoPanel(), nullptr);
    screen.showWarehouseInfo();
    EXPECT_NE(screen.warehouseInfoPanel(), nullptr) << "a later non-empty warehouse gets a new panel";
}

TEST_F(GameScreenOverlaysTest, TheToastPanelKeepsTheHeightItWasMadeAt) {
    auto& screen = makeHud();
    screen.showComplete("Level up", "You reached level 2!", &Images::LEVELUP.image());
    ASSERT_NE(screen.completePanel(), nullptr);
    EXPECT_EQ(screen.completePanel()->y(), 640 - 240);
    stage.setSize(1024, 768);
    frame();
    screen.showComplete("Quest complete", "Growing Stronger", &Images::QUEST.image());
    EXPECT_EQ(screen.completePanel()->y(), 640 - 240);
    EXPECT_EQ(screen.completePanel()->queued(), 2u);
}

TEST_F(GameScreenOverlaysTest, WithoutATouchScreenTheTouchControlsStayHidden) {
    auto& screen = makeHud();
    EXPECT_FALSE(screen.gameControls().visible());
    EXPECT_EQ(screen.gameControls().parent(), &screen);
}

}  // namespace
}  // namespace tessaly
