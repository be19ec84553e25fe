/*
 * Checks the base widget's life from creation to disposal, using probes that record which hooks
 * ran and what they saw. A widget is attached and entered in a registry on creation, then its
 * hooks and construction steps run. Changes mark it for one update at the end of the frame, and an
 * active widget that asks for it also gets a call per frame with the elapsed time. Disposal goes
 * through the whole subtree and takes widgets out of the registry. The later tests cover pointer
 * handling, centring, tooltip descriptions, the drawing helpers and shared filters.
 */
#include "ui/base/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Text.h"
#include "ui/UITestSupport.h"
#include "ui/base/ScreenUI.h"
#include "ui/base/UIStyle.h"

namespace tessaly {
namespace {

using platform::display::BitmapData;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::Sprite;

// Records what the hooks and the completion steps see, in the order they run.
class ProbeUI : public UI {
public:
    std::vector<std::string> log;
    int updates = 0;
    int frames = 0;
    int lastElapsed = -1;
    // Shared, so that the end of a kept subscription may be counted even while the widget goes.
    struct Removals {
        int count = 0;
        bool sawStage = false;
    };
    std::shared_ptr<Removals> removed = std::make_shared<Removals>();
    std::function<void()> onUpdate;
    int flag = 7;  // default; the completion step sets it

    // The switch is not public in the base class, so tests reach it through this method, and
    // likewise invalidate through mark.
    void startFrames() { _dynamiclyUpdateEnabled = true; }
    void mark() { invalidate(); }

protected:
    void addChildren() override {
        // Parent, position and flag are logged to prove the order: the widget is already attached
        // and placed, but flag still has its default because construct has not run.
        log.push_back("addChildren parent=" + std::to_string(parent() != nullptr) + " x=" + std::to_string(int(x())) +
                      " flag=" + std::to_string(flag));
    }
    void addEventListeners() override {
        log.push_back("addEventListeners");
        // The callback runs when the kept subscription ends. It holds its own share of the
        // counters, so it can write to them even if the probe's members are gone, and it uses a
        // base-class pointer to ask whether the widget is still on the stage.
        keep(Connection([removed = removed, self = static_cast<DisplayObject*>(this)] {
            ++removed->count;
            removed->sawStage = self->stage() != nullptr;
        }));
    }
    void construct() override {
        // The base step goes first, so the log entry after it shows that it has left the widget
        // marked for update.
        UI::construct();
        log.push_back("construct mustUpdate=" + std::to_string(mustUpdate()));
        flag = 8;
    }
    void update() override {
        ++updates;
        // The hook runs after the count and before the base update, so a test can create widgets
        // or mark this one from inside an update.
        if (onUpdate) onUpdate();
        UI::update();
    }
    void dynamiclyUpdate(int elapsed) override {
        ++frames;
        lastElapsed = elapsed;
    }
};

class DerivedProbeUI : public ProbeUI {
protected:
    void construct() override {
        ProbeUI::construct();
        // Shows 8, not 7, if the parent class's step has finished before this one goes on.
        log.push_back("derived construct flag=" + std::to_string(flag));
    }
};

class ProbeScreenUI : public ScreenUI {
public:
    int seenWidth = 0;
    int seenHeight = 0;
    int updates = 0;

protected:
    void addChildren() override {
        // Sizes are recorded here, in the earliest hook, to show that a screen has its size before
        // it builds children.
        seenWidth = int(width());
        seenHeight = int(height());
    }
    void update() override {
        ++updates;
        ScreenUI::update();
    }
};

using UITest = test::UIFixture;

TEST_F(UITest, ConstructionRunsHooksOnTheAttachedWidgetThenEachClassStepFromTheBaseDown) {
    auto w = UI::create<DerivedProbeUI>(app.get(), 12, 34);
    EXPECT_EQ(w->log, (std::vector<std::string>{"addChildren parent=1 x=12 flag=7", "addEventListeners",
                                                 "construct mustUpdate=1", "derived construct flag=8"}));
    EXPECT_EQ(w->parent(), app.get());
    // A new child goes to the end of its parent's list, which is the top of the display order.
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), w.get());
    EXPECT_DOUBLE_EQ(w->y(), 34);

