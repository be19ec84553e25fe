#include "ui/base/ButtonUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/Sounds.h"
#include "ui/UITestSupport.h"
#include "ui/base/PanelUI.h"
#include "ui/base/RadioButtonUI.h"
#include "ui/base/RepeatButtonUI.h"
#include "ui/base/TabButtonUI.h"
#include "ui/base/ToggleButtonUI.h"
#include "ui/base/UIStyle.h"

namespace tessaly {
namespace {

using platform::display::BitmapData;
using platform::display::Event;
using platform::display::MouseEvent;

constexpr uint32_t FRAME_COLOURS[5] = {0xFF802020, 0xFF208020, 0xFF202080, 0xFF808080, 0xFF808020};

// A strip of n frames of w x h, each one colour, one transparent row between them.
std::shared_ptr<BitmapData> strip(int w, int h, int frames) {
    auto b = BitmapData::create(w, frames * h + frames - 1, true, 0);
    for (int f = 0; f < frames; ++f) b->fillRect({0, double(f * (h + 1)), double(w), double(h)}, FRAME_COLOURS[f]);
    return b;
}

// Any button that notes the sounds it would play.
template <class Button>
class Heard : public Button {
public:
    std::vector<const Sound*> played;

protected:
    void playSound(const Sound* sound, double) override { played.push_back(sound); }
};

class ButtonUITest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UIStyle::DEFAULT_CLICK_SOUND = &Sounds::BUTTON_CLICK;
    }
    void TearDown() override {
        UIStyle::DEFAULT_CLICK_SOUND = nullptr;
        UIFixture::TearDown();
    }
    // The strip frame a button at (x, y) shows after the frame's redraw.
    int shownFrame(double x, double y) {
        frame();
        uint32_t px = stage.pixel(int(x) + 1, int(y) + 1);
        for (int f = 0; f < 5; ++f)
            if (px == FRAME_COLOURS[f]) return f;
        return -1;
    }
    template <class B>
    std::shared_ptr<B> button(double x, double y, int frames, int w = 29, int h = 28) {
        auto b = UI::create<B>(app.get(), int(x), int(y));
        b->setImage(strip(w, h, frames));
        b->setSize(w, h);
        frame();  // drawn, so it takes the pointer
        return b;
    }
};

TEST_F(ButtonUITest, TheStripFrameFollowsThePointerAndAPressShowsUntilTheRelease) {
    auto b = button<ButtonUI>(100, 100, 4);
    EXPECT_EQ(b->image()->height(), 4 * 28 + 3);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::DEFAULT_FRAME);
    move(110, 110);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::OVER_FRAME);
    // The over frame is the strip's rows 29 to 56.
    EXPECT_EQ(stage.pixel(100, 100), b->image()->getPixel32(0, 29));
    EXPECT_EQ(stage.pixel(128, 127), b->image()->getPixel32(28, 56));
    press(110, 110);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::DOWN_FRAME);
    move(300, 300);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::DOWN_FRAME);
    release(300, 300);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::DEFAULT_FRAME);

    b->setEnabled(false);
    move(110, 110);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::DISABLE_FRAME);
    press(110, 110);
    EXPECT_EQ(shownFrame(100, 100), ButtonUI::DISABLE_FRAME);
    EXPECT_FALSE(b->isDown());
}

TEST_F(ButtonUITest, ReleasingOffTheButtonSoundsButSendsNoClick) {
    auto b = button<Heard<ButtonUI>>(100, 100, 4);
    int clicks = 0;
    b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    press(110, 110);
    release(400, 400);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->played, (std::vector<const Sound*>{&Sounds::BUTTON_CLICK}));
    click(110, 110);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->played.size(), 2u);
    // A release without a press on the button is not its release.
    press(400, 400);
    release(110, 110);
    EXPECT_EQ(b->played.size(), 2u);

    b->setClickSound(nullptr);
    click(110, 110);
    EXPECT_EQ(b->played.size(), 2u);
}

TEST_F(ButtonUITest, TheLabelIsCentredInTheButtonAndKeepsItsMargin) {
    auto b = button<ButtonUI>(50, 50, 4, 190, 49);
    b->setText("OK");
    b->setTextFilters(UIStyle::BLACK_STROKE_FILTER);
    b->setMargin(0, 2);
    for (int i = 0; i < 3; ++i) {
        b->setText(i % 2 ? "OK" : "Cancel");
        frame();
    }
    LabelUI& label = b->label();
    EXPECT_EQ(label.width(), 190);
    EXPECT_DOUBLE_EQ(label.x(), 0);
    EXPECT_DOUBLE_EQ(label.y(), 49 * 0.5 - label.height() * 0.5 + 2);
    EXPECT_EQ(label.height(), int(label.textField().textHeight() + 8));
    EXPECT_EQ(label.filters().size(), 1u);
    // The label takes no pointer: hovering the text is hovering the button.
    EXPECT_EQ(stage.hitTarget(145, 75), b.get());
}

