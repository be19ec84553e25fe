/*
 * Picks the tab's strip frame: disabled wins over selected, selected over hover.
 */
#include "ui/base/TabButtonUI.h"

namespace tessaly {

int TabButtonUI::currentFrame() const {
    if (!_enabled) return DISABLE_FRAME;
    if (_selected) return SELECTED_FRAME;
    return _over ? OVER_FRAME : DEFAULT_FRAME;
}

}  // namespace tessaly
