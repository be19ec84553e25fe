/*
 * Builds a two-button question on the shared message panel. addContent makes the label and both
 * buttons, addEventListeners ties the buttons to closing, and showConfirm fills in the texts
 * before it shows the dialog.
 */
#include "ui/general/ConfirmDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"

namespace tessaly {

ConfirmDialogUI::ConfirmDialogUI()
    : MessageDialogUI(Images::PANEL_CONFIRM_BACKGROUND, ExitKey::CLOSES, Cross::DECLINES) {}

void ConfirmDialogUI::construct() {
    DialogUI::construct();
    _openSound = &Sounds::CONFIRM;
}

void ConfirmDialogUI::addContent(PanelUI& panel) {
    _messageLabel = dialog_parts::messageLabel(&panel);
    // Blank until showConfirm sets its caption. The buttons span 12 to 202 and 208 to 398, ending
    // level with the message box (12 + 386).
    _confirmButton = dialog_parts::textButton(&panel, 12, 154, Images::BUTTON_SET_AVATAR, "");
    _cancelButton =
        dialog_parts::textButton(&panel, 208, 154, Images::BUTTON_AVATAR_TO_ALBUM, Text::getValue("ui_btn_cancel"));
}

void ConfirmDialogUI::addEventListeners() {
    MessageDialogUI::addEventListeners();
    closeOnClick(*_confirmButton, true);
    // onCancel is optional and runs while the dialog is still open.
    onClicked(*_cancelButton, [this] {
        if (onCancel) onCancel();
        close(false);
    });
}

void ConfirmDialogUI::showConfirm(const std::string& confirmText, const std::string& message,
                                  const std::string& cancelText) {
    _confirmButton->setText(confirmText);
    if (!cancelText.empty()) _cancelButton->setText(cancelText);
    _messageLabel->setText(message);
    show();
}

}  // namespace tessaly