TEST_F(ButtonUITest, AToggleFlipsAtEachReleaseWithOneSelectPerFlip) {
    auto t = button<ToggleButtonUI>(100, 100, 5);
    int selects = 0;
    bool stateAtClick = false;
    app->addEventListener(Event::SELECT, [&](Event& e) { selects += e.targetObject() == t.get(); });
    t->addEventListener(MouseEvent::CLICK, [&](Event&) { stateAtClick = t->selected(); });
    click(110, 110);
    EXPECT_TRUE(t->selected());
    EXPECT_TRUE(stateAtClick);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(shownFrame(100, 100), ToggleButtonUI::SELECTED_OVER_FRAME);
    click(110, 110);
    EXPECT_FALSE(t->selected());
    EXPECT_EQ(selects, 2);
    t->setSelected(false);
    EXPECT_EQ(selects, 2);
    t->setSelected(true);
    EXPECT_EQ(selects, 3);
    move(300, 300);
    EXPECT_EQ(shownFrame(100, 100), ToggleButtonUI::SELECTED_FRAME);
    t->setEnabled(false);
    EXPECT_EQ(shownFrame(100, 100), ToggleButtonUI::DISABLE_FRAME);
    EXPECT_TRUE(t->selected());
}

TEST_F(ButtonUITest, RadioButtonsOfAGroupShareOneSelectionAcrossTheWholeRegistry) {
    auto male = button<RadioButtonUI>(100, 100, 5);
    auto female = button<RadioButtonUI>(200, 100, 5);
    // Another screen's tab in the same group, and a radio button of another group.
    auto tab = button<TabButtonUI>(300, 100, 4);
    auto other = button<RadioButtonUI>(400, 100, 5);
    for (auto* r : {male.get(), female.get(), static_cast<RadioButtonUI*>(tab.get())}) r->setGroupName("gender");
    other->setSelected(true);
    male->setSelected(true);
    std::vector<UI*> senders;
    app->addEventListener(Event::SELECT, [&](Event& e) { senders.push_back(static_cast<UI*>(e.targetObject())); });

    click(210, 110);
    EXPECT_TRUE(female->selected());
    EXPECT_FALSE(male->selected());
    EXPECT_TRUE(other->selected());
    EXPECT_EQ(senders, (std::vector<UI*>{female.get()}));
    EXPECT_EQ(shownFrame(100, 100), ToggleButtonUI::DEFAULT_FRAME);

    click(210, 110);
    EXPECT_TRUE(female->selected());
    EXPECT_EQ(senders.size(), 1u);

    click(310, 110);
    EXPECT_TRUE(tab->selected());
    EXPECT_FALSE(female->selected());
    // A selected tab shows no hover.
    EXPECT_EQ(shownFrame(300, 100), TabButtonUI::SELECTED_FRAME);

    tab->setSelected(false);
    EXPECT_FALSE(male->selected() || female->selected() || tab->selected());
    EXPECT_EQ(senders.size(), 2u);
}

TEST_F(ButtonUITest, AHeldRepeatButtonPressesAtOnceThenAfter600MsAndEvery100Ms) {
    auto r = button<RepeatButtonUI>(100, 100, 4, 22, 22);
    std::vector<std::pair<int64_t, bool>> presses;
    int64_t start = clock.milliseconds();
    r->addEventListener(MouseEvent::MOUSE_DOWN,
                        [&](Event&) { presses.emplace_back(clock.milliseconds() - start, r->repeating()); });
    press(110, 110);
    wait(599);
    EXPECT_EQ(presses, (std::vector<std::pair<int64_t, bool>>{{0, false}}));
    wait(1);
    wait(300);
    EXPECT_EQ(presses, (std::vector<std::pair<int64_t, bool>>{{0, false}, {600, true}, {700, true}, {800, true},
                                                               {900, true}}));
    EXPECT_TRUE(r->isDown());
    release(300, 300);
    EXPECT_FALSE(r->repeating());
    wait(500);
    EXPECT_EQ(presses.size(), 5u);

    // A press released before 500 ms gives exactly one press notice.
    presses.clear();
    press(110, 110);
    wait(450);
    release(110, 110);
    wait(800);
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(ButtonUITest, APanelTakesTheSizeOfItsPictureAndPaintsIt) {
    auto panel = UI::create<PanelUI>(app.get(), 40, 30);
    panel->setImage(strip(50, 20, 1));
    EXPECT_EQ(panel->width(), 50);
    EXPECT_EQ(panel->height(), 20);
    frame();
    EXPECT_EQ(stage.pixel(40, 30), FRAME_COLOURS[0]);
    EXPECT_EQ(stage.pixel(89, 49), FRAME_COLOURS[0]);
    EXPECT_EQ(stage.pixel(90, 49), 0u);

    // Catalogue pictures share one bitmap.
    platform::Image picture{2, 2, std::vector<uint8_t>(16, 255)};
    panel->setImage(picture);
    auto first = panel->image();
    panel->setImage(picture);
    EXPECT_EQ(panel->image(), first);
    EXPECT_EQ(panel->width(), 2);
}

}  // namespace
}  // namespace tessaly
