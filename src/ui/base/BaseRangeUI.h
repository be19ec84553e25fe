#pragma once
#include "ui/base/UI.h"

namespace tessaly {

// A number kept between a lower and an upper bound: the base of the spinner, the slider and the
// scroll bar, and the page control a list box follows. After every change of value or bound,
// minimum <= value <= maximum; a minimum above the maximum lifts the maximum. The increment is
// only kept for the subclasses and takes no part in the clamping.
class BaseRangeUI : public UI {
public:
    virtual double value() const { return _value; }
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double increment() const { return _increment; }

    // Each stores, clamps and schedules a redraw; none raises a notice.
    virtual BaseRangeUI& setValue(double v);
    BaseRangeUI& setMinimum(double v);
    BaseRangeUI& setMaximum(double v);
    // Stored as given: no clamping, no redraw.
    virtual BaseRangeUI& setIncrement(double v);

protected:
    // The one way the value and the bounds change: stores, clamps and schedules a redraw.
    BaseRangeUI& setClamped(double& property, double v);
    void correctValue();
    // The platform's CHANGE from this widget, for changes the player made.
    void notifyChange();

    double _value = 0;
    double _minimum = 0;
    double _maximum = 100;
    double _increment = 1;
};

}  // namespace tessaly