    // The hooks of a screen already see the stage's size.
    auto screen = UI::create<ProbeScreenUI>(app.get());
    EXPECT_EQ(screen->seenWidth, 800);
    EXPECT_EQ(screen->seenHeight, 640);
    // The registry lists widgets in the order they were created.
    EXPECT_EQ(UI::uis(), (std::vector<UI*>{w.get(), screen.get()}));
}

TEST_F(UITest, ManyChangesInAFrameCostOneUpdateAtItsEnd) {
    auto w = UI::create<ProbeUI>(app.get());
    frame();
    // Construction itself marks the widget, so the first frame costs one update without any setter
    // being called.
    ASSERT_EQ(w->updates, 1);
    w->setSize(10, 10);
    w->setSize(20, 20);
    w->setWidth(30);
    // Setters only mark: after three of them the count has not moved, and the last width, 30, is
    // what the next update sees.
    EXPECT_EQ(w->updates, 1);
    frame();
    EXPECT_EQ(w->updates, 2);
    EXPECT_EQ(w->width(), 30);
    frame();
    EXPECT_EQ(w->updates, 2);

    // updateNow in the middle of a frame leaves nothing for its end.
    w->setSize(5, 5);
    // Updating at once also clears the mark, so the frame that follows adds nothing and the count
    // goes from 2 to 3.
    w->updateNow();
    frame();
    EXPECT_EQ(w->updates, 3);

    // A mark made inside the widget's own update during the pass is dropped.
    w->onUpdate = [&] { w->mark(); };
    w->mark();
    frame();
    frame();
    EXPECT_EQ(w->updates, 4);
}

TEST_F(UITest, AWidgetMadeDuringThePassIsUpdatedInTheSamePassAfterItsMaker) {
    auto maker = UI::create<ProbeUI>(app.get());
    std::shared_ptr<ProbeUI> made;
    maker->onUpdate = [&] {
        // The guard makes one child on the first update; without it, every later update of the
        // maker would add another.
        if (!made) made = UI::create<ProbeUI>(maker.get());
    };
    frame();
    ASSERT_TRUE(made);
    // The pass must pick up widgets added to the registry while it runs, or the new one would be
    // drawn once without its layout.
    EXPECT_EQ(made->updates, 1);
}

TEST_F(UITest, PerFrameCallsFollowActiveNotVisibilityAndStopBelowAnInactivePanel) {
    auto panel = UI::create<ProbeUI>(app.get());
    auto child = UI::create<ProbeUI>(panel.get());
    // A widget below a plain container is out of reach of setActive.
    auto plain = std::make_shared<Sprite>();
    panel->addChild(plain);
    auto hidden = UI::create<ProbeUI>(plain.get());
    // Per-frame calls are off by default and have to be asked for on each widget.
    for (auto* w : {panel.get(), child.get(), hidden.get()}) w->startFrames();
    hidden->setVisible(false);

    frame(40);
    EXPECT_EQ(child->lastElapsed, 40);
    // Being invisible does not stop the calls; being inactive does.
    EXPECT_EQ(hidden->frames, 1);

    panel->setActive(false);
    frame(25);
    EXPECT_EQ(panel->frames, 1);
    EXPECT_EQ(child->frames, 1);
    // setActive passes down from widget to widget. The plain sprite ends that chain, so the widget
    // below it stays active and goes on receiving frames.
    EXPECT_FALSE(child->active());
    EXPECT_TRUE(hidden->active());
    EXPECT_EQ(hidden->frames, 2);
    EXPECT_EQ(hidden->lastElapsed, 25);
}

