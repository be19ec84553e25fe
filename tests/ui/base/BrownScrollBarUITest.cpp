#include "ui/base/BrownScrollBarUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/Images.h"
#include "ui/UITestSupport.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {
namespace {

using platform::display::Event;

// A brown bar at (300, 100) whose down button sits at 288, so its track is 270 pixels long
// and starts 18 pixels below the bar's top.
class BrownScrollBarUITest : public test::UIFixture {
protected:
    static constexpr int X = 300, Y = 100, TRACK_TOP = Y + 18;
    std::shared_ptr<BrownScrollBarUI> bar;
    std::vector<double> changes;

    static void SetUpTestSuite() { Images::bind(); }

    void SetUp() override {
        UIFixture::SetUp();
        bar = make(false, 288);
    }
    std::shared_ptr<BrownScrollBarUI> make(bool crutchOn, int downY) {
        auto b = UI::create<BrownScrollBarUI>(app.get(), X, Y, crutchOn);
        b->setDownButtonY(downY);
        b->scrollBar().addEventListener(Event::CHANGE, [this, raw = b.get()](Event& e) {
            if (e.targetObject() == &raw->scrollBar()) changes.push_back(raw->scrollBar().value());
        });
        frame();
        return b;
    }
    ScrollBarUI& inner() { return bar->scrollBar(); }
    ScrollBarHandleUI& thumb() { return bar->handle(); }
    double thumbTop() { return thumb().localToGlobal({0, 0}).y; }
    void setMaximum(double m) {
        inner().setMaximum(m);
        frame();
    }
    void clickUp() { click(X + 9, Y + 9); }
    void clickDown() { click(X + 9, Y + 288 + 9); }
};

TEST_F(BrownScrollBarUITest, TheThumbShortensByThePageShareOfTheSpareTrackDownToItsPieces) {
    EXPECT_EQ(inner().scrollLength(), 270);
    EXPECT_EQ(inner().minimum(), 0);
    EXPECT_EQ(inner().maximum(), 100);  // until its view sets it
    EXPECT_EQ(thumb().getMinHeight(), 29);
    const std::pair<double, int> cases[] = {{0, 270}, {1, 125}, {10, 121}, {240, 29}, {241, 29}, {5000, 29}};
    for (auto [maximum, length] : cases) {
        setMaximum(maximum);
        EXPECT_EQ(thumb().height(), length) << maximum;
        EXPECT_EQ(thumbTop(), TRACK_TOP) << maximum;
    }
    // The offset is the value's share of the free track, to the nearest pixel.
    setMaximum(10);
    inner().setValue(3);
    frame();
    EXPECT_EQ(thumb().y(), 45);  // nearest(3 x 149 / 10) = nearest(44.7)
    inner().setValue(10);
    frame();
    EXPECT_EQ(thumb().y(), 270 - 121);
    EXPECT_TRUE(changes.empty());
}

TEST_F(BrownScrollBarUITest, InPixelModeTheThumbShrinksByTheShareOfEveryHiddenPixel) {
    bar->dispose();
    bar = make(true, 317);
    EXPECT_EQ(inner().scrollLength(), 299);
    setMaximum(500);
    EXPECT_EQ(thumb().height(), 99);
    setMaximum(5000);
    EXPECT_EQ(thumb().height(), 29);
    setMaximum(0);
    EXPECT_EQ(thumb().height(), 299);
}

TEST_F(BrownScrollBarUITest, TheButtonsStepByOneWithANoticeAndStopAtTheEnds) {
    setMaximum(5);
    clickUp();
    EXPECT_TRUE(changes.empty());
    clickDown();
    clickDown();
    EXPECT_EQ(changes, (std::vector<double>{1, 2}));
    frame();
    EXPECT_EQ(thumb().y(), 59);  // thumb 29 + nearest(236 x 0.4) = 123; nearest(2 x 147 / 5)
    for (int i = 0; i < 5; ++i) clickDown();
    EXPECT_EQ(changes, (std::vector<double>{1, 2, 3, 4, 5}));
    clickUp();
    EXPECT_EQ(changes.back(), 4);
    // A held button steps once per repeat.
    changes.clear();
    press(X + 9, Y + 9);
    wait(800);
    release(X + 9, Y + 9);
    EXPECT_EQ(changes, (std::vector<double>{3, 2, 1, 0}));
}

TEST_F(BrownScrollBarUITest, ADragMovesTheThumbFreelyWhileTheValueTakesTheNearestPage) {
    setMaximum(10);  // thumb 121, free track 149
    double grab = TRACK_TOP + 50;
    press(X + 9, grab);
    EXPECT_TRUE(inner().dragging());
    EXPECT_EQ(thumb().currentFrame(), ScrollBarHandleUI::DOWN_FRAME);
    move(X + 40, grab + 37);  // the thumb keeps its column and the pointer's distance
    EXPECT_EQ(thumb().y(), 37);
    EXPECT_EQ(thumb().x(), -1);
    EXPECT_EQ(inner().value(), 2);  // nearest(37 x 10 / 149) = nearest(2.48)
    move(X + 9, grab + 500);
    EXPECT_EQ(thumb().y(), 149);
    EXPECT_EQ(inner().value(), 10);
    move(X + 9, grab + 37);
    release(X + 9, grab + 37);  // over the thumb: its click makes no jump
    EXPECT_FALSE(inner().dragging());
    EXPECT_EQ(changes, (std::vector<double>{2, 10, 2}));
    frame();
    // Between two page positions the thumb stays where it was let go...
    EXPECT_EQ(thumb().y(), 37);
    // ... until the next step places it from the value.
    clickDown();
    frame();
    EXPECT_EQ(inner().value(), 3);
    EXPECT_EQ(thumb().y(), 45);
}

TEST_F(BrownScrollBarUITest, ClickingTheTrackCentresTheThumbOnThePointer) {
    setMaximum(10);
    click(X + 9, TRACK_TOP + 200);
    EXPECT_EQ(thumb().y(), 200 - 60.5);
    EXPECT_EQ(inner().value(), 9);  // nearest(139.5 x 10 / 149) = nearest(9.36)
    EXPECT_EQ(changes, (std::vector<double>{9}));
    // Near either end it is clamped.
    click(X + 9, TRACK_TOP + 265);
    EXPECT_EQ(thumb().y(), 149);
    click(X + 9, TRACK_TOP + 10);
    EXPECT_EQ(thumb().y(), 0);
    EXPECT_EQ(changes, (std::vector<double>{9, 10, 0}));
    // A click on the thumb itself does not move it.
    click(X + 9, TRACK_TOP + 100);
    EXPECT_EQ(thumb().y(), 0);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(BrownScrollBarUITest, AnEmptyRangeNeverMovesAndNeverNotifies) {
    setMaximum(0);
    clickDown();
    clickUp();
    click(X + 9, TRACK_TOP + 200);
    press(X + 9, TRACK_TOP + 20);
    move(X + 9, TRACK_TOP + 120);
    release(X + 9, TRACK_TOP + 120);
    EXPECT_EQ(inner().value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(BrownScrollBarUITest, TheThumbIsDrawnFromItsPiecesWithTheGripCentredAndTheOddPixelBelow) {
    auto top = UIBitmaps::of(Images::GAME_SCROLL_BAR_TOP);
    auto grip = UIBitmaps::of(Images::GAME_SCROLL_BAR_MIDDLE);
    auto bottom = UIBitmaps::of(Images::GAME_SCROLL_BAR_BOTTOM);
    auto tile = UIBitmaps::of(Images::GAME_SCROLL_BAR_TILE);
    // Length 122: spare 93, 46 stretch rows above the grip and 47 below.
    inner().setMaximum(8);  // 29 + nearest(233 x 0.4) = 122
    frame();
    ASSERT_EQ(thumb().height(), 122);
    int x = X + 9;  // a column inside the pieces (bar at x 1, thumb at x -1 in its track)
    auto expectRows = [&](int frame) {
        int lx = 9;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 3), top->getPixel32(lx, frame * 8 + 3)) << frame;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 7 + 20), tile->getPixel32(lx, frame)) << frame;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 7 + 46), grip->getPixel32(lx, frame * 16)) << frame;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 7 + 46 + 14), grip->getPixel32(lx, frame * 16 + 14)) << frame;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 7 + 46 + 15 + 46), tile->getPixel32(lx, frame)) << frame;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 115), bottom->getPixel32(lx, frame * 8)) << frame;
        EXPECT_EQ(stage.pixel(x, TRACK_TOP + 121), bottom->getPixel32(lx, frame * 8 + 6)) << frame;
    };
    expectRows(ScrollBarHandleUI::DEFAULT_FRAME);
    move(x, TRACK_TOP + 60);
    frame();
    expectRows(ScrollBarHandleUI::OVER_FRAME);
    press(x, TRACK_TOP + 60);
    frame();
    expectRows(ScrollBarHandleUI::DOWN_FRAME);
    release(x, TRACK_TOP + 60);
    // Leaving the thumb redraws it at once rather than at the end of the frame.
    move(x + 200, TRACK_TOP + 60);
    EXPECT_FALSE(thumb().mustUpdate());
    EXPECT_EQ(thumb().currentFrame(), ScrollBarHandleUI::DEFAULT_FRAME);
    thumb().setEnabled(false);
    frame();
    expectRows(ScrollBarHandleUI::DISABLE_FRAME);
}

TEST_F(BrownScrollBarUITest, DisposingTheBarMidDragDropsTheStageListeners) {
    setMaximum(10);
    press(X + 9, TRACK_TOP + 50);
    ASSERT_TRUE(inner().dragging());
    bar->dispose();
    bar.reset();
    move(X + 9, TRACK_TOP + 150);
    release(X + 9, TRACK_TOP + 150);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace tessaly
