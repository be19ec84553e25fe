#pragma once
#include <memory>
#include <string>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/TextBoxUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// An error report in a read-only box whose text the player can select or copy to the system
// clipboard. Either close button closes it with ok true, the exit key with false; while the box
// has the keyboard focus it keeps the exit key.
class ErrorDialogUI final : public DialogUI {
public:
    // The message is shown as plain text, whatever it holds.
    void showError(const std::string& message);

    LabelUI& captionLabel() { return *_captionLabel; }
    TextBoxUI& messageTextBox() { return *_messageTextBox; }
    ButtonUI& copyMessageButton() { return *_copyMessageButton; }
    ButtonUI& closeErrorButton() { return *_closeErrorButton; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;

private:
    std::shared_ptr<LabelUI> _captionLabel;
    std::shared_ptr<TextBoxUI> _messageTextBox;
    std::shared_ptr<ButtonUI> _copyMessageButton;
    std::shared_ptr<ButtonUI> _closeErrorButton;
    std::shared_ptr<ButtonUI> _closeButton;
};

}  // namespace tessaly
