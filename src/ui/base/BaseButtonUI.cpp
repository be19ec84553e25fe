/*
 * Turns pointer notices into the over and down flags, from which currentFrame picks the frame to
 * show. Roll-over and press are listened for from the start; roll-out and release are connected
 * only once the matching state begins, and disconnected when it ends.
 */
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
    keep(connect<MouseEvent>(MouseEvent::ROLL_OVER, [this](MouseEvent& e) { onMouseOver(e); }));
    keep(connect<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onMouseDown(e); }));
}

void BaseButtonUI::dispose() {
    // These two connections are not handed to keep, so they are cut here.
    _outListener.disconnect();
    _upListener.disconnect();
    UI::dispose();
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
    if (!_outListener.connected()) _outListener = connect<MouseEvent>(MouseEvent::ROLL_OUT, [this](MouseEvent& e) { onMouseOut(e); });
    setOver(true);
}

void BaseButtonUI::onMouseOut(MouseEvent&) {
    _outListener.disconnect();
    setOver(false);
}

void BaseButtonUI::onMouseDown(MouseEvent&) {
    // Listening on the stage catches a release outside the button too. The check stops a second
    // press without a release from connecting twice.
    if (!_upListener.connected()) _upListener = onStage<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& e) { onMouseUp(e); });
    setDown(true);
}

void BaseButtonUI::onMouseUp(MouseEvent&) {
    _upListener.disconnect();
    setDown(false);
    onClick();
}

int BaseButtonUI::currentFrame() const {
    // The order sets the priority: disabled beats down, and down beats over.
    if (!_enabled) return DISABLE_FRAME;
    if (_down) return DOWN_FRAME;
    if (_over) return OVER_FRAME;
    return DEFAULT_FRAME;
}

}  // namespace tessaly
