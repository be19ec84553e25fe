#pragma once
#include "ui/base/RepeatButtonUI.h"
#include "ui/base/SliderUI.h"
#include "ui/base/Subscription.h"

namespace tessaly {

// The scroll bar rules over the slider: whole-number values from 0 to the maximum, a thumb that
// shortens as the range grows, and two repeat buttons stepping the value by one. Its minimum is
// never set. With crutchOn the value counts pixels of a taller view rather than pages, which
// changes only how long the thumb is.
class ScrollBarUI : public SliderUI {
public:
    void dispose() override;
    bool crutchOn = false;

    // Always stores 1, so that the value reads back whole.
    ScrollBarUI& setIncrement(double v) override;
    // The part of the spare track length that the thumb keeps.
    ScrollBarUI& setThumbPercent(double share);
    double thumbPercent() const { return _thumbPercent; }
    ScrollBarUI& setUpButton(RepeatButtonUI* button);
    ScrollBarUI& setDownButton(RepeatButtonUI* button);
    // A scroll-bar thumb takes the bar's orientation first.
    ScrollBarUI& setHandle(BaseButtonUI* handle) override;

protected:
    void positionHandle() override;
    void calculateValue() override;

    double _thumbPercent = 1;

private:
    void stepBy(int delta);

    Subscription _upPress;
    Subscription _downPress;
};

// The vertical scroll bar, the only kind shown.
class VScrollBarUI final : public ScrollBarUI {
protected:
    void construct() override;
};

}  // namespace tessaly