TEST_F(UITest, DisposeIsRecursiveOneShotAndDropsSubscriptionsWhileStillAttached) {
    auto panel = UI::create<ProbeUI>(app.get());
    auto child = UI::create<ProbeUI>(panel.get());
    auto grandchild = UI::create<ProbeUI>(child.get());
    auto plain = std::make_shared<Sprite>();
    panel->addChild(plain);
    // Made without a parent and dropped: leaves the registry too, and ends what it kept.
    auto droppedEnds = UI::create<ProbeUI>(nullptr)->removed;
    EXPECT_EQ(droppedEnds->count, 1);
    // Panel, child and grandchild are what remains; the dropped widget is no longer listed.
    ASSERT_EQ(UI::uis().size(), 3u);

    panel->dispose();
    EXPECT_TRUE(UI::uis().empty());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), nullptr);
    // Disposal detaches ordinary display objects too, not just widgets.
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_TRUE(grandchild->disposed());
    EXPECT_FALSE(child->active());
    EXPECT_EQ(grandchild->removed->count, 1);
    // Subscriptions end before the tree is taken apart: even the deepest widget could still see
    // the stage at that moment.
    EXPECT_TRUE(grandchild->removed->sawStage);
    EXPECT_TRUE(panel->removed->sawStage);

    // A second call does nothing, so the count of ended subscriptions stays at 1.
    panel->dispose();
    EXPECT_EQ(panel->removed->count, 1);
    frame();
    // The panel was disposed of before its first frame, and the update still pending from its
    // construction is dropped with it.
    EXPECT_EQ(panel->updates, 0);
}

TEST_F(UITest, AScreenTakesTheNewStageSizeAndRedrawsOnce) {
    auto screen = UI::create<ProbeScreenUI>(app.get());
    frame();
    ASSERT_EQ(screen->updates, 1);
    stage.setSize(1024, 768);
    // The size is taken over at once, in the stage's resize, while the redraw waits for the next
    // frame and happens once.
    EXPECT_EQ(screen->width(), 1024);
    EXPECT_EQ(screen->height(), 768);
    frame();
    frame();
    EXPECT_EQ(screen->updates, 2);
}

TEST_F(UITest, DisablingAPanelLeavesItsChildrenTakingClicks) {
    auto panel = UI::create<UI>(app.get(), 100, 100);
    panel->graphics().beginFill(0x333333);
    panel->graphics().drawRect(0, 0, 200, 200);
    auto button = UI::create<UI>(panel.get(), 10, 10);
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 50, 50);
    int buttonClicks = 0, panelTargets = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++buttonClicks; });
    // Clicks bubble up to app, so the event's target is compared to count those that landed on the
    // panel itself and not on the button.
    app->addEventListener(MouseEvent::CLICK, [&](Event& e) { panelTargets += e.targetObject() == panel.get(); });

    panel->setEnabled(false);
    // (120, 120) is on the button, which covers 110 to 160; (250, 250) is on the panel alone.
    click(120, 120);
    click(250, 250);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(panelTargets, 0);
    panel->setEnabled(true);
    // The same click counts once the panel is enabled again, so the zero above was due to the
    // disabling.
    click(250, 250);
    EXPECT_EQ(panelTargets, 1);
}

TEST_F(UITest, HitAreaRectDecidesWhereTheWidgetTakesThePointer) {
    auto w = UI::create<UI>(app.get(), 100, 100);
    w->setSize(40, 30);
    w->graphics().beginFill(0x00FF00);
    w->graphics().drawRect(0, 0, 200, 200);
    // Without a width and height the area takes the widget's declared size, 40 by 30, not the 200
    // by 200 it has drawn.
    w->setHitAreaRect(0, 0);
    ASSERT_TRUE(w->hitAreaRect());
    EXPECT_EQ(w->hitAreaRect()->width, 40);
    // The area spans 100 to 140 across and 100 to 130 down, so this is its last pixel. (150, 150)
    // is on the drawing but outside the area.
    EXPECT_EQ(stage.hitTarget(139, 129), w.get());
    EXPECT_NE(stage.hitTarget(150, 150), w.get());
    EXPECT_TRUE(UI::findEventTarget<UI>(w.get()) == w.get());
    // The search goes by type: a plain widget is no ProbeUI, and with none among its ancestors the
    // result is null.
    EXPECT_EQ(UI::findEventTarget<ProbeUI>(w.get()), nullptr);
}

