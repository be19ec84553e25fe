/*
 * Checks the layout of a hint bubble, then the bubble that stands over a creature: its place, its
 * time and the ways it ends. showHint() lays out and shows a text, and updateHint() adds elapsed
 * milliseconds, moves or hides the bubble, and returns true once when the hint is over. The
 * placement tests depend on the creature's world position and on KazruScreen's static zoom, which
 * the fixture resets after each test.
 */
#include "ui/game/EntityHintUI.h"

#include <gtest/gtest.h>

#include "KazruScreen.h"
#include "assets/Images.h"
#include "ui/game/CreatureHintUI.h"
#include "ui/general/GeneralUISupport.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {
namespace {

class EntityHintUITest : public test::GeneralUIFixture {
protected:
    void SetUp() override {
        GeneralUIFixture::SetUp();
        _screen = Context::screen;
        Context::provideScreen(&screen);
        bubble = UI::create<EntityHintUI>(app.get());
        creatureBubble = UI::create<CreatureHintUI>(app.get());
        creature.position = {400, 300};
        // The two points serve different axes: the bubble is centred on center.x, 416, and stands
        // above position.y, 300.
        creature.center = {416, 324};
        creatureBubble->setTarget(&creature);
    }
    void TearDown() override {
        GeneralUIFixture::TearDown();
        Context::provideScreen(_screen);
        // The zoom is static and one test leaves it at 2, which would move the bubbles of later
        // tests.
        KazruScreen::resetStatics();
    }

    KazruScreen screen;
    KazruScreen* _screen = nullptr;
    CreatureEntity creature;
    std::shared_ptr<EntityHintUI> bubble;
    std::shared_ptr<CreatureHintUI> creatureBubble;
};

TEST_F(EntityHintUITest, ANarrowTextKeepsItsWidthAWideOneWrapsWithin420AndGrowsDownwards) {
    bubble->showHint("A short line");
    EXPECT_LT(bubble->label().width(), 420);
    // The 16 pixels are the margins of both sides together, so the widest bubble is 420 + 16 =
    // 436.
    EXPECT_EQ(bubble->width(), int(bubble->label().width()) + 16);
    EXPECT_EQ(bubble->height(), int(bubble->label().height()) + 16);
    const int oneLine = bubble->height();
    bubble->showHint(std::string(
        "A very long remark that goes on and on, far wider than any bubble should ever be on one line, "
        "so that it has to wrap"));
    EXPECT_EQ(bubble->label().width(), 420);
    EXPECT_EQ(bubble->width(), 436);
    EXPECT_GT(bubble->height(), oneLine + 10);
    EXPECT_LE(bubble->label().textField().textWidth(), 420);
}

TEST_F(EntityHintUITest, APictureGoesUnderTheTextAndTheArrowUnderTheBubble) {
    const auto& icon = Images::get(Images::TUTORIAL_TASKS_ICONS, std::string_view("tutor_jump"));
    bubble->showHint("Jump with the space bar", &icon.image());
    const int textH = int(bubble->label().height());
    // With a picture the height is the text, the 16 of margins, the picture and 12 more.
    EXPECT_EQ(bubble->height(), textH + 16 + icon.height + 12);
    EXPECT_TRUE(bubble->shown());
    EXPECT_TRUE(bubble->visible());
    EXPECT_EQ(bubble->arrowReach(), Images::TOOLTIP_ARROW.height - 1);
    bubble->hideHint();
    EXPECT_FALSE(bubble->shown());
    EXPECT_FALSE(bubble->visible());
}

TEST_F(EntityHintUITest, TheSameTextAndPictureKeepTheLayout) {
    bubble->showHint("Hello");
    const int w = bubble->width();
    // The odd size serves as a marker: it survives the repeated "Hello" only if showHint() skips
    // the layout when text and picture are unchanged.
    bubble->label().setSize(10, 10);  // a layout would set it back
    bubble->showHint("Hello");
    EXPECT_EQ(bubble->label().width(), 10);
    bubble->showHint("Hello again");
    EXPECT_GT(bubble->width(), w);
}

TEST_F(EntityHintUITest, TheCreaturesBubbleStands22PixelsOverItsHeadCentredOnIt) {
    creatureBubble->showHint("Hi");
    // The cast cuts off the fraction: a bubble 35 wide would stand at int(398.5), which is 398.
    EXPECT_EQ(creatureBubble->x(), int(416 - creatureBubble->width() / 2.0));
    EXPECT_EQ(creatureBubble->y(), 300 - creatureBubble->height() - 22);
    EXPECT_TRUE(creatureBubble->visible());
}

TEST_F(EntityHintUITest, OffTheViewTheBubbleHidesItsTimeRunningOnAtEveryZoom) {
    for (double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        KazruScreen::currentZoom = zoom;
        creature.center = {380, 324};
        creatureBubble->showHint("Over here");
        EXPECT_TRUE(creatureBubble->visible());
        // Right of the view by the view's size in stage pixels.
        creature.center = {800 + 40 + creatureBubble->width(), 324};
        EXPECT_FALSE(creatureBubble->updateHint(16));
        EXPECT_FALSE(creatureBubble->visible());
        // Hidden and ended are separate states: off the view the bubble is not visible, yet its
        // hint is still running.
        EXPECT_TRUE(creatureBubble->shown());
        EXPECT_EQ(creatureBubble->x(), 0);
        // The second zoom expects 16 again, so a new showHint() starts the time from zero.
        EXPECT_EQ(creatureBubble->timer(), 16);
        creatureBubble->hideHint();
    }
    // At zoom 2 the view shows 800 world pixels on 1600 stage pixels: a creature at world x
    // 600 stands at stage x 1200, in the view, though past the view's size in world pixels.
    KazruScreen::currentZoom = 2;
    creature.center = {600, 324};
    creature.position = {584, 100};
    creatureBubble->showHint("Still here");
    EXPECT_TRUE(creatureBubble->visible());
    EXPECT_GT(creatureBubble->x(), 800);
}

TEST_F(EntityHintUITest, TheBubbleEndsOnceWhenItsTimeIsOverItsCreatureDiesOrItIsCancelled) {
    creatureBubble->showHint("0123456789");
    // Ten characters at 70 ms make 700, below the minimum of 2000. So 1999 ms is not yet the end,
    // and one more reaches it.
    EXPECT_FALSE(creatureBubble->updateHint(1999));
    EXPECT_TRUE(creatureBubble->updateHint(1));
    // The end is reported by one call only; a caller acting on true would otherwise act again on
    // later updates.
    EXPECT_FALSE(creatureBubble->updateHint(16));
    EXPECT_FALSE(creatureBubble->shown());

    creatureBubble->showHint(std::string(50, 'a'));
    // 50 characters at 70 ms give 3500, so the end 16 ms later can only come from the cancelling.
    EXPECT_EQ(creatureBubble->displayTime(), 3500);
    creatureBubble->cancelHint();
    EXPECT_TRUE(creatureBubble->updateHint(16));

    creatureBubble->showHint("Ouch");
    // Death ends the hint at the next update, whatever time is left, and is also reported just
    // once.
    creature.alive = false;
    EXPECT_TRUE(creatureBubble->updateHint(16));
    EXPECT_FALSE(creatureBubble->updateHint(16));
}

}  // namespace
}  // namespace tessaly
