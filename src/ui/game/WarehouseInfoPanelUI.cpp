#include "ui/game/WarehouseInfoPanelUI.h"

#include "platform/display/Tween.h"

namespace tessaly {

using platform::display::Tween;
using platform::display::TweenVars;

void WarehouseInfoPanelUI::init() {
    UI::init();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void WarehouseInfoPanelUI::addChildren() {
    _contentPanel = UI::create<PanelUI>(this, 0, 0);
    _background = std::make_shared<TooltipBackground>();
    _contentPanel->addChild(_background);
    _textLabel = UI::create<LabelUI>(_contentPanel.get(), TEXT_X, 0);
    _textLabel->setSystemFont("Verdana", TextUI::isThai() ? 12 : 10, 0xFFFFFF);
}

void WarehouseInfoPanelUI::dispose() {
    killTweens();
    UI::dispose();
}

void WarehouseInfoPanelUI::killTweens() {
    if (_inTween) _inTween->kill();
    if (_outTween) _outTween->kill();
    _inTween.reset();
    _outTween.reset();
}

void WarehouseInfoPanelUI::showInfo(const std::string& text) {
    _textLabel->setText(text);
    _textLabel->updateNow();
    const int w = int(_textLabel->width()) + EXTRA_WIDTH;
    setSize(w, HEIGHT);
    _contentPanel->setSize(w, HEIGHT);
    _background->setSize(w, HEIGHT);
    _textLabel->setY(int(HEIGHT / 2 - _textLabel->height() / 2));
    // An earlier showing ends here: its hold must not pull the new text out early.
    killTweens();
    TweenVars in;
    in.x = -w + VISIBLE_EDGE - _rightInset;
    in.onComplete = [this] {
        TweenVars out;
        out.x = 0;
        out.delay = HOLD_TIME;
        _outTween = Tween::to(_contentPanel.get(), SLIDE_TIME, std::move(out));
    };
    _inTween = Tween::to(_contentPanel.get(), SLIDE_TIME, std::move(in));
}

}  // namespace tessaly
