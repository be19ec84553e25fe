#pragma once
#include <functional>
#include <memory>

#include "ui/base/PanelUI.h"
#include "ui/base/TooltipBackground.h"

namespace tessaly {

namespace platform::display {
class Tween;
}

// The heads-up display's notices that slide in and out along the screen's edge: their content
// stands on a tooltip background and moves along x, one slide at a time.
class SlidingPanelUI : public UI {
public:
    static constexpr double SLIDE_TIME = 0.3;

    void dispose() override;
    PanelUI& contentPanel() { return *_contentPanel; }

protected:
    // Whether the pointer reaches the notice or passes through it to the world beneath.
    enum class Pointer { TAKEN, PASSES };
    explicit SlidingPanelUI(Pointer pointer) : _pointer(pointer) {}

    void init() override;
    // The content and its background, at `x` from the panel's origin.
    void addContent(int x);
    void setContentSize(int w, int h);
    // A new slide stops the old one where it stands, its completion with it: it starts from there.
    void slideTo(double x, std::function<void()> done = nullptr, double delay = 0);
    void stopSlide();

    std::shared_ptr<PanelUI> _contentPanel;

private:
    Pointer _pointer;
    std::shared_ptr<TooltipBackground> _background;
    std::shared_ptr<platform::display::Tween> _slideTween;
};

// A notice whose origin stands on the stage's right edge: its content, text first, comes in to
// the left of it and of the buttons on that edge, a strip of it left showing past the edge.
class RightEdgePanelUI : public SlidingPanelUI {
public:
    static constexpr int EXTRA_WIDTH = 80;
    static constexpr int TEXT_X = 8;
    static constexpr int VISIBLE_EDGE = 8;

    // How much of the stage's right edge the buttons there take: the content comes in that much
    // further, so that its text stands clear of them.
    void setRightInset(int inset);

protected:
    using SlidingPanelUI::SlidingPanelUI;

    // Where content `width` wide stands while shown.
    double inX(double width) const { return -width + VISIBLE_EDGE - _rightInset; }
    // A changed inset, for a notice that follows it while shown.
    virtual void rightInsetChanged() {}

private:
    int _rightInset = 0;
};

}  // namespace tessaly
