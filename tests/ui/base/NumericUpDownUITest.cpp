#include "ui/base/NumericUpDownUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ui/UITestSupport.h"
#include "utils/Helper.h"

namespace tessaly {
namespace {

using platform::display::BitmapData;
using platform::display::Event;

// A four-frame strip of 22 x 22 buttons.
std::shared_ptr<BitmapData> buttonStrip() {
    auto b = BitmapData::create(22, 4 * 22 + 3, true, 0);
    b->fillRect({0, 0, 22, 4 * 22 + 3}, 0xFF806040);
    return b;
}

TEST(BaseRangeUITest, EveryChangeOfValueOrBoundKeepsTheValueInsideWithoutANotice) {
    struct Case {
        double value, minimum, maximum;  // set in this order
        double setMinimum, setMaximum;    // then these, NaN for none
        double value_, minimum_, maximum_;
    };
    const double NONE = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1, 0, 60, 2, NONE, 2, 2, 60},       // a fire trap's period: the new minimum lifts the value
        {1, 0, 60, 80, NONE, 80, 80, 80},    // a minimum above the maximum lifts both
        {40, 0, 60, NONE, 30, 30, 0, 30},    // a lower maximum lowers the value
        {5, 3, 60, NONE, -5, 3, 3, 3},       // a maximum below the minimum does not stand
        {500, 0, 100, NONE, NONE, 100, 0, 100},
        {-7, 0, 100, NONE, NONE, 0, 0, 100},
    };
    for (const Case& c : cases) {
        auto range = UI::create<BaseRangeUI>(nullptr);
        int changes = 0;
        range->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
        range->setMaximum(c.maximum).setMinimum(c.minimum).setValue(c.value);
        if (!std::isnan(c.setMinimum)) range->setMinimum(c.setMinimum);
        if (!std::isnan(c.setMaximum)) range->setMaximum(c.setMaximum);
        EXPECT_EQ(range->value(), c.value_) << c.value << " " << c.setMinimum << " " << c.setMaximum;
        EXPECT_EQ(range->minimum(), c.minimum_);
        EXPECT_EQ(range->maximum(), c.maximum_);
        EXPECT_EQ(changes, 0);
        // The increment is only stored.
        range->setIncrement(1000);
        EXPECT_EQ(range->increment(), 1000);
        EXPECT_EQ(range->value(), c.value_);
        range->dispose();
    }
}

// The shop exchange's quantity spinner: 1 to 50, step 1, large step 5.
class NumericUpDownUITest : public test::UIFixture {
protected:
    std::shared_ptr<NumericUpDownUI> spinner;
    std::shared_ptr<RepeatButtonUI> minus, plus;
    std::vector<double> changes;  // the value at each notice
    int foreignChanges = 0;

    void SetUp() override {
        UIFixture::SetUp();
        minus = button(70, 103);
        plus = button(230, 103);
        spinner = UI::create<NumericUpDownUI>(app.get(), 100, 100);
        spinner->setMinusButton(minus.get()).setPlusButton(plus.get()).setLargeIncrement(5);
        spinner->setMinimum(1).setMaximum(50);
        spinner->setSize(122, 28);
        spinner->addEventListener(Event::CHANGE, [this](Event& e) {
            if (e.targetObject() == spinner.get()) changes.push_back(spinner->value());
        });
        app->addEventListener(Event::CHANGE, [this](Event& e) { foreignChanges += e.targetObject() != spinner.get(); });
        frame();
    }
    std::shared_ptr<RepeatButtonUI> button(int x, int y) {
        auto b = UI::create<RepeatButtonUI>(app.get(), x, y);
        b->setImage(buttonStrip());
        b->setSize(22, 22);
        return b;
    }
    std::string shown() {
        frame();
        return spinner->valueText().textField().text();
    }
    // Replaces the box's whole text as the player would: select all, then type.
    void typeOver(const std::string& text) {
        auto& field = spinner->valueText().textField();
        spinner->valueText().focus();
        field.setSelection(0, static_cast<int>(field.text().size()));
        if (text.empty()) {
            key(8, true);
            key(8, false);
            return;
        }
        platform::TextNotice n;
        n.text = text;
        stage.handleText(n);
    }
};

TEST_F(NumericUpDownUITest, APressStepsByOneAndAHeldButtonByTheLargeStepEvery100MsUpToTheBound) {
    EXPECT_EQ(shown(), "1");
    press(240, 113);
    EXPECT_EQ(changes, (std::vector<double>{2}));
    wait(599);
    EXPECT_EQ(changes.size(), 1u);
    wait(1);
    EXPECT_EQ(changes, (std::vector<double>{2, 7}));
    wait(800);
    EXPECT_EQ(changes, (std::vector<double>{2, 7, 12, 17, 22, 27, 32, 37, 42, 47}));
    wait(100);
    EXPECT_EQ(changes.back(), 50);
    // Held at the bound: the repeats go on, the value and the notices do not.
    wait(1000);
    EXPECT_EQ(changes.size(), 11u);
    release(240, 113);
    EXPECT_EQ(shown(), "50");

    // Plus at the maximum and minus at the minimum change nothing.
    changes.clear();
    click(240, 113);
    EXPECT_TRUE(changes.empty());
    spinner->setValue(1);
    click(80, 113);
    EXPECT_TRUE(changes.empty());
    click(240, 113);
    click(80, 113);
    EXPECT_EQ(changes, (std::vector<double>{2, 1}));
    EXPECT_EQ(foreignChanges, 0);
}

