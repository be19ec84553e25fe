#include "ui/general/WaitingScreenUI.h"

#include <gtest/gtest.h>

#include "ui/base/UIStyle.h"
#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

using platform::display::Event;
using platform::display::KeyboardEvent;

class WaitingScreenUITest : public test::GeneralUIFixture {
protected:
    std::shared_ptr<WaitingScreenUI> waiting;
    std::shared_ptr<UI> hidden;

    void SetUp() override {
        GeneralUIFixture::SetUp();
        // Made first, so it lies beneath a hidden page made after it.
        waiting = UI::create<WaitingScreenUI>(app.get());
        hidden = UI::create<UI>(app.get());
        hidden->setVisible(false);
        frame();
    }
};

TEST_F(WaitingScreenUITest, ShowGoesOnTopBlursTheTopmostVisibleSiblingAndTakesTheClicks) {
    EXPECT_FALSE(waiting->visible());
    layer->addFilter(UIStyle::BLACK_SHADOW_FILTER);

    waiting->show("Saving...");
    frame();
    EXPECT_TRUE(waiting->visible());
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), waiting.get());
    // The hidden page is passed over; the visible layer gets the blur alone.
    EXPECT_EQ(waiting->blurTarget(), layer.get());
    ASSERT_EQ(layer->filters().size(), 1u);
    EXPECT_NE(dynamic_cast<const platform::display::BlurFilter*>(layer->filters()[0].get()), nullptr);
    EXPECT_TRUE(hidden->filters().empty());
    EXPECT_EQ(waiting->_captionLabel->text(), "Saving...");
    EXPECT_EQ(waiting->_captionLabel->width(), 800);
    EXPECT_EQ(waiting->_captionLabel->height(), 640);
    // Half dark: the layer's blue at half its strength, to a unit per channel.
    uint32_t pixel = stage.pixel(50, 50);
    EXPECT_NEAR(double((pixel >> 16) & 0xFF), 0x33 * 0.5, 1);
    EXPECT_NEAR(double((pixel >> 8) & 0xFF), 0x66 * 0.5, 1);
    EXPECT_NEAR(double(pixel & 0xFF), 0xAA * 0.5, 1);

    click(400, 320);
    click(5, 630);
    EXPECT_EQ(layerClicks, 0);
    int keys = 0;
    stage.addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { ++keys; });
    keyUp(69);
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(waiting->visible());

    waiting->hide();
    EXPECT_FALSE(waiting->visible());
    EXPECT_TRUE(layer->filters().empty());
    click(400, 320);
    EXPECT_EQ(layerClicks, 1);
}

TEST_F(WaitingScreenUITest, ASecondShowReplacesTheCaptionAndHideOnAHiddenScreenClearsTheSiblingAgain) {
    waiting->show("Loading...");
    // A page shown meanwhile above the layer is the topmost visible sibling now.
    hidden->setVisible(true);
    waiting->show("Saving...");
    frame();
    EXPECT_EQ(waiting->_captionLabel->text(), "Saving...");
    EXPECT_EQ(waiting->blurTarget(), hidden.get());
    EXPECT_EQ(hidden->filters().size(), 1u);

    waiting->hide();
    hidden->addFilter(UIStyle::BLACK_SHADOW_FILTER);
    waiting->hide();
    EXPECT_TRUE(hidden->filters().empty());
}

TEST_F(WaitingScreenUITest, WithNoVisibleSiblingNothingIsBlurred) {
    layer->setVisible(false);
    waiting->show("Loading...");
    EXPECT_EQ(waiting->blurTarget(), nullptr);
    waiting->hide();
    EXPECT_FALSE(waiting->visible());
}

TEST_F(WaitingScreenUITest, TheShadeAndTheCaptionFollowAStageResize) {
    waiting->show("Saving...");
    frame();
    stage.setSize(1024, 768);
    frame();
    EXPECT_EQ(waiting->width(), 1024);
    EXPECT_EQ(waiting->_captionLabel->width(), 1024);
    EXPECT_EQ(waiting->_captionLabel->height(), 768);
    // The corner of the grown stage is shaded too and still takes the click.
    click(1015, 760);
    EXPECT_EQ(layerClicks, 0);
}

}  // namespace
}  // namespace tessaly
