/*
 * Keeps one selected button per group by searching all live widgets whenever a button is selected,
 * so no group object has to be maintained.
 */
#include "ui/base/RadioButtonUI.h"

namespace tessaly {

RadioButtonUI& RadioButtonUI::setGroupName(const std::string& name) {
    _groupName = name;
    return *this;
}

ToggleButtonUI& RadioButtonUI::setSelected(bool flag) {
    if (flag == _selected) return *this;
    _selected = flag;
    if (flag) {
        for (UI* widget : uis()) {
            auto* other = dynamic_cast<RadioButtonUI*>(widget);
            if (!other || other == this || !other->_selected || other->_groupName != _groupName) continue;
            other->_selected = false;
            other->invalidate();
        }
    }
    invalidate();
    // Sent after the others are cleared, so a listener finds only this one selected.
    if (flag) sendSelect();
    return *this;
}

void RadioButtonUI::changeSelected() {
    if (!_selected) setSelected(true);
}

}  // namespace tessaly
