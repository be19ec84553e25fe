/*
 * Feeds pointer and key notices into a stage and checks which listeners run, in which order and
 * with which target. Most tests share a small tree of stage, panel and button, whose listeners
 * write to one log that is compared as a whole. The rest cover listener priority and removal,
 * frame and resize notices, and dragging.
 */
#include <gtest/gtest.h>

#include "platform/display/TextField.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {
using test::box;
using test::pointer;

// The button covers 10 to 60 on both axes, so a pointer at 20, 20 hits it and one at 150, 150 hits
// only the stage.
struct Tree {
    Stage stage{200, 200};
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    // Not an owner: the panel keeps the button alive.
    Sprite* button = nullptr;
    std::vector<std::string> log;

    Tree() {
        panel->setName("panel");
        button = panel->add(box(0xFF0000, 10, 10, 50, 50));
        button->setName("button");
        stage.addChild(panel);
        stage.setName("stage");
    }
    // Listeners capture this tree and the object by pointer, so both must outlive any dispatch.
    void listen(DisplayObject* o, const std::string& type, int priority = 0) {
        o->addEventListener(
            type,
            [this, o, type](Event& e) {
                // An entry reads listener:type@current<target. "panel:click@panel<button" is a
                // click on the button heard by the panel as it bubbles.
                log.push_back(o->name() + ":" + type + "@" + e.currentTargetObject()->name() + "<" +
                              e.targetObject()->name());
            },
            priority);
    }
    void send(PointerKind k, double x, double y, int wheel = 0) {
        auto n = pointer(k, x, y, wheel);
        stage.handlePointer(n);
        // The stage reports through the notice whether a listener stopped it.
        lastStopped = n.stopped;
    }
    bool lastStopped = false;
};

TEST(DisplayEventsTest, ClickBubblesFromTheTopMostObjectToTheStage) {
    Tree t;
    for (DisplayObject* o : {static_cast<DisplayObject*>(t.button), static_cast<DisplayObject*>(t.panel.get()),
                             static_cast<DisplayObject*>(&t.stage)})
        t.listen(o, MouseEvent::CLICK);
    t.send(PointerKind::LEFT_DOWN, 20, 20);
    t.send(PointerKind::LEFT_UP, 30, 30);
    EXPECT_EQ(t.log, (std::vector<std::string>{"button:click@button<button", "panel:click@panel<button",
                                                "stage:click@stage<button"}));
    EXPECT_FALSE(t.lastStopped);
}

TEST(DisplayEventsTest, ClickNeedsPressAndReleaseOnTheSameObjectButUpGoesAnywhere) {
    Tree t;
    t.listen(t.button, MouseEvent::CLICK);
    t.listen(&t.stage, MouseEvent::MOUSE_UP);
    t.send(PointerKind::LEFT_DOWN, 20, 20);
    t.send(PointerKind::MOVE, 150, 150);
    // The press was on the button and the release is over bare stage, so no click follows, while
    // mouseUp goes to the object under the pointer.
    t.send(PointerKind::LEFT_UP, 150, 150);
    EXPECT_EQ(t.log, (std::vector<std::string>{"stage:mouseUp@stage<stage"}));
}

