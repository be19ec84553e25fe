/*
 * Checks the notice that slides in with a text, holds for five seconds and slides out by itself.
 * One call to showInfo sizes the panel to its text and starts the whole sequence, and the tests
 * then step the clock and read the content's x. A second call has to replace whatever the first
 * still had pending.
 */
#include "ui/game/WarehouseInfoPanelUI.h"

#include <gtest/gtest.h>

#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

class WarehouseInfoPanelUITest : public test::GeneralUIFixture {
protected:
    void SetUp() override {
        GeneralUIFixture::SetUp();
        frame();  // the stage's clock starts: the next frame's tweens see its time
        panel = UI::create<WarehouseInfoPanelUI>(app.get(), 800 - 50, 640 - 140);
    }
    double contentX() { return panel->contentPanel().x(); }
    // Depends on the width of the text now shown, so it has to be read after the latest showInfo.
    double inX() { return -panel->contentPanel().width() + 8; }
    std::shared_ptr<WarehouseInfoPanelUI> panel;
};

TEST_F(WarehouseInfoPanelUITest, ALongerTextGivesAWiderPanelAlways54HighWithTheTextCentred) {
    panel->showInfo("New");
    const int narrow = panel->width();
    EXPECT_EQ(narrow, int(panel->textLabel().width()) + 80);
    panel->showInfo("New items have arrived in your warehouse!");
    EXPECT_GT(panel->width(), narrow);
    EXPECT_EQ(panel->width(), int(panel->textLabel().width()) + 80);
    EXPECT_EQ(panel->height(), 54);
    EXPECT_EQ(panel->contentPanel().height(), 54);
    // 27 is half of the fixed height of 54. A label 15 high gives 27 - 7.5 = 19.5, cut to 19.
    EXPECT_EQ(panel->textLabel().y(), int(27 - panel->textLabel().height() / 2));
    EXPECT_EQ(panel->textLabel().x(), 8);
}

TEST_F(WarehouseInfoPanelUITest, InAfterPointThreeSecondsBackAtFivePointThreeOutAtFivePointSix) {
    panel->showInfo("New items have arrived in your warehouse!");
    EXPECT_EQ(contentX(), 0);
    run(304);
    EXPECT_DOUBLE_EQ(contentX(), inX());
    // The clock is now at 5288 ms, just short of the 5300 at which the way back begins. The next
    // 48 ms reach 5336, and 300 more reach 5636, past the end at 5600.
    run(5000 - 16);
    EXPECT_DOUBLE_EQ(contentX(), inX());
    run(48);
    EXPECT_GT(contentX(), inX());
    run(300);
    EXPECT_DOUBLE_EQ(contentX(), 0);
}

TEST_F(WarehouseInfoPanelUITest, ASecondShowingCancelsTheFirstOnesHold) {
    panel->showInfo("First");
    run(304 + 4000);  // the first is in and holding; it would leave in a second
    panel->showInfo("Second, and a little longer");
    run(304);
    EXPECT_DOUBLE_EQ(contentX(), inX());
    // 2304 ms into the second showing, the first one's hold would long have ended, about 996 ms
    // after the second began.
    run(2000);
    EXPECT_DOUBLE_EQ(contentX(), inX()) << "the first showing's hold pulled the second out";
    // Brings the second showing to 5704 ms, past its own end at 5600.
    run(3000 + 400);
    EXPECT_DOUBLE_EQ(contentX(), 0);
}

TEST_F(WarehouseInfoPanelUITest, ASecondShowingWhileSlidingInHeadsForTheNewPlace) {
    panel->showInfo("First");
    run(150);
    // The longer text widens the panel in mid slide, so the resting place moves further left than
    // the one the first slide was heading for.
    panel->showInfo("Second, and a little longer");
    run(304);
    EXPECT_DOUBLE_EQ(contentX(), inX());
}

}  // namespace
}  // namespace tessaly
