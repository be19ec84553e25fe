/*
 * Moves the pointer over widgets that carry tooltip descriptions and checks when the tooltip
 * shows, what it says and where it stands. The tooltip lives in a screen and reacts to pointer
 * moves: it takes its text from the widget under the pointer, sizes itself, then places itself
 * beside that widget. Most tests use a tooltip of fixed size so that positions can be worked out
 * by hand. The stage measures 800 by 640, the gap to the target is 10 pixels and the margin to the
 * stage's edge is 8.
 */
#include "ui/base/ToolTipUI.h"

#include <gtest/gtest.h>

#include "Text.h"
#include "ui/UITestSupport.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DefaultToolTipUI.h"
#include "ui/base/ScreenUI.h"
#include "ui/base/TextBoxUI.h"

namespace tessaly {
namespace {

// A tooltip of a fixed size that counts how often it was filled.
class BoxToolTipUI : public ToolTipUI {
public:
    int boxWidth = 60;
    int boxHeight = 24;
    int fills = 0;
    std::string shown;
    void setText(const std::string& text) override {
        ++fills;
        shown = text;
    }

protected:
    // The size does not depend on the text, so expected positions do not vary with fonts.
    void update() override { setSize(boxWidth, boxHeight); }
};

class ToolTipUITest : public test::UIFixture {
protected:
    std::shared_ptr<ScreenUI> screen;
    std::shared_ptr<BoxToolTipUI> tip;

