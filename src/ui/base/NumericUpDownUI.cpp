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
    // An unchanged value leaves the box as the player typed it, beyond the bound or empty.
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
    setValue(text.empty() ? 0 : std::strtod(text.c_str(), nullptr));
    if (_value != old) notifyChange();
}

void NumericUpDownUI::update() {
    _valueText->setSize(_width, _height);
    _valueText->setText(Helper::toText(_value));
    BaseRangeUI::update();
}

}  // namespace tessaly
