/*
 * Adds a wrapped message and a single OK button to the shared message panel; showOk writes into
 * the label that addContent creates, so the content must be built before it is called.
 */
#include "ui/general/OkDialogUI.h"

#include "Text.h"
#include "assets/Images.h"

namespace tessaly {

OkDialogUI::OkDialogUI() : MessageDialogUI(Images::PANEL_CONFIRM_BACKGROUND) {}

void OkDialogUI::addContent(PanelUI& panel) {
    _messageLabel = dialog_parts::messageLabel(&panel);
    _okButton = dialog_parts::textButton(&panel, 108, 154, Images::BUTTON_SET_AVATAR, Text::getValue("ui_btn_ok"));
}

void OkDialogUI::addEventListeners() {
    MessageDialogUI::addEventListeners();
    closeOnClick(*_okButton, true);
}

void OkDialogUI::showOk(const std::string& message) {
    _messageLabel->setText(message);
    show();
}

}  // namespace tessaly