TEST(DisplayEventsTest, StopPropagationKeepsTheNoticeFromTheRestOfTheRuntime) {
    Tree t;
    t.listen(&t.stage, MouseEvent::MOUSE_DOWN);
    t.listen(t.panel.get(), MouseEvent::MOUSE_DOWN);
    // Priority 5 runs this before the logging listener of priority 0, although it was added later.
    t.panel->addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); }, 5);
    t.send(PointerKind::LEFT_DOWN, 20, 20);
    // Same-object listeners still run after stopPropagation; the stage does not.
    EXPECT_EQ(t.log, (std::vector<std::string>{"panel:mouseDown@panel<button"}));
    EXPECT_TRUE(t.lastStopped);

    t.log.clear();
    // This drops the logging listener as well, which is why it is added again below.
    t.panel->removeEventListeners(MouseEvent::MOUSE_DOWN);
    // Unlike stopPropagation, this also silences the remaining listeners on the same object, so
    // the log stays empty.
    t.panel->addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopImmediatePropagation(); }, 5);
    t.listen(t.panel.get(), MouseEvent::MOUSE_DOWN);
    t.send(PointerKind::LEFT_DOWN, 20, 20);
    EXPECT_TRUE(t.log.empty());

    // Stopped at the stage itself, the notice has reached the stage and goes on.
    t.panel->removeEventListeners(MouseEvent::MOUSE_DOWN);
    t.stage.addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); });
    t.send(PointerKind::LEFT_DOWN, 20, 20);
    EXPECT_FALSE(t.lastStopped);
}

TEST(DisplayEventsTest, OverOutAndRollNotices) {
    Tree t;
    auto other = t.stage.add(box(0x00FF00, 100, 100, 50, 50));
    other->setName("other");
    for (auto* type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT}) {
        t.listen(t.button, type);
        t.listen(t.panel.get(), type);
        t.listen(other, type);
    }
    t.send(PointerKind::MOVE, 20, 20);
    // Roll notices go to each newly entered object by itself, outermost first, so target and
    // current object are the same. mouseOver is sent to the button and bubbles, so the panel sees
    // it with the button as target.
    EXPECT_EQ(t.log, (std::vector<std::string>{"panel:rollOver@panel<panel", "button:rollOver@button<button",
                                                "button:mouseOver@button<button", "panel:mouseOver@panel<button"}));
    t.log.clear();
    // Still over the same object, so nothing is sent.
    t.send(PointerKind::MOVE, 30, 30);
    EXPECT_TRUE(t.log.empty());
    t.send(PointerKind::MOVE, 120, 120);
    // Leaving mirrors entering: mouseOut bubbles up from the button, then rollOut runs from the
    // innermost object outwards. The notices of the new object come last.
    EXPECT_EQ(t.log, (std::vector<std::string>{"button:mouseOut@button<button", "panel:mouseOut@panel<button",
                                                "button:rollOut@button<button", "panel:rollOut@panel<panel",
                                                "other:rollOver@other<other", "other:mouseOver@other<other"}));
    // An object that moves away under a still pointer is left at the next frame.
    t.log.clear();
    // The object now covers 0 to 50 while the pointer rests at 120, 120. Only the frame notice
    // makes the stage look again at what is under it.
    other->setX(0);
    other->setY(0);
    t.stage.enterFrame();
    EXPECT_EQ(t.log.front(), "other:mouseOut@other<other");
}

TEST(DisplayEventsTest, WheelAndRightButton) {
    Tree t;
    int delta = 0;
    t.button->on<MouseEvent>(MouseEvent::MOUSE_WHEEL, [&](MouseEvent& e) { delta = e.delta; });
    t.listen(t.button, MouseEvent::RIGHT_CLICK);
    t.send(PointerKind::WHEEL, 20, 20, -1);
    // One notch down arrives as a negative number of lines, not as the raw -1.
    EXPECT_EQ(delta, -MouseEvent::WHEEL_LINES_PER_NOTCH);
    t.send(PointerKind::RIGHT_DOWN, 20, 20);
    t.send(PointerKind::RIGHT_UP, 21, 21);
    EXPECT_EQ(t.log, (std::vector<std::string>{"button:rightClick@button<button"}));
}

