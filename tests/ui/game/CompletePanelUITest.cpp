/*
 * Follows toasts through the panel on simulated time: add() queues one, it slides in, stays until
 * ten seconds after it began, and slides out before the next begins. The tests step the clock with
 * run() and sample the content panel's x, the label text and the queue length around those
 * moments. The margins between samples are small, so a change to a slide's length or to the stay
 * shifts the expected values.
 */
#include "ui/game/CompletePanelUI.h"

#include <gtest/gtest.h>

#include "assets/Images.h"
#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

class CompletePanelUITest : public test::GeneralUIFixture {
protected:
    void SetUp() override {
        GeneralUIFixture::SetUp();
        frame();  // the stage's clock starts: the next frame's tweens see its time
        panel = UI::create<CompletePanelUI>(app.get(), 0, 640 - 240);
    }
    double contentX() { return panel->contentPanel().x(); }
    std::shared_ptr<CompletePanelUI> panel;
};

TEST_F(CompletePanelUITest, AToastSlidesInStaysTenSecondsAndSlidesOut) {
    EXPECT_EQ(contentX(), CompletePanelUI::HIDDEN_X);
    panel->add("Level up", "You've reached level 2!", &Images::LEVELUP.image());
    run(300);
    EXPECT_DOUBLE_EQ(contentX(), CompletePanelUI::SHOWN_X);
    // 300 + 9600 is 9900 ms, just short of the ten seconds. The next 120 ms reach 10020, where the
    // slide out has begun.
    run(9600);
    EXPECT_DOUBLE_EQ(contentX(), CompletePanelUI::SHOWN_X);
    run(120);
    EXPECT_LT(contentX(), CompletePanelUI::SHOWN_X);
    run(300);
    // The resting place after a toast depends on that toast's own width, so the whole of it is
    // past the left edge.
    EXPECT_DOUBLE_EQ(contentX(), -panel->contentPanel().width());
    EXPECT_EQ(panel->queued(), 0u);
}

TEST_F(CompletePanelUITest, TheWiderLabelSetsTheWidthAndTheHeightIsAlways76) {
    panel->add("A header much longer than the message", "short", &Images::QUEST.image());
    EXPECT_EQ(panel->contentPanel().width(), int(panel->headerLabel().width()) + 108);
    EXPECT_EQ(panel->contentPanel().height(), 76);
    // Lets the first toast finish, so that the second add() is laid out at once instead of waiting
    // in the queue.
    run(10400);
    panel->add("short", "A message that is a good deal longer than its header", &Images::QUEST.image());
    EXPECT_EQ(panel->contentPanel().width(), int(panel->messageLabel().width()) + 108);
    EXPECT_EQ(panel->contentPanel().height(), 76);
}

TEST_F(CompletePanelUITest, ToastsOfOneFrameFollowEachOtherEachSlidingOutBeforeTheNext) {
    for (const char* name : {"First", "Second", "Third"}) panel->add("Achievement unlocked", name, &Images::QUEST.image());
    // The toast on show counts as queued until it has slid out, hence three and not two.
    EXPECT_EQ(panel->queued(), 3u);
    run(5000);
    EXPECT_EQ(panel->messageLabel().text(), "First");
    run(5100);  // the first is sliding out
    EXPECT_EQ(panel->messageLabel().text(), "First");
    run(300);
    EXPECT_EQ(panel->messageLabel().text(), "Second");
    run(400);
    EXPECT_DOUBLE_EQ(contentX(), CompletePanelUI::SHOWN_X);
    // 20800 ms in all: the second toast began after about 10300, so its stay and slide out are
    // over as well.
    run(10000);
    EXPECT_EQ(panel->messageLabel().text(), "Third");
    run(10400);
    EXPECT_EQ(panel->queued(), 0u);
    EXPECT_DOUBLE_EQ(contentX(), -panel->contentPanel().width());
}

TEST_F(CompletePanelUITest, AToastAddedWhileTheLastSlidesOutTurnsBackAtOnce) {
    panel->add("Quest complete", "One", &Images::QUEST.image());
    run(10100);
    const double leaving = contentX();
    ASSERT_LT(leaving, CompletePanelUI::SHOWN_X);
    panel->add("Quest complete", "Two", &Images::QUEST.image());
    // The text changes within add() itself, with no frame between, although the panel is still
    // partly on the stage.
    EXPECT_EQ(panel->messageLabel().text(), "Two");
    run(300);
    EXPECT_DOUBLE_EQ(contentX(), CompletePanelUI::SHOWN_X);
    run(2000);
    EXPECT_DOUBLE_EQ(contentX(), CompletePanelUI::SHOWN_X) << "the old slide-out came back";
}

TEST_F(CompletePanelUITest, DisposingStopsItsTimer) {
    panel->add("Quest complete", "One", &Images::QUEST.image());
    const size_t before = platform::Timers::shared().pending();
    panel->dispose();
    // A panel with a toast on show holds exactly one pending timer. The 11000 ms run afterwards
    // passes the moment at which it would have fired.
    EXPECT_EQ(platform::Timers::shared().pending(), before - 1);
    run(11000);  // nothing fires into the gone panel
}

}  // namespace
}  // namespace tessaly
