#pragma once
#include <memory>

#include "ui/base/BaseRangeUI.h"
#include "ui/base/RepeatButtonUI.h"
#include "ui/base/Subscription.h"
#include "ui/base/TextBoxUI.h"

namespace tessaly {

// A digits spinner: a centred, digits-only text box and a plus and a minus repeat button that
// the owner places (they are not the spinner's children). A press steps by the increment, each
// repeat of a held button by the large increment, and the value stays within its bounds.
// CHANGE is sent only for the player's changes (typing, plus, minus) that really move the value.
//
// Built in this order: create, setMinusButton/setPlusButton, setLargeIncrement, setMinimum,
// setMaximum, setSize, then style valueText(); set the value before the dialog shows.
class NumericUpDownUI final : public BaseRangeUI {
public:
    void dispose() override;
    // Redraws, and so rewrites the box, only when the clamped value differs from the old one;
    // what the player types is shown clamped at once.
    NumericUpDownUI& setValue(double v) override;
    NumericUpDownUI& setLargeIncrement(double v);
    double largeIncrement() const { return _largeIncrement; }
    NumericUpDownUI& setPlusButton(RepeatButtonUI* button);
    NumericUpDownUI& setMinusButton(RepeatButtonUI* button);
    TextBoxUI& valueText() { return *_valueText; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void update() override;

private:
    void onTyped(platform::display::Event& e);
    void step(const RepeatButtonUI& button, double sign);
    void showTypedValue(bool raised);

    double _largeIncrement = 1;
    std::shared_ptr<TextBoxUI> _valueText;
    // The press notices of the plus and minus buttons.
    Subscription _plusPress;
    Subscription _minusPress;
};

}  // namespace tessaly
