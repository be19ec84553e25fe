#include "ui/base/NumericUpDownUI.h"

#include <cstdlib>

#include "platform/display/Event.h"
#include "utils/Helper.h"

namespace tessaly {

using platform::display::Event;
using platform::display::MouseEvent;

void NumericUpDownUI::addChildren() {
    _valueText = UI::create<TextBoxUI>(this);
    _valueText->setAlign(TextBoxUI::CENTER_ALIGN);
    _valueText->setOnlyDigits(true);
    _valueText->setEditable(true);
}

void NumericUpDownUI::addEventListeners() {
    keep(_valueText->connect(Event::CHANGE, [this](Event& e) { onTyped(e); }));
}

void NumericUpDownUI::dispose() {
    _plusPress.reset();
    _minusPress.reset();
    BaseRangeUI::dispose();
}

NumericUpDownUI& NumericUpDownUI::setValue(double v) {
    double old = _value;
    _value = v;
    correctValue();
    if (_value != old) invalidate();
    return *this;
}

NumericUpDownUI& NumericUpDownUI::setLargeIncrement(double v) {
    _largeIncrement = v;
    return *this;
}

NumericUpDownUI& NumericUpDownUI::setPlusButton(RepeatButtonUI* button) {
    _plusPress.reset();
    if (button) _plusPress.listen(*button, MouseEvent::MOUSE_DOWN, [this, button](Event&) { step(*button, 1); });
    return *this;
}

NumericUpDownUI& NumericUpDownUI::setMinusButton(RepeatButtonUI* button) {
    _minusPress.reset();
    if (button) _minusPress.listen(*button, MouseEvent::MOUSE_DOWN, [this, button](Event&) { step(*button, -1); });
    return *this;
}

void NumericUpDownUI::step(const RepeatButtonUI& button, double sign) {
    double old = _value;
    setValue(_value + sign * (button.repeating() ? _largeIncrement : _increment));
    if (_value != old) notifyChange();
}

void NumericUpDownUI::onTyped(Event& e) {
    // The box's own notice ends here; the owner hears the spinner's.
    e.stopPropagation();
    double old = _value;
    const std::string& text = _valueText->text();
    const double typed = text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
    setValue(typed);
    showTypedValue(typed < _value);
    if (_value != old) notifyChange();
}

// The box shows what is stored at once, before the next key: a number past a bound, or an
// emptied box, would else read as one value and show another.
void NumericUpDownUI::showTypedValue(bool raised) {
    const std::string shown = Helper::toText(_value);
    auto& field = _valueText->textField();
    if (field.text() == shown) return;
    _valueText->setText(shown);
    field.setText(shown);
    const int length = field.length();
    // Raised to the minimum, the digit shown is no one's choice: the next one typed replaces it.
    // Cut to the maximum, the caret stays at the end, where the player was typing.
    field.setSelection(raised ? 0 : length, length);
}

void NumericUpDownUI::update() {
    _valueText->setSize(_width, _height);
    _valueText->setText(Helper::toText(_value));
    BaseRangeUI::update();
}

}  // namespace tessaly
