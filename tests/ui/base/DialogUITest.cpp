/*
 * Drives a small concrete dialog on a simulated stage and checks what it dims, blurs, swallows and
 * announces. The fixture lays a full-stage clickable blue layer beneath, so blurring, dimming and
 * clicks that get through can be read from that layer's filters, its pixels and its click count. A
 * helper plays the opener: it subscribes to CLOSED before showing, records the ok flag and
 * disposes the dialog inside the handler. Pixels and render statistics belong to the last frame
 * drawn, so tests run a frame between a change and a check of them.
 */
#include "ui/base/DialogUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/Sounds.h"
#include "ui/UITestSupport.h"
#include "ui/base/DialogEvent.h"
#include "ui/base/PanelUI.h"
#include "ui/base/TextBoxUI.h"
#include "ui/base/UIStyle.h"

namespace tessaly {
namespace {

using platform::display::BitmapData;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::RenderStats;

// The game layer's blue under black at 0.75, to a unit per channel.
void expectDimmedBlue(uint32_t pixel) {
    // Black at 0.75 leaves a quarter of each channel: 0x33 is 51 and gives 12.75, 0x66 gives 25.5,
    // 0xAA gives 42.5. The tolerance of 1 accepts rounding either way.
    EXPECT_EQ(pixel >> 24, 0xFFu);
    EXPECT_NEAR(double((pixel >> 16) & 0xFF), 0x33 * 0.25, 1);
    EXPECT_NEAR(double((pixel >> 8) & 0xFF), 0x66 * 0.25, 1);
    EXPECT_NEAR(double(pixel & 0xFF), 0xAA * 0.25, 1);
}

class TestDialogUI : public DialogUI {
public:
    std::shared_ptr<PanelUI> panel;
    std::vector<const Sound*> played;

    void closeWith(bool ok) { close(ok); }
    // Kept apart from closeWith() so that the default argument of close() itself is exercised.
    void closeDefault() { close(); }
    void setExitKey(unsigned key) { _defaultExitKey = key; }

protected:
    void addChildren() override {
        panel = UI::create<PanelUI>(this);
        // Opaque and of a colour nothing else here uses, so a pixel at the stage centre proves the
        // panel is drawn over the dimming.
        panel->setImage(BitmapData::create(200, 100, true, 0xFF3A3346));
    }
    void playSound(const Sound* sound, double) override { played.push_back(sound); }
};

class DialogUITest : public test::UIFixture {
protected:
    std::shared_ptr<UI> layer;
    int layerClicks = 0;
    // The ok flag of each CLOSED event, in order; a test that opens several dialogs gets all of
    // their results here.
    std::vector<bool> closes;

    void SetUp() override {
        UIFixture::SetUp();
        UIStyle::DEFAULT_OPEN_DIALOG_SOUND = &Sounds::OPEN_DIALOG;
        // A layer of the game beneath, clickable everywhere.
        layer = UI::create<UI>(app.get());
        layer->graphics().beginFill(0x3366AA);
        layer->graphics().drawRect(0, 0, 800, 640);
        layer->addEventListener(MouseEvent::CLICK, [this](Event&) { ++layerClicks; });
    }
    void TearDown() override {
        // The default sound is a static shared by the whole process, so it is cleared for the
        // tests that run afterwards.
        UIStyle::DEFAULT_OPEN_DIALOG_SOUND = nullptr;
        UIFixture::TearDown();
    }
    // The opener's part: subscribe, show, and dispose on CLOSED.
    std::shared_ptr<TestDialogUI> open() {
        auto dialog = UI::create<TestDialogUI>(app.get());
        dialog->addEventListener(DialogEvent::CLOSED, [this](Event& e) {
            closes.push_back(static_cast<DialogEvent&>(e).ok);
            // The dialog is disposed while its own CLOSED event is still being delivered, so
            // close() has to cope with a listener that takes the dialog apart.
            static_cast<UI*>(e.targetObject())->dispose();
        });
        dialog->show();
        frame();
        return dialog;
    }
};

TEST_F(DialogUITest, AShownDialogDimsTheStageCentresItsPanelAndTakesEveryClick) {
    auto dialog = UI::create<TestDialogUI>(app.get());
    // A dialog starts hidden but already has the stage's width, before any show().
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->width(), 800);
    // Made after the dialog, so above it until it shows; hidden, so the blur passes it by.
    UI::create<UI>(app.get())->setVisible(false);
    dialog->show();
    frame();
    // Showing raises the dialog: the sibling made later was last in the child list until now.
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), dialog.get());
    EXPECT_EQ(dialog->played, (std::vector<const Sound*>{&Sounds::OPEN_DIALOG}));
    // (800 - 200) / 2 = 300 across and (640 - 100) / 2 = 270 down.
    EXPECT_DOUBLE_EQ(dialog->panel->x(), 300);
    EXPECT_DOUBLE_EQ(dialog->panel->y(), 270);
    // The layer beneath is blurred; the dimming is black at 0.75 over the whole stage.
    EXPECT_EQ(dialog->blurTarget(), layer.get());
    EXPECT_EQ(layer->filters().size(), 1u);
    // Blurring a flat colour gives the same colour, so this pixel differs from the layer's blue by
    // the dimming alone.
    expectDimmedBlue(stage.pixel(5, 5));
    EXPECT_EQ(stage.pixel(400, 320), 0xFF3A3346u);
    // Both points lie outside the panel and over the layer, which would count the clicks if the
    // dialog let them through.
    click(5, 5);
    click(795, 635);
    EXPECT_EQ(layerClicks, 0);
}

