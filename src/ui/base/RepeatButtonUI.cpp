/*
 * A press starts a one-shot delay, which starts an interval that dispatches further presses on the
 * button itself. Release, dispose and destruction all clear both timers, whose callbacks hold a
 * bare pointer to the button.
 */
#include "ui/base/RepeatButtonUI.h"

namespace tessaly {

using platform::Timers;

RepeatButtonUI::~RepeatButtonUI() { stopTimers(); }

void RepeatButtonUI::dispose() {
    stopTimers();
    ButtonUI::dispose();
}

void RepeatButtonUI::onMouseDown(MouseEvent& e) {
    ButtonUI::onMouseDown(e);
    // A repeat comes through here as well; it must not restart the cadence.
    if (_repeating || _repeatTimer != Timers::NO_TIMER) return;
    stopTimers();
    _delayTimer = Timers::shared().setTimeout(DELAY_TIME, [this] {
        _delayTimer = Timers::NO_TIMER;
        if (_down) startRepeat();
    });
}

void RepeatButtonUI::startRepeat() {
    _repeatTimer = Timers::shared().setInterval(REPEAT_TIME, [this] { repeat(); });
}

void RepeatButtonUI::repeat() {
    // While the button is not down the interval keeps running but sends nothing.
    if (!_down) return;
    // Set before the dispatch, so that listeners asking repeating() can already tell this press
    // from the real one.
    _repeating = true;
    MouseEvent press(MouseEvent::MOUSE_DOWN, true);
    if (Stage* s = listeningStage()) {
        press.stageX = s->mouseX();
        press.stageY = s->mouseY();
    }
    dispatchEvent(press);
}

void RepeatButtonUI::onMouseUp(MouseEvent& e) {
    ButtonUI::onMouseUp(e);
    _repeating = false;
    stopTimers();
}

void RepeatButtonUI::stopTimers() {
    Timers::shared().clear(_delayTimer);
    Timers::shared().clear(_repeatTimer);
    _delayTimer = _repeatTimer = Timers::NO_TIMER;
}

}  // namespace tessaly