    void SetUp() override {
        UIFixture::SetUp();
        screen = UI::create<ScreenUI>(app.get());
    }
    // Not part of SetUp: tests make their targets and the tooltip in the order they need, and some
    // make a new one per case.
    void makeTip() { tip = UI::create<BoxToolTipUI>(screen.get()); }
    // A drawn widget with a tooltip.
    std::shared_ptr<UI> target(int x, int y, int w, int h, int direction = UI::TOP_TOOLTIP_DIRECTION) {
        auto t = UI::create<UI>(screen.get(), x, y);
        t->setSize(w, h);
        t->graphics().beginFill(0x884422);
        t->graphics().drawRect(0, 0, w, h);
        t->setToolTipText("Sound on and off");
        t->setToolTipDirection(direction);
        return t;
    }
    void expectAt(double x, double y) {
        EXPECT_TRUE(tip->visible());
        EXPECT_DOUBLE_EQ(tip->x(), x);
        EXPECT_DOUBLE_EQ(tip->y(), y);
    }
};

TEST_F(ToolTipUITest, PlacedBesideTheTargetAndKeptInsideTheStage) {
    // The tooltip is 24 high throughout; ex and ey are its expected corner. In the first case x is
    // 700 + 12.5 - 30 = 682.5 and y is 610 - 24 - 10 = 576. In the last, the right margin wins
    // over the left: 800 - 8 - 900 = -108.
    struct Case {
        int x, y, w, h, direction, tipWidth;
        double ex, ey;
    };
    const Case cases[] = {
        {700, 610, 25, 25, UI::TOP_TOOLTIP_DIRECTION, 60, 683, 576},     // 682.5 rounds up
        {770, 610, 25, 25, UI::TOP_TOOLTIP_DIRECTION, 100, 692, 576},    // pushed off the right edge
        {2, 3, 25, 25, UI::TOP_TOOLTIP_DIRECTION, 60, 8, 8},             // top-left corner
        {400, 300, 40, 20, UI::BOTTOM_TOOLTIP_DIRECTION, 60, 390, 330},
        {400, 300, 40, 20, UI::LEFT_TOOLTIP_DIRECTION, 60, 330, 298},
        {400, 300, 40, 20, UI::RIGHT_TOOLTIP_DIRECTION, 60, 450, 298},
        {400, 620, 40, 20, UI::BOTTOM_TOOLTIP_DIRECTION, 60, 390, 608},  // bottom margin
        {100, 100, 10, 10, UI::TOP_TOOLTIP_DIRECTION, 900, -108, 66},    // wider than the stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at " << c.x << "," << c.y << " side " << c.direction);
        auto t = target(c.x, c.y, c.w, c.h, c.direction);
        makeTip();
        tip->boxWidth = c.tipWidth;
        move(c.x + 1, c.y + 1);
        expectAt(c.ex, c.ey);
        // The pointer leaves before the target and tooltip go, so that the next case starts with a
        // new hover and nothing from this one is in its way.
        move(0, 0);
        t->dispose();
        tip->dispose();
    }
}

TEST_F(ToolTipUITest, AScaledTargetIsMeasuredAsShownAndAScaledScreenGetsItsOwnCoordinates) {
    auto big = target(300, 300, 38, 46);
    big->setScaleX(4);
    big->setScaleY(4);
    makeTip();
    move(320, 320);
    // The target is seen 38 * 4 = 152 wide, so its half is 76 and the tooltip's 30: x is 346.
    expectAt(300 - (30 - 76), 300 - 24 - 10);
    move(0, 0);

    // A dialog-like screen scaled by 2.2 about the stage's centre.
    screen->setScaleX(2.2);
    screen->setScaleY(2.2);
    // Scaling works from the top-left corner, so the screen is shifted to keep the stage's centre
    // in place: x is -480 and, below, y is -384.
    screen->setX((800 - 2.2 * 800) / 2);
    screen->setY((640 - 2.2 * 640) / 2);
    auto slot = target(380, 300, 20, 20);
    tip->boxWidth = 30;
    tip->boxHeight = 10;
    auto corner = slot->localToGlobal({0, 0});
    move(corner.x + 5, corner.y + 5);
    // As seen on the stage: centred over the 44-pixel slot, 10 px above it.
    auto seen = tip->localToGlobal({0, 0});
    // The tooltip is scaled with the screen: 30 by 10 is seen as 66 by 22, hence the halves 33 and
    // 22 and the height 22. Rounding is done in stage pixels, which after division by 2.2 leaves
    // tiny errors, so the comparison has a tolerance.
    EXPECT_NEAR(seen.x, std::floor(corner.x - (33 - 22) + 0.5), 1e-9);
    EXPECT_NEAR(seen.y, std::floor(corner.y - 22 - 10 + 0.5), 1e-9);
}

TEST_F(ToolTipUITest, TheHitAreaGivesTheTargetsSize) {
    auto t = target(400, 300, 100, 100);
    t->setHitAreaRect(0, 0, 20, 20);
    makeTip();
    move(405, 305);
    // Centred over the hit area's 20 pixels, not the 100 drawn: x is 400 + 10 - 30 = 380.
    expectAt(400 - (30 - 10), 300 - 24 - 10);
}

TEST_F(ToolTipUITest, TheTooltipDoesNotFollowThePointerWithinATargetAndHidesWhenItLeaves) {
    auto t = target(100, 100, 50, 50);
    makeTip();
    move(110, 110);
    ASSERT_TRUE(tip->visible());
    EXPECT_EQ(tip->currentTarget(), t.get());
    move(140, 140);
    // A second move inside the same target neither refills nor shifts the tooltip.
    EXPECT_EQ(tip->fills, 1);
    expectAt(95, 66);
    move(300, 300);
    EXPECT_FALSE(tip->visible());
    EXPECT_EQ(tip->currentTarget(), nullptr);
}

TEST_F(ToolTipUITest, HoveringAButtonsLabelShowsTheButtonsTooltip) {
    auto button = UI::create<ButtonUI>(screen.get(), 100, 100);
    button->setSize(190, 49);
    button->setText("Start");
    button->graphics().beginFill(0x228822);
    button->graphics().drawRect(0, 0, 190, 49);
    button->setToolTipText("Start the game");
    makeTip();
    frame();
    // This point is in the middle of the button, where its text stands, so the search for a
    // description has to climb from the label to the button.
    move(195, 125);
    EXPECT_EQ(tip->currentTarget(), button.get());
    EXPECT_EQ(tip->shown, "Start the game");
}

TEST_F(ToolTipUITest, AKeyIsResolvedAgainAtEveryHover) {
    Text::init(R"({"ui_tooltip_sound": "Sound"})");
    auto t = target(100, 100, 50, 50);
    t->setToolTipTextKey("ui_tooltip_sound");
    makeTip();
    move(110, 110);
    EXPECT_EQ(tip->shown, "Sound");
    // The text is looked up when a hover begins, so the pointer must leave and return for the new
    // table to show.
    move(300, 300);
    Text::init(R"({"ui_tooltip_sound": "Son"})");
    move(110, 110);
    EXPECT_EQ(tip->shown, "Son");
}

TEST_F(ToolTipUITest, ATextFieldOrAnUndescribedObjectHidesTheTooltip) {
    auto t = target(100, 100, 200, 100);
    auto box = UI::create<TextBoxUI>(t.get(), 10, 10);
    box->setSize(100, 30);
    makeTip();
    frame();
    move(150, 180);
    ASSERT_TRUE(tip->visible());
    // The text box covers 110 to 210 across and 110 to 140 down, so (130, 120) lies inside it,
    // although its parent has a tooltip.
    move(30 + 100, 20 + 100);
    EXPECT_FALSE(tip->visible());
}

TEST_F(ToolTipUITest, ADisabledOrHiddenScreensTooltipNeitherShowsNorHides) {
    auto t = target(100, 100, 50, 50);
    auto other = target(300, 300, 50, 50);
    makeTip();
    move(110, 110);
    ASSERT_TRUE(tip->visible());
    screen->setEnabled(false);
    // While the screen is disabled the tooltip is frozen: it stays on the first target over
    // another widget and, below, over empty space.
    move(310, 310);
    EXPECT_EQ(tip->currentTarget(), t.get());
    move(600, 600);
    EXPECT_TRUE(tip->visible());
    screen->setEnabled(true);
    move(310, 310);
    EXPECT_EQ(tip->currentTarget(), other.get());
    // Hiding the screen freezes it in the same way as disabling it.
    screen->setVisible(false);
    move(600, 600);
    EXPECT_TRUE(tip->visible());
}

TEST_F(ToolTipUITest, ThePlainTooltipFitsItsTextWithFourPixelsEachSide) {
    auto t = target(300, 300, 50, 50);
    t->setToolTipText("Credits");
    auto plain = UI::create<DefaultToolTipUI>(screen.get());
    move(310, 310);
    ASSERT_TRUE(plain->visible());
    LabelUI& label = plain->label();
    EXPECT_EQ(label.text(), "Credits");
    // Four pixels on both sides add 8 to the label's width, and likewise to its height.
    EXPECT_EQ(plain->width(), label.width() + 8);
    EXPECT_EQ(plain->height(), label.height() + 8);
    EXPECT_DOUBLE_EQ(label.fontSize(), 12);
    EXPECT_EQ(label.textFormat().font, "Verdana");
    EXPECT_DOUBLE_EQ(plain->y(), 300 - plain->height() - 10);
    // Neither the tooltip nor its text takes the pointer.
    frame();
    // Six pixels in is past the four-pixel border, so the point is over the text as well, and the
    // stage itself is still what gets hit.
    EXPECT_EQ(stage.hitTarget(plain->x() + 6, plain->y() + 6), &stage);

    app->_choosedLanguage = "ti";
    // Made after the language change, because the size is chosen for the language in force then:
    // 14 instead of 12.
    auto thai = UI::create<DefaultToolTipUI>(screen.get());
    EXPECT_DOUBLE_EQ(thai->label().fontSize(), 14);
}

}  // namespace
}  // namespace tessaly
