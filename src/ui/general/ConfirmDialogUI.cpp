#include "ui/general/ConfirmDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "ui/base/PanelUI.h"

namespace tessaly {

void ConfirmDialogUI::construct() {
    DialogUI::construct();
    _openSound = &Sounds::CONFIRM;
}

void ConfirmDialogUI::addChildren() {
    auto panel = UI::create<PanelUI>(this);
    panel->setImage(Images::PANEL_CONFIRM_BACKGROUND);
    panel->toCenter();
    _messageLabel = dialog_parts::messageLabel(panel.get());
    _confirmButton = dialog_parts::textButton(panel.get(), 12, 154, Images::BUTTON_SET_AVATAR, "");
    _cancelButton =
        dialog_parts::textButton(panel.get(), 208, 154, Images::BUTTON_AVATAR_TO_ALBUM, Text::getValue("ui_btn_cancel"));
    _closeButton = dialog_parts::closeButton(panel.get(), 382, -2);
}

void ConfirmDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    _clicks.add(_confirmButton, [this] { close(true); });
    _clicks.add(_cancelButton, [this] {
        if (onCancel) onCancel();
        close(false);
    });
    _clicks.add(_closeButton, [this] { close(false); });
}

void ConfirmDialogUI::removeEventListeners() {
    _clicks.clear();
    DialogUI::removeEventListeners();
}

void ConfirmDialogUI::showConfirm(const std::string& confirmText, const std::string& message,
                                  const std::string& cancelText) {
    _confirmButton->setText(confirmText);
    if (!cancelText.empty()) _cancelButton->setText(cancelText);
    _messageLabel->setText(message);
    show();
}

}  // namespace tessaly
