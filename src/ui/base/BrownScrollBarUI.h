#pragma once
#include <memory>

#include "ui/base/RepeatButtonUI.h"
#include "ui/base/ScrollBarHandleUI.h"
#include "ui/base/ScrollBarUI.h"

namespace tessaly {

// The interface's one scroll bar: an up button, a down button and between them the brown track
// with the three-piece thumb. Made with UI::create<BrownScrollBarUI>(parent, x, y, crutchOn);
// the owner then calls setDownButtonY once, which fixes the bar's length, and links scrollBar()
// to its view (a list box's setScroll, or pixel scrolling with crutchOn).
class BrownScrollBarUI final : public UI {
public:
    static constexpr int BUTTON_SIZE = 18;
    static constexpr double THUMB_PERCENT = 0.4;

    // Known before the children are built: the inner bar takes it as they are made.
    explicit BrownScrollBarUI(bool crutchOn = false) : _crutchOn(crutchOn) {}

    ScrollBarUI& scrollBar() { return *_scrollBar; }
    RepeatButtonUI& upButton() { return *_scrollUp; }
    RepeatButtonUI& downButton() { return *_scrollDown; }
    ScrollBarHandleUI& handle() { return *_scrollBarHandle; }

    BrownScrollBarUI& setThumbPercent(double share);
    // Places the down button, and so sets the track's length to y - 18 and rebuilds its picture.
    BrownScrollBarUI& setDownButtonY(int y);

protected:
    void addChildren() override;

private:
    bool _crutchOn;
    std::shared_ptr<VScrollBarUI> _scrollBar;
    std::shared_ptr<RepeatButtonUI> _scrollUp;
    std::shared_ptr<RepeatButtonUI> _scrollDown;
    std::shared_ptr<ScrollBarHandleUI> _scrollBarHandle;
};

}  // namespace tessaly
