#include "ui/base/BaseRangeUI.h"

namespace tessaly {

BaseRangeUI& BaseRangeUI::setValue(double v) {
    _value = v;
    correctValue();
    invalidate();
    return *this;
}

BaseRangeUI& BaseRangeUI::setMinimum(double v) {
    _minimum = v;
    correctValue();
    invalidate();
    return *this;
}

BaseRangeUI& BaseRangeUI::setMaximum(double v) {
    _maximum = v;
    correctValue();
    invalidate();
    return *this;
}

BaseRangeUI& BaseRangeUI::setIncrement(double v) {
    _increment = v;
    return *this;
}

void BaseRangeUI::correctValue() {
    if (_minimum > _maximum) _maximum = _minimum;
    if (_value < _minimum) _value = _minimum;
    if (_value > _maximum) _value = _maximum;
}

void BaseRangeUI::notifyChange() {
    platform::display::Event changed(platform::display::Event::CHANGE, true);
    dispatchEvent(changed);
}

}  // namespace tessaly
