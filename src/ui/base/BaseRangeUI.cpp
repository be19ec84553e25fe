/*
 * Keeps a value and its two bounds consistent by sending each change through setClamped, which
 * stores first and corrects afterwards.
 */
#include "ui/base/BaseRangeUI.h"

namespace tessaly {

BaseRangeUI& BaseRangeUI::setValue(double v) { return setClamped(_value, v); }

BaseRangeUI& BaseRangeUI::setMinimum(double v) { return setClamped(_minimum, v); }

BaseRangeUI& BaseRangeUI::setMaximum(double v) { return setClamped(_maximum, v); }

BaseRangeUI& BaseRangeUI::setIncrement(double v) {
    _increment = v;
    return *this;
}

BaseRangeUI& BaseRangeUI::setClamped(double& property, double v) {
    property = v;
    correctValue();
    invalidate();
    return *this;
}

void BaseRangeUI::correctValue() {
    // The bounds are settled before the value: from 0..100 with value 50, a minimum of 120 lifts
    // the maximum to 120, then the value to 120.
    if (_minimum > _maximum) _maximum = _minimum;
    if (_value < _minimum) _value = _minimum;
    if (_value > _maximum) _value = _maximum;
}

void BaseRangeUI::notifyChange() {
    platform::display::Event changed(platform::display::Event::CHANGE, true);
    dispatchEvent(changed);
}

}  // namespace tessaly
