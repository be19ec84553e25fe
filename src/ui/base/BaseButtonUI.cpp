#include "ui/base/BaseButtonUI.h"

#include "ui/base/UIStyle.h"

namespace tessaly {

void BaseButtonUI::init() {
    UI::init();
    _clickSound = UIStyle::DEFAULT_CLICK_SOUND;
    setMouseChildren(false);
}

BaseButtonUI& BaseButtonUI::setClickSound(const Sound* sound) {
    _clickSound = sound;
    return *this;
}

void BaseButtonUI::addEventListeners() {
    _overListener = on<MouseEvent>(MouseEvent::ROLL_OVER, [this](MouseEvent& e) { onMouseOver(e); });
    _downListener = on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onMouseDown(e); });
}

void BaseButtonUI::removeEventListeners() {
    removeEventListener(_overListener);
    removeEventListener(_downListener);
    removeEventListener(_outListener);
    _outListener = 0;
    removeStageListener(_upListener);
}

void BaseButtonUI::setOver(bool flag) {
    _over = flag;
    invalidate();
}

void BaseButtonUI::setDown(bool flag) {
    _down = flag;
    invalidate();
}

void BaseButtonUI::onClick() {
    if (_clickSound) playSound(_clickSound);
}

void BaseButtonUI::onMouseOver(MouseEvent&) {
    if (!_outListener) _outListener = on<MouseEvent>(MouseEvent::ROLL_OUT, [this](MouseEvent& e) { onMouseOut(e); });
    setOver(true);
}

void BaseButtonUI::onMouseOut(MouseEvent&) {
    removeEventListener(_outListener);
    _outListener = 0;
    setOver(false);
}

void BaseButtonUI::onMouseDown(MouseEvent&) {
    if (!_upListener) _upListener = onStage<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& e) { onMouseUp(e); });
    setDown(true);
}

void BaseButtonUI::onMouseUp(MouseEvent&) {
    removeStageListener(_upListener);
    setDown(false);
    onClick();
}

int BaseButtonUI::currentFrame() const {
    if (!_enabled) return DISABLE_FRAME;
    if (_down) return DOWN_FRAME;
    if (_over) return OVER_FRAME;
    return DEFAULT_FRAME;
}

}  // namespace tessaly