TEST_F(UITest, ToCenterUsesTheParentsDeclaredSize) {
    auto parent = UI::create<UI>(app.get());
    parent->setSize(301, 200);
    auto child = UI::create<UI>(parent.get());
    child->setSize(100, 51);
    child->toCenter();
    // Half of 301 - 100 is 100.5; the position is not rounded to whole pixels.
    EXPECT_DOUBLE_EQ(child->x(), 100.5);
    EXPECT_DOUBLE_EQ(child->y(), 74.5);
}

TEST_F(UITest, TooltipDescriptionFromTextAndFromAKeyThatFollowsTheLanguage) {
    Text::init(R"({"hint_level": "Level {0} of {1}"})");
    auto w = UI::create<UI>(app.get());
    EXPECT_EQ(w->toolTipDirection(), UI::TOP_TOOLTIP_DIRECTION);
    EXPECT_FALSE(w->toolTipEnabled());
    w->setToolTipText("plain");
    EXPECT_TRUE(w->toolTipEnabled());
    w->setToolTipText("");
    // An empty text counts as no tooltip and switches it off again.
    EXPECT_FALSE(w->toolTipEnabled());

    w->setToolTipTextKey("hint_level", 3, "ten");
    EXPECT_EQ(w->toolTipText(), "Level 3 of ten");
    EXPECT_TRUE(w->toolTipEnabled());
    Text::init(R"({"hint_level": "Niveau {0} sur {1}"})");
    // A literal text replaces what is shown but does not forget the key. updateTextKey resolves
    // the key again, with the arguments 3 and "ten" kept from the first call.
    w->setToolTipText("literal");
    w->updateTextKey();
    EXPECT_EQ(w->toolTipText(), "Niveau 3 sur ten");

    // A key the table lacks shows "undefined" and stays enabled.
    w->setToolTipTextKey("no_such_key");
    EXPECT_EQ(w->toolTipText(), "undefined");
    EXPECT_TRUE(w->toolTipEnabled());
    // Unlike a key missing from the table, an empty key switches the tooltip off.
    w->setToolTipTextKey("");
    EXPECT_FALSE(w->toolTipEnabled());
}

// A 3-frame strip of 4 x 2 frames, one transparent row between them, each frame one colour.
std::shared_ptr<BitmapData> strip() {
    auto b = BitmapData::create(4, 3 * 2 + 2, true, 0);
    const uint32_t colours[3] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    // Frame f starts at row 3f, so rows 2 and 5 stay transparent. Colours carry alpha in the top
    // byte: frame 1, at row 3, is opaque green.
    for (int f = 0; f < 3; ++f) b->fillRect({0, double(f * 3), 4, 2}, colours[f]);
    return b;
}

TEST_F(UITest, DrawImageExPaintsOneStripPieceAndKeepsItsTemporaryUntilCleared) {
    auto w = UI::create<UI>(app.get(), 10, 10);
    // Takes the 4 by 2 piece at row 3, the green one, and puts it at (2, 1) in a widget placed at
    // (10, 10). On the stage it covers 12 to 15 across and 11 to 12 down; the checks below test
    // two corners and the pixels just outside.
    w->drawImageEx(strip(), 2, 1, 0, 3, 4, 2);
    EXPECT_EQ(w->temporaryBitmapCount(), 1u);
    stage.render();
    EXPECT_EQ(stage.pixel(12, 11), 0xFF00FF00u);
    EXPECT_EQ(stage.pixel(15, 12), 0xFF00FF00u);
    EXPECT_EQ(stage.pixel(16, 12), 0u);
    EXPECT_EQ(stage.pixel(11, 11), 0u);
    EXPECT_EQ(stage.pixel(12, 13), 0u);

    w->clearGraphics();
    EXPECT_EQ(w->temporaryBitmapCount(), 0u);
    // Nothing on the visible side: nothing painted, nothing kept.
    w->drawImageEx(strip(), -4, 0, 0, 0, 4, 2);
    // Doubled, the strip is 16 high, so from y -20 it ends at -4, above the visible side. The
    // piece drawn before it ends exactly at x 0.
    w->drawImageScale(strip(), 0, -20, 2);
    EXPECT_EQ(w->temporaryBitmapCount(), 0u);
    EXPECT_TRUE(w->graphics().empty());
}