TEST_F(NumericUpDownUITest, AValueSetByCodeOrABoundIsShownAfterTheFrameWithoutANotice) {
    spinner->setValue(12);
    EXPECT_EQ(spinner->valueText().textField().text(), "1");
    EXPECT_EQ(shown(), "12");
    spinner->setMaximum(10);
    EXPECT_EQ(shown(), "10");
    spinner->setMinimum(80);
    EXPECT_EQ(spinner->maximum(), 80);
    EXPECT_EQ(shown(), "80");
    EXPECT_TRUE(changes.empty());
    // The box takes the spinner's size.
    EXPECT_EQ(spinner->valueText().width(), 122);
    EXPECT_EQ(spinner->valueText().height(), 28);
}

TEST_F(NumericUpDownUITest, TypingSetsTheClampedValueAndANoticeOnlyWhenTheValueMoves) {
    typeOver("23");
    EXPECT_EQ(spinner->value(), 23);
    EXPECT_EQ(changes, (std::vector<double>{23}));
    EXPECT_EQ(shown(), "23");

    // Beyond the bound: clamped and shown as the bound.
    typeOver("600");
    EXPECT_EQ(spinner->value(), 50);
    EXPECT_EQ(shown(), "50");
    // Beyond it again while the value already is the bound: still shown as the bound.
    typeOver("600");
    EXPECT_EQ(changes, (std::vector<double>{23, 50}));
    EXPECT_EQ(spinner->valueText().textField().text(), "50");

    // Only digits get in: no sign, no point.
    typeOver("-4.5");
    EXPECT_EQ(spinner->valueText().text(), "45");
    EXPECT_EQ(spinner->value(), 45);
    EXPECT_EQ(foreignChanges, 0);
}

TEST_F(NumericUpDownUITest, AnEmptiedBoxReadsAsZeroAndSoAsTheMinimum) {
    spinner->setValue(5);
    EXPECT_EQ(shown(), "5");
    typeOver("");
    EXPECT_EQ(spinner->value(), 1);
    EXPECT_EQ(changes, (std::vector<double>{1}));
    EXPECT_EQ(shown(), "1");
    // Already at the minimum: nothing moves, and the box still shows the minimum.
    typeOver("");
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(spinner->valueText().textField().text(), "1");
    EXPECT_EQ(spinner->value(), 1);
}

// Key by key, between frames and within one: the box always shows the value it stores, and the
// next digit goes where the player expects.
TEST_F(NumericUpDownUITest, WhatIsTypedKeyByKeyIsShownAsTheValueStored) {
    auto& field = spinner->valueText().textField();
    auto typeKey = [&](const std::string& digit) {
        platform::TextNotice n;
        n.text = digit;
        stage.handleText(n);
    };
    struct Case {
        const char* keys;  // each a key; '<' for backspace
        bool frames;       // a frame after each key
        const char* shown;
        double value;
    };
    const Case cases[] = {
        {"99999", false, "50", 50},  // past the bound at the second key, and held there
        {"99999", true, "50", 50},
        {"<3", true, "3", 3},        // emptied: the minimum shows and the next digit replaces it
        {"<<0", false, "1", 1},      // zero is below the minimum
        {"<05", true, "5", 5},
        {"<4<7", false, "7", 7},
    };
    for (const Case& c : cases) {
        spinner->setValue(12);
        frame();
        spinner->valueText().focus();
        field.setSelection(0, field.length());
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '<') {
                key(8, true);
                key(8, false);
            } else {
                typeKey(std::string(1, *k));
            }
            EXPECT_EQ(field.text(), Helper::toText(spinner->value())) << c.keys << " at " << (k - c.keys);
            if (c.frames) frame();
        }
        EXPECT_EQ(field.text(), c.shown) << c.keys;
        EXPECT_EQ(shown(), c.shown) << c.keys;
        EXPECT_EQ(spinner->value(), c.value) << c.keys;
    }
}

TEST_F(NumericUpDownUITest, TheSpinnerLetsGoOfButtonsThatOutliveItAndOfButtonsDisposedFirst) {
    spinner->dispose();
    spinner.reset();
    click(240, 113);
    EXPECT_TRUE(changes.empty());

    auto other = UI::create<NumericUpDownUI>(app.get(), 100, 300);
    other->setPlusButton(plus.get());
    plus->dispose();
    plus.reset();
    other->dispose();  // its buttons' subscriptions went with them
}

}  // namespace
}  // namespace tessaly
