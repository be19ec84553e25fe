#include "ui/base/ToggleButtonUI.h"

namespace tessaly {

using platform::display::Event;

ToggleButtonUI& ToggleButtonUI::setSelected(bool flag) {
    if (flag == _selected) return *this;
    _selected = flag;
    invalidate();
    sendSelect();
    return *this;
}

void ToggleButtonUI::sendSelect() {
    Event e(Event::SELECT, true, true);
    dispatchEvent(e);
}

int ToggleButtonUI::currentFrame() const {
    if (!_enabled) return DISABLE_FRAME;
    if (_selected) return _over ? SELECTED_OVER_FRAME : SELECTED_FRAME;
    return _over ? OVER_FRAME : DEFAULT_FRAME;
}

// The state flips first, so the select notice and the owner's click both see the new state.
void ToggleButtonUI::onMouseUp(MouseEvent& e) {
    changeSelected();
    ButtonUI::onMouseUp(e);
}

void ToggleButtonUI::changeSelected() { setSelected(!_selected); }

}  // namespace tessaly
