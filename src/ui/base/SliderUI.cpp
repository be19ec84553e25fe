/*
 * Keeps a value and a thumb's place on a track in step, in both directions. Layout goes from value
 * to thumb through positionHandle; a click or drag moves the thumb first and then derives the
 * value through calculateValue, which sends the change notice. A press on the thumb opens a drag
 * that listens on the stage until release. Derived bars replace the two conversions and reuse the
 * pointer handling.
 */
#include "ui/base/SliderUI.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

using platform::display::DisplayObject;
using platform::display::Event;

double SliderUI::value() const {
    // A zero increment means no rounding and must not reach the division. With increment 5, a
    // stored 12.5 reads as 15.
    if (_increment == 0) return _value;
    return std::floor(_value / _increment + 0.5) * _increment;
}

void SliderUI::addChildren() { _scrollPanel = UI::create<PanelUI>(this); }

void SliderUI::addEventListeners() {
    keep(connect<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent& e) { onBarClick(e); }));
}

void SliderUI::dispose() {
    _handlePress.reset();
    stopDragging();
    BaseRangeUI::dispose();
}

SliderUI& SliderUI::setBackgroundImage(BitmapPtr image) {
    return assignAndRedraw(*this, _backgroundImage, std::move(image));
}

SliderUI& SliderUI::setHandle(BaseButtonUI* handle) {
    // The former thumb must stop starting drags before another takes its place.
    _handlePress.reset();
    _handle = handle;
    if (handle) {
        _scrollPanel->addChild(handle);
        _handlePress.listen(*handle, MouseEvent::MOUSE_DOWN,
                            [this](Event& e) { onHandleDown(static_cast<MouseEvent&>(e)); });
    }
    invalidate();
    return *this;
}

SliderUI& SliderUI::setScrollRect(int start, int length) {
    _scrollStart = start;
    _scrollLength = length;
    if (_orientation == VERTICAL) {
        _scrollPanel->setPosition(0, start);
        // Only the size along the bar changes; the panel keeps its size across it.
        _scrollPanel->setSize(_scrollPanel->width(), length);
    } else {
        _scrollPanel->setPosition(start, 0);
        _scrollPanel->setSize(length, _scrollPanel->height());
    }
    invalidate();
    return *this;
}

void SliderUI::update() {
    if (_handle) positionHandle();
    BaseRangeUI::update();
}

void SliderUI::draw() {
    clearGraphics();
    if (_backgroundImage) drawImage(_backgroundImage);
}

double SliderUI::handleOffset() const {
    if (!_handle) return 0;
    return _orientation == VERTICAL ? _handle->y() : _handle->x();
}

void SliderUI::setHandleOffset(double offset) {
    if (!_handle) return;
    if (_orientation == VERTICAL)
        _handle->setY(offset);
    else
        _handle->setX(offset);
}

double SliderUI::handleLength() const {
    if (!_handle) return 0;
    return _orientation == VERTICAL ? _handle->height() : _handle->width();
}

void SliderUI::setHandleLength(double length) {
    if (!_handle) return;
    if (_orientation == VERTICAL)
        _handle->setHeight(length);
    else
        _handle->setWidth(length);
}

void SliderUI::takeValue(double v) {
    // The value is stored first because correctValue works on what is already stored.
    _value = v;
    correctValue();
}

// A stand-alone slider keeps its thumb's length and spreads the range over the free track.
void SliderUI::positionHandle() {
    double free = std::max(0.0, _scrollLength - handleLength());
    double range = _maximum - _minimum;
    // With track 200, thumb 40 and range 0 to 10, value 5 gives offset 80 of the free 160.
    setHandleOffset(range > 0 ? std::round((value() - _minimum) / range * free) : 0);
}

void SliderUI::calculateValue() {
    double free = _scrollLength - handleLength();
    if (free <= 0) return;
    double old = value();
    takeValue(_minimum + handleOffset() / free * (_maximum - _minimum));
    // Both sides are rounded values, so a drag within one increment sends nothing.
    if (value() != old) notifyChange();
}

double SliderUI::pointerAlongTrack(const MouseEvent& e) const {
    // Converting into the panel's own coordinates lets the result be compared directly with the
    // thumb's offset.
    auto p = _scrollPanel->globalToLocal({e.stageX, e.stageY});
    return _orientation == VERTICAL ? p.y : p.x;
}

void SliderUI::onBarClick(MouseEvent& e) {
    if (!_handle) return;
    // The thumb's own clicks, the end of a drag among them, never make the thumb jump.
    for (DisplayObject* o = e.targetObject(); o && o != this; o = o->parent())
        if (o == _handle) return;
    double length = handleLength();
    double offset = pointerAlongTrack(e) - length / 2;
    setHandleOffset(std::clamp(offset, 0.0, std::max(0.0, _scrollLength - length)));
    calculateValue();
}

void SliderUI::onHandleDown(MouseEvent& e) {
    if (_dragging) return;
    _dragging = true;
    // Remembers where the thumb was gripped: pressed 15 pixels in, it keeps 15 pixels before the
    // pointer instead of jumping.
    _dragGap = pointerAlongTrack(e) - handleOffset();
    // Listening on the stage keeps the drag going when the pointer leaves the thumb.
    _moveListener = onStage<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& m) { followPointer(m); });
    _upListener = onStage<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& m) { endDrag(m); });
}

void SliderUI::followPointer(const MouseEvent& e) {
    double offset = pointerAlongTrack(e) - _dragGap;
    setHandleOffset(std::clamp(offset, 0.0, std::max(0.0, _scrollLength - handleLength())));
    calculateValue();
}

void SliderUI::endDrag(MouseEvent& e) {
    // The drag closes before the release point is applied, so a change listener already sees
    // dragging() as false.
    stopDragging();
    followPointer(e);
}

void SliderUI::stopDragging() {
    _dragging = false;
    _moveListener.disconnect();
    _upListener.disconnect();
}

}  // namespace tessaly
