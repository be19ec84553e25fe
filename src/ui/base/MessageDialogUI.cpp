/*
 * Builds the dialog from the back forwards: the panel, then the subclass's content, then the
 * cross.
 */
#include "ui/base/MessageDialogUI.h"

#include "assets/Images.h"

namespace tessaly {

std::shared_ptr<ButtonUI> MessageDialogUI::closeCross(UI& panel, int x, int y) {
    auto button = UI::create<ButtonUI>(&panel, x, y);
    button->setImage(Images::BUTTON_GAME_INVENTORY_EXIT);
    button->setSize(29, 28);
    return button;
}

MessageDialogUI::MessageDialogUI(const platform::Image& panelImage, ExitKey exitKey, Cross cross)
    : _panelImage(panelImage), _cross(cross) {
    _canBeClosedEsc = exitKey == ExitKey::CLOSES;
}

void MessageDialogUI::addChildren() {
    _panel = UI::create<PanelUI>(this);
    _panel->setImage(_panelImage);
    // Centring needs the size that setImage has just taken from the picture.
    _panel->toCenter();
    addContent(*_panel);
    // On a 300 pixel wide panel x is 271, so the cross ends flush with the right edge.
    _closeButton = closeCross(*_panel, static_cast<int>(_panel->width()) - 29, -2);
}

void MessageDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    closeOnClick(*_closeButton, _cross == Cross::ACCEPTS);
}

}  // namespace tessaly
