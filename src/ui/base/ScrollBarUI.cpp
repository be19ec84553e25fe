/*
 * Turns a range value into thumb length and offset, and a dragged thumb back into a whole value.
 * Layout runs positionHandle; thumb moves run calculateValue, its inverse; both round halves up
 * and use the same free track, the track length less the thumb length. The two step buttons skip
 * the geometry and change the value directly.
 */
#include "ui/base/ScrollBarUI.h"

#include <algorithm>
#include <cmath>

#include "ui/base/ScrollBarHandleUI.h"

namespace tessaly {

using platform::display::Event;
using platform::display::MouseEvent;

namespace {
double nearest(double x) { return std::floor(x + 0.5); }
}  // namespace

ScrollBarUI& ScrollBarUI::setIncrement(double) {
    _increment = 1;
    return *this;
}

ScrollBarUI& ScrollBarUI::setThumbPercent(double share) { return assignAndRedraw(*this, _thumbPercent, share); }

ScrollBarUI& ScrollBarUI::setUpButton(RepeatButtonUI* button) {
    _upPress.reset();
    if (button) _upPress.listen(*button, MouseEvent::MOUSE_DOWN, [this](Event&) { stepBy(-1); });
    return *this;
}

ScrollBarUI& ScrollBarUI::setDownButton(RepeatButtonUI* button) {
    _downPress.reset();
    if (button) _downPress.listen(*button, MouseEvent::MOUSE_DOWN, [this](Event&) { stepBy(1); });
    return *this;
}

ScrollBarUI& ScrollBarUI::setHandle(BaseButtonUI* handle) {
    // The thumb gets the orientation only here, so the bar's own orientation has to be settled
    // before this call.
    if (auto* thumb = dynamic_cast<ScrollBarHandleUI*>(handle)) thumb->setOrientation(_orientation);
    SliderUI::setHandle(handle);
    return *this;
}

void ScrollBarUI::dispose() {
    _upPress.reset();
    _downPress.reset();
    SliderUI::dispose();
}

void ScrollBarUI::stepBy(int delta) {
    double v = value();
    // At either end the press is dropped, so no change notice goes out.
    if (delta < 0 ? v <= 0 : v >= _maximum) return;
    setValue(v + delta);
    notifyChange();
}

void ScrollBarUI::positionHandle() {
    auto* thumb = dynamic_cast<ScrollBarHandleUI*>(_handle);
    double track = _scrollLength;
    double least = thumb ? thumb->getMinHeight() : 0;
    double range = _maximum;
    double length;
    if (!crutchOn) {
        // Each page of range takes thumbPercent pixels off the spare length.
        double extra = (track - least) - range;
        if (extra < 0)
            extra = 0;
        else if (range > 0)
            extra = nearest(extra * _thumbPercent);
        // With track 200, least 30, range 20 and share 0.5, the spare 150 becomes 75 and the
        // length 105.
        length = least + extra;
    } else if (range == 0) {
        length = track;
    } else {
        // thumbPercent pixels off for every pixel of hidden height.
        double extra = std::max(0.0, std::trunc((track - least) - range * _thumbPercent));
        length = least + extra;
    }
    setHandleLength(length);
    // An empty range would divide by zero, so the thumb rests at the start.
    setHandleOffset(range == 0 ? 0 : nearest(value() * (track - length) / range));
}

void ScrollBarUI::calculateValue() {
    double free = _scrollLength - handleLength();
    // A thumb that fills the track has nowhere to move, so the value stays.
    if (free <= 0) return;
    double old = value();
    takeValue(nearest(handleOffset() * _maximum / free));
    if (value() != old) notifyChange();
}

void VScrollBarUI::construct() {
    ScrollBarUI::construct();
    _orientation = VERTICAL;
}

}  // namespace tessaly