TEST_F(DialogUITest, ReleasingEAnywhereClosesWithOkFalseAndTheOpenerDisposesIt) {
    auto dialog = open();
    std::weak_ptr<TestDialogUI> alive = dialog;
    // Drops the test's own reference, so that the weak pointer expires once the disposal lets go
    // of the dialog.
    dialog.reset();
    // Pressing the key does nothing yet; the release closes the dialog.
    key(69, true);
    EXPECT_TRUE(closes.empty());
    keyUp(69);
    EXPECT_EQ(closes, (std::vector<bool>{false}));
    EXPECT_TRUE(alive.expired());
    EXPECT_TRUE(layer->filters().empty());
}

TEST_F(DialogUITest, ControlsCloseWithOkTrueByDefault) {
    auto dialog = open();
    dialog->closeDefault();
    EXPECT_EQ(closes, (std::vector<bool>{true}));
    dialog = open();
    dialog->closeWith(false);
    EXPECT_EQ(closes, (std::vector<bool>{true, false}));
}

TEST_F(DialogUITest, TheExitKeyIsIgnoredWhenHiddenOffOrNotAllowed) {
    auto dialog = open();
    dialog->hide();
    keyUp(69);
    dialog->show();
    keyUp(80);
    // Zero switches the exit key off, so even the usual key is ignored.
    dialog->setExitKey(0);
    keyUp(69);
    dialog->setExitKey(69);
    dialog->_canBeClosedEsc = false;
    keyUp(69);
    // One check covers all four releases above, since a close at any of them would have left an
    // entry.
    EXPECT_TRUE(closes.empty());
    dialog->_canBeClosedEsc = true;
    keyUp(69);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(DialogUITest, TypingEIntoATextBoxOfTheDialogDoesNotCloseIt) {
    auto dialog = open();
    auto box = UI::create<TextBoxUI>(dialog->panel.get(), 10, 10);
    box->setSize(150, 40);
    box->setMultiline(true);
    frame();
    // Focus makes the difference: the same key closes the dialog in the other tests, where no text
    // box is being typed into.
    box->focus();
    key(69, true);
    keyUp(69);
    EXPECT_TRUE(closes.empty());
}

TEST_F(DialogUITest, ClosingTakesEveryFilterOffTheLayerAndASecondDialogBlursTheFirst) {
    layer->addFilter(UIStyle::BLACK_SHADOW_FILTER);
    layer->addFilter(UIStyle::GRAY_SHADOW_FILTER);
    auto first = open();
    // The layer had two filters and now has one: the blur replaces them rather than joining them.
    // After the close the list is empty, so the earlier two are not put back.
    EXPECT_EQ(layer->filters().size(), 1u);
    auto second = open();
    // The blur goes to the nearest visible thing beneath, here the first dialog, and each dialog
    // clears only its own target when it closes.
    EXPECT_EQ(second->blurTarget(), first.get());
    EXPECT_EQ(first->filters().size(), 1u);
    second->closeWith(true);
    EXPECT_TRUE(first->filters().empty());
    first->closeWith(true);
    EXPECT_TRUE(layer->filters().empty());
}

// The layer beneath is blurred when the dialog opens; frames where nothing beneath changes
// filter nothing, and a change beneath is blurred again only around where it lies; a resize and
// a second dialog blur what they must whole.
TEST_F(DialogUITest, TheLayerBeneathIsBlurredOnceAndAgainOnlyAroundWhatChangesBeneath) {
    auto mark = UI::create<UI>(layer.get());
    mark->graphics().beginFill(0xFFFFFF);
    mark->graphics().drawRect(0, 0, 20, 20);
    mark->setPosition(40, 40);
    auto dialog = open();
    // Taken right after opening, this total is the cost of blurring the whole stage and serves as
    // the yardstick for the partial blur below.
    const int64_t whole = stage.totalStats().filteredPixels;
    EXPECT_GE(whole, 800 * 640);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(stage.lastStats().filteredPixels, 0);
    }
    // A white square blurred: its edge is a shade between it and the blue beneath.
    const uint32_t edgeBefore = stage.pixel(40, 50);
    mark->setPosition(120, 40);
    frame();
    const RenderStats& moved = stage.lastStats();
    EXPECT_EQ(moved.cachesRebuilt, 0);
    EXPECT_GT(moved.filteredPixels, 0);
    // The square leaves one 20 x 20 place and enters another. Even with the blur's spread around
    // both, that must stay under a twentieth of the whole, a limit of at least 512000 / 20 = 25600
    // pixels.
    EXPECT_LT(moved.filteredPixels, whole / 20);
    // The square's left edge was at x 40 and is now at 120, so the same blurred shade must appear
    // there.
    EXPECT_EQ(stage.pixel(120, 50), edgeBefore);
    // This point lay inside the square before the move; plain dimmed blue shows that the place it
    // left was blurred again too.
    expectDimmedBlue(stage.pixel(45, 50));
    frame();
    EXPECT_EQ(stage.lastStats().filteredPixels, 0);

    // The layer follows the stage's new size, as a screen does.
    stage.setSize(1024, 768);
    layer->graphics().clear();
    layer->graphics().beginFill(0x3366AA);
    layer->graphics().drawRect(0, 0, 1024, 768);
    frame();
    EXPECT_GE(stage.lastStats().filteredPixels, 1024 * 768);
    expectDimmedBlue(stage.pixel(1020, 764));
    auto second = open();
    EXPECT_GE(stage.lastStats().filteredPixels, 1024 * 768);
    EXPECT_EQ(second->blurTarget(), dialog.get());
}

