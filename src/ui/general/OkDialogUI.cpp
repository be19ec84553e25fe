#include "ui/general/OkDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "ui/base/PanelUI.h"

namespace tessaly {

void OkDialogUI::addChildren() {
    auto panel = UI::create<PanelUI>(this);
    panel->setImage(Images::PANEL_CONFIRM_BACKGROUND);
    panel->toCenter();
    _messageLabel = dialog_parts::messageLabel(panel.get());
    _okButton = dialog_parts::textButton(panel.get(), 108, 154, Images::BUTTON_SET_AVATAR, Text::getValue("ui_btn_ok"));
    _closeButton = dialog_parts::closeButton(panel.get(), 382, -2);
}

void OkDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    _clicks.add(_okButton, [this] { close(true); });
    _clicks.add(_closeButton, [this] { close(true); });
}

void OkDialogUI::removeEventListeners() {
    _clicks.clear();
    DialogUI::removeEventListeners();
}

void OkDialogUI::showOk(const std::string& message) {
    _messageLabel->setText(message);
    show();
}

}  // namespace tessaly
