/*
 * Lays out an error window with a title, a scroll of message text and three buttons, then wires
 * the buttons up. The text box is also the store for the message: showError writes it there and
 * the copy button reads it back, so no separate copy is kept.
 */
#include "ui/general/ErrorDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "platform/Clipboard.h"
#include "ui/base/PanelUI.h"
#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {

void ErrorDialogUI::addChildren() {
    auto panel = UI::create<PanelUI>(this);
    panel->setImage(Images::PANEL_ERROR_BACKGROUND);
    panel->toCenter();

    _captionLabel = UI::create<LabelUI>(panel.get(), 145, 7);
    _captionLabel->setAutoSize(false);
    _captionLabel->setWidth(136);
    _captionLabel->setAlign(LabelUI::CENTER_ALIGN);
    _captionLabel->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    _captionLabel->setFont(Fonts::ZANTROKE, 15, 0xFFD99B);
    _captionLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _captionLabel->setText(Text::getValue("ui_lbl_error"));

    _messageTextBox = UI::create<TextBoxUI>(panel.get(), 22, 46);
    _messageTextBox->setSize(382, 196);
    // Read-only but selectable, so the player can mark part of the report without changing what
    // the copy button will take.
    _messageTextBox->setEditable(false);
    _messageTextBox->setSelectable(true);
    _messageTextBox->setMultiline(true);
    _messageTextBox->setSystemFont("Verdana", 12, dialog_parts::MESSAGE_COLOR);

    // Both buttons start at y 256, 14 pixels below the text box, which ends at 46 + 196 = 242.
    _copyMessageButton =
        dialog_parts::textButton(panel.get(), 16, 256, Images::BUTTON_SET_AVATAR, Text::getValue("ui_btn_copy_text"));
    _closeErrorButton =
        dialog_parts::textButton(panel.get(), 220, 256, Images::BUTTON_AVATAR_TO_ALBUM, Text::getValue("ui_btn_close"));
    _closeButton = dialog_parts::closeButton(panel.get(), 398, 3);
}

void ErrorDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    // Copies the whole message, not just the selected part, and leaves the dialog open.
    onClicked(*_copyMessageButton, [this] { platform::setClipboardText(_messageTextBox->text()); });
    closeOnClick(*_closeErrorButton, true);
    closeOnClick(*_closeButton, true);
}

void ErrorDialogUI::showError(const std::string& message) {
    _messageTextBox->setText(message);
    show();
}

}  // namespace tessaly