TEST(DisplayEventsTest, KeysGoToTheFocusThenTheStage) {
    Tree t;
    auto field = std::make_shared<TextField>();
    field->setName("field");
    t.panel->addChild(field);
    t.listen(&t.stage, KeyboardEvent::KEY_UP);
    t.listen(field.get(), KeyboardEvent::KEY_UP);
    // With no focus set, the stage itself is the target. A notice with only its key code filled in
    // is delivered as a key up.
    KeyNotice n;
    n.keyCode = 69;
    t.stage.handleKey(n);
    EXPECT_EQ(t.log, (std::vector<std::string>{"stage:keyUp@stage<stage"}));
    t.log.clear();
    t.stage.setFocus(field.get());
    // A text box keeps the keys typed into it from the dialogs and the game.
    field->addEventListener(KeyboardEvent::KEY_UP, [](Event& e) { e.stopPropagation(); });
    KeyNotice m;
    m.keyCode = 69;
    t.stage.handleKey(m);
    EXPECT_EQ(t.log, (std::vector<std::string>{"field:keyUp@field<field"}));
    EXPECT_TRUE(m.stopped);
    // Focus goes when the focused object leaves the stage.
    t.panel->removeChild(field.get());
    EXPECT_EQ(t.stage.focus(), nullptr);
}

TEST(DisplayEventsTest, ListenersMayRemoveThemselvesAndOthersDuringADispatch) {
    Sprite s;
    std::vector<int> order;
    // Declared first because the first listener captures it by reference and reads it only when
    // the event is dispatched.
    ListenerId second = 0;
    ListenerId first = s.addEventListener("ping", [&](Event&) {
        order.push_back(1);
        s.removeEventListener(second);
    });
    second = s.addEventListener("ping", [&](Event&) { order.push_back(2); });
    s.addEventListener("ping", [&](Event&) { order.push_back(0); }, 10);
    Event e("ping");
    s.dispatchEvent(e);
    // Priority 10 puts 0 first. The next listener records 1 and removes the third, which is then
    // skipped in this same dispatch.
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_TRUE(s.removeEventListener(first));
    // An id that is already gone is reported as false.
    EXPECT_FALSE(s.removeEventListener(first));
}

TEST(DisplayEventsTest, FrameNoticesReachEveryListenerOnOrOffStage) {
    Stage stage;
    auto on = stage.add(std::make_shared<Sprite>());
    // Never added to a stage, yet it still receives the exit notice.
    auto off = std::make_shared<Sprite>();
    std::vector<std::string> seen;
    on->addEventListener(Event::ENTER_FRAME, [&](Event&) { seen.push_back("on enter"); });
    off->addEventListener(Event::EXIT_FRAME, [&](Event&) { seen.push_back("off exit"); });
    stage.addEventListener(Event::RESIZE, [&](Event&) { seen.push_back("resize"); });
    stage.enterFrame();
    stage.exitFrame();
    stage.setSize(1024, 768);
    // Setting the same size again sends no second resize.
    stage.setSize(1024, 768);
    // Destroying the object ends its listening, so the next exitFrame adds nothing to the list.
    off.reset();
    stage.exitFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"on enter", "off exit", "resize"}));
    EXPECT_EQ(stage.stageWidth(), 1024);
}

TEST(DisplayEventsTest, DragKeepsTheSpriteInsideItsBounds) {
    Tree t;
    t.send(PointerKind::MOVE, 20, 20);
    // Without centring, the sprite keeps its distance to the pointer: grabbed at 20, 20 while at
    // 10, 10, it follows the pointer to 60, 30 by moving to 50, 20.
    t.button->startDrag(false, Rect{0, 0, 100, 50});
    t.send(PointerKind::MOVE, 60, 30);
    EXPECT_DOUBLE_EQ(t.button->x(), 50);
    EXPECT_DOUBLE_EQ(t.button->y(), 20);
    t.send(PointerKind::MOVE, 500, 500);
    // The bounds limit the sprite's position, not its edges: x stops at 100 although the sprite is
    // 50 wide.
    EXPECT_DOUBLE_EQ(t.button->x(), 100);
    EXPECT_DOUBLE_EQ(t.button->y(), 50);
    t.button->stopDrag();
    t.send(PointerKind::MOVE, 20, 20);
    EXPECT_DOUBLE_EQ(t.button->x(), 100);
}

}  // namespace
}  // namespace tessaly::platform::display
