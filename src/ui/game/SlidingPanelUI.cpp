/*
 * Keeps one content panel with its background and moves it by a single tween at a time. A derived
 * class calls addContent before sizing or sliding, since both use the panel made there.
 */
#include "ui/game/SlidingPanelUI.h"

#include "platform/display/Tween.h"

namespace tessaly {

using platform::display::Tween;
using platform::display::TweenVars;

void SlidingPanelUI::init() {
    UI::init();
    if (_pointer == Pointer::TAKEN) return;
    // A notice that only tells leaves the pointer to what lies beneath.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SlidingPanelUI::addContent(int x) {
    _contentPanel = UI::create<PanelUI>(this, x, 0);
    _background = std::make_shared<TooltipBackground>();
    _contentPanel->addChild(_background);
}

void SlidingPanelUI::setContentSize(int w, int h) {
    _contentPanel->setSize(w, h);
    _background->setSize(w, h);
}

void SlidingPanelUI::slideTo(double x, std::function<void()> done, double delay) {
    if (_slideTween) _slideTween->kill();
    TweenVars vars;
    vars.x = x;
    vars.delay = delay;
    vars.onComplete = std::move(done);
    _slideTween = Tween::to(_contentPanel.get(), SLIDE_TIME, std::move(vars));
}

void SlidingPanelUI::stopSlide() {
    if (_slideTween) _slideTween->kill();
    _slideTween.reset();
}

void SlidingPanelUI::dispose() {
    // The tween was given a bare pointer to the content panel, so it is stopped before the base
    // disposal.
    stopSlide();
    UI::dispose();
}

void RightEdgePanelUI::setRightInset(int inset) {
    if (inset == _rightInset) return;
    _rightInset = inset;
    // Called after the new inset is stored, so inX already uses it: width 200 and inset 40 give
    // -232.
    rightInsetChanged();
}

}  // namespace tessaly
