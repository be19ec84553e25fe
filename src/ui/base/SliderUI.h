#pragma once
#include <memory>

#include "ui/base/BaseButtonUI.h"
#include "ui/base/BaseRangeUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/Subscription.h"

namespace tessaly {

// A bounded value shown by a thumb on a track: the thumb can be dragged along the track, and a
// click on the bar's background centres the thumb on the pointer. The track is an imageless
// panel placed by setScrollRect; the thumb, a button handed over by setHandle, is its child, so
// its offset counts from the track's start. The value reads back as a whole number of
// increments. CHANGE is sent for the player's changes only.
class SliderUI : public BaseRangeUI {
public:
    void dispose() override;
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;

    // nearest(stored value / increment) x increment, halves going up.
    double value() const override;

    // Drawn at the bar's origin; the bar's own clickable area.
    SliderUI& setBackgroundImage(BitmapPtr image);
    // Moves the button into the track as the thumb.
    virtual SliderUI& setHandle(BaseButtonUI* handle);
    // Where the track begins along the bar, and its length.
    SliderUI& setScrollRect(int start, int length);

    int orientation() const { return _orientation; }
    BaseButtonUI* handle() const { return _handle; }
    PanelUI& scrollPanel() { return *_scrollPanel; }
    int scrollLength() const { return _scrollLength; }
    bool dragging() const { return _dragging; }

protected:
    using MouseEvent = platform::display::MouseEvent;

    void addChildren() override;
    void addEventListeners() override;
    // Places the thumb from the value, then draws.
    void update() override;
    void draw() override;

    // Thumb length and offset from the value.
    virtual void positionHandle();
    // Value from the thumb's offset; sends CHANGE when it changed. Does not redraw, so the
    // thumb stays where the player left it.
    virtual void calculateValue();

    // The thumb's offset and length along the bar.
    double handleOffset() const;
    void setHandleOffset(double offset);
    double handleLength() const;
    void setHandleLength(double length);
    // Stores the value without a redraw.
    void takeValue(double v);

    int _orientation = HORIZONTAL;
    BitmapPtr _backgroundImage;
    BaseButtonUI* _handle = nullptr;
    std::shared_ptr<PanelUI> _scrollPanel;
    int _scrollStart = 0;
    int _scrollLength = 0;

private:
    // The pointer's distance from the track's start.
    double pointerAlongTrack(const MouseEvent& e) const;
    void onBarClick(MouseEvent& e);
    void onHandleDown(MouseEvent& e);
    void followPointer(const MouseEvent& e);
    void endDrag(MouseEvent& e);
    void stopDragging();

    bool _dragging = false;
    double _dragGap = 0;
    Subscription _handlePress;
    Connection _moveListener;
    Connection _upListener;
};

}  // namespace tessaly