TEST_F(DialogUITest, ADialogWithNothingVisibleBeneathOpensAllTheSame) {
    layer->setVisible(false);
    auto dialog = open();
    // The hidden layer does not count as something to blur, so the target is null and showing must
    // work without one.
    EXPECT_EQ(dialog->blurTarget(), nullptr);
    EXPECT_TRUE(dialog->visible());
}

TEST_F(DialogUITest, AfterAResizeThePanelIsCentredAndTheDimmingCoversTheNewStage) {
    auto dialog = open();
    stage.setSize(1024, 768);
    frame();
    // (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334.
    EXPECT_DOUBLE_EQ(dialog->panel->x(), 412);
    EXPECT_DOUBLE_EQ(dialog->panel->y(), 334);
    // The layer still covers only 800 x 640, so this corner holds the dimming alone: 0.75 of 255
    // is 191, or 0xBF.
    EXPECT_EQ(stage.pixel(1020, 764) >> 24, 0xBFu);
}

TEST_F(DialogUITest, ScaledAboutTheStageCentreTheDialogStillDimsAllAndCentresItsPanel) {
    auto dialog = open();
    dialog->setScaleX(2.2);
    dialog->setScaleY(2.2);
    // Gives x = -480 and, below, y = -384, which keeps the stage centre in place: -480 + 2.2 * 400
    // = 400.
    dialog->setX((800 - 2.2 * 800) / 2);
    dialog->setY((640 - 2.2 * 640) / 2);
    frame();
    // (100, 50) is the middle of the 200 x 100 panel in its own coordinates.
    auto centre = dialog->panel->localToGlobal({100, 50});
    EXPECT_NEAR(centre.x, 400, 1e-9);
    EXPECT_NEAR(centre.y, 320, 1e-9);
    expectDimmedBlue(stage.pixel(3, 3));
    expectDimmedBlue(stage.pixel(796, 636));
    keyUp(69);
    EXPECT_EQ(closes, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace tessaly