TEST_F(UITest, DrawImageMirrorsAndTilesAnchorAtThePoint) {
    auto pic = BitmapData::create(2, 1, true, 0);
    pic->setPixel32(0, 0, 0xFFFF0000);
    pic->setPixel32(1, 0, 0xFF0000FF);
    auto w = UI::create<UI>(app.get());
    // Mirrored in place: the picture still covers pixels 10 and 11, with blue now on the left.
    w->drawImage(pic, 10, 0, true);
    // The pattern begins at the given point: red at 21, 23 and 25, blue at 22 and 24, nothing from
    // 26 on. The odd start matters, as tiles counted from 0 would put blue at 21.
    w->drawTiles(pic, 21, 0, 5, 1);
    // At twice the size red covers 30 and 31 and blue 32 and 33, two rows deep, without blending
    // between them.
    w->drawImageAndroid(pic, 30, 0, 2);
    stage.render();
    EXPECT_EQ(stage.pixel(10, 0), 0xFF0000FFu);
    EXPECT_EQ(stage.pixel(11, 0), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(21, 0), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(24, 0), 0xFF0000FFu);
    EXPECT_EQ(stage.pixel(25, 0), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(26, 0), 0u);
    EXPECT_EQ(stage.pixel(31, 1), 0xFFFF0000u);
    EXPECT_EQ(stage.pixel(32, 1), 0xFF0000FFu);

    // Starts at row 3 of the strip, so the cut piece is wholly green.
    auto piece = UI::clipImage(*strip(), 1, 3, 2, 2);
    EXPECT_EQ(piece->width(), 2);
    EXPECT_EQ(piece->getPixel32(1, 1), 0xFF00FF00u);
}

TEST_F(UITest, SharedFiltersCarryTheirParameters) {
    // The shared filters are held by their base type; the casts prove the concrete kind before its
    // parameters are read.
    auto* stroke = dynamic_cast<const platform::display::GlowFilter*>(UIStyle::BLACK_STROKE_FILTER.get());
    ASSERT_NE(stroke, nullptr);
    EXPECT_DOUBLE_EQ(stroke->alpha, 0.6);
    EXPECT_DOUBLE_EQ(stroke->strength, 2);
    auto* dark = dynamic_cast<const platform::display::ColorMatrixFilter*>(UIStyle::DARK_FILTER.get());
    ASSERT_NE(dark, nullptr);
    // Indices 0, 6, 12 and 18 are the diagonal of a matrix with five values per row: the factors
    // of red, green, blue and alpha on themselves. Alpha stays at 1, so darkening does not change
    // transparency.
    EXPECT_NEAR(dark->matrix[0], 0.09, 1e-12);
    EXPECT_NEAR(dark->matrix[6], 0.18, 1e-12);
    EXPECT_NEAR(dark->matrix[12], 0.03, 1e-12);
    EXPECT_DOUBLE_EQ(dark->matrix[18], 1);

    auto w = UI::create<UI>(app.get());
    w->addFilter(UIStyle::BLACK_SHADOW_FILTER);
    w->addFilter(UIStyle::NAME_FILTER);
    // The second filter is added to the first and does not replace it.
    EXPECT_EQ(w->filters().size(), 2u);
}

}  // namespace
}  // namespace tessaly
