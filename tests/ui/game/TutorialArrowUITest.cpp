/*
 * Checks where the tutorial arrow places itself beside a target, how it grows in and how it bobs.
 * The fixture supplies a 60 by 40 target at (300, 200) and an arrow, both created under the app. A
 * test calls setTarget, lets time pass with frame or run, and reads position, scale and offset
 * back. Placement is there as soon as setTarget returns, while growth and the swing need frames.
 */
#include "ui/game/TutorialArrowUI.h"

#include <gtest/gtest.h>

#include "assets/Images.h"
#include "platform/display/Bitmap.h"
#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

class TutorialArrowUITest : public test::GeneralUIFixture {
protected:
    void SetUp() override {
        GeneralUIFixture::SetUp();
        frame();  // the stage's clock starts: the next frame's tweens see its time
        target = UI::create<UI>(app.get(), 300, 200);
        target->setSize(60, 40);
        arrow = UI::create<TutorialArrowUI>(app.get());
    }
    std::shared_ptr<UI> target;
    std::shared_ptr<TutorialArrowUI> arrow;
};

TEST_F(TutorialArrowUITest, ItStandsAboveOrLeftOfItsTarget25PixelsAway) {
    arrow->setTarget(target.get(), TutorialArrowUI::TOP_ORIENTATION);
    // The target's top is at 200, so the arrow's lower edge lies at 175. Sideways the two middles
    // meet at 300 + 30 = 330.
    EXPECT_EQ(arrow->y(), 200 - Images::TUTORIAL_ARROW_TOP.height - 25);
    EXPECT_EQ(arrow->x(), 300 + 30 - Images::TUTORIAL_ARROW_TOP.width / 2.0);
    auto left = UI::create<TutorialArrowUI>(app.get());
    left->setTarget(target.get(), TutorialArrowUI::LEFT_ORIENTATION);
    EXPECT_EQ(left->x(), 300 - Images::TUTORIAL_ARROW_LEFT.width - 25);
    EXPECT_EQ(left->y(), 200 + 20 - Images::TUTORIAL_ARROW_LEFT.height / 2.0);
}

TEST_F(TutorialArrowUITest, ItGrowsToFullSizeOnItsTwentyFifthFrameWhateverTheFrameRate) {
    EXPECT_EQ(arrow->growScale(), 0);
    arrow->setTarget(target.get(), TutorialArrowUI::TOP_ORIENTATION);
    // A frame adds 1/25 to the scale however long it lasts, so this 50 ms frame gives 0.04.
    frame(50);
    EXPECT_DOUBLE_EQ(arrow->scaleX(), 0.04);
    // These are frames 2 to 24, of 70 and 5 ms in turn. They bring the scale to about 24 × 0.04 =
    // 0.96, so the frame after them is the one that completes the growth.
    for (int i = 2; i < 25; ++i) frame(i % 2 ? 5 : 70);
    EXPECT_LT(arrow->scaleX(), 1);
    frame(16);
    EXPECT_EQ(arrow->scaleX(), 1);
    EXPECT_EQ(arrow->scaleY(), 1);
}

TEST_F(TutorialArrowUITest, PlacedEveryFrameOnAStillTargetItBobsSmoothlyAndAMoveRestartsTheSwing) {
    arrow->setTarget(target.get(), TutorialArrowUI::TOP_ORIENTATION);
    const double x = arrow->x();
    double last = 0;
    for (int i = 0; i < 31; ++i) {  // a little under half a second: still on the way down
        frame(16);
        // Placing the arrow again on an unmoved target must leave the swing running. A restart
        // here would drop the offset to 0 and fail the comparison with the previous frame.
        arrow->setTarget(target.get(), TutorialArrowUI::TOP_ORIENTATION);
        EXPECT_GE(arrow->offset(), last);
        last = arrow->offset();
    }
    EXPECT_GT(last, 20);
    EXPECT_EQ(arrow->arrowBitmap().y(), last);  // towards the target: downwards
    run(500);
    EXPECT_LT(arrow->offset(), last) << "the swing comes back";
    // No frame runs between the move and the checks, so setTarget itself has to put both the
    // offset and the bitmap back to 0.
    target->setPosition(320, 200);
    arrow->setTarget(target.get(), TutorialArrowUI::TOP_ORIENTATION);
    EXPECT_EQ(arrow->x(), x + 20);
    EXPECT_EQ(arrow->offset(), 0);
    EXPECT_EQ(arrow->arrowBitmap().y(), 0);
}

TEST_F(TutorialArrowUITest, FromTheLeftItSwingsRightwards) {
    arrow->setTarget(target.get(), TutorialArrowUI::LEFT_ORIENTATION);
    run(250);
    EXPECT_GT(arrow->arrowBitmap().x(), 0);
    EXPECT_EQ(arrow->arrowBitmap().y(), 0);
}

TEST_F(TutorialArrowUITest, InsideAScaledParentItStandsBesideItsTargetAtThatScale) {
    auto window = UI::create<UI>(app.get());
    window->setScaleX(2.2), window->setScaleY(2.2);
    window->setPosition(-480, -384);
    auto button = UI::create<UI>(window.get(), 400, 300);
    button->setSize(40, 20);
    auto inner = UI::create<TutorialArrowUI>(window.get());
    inner->setTarget(button.get(), TutorialArrowUI::TOP_ORIENTATION);
    // Arrow and button share the window as parent, so the expected place is in the window's own
    // units: the 2.2 scale and the window's position must cancel out.
    EXPECT_DOUBLE_EQ(inner->y(), 300 - Images::TUTORIAL_ARROW_TOP.height - 25);
    EXPECT_DOUBLE_EQ(inner->x(), 400 + 20 - Images::TUTORIAL_ARROW_TOP.width / 2.0);
}

// The display's buttons stand in panels drawn two or three times larger: the arrow points at the
// middle of the button as drawn.
TEST_F(TutorialArrowUITest, ATargetInsideAScaledPanelIsPointedAtTheMiddleOfItsDrawnBox) {
    auto panel = UI::create<UI>(app.get(), 100, 50);
    panel->setScaleX(3), panel->setScaleY(3);
    auto button = UI::create<UI>(panel.get(), 20, 10);
    button->setSize(40, 20);
    arrow->setTarget(button.get(), TutorialArrowUI::TOP_ORIENTATION);
    // In the app's units the button is drawn from x = 100 + 60 = 160 and is 120 wide, so its
    // middle is 220. Its drawn top is 50 + 30 = 80.
    EXPECT_DOUBLE_EQ(arrow->x(), 100 + 3 * 20 + 3 * 40 / 2.0 - Images::TUTORIAL_ARROW_TOP.width / 2.0);
    EXPECT_DOUBLE_EQ(arrow->y(), 50 + 3 * 10 - Images::TUTORIAL_ARROW_TOP.height - 25);
    auto left = UI::create<TutorialArrowUI>(app.get());
    left->setTarget(button.get(), TutorialArrowUI::LEFT_ORIENTATION);
    EXPECT_DOUBLE_EQ(left->y(), 50 + 3 * 10 + 3 * 20 / 2.0 - Images::TUTORIAL_ARROW_LEFT.height / 2.0);
}

}  // namespace
}  // namespace tessaly
