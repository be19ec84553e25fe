/*
 * Feeds touch notices into an event hub and checks the key notices that the on-screen joystick and
 * jump button send back through the same hub. The fixture records key code and state in order, and
 * the tests read either the last state of a key or the whole list. Fingers are told apart by id,
 * so a finger keeps the control it began on until it is lifted or slides off. The controls must be
 * disposed to stop listening.
 */
#include "ui/game/GameControlsUI.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "assets/Images.h"
#include "ui/general/GeneralUISupport.h"

namespace tessaly {
namespace {

using platform::TouchKind;
using Key = std::pair<int, bool>;

constexpr int UP = 38, DOWN = 40, LEFT = 37, RIGHT = 39, SPACE = 32;

class GameControlsUITest : public test::GeneralUIFixture {
protected:
    void SetUp() override {
        GeneralUIFixture::SetUp();
        // The recorder is added before the controls exist, so it also catches anything they send
        // from their construction on.
        hub.keys.add([this](platform::KeyNotice& n) { keys.emplace_back(n.keyCode, n.down); });
        controls = std::make_shared<GameControlsUI>(&hub, true);
        app->addChild(controls);
    }
    void TearDown() override {
        // One test has already disposed the controls by this point, so dispose() has to bear a
        // second call.
        controls->dispose();
        GeneralUIFixture::TearDown();
    }
    void touch(TouchKind kind, int64_t id, double x, double y) {
        platform::TouchNotice n;
        n.kind = kind;
        n.id = id;
        n.stageX = x;
        n.stageY = y;
        hub.touch.dispatch(n);
    }
    // The joystick's own origin is its centre, so its {0, 0} in stage coordinates is where the
    // knob rests.
    Point knobCentre() { return controls->joystick()->localToGlobal({0, 0}); }
    Point jumpCentre() {
        auto r = controls->jumpButton()->getBounds(&stage);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Whether the last notice of the key holds it.
    bool held(int key) {
        // Searching from the back finds the latest notice, and a key without one counts as
        // released. After keys.clear() a key still down therefore reads as released too, which is
        // why tests that clear the list compare the list itself.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            if (it->first == key) return it->second;
        return false;
    }

    platform::EventHub hub;
    std::vector<Key> keys;
    std::shared_ptr<GameControlsUI> controls;
};

TEST_F(GameControlsUITest, TheJoystickSitsTenPixelsInFromTheCornerAndBothControlsFollowAResize) {
    const double w = Images::JOYSTICK_BASE.width * 2, h = Images::JOYSTICK_BASE.height * 2;
    // The origin is in the middle of the base, so the ten pixels of margin are added to half its
    // size, drawn at double scale.
    EXPECT_EQ(controls->joystick()->x(), w / 2 + 10);
    EXPECT_EQ(controls->joystick()->y(), 640 - (h / 2 + 10));
    EXPECT_EQ(controls->jumpButton()->x(), 800 - 420);
    EXPECT_EQ(controls->jumpButton()->y(), 640 - 480);
    EXPECT_EQ(controls->jumpButton()->scaleX(), 3.5);
    // The resize is checked without a frame in between, so the controls have to move while the
    // size is being set.
    stage.setSize(1920, 1080);
    EXPECT_EQ(controls->joystick()->y(), 1080 - (h / 2 + 10));
    EXPECT_EQ(controls->jumpButton()->x(), 1920 - 420);
    EXPECT_EQ(controls->jumpButton()->y(), 1080 - 480);
}

TEST_F(GameControlsUITest, TheKnobHoldsOneKeyPerAxisPastTwentyPixelsAndNeverBothOfAnAxis) {
    const Point c = knobCentre();
    touch(TouchKind::BEGIN, 1, c.x, c.y);
    // 15 pixels on either axis is under the threshold of 20, while the 30 of the next move passes
    // it on both.
    touch(TouchKind::MOVE, 1, c.x + 15, c.y - 15);
    EXPECT_FALSE(held(LEFT) || held(RIGHT) || held(UP) || held(DOWN));
    touch(TouchKind::MOVE, 1, c.x + 30, c.y - 30);
    EXPECT_TRUE(held(RIGHT));
    EXPECT_TRUE(held(UP));
    // Straight across to the other side of both axes between two moves.
    touch(TouchKind::MOVE, 1, c.x - 30, c.y + 30);
    EXPECT_TRUE(held(LEFT));
    EXPECT_TRUE(held(DOWN));
    // A single move jumps over the centre, so the opposite keys have to be released even though no
    // notice came from the middle.
    EXPECT_FALSE(held(RIGHT));
    EXPECT_FALSE(held(UP));
    // Dragged far, the knob stays within 100 pixels.
    touch(TouchKind::MOVE, 1, c.x - 300, c.y);
    EXPECT_EQ(controls->joystick()->knob().x(), -100);
    EXPECT_FALSE(held(DOWN));
}

TEST_F(GameControlsUITest, LiftingTheFingerAnywhereLetsGoOfAllFourArrowsAndRecentresTheKnob) {
    const Point c = knobCentre();
    touch(TouchKind::BEGIN, 7, c.x, c.y);
    touch(TouchKind::MOVE, 7, c.x + 50, c.y + 50);
    touch(TouchKind::MOVE, 8, c.x - 50, c.y - 50);  // another finger moves nothing
    EXPECT_TRUE(held(RIGHT));
    keys.clear();
    // Lifted far from the joystick, at 700, 100: the release is matched by finger id, not by
    // position.
    touch(TouchKind::END, 7, 700, 100);
    // Only RIGHT and DOWN were held, but a release goes out for each of the four arrows, in this
    // order.
    EXPECT_EQ(keys, (std::vector<Key>{{UP, false}, {RIGHT, false}, {DOWN, false}, {LEFT, false}}));
    EXPECT_EQ(controls->joystick()->knob().x(), 0);
    EXPECT_EQ(controls->joystick()->knob().y(), 0);
}

TEST_F(GameControlsUITest, ASecondFingerJumpsWhileTheFirstDrivesTheJoystick) {
    const Point c = knobCentre(), j = jumpCentre();
    touch(TouchKind::BEGIN, 1, c.x, c.y);
    touch(TouchKind::MOVE, 1, c.x + 40, c.y);
    touch(TouchKind::BEGIN, 2, j.x, j.y);
    EXPECT_TRUE(held(SPACE));
    EXPECT_TRUE(held(RIGHT));
    // Lifting the second finger releases only its own key, and the arrow of the first stays down.
    touch(TouchKind::END, 2, j.x, j.y);
    EXPECT_FALSE(held(SPACE));
    EXPECT_TRUE(held(RIGHT));
}

TEST_F(GameControlsUITest, AFingerSlidingOffTheJumpButtonLetsGoOfSpace) {
    const Point j = jumpCentre();
    touch(TouchKind::BEGIN, 3, j.x, j.y);
    touch(TouchKind::MOVE, 3, j.x + 5, j.y);
    EXPECT_TRUE(held(SPACE));
    touch(TouchKind::MOVE, 3, j.x + 400, j.y);
    EXPECT_FALSE(held(SPACE));
    EXPECT_FALSE(controls->jumpHeld());
    keys.clear();
    touch(TouchKind::END, 3, j.x + 400, j.y);
    // Space was already released when the finger slid off, so lifting it must not send a second
    // notice.
    EXPECT_TRUE(keys.empty());
}

TEST_F(GameControlsUITest, HiddenTheyTakeNoTouchButAFingerLiftedThenStillLetsGo) {
    const Point c = knobCentre(), j = jumpCentre();
    touch(TouchKind::BEGIN, 1, j.x, j.y);
    // Hiding comes between the press and the lift of finger 1. New touches are refused from here
    // on, but this finger must still be followed to its end, or Space would stay down.
    controls->setVisible(false);
    touch(TouchKind::BEGIN, 2, c.x, c.y);
    touch(TouchKind::MOVE, 2, c.x + 50, c.y);
    EXPECT_FALSE(held(RIGHT));
    touch(TouchKind::END, 1, j.x, j.y);
    EXPECT_FALSE(held(SPACE));
}

TEST_F(GameControlsUITest, WithoutATouchScreenTheyAreHiddenAndListenToNothing) {
    auto none = std::make_shared<GameControlsUI>(&hub, false);
    app->addChild(none);
    EXPECT_FALSE(none->visible());
    EXPECT_EQ(none->joystick(), nullptr);
    // The position is taken first, while the working joystick is still there to ask.
    const Point c = knobCentre();
    // Both sets listen to the same hub, so the working one has to go before silence can prove
    // anything about the other.
    controls->dispose();
    keys.clear();
    touch(TouchKind::BEGIN, 1, c.x, c.y);
    touch(TouchKind::MOVE, 1, c.x + 50, c.y);
    EXPECT_TRUE(keys.empty());
    none->dispose();
}

}  // namespace
}  // namespace tessaly
